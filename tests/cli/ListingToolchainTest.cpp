// Each toolchain format is read back by its real tool: compiled, assembled
// or simulated, and what the tool made is compared with the codes.
#include "Toolchain.h"

#include "cli/formats/Format.h"
#include "cli/formats/ListingFormats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using codes::CodeListing;
using testing_support::bytesOf;
using testing_support::numbersIn;
using testing_support::readWhole;
using testing_support::runTool;
using testing_support::TemporaryFolder;

// The low width bits set: mask(8) is 0xFF. Width 32 has its own branch because shifting a 32-bit
// value by 32 is undefined.
constexpr std::uint32_t mask(int width)
{
    return width == 32 ? 0xFFFFFFFFu : (1u << width) - 1;
}

// Characters whose comments could break a language ('\\', quotes, comment
// marks, a control character, Cyrillic, the unassigned byte), codes with
// every byte pattern, and 'A' twice: a character table answers its first.
CodeListing sample(int width)
{
    // The -1 marks a code listed without a character: it appears in a plain table but is not asked
    // of a character table.
    const std::vector<std::pair<int, std::uint32_t>> entries{
        {'0', 0x0000003F}, {'A', 0x00000077},  {0xDF, 0x8000807F}, {'\\', 0x12345678}, {'\'', 0xFFFFFFFF},
        {'"', 0x00000000}, {'#', 0xDEADBEEF},  {'*', 0x00FF00FF},  {'/', 0x76543210},  {'\n', 0xA5A5A5A5},
        {' ', 0x00000001}, {0xA8, 0x80000000}, {0x98, 0x0000FF00}, {'A', 0x00000055},  {-1, 0x0F1E2D3C},
    };
    // Codes and blank are cut to the width, so one list serves each width: 0x12345678 becomes 0x78
    // at 8 bits and 0x5678 at 16. The name matters too, as several readers below refer to the
    // table as font.
    CodeListing listing{"font", width, {}, 0x0F0F0F0F & mask(width)};
    for (const auto& [character, code] : entries)
        listing.codes.push_back({code & mask(width), character});
    return listing;
}

// The expected answer for formats that keep a plain table: the codes in listing order, with the
// second 'A' and the code without a character included.
std::vector<std::uint32_t> allCodes(const CodeListing& listing)
{
    std::vector<std::uint32_t> codes;
    for (const codes::ListedCode& entry : listing.codes)
        codes.push_back(entry.code);
    return codes;
}

// The characters a testbench asks for: each listed one, then one not listed.
std::vector<int> askedCharacters(const CodeListing& listing)
{
    // The order here is the order of the testbench's output lines, and answers() walks the same
    // list, so the two compare position by position. The sample's 15 entries give 13 distinct
    // characters, and '~', which the sample does not list, makes 14.
    std::vector<int> asked;
    for (const codes::ListedCode& entry : listing.codes)
        if (entry.character >= 0 && std::find(asked.begin(), asked.end(), entry.character) == asked.end())
            asked.push_back(entry.character);
    asked.push_back('~');
    return asked;
}

// What a character table answers: the first code of each asked character,
// blank for the one not listed.
std::vector<std::uint32_t> answers(const CodeListing& listing)
{
    std::vector<std::uint32_t> codes;
    for (const int character : askedCharacters(listing)) {
        std::uint32_t code = listing.blank;
        // Walking backwards without stopping leaves the earliest entry's code in place. For 'A'
        // the loop first sets 0x55 and then overwrites it with 0x77, the first one listed. A
        // character that matches nothing keeps the blank.
        for (auto entry = listing.codes.rbegin(); entry != listing.codes.rend(); ++entry)
            if (entry->character == character)
                code = entry->code;
        codes.push_back(code);
    }
    return codes;
}

// Cuts raw bytes into codes of width / 8 bytes each. The bytes 34 12 at width 16 give 0x1234 with
// the low byte first and 0x3412 with bigEndian. Bytes at the end that do not fill a code are
// dropped, so the caller sees a short table as a missing code.
std::vector<std::uint32_t> codesOfBytes(const std::vector<std::uint8_t>& bytes, int width, bool bigEndian)
{
    const std::size_t size = width / 8;
    std::vector<std::uint32_t> codes;
    for (std::size_t at = 0; at + size <= bytes.size(); at += size) {
        std::uint32_t code = 0;
        for (std::size_t i = 0; i < size; ++i)
            code |= std::uint32_t{bytes[at + i]} << (8 * (bigEndian ? size - 1 - i : i));
        codes.push_back(code);
    }
    return codes;
}

// Two digits and the terminator fill the buffer, so the value must lie in 0 to 255.
// askedCharacters() leaves out the -1 entries, which keeps to that.
std::string hex2(int value)
{
    char text[3];
    std::snprintf(text, sizeof text, "%02X", value);
    return text;
}

// Lets objcopy decode the records, so the format is judged by a reader independent of the writer.
// The output name is fixed: a second call in the same folder replaces the first result.
std::vector<std::uint8_t> binaryOfIntelHex(const TemporaryFolder& folder, const std::string& hexPath)
{
    const std::string bin = folder.path() + "/from-hex.bin";
    runTool("objcopy", {"-I", "ihex", "-O", "binary", hexPath, bin});
    return bytesOf(readWhole(bin));
}

using ReadBack = std::vector<std::uint32_t> (*)(const std::string& written, const CodeListing&, const TemporaryFolder&);

// Compiles the table as C with warnings as errors, then copies out the section that holds program
// memory data. Nothing is linked or run; the bytes are the table as the compiler laid it out, low
// byte first on AVR.
std::vector<std::uint32_t> arduino(const std::string& written, const CodeListing& listing,
                                   const TemporaryFolder& folder)
{
    const std::string source = folder.file("font.c", written);
    const std::string object = folder.path() + "/font.o";
    const std::string bin = folder.path() + "/font.bin";
    runTool("avr-gcc",
            {"-mmcu=atmega328p", "-std=c99", "-Wall", "-Wextra", "-pedantic", "-Werror", "-c", source, "-o", object});
    runTool("avr-objcopy", {"-O", "binary", "-j", ".progmem.data", object, bin});
    return codesOfBytes(bytesOf(readWhole(bin)), listing.width, false);
}

std::vector<std::uint32_t> python(const std::string& written, const CodeListing& listing, const TemporaryFolder& folder)
{
    // The type is printed on a line of its own ahead of the codes, because bytes and list print
    // the same numbers when unpacked: an 8-bit table must be bytes, a wider one a list.
    const std::string script = folder.file("font.py", written + "\nprint(type(font).__name__)\nprint(*font)\n");
    const std::string out = runTool("python3", {script}).out;
    const std::size_t lineEnd = out.find('\n');
    EXPECT_EQ(out.substr(0, lineEnd), listing.width == 8 ? "bytes" : "list");
    return numbersIn(out.substr(lineEnd + 1), 10);
}

// Adds a main that prints each code in decimal, then builds and runs it. Warnings are errors apart
// from the one about the lower-case name of a global, which font would set off.
std::vector<std::uint32_t> rust(const std::string& written, const CodeListing&, const TemporaryFolder& folder)
{
    const std::string source = folder.file(
        "font.rs",
        written + "\nfn main() {\n    for code in font.iter() {\n        println!(\"{}\", code);\n    }\n}\n");
    const std::string program = folder.path() + "/font";
    runTool("rustc", {"-A", "non_upper_case_globals", "-D", "warnings", "-o", program, source});
    return numbersIn(runTool(program, {}).out, 10);
}

// Builds a testbench around the written module, sets each asked character in turn and prints the
// code it answers in hexadecimal. The #1 delay lets the output settle after the input changes;
// without it $display could show the answer to the character before.
std::vector<std::uint32_t> verilog(const std::string& written, const CodeListing& listing,
                                   const TemporaryFolder& folder)
{
    std::string bench = "module bench;\n    reg [7:0] char_code;\n    wire [" + std::to_string(listing.width)
        + "-1:0] code;\n    font lookup(.char_code(char_code), .code(code));\n    initial begin\n";
    for (const int character : askedCharacters(listing))
        bench += "        char_code = 8'h" + hex2(character) + "; #1 $display(\"%h\", code);\n";
    bench += "    end\nendmodule\n";
    const std::string program = folder.path() + "/bench.vvp";
    runTool("iverilog",
            {"-g2005", "-Wall", "-o", program, folder.file("bench.v", bench), folder.file("font.v", written)});
    return numbersIn(runTool("vvp", {"-n", program}).out, 16);
}

// Does for VHDL what verilog() does, with the code printed bit by bit. The range runs downwards,
// so the highest bit comes first and each line reads as a binary number.
std::vector<std::uint32_t> vhdl(const std::string& written, const CodeListing& listing, const TemporaryFolder& folder)
{
    std::string bench =
        "library ieee;\nuse ieee.std_logic_1164.all;\nuse std.textio.all;\n\nentity bench is\nend entity bench;\n\n"
        "architecture run of bench is\n    signal char_code : std_logic_vector(7 downto 0);\n"
        "    signal code : std_logic_vector("
        + std::to_string(listing.width - 1)
        + " downto 0);\nbegin\n    table : entity work.font port map (char_code => char_code, code => code);\n"
          "    process\n        variable text : line;\n    begin\n";
    // The string'(...) qualifier is needed because textio overloads write, and a bare "1" could be
    // a string or a bit vector. The wait of 1 ns lets the lookup answer before its bits are read.
    for (const int character : askedCharacters(listing))
        bench += "        char_code <= x\"" + hex2(character)
            + "\";\n        wait for 1 ns;\n        for i in code'range loop\n"
              "            if code(i) = '1' then write(text, string'(\"1\")); else write(text, string'(\"0\")); end if;\n"
              "        end loop;\n        writeline(output, text);\n";
    // The closing wait suspends the process for good, so the simulation runs out of events and
    // ends instead of starting over.
    bench += "        wait;\n    end process;\nend architecture run;\n";
    const std::string work = "--workdir=" + folder.path();
    // The table is analysed ahead of the bench, which names the entity work.font and needs it in
    // the library already.
    runTool("ghdl", {"-a", work, folder.file("font.vhd", written), folder.file("bench.vhd", bench)});
    return numbersIn(runTool("ghdl", {"-r", work, "bench"}).out, 2);
}

// Loads the file with $readmemh into a memory of exactly as many words as the listing has codes,
// then prints each word. The bench declares the width itself, since the file holds bare numbers.
std::vector<std::uint32_t> memh(const std::string& written, const CodeListing& listing, const TemporaryFolder& folder)
{
    const std::string count = std::to_string(listing.codes.size());
    const std::string bench = "module bench;\n    reg [" + std::to_string(listing.width) + "-1:0] memory [0:" + count
        + "-1];\n    integer i;\n    initial begin\n        $readmemh(\"" + folder.file("font.memh", written)
        + "\", memory);\n        for (i = 0; i < " + count
        + "; i = i + 1) $display(\"%h\", memory[i]);\n    end\nendmodule\n";
    const std::string program = folder.path() + "/bench.vvp";
    runTool("iverilog", {"-g2005", "-Wall", "-o", program, folder.file("bench.v", bench)});
    return numbersIn(runTool("vvp", {"-n", program}).out, 16);
}

// Assembles the table to Intel HEX and takes the bytes from there, low byte first.
std::vector<std::uint32_t> avr(const std::string& written, const CodeListing& listing, const TemporaryFolder& folder)
{
    const std::string hex = folder.path() + "/font.hex";
    runTool("avra", {"-o", hex, folder.file("font.asm", written)});
    std::vector<std::uint8_t> bytes = binaryOfIntelHex(folder, hex);
    // Program memory holds whole words: an odd count of bytes ends in a 0.
    if (bytes.size() % 2 == 0 && listing.codes.size() * listing.width / 8 + 1 == bytes.size()) {
        EXPECT_EQ(bytes.back(), 0);
        bytes.pop_back();
    }
    return codesOfBytes(bytes, listing.width, false);
}

// The table is a fragment, so it is included in a small program that names the processor and the
// origin. One code comes back per instruction word, which fits codes of 8 bits.
std::vector<std::uint32_t> pic(const std::string& written, const CodeListing&, const TemporaryFolder& folder)
{
    const std::string table = folder.file("font.inc", written);
    const std::string program =
        folder.file("main.asm", "    processor 16f84a\n    org 0\n    #include \"" + table + "\"\n    end\n");
    const std::string hex = folder.path() + "/main.hex";
    runTool("gpasm", {"-o", hex, program});
    const std::vector<std::uint8_t> bytes = binaryOfIntelHex(folder, hex);
    // Each retlw k is the 14-bit word 0x3400 | k, low byte first.
    std::vector<std::uint32_t> codes;
    // A code of 0x3F is the word 0x343F, stored as 3F 34: the first byte is the code and the
    // second must be the instruction.
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        EXPECT_EQ(bytes[at + 1], 0x34) << "word " << at / 2;
        codes.push_back(bytes[at]);
    }
    return codes;
}

// The tool is given no output name; the result is read from font.bin beside the source. Unlike the
// other byte readers, this one takes the high byte first.
std::vector<std::uint32_t> as8051(const std::string& written, const CodeListing& listing, const TemporaryFolder& folder)
{
    const std::string source = folder.file("font.asm", written);
    runTool("as31", {"-Fbin", source});
    return codesOfBytes(bytesOf(readWhole(folder.path() + "/font.bin")), listing.width, true);
}

std::vector<std::uint32_t> z80(const std::string& written, const CodeListing& listing, const TemporaryFolder& folder)
{
    const std::string bin = folder.path() + "/font.bin";
    runTool("z80asm", {"-o", bin, folder.file("font.asm", written)});
    return codesOfBytes(bytesOf(readWhole(bin)), listing.width, false);
}

// The written text is already the binary image, so no tool runs and the folder goes unused.
std::vector<std::uint32_t> rom(const std::string& written, const CodeListing& listing, const TemporaryFolder&)
{
    return codesOfBytes(bytesOf(written), listing.width, false);
}

std::vector<std::uint32_t> ihex(const std::string& written, const CodeListing& listing, const TemporaryFolder& folder)
{
    return codesOfBytes(binaryOfIntelHex(folder, folder.file("font.hex", written)), listing.width, false);
}

// Ties a format to its reader and to the answer that reader should give. The two functions must
// agree in kind: a reader that asks by character goes with answers, one that returns the table in
// order goes with allCodes.
struct ToolchainCase {
    std::string_view format;
    ReadBack readBack;
    // What the tool's answer should be: every code in order, or a
    // character table's answers.
    std::vector<std::uint32_t> (*expected)(const CodeListing&);
};

// clang-format off
const ToolchainCase toolchainCases[] = {
    {"arduino", arduino, allCodes}, {"python", python, allCodes}, {"rust", rust, allCodes},
    {"verilog", verilog, answers},  {"vhdl", vhdl, answers},       {"memh", memh, allCodes},
    {"avr", avr, allCodes},         {"pic", pic, allCodes},         {"8051", as8051, allCodes},
    {"z80", z80, allCodes},         {"rom", rom, allCodes},         {"ihex", ihex, allCodes},
};
// clang-format on

TEST(ListingToolchain, EachToolReadsBackTheCodesAtEveryWidthTheFormatHolds)
{
    // A listing format added to formats() without a row in toolchainCases fails here, so it cannot
    // go untested unnoticed.
    for (const codes::FormatRow& format : codes::formats()) {
        if (format.kind == codes::FormatKind::Listing) {
            EXPECT_TRUE(std::any_of(std::begin(toolchainCases), std::end(toolchainCases),
                                    [&](const ToolchainCase& c) { return c.format == format.name; }))
                << format.name << " has no tool to read it back";
        }
    }
    for (const ToolchainCase& c : toolchainCases) {
        const codes::FormatRow* format = codes::findFormat(c.format);
        ASSERT_NE(format, nullptr) << c.format;
        for (const int width : {8, 16, 32}) {
            // A format with codes of at most 8 bits is run once; one that holds 32 is run at the
            // three widths.
            if (width > format->accepts.widestCode)
                continue;
            SCOPED_TRACE(std::string(c.format) + " at " + std::to_string(width) + " bits");
            const CodeListing listing = sample(width);
            const std::string written = format->listing(listing);
            // Each run gets a new folder because the readers use fixed file names, and a tool that
            // wrote nothing must not be covered by the output of the run before.
            TemporaryFolder folder;
            EXPECT_EQ(c.readBack(written, listing, folder), c.expected(listing)) << written;
        }
    }
}

// An Intel HEX data record carries a 16-bit address, so a table past 65536 bytes needs extended
// address records. Here 40000 codes of 2 bytes make 80000 bytes.
TEST(ListingToolchain, IntelHexPastSixtyFourKilobytesReadsBackWhole)
{
    CodeListing listing{"big", 16, {}, 0};
    for (std::uint32_t i = 0; i < 40000; ++i)
        listing.codes.push_back({(i * 2654435761u) >> 16, -1});
    TemporaryFolder folder;
    EXPECT_EQ(ihex(codes::writeIntelHex(listing), listing, folder), allCodes(listing));
}

// Whether the format's tool takes the written table as it stands.
bool toolTakes(std::string_view format, const std::string& written, const TemporaryFolder& folder)
{
    using testing_support::runToolAsIs;
    // A refusal is a valid answer here, so each branch compares the tool's exit status with 0 and
    // leaves the judgement to the caller. The tools just check or translate the table; nothing it
    // contains is run.
    const std::string out = folder.path() + "/out";
    if (format == "arduino")
        return runToolAsIs(
                   "avr-gcc",
                   {"-mmcu=atmega328p", "-std=c99", "-pedantic-errors", "-c", folder.file("t.c", written), "-o", out})
                   .status
            == 0;
    if (format == "python")
        return runToolAsIs("python3", {"-m", "py_compile", folder.file("t.py", written)}).status == 0;
    // Checked as a library, since the bare table has no main, and metadata is enough to have the
    // compiler judge the name without linking.
    if (format == "rust")
        return runToolAsIs("rustc",
                           {"--crate-type", "lib", "--emit", "metadata", "-o", out, folder.file("t.rs", written)})
                   .status
            == 0;
    if (format == "verilog")
        return runToolAsIs("iverilog", {"-o", out, folder.file("t.v", written)}).status == 0;
    if (format == "vhdl")
        return runToolAsIs("ghdl", {"-a", "--workdir=" + folder.path(), folder.file("t.vhd", written)}).status == 0;
    if (format == "avr")
        return runToolAsIs("avra", {"-o", out, folder.file("t.asm", written)}).status == 0;
    // As in pic(), the fragment needs a program around it that names the processor.
    if (format == "pic") {
        const std::string table = folder.file("t.inc", written);
        return runToolAsIs(
                   "gpasm",
                   {"-o", out, folder.file("t.asm", "    processor 16f84a\n    #include \"" + table + "\"\n    end\n")})
                   .status
            == 0;
    }
    if (format == "8051")
        return runToolAsIs("as31", {"-Fbin", folder.file("t.asm", written)}).status == 0;
    if (format == "z80")
        return runToolAsIs("z80asm", {"-o", out, folder.file("t.asm", written)}).status == 0;
    // A format without a branch fails the test outright; a bare false would look like a refused
    // name.
    ADD_FAILURE() << "no tool for " << format;
    return false;
}

// The accepted flag is held against two judges, acceptsName() and the real tool. Among the refused
// names are keywords, also in another case for VHDL ("Signal"), a word Rust reserves ("abstract"),
// and spellings a language forbids, such as the doubled underscore in "a__b".
struct NameCase {
    std::string_view format;
    std::string name;
    bool accepted;
};

// clang-format off
const NameCase nameCases[] = {
    {"arduino", "glyphs_1", true}, {"arduino", "int", false},      {"arduino", "1st", false},
    {"python", "glyphs", true},    {"python", "lambda", false},    {"python", "a-b", false},
    {"rust", "GLYPHS", true},      {"rust", "fn", false},          {"rust", "abstract", false},
    {"verilog", "glyphs$1", true}, {"verilog", "table", false},    {"verilog", "module", false},
    {"vhdl", "Glyphs_1", true},    {"vhdl", "Signal", false},      {"vhdl", "a__b", false},
    {"vhdl", "code", true},        {"vhdl", "_a", false},          {"verilog", "code", true},
    {"avr", "glyphs_1", true},     {"pic", "glyphs_1", true},      {"8051", "glyphs_1", true},
    {"8051", "1st", false},        {"z80", "glyphs_1", true},
};
// clang-format on

// A name is refused exactly when the format's own tool would refuse it
// (avra and z80asm take some labels that are no identifiers, as 1st and a-b:
// those are refused all the same).
TEST(ListingToolchain, ANameIsTakenWhenTheToolTakesIt)
{
    for (const NameCase& c : nameCases) {
        SCOPED_TRACE(std::string(c.format) + " named " + c.name);
        const codes::FormatRow* format = codes::findFormat(c.format);
        ASSERT_NE(format, nullptr);
        EXPECT_EQ(codes::acceptsName(format->accepts.nameLanguage, c.name), c.accepted);
        // Just the name changes from the sample, so a refusal can be put down to it.
        CodeListing listing = sample(8);
        listing.name = c.name;
        TemporaryFolder folder;
        EXPECT_EQ(toolTakes(c.format, format->listing(listing), folder), c.accepted);
    }
}

// These names are held against acceptsName() alone, because a comparison with the tool, as in the
// test above, would fail where an assembler takes the label.
TEST(ListingToolchain, AssemblerLabelsAreIdentifiersEvenWhereTheAssemblerIsLenient)
{
    for (const std::string_view name : {"1st", "a-b", "", "a b"})
        EXPECT_FALSE(codes::acceptsName(&codes::languages::assembler, name)) << name;
}

} // namespace
