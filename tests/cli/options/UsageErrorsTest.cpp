// Command lines the parser refuses, each with its one line: unknown
// options, values that are not what an option takes, and options that do
// not go together.

#include "UsageErrors.h"

#include "cli/formats/Format.h"
#include "cli/io/HelpText.h"
#include "cli/segments/Segments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::expectUsageErrors;

namespace {

// What a bad --format offers: every format's row, in the rows' order.
std::string formatsExpected()
{
    // The names are gathered into a list before joining because the word before the last one is
    // "or". They come from the format rows themselves, so a new row, or a change in the rows'
    // order, changes the expected text here and in every case that uses it.
    std::vector<std::string> names;
    for (const codes::FormatRow& format : codes::formats())
        names.emplace_back(format.name);
    // The bracketed part ends the message. The blank before it belongs to the caller's text, as in
    // "is not a format " + formatsExpected().
    return "(expected " + codes::wordList(names, "or") + ")";
}

} // namespace

// The whole message is compared, so a change of wording, quotes or brackets in the parser fails
// here too. The arguments reach the parser already split, with no shell to take quotes or blanks
// away.
TEST(UsageErrors, NameTheProblem)
{
    expectUsageErrors({
        {{"--bogus"}, "unknown option '--bogus' (try --help)"},
        // What the user typed is quoted on one line, control characters
        // and all.
        {{"--bogus\nx"}, "unknown option '--bogus\\nx' (try --help)"},
        {{"--format", "c\r"}, "--format 'c\\r' is not a format " + formatsExpected()},
        {{"-x", "12"}, "unknown option '-x' (try --help)"},
        {{"--format", "octal"}, "--format 'octal' is not a format " + formatsExpected()},
        {{"--format"}, "option --format needs a value"},
        {{"--anode=1"}, "option --anode takes no value"},
        {{"--encoding", "cp1251", "Ж"},
         "--encoding is for standard input and takes no TEXT (words on the command line are UTF-8)"},
        {{"--order", "HGFEDCB"}, "--order 'HGFEDCB' is not eight distinct letters A to H (the segment of bit 7 first)"},
        {{"--order", "HGFEDCBB"},
         "--order 'HGFEDCBB' is not eight distinct letters A to H (the segment of bit 7 first)"},
        {{"--order", "IGFEDCBA"},
         "--order 'IGFEDCBA' is not eight distinct letters A to H (the segment of bit 7 first)"},
        {{"--name", "1st"}, "--name '1st' is not a valid C identifier"},
        {{"--name", "static"}, "--name 'static' is not a valid C identifier"},
        {{"--name", "a-b"}, "--name 'a-b' is not a valid C identifier"},
        {{"--name="}, "--name '' is not a valid C identifier"},
        {{"--table-cp1251", "x"}, "--table-cp1251 needs --table FILE"},
    });
}

// A glyph is refused in one of three ways: for its form, for its character, or for a segment name.
// The cases follow that order, and each message quotes the whole value as typed, not just the part
// that is wrong.
TEST(UsageErrors, GlyphsNameCharactersAndSegments)
{
    // "7" has no equals sign, "=A" no character and "78=A" two of them, so all three get the
    // message about the form. In the case with two --segments the last count, 7, is in force. M is
    // a name on 16 segments, so the glyph would pass if it were checked as soon as it was read;
    // names can therefore be looked up only after all options are known.
    expectUsageErrors({
        {{"--glyph", "7"},
         "--glyph '7' is not CHAR=SEGMENTS (one character, \"=\", the segments it lights by name, parted by commas)"},
        {{"--glyph", "=A"},
         "--glyph '=A' is not CHAR=SEGMENTS (one character, \"=\", the segments it lights by name, parted by commas)"},
        {{"--glyph", "78=A"},
         "--glyph '78=A' is not CHAR=SEGMENTS (one character, \"=\", the segments it lights by name, parted by "
         "commas)"},
        {{"--glyph", "中=A"}, "--glyph '中=A' has a character outside Windows-1251, which the tables are in"},
        {{"--glyph", "7=A,X"},
         "--glyph '7=A,X': no segment is named X (the names for 7 segments: A, B, C, D, E, F, G and H)"},
        {{"--glyph", "7=A,,B"},
         "--glyph '7=A,,B': a segment's name is missing between commas (the names for 7 segments: A, B, C, D, E, F, "
         "G and H)"},
        // The names are those of the count in force, given before or after.
        {{"--segments", "16", "--glyph", "7=M", "--segments", "7"},
         "--glyph '7=M': no segment is named M (the names for 7 segments: A, B, C, D, E, F, G and H)"},
        {{"--segments", "14", "--glyph", "7=A1,Q"},
         "--glyph '7=A1,Q': no segment is named Q (the names for 14 segments: A, B, C, D, E, F, G1, G2, H, I, J, K, L, "
         "M and DP)"},
    });
}

// Some options here need another one and some exclude another one. The first kind is told what to
// add and the second what to leave out, so the side of the pair that the message names matters.
TEST(UsageErrors, DriverChipCombinations)
{
    // 0 and 4097 lie just outside the two ends of the range from 1 to 4096. "-3" is taken as the
    // value of --digits and not as an unknown option. In "--digits=" followed by "x" the value is
    // the empty text after the equals sign; the message quotes '' and not 'x', which shows that
    // the next argument is not taken in its place.
    expectUsageErrors({
        {{"--profile", "max7220"}, "--profile 'max7220' is not a chip profile (expected tm1637, ht16k33, max7219)"},
        {{"--profile"}, "option --profile needs a value"},
        {{"--transpose"}, "--transpose needs --frames"},
        {{"--digits", "4"}, "--digits needs --frames"},
        {{"--reverse-digits"}, "--reverse-digits needs --frames"},
        {{"--frames"}, "--frames needs --digits N"},
        {{"--frames", "--digits", "0"}, "--digits '0' is not a count from 1 to 4096"},
        {{"--frames", "--digits", "-3"}, "--digits '-3' is not a count from 1 to 4096"},
        {{"--frames", "--digits", "four"}, "--digits 'four' is not a count from 1 to 4096"},
        {{"--frames", "--digits", "4097"}, "--digits '4097' is not a count from 1 to 4096"},
        {{"--frames", "--digits=", "x"}, "--digits '' is not a count from 1 to 4096"},
        {{"--frames", "--digits", "2", "--transpose", "--anode"},
         "--transpose sets a bit for each lit segment and takes no --anode (a common-anode grid needs only the "
         "transpose)"},
        {{"--format", "map-seg7", "--frames", "--digits", "2"}, "--format map-seg7 takes no --frames"},
        {{"--format", "map-seg7", "12"}, "--format map-seg7 takes no TEXT (it reads no text)"},
        {{"--format", "map-seg7", "--profile", "max7219"},
         "--format map-seg7 takes no --order or --profile (its bit order is the kernel's)"},
        {{"--format", "map-seg7", "--merge-colons"}, "--format map-seg7 takes no --merge-colons"},
        {{"--format", "map-seg7", "--encoding", "cp1251"}, "--format map-seg7 takes no --encoding (it reads no text)"},
        {{"--encoding", "latin1"}, "--encoding 'latin1' is not an encoding (expected utf-8 or cp1251)"},
    });
}

TEST(UsageErrors, SegmentCountsOrdersAndProfiles)
{
    // A count no layout has; the message offers those the layouts have.
    int unknown = codes::segmentLayouts().front().count + 1;
    // The search starts one above the first layout's count and passes over counts that have a
    // layout, so the case stays valid when layouts are added. With a first count of 7 it tries 8
    // and stops there if no layout has 8 segments.
    while (codes::segmentLayout(unknown))
        ++unknown;
    // The order with B twice also lacks A, yet the message is about B, so a repeated name is
    // reported before a missing one. Without the second B the same list is told that A is missing.
    // On 16 segments A is no name at all, since the top bar is in two halves, A1 and A2. The last
    // case gives no --segments and is refused because the default count is 7.
    expectUsageErrors({
        {{"--segments", std::to_string(unknown)},
         "--segments '" + std::to_string(unknown) + "' is not a segment count (expected " + codes::layoutCounts("")
             + ")"},
        {{"--profile", "kernel"}, "--profile 'kernel' is for 14 segments, not 7"},
        {{"--segments", "16", "--profile", "ht16k33"}, "--profile 'ht16k33' is for 7 segments, not 16"},
        {{"--segments", "14", "--profile", "nope"},
         "--profile 'nope' is not a chip profile (expected kernel, ht16k33)"},
        {{"--segments", "14", "--order", "M,L,K,J,I,H,G2,G1,F,E,D,C,B,B"},
         "--order 'M,L,K,J,I,H,G2,G1,F,E,D,C,B,B': segment B is named twice"},
        {{"--segments", "14", "--order", "M,L,K,J,I,H,G2,G1,F,E,D,C,B"},
         "--order 'M,L,K,J,I,H,G2,G1,F,E,D,C,B': segment A is missing"},
        {{"--segments", "16", "--order", "A,B"}, "--order 'A,B': no segment is named 'A'"},
        {{"--segments", "14", "--frames", "--digits", "2", "--transpose"},
         "--transpose is for 8-bit codes, and the order in force makes 16-bit ones"},
        {{"--segments", "14", "--format", "map-seg7"}, "--format map-seg7 is for 7 segments (--segments 7)"},
        {{"--format", "map-seg14"}, "--format map-seg14 is for 14 segments (--segments 14)"},
    });
}

// The name checks depend on the format: fn and class would do as C identifiers but are keywords in
// Rust and Python, and a__b is refused for VHDL because of its doubled underscore.
TEST(UsageErrors, FontsMovesAndToolchainNames)
{
    // The value of --font may be left out, so what follows it has to be told apart: "300-2" is
    // read as a range and refused as one, "HI" counts as TEXT, and "--format" starts the next
    // option. In "300-2" the first code is also above the last, but the limit of 255 is reported
    // first; "50-40" is within the limits, so only its direction is wrong.
    expectUsageErrors({
        {{"--font", "300-2"}, "--font '300-2' is not a range FIRST-LAST of character codes 0 to 255"},
        {{"--font=50-40"}, "--font '50-40' is reversed: its first code is above its last"},
        {{"--font="}, "--font '' is not a range FIRST-LAST of character codes 0 to 255"},
        {{"--font", "HI"}, "--font writes the table and takes no TEXT"},
        {{"--font", "--format", "map-seg7"}, "--font takes no --format map-seg7"},
        {{"--font", "--frames", "--digits", "2"}, "--font takes no --frames"},
        {{"--format", "pic", "--segments", "14", "--font"},
         "--format pic holds codes of 8 bits, and the order in force makes 16-bit ones"},
        {{"--format", "rust", "--name", "fn"}, "--name 'fn' is not a Rust identifier (for --format rust)"},
        {{"--format", "vhdl", "--name", "a__b"}, "--name 'a__b' is not a VHDL identifier (for --format vhdl)"},
        {{"--format", "python", "--name", "class"}, "--name 'class' is not a Python identifier (for --format python)"},
        {{"--format", "z80", "--name", "1st"}, "--name '1st' is not an assembler label (for --format z80)"},
        {{"--rotate", "90"}, "--rotate '90' is not 180 (half a turn, the only one a digit allows)"},
        {{"--blank-zeros"}, "--blank-zeros is for --format rom-decimal"},
        {{"--format", "rom-decimal", "12"}, "--format rom-decimal takes no TEXT (it writes every value's digits)"},
        {{"--format", "map-seg7", "--mirror"},
         "--format map-seg7 takes no --rotate or --mirror (the kernel's drivers have their own)"},
        {{"--format", "verilog", "--frames", "--digits", "2"}, "--format verilog takes no --frames"},
    });
}

// What --wiring-from learns may not also be given; the file itself is read
// only once the command line has parsed.
TEST(UsageErrors, WiringFromTakesNoneOfWhatItLearns)
{
    // The first two cases put the conflicting option after --wiring-from and then before it, and
    // the answer is the same, so the check does not depend on the order of the arguments. No file
    // system is passed to the parser, and digits.h need not exist. The bytes \xE2\x98\x83 are one
    // UTF-8 character, U+2603, which the message gives back unchanged.
    expectUsageErrors({
        {{"--wiring-from", "digits.h", "--order", "HGFEDCBA", "1"},
         "--wiring-from learns the bit order and takes no --order or --profile"},
        {{"--profile", "tm1637", "--wiring-from", "digits.h", "1"},
         "--wiring-from learns the bit order and takes no --order or --profile"},
        {{"--wiring-from", "digits.h", "--anode", "1"}, "--wiring-from learns the polarity and takes no --anode"},
        {{"--wiring-chars", "0123456789", "1"}, "--wiring-chars needs --wiring-from FILE"},
        {{"--wiring-from", "digits.h", "--wiring-chars", "0123\xE2\x98\x83", "1"},
         "--wiring-chars '0123\xE2\x98\x83' has a character outside Windows-1251, which the tables are in"},
        {{"--wiring-from", "digits.h", "--format", "map-seg7"},
         "--format map-seg7 takes no --wiring-from (its bit order is the kernel's)"},
    });
}
