#pragma once

#include "app/MainWindowScheme.h"
#include "preview/DigitCell.h"
#include "ui/ImgBtn.h"

#include <array>

// What the digit strip of a main window shows, read off the segment pictures
// that are not hidden.

// The code digit cell c (1..16) shows.
inline int cellShows(const MainWindowScheme& scheme, int cell)
{
    auto* inner = dynamic_cast<preview::DigitCell*>(scheme.digitCell(cell).inner());
    int code = 0;
    for (int k = 0; k < preview::DigitCell::segments; ++k)
        if (inner->picture(k).drawn()->visible)
            code |= 1 << k;
    return code;
}

// Cells 1 to 16, left to right.
inline std::array<int, preview::DigitCell::cells> stripShows(const MainWindowScheme& scheme)
{
    std::array<int, preview::DigitCell::cells> codes{};
    for (int c = 1; c <= preview::DigitCell::cells; ++c)
        codes[c - 1] = cellShows(scheme, c);
    return codes;
}
