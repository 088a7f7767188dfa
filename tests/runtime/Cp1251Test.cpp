/*
 * Compares the Windows-1251 conversions with the platform's own table, byte by byte, and then
 * checks whole strings in both directions. LibraryTable hides the platform behind ok() and
 * characterOf(): MultiByteToWideChar on Windows, iconv elsewhere. Bytes go to Unicode and back
 * through rt, and anything that has no byte in the code page, or is not valid UTF-8, has to come
 * back as question marks. The one byte without a character is handled apart in each loop over the
 * 256 values.
 */
#include "runtime/Cp1251.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

#include <cerrno>
#include <optional>
#include <string>

namespace {

// The only byte value that has no character in this code page; it decodes to U+FFFD.
constexpr unsigned char unassigned = 0x98;

#ifdef _WIN32
// The system's own Windows-1251 code page, as an independent witness: the
// character of one byte, or nothing when the code page has none.
class LibraryTable {
public:
    bool ok() const { return IsValidCodePage(1251); }

    std::optional<char32_t> characterOf(unsigned char byte) const
    {
        const char in = static_cast<char>(byte);
        wchar_t out[2] = {};
        // With MB_ERR_INVALID_CHARS a bad byte makes the call return 0 instead of a substitute
        // character. A result of 1 means one UTF-16 unit was written, which is the whole character
        // here.
        if (MultiByteToWideChar(1251, MB_ERR_INVALID_CHARS, &in, 1, out, 2) != 1)
            return std::nullopt;
        // Windows fills the byte its code page leaves unassigned with the C1
        // control of the same number.
        if (byte >= 0x80 && byte <= 0x9F && out[0] == byte)
            return std::nullopt;
        return char32_t(out[0]);
    }
};
#else
// The C library's own Windows-1251 table, as an independent witness:
// the character of one byte, or nothing when the library has none.
class LibraryTable {
public:
    // UTF-32LE gives a fixed four bytes per character and names its byte order, so no byte order
    // mark is written ahead of the character.
    LibraryTable() : converter_(iconv_open("UTF-32LE", "CP1251")) {}
    ~LibraryTable()
    {
        // A descriptor that failed to open must not be passed to iconv_close.
        if (ok())
            iconv_close(converter_);
    }
    // iconv_open reports failure by the value -1, not by a null pointer.
    bool ok() const { return converter_ != reinterpret_cast<iconv_t>(-1); }

    std::optional<char32_t> characterOf(unsigned char byte) const
    {
        char in = static_cast<char>(byte);
        unsigned char out[4] = {};
        char* inPtr = &in;
        char* outPtr = reinterpret_cast<char*>(out);
        std::size_t inLeft = 1;
        std::size_t outLeft = sizeof out;
        // Puts the converter back in its initial state, so that no byte depends on the one asked
        // about before it.
        iconv(converter_, nullptr, nullptr, nullptr, nullptr);
        if (iconv(converter_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
            return std::nullopt;
        // Joins the bytes from the lowest up, whatever the byte order of the machine: 10 04 00 00
        // becomes 0x0410.
        return char32_t(out[0]) | char32_t(out[1]) << 8 | char32_t(out[2]) << 16 | char32_t(out[3]) << 24;
    }

private:
    // Owned by this object: opened in the constructor and closed in the destructor.
    iconv_t converter_;
};
#endif

// Gives 255 bytes in rising order, beginning with a zero byte; the length is kept by the string,
// so the zero does not end it.
std::string everyAssignedByte()
{
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte)
        if (byte != unassigned)
            bytes += static_cast<char>(byte);
    return bytes;
}

} // namespace

TEST(Cp1251, EveryByteMatchesTheCLibraryTable)
{
    const LibraryTable library;
    // Stops the test here, since without a converter every lookup below would be meaningless.
    ASSERT_TRUE(library.ok()) << "the C library has no CP1251 converter";
    for (int byte = 0; byte < 256; ++byte) {
        const auto expected = library.characterOf(static_cast<unsigned char>(byte));
        // The system table must agree that this byte has no character, otherwise the constant
        // itself would be wrong.
        if (byte == unassigned) {
            EXPECT_FALSE(expected.has_value());
            EXPECT_EQ(rt::unicodeOfCp1251(unassigned), U'\uFFFD');
            continue;
        }
        // An assertion rather than an expectation, because the next check reads through the
        // optional.
        ASSERT_TRUE(expected.has_value()) << "byte " << byte;
        EXPECT_EQ(rt::unicodeOfCp1251(static_cast<unsigned char>(byte)), *expected) << "byte " << byte;
    }
}

TEST(Cp1251, EveryAssignedByteRoundTrips)
{
    for (int byte = 0; byte < 256; ++byte) {
        if (byte == unassigned)
            continue;
        const char32_t character = rt::unicodeOfCp1251(static_cast<unsigned char>(byte));
        EXPECT_TRUE(rt::hasCp1251(character)) << "byte " << byte;
        // The cast back to unsigned char is needed: where char is signed, 0xFF would compare as -1
        // and not as 255.
        EXPECT_EQ(static_cast<unsigned char>(rt::cp1251OfUnicode(character)), byte) << "byte " << byte;
    }
    const std::string bytes = everyAssignedByte();
    // The same round trip for a whole string, which also takes characters of one, two and three
    // UTF-8 bytes side by side.
    EXPECT_EQ(rt::cp1251FromUtf8(rt::utf8FromCp1251(bytes)), bytes);
}

TEST(Cp1251, TheUnassignedByteComesBackAsAQuestionMark)
{
    EXPECT_FALSE(rt::hasCp1251(U'\uFFFD'));
    // The trip out turns 0x98 into U+FFFD, and the trip back finds no byte for that character and
    // writes "?".
    EXPECT_EQ(rt::cp1251FromUtf8(rt::utf8FromCp1251("a\x98z")), "a?z");
}

TEST(Cp1251, CyrillicText)
{
    const std::string utf8 = "Общий анод Ёё №";
    const std::string cp1251 = "\xCE\xE1\xF9\xE8\xE9 \xE0\xED\xEE\xE4 \xA8\xB8 \xB9";
    EXPECT_EQ(rt::cp1251FromUtf8(utf8), cp1251);
    EXPECT_EQ(rt::utf8FromCp1251(cp1251), utf8);
    EXPECT_EQ(rt::cp1251OfUnicode(U'А'), '\xC0');
    EXPECT_EQ(rt::cp1251OfUnicode(U'я'), '\xFF');
    EXPECT_EQ(rt::unicodeOfCp1251(0xC0), U'А');
    EXPECT_EQ(rt::unicodeOfCp1251(0xFF), U'я');
}

TEST(Cp1251, ACharacterOutsideTheCodePageBecomesOneQuestionMark)
{
    // The last two share their numbers with bytes of the code page, but a byte's number is not its
    // character: neither U+0080 nor U+0098 may be passed through as it stands.
    for (char32_t outside :
         {U'\u00E9', U'\u4E2D', U'\u20BD', U'\U0001F600', U'\uFFFD', U'\u0100', U'\u0080', U'\u0098'}) {
        EXPECT_FALSE(rt::hasCp1251(outside)) << std::hex << static_cast<unsigned>(outside);
        EXPECT_EQ(rt::cp1251OfUnicode(outside), '?') << std::hex << static_cast<unsigned>(outside);
    }
    // One mark per character, not per byte: the first takes three bytes in UTF-8 and the second
    // four.
    EXPECT_EQ(rt::cp1251FromUtf8("a\u4E2Db\U0001F600c"), "a?b?c");
    // The first value past the last Unicode code point, U+10FFFF, then the largest 32-bit value;
    // both must be answered without a table entry.
    EXPECT_EQ(rt::cp1251OfUnicode(char32_t(0x110000)), '?');
    EXPECT_EQ(rt::cp1251OfUnicode(char32_t(0xFFFFFFFF)), '?');
}

TEST(Cp1251, EachMalformedUtf8ByteBecomesOneQuestionMark)
{
    // After a bad byte, reading resumes at the very next one. In the last case the first D0 is
    // followed by no continuation byte and gives "?", and then D0 90 is read whole as U+0410, byte
    // C0.
    const struct {
        std::string utf8;
        std::string expected;
    } cases[] = {
        {"a\x80z", "a?z"},                 // a lone continuation byte
        {"a\xE2\x82", "a??"},              // cut short at the end
        {"a\xE2\x82z", "a??z"},            // cut short before a plain character
        {"\xC0\xAF", "??"},                // overlong "/"
        {"\xE0\x80\xAF", "???"},           // overlong, three bytes
        {"\xED\xA0\x80", "???"},           // a surrogate
        {"\xF4\x90\x80\x80", "????"},      // beyond U+10FFFF
        {"\xF8\x88\x80\x80\x80", "?????"}, // a five-byte form
        {"\xFF\xFE", "??"},
        {"\xD0", "?"},
        {"\xD0\xD0\x90", "?\xC0"}, // a broken lead, then a whole "А"
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::cp1251FromUtf8(c.utf8), c.expected) << testing::PrintToString(c.utf8);
}
