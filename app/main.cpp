#include "app/CommandLine.h"
#include "app/MainWindowScheme.h"
#include "ui/Clock.h"
#include "ui/InfoBox.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Without a display the toolkit aborts; say so plainly instead.
bool displayAvailable()
{
#if defined(__linux__)
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

} // namespace

int main(int argc, char** argv)
{
    if (!displayAvailable()) {
        std::fputs("brindlemax: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)\n", stderr);
        return 1;
    }
    QApplication application(argc, argv);
    if (asksForInfoBox(argc, argv)) {
        ui::showInfoBox("HiAsm Info", "Сделано в HiAsm.");
        return 0;
    }
    rt::Runtime runtime{.delivery = {}, .clocks = ui::windowTimers()};
    MainWindowScheme scheme(runtime);
    scheme.start();
    QApplication::exec();
    return 0;
}
