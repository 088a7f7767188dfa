/*
 * Exercises a fixed-size table that builds each point in place from its number and offers checked
 * and unchecked access by index. Tracked makes lifetimes visible: its destructor adds its number
 * to a list owned by the test, so the list shows which points ended and in what order. Checks that
 * must catch an exception look at exceptionsCaught first and are skipped when it is false.
 */
#include "runtime/PointTable.h"
#include "support/ExceptionsCaught.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

// A point that cannot be copied or moved, as the scheme's points cannot, and
// that logs its end.
class Tracked {
public:
    Tracked(int number, std::vector<int>& ended) : number(number), ended_(ended) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked() { ended_.push_back(number); }

    const int number;

private:
    // The list must outlive the table, so the tests declare it first.
    std::vector<int>& ended_;
};

} // namespace

TEST(PointTable, MakesPointIFromItsNumberInPlaceAndEndsThemAll)
{
    std::vector<int> ended;
    {
        // Returning a temporary needs no copy or move since C++17, so even this type can be built
        // straight into its slot.
        rt::PointTable<Tracked> table(3, [&](int i) { return Tracked(10 + i, ended); });
        ASSERT_EQ(table.size(), 3u);
        std::vector<int> numbers;
        for (const Tracked& point : table)
            numbers.push_back(point.number);
        EXPECT_EQ(numbers, (std::vector<int>{10, 11, 12}));
        EXPECT_EQ(&table.at(2), &table[2]);
        EXPECT_TRUE(ended.empty());
    }
    EXPECT_EQ(ended, (std::vector<int>{12, 11, 10}));
}

TEST(PointTable, AtRefusesANumberOutsideTheTable)
{
    if (!testing_support::exceptionsCaught)
        GTEST_SKIP() << testing_support::noExceptionsCaught;
    std::vector<int> ended;
    const rt::PointTable<Tracked> table(2, [&](int i) { return Tracked(i, ended); });
    // The first index past the end, the one after it, and -1, which turns into the largest size_t.
    for (std::size_t outside : {std::size_t{2}, std::size_t{3}, static_cast<std::size_t>(-1)})
        EXPECT_THROW(table.at(outside), std::out_of_range) << outside;
    EXPECT_EQ(table.at(1).number, 1);
}

TEST(PointTable, NoCountOrANegativeOneMakesAnEmptyTable)
{
    for (int count : {0, -1}) {
        // A count of -1 must not be converted to a huge unsigned size.
        const rt::PointTable<int> table(count);
        EXPECT_EQ(table.size(), 0u) << count;
        EXPECT_EQ(table.begin(), table.end()) << count;
        if (testing_support::exceptionsCaught) {
            EXPECT_THROW(table.at(0), std::out_of_range) << count;
        }
    }
}

TEST(PointTable, DefaultPointsAreValueMade)
{
    const rt::PointTable<int> table(4);
    EXPECT_EQ(std::vector<int>(table.begin(), table.end()), (std::vector<int>{0, 0, 0, 0}));
}

TEST(PointTable, APointThatFailsToBeMadeEndsTheOnesBeforeIt)
{
    if (!testing_support::exceptionsCaught)
        GTEST_SKIP() << testing_support::noExceptionsCaught;
    std::vector<int> ended;
    const auto make = [&] {
        // Points 0 and 1 exist when the maker throws for 2, so the failed construction itself has
        // to end them, newest first.
        rt::PointTable<Tracked> table(4, [&](int i) {
            if (i == 2)
                throw std::runtime_error("refused");
            return Tracked(i, ended);
        });
    };
    EXPECT_THROW(make(), std::runtime_error);
    EXPECT_EQ(ended, (std::vector<int>{1, 0}));
}
