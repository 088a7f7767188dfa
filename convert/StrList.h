#pragma once

#include "runtime/Scheme.h"

#include <string>
#include <string_view>
#include <vector>

namespace convert {

// The lines of a text: a break at every CR, which takes a following LF with
// it; a break at the very end adds no empty line. A lone LF is no break.
std::vector<std::string> splitLines(std::string_view text);

// THIStrList: a list of lines loaded once, when it is created (the program
// loads a table resource's text). Its text is every line followed by CR LF.
class THIStrList : public rt::Element {
public:
    explicit THIStrList(std::string_view loaded);

    const rt::DataOutput text{[this] { return std::optional<rt::TData>(text_); }};

private:
    std::string text_;
};

} // namespace convert
