/*
 * Checks a digit cell, a black panel with eight segment pictures, and the row that sixteen of them
 * form. addCell() makes a host, installs a cell in it and remembers the host, so a test can send a
 * code to the host's input 0 and read the result from the pictures of the returned cell. Bit k of
 * the code decides whether picture k is visible. Tests that send codes add their cells and call
 * start() before the first code. VisibilityLog follows the scene's repaints to check the order of
 * changes, which the end state cannot show.
 */
#include "preview/DigitCell.h"
#include "support/FakeWindow.h"
#include "ui/ImgBtn.h"
#include "ui/Panel.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using preview::DigitCell;

// The main window's side: a window, and the hosts of the cells it holds.
class Cells : public testing_support::FakeWindowFixture {
protected:
    // Cells count from 1, while the host is made with cell - 1. Hosts are kept in the order of the
    // calls, so hosts.back() belongs to the cell added last.
    DigitCell& addCell(int cell)
    {
        auto& host = rt::makeHost<DigitCell>(scheme, cell - 1);
        auto& inner = host.install<DigitCell>(surface, cell);
        hosts.push_back(&host);
        return inner;
    }

    static ui::Rect placeOf(const ui::THIPanel& panel) { return panel.drawn().place; }
    static ui::Rect placeOf(const ui::THIImgBtn& picture) { return picture.drawn()->place; }
    static bool holds(const ui::Rect& outer, const ui::Rect& inner)
    {
        return inner.left >= outer.left && inner.top >= outer.top
            && inner.left + inner.width <= outer.left + outer.width
            && inner.top + inner.height <= outer.top + outer.height;
    }

    // Rebuilds a code from what is visible, bit k for picture k, so it can be compared with the
    // code sent: segments B and C alone give 0x06.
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

    // Starts as the first cell's place and grows by each panel, which must begin exactly at its
    // right edge; sixteen widths of 40 make the 640 expected at the end.
    ui::Rect strip = placeOf(cells[0]->panel());
    for (int c = 1; c <= DigitCell::cells; ++c) {
        const ui::Rect panel = placeOf(cells[c - 1]->panel());
        SCOPED_TRACE(c);
        EXPECT_EQ(cells[c - 1]->panel().drawn().colour, ui::Colour::Black);
        EXPECT_EQ(panel.width, 40);
        EXPECT_EQ(panel.height, 60);
        EXPECT_EQ(panel.top, strip.top);
        if (c > 1) {
            EXPECT_EQ(panel.left, strip.left + strip.width);
            strip.width += panel.width;
        }
    }
    EXPECT_EQ(strip, (ui::Rect{309, 163, 640, 60}));
}

TEST_F(Cells, EachPictureIsTheSizeOfItsOwnBitmapAndStandsInItsCell)
{
    for (int c : {1, 7, 16}) {
        DigitCell& cell = addCell(c);
        for (int k = 0; k < DigitCell::segments; ++k) {
            SCOPED_TRACE(DigitCell::pictureName(c, k));
            const ui::Rect picture = placeOf(cell.picture(k));
            const auto bitmap = toolkit.bitmap(DigitCell::pictureName(c, k));
            // Without this, an empty bitmap and an empty picture would agree in size and pass.
            EXPECT_GT(bitmap->width(), 0);
            EXPECT_EQ(picture.width, bitmap->width());
            EXPECT_EQ(picture.height, bitmap->height());
            EXPECT_TRUE(holds(placeOf(cell.panel()), picture));
        }
    }
}

TEST(DigitCellPictures, EveryCellLoadsItsOwnEightOfBitmap16To143)
{
    // The number is 16 + 8 * (cell - 1) + k, so cell 16 ends at 16 + 120 + 7 = 143.
    EXPECT_EQ(DigitCell::pictureName(1, 0), "BITMAP16");
    EXPECT_EQ(DigitCell::pictureName(1, 7), "BITMAP23");
    EXPECT_EQ(DigitCell::pictureName(2, 0), "BITMAP24");
    EXPECT_EQ(DigitCell::pictureName(16, 7), "BITMAP143");
    std::set<std::string> names;
    for (int c = 1; c <= DigitCell::cells; ++c)
        for (int k = 0; k < DigitCell::segments; ++k)
            names.insert(DigitCell::pictureName(c, k));
    // The set drops duplicates, so 16 * 8 = 128 names means that no two pictures share one.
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

void PrintTo(const CodeCase& code, std::ostream* out)
{
    *out << code.what;
}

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

// Only the low eight bits count: 0x13F is 319 and leaves 0x3F. A text gives its leading number, so
// 91abc counts as 91.
INSTANTIATE_TEST_SUITE_P(
    Codes, CellCodes,
    testing::Values(CodeCase{"0: all dark", 0, 0x00}, CodeCase{"255: all lit", 255, 0xFF},
                    CodeCase{"0x3F: the digit 0", 0x3F, 0x3F}, CodeCase{"0x06: the digit 1", 0x06, 0x06},
                    CodeCase{"0x80: the point alone", 0x80, 0x80}, CodeCase{"0x13F: like 0x3F", 0x13F, 0x3F},
                    CodeCase{"-1: the low eight bits", -1, 0xFF}, CodeCase{"the text 6", "6", 0x06},
                    CodeCase{"the text 91abc", "91abc", 91}, CodeCase{"real 2.5 rounds to 2", 2.5, 0x02},
                    CodeCase{"nothing as 0", rt::TData(), 0x00}));

// Records, in order, which picture of a cell was shown or hidden: the
// scene repaints each where it lies. It lets go of the scene when it goes,
// since the pictures it watches repaint once more as the scheme removes them.
struct VisibilityLog {
    explicit VisibilityLog(ui::Scene& scene) : scene(scene) {}
    ~VisibilityLog() { scene.repaintThrough(nullptr); }

    ui::Scene& scene;
    std::vector<std::string> entries;
    std::vector<std::pair<const ui::THIImgBtn*, char>> watched;

    // Each call hands the scene an equivalent handler, which goes through the whole watched list.
    // A repaint is matched to a picture by its place alone, so watched pictures need different
    // places. The handler holds this, so the log must not be copied or moved while the scene uses
    // it.
    void watch(const ui::THIImgBtn& picture, char segment)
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
    // Made after start(), so that repaints during the start are not recorded.
    VisibilityLog log(scene);
    for (int k = 0; k < DigitCell::segments; ++k)
        log.watch(cell.picture(k), static_cast<char>('A' + k));

    hosts.back()->in(0)(rt::TData(0xFF));
    // 0x55 has bits 0, 2, 4 and 6 set, so A, C, E and G stay lit without an entry and only B, D, F
    // and H are hidden.
    hosts.back()->in(0)(rt::TData(0x55));

    EXPECT_EQ(log.entries,
              (std::vector<std::string>{"show A", "show B", "show C", "show D", "show E", "show F", "show G", "show H",
                                        "hide B", "hide D", "hide F", "hide H"}));
}

TEST_F(Cells, ARepeatedCodeChangesNothing)
{
    DigitCell& cell = addCell(1);
    start();
    hosts.back()->in(0)(rt::TData(0x5B));
    // The log begins after the first code, so an entry could only come from the repeat.
    VisibilityLog log(scene);
    for (int k = 0; k < DigitCell::segments; ++k)
        log.watch(cell.picture(k), static_cast<char>('A' + k));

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

TEST_F(Cells, IgnoresTheMouseAndTheKeyboard)
{
    DigitCell& cell = addCell(1);
    start();
    hosts.back()->in(0)(rt::TData(0xFF));
    form.show();

    // The middle of segment G, lit: the press goes through the lit picture
    // and the panel to the window.
    const ui::Point segmentG{309 + 9 + 9, 163 + 26 + 2};
    // Cell 1 begins at (309, 163) and segment G at (9, 26) inside it, 19 by 5, so the point is
    // (327, 191). A point beside the picture would show nothing about how the picture treats a
    // press.
    ASSERT_TRUE(ui::Rect(placeOf(cell.picture(6))).contains(segmentG.x, segmentG.y));
    EXPECT_FALSE(window.press(segmentG));
    window.release(segmentG);
    toolkit.tab();
    EXPECT_EQ(toolkit.focus(), nullptr);
}

} // namespace
