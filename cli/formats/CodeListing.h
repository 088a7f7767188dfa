#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace codes {

// One code to write, with the Windows-1251 byte of the character it stands
// for (-1 when it stands for none).
struct ListedCode {
    std::uint32_t code = 0;
    int character = -1;
};

// What a toolchain format writes: a named run of codes, each as wide as
// width bits (8, 16 or 32), and the code of a digit with no segment lit
// (what a hardware table answers for a character it does not list).
struct CodeListing {
    std::string name;
    int width = 8;
    std::vector<ListedCode> codes;
    std::uint32_t blank = 0;
};

// The character of an entry as a comment shows it: 'A' (in UTF-8) when it
// prints, its code as 0x0A when it does not, empty for no character.
std::string characterLabel(int cp1251);

// The codes' bytes, each code low byte first or high byte first.
enum class ByteOrder { LittleEndian, BigEndian };
std::vector<std::uint8_t> codeBytes(const CodeListing& listing, ByteOrder order);

} // namespace codes
