/*
 * Writes a code as a binary literal of fixed width, highest bit first with leading zeros kept: 5
 * at width 8 becomes 0b00000101.
 */
#include "cli/formats/Format.h"

namespace codes {

namespace {

class BinWriter : public FormatWriter {
public:
    explicit BinWriter(int width) : width_(width) {}
    std::string text(Code code) const override
    {
        std::string digits = "0b";
        for (int bit = width_ - 1; bit >= 0; --bit)
            digits += (code >> bit) & 1 ? '1' : '0';
        return digits;
    }

private:
    int width_;
};

} // namespace

std::unique_ptr<FormatWriter> binWriter(const FormatContext& context)
{
    return std::make_unique<BinWriter>(context.width);
}

} // namespace codes
