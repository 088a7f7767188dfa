#include "ui/web/SheetLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using ui::Point;
using ui::Size;
using ui::web::layOutSheet;

namespace {

// A slot is the picture's width and twice its height (the picture, then its
// shape under it).
bool overlap(Point a, Size pa, Point b, Size pb)
{
    return a.x < b.x + pb.width && b.x < a.x + pa.width && a.y < b.y + 2 * pb.height && b.y < a.y + 2 * pa.height;
}

// The program's own pictures: cell bars and dot, editor bars and dots.
const std::vector<Size> programPictures{{19, 5},  {5, 17},  {4, 4},   {66, 21}, {66, 21},
                                        {21, 66}, {21, 66}, {18, 19}, {18, 19}};

} // namespace

TEST(SheetLayout, SlotsStayApartAndOnTheSheet)
{
    const struct {
        const char* what;
        std::vector<Size> pictures;
    } cases[] = {
        {"the program's pictures", programPictures},
        {"one picture", {{7, 3}}},
        {"one wide picture among small ones", {{200, 2}, {3, 3}, {3, 3}, {3, 3}}},
        {"equal pictures", std::vector<Size>(10, Size{8, 8})},
        {"a picture one pixel wide", {{1, 40}, {30, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto layout = layOutSheet(c.pictures);
        ASSERT_EQ(layout.slots.size(), c.pictures.size());
        for (std::size_t i = 0; i < c.pictures.size(); ++i) {
            const Point at = layout.slots[i];
            const Size picture = c.pictures[i];
            EXPECT_GE(at.x, 0) << "picture " << i;
            EXPECT_GE(at.y, 0) << "picture " << i;
            EXPECT_LE(at.x + picture.width, layout.size.width) << "picture " << i;
            EXPECT_LE(at.y + 2 * picture.height, layout.size.height) << "picture " << i;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(overlap(at, picture, layout.slots[j], c.pictures[j])) << "pictures " << j << " and " << i;
        }
    }
}

// Every pixel of the sheet is written before the first frame: the rows take
// at most seven tenths of one row as tall as the tallest picture.
TEST(SheetLayout, RowsTakeLessThanOneRow)
{
    int rowWidth = 0;
    int tallest = 0;
    for (const Size& picture : programPictures) {
        rowWidth += picture.width;
        tallest = std::max(tallest, picture.height);
    }
    const auto layout = layOutSheet(programPictures);
    EXPECT_LE(10L * layout.size.width * layout.size.height, 7L * rowWidth * 2 * tallest)
        << layout.size.width << " x " << layout.size.height << " against " << rowWidth << " x " << 2 * tallest;
}

TEST(SheetLayout, NoPicturesNoSheet)
{
    const auto layout = layOutSheet({});
    EXPECT_TRUE(layout.slots.empty());
    EXPECT_EQ(layout.size, (Size{0, 0}));
}
