#include "cli/formats/Format.h"

namespace codes {

namespace {

// "$", the hexadecimal digits, ",": the text the window shows, codes joined
// with nothing between them.
class CodeTextWriter : public FormatWriter {
public:
    explicit CodeTextWriter(int width) : width_(width) {}
    std::string text(Code code) const override { return "$" + hexDigits(code, width_) + ","; }
    Punctuation punctuation() const override { return {}; }
    bool copiesUnknown() const override { return true; }

private:
    int width_;
};

} // namespace

std::unique_ptr<FormatWriter> codeTextWriter(const FormatContext& context)
{
    return std::make_unique<CodeTextWriter>(context.width);
}

} // namespace codes
