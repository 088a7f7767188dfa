/*
 * Writes each code as hexadecimal digits padded to the context's width, so 6 becomes 06 at 8 bits
 * and 0006 at 16.
 */
#include "cli/formats/Format.h"

namespace codes {

namespace {

class HexWriter : public FormatWriter {
public:
    explicit HexWriter(int width) : width_(width) {}
    std::string text(Code code) const override { return hexDigits(code, width_); }

private:
    int width_;
};

} // namespace

std::unique_ptr<FormatWriter> hexWriter(const FormatContext& context)
{
    return std::make_unique<HexWriter>(context.width);
}

} // namespace codes
