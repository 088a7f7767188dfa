#pragma once

namespace codes {

// How the bytes of a text stand for its characters.
enum class TextEncoding { Utf8, Cp1251 };

} // namespace codes
