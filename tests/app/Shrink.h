#pragma once

#include "RandomSession.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace random_input {

using Replay = std::function<std::optional<Failure>(const std::vector<Action>&)>;

// The shortest list found that still fails with a failure of that kind:
// chunks of halving size are removed, then single actions, while the failure
// persists; each kept list is cut after its failing action. Stops early when
// the time is up and returns the shortest list so far.
inline std::vector<Action> shrink(std::vector<Action> actions, const std::string& kind, const Replay& replay,
                                  std::chrono::seconds budget)
{
    const auto deadline = std::chrono::steady_clock::now() + budget;
    const auto outOfTime = [&] { return std::chrono::steady_clock::now() >= deadline; };
    std::size_t chunk = std::max<std::size_t>(actions.size() / 2, 1);
    while (!outOfTime()) {
        bool removed = false;
        for (std::size_t start = 0; start < actions.size() && !outOfTime();) {
            std::vector<Action> candidate(actions.begin(), actions.begin() + static_cast<std::ptrdiff_t>(start));
            candidate.insert(candidate.end(),
                             actions.begin() + static_cast<std::ptrdiff_t>(std::min(start + chunk, actions.size())),
                             actions.end());
            const std::optional<Failure> failure = replay(candidate);
            if (failure && failure->kind == kind) {
                candidate.resize(failure->step + 1);
                actions = std::move(candidate);
                removed = true;
            } else {
                start += chunk;
            }
        }
        if (chunk == 1 && !removed)
            break;
        chunk = std::max<std::size_t>(chunk / 2, 1);
    }
    return actions;
}

} // namespace random_input
