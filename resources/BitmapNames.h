#pragma once

#include <string_view>

namespace resources {

// The stored picture that a bitmap resource name shows: its file under the
// ":/bitmaps/" prefix ("BITMAP16" -> "cell_bar_horizontal.bmp"), or "" when
// the program has no bitmap of that name. Names are exact and case-sensitive,
// BITMAP0 to BITMAP143. Many names show the same picture (every cell's
// segment A is one bar), and each picture is stored once.
std::string_view bitmapFile(std::string_view name);

} // namespace resources
