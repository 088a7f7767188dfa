// The C module on a microcontroller: built by avr-gcc for the ATmega328P at
// -Os and run in simavr, a firmware encodes a list of texts (and a frame of
// each one's marquee) into buffers in RAM and goes to sleep; the codes read
// from its RAM are the host's, and so the program's frames. The Arduino
// sketch that includes it compiles against the Arduino core's headers, and
// so does README.md's example, whose module writes the codes it shows.

#include "ModuleCases.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

using module_cases::codes;
using module_cases::ModuleCase;
using testing_support::runTool;
using testing_support::TemporaryFolder;

namespace {

// The sketch tests need the Arduino core installed here; without it avr-g++ finds no Arduino.h and
// runTool reports the failure.
constexpr const char* arduinoCore = "/usr/share/arduino/hardware/arduino/avr";

// Every byte as an octal escape, which ends after three digits whatever
// follows it.
std::string cString(const std::string& bytes)
{
    std::string text = "\"";
    for (const char c : bytes) {
        char escaped[8];
        // The cast matters where char is signed: a byte such as 0xD0 would otherwise be widened as
        // a negative number and print far more than three digits. With it, 0xD0 becomes \320.
        std::snprintf(escaped, sizeof escaped, "\\%03o", static_cast<unsigned char>(c));
        text += escaped;
    }
    return text + "\"";
}

// The step of its marquee a text's frame is taken at: any from before its
// start to past its end.
std::size_t stepFor(std::size_t text, const module_cases::Expected& e)
{
    // The result lies in 0 to frames + 1, and the added 2 keeps the divisor above zero for a
    // marquee without frames. With 8 frames, texts 0, 1 and 2 get steps 3, 0 and 7. The firmware's
    // table and the host's expectation both call this, so they agree on the step.
    return (text * 7 + 3) % (e.frames + 2);
}

// The texts and steps go to flash, and main copies one text at a time into a RAM buffer before
// calling the module. The four result arrays are not static, so the compiler must keep the stores
// to them though the firmware never reads them; expectFirmwareMatches finds them by these names.
std::string firmwareSource(const ModuleCase& c, const std::string& header)
{
    const std::string n = std::to_string(c.texts.size());
    const std::string d = std::to_string(c.config.digits);
    const std::string code = c.config.name + "_code";
    std::size_t longest = 0;
    std::string source =
        "#include <avr/interrupt.h>\n#include <avr/io.h>\n#include <avr/sleep.h>\n#include <string.h>\n"
        "#include \""
        + header + "\"\n\n";
    std::string table = "static PGM_P const texts[" + n + "] PROGMEM = {";
    std::string steps = "static const size_t steps[" + n + "] PROGMEM = {";
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
        source += "static const char text" + std::to_string(i) + "[] PROGMEM = " + cString(c.texts[i]) + ";\n";
        table += "text" + std::to_string(i) + ", ";
        steps += std::to_string(stepFor(i, c.expected[i])) + ", ";
        // The one RAM buffer must hold the longest text; its declaration below adds one byte for
        // the closing NUL that strcpy_P copies.
        longest = std::max(longest, c.texts[i].size());
    }
    source += table + "};\n" + steps + "};\n\n";
    source += code + " encoded[" + n + "][" + d + "];\n" + code + " scrolled[" + n + "][" + d + "];\nsize_t lost[" + n
        + "];\nsize_t frames[" + n + "];\nstatic char text[" + std::to_string(longest + 1) + "];\n\n";
    // The loop counter is an unsigned char, so a case may have at most 255 texts. pgm_read_word
    // serves both tables because pointers and size_t are two bytes on this chip. The cli() before
    // sleep_cpu() puts the core to sleep with interrupts off, which simavr takes as the end of the
    // run.
    source += "int main(void)\n{\n    unsigned char i;\n    for (i = 0; i < " + n
        + "; ++i) {\n"
          "        strcpy_P(text, (PGM_P)pgm_read_word(&texts[i]));\n"
          "        lost[i] = "
        + c.config.name + "_encode(text, encoded[i], " + d
        + ");\n"
          "        frames[i] = "
        + c.config.name + "_scroll(text, pgm_read_word(&steps[i]), scrolled[i], " + d
        + ");\n"
          "    }\n"
          "    set_sleep_mode(SLEEP_MODE_PWR_DOWN);\n"
          "    sleep_enable();\n"
          "    cli();\n"
          "    sleep_cpu();\n"
          "    return 0;\n"
          "}\n";
    return source;
}

// The data address of each symbol, as avr-nm lists them.
std::map<std::string, std::string> symbols(const std::string& elf)
{
    std::map<std::string, std::string> found;
    std::istringstream lines(runTool("avr-nm", {elf}).out);
    // Words are read in threes, whatever the line breaks. The address stays text, since it is only
    // passed on to the simulator's command line.
    for (std::string address, kind, name; lines >> address >> kind >> name;)
        found[name] = address;
    return found;
}

// Little-endian numbers of size bytes each, from a line of hexadecimal bytes.
std::vector<std::uint32_t> numbersOf(const std::string& line, std::size_t size)
{
    const std::vector<std::uint32_t> bytes = testing_support::numbersIn(line, 16);
    std::vector<std::uint32_t> numbers;
    // Bytes left over at the end, too few for a whole number, are dropped. With size 2, the bytes
    // "06 5B" give 0x5B06.
    for (std::size_t at = 0; at + size <= bytes.size(); at += size) {
        std::uint32_t number = 0;
        for (std::size_t i = 0; i < size; ++i)
            number |= bytes[at + i] << (8 * i);
        numbers.push_back(number);
    }
    return numbers;
}

// Codes are compared as text, so the form matters: capital digits without leading zeros, 0x06 as
// "6" and zero as "0".
std::string bareHex(std::uint32_t number)
{
    char text[16];
    std::snprintf(text, sizeof text, "%X", number);
    return text;
}

// The module's header's width of codes, in bytes.
std::size_t codeSize(const std::string& header)
{
    // A header with neither typedef counts as one byte a code. The result sets both how much RAM
    // is read and how it is split into numbers, so a wrong width would garble every code.
    return header.find("typedef uint32_t") != std::string::npos ? 4
        : header.find("typedef uint16_t") != std::string::npos  ? 2
                                                                : 1;
}

// Takes one case through the whole chain: the program writes the header, avr-gcc builds it into a
// firmware, avr-nm tells where the results lie, and the simulator prints those bytes for
// comparison with the host's codes. The tag names the case's files, so it must differ between
// cases that share a folder.
void expectFirmwareMatches(const ModuleCase& c, const TemporaryFolder& folder, const std::string& table,
                           const std::string& tag)
{
    SCOPED_TRACE(c.config.shown());
    const testing_support::ProgramRun written = codes(c.config.moduleArguments("c-module", table));
    ASSERT_EQ(written.status, 0) << written.err;
    const std::string header = folder.file(tag + ".h", written.out);
    const std::string source = folder.file(tag + "-firmware.c", firmwareSource(c, header));
    const std::string elf = folder.path() + "/" + tag + ".elf";
    // runTool has already recorded the failure; without an ELF file there is nothing to look up or
    // run.
    if (runTool("avr-gcc",
                {"-mmcu=atmega328p", "-Os", "-std=c99", "-Wall", "-Wextra", "-Werror", "-pedantic", source, "-o", elf})
            .status
        != 0)
        return;
    const std::map<std::string, std::string> at = symbols(elf);
    const std::size_t n = c.texts.size(), digits = c.config.digits, size = codeSize(written.out);
    // Writes ADDRESS:LENGTH with both in hexadecimal: 4 texts of 6 digits in two-byte codes take
    // 48 bytes, so the length is 30. A name missing from the symbols makes at() throw, which fails
    // the test.
    const auto region = [&](const std::string& name, std::size_t bytes) {
        char text[64];
        std::snprintf(text, sizeof text, "%s:%zx", at.at(name).c_str(), bytes);
        return std::string(text);
    };
    // The order of the regions fixes what lines[0] to lines[3] mean further down. The counts take
    // 2 * n bytes because size_t has two bytes on the AVR, unlike on the host.
    const testing_support::ProgramRun run =
        testing_support::runProgram(AVR_RUN,
                                    {elf, region("encoded", n * digits * size), region("scrolled", n * digits * size),
                                     region("lost", 2 * n), region("frames", 2 * n)});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    // Anything with a character other than capital hexadecimal digits and blanks is dropped, such
    // as a message of the simulator. Exactly one line for each region must remain.
    std::vector<std::string> lines;
    for (const std::string& line : module_cases::linesOf(run.out))
        if (line.find_first_not_of("0123456789ABCDEF ") == std::string::npos && !line.empty())
            lines.push_back(line);
    ASSERT_EQ(lines.size(), 4u) << run.out;
    const std::vector<std::uint32_t> encoded = numbersOf(lines[0], size), scrolled = numbersOf(lines[1], size),
                                     lost = numbersOf(lines[2], 2), frames = numbersOf(lines[3], 2);
    for (std::size_t i = 0; i < n; ++i) {
        const module_cases::Expected& e = c.expected[i];
        std::vector<std::string> gotEncoded, gotScrolled;
        for (std::size_t d = 0; d < digits; ++d) {
            // The firmware's arrays lie row by row: with 4 digits, digit 1 of text 2 is number 2 *
            // 4 + 1 = 9.
            gotEncoded.push_back(bareHex(encoded[i * digits + d]));
            gotScrolled.push_back(bareHex(scrolled[i * digits + d]));
        }
        const std::size_t step = stepFor(i, e);
        SCOPED_TRACE("text " + std::to_string(i) + " [" + c.texts[i] + "] step " + std::to_string(step));
        EXPECT_EQ(gotEncoded, e.encoded);
        EXPECT_EQ(lost[i], e.lost);
        EXPECT_EQ(frames[i], e.frames);
        // Steps past the last frame are part of the check: the module must then give the blank
        // frame.
        EXPECT_EQ(gotScrolled, step < e.scrolled.size() ? e.scrolled[step] : e.blankFrame);
    }
}

} // namespace

TEST(ModuleAvr, CodesInTheSimulatedMicrocontrollersRamAreTheHosts)
{
    TemporaryFolder folder;
    // The same table file serves the making of the cases and the command that writes each module,
    // so it must exist before either.
    const std::string table = folder.file("own.h", module_cases::ownDigitsTable);
    const std::vector<ModuleCase> cases = module_cases::randomCases(328, 9, 14, table);
    for (std::size_t i = 0; i < cases.size(); ++i)
        expectFirmwareMatches(cases[i], folder, table, "case" + std::to_string(i));
}

// An Arduino sketch includes the header and calls it as firmware does; it
// builds with avr-g++ against the Arduino core's headers, warnings errors.
TEST(ModuleAvr, ASketchThatIncludesItCompilesWithTheArduinoCore)
{
    TemporaryFolder folder;
    // Each wiring writes display.h and sketch.cpp anew over those of the one before, so the
    // compiler has to run inside the loop.
    for (const std::vector<std::string>& wiring :
         std::vector<std::vector<std::string>>{{"--profile", "tm1637", "--merge-dots"},
                                               {"--segments", "14", "--digit-order", "3,2,1,0", "--merge-colons"},
                                               {"--segments", "16", "--anode"}}) {
        std::vector<std::string> arguments{"--format", "c-module", "--name", "display"};
        arguments.insert(arguments.end(), wiring.begin(), wiring.end());
        const testing_support::ProgramRun written = codes(arguments);
        ASSERT_EQ(written.status, 0) << written.err;
        // The sketch finds this by its quoted include, which looks first in the folder of the
        // including file; no -I option is needed for it.
        folder.file("display.h", written.out);
        // The degree sign is written as hexadecimal escapes, which run on over any hexadecimal
        // digits that follow. The space after \xB0 ends the escape before the 2 of 21.5.
        const std::string sketch = folder.file("sketch.cpp",
                                               "#include <Arduino.h>\n"
                                               "#include \"display.h\"\n\n"
                                               "display_code codes[4];\n\n"
                                               "void setup() { Serial.begin(9600); }\n\n"
                                               "void loop()\n"
                                               "{\n"
                                               "    Serial.println((unsigned)display_encode(\"t\\xC2\\xB0 "
                                               "21.5\", codes, 4));\n"
                                               "    for (size_t step = 0; step < display_scroll(\"Привет\", "
                                               "step, codes, 4); ++step)\n"
                                               "        delay(300);\n"
                                               "}\n");
        // With -c the sketch is compiled but neither linked nor run. The F_CPU and ARDUINO macros
        // stand in for what the Arduino build normally passes, and the two folders supply
        // Arduino.h and the board's pins_arduino.h.
        runTool("avr-g++",
                {"-x", "c++", "-std=gnu++11", "-mmcu=atmega328p", "-DF_CPU=16000000L", "-DARDUINO=10807",
                 "-DARDUINO_AVR_UNO", "-DARDUINO_ARCH_AVR", "-I" + std::string(arduinoCore) + "/cores/arduino",
                 "-I" + std::string(arduinoCore) + "/variants/standard", "-Os", "-Wall", "-Wextra", "-Werror", "-c",
                 sketch, "-o", folder.path() + "/sketch.o"});
    }
}

namespace {

// The lines of README.md's example that follow the line starting with
// start, their indent taken off, up to the first line that is neither
// indented nor empty.
std::vector<std::string> readmeBlock(const std::string& start)
{
    std::istringstream readme(testing_support::readWhole(README_PATH));
    std::vector<std::string> block;
    bool in = false;
    for (std::string line; std::getline(readme, line);) {
        // The starting line itself is kept as the block's first, without its indent. Only the
        // beginning of the line has to match. When no line does, the block comes back empty, so
        // callers check what they got.
        if (!in && line.rfind("    " + start, 0) == 0)
            in = true;
        if (!in)
            continue;
        // Empty lines do not end the block, so it can hold several paragraphs and end in empty
        // lines.
        if (!line.empty() && line.rfind("    ", 0) != 0)
            break;
        block.push_back(line.empty() ? line : line.substr(4));
    }
    return block;
}

// A command line as the example shows it, quoted the shell's way.
std::vector<std::string> wordsOf(const std::string& line)
{
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, any = false;
    // The added space closes the last word. The flag any remembers that quotes were seen, so that
    // '' still counts as a word: a 'b c' '' gives "a", "b c" and an empty word. Quotes are taken
    // off, and blanks between them do not split.
    for (const char c : line + " ") {
        if (c == '\'') {
            quoted = !quoted;
            any = true;
        } else if (c == ' ' && !quoted) {
            if (any || !word.empty())
                words.push_back(word);
            word.clear();
            any = false;
        } else {
            word += c;
        }
    }
    return words;
}

// Enough of the TM1637Display library's interface for the sketch to compile.
constexpr const char* tm1637Display =
    "#pragma once\n#include <stdint.h>\n"
    "class TM1637Display {\n"
    "public:\n"
    "    TM1637Display(uint8_t clk, uint8_t dio);\n"
    "    void setBrightness(uint8_t brightness, bool on = true);\n"
    "    void setSegments(const uint8_t segments[], uint8_t length = 4, uint8_t pos = 0);\n"
    "};\n";

} // namespace

// Replays the README's shell session: its table and module command produce the header, its shown
// codes are compared with a host build of that header, and its sketch is compiled with the same
// header. A change to the example's layout or commands can therefore fail this test.
TEST(ModuleAvr, TheReadmesExampleWritesWhatItShowsAndItsSketchCompiles)
{
    TemporaryFolder folder;
    const std::vector<std::string> session = readmeBlock("$ cat tm1637.h");
    ASSERT_GT(session.size(), 3u);
    folder.file("tm1637.h", session[1] + "\n" + session[2] + "\n");
    std::vector<std::string> moduleCommand;
    std::vector<std::pair<std::string, std::string>> shown;
    for (std::size_t i = 0; i < session.size(); ++i) {
        const std::vector<std::string> words = wordsOf(session[i]);
        if (words.size() > 2 && words[0] == "$" && words[1] == "build/brindlemax-codes") {
            // A line ending in "> segments.h" is the command that writes the module. Dropping two
            // words at each end removes the prompt and the program in front and the redirection
            // behind, which only a shell would understand.
            if (words.back() == "segments.h")
                moduleCommand.assign(words.begin() + 2, words.end() - 2);
            else if (std::find(words.begin(), words.end(), "--frames") != words.end() && i + 1 < session.size())
                shown.emplace_back(words.back(), session[i + 1]);
        }
    }
    ASSERT_FALSE(moduleCommand.empty());
    ASSERT_EQ(shown.size(), 2u);

    // The module, from the board's table as the example writes it.
    std::vector<std::string> arguments = moduleCommand;
    // The example names its table relative to the reader's folder; here the file lies in the
    // temporary one.
    for (std::string& argument : arguments)
        if (argument == "tm1637.h")
            argument = folder.path() + "/tm1637.h";
    const testing_support::ProgramRun written = codes(arguments);
    ASSERT_EQ(written.status, 0) << written.err;
    const std::string header = folder.file("segments.h", written.out);

    // The codes the example shows are the ones the module writes on the host.
    std::string texts;
    // One text a line, in the order of shown, so that encoded[i] below belongs to shown[i].
    for (const auto& [text, line] : shown)
        texts += text + "\n";
    const std::string harness = folder.path() + "/harness";
    // The harness learns the module's name and header through macros. The inner quotes are part of
    // the macro's value, so that it can stand in an #include; no shell is there to strip them.
    runTool("gcc",
            {"-std=c99", "-Wall", "-Wextra", "-Werror", "-DMODULE_NAME=segments", "-DMODULE_HEADER=\"" + header + "\"",
             MODULE_HARNESS, "-o", harness});
    const testing_support::ProgramRun run =
        testing_support::runProgram(harness, {folder.file("texts.txt", texts), "6"});
    std::vector<std::string> encoded;
    // Only the lines marked "E " are compared; the rest of the harness's output is passed over.
    for (const std::string& line : module_cases::linesOf(run.out))
        if (line.rfind("E ", 0) == 0)
            encoded.push_back(line);
    ASSERT_EQ(encoded.size(), 2u) << run.out << run.err;
    for (std::size_t i = 0; i < 2; ++i) {
        std::vector<std::string> codesShown;
        for (const std::string& word : module_cases::hexWords(shown[i].second))
            codesShown.push_back(module_cases::bare(word));
        EXPECT_EQ(encoded[i], "E 0 " + module_cases::joined(codesShown)) << shown[i].first;
    }

    // The sketch, against the Arduino core's headers.
    std::string sketch;
    for (const std::string& line : readmeBlock("#include <TM1637Display.h>"))
        sketch += line + "\n";
    // An empty or cut-off block could compile without complaint, so the call to the module must be
    // present before the build means anything.
    ASSERT_NE(sketch.find("segments_encode(\"Привет\", codes, 6)"), std::string::npos) << sketch;
    // Declarations are enough here, since the sketch is never linked.
    folder.file("TM1637Display.h", tm1637Display);
    const std::string source = folder.file("sketch.cpp", "#include <Arduino.h>\n" + sketch);
    // The temporary folder is on the include path because the sketch names TM1637Display.h in
    // angle brackets, which do not search the sketch's own folder.
    runTool("avr-g++",
            {"-x", "c++", "-std=gnu++11", "-mmcu=atmega328p", "-DF_CPU=16000000L", "-DARDUINO=10807",
             "-DARDUINO_AVR_UNO", "-DARDUINO_ARCH_AVR", "-I" + std::string(arduinoCore) + "/cores/arduino",
             "-I" + std::string(arduinoCore) + "/variants/standard", "-I" + folder.path(), "-Os", "-Wall", "-Wextra",
             "-Werror", "-c", source, "-o", folder.path() + "/sketch.o"});
}
