#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <stdexcept>

namespace rt {

// A fixed number of points, each made in its place once and never moved, so
// that links may keep their addresses. All of them take one allocation: a
// scheme has hundreds of small tables of points, and a growable container
// would reserve far more than each holds.
template <class Point>
class PointTable {
public:
    PointTable() = default;
    // Points made as they are by default.
    explicit PointTable(int count) : PointTable(count, [](int) { return Point(); }) {}
    // Point i is what makePoint(i) returns, made in its place.
    template <class MakePoint>
    PointTable(int count, MakePoint makePoint)
        : capacity_(count > 0 ? static_cast<std::size_t>(count) : 0),
          points_(capacity_ > 0 ? std::allocator<Point>().allocate(capacity_) : nullptr)
    {
        try {
            for (; size_ < capacity_; ++size_)
                ::new (static_cast<void*>(points_ + size_)) Point(makePoint(static_cast<int>(size_)));
        } catch (...) {
            release();
            throw;
        }
    }
    PointTable(const PointTable&) = delete;
    PointTable& operator=(const PointTable&) = delete;
    ~PointTable() { release(); }

    std::size_t size() const { return size_; }
    Point& operator[](std::size_t index) { return points_[index]; }
    const Point& operator[](std::size_t index) const { return points_[index]; }
    Point& at(std::size_t index) { return points_[checked(index)]; }
    const Point& at(std::size_t index) const { return points_[checked(index)]; }
    Point* begin() { return points_; }
    Point* end() { return points_ + size_; }
    const Point* begin() const { return points_; }
    const Point* end() const { return points_ + size_; }

private:
    std::size_t checked(std::size_t index) const
    {
        if (index >= size_)
            throw std::out_of_range("no such point");
        return index;
    }

    void release()
    {
        while (size_ > 0)
            points_[--size_].~Point();
        if (points_)
            std::allocator<Point>().deallocate(points_, capacity_);
        points_ = nullptr;
    }

    std::size_t capacity_ = 0;
    Point* points_ = nullptr;
    std::size_t size_ = 0;
};

} // namespace rt
