#pragma once

#include <functional>
#include <utility>

namespace ui {

// When a text control tells the rules that its text changed. The program's
// own changes (set-text, append) are run through byProgram() and never
// reported. A user's edit is reported once, after the control is done with
// it, however many change notifications the control sent meanwhile:
//   - within an input the realisation handles itself (duringInput()), right
//     after the handling returns;
//   - otherwise, when the realisation's deferred call (scheduled through
//     defer, from the event loop) comes back to deferredCame().
// The report may set the text again: it runs outside both.
class UserEdits {
public:
    UserEdits(std::function<void()> report, std::function<void()> defer)
        : report_(std::move(report)), defer_(std::move(defer))
    {
    }

    template <class Change>
    void byProgram(Change&& change)
    {
        const bool outer = std::exchange(byProgram_, true);
        std::forward<Change>(change)();
        byProgram_ = outer;
    }

    template <class Handle>
    void duringInput(Handle&& handle)
    {
        const bool outer = std::exchange(inInput_, true);
        std::forward<Handle>(handle)();
        inInput_ = outer;
        if (!outer && pending_ && !deferred_)
            report();
    }

    // The control says its text changed.
    void changed()
    {
        if (byProgram_ || pending_)
            return;
        pending_ = true;
        if (!inInput_) {
            deferred_ = true;
            defer_();
        }
    }

    void deferredCame()
    {
        deferred_ = false;
        if (pending_)
            report();
    }

private:
    void report()
    {
        pending_ = false;
        report_();
    }

    std::function<void()> report_;
    std::function<void()> defer_;
    bool byProgram_ = false;
    bool inInput_ = false;
    bool pending_ = false;
    bool deferred_ = false;
};

} // namespace ui
