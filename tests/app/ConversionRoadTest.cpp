// Typing into the real input memo, through the conversion, the code memo and
// the padder, to the sixteen digit cells.
#include "MainWindowFixture.h"
#include "support/ConversionCases.h"

namespace {

class ConversionRoad : public MainWindowFixture {};

// Every case of the shared table typed into the real window, in both modes.
// A CR LF is typed as the Enter key. An emptied memo reads as one line break,
// not as "" (its own test below), so the empty case is left to the others.
TEST_F(ConversionRoad, TypedTextBecomesCodeText)
{
    startAndBroadcast();
    for (const bool anode : {false, true}) {
        if (anode)
            clickAnodeAndReconvert();
        for (const testing_support::ConversionCase& c : testing_support::conversionCases) {
            if (*c.input == '\0')
                continue;
            SCOPED_TRACE(std::string(c.input) + (anode ? " anode" : " cathode"));
            std::string typed = c.input;
            for (std::size_t at; (at = typed.find("\r\n")) != std::string::npos;)
                typed.replace(at, 2, "\n");
            typeInto(inputEdit(), typed);
            EXPECT_EQ(codeText(), rt::cp1251FromUtf8(anode ? c.anode : c.cathode));
        }
    }
}

TEST_F(ConversionRoad, CellsShowTheTypedCharactersInBothModes)
{
    startAndBroadcast();
    type("123");
    EXPECT_EQ(strip(), stripOf({0x06, 0x5B, 0x4F}));

    clickAnodeAndReconvert();
    EXPECT_EQ(codeText(), "$F9,$A4,$B0,");
    EXPECT_EQ(strip(), stripOf({0x06, 0x5B, 0x4F}));

    clickAnodeAndReconvert();
    EXPECT_EQ(codeText(), "$06,$5B,$4F,");
    EXPECT_EQ(strip(), stripOf({0x06, 0x5B, 0x4F}));
}

TEST_F(ConversionRoad, TheAnodeClickReconvertsOnlyOnTheTimersTick)
{
    startAndBroadcast();
    type("12");

    anodeBox().click();
    EXPECT_EQ(codeText(), "$06,$5B,");
    EXPECT_TRUE(reconvertClock().running());

    reconvertClock().tick();
    EXPECT_EQ(codeText(), "$F9,$A4,");
    EXPECT_FALSE(reconvertClock().running());
}

TEST_F(ConversionRoad, TheStartupBroadcastDoesNotConvert)
{
    const std::string initial = codeText();
    startAndBroadcast();
    EXPECT_EQ(codeText(), initial);
    EXPECT_EQ(strip(), stripOf({}));
    EXPECT_FALSE(reconvertClock().running());
}

TEST_F(ConversionRoad, BeforeTheFirstBroadcastTextPassesUnchanged)
{
    scheme.start();
    type("12<#13#10>");
    EXPECT_EQ(codeEdit().content(), u"12\n");
    EXPECT_EQ(codeText(), "12"); // one final break after a non-empty line is not read
    // Padded with blanks: the first pick reads "2" and the cell shows segment B.
    EXPECT_EQ(cellShows(1), 0x02);
}

TEST_F(ConversionRoad, AnEmptiedInputLeavesOneLineBreakAndBlankCells)
{
    startAndBroadcast();
    type("1");
    inputEdit().press(ui::fake::Key::Backspace);
    EXPECT_EQ(codeText(), "\r\n");
    EXPECT_EQ(strip(), stripOf({}));

    clickAnodeAndReconvert();
    EXPECT_EQ(codeText(), "\r\n");
    std::array<int, 16> allLit;
    allLit.fill(0xFF);
    EXPECT_EQ(strip(), allLit);
}

TEST_F(ConversionRoad, HandEditsOfTheCodeMemoShowAtOnceAndTheNextConversionOverwritesThem)
{
    startAndBroadcast();
    type("8");
    typeInto(codeEdit(), "$3f,$06,");
    EXPECT_EQ(strip(), stripOf({0x3F, 0x06}));
    EXPECT_EQ(scheme.inputMemo.text.get(), rt::TData("8"));

    // A group of the wrong length shifts every later pick.
    typeInto(codeEdit(), "$3F$06,$5B,");
    EXPECT_EQ(strip()[0], 0x3F);
    EXPECT_EQ(strip()[1], 0x06); // the pick at 6 and 7 reads "6,"
    EXPECT_EQ(strip()[2], 0x0B); // and at 10 and 11 "B,"
    inputEdit().type("9");
    EXPECT_EQ(codeText(), "$7F,$6F,");
    EXPECT_EQ(strip(), stripOf({0x7F, 0x6F}));
}

TEST_F(ConversionRoad, OnlyTheFirstSixteenGroupsShow)
{
    startAndBroadcast();
    type("0123456789AbCdEF888");
    EXPECT_EQ(strip(),
              (std::array<int, 16>{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F, 0x77, 0x7C, 0x39, 0x5E,
                                   0x79, 0x71}));
}

TEST_F(ConversionRoad, WindowPaintsTheTypedDigits)
{
    startAndBroadcast();
    type("0123456789AbCdEF");
    const ui::fake::Picture picture = window().paint();

    const std::array<int, 16> codes{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07,
                                    0x7F, 0x6F, 0x77, 0x7C, 0x39, 0x5E, 0x79, 0x71};
    // Middles of segments A to H inside a cell.
    const ui::Point middles[8] = {{18, 6}, {29, 17}, {29, 40}, {18, 51}, {7, 40}, {7, 17}, {18, 28}, {34, 54}};
    for (int c = 0; c < 16; ++c)
        for (int k = 0; k < 8; ++k) {
            const std::uint32_t pixel = picture.pixel({309 + 40 * c + middles[k].x, 163 + middles[k].y});
            const bool lit = (codes[c] >> k) & 1;
            EXPECT_EQ(pixel, lit ? 0x00FF22u : 0x000000u)
                << "cell " << c + 1 << " segment " << static_cast<char>('A' + k);
        }
}

} // namespace
