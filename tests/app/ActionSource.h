#pragma once

#include "UserAction.h"

#include <cstdint>
#include <random>

namespace random_input {

class Session;

// A seeded stream of user actions over the whole window. It looks at the
// window only to aim (where the pictures, boxes and fields stand, where the
// thumb is, whether the reconvert timer runs) and to keep the memos short,
// as a person whose memos have no scroll bars would; the actions it makes
// are plain data.
class ActionSource {
public:
    explicit ActionSource(std::uint64_t seed);

    Action next(const Session& session);

private:
    int below(int n);
    bool chance(int percent) { return below(100) < percent; }
    ui::Point jitter(ui::Point point, int dx, int dy);
    ui::Point inside(const ui::Rect& place);

    Action clickAnywhere(const Session& session);
    Action aimedClick(const Session& session);
    Action keysFor(Target target);
    std::u16string textFor(Target target, int maxLength);
    std::u16string character(Target target);
    Target anyTextTarget();

    std::mt19937_64 random_;
    std::size_t made_ = 0;
    std::size_t startupTickAt_;
};

} // namespace random_input
