#pragma once

// What the run-time modules are held against: random wirings and random
// texts (seeded), and what brindlemax-codes' own frames make of the same
// text in the same wiring.

#include "../Toolchain.h"
#include "runtime/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace module_cases {

using testing_support::ProgramRun;
using testing_support::TemporaryFolder;

inline ProgramRun codes(const std::vector<std::string>& arguments, const std::string& input = {})
{
    return testing_support::runProgram(BRINDLEMAX_CODES, arguments, input);
}

inline std::string joined(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

// A board's own table of the ten digits, as its owner wrote it: a common
// anode board wired bit 7 = C, 6 = D, 5 = E, 4 = F, 3 = G, 2 = A, 1 = B,
// 0 = the point.
inline constexpr const char* ownDigitsTable = "/* Digits 0-9 of the clock board, common anode. */\n"
                                              "static const unsigned char font[10] = {\n"
                                              "    0x09, 0x7D, 0x91, 0x31, 0x65, 0x23, 0x03, 0x79, 0x01, 0x21,\n"
                                              "};\n";

// One way of asking for a module, and for the same codes as frames.
struct Config {
    std::vector<std::string> wiring;
    bool mergeDots = false;
    bool mergeColons = false;
    // The digits of a frame run back to front (--rotate or --mirror alone).
    bool reversed = false;
    std::vector<std::size_t> digitOrder;
    std::size_t digits = 4;
    // --fallback's character, or empty for a blank digit.
    std::string fallback;
    // --chars, or empty for the default characters.
    std::string chars;
    std::string name = "segments";
    // The wiring learned from ownDigitsTable, written to this file.
    bool learned = false;

    std::vector<std::string> shared(const std::string& tableFile) const
    {
        std::vector<std::string> arguments = wiring;
        if (learned)
            arguments.insert(arguments.end(), {"--wiring-from", tableFile});
        if (mergeDots)
            arguments.push_back("--merge-dots");
        if (mergeColons)
            arguments.push_back("--merge-colons");
        return arguments;
    }
    std::string orderList() const
    {
        std::string text;
        for (const std::size_t digit : digitOrder)
            text += (text.empty() ? "" : ",") + std::to_string(digit);
        return text;
    }
    std::vector<std::string> moduleArguments(const std::string& format, const std::string& tableFile) const
    {
        std::vector<std::string> arguments = shared(tableFile);
        arguments.insert(arguments.end(), {"--format", format, "--name", name});
        if (!digitOrder.empty())
            arguments.insert(arguments.end(), {"--digit-order", orderList()});
        if (!fallback.empty())
            arguments.insert(arguments.end(), {"--fallback", fallback});
        if (!chars.empty())
            arguments.insert(arguments.end(), {"--chars", chars});
        return arguments;
    }
    // The same codes as brindlemax-codes' frames of count digits, in the
    // chip's order or in the text's.
    std::vector<std::string> frameArguments(const std::string& tableFile, std::size_t count, bool chipOrder) const
    {
        std::vector<std::string> arguments = shared(tableFile);
        arguments.insert(arguments.end(), {"--format", "hex", "--frames", "--digits", std::to_string(count)});
        if (chipOrder && !digitOrder.empty())
            arguments.insert(arguments.end(), {"--digit-order", orderList()});
        return arguments;
    }
    std::string shown() const
    {
        return joined(moduleArguments("MODULE", "TABLE")) + " | digits " + std::to_string(digits);
    }
};

// Segment names as --order takes them, the point last.
inline std::vector<std::string> segmentNames(int segments)
{
    if (segments == 7)
        return {"A", "B", "C", "D", "E", "F", "G", "H"};
    if (segments == 14)
        return {"A", "B", "C", "D", "E", "F", "G1", "G2", "H", "I", "J", "K", "L", "M", "DP"};
    return {"A1", "A2", "B", "C", "D1", "D2", "E", "F", "G1", "G2", "H", "I", "J", "K", "L", "M", "DP"};
}

// Every segment but the point in a random order, the point kept or not, and
// bits that carry nothing here and there: codes of 8, 16 or 32 bits.
inline std::string randomOrder(int segments, std::mt19937& random)
{
    std::vector<std::string> names = segmentNames(segments);
    const std::string point = names.back();
    names.pop_back();
    if (random() % 5 != 0)
        names.push_back(point);
    for (unsigned blanks = random() % 3; blanks > 0; --blanks)
        names.insert(names.begin() + static_cast<std::ptrdiff_t>(random() % (names.size() + 1)), "-");
    if (segments == 16 && random() % 3 == 0)
        names.resize(32, "-");
    std::shuffle(names.begin(), names.end(), random);
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ",") + name;
    return text;
}

inline Config randomConfig(std::mt19937& random)
{
    Config config;
    const int counts[] = {7, 14, 16};
    const int segments = counts[random() % 3];
    config.learned = segments == 7 && random() % 5 == 0;
    if (segments != 7)
        config.wiring.insert(config.wiring.end(), {"--segments", std::to_string(segments)});
    if (!config.learned) {
        switch (random() % 4) {
        case 0:
            break;
        case 1:
            config.wiring.insert(config.wiring.end(), {"--order", randomOrder(segments, random)});
            break;
        case 2:
            if (segments != 16) {
                const char* profile =
                    segments == 7 ? (random() % 2 ? "tm1637" : "max7219") : (random() % 2 ? "kernel" : "ht16k33");
                config.wiring.insert(config.wiring.end(), {"--profile", profile});
            }
            break;
        default:
            config.wiring.insert(config.wiring.end(), {"--order", randomOrder(segments, random)});
            break;
        }
        if (random() % 2)
            config.wiring.push_back("--anode");
    }
    const bool rotate = random() % 3 == 0, mirror = random() % 3 == 0;
    if (rotate)
        config.wiring.insert(config.wiring.end(), {"--rotate", "180"});
    if (mirror)
        config.wiring.push_back("--mirror");
    config.reversed = rotate != mirror;
    config.mergeDots = random() % 2;
    config.mergeColons = random() % 2;
    config.digits = 1 + random() % 10;
    if (random() % 2) {
        config.digitOrder.resize(config.digits);
        std::iota(config.digitOrder.begin(), config.digitOrder.end(), 0);
        std::shuffle(config.digitOrder.begin(), config.digitOrder.end(), random);
    }
    const char* fallbacks[] = {"", "", "-", "E", "8", "Ж"};
    config.fallback = fallbacks[random() % std::size(fallbacks)];
    const char* names[] = {"segments", "disp", "Board7", "_lcd"};
    config.name = names[random() % std::size(names)];
    return config;
}

// The characters of printable ASCII, Windows-1251's Cyrillic and the degree
// sign, in UTF-8: what a module carries by default, of those the table has.
inline std::vector<std::string> defaultCandidates()
{
    std::vector<std::string> characters;
    for (char c = 0x20; c < 0x7F; ++c)
        characters.push_back(std::string(1, c));
    const char* cyrillic = "ЁЂЃЄЅІЇЈЉЊЋЌЎЏАБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюяё"
                           "ђѓєѕіїјљњћќўџҐґ°";
    for (const char* p = cyrillic; *p;) {
        const std::size_t size = (static_cast<unsigned char>(*p) & 0xE0) == 0xC0 ? 2 : 1;
        characters.push_back(std::string(p, size));
        p += size;
    }
    return characters;
}

// Of the candidates, those the table in force has a code for, as the
// program's frames say: each on a line of its own, those without a code
// reported by their line.
inline std::set<std::string> drawable(const Config& config, const std::string& tableFile,
                                      const std::vector<std::string>& candidates)
{
    std::string input;
    for (const std::string& c : candidates)
        input += c + "\n";
    const ProgramRun run = codes(config.frameArguments(tableFile, 1, false), input);
    EXPECT_LE(run.status, 1) << run.err;
    std::set<std::string> found(candidates.begin(), candidates.end());
    std::istringstream reports(run.err);
    for (std::string line; std::getline(reports, line);) {
        const std::size_t at = line.find(" at line ");
        if (line.find("no code for") == std::string::npos || at == std::string::npos)
            continue;
        found.erase(candidates.at(std::stoul(line.substr(at + 9)) - 1));
    }
    return found;
}

// The pieces a module reads a text's bytes as: a character, or a malformed
// sequence (a byte that starts none, a stray continuation byte, or a start
// and the continuation bytes after it up to its length, too few, overlong,
// a surrogate or beyond U+10FFFF).
struct Piece {
    std::string bytes;
    bool wellFormed = true;
};

inline std::vector<Piece> piecesOf(const std::string& text)
{
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80 ? 1
            : lead < 0xC0                ? 0
            : lead < 0xE0                ? 2
            : lead < 0xF0                ? 3
            : lead < 0xF8                ? 4
                                         : 0;
        if (length <= 1) {
            pieces.push_back({text.substr(i, 1), length == 1});
            ++i;
            continue;
        }
        std::uint32_t point = lead & (0x7F >> length);
        std::size_t taken = 1;
        while (taken < length && i + taken < text.size()
               && (static_cast<unsigned char>(text[i + taken]) & 0xC0) == 0x80)
            point = point << 6 | (static_cast<unsigned char>(text[i + taken++]) & 0x3F);
        const std::uint32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        const bool wellFormed =
            taken == length && point >= least && !(point >= 0xD800 && point <= 0xDFFF) && point <= 0x10FFFF;
        pieces.push_back({text.substr(i, taken), wellFormed});
        i += taken;
    }
    return pieces;
}

// A text as the module shows it, spelled for the program's frames: each
// piece the module lacks (or malformed) becomes the fallback character (a
// blank space for none); with the digit each piece of the text takes, in
// order, and whether it shows the fallback code.
struct Spelled {
    std::string text;
    std::vector<bool> fallbackDigits;
};

inline Spelled spelled(const std::string& text, const Config& config, const std::set<std::string>& carried)
{
    Spelled result;
    bool pointFree = false;
    for (const Piece& piece : piecesOf(text)) {
        const bool dot = piece.bytes == "." || piece.bytes == ",";
        if (pointFree && ((config.mergeDots && dot) || (config.mergeColons && piece.bytes == ":"))) {
            pointFree = false;
            result.text += piece.bytes;
            continue;
        }
        const bool shown = piece.wellFormed && carried.count(piece.bytes) != 0;
        result.text += shown ? piece.bytes : config.fallback.empty() ? " " : config.fallback;
        result.fallbackDigits.push_back(!shown);
        pointFree = true;
    }
    return result;
}

// What encode returns: the fallback digits on the frame, and every digit
// beyond it.
inline std::size_t expectedLost(const Spelled& s, std::size_t digits)
{
    std::size_t lost = 0;
    for (std::size_t i = 0; i < s.fallbackDigits.size(); ++i)
        lost += i >= digits || s.fallbackDigits[i];
    return lost;
}

// Random texts of the characters the module carries, points, colons and
// commas among them; with lacking, characters it lacks and malformed UTF-8
// too. Never a line break or a NUL.
inline std::string randomText(std::mt19937& random, const std::vector<std::string>& carried, bool lacking,
                              std::size_t longest, bool malformed = true)
{
    // Five characters no font carries, then malformed UTF-8.
    static const std::vector<std::string> strange{"~",
                                                  "\t",
                                                  "€",
                                                  "Ā",
                                                  "😀",
                                                  "\x80",
                                                  "\xBF\xBF",
                                                  "\xC3",
                                                  "\xE2\x82",
                                                  "\xC0\xAF",
                                                  "\xC1\x81",
                                                  "\xE0\x80\xAF",
                                                  "\xED\xA0\x80",
                                                  "\xF8",
                                                  "\xFF",
                                                  "\xFE",
                                                  "\xF5\x80",
                                                  "\xF0\x9F\x98",
                                                  "\xF4\x90\x80\x80",
                                                  "\xEF\xBF\xBF",
                                                  "\xD0"};
    static const std::vector<std::string> points{".", ",", ":", "."};
    std::string text;
    const std::size_t length = random() % (longest + 1);
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned pick = random() % 10;
        if (pick < 2)
            text += points[random() % points.size()];
        else if (lacking && pick < 4)
            text += strange[random() % (malformed ? strange.size() : 5)];
        else
            text += carried[random() % carried.size()];
    }
    return text;
}

inline std::vector<std::string> hexWords(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Hexadecimal as the program writes it, without its leading zeros.
inline std::string bare(const std::string& hex)
{
    const std::size_t first = hex.find_first_not_of('0');
    return first == std::string::npos ? "0" : hex.substr(first);
}

// What a module should write for each text: encode's frame and count, and
// each frame of scroll, codes as bare hexadecimal.
struct Expected {
    std::vector<std::string> encoded;
    std::size_t lost = 0;
    std::size_t frames = 0;
    std::vector<std::vector<std::string>> scrolled;
    std::vector<std::string> blankFrame;
};

// A case: the config, its texts, and what the module should make of them.
struct ModuleCase {
    Config config;
    std::vector<std::string> texts;
    // The characters the module carries, in UTF-8.
    std::set<std::string> carried;
    std::vector<Expected> expected;
};

// The expected frames, from brindlemax-codes' frames of the same spelled
// texts: encode's in the chip's order as the program writes them; scroll's
// from each text's digits in the text's order, moved along, then turned and
// put in the chip's order as a frame of the module's digits is.
inline std::vector<Expected> expectations(const Config& config, const std::string& tableFile,
                                          const std::vector<std::string>& texts, const std::set<std::string>& carried)
{
    std::vector<Spelled> spelledTexts;
    std::string input;
    std::size_t longest = 1;
    for (const std::string& text : texts) {
        spelledTexts.push_back(spelled(text, config, carried));
        input += spelledTexts.back().text + "\n";
        longest = std::max(longest, spelledTexts.back().fallbackDigits.size() + 1);
    }
    const ProgramRun frames = codes(config.frameArguments(tableFile, config.digits, true), input);
    const ProgramRun wide = codes(config.frameArguments(tableFile, longest, false), input);
    EXPECT_LE(frames.status, 1) << frames.err;
    // The wide frames cut nothing: all they may say is which characters a
    // wiring without a point bit draws without it, as the module draws them.
    EXPECT_LE(wide.status, 1) << wide.err;
    std::istringstream wideReports(wide.err);
    for (std::string report; std::getline(wideReports, report);)
        EXPECT_NE(report.find(" drawn without its point: "), std::string::npos) << report;
    // The digits each text takes, as the program counts those of a line it
    // cuts: the same as the spelling's.
    std::istringstream reports(frames.err);
    for (std::string report; std::getline(reports, report);) {
        std::size_t line = 0, count = 0;
        if (std::sscanf(report.c_str(), "brindlemax-codes: line %zu has %zu digits", &line, &count) == 2) {
            EXPECT_EQ(count, spelledTexts.at(line - 1).fallbackDigits.size()) << report;
        }
    }
    std::istringstream frameLines(frames.out), wideLines(wide.out);
    std::vector<Expected> all;
    for (const Spelled& s : spelledTexts) {
        Expected e;
        std::string line;
        std::getline(frameLines, line);
        for (const std::string& word : hexWords(line))
            e.encoded.push_back(bare(word));
        e.lost = expectedLost(s, config.digits);
        std::getline(wideLines, line);
        std::vector<std::string> digits;
        for (const std::string& word : hexWords(line))
            digits.push_back(bare(word));
        if (config.reversed)
            std::reverse(digits.begin(), digits.end());
        const std::size_t count = s.fallbackDigits.size();
        const std::string blank = digits.at(count);
        const std::size_t n = config.digits;
        e.frames = count == 0 ? 0 : count + n - 1;
        const auto frameAt = [&](std::size_t step) {
            std::vector<std::string> textOrder(n, blank);
            for (std::size_t place = 0; place < n; ++place)
                if (place + step >= n - 1 && place + step - (n - 1) < count)
                    textOrder[place] = digits[place + step - (n - 1)];
            if (config.reversed)
                std::reverse(textOrder.begin(), textOrder.end());
            std::vector<std::string> chip = textOrder;
            if (!config.digitOrder.empty())
                for (std::size_t i = 0; i < n; ++i)
                    chip[config.digitOrder[i]] = textOrder[i];
            return chip;
        };
        for (std::size_t step = 0; step <= e.frames; ++step)
            e.scrolled.push_back(frameAt(step));
        e.blankFrame = std::vector<std::string>(n, blank);
        all.push_back(e);
    }
    return all;
}

// Random cases: count configs with texts each, the characters they carry
// found from the table in force; every third config carries --chars, a
// random handful of its characters. Every other text has characters the
// module lacks, and malformed UTF-8 unless not malformed.
inline std::vector<ModuleCase> randomCases(std::uint32_t seed, std::size_t count, std::size_t textsEach,
                                           const std::string& tableFile, bool malformed = true)
{
    std::mt19937 random(seed);
    std::vector<ModuleCase> cases;
    const std::vector<std::string> candidates = defaultCandidates();
    for (std::size_t i = 0; i < count; ++i) {
        ModuleCase c;
        c.config = randomConfig(random);
        const std::set<std::string> table = drawable(c.config, tableFile, candidates);
        std::vector<std::string> carried(table.begin(), table.end());
        if (i % 3 == 2) {
            std::shuffle(carried.begin(), carried.end(), random);
            carried.resize(std::min<std::size_t>(carried.size(), 4 + random() % 12));
            for (const std::string& character : carried)
                c.config.chars += character;
        }
        for (std::size_t t = 0; t < textsEach; ++t)
            c.texts.push_back(randomText(random, carried, t % 2 == 1, c.config.digits + 4, malformed));
        c.carried = std::set<std::string>(carried.begin(), carried.end());
        c.expected = expectations(c.config, tableFile, c.texts, c.carried);
        cases.push_back(std::move(c));
    }
    return cases;
}

// The module's output for the texts as the harnesses print it: per text an
// "E lost codes..." line, then "S step frames codes..." for each step of
// scroll from 0 to its count and one "S far frames codes..." far beyond.
inline std::vector<std::string> expectedLines(const ModuleCase& c)
{
    std::vector<std::string> lines;
    for (const Expected& e : c.expected) {
        lines.push_back(joined({"E", std::to_string(e.lost), joined(e.encoded)}));
        for (std::size_t step = 0; step < e.scrolled.size(); ++step)
            lines.push_back(joined({"S", std::to_string(step), std::to_string(e.frames), joined(e.scrolled[step])}));
        lines.push_back(joined({"S", "far", std::to_string(e.frames), joined(e.blankFrame)}));
    }
    return lines;
}

inline std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The harness's lines against the expected ones, the first that differs
// named with its text.
inline void expectSameLines(const ModuleCase& c, const std::vector<std::string>& got)
{
    const std::vector<std::string> want = expectedLines(c);
    std::size_t text = 0;
    for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
        const std::string w = i < want.size() ? want[i] : "(nothing)";
        const std::string g = i < got.size() ? got[i] : "(nothing)";
        if (w.rfind("E ", 0) == 0 && i > 0)
            ++text;
        if (w != g) {
            ADD_FAILURE() << c.config.shown() << "\ntext " << text << ": ["
                          << (text < c.texts.size() ? c.texts[text] : "") << "]\nexpected " << w << "\n     got " << g;
            return;
        }
    }
}

} // namespace module_cases
