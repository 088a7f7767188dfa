#pragma once

#include "runtime/PointTable.h"
#include "runtime/Scheme.h"

namespace convert {

// THIGetIndexData: answers with what its data point number <index> reads.
// The index starts as -1 (none), which answers the empty value; setting an
// index outside the points sets -1 again.
class THIGetIndexData : public rt::Element {
public:
    explicit THIGetIndexData(int points) : points_(points) {}

    const rt::EventInput doIndex{[this](rt::TData value) {
        const std::int32_t wanted = value.toInt();
        index_ = wanted >= 0 && wanted < static_cast<std::int32_t>(points_.size()) ? wanted : -1;
    }};
    rt::DataInput& data(int index) { return points_.at(index); }
    const rt::DataOutput value{[this] {
        if (index_ < 0)
            return std::optional<rt::TData>(rt::TData{});
        return std::optional<rt::TData>(points_[static_cast<std::size_t>(index_)].value());
    }};

private:
    rt::PointTable<rt::DataInput> points_;
    std::int32_t index_ = -1;
};

} // namespace convert
