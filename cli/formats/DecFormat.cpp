/*
 * Writes each code in decimal without padding, ignoring the width and keeping the inherited
 * single-space separator.
 */
#include "cli/formats/Format.h"

namespace codes {

namespace {

class DecWriter : public FormatWriter {
public:
    std::string text(Code code) const override { return std::to_string(code); }
};

} // namespace

std::unique_ptr<FormatWriter> decWriter(const FormatContext&)
{
    return std::make_unique<DecWriter>();
}

} // namespace codes
