#include "support/PressCounter.h"
#include "preview/DigitCell.h"
#include "ui/ImgBtn.h"
#include "ui/Panel.h"
#include "ui/qt/Bitmap.h"
#include "ui/qt/Controls.h"
#include "support/WindowSchemeFixture.h"

#include <QEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <set>

namespace {

using preview::DigitCell;

// The main window's side: a window, and the hosts of the cells it holds.
class Cells : public testing_support::WindowSchemeFixture {
protected:
    DigitCell& addCell(int cell)
    {
        auto& host = rt::makeHost<DigitCell>(scheme, cell - 1);
        auto& inner = host.install<DigitCell>(surface, cell);
        hosts.push_back(&host);
        return inner;
    }

    static QRect rectOf(const ui::Rect& place) { return {place.left, place.top, place.width, place.height}; }
    static QRect placeOf(const ui::THIPanel& panel) { return rectOf(panel.drawn().place); }
    static QRect placeOf(const ui::THIImgBtn& picture) { return rectOf(picture.drawn()->place); }

    static std::uint8_t shownSegments(const DigitCell& cell)
    {
        std::uint8_t shown = 0;
        for (int k = 0; k < DigitCell::segments; ++k)
            if (cell.picture(k).drawn()->visible)
                shown |= static_cast<std::uint8_t>(1u << k);
        return shown;
    }

    std::vector<rt::THIMultiElement*> hosts;
};

TEST_F(Cells, SixteenCellsMakeOneUnbrokenStripOfBlackPanels)
{
    std::vector<DigitCell*> cells;
    for (int c = 1; c <= DigitCell::cells; ++c)
        cells.push_back(&addCell(c));

    QRect strip;
    for (int c = 1; c <= DigitCell::cells; ++c) {
        const QRect panel = placeOf(cells[c - 1]->panel());
        SCOPED_TRACE(c);
        EXPECT_EQ(cells[c - 1]->panel().drawn().colour, ui::Colour::Black);
        EXPECT_EQ(panel.size(), QSize(40, 60));
        if (c > 1) {
            EXPECT_EQ(panel.x(), strip.right() + 1);
        }
        strip |= panel;
    }
    EXPECT_EQ(strip, QRect(QPoint(309, 163), QPoint(948, 222)));
}

TEST_F(Cells, EachPictureIsTheSizeOfItsOwnBitmapAndStandsInItsCell)
{
    for (int c : {1, 7, 16}) {
        DigitCell& cell = addCell(c);
        for (int k = 0; k < DigitCell::segments; ++k) {
            SCOPED_TRACE(DigitCell::pictureName(c, k));
            const QRect picture = placeOf(cell.picture(k));
            EXPECT_EQ(picture.size(), ui::qt::bitmapResource(DigitCell::pictureName(c, k))->pixmap().size());
            EXPECT_TRUE(placeOf(cell.panel()).contains(picture));
        }
    }
}

TEST(DigitCellPictures, EveryCellLoadsItsOwnEightOfBitmap16To143)
{
    EXPECT_EQ(DigitCell::pictureName(1, 0), "BITMAP16");
    EXPECT_EQ(DigitCell::pictureName(1, 7), "BITMAP23");
    EXPECT_EQ(DigitCell::pictureName(2, 0), "BITMAP24");
    EXPECT_EQ(DigitCell::pictureName(16, 7), "BITMAP143");
    std::set<std::string> names;
    for (int c = 1; c <= DigitCell::cells; ++c)
        for (int k = 0; k < DigitCell::segments; ++k)
            names.insert(DigitCell::pictureName(c, k));
    EXPECT_EQ(names.size(), 128u);
}

TEST(DigitCellPictures, ThereAreOnlySixteenCells)
{
    EXPECT_THROW(DigitCell::place(0), std::out_of_range);
    EXPECT_THROW(DigitCell::place(17), std::out_of_range);
    EXPECT_THROW(DigitCell::pictureName(17, 0), std::out_of_range);
}

TEST_F(Cells, AllSegmentsAreDarkUntilTheFirstCode)
{
    DigitCell& cell = addCell(1);
    start();

    EXPECT_EQ(shownSegments(cell), 0);
}

struct CodeCase {
    const char* what;
    rt::TData code;
    std::uint8_t lit;
};

void PrintTo(const CodeCase& code, std::ostream* out) { *out << code.what; }

class CellCodes : public Cells, public testing::WithParamInterface<CodeCase> {};

TEST_P(CellCodes, ShowsBitKAsSegmentK)
{
    DigitCell& cell = addCell(5);
    start();

    // From all lit and from all dark, so that every segment has to be set.
    for (int before : {0xFF, 0x00}) {
        hosts.back()->in(0)(rt::TData(before));
        hosts.back()->in(0)(GetParam().code);
        EXPECT_EQ(shownSegments(cell), GetParam().lit) << "after " << before;
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, CellCodes,
                         testing::Values(CodeCase{"0: all dark", 0, 0x00},
                                         CodeCase{"255: all lit", 255, 0xFF},
                                         CodeCase{"0x3F: the digit 0", 0x3F, 0x3F},
                                         CodeCase{"0x06: the digit 1", 0x06, 0x06},
                                         CodeCase{"0x80: the point alone", 0x80, 0x80},
                                         CodeCase{"0x13F: like 0x3F", 0x13F, 0x3F},
                                         CodeCase{"-1: the low eight bits", -1, 0xFF},
                                         CodeCase{"the text 6", "6", 0x06},
                                         CodeCase{"the text 91abc", "91abc", 91},
                                         CodeCase{"real 2.5 rounds to 2", 2.5, 0x02},
                                         CodeCase{"nothing as 0", rt::TData(), 0x00}));

// Records, in order, which picture of a cell was shown or hidden: the
// scene repaints each where it lies.
struct VisibilityLog {
    std::vector<std::string> entries;
    std::vector<std::pair<const ui::THIImgBtn*, char>> watched;

    void watch(ui::Scene& scene, const ui::THIImgBtn& picture, char segment)
    {
        watched.emplace_back(&picture, segment);
        scene.repaintThrough([this](const ui::Rect& place) {
            for (const auto& [seen, letter] : watched)
                if (seen->drawn()->place == place)
                    entries.push_back(std::string(seen->drawn()->visible ? "show " : "hide ") + letter);
        });
    }
};

TEST_F(Cells, SetsTheSegmentsInTheOrderAToHEachAtOnce)
{
    DigitCell& cell = addCell(1);
    start();
    VisibilityLog log;
    for (int k = 0; k < DigitCell::segments; ++k)
        log.watch(scene, cell.picture(k), static_cast<char>('A' + k));

    hosts.back()->in(0)(rt::TData(0xFF));
    hosts.back()->in(0)(rt::TData(0x55));

    EXPECT_EQ(log.entries, (std::vector<std::string>{"show A", "show B", "show C", "show D", "show E", "show F",
                                                      "show G", "show H", "hide B", "hide D", "hide F",
                                                      "hide H"}));
}

TEST_F(Cells, ARepeatedCodeChangesNothing)
{
    DigitCell& cell = addCell(1);
    start();
    hosts.back()->in(0)(rt::TData(0x5B));
    VisibilityLog log;
    for (int k = 0; k < DigitCell::segments; ++k)
        log.watch(scene, cell.picture(k), static_cast<char>('A' + k));

    hosts.back()->in(0)(rt::TData(0x5B));

    EXPECT_EQ(shownSegments(cell), 0x5B);
    EXPECT_EQ(log.entries, std::vector<std::string>{});
}

TEST_F(Cells, EachCellShowsOnlyItsOwnCode)
{
    DigitCell& first = addCell(1);
    DigitCell& second = addCell(2);
    start();

    hosts[0]->in(0)(rt::TData(0x06));
    hosts[1]->in(0)(rt::TData(0x80));

    EXPECT_EQ(shownSegments(first), 0x06);
    EXPECT_EQ(shownSegments(second), 0x80);
}

using testing_support::PressCounter;

TEST_F(Cells, IgnoresTheMouseAndTheKeyboard)
{
    DigitCell& cell = addCell(1);
    start();
    hosts.back()->in(0)(rt::TData(0xFF));
    PressCounter panelPresses;
    top.installEventFilter(&panelPresses);
    top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));

    // The middle of segment G, lit.
    QTest::mouseClick(top.windowHandle(), Qt::LeftButton, {}, QPoint(309 + 9 + 9, 163 + 26 + 2));

    // The press goes through the lit picture and the panel to the window.
    EXPECT_EQ(panelPresses.presses, 1);
    EXPECT_EQ(client.focusPolicy(), Qt::NoFocus);
}

} // namespace
