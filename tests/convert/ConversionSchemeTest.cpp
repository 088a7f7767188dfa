// The conversion road as the main window wires it, with a memory standing in
// for each memo: input text -> replacer (table chosen by polarity) -> code
// memory -> padder (fill from the pad selector).

#include "convert/GetIndexData.h"
#include "convert/MultiReplace.h"
#include "convert/Resources.h"
#include "convert/StrList.h"
#include "convert/StrPad.h"
#include "preview/ModeValueSelector.h"
#include "runtime/CodeText.h"
#include "runtime/Cp1251.h"
#include "runtime/Hub.h"
#include "runtime/Memory.h"
#include "support/Capture.h"
#include "support/ConversionCases.h"
#include "TableTranscription.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

using testing_support::Capture;

namespace {

class ConversionScheme {
public:
    rt::Runtime runtime;
    rt::Scheme scheme{runtime};

    rt::THIMemory& inputText = scheme.make<rt::THIMemory>();
    rt::THIHub& convertHub = scheme.make<rt::THIHub>(2, 1);
    convert::THiMultiReplace& replacer = scheme.make<convert::THiMultiReplace>();
    convert::THIGetIndexData& tableSelector = scheme.make<convert::THIGetIndexData>(2);
    convert::THIStrList& str1 = scheme.make<convert::THIStrList>(resources::resourceText("Str1"));
    convert::THIStrList& str2 = scheme.make<convert::THIStrList>(resources::resourceText("Str2"));
    rt::THIMemory& codeMemory = scheme.make<rt::THIMemory>();
    rt::THIHub& resultHub = scheme.make<rt::THIHub>(1, 2);
    convert::THiStrPad& padder = scheme.make<convert::THiStrPad>(convert::THiStrPad::Settings{63, "", ""});
    rt::THIHub& polarityHub = scheme.make<rt::THIHub>(1, 2);
    rt::THIMultiElement& maskSelector = rt::makeHost<preview::ModeValueSelector>(scheme, preview::ModeValueSelector::Mask);
    rt::THIMultiElement& padSelector = rt::makeHost<preview::ModeValueSelector>(scheme, preview::ModeValueSelector::Pad);
    rt::THIHub& selectorHub = scheme.make<rt::THIHub>(1, 2);
    Capture& capture = scheme.make<Capture>();

    ConversionScheme()
    {
        scheme.link(replacer.onResult, codeMemory.doValue);
        scheme.link(replacer.text, inputText.value);
        scheme.link(replacer.list, tableSelector.value);
        scheme.link(codeMemory.onData, resultHub.in(0));
        scheme.link(resultHub.out(0), capture.input("code"));
        scheme.link(resultHub.out(1), padder.doPad);
        scheme.link(tableSelector.data(0), str1.text);
        scheme.link(tableSelector.data(1), str2.text);
        scheme.link(convertHub.out(0), replacer.doReplace);
        scheme.link(polarityHub.out(0), selectorHub.in(0));
        scheme.link(polarityHub.out(1), tableSelector.doIndex);
        scheme.link(padder.onResult, capture.input("padded"));
        scheme.link(padder.string, codeMemory.value);
        scheme.link(padder.padText, padSelector.dataOut(0));
        scheme.link(selectorHub.out(0), maskSelector.in(0));
        scheme.link(selectorHub.out(1), padSelector.in(0));
        maskSelector.install<preview::ModeValueSelector>(preview::ModeValueSelector::Mask);
        padSelector.install<preview::ModeValueSelector>(preview::ModeValueSelector::Pad);
        runtime.delivery.on = true;
    }

    void polarity(int state) { polarityHub.in(0)(rt::TData(state)); }

    // Types text (Windows-1251) and returns what the code memory received.
    std::string type(const std::string& cp1251)
    {
        capture.log.clear();
        inputText.doValue(rt::TData(cp1251));
        convertHub.in(0)(rt::TData(cp1251));
        return codeText();
    }
    std::string codeText() const { return valueAt("code"); }
    std::string padded() const { return valueAt("padded"); }

private:
    std::string valueAt(const std::string& input) const
    {
        for (const Capture::Entry& entry : capture.log)
            if (entry.input == input)
                return entry.value.toStr();
        ADD_FAILURE() << "nothing reached " << input;
        return {};
    }
};

std::string cp(const std::string& utf8) { return rt::cp1251FromUtf8(utf8); }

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

TEST(ConversionScheme, ConvertsInBothPolarities)
{
    ConversionScheme scheme;
    for (const testing_support::ConversionCase& c : testing_support::conversionCases) {
        SCOPED_TRACE(c.input);
        scheme.polarity(0);
        EXPECT_EQ(scheme.type(cp(c.input)), cp(c.cathode));
        scheme.polarity(1);
        EXPECT_EQ(scheme.type(cp(c.input)), cp(c.anode));
    }
}

TEST(ConversionScheme, PadsToSixteenCodesWithThePolaritysGroup)
{
    ConversionScheme scheme;
    scheme.polarity(0);
    scheme.type("1");
    EXPECT_EQ(scheme.padded(), "$06," + repeat("$00,", 14) + "$00");
    scheme.polarity(1);
    scheme.type("1");
    EXPECT_EQ(scheme.padded(), "$F9," + repeat("$FF,", 14) + "$FF");
    scheme.type("");
    EXPECT_EQ(scheme.padded(), repeat("$FF,", 15) + "$FF");
    // Sixteen codes and more pass whole.
    scheme.type("0123456789ABCDEFG");
    EXPECT_EQ(scheme.padded(), scheme.codeText());
    EXPECT_EQ(scheme.padded().size(), 68u);
}

TEST(ConversionScheme, EveryConversionPadsOnce)
{
    ConversionScheme scheme;
    scheme.polarity(0);
    scheme.type("12");
    EXPECT_EQ(scheme.capture.log,
              (std::vector<Capture::Entry>{{"code", "$06,$5B,"},
                                           {"padded", "$06,$5B," + repeat("$00,", 13) + "$00"}}));
}

TEST(ConversionScheme, BeforeTheFirstBroadcastOnlyTheTokenChanges)
{
    ConversionScheme scheme;
    EXPECT_EQ(scheme.type("1<#13#10>2"), "1\r\n2");
    EXPECT_EQ(scheme.padded(), "1\r\n2" + std::string(59, ' '));
    EXPECT_EQ(scheme.maskSelector.dataOut(0).get(), std::optional<rt::TData>(rt::TData{}));
}

TEST(ConversionScheme, PolarityRoundTrip)
{
    ConversionScheme scheme;
    scheme.polarity(1);
    scheme.polarity(0);
    EXPECT_EQ(scheme.type("8"), "$7F,");
    EXPECT_EQ(scheme.maskSelector.dataOut(0).get(), std::optional<rt::TData>(rt::TData(0)));
    scheme.polarity(1);
    EXPECT_EQ(scheme.type("8"), "$80,");
    EXPECT_EQ(scheme.maskSelector.dataOut(0).get(), std::optional<rt::TData>(rt::TData(255)));
    // A state other than 0 or 1 clears the table but keeps the pad group.
    scheme.polarity(2);
    EXPECT_EQ(scheme.type("8"), "8");
    EXPECT_EQ(scheme.padded(), "8" + repeat("$FF,", 15) + "$F");
}

TEST(ConversionScheme, LargeTextsConvertCompletely)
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
            const auto codes = codeOfEveryByte(anode);
            std::string expected;
            for (const char c : text)
                expected += codes[static_cast<unsigned char>(c)];
            ConversionScheme scheme;
            scheme.polarity(anode ? 1 : 0);
            const std::string converted = scheme.type(text);
            ASSERT_EQ(converted.size(), expected.size());
            EXPECT_TRUE(converted == expected);
        }
    }
}
