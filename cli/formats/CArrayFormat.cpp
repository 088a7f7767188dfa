#include "cli/formats/Format.h"

namespace codes {

namespace {

// Up to sixteen codes fit on the declaration's line; with more, they go
// sixteen to a line below it. Frames make a two-dimensional array whose
// first size the compiler counts, since frames go out before the last is
// read.
class CArrayWriter : public FormatWriter {
public:
    explicit CArrayWriter(const FormatContext& context) : context_(context) {}

    std::string text(Code code) const override { return "0x" + hexDigits(code, context_.width); }

    Punctuation punctuation() const override
    {
        const std::string type = context_.width == 8 ? "const unsigned char "
            : context_.width == 16                   ? "const unsigned short "
                                                     : "const unsigned long ";
        Punctuation c;
        c.separator = ", ";
        c.perLine = 16;
        c.oneLineOpen = type + context_.name + "[] = { ";
        c.oneLineClose = " };";
        c.open = type + context_.name + "[] = {\n    ";
        c.lineBreak = ",\n    ";
        c.close = "\n};";
        c.needsCodes = true;
        c.framesOpen = type + context_.name + "[][" + std::to_string(context_.frameWidth) + "] = {\n";
        c.frameOpen = "    { ";
        c.frameClose = " }";
        c.betweenFrames = ",\n";
        c.framesClose = "\n};";
        return c;
    }

private:
    FormatContext context_;
};

} // namespace

std::unique_ptr<FormatWriter> cArrayWriter(const FormatContext& context)
{
    return std::make_unique<CArrayWriter>(context);
}

} // namespace codes
