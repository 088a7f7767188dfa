#pragma once

#include "runtime/MultiElement.h"

#include <array>
#include <string_view>

namespace preview {

// The code splitter: turns the padded code text into the sixteen digit cells'
// codes. Outer input 0 takes the text; for k = 0 to 15 in order, chain k
// picks characters 2 + 4k and 3 + 4k (1-based, line breaks counted), reads
// them as hexadecimal, reads the anode mask from outer data input 0 (nothing
// or an unlinked point counts as 0), and fires outer output k with the pick
// exclusive-or the mask; each chain runs to its end before the next starts.
// An empty text sends nothing. Picks by position alone, keeps nothing.
class CodeSplitter : public rt::Container {
public:
    static constexpr int picks = 16;
    static constexpr rt::OuterPoints outerPoints{.inputs = 1, .outputs = picks, .dataInputs = 1};
    static constexpr std::array<std::string_view, 1> classNames{"TClassMultiElement_6C64A80"};

    explicit CodeSplitter(rt::THIMultiElement& host);
};

} // namespace preview
