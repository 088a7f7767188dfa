#pragma once

#include "cli/formats/Format.h"

namespace codes {

// A format that draws the codes with a Drawing made from the context and
// the output; its codes have no text of their own.
template <class DrawingType>
class DrawingWriter : public FormatWriter {
public:
    explicit DrawingWriter(const FormatContext& context) : context_(context) {}
    std::string text(Code code) const override { return std::to_string(code); }
    std::unique_ptr<Drawing> drawing(OutputBuffer& out) const override
    {
        return std::make_unique<DrawingType>(context_, out);
    }

private:
    FormatContext context_;
};

} // namespace codes
