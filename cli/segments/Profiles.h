#pragma once

#include <span>
#include <string_view>

namespace codes {

// A driver chip's bit order, by name and segment count.
struct Profile {
    std::string_view name;
    int segments;
    std::string_view order; // as --order writes it, highest bit first
    std::string_view note;  // for --help: what the order is, and its source
};

std::span<const Profile> profiles();

} // namespace codes
