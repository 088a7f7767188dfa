// The conversion road of the real main window scheme, driven through its own
// elements without the toolkit: text goes into the input memo by the memo's
// clear and add inputs, the polarity into the polarity hub; what comes out is
// read from the code memory and from the one link the test taps, code padder
// to code splitter.

#include "../app/MainWindowFixture.h"
#include "runtime/CodeText.h"
#include "runtime/Cp1251.h"
#include "support/ConversionCases.h"
#include "TableTranscription.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace {

// Stands in the padder's link to the splitter: keeps what passes, passes it on.
class Tap : public rt::Element {
public:
    std::vector<std::string> passed;
    rt::EventOutput out;
    const rt::EventInput in{[this](rt::TData value) {
        passed.push_back(value.toStr());
        out.fire(std::move(value));
    }};
};

class ConversionScheme : public MainWindowFixture {
protected:
    ConversionScheme()
    {
        scheme.link(scheme.codePadder.onResult, padded.in);
        scheme.link(padded.out, scheme.codeSplitter.in(0));
        // Delivery on and the window's start; the startup timer is never
        // ticked, so no polarity is broadcast until a test sends one.
        scheme.start();
    }

    void polarity(int state) { scheme.polarityHub.in(0)(rt::TData(state)); }

    // Puts text (Windows-1251) in the input memo, which converts it, and
    // returns what the code memory keeps. The memo is cleared first, which
    // converts the empty text; only the conversion of the text itself is left
    // in the tap.
    std::string enter(const std::string& cp1251)
    {
        if (cp1251.empty()) {
            padded.passed.clear();
            scheme.inputMemo.doClear(rt::TData());
        } else {
            scheme.inputMemo.doClear(rt::TData());
            padded.passed.clear();
            scheme.inputMemo.doAdd(rt::TData(cp1251));
        }
        return codeKept();
    }
    std::string codeKept() const { return scheme.codeMemory.value.get().value_or(rt::TData()).toStr(); }
    // What the splitter got last.
    std::string lastPadded() const
    {
        if (padded.passed.empty()) {
            ADD_FAILURE() << "nothing reached the code splitter";
            return {};
        }
        return padded.passed.back();
    }
    std::optional<rt::TData> mask() const { return scheme.maskSelector.dataOut(0).get(); }

    Tap& padded = scheme.make<Tap>();
};

std::string cp(const std::string& utf8)
{
    return rt::cp1251FromUtf8(utf8);
}

std::string repeat(const std::string& group, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += group;
    return out;
}

// What the tables do to each byte, built from the transcription.
std::array<std::string, 256> codeOfEveryByte(bool anode)
{
    std::array<std::string, 256> codes;
    for (int byte = 0; byte < 256; ++byte)
        codes[byte] = std::string(1, static_cast<char>(byte));
    for (const auto& row : table_transcription::expectedRows) {
        const int code = anode ? 0xFF - row.cathodeCode : row.cathodeCode;
        codes[static_cast<unsigned char>(cp(row.character)[0])] = rt::codeText(static_cast<std::uint8_t>(code));
    }
    return codes;
}

} // namespace

TEST_F(ConversionScheme, ConvertsInBothPolarities)
{
    for (const testing_support::ConversionCase& c : testing_support::conversionCases) {
        SCOPED_TRACE(c.input);
        polarity(0);
        EXPECT_EQ(enter(cp(c.input)), cp(c.cathode));
        polarity(1);
        EXPECT_EQ(enter(cp(c.input)), cp(c.anode));
    }
}

TEST_F(ConversionScheme, PadsToSixteenCodesWithThePolaritysGroup)
{
    polarity(0);
    enter("1");
    EXPECT_EQ(lastPadded(), "$06," + repeat("$00,", 14) + "$00");
    polarity(1);
    enter("1");
    EXPECT_EQ(lastPadded(), "$F9," + repeat("$FF,", 14) + "$FF");
    // An empty result is added as an empty line: the code memo then reads
    // one line break, which is padded like any text.
    EXPECT_EQ(enter(""), "");
    EXPECT_EQ(lastPadded(), "\r\n" + repeat("$FF,", 15) + "$");
    // Sixteen codes and more pass whole.
    enter("0123456789ABCDEFG");
    EXPECT_EQ(lastPadded(), codeKept());
    EXPECT_EQ(lastPadded().size(), 68u);
}

// The code memo is cleared, then the code is added: the padder runs on each
// change, so the strip goes dark before it shows the new codes.
TEST_F(ConversionScheme, EveryConversionPadsTheEmptiedMemoThenTheCode)
{
    polarity(0);
    enter("12");
    EXPECT_EQ(padded.passed,
              (std::vector<std::string>{repeat("$00,", 15) + "$00", "$06,$5B," + repeat("$00,", 13) + "$00"}));
}

TEST_F(ConversionScheme, BeforeTheFirstBroadcastOnlyTheTokenChanges)
{
    EXPECT_EQ(enter("1<#13#10>2"), "1\r\n2");
    EXPECT_EQ(lastPadded(), "1\r\n2" + std::string(59, ' '));
    EXPECT_EQ(mask(), std::optional<rt::TData>(rt::TData{}));
}

TEST_F(ConversionScheme, PolarityRoundTrip)
{
    polarity(1);
    polarity(0);
    EXPECT_EQ(enter("8"), "$7F,");
    EXPECT_EQ(mask(), std::optional<rt::TData>(rt::TData(0)));
    polarity(1);
    EXPECT_EQ(enter("8"), "$80,");
    EXPECT_EQ(mask(), std::optional<rt::TData>(rt::TData(255)));
    // A state other than 0 or 1 clears the table but keeps the pad group.
    polarity(2);
    EXPECT_EQ(enter("8"), "8");
    EXPECT_EQ(lastPadded(), "8" + repeat("$FF,", 15) + "$F");
}

TEST_F(ConversionScheme, LargeTextsConvertCompletely)
{
    // Mostly Latin and Cyrillic letters and digits, with blanks, line breaks,
    // punctuation without rows and bytes of the upper half without rows.
    std::string pool = cp("0123456789ABCXYZabcxyz АБВЁЯабвёя") + "#;\\`{|}~\r\n\t\x01\x80\x98\xA0\xB9\xFF<>";
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    for (const std::size_t size : {std::size_t{100 * 1024}, std::size_t{1024 * 1024}}) {
        std::string text(size, ' ');
        for (char& c : text)
            c = pool[pick(random)];
        for (const bool anode : {false, true}) {
            SCOPED_TRACE(std::to_string(size) + (anode ? " anode" : " cathode"));
            polarity(anode ? 1 : 0);
            const std::string converted = enter(text);
            // The memo keeps every line break as one: what the conversion
            // reads is the memo's text, not the bytes put in.
            const std::string read = scheme.inputMemo.text.get()->toStr();
            ASSERT_GE(read.size(), size);
            const auto codes = codeOfEveryByte(anode);
            std::string expected;
            for (const char c : read)
                expected += codes[static_cast<unsigned char>(c)];
            ASSERT_EQ(converted.size(), expected.size());
            EXPECT_TRUE(converted == expected);
        }
    }
}
