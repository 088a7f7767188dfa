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

    // A change that throws (a text too large to allocate) leaves the flags
    // as they were, so the user's later edits are still reported.
    template <class Change>
    void byProgram(Change&& change)
    {
        const Restore restore(byProgram_, true);
        std::forward<Change>(change)();
    }

    template <class Handle>
    void duringInput(Handle&& handle)
    {
        bool outer;
        {
            const Restore restore(inInput_, true);
            outer = restore.outer;
            std::forward<Handle>(handle)();
        }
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
    struct Restore {
        Restore(bool& flag, bool value) : flag(flag), outer(std::exchange(flag, value)) {}
        ~Restore() { flag = outer; }
        Restore(const Restore&) = delete;
        Restore& operator=(const Restore&) = delete;
        bool& flag;
        const bool outer;
    };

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
