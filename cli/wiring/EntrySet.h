#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace codes::wiring {

// A set of a table's entries, by index: which entries light a bit or a
// segment. Sets compared are of the same size.
class EntrySet {
public:
    explicit EntrySet(std::size_t entries = 0) : words_((entries + 63) / 64, 0) {}
    void insert(std::size_t entry) { words_[entry / 64] |= std::uint64_t{1} << (entry % 64); }
    bool contains(std::size_t entry) const { return words_[entry / 64] >> (entry % 64) & 1; }
    std::size_t size() const
    {
        std::size_t count = 0;
        for (const std::uint64_t word : words_)
            count += static_cast<std::size_t>(std::popcount(word));
        return count;
    }
    // How many entries are in one of the sets but not in both.
    std::size_t differences(const EntrySet& other) const
    {
        std::size_t count = 0;
        for (std::size_t i = 0; i < words_.size(); ++i)
            count += static_cast<std::size_t>(std::popcount(words_[i] ^ other.words_[i]));
        return count;
    }
    // How many entries are in this set but not in the other.
    std::size_t missingFrom(const EntrySet& other) const
    {
        std::size_t count = 0;
        for (std::size_t i = 0; i < words_.size(); ++i)
            count += static_cast<std::size_t>(std::popcount(words_[i] & ~other.words_[i]));
        return count;
    }
    friend bool operator==(const EntrySet&, const EntrySet&) = default;

private:
    std::vector<std::uint64_t> words_;
};

} // namespace codes::wiring
