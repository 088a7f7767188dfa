#include "cli/wiring/Assignment.h"

#include <limits>

namespace codes::wiring {

// The shortest-augmenting-path form with row and column potentials: row i
// joins the assignment at step i, each step growing one alternating tree
// from it until a free column is reached.
std::vector<std::size_t> cheapestAssignment(const CostTable& costs)
{
    const std::size_t n = costs.size();
    constexpr std::int64_t infinite = std::numeric_limits<std::int64_t>::max() / 4;
    // Index 0 of the columns is the root of the tree; rows and columns from 1.
    std::vector<std::int64_t> rowPotential(n + 1, 0), columnPotential(n + 1, 0);
    std::vector<std::size_t> rowOfColumn(n + 1, 0), previousColumn(n + 1, 0);
    for (std::size_t row = 1; row <= n; ++row) {
        rowOfColumn[0] = row;
        std::size_t column = 0;
        std::vector<std::int64_t> slack(n + 1, infinite);
        std::vector<bool> used(n + 1, false);
        do {
            used[column] = true;
            const std::size_t treeRow = rowOfColumn[column];
            std::int64_t delta = infinite;
            std::size_t next = 0;
            for (std::size_t j = 1; j <= n; ++j) {
                if (used[j])
                    continue;
                const std::int64_t reduced = costs.at(treeRow - 1, j - 1) - rowPotential[treeRow] - columnPotential[j];
                if (reduced < slack[j]) {
                    slack[j] = reduced;
                    previousColumn[j] = column;
                }
                if (slack[j] < delta) {
                    delta = slack[j];
                    next = j;
                }
            }
            for (std::size_t j = 0; j <= n; ++j) {
                if (used[j]) {
                    rowPotential[rowOfColumn[j]] += delta;
                    columnPotential[j] -= delta;
                } else {
                    slack[j] -= delta;
                }
            }
            column = next;
        } while (rowOfColumn[column] != 0);
        do {
            const std::size_t previous = previousColumn[column];
            rowOfColumn[column] = rowOfColumn[previous];
            column = previous;
        } while (column != 0);
    }
    std::vector<std::size_t> columnOfRow(n, 0);
    for (std::size_t j = 1; j <= n; ++j)
        if (rowOfColumn[j] != 0)
            columnOfRow[rowOfColumn[j] - 1] = j - 1;
    return columnOfRow;
}

} // namespace codes::wiring
