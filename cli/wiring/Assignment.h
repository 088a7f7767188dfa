#pragma once

#include <cstdint>
#include <vector>

namespace codes::wiring {

// A square table of costs: cost(row, column) for giving the row that column.
class CostTable {
public:
    explicit CostTable(std::size_t size) : size_(size), costs_(size * size, 0) {}
    std::size_t size() const { return size_; }
    std::int64_t& at(std::size_t row, std::size_t column) { return costs_[row * size_ + column]; }
    std::int64_t at(std::size_t row, std::size_t column) const { return costs_[row * size_ + column]; }

private:
    std::size_t size_;
    std::vector<std::int64_t> costs_;
};

// A cost no assignment may take: far above any sum of the others.
inline constexpr std::int64_t forbidden = std::int64_t{1} << 40;

// The columns given to the rows (index: row) at the least total cost, by
// the Hungarian method in O(n^3). Ties go to the lower columns.
std::vector<std::size_t> cheapestAssignment(const CostTable& costs);

} // namespace codes::wiring
