#pragma once

#include <thread>

namespace ui::qt {

// Loads the system's font configuration on a thread of its own while the
// toolkit connects to the display. The load (its XML files and font caches)
// is the longest single step before the first paint, and the window's first
// font would otherwise start it and wait for the whole of it. The toolkit's
// font database later finds the configuration loaded and takes it.
// Should the toolkit reach for the configuration before wait(), fontconfig
// loads a second one and keeps whichever was first: slower, never wrong.
class FontconfigPreload {
public:
    FontconfigPreload();
    ~FontconfigPreload();
    FontconfigPreload(const FontconfigPreload&) = delete;
    FontconfigPreload& operator=(const FontconfigPreload&) = delete;

    // Call before the first font is asked for.
    void wait();

private:
    std::thread loader_;
};

} // namespace ui::qt
