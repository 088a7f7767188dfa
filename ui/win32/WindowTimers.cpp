#include "ui/win32/WindowTimers.h"

#include <map>

namespace ui::win32 {

namespace {

// Thread timers without a window: their ticks come as WM_TIMER through the
// message loop, which calls tick() with the timer's id.
class WindowTimer final : public rt::IntervalClock {
public:
    ~WindowTimer() override { stop(); }

    void start(int intervalMs) override
    {
        stop();
        id_ = SetTimer(nullptr, 0, static_cast<UINT>(intervalMs > 0 ? intervalMs : USER_TIMER_MINIMUM), tick);
        if (id_)
            timers()[id_] = this;
    }

    void stop() override
    {
        if (!id_)
            return;
        KillTimer(nullptr, id_);
        timers().erase(id_);
        id_ = 0;
    }

    bool running() const override { return id_ != 0; }

private:
    static std::map<UINT_PTR, WindowTimer*>& timers()
    {
        static std::map<UINT_PTR, WindowTimer*> timers;
        return timers;
    }

    static void CALLBACK tick(HWND, UINT, UINT_PTR id, DWORD)
    {
        const auto found = timers().find(id);
        if (found != timers().end() && found->second->onTick)
            found->second->onTick();
    }

    UINT_PTR id_ = 0;
};

} // namespace

std::unique_ptr<rt::IntervalClock> windowTimer()
{
    return std::make_unique<WindowTimer>();
}

} // namespace ui::win32
