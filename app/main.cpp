#include "app/CommandLine.h"
#include "app/Start.h"
#include "ui/qt/FontconfigPreload.h"
#include "ui/qt/WidgetsToolkit.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

// Without a display the toolkit aborts; say so plainly instead. A platform
// named on the command line (-platform offscreen) may need none.
bool displayAvailable(int argc, char** argv)
{
#if defined(__linux__)
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "-platform" || argument == "--platform")
            return true;
    }
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
#else
    (void)argc;
    (void)argv;
    return true;
#endif
}

} // namespace

int main(int argc, char** argv)
{
    if (!displayAvailable(argc, argv)) {
        std::fputs("brindlemax: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)\n", stderr);
        return 1;
    }
    // The toolkit takes its own options (-reverse, -style ...) out of the
    // command line, so the switch is judged before it sees them.
    std::vector<const char*> arguments(argv, argv + argc);
    ui::qt::FontconfigPreload fonts;
    QApplication application(argc, argv);
    fonts.wait();
    ui::qt::WidgetsToolkit toolkit;
    return startProgram(
        toolkit, static_cast<int>(arguments.size()), arguments.data(), [] { QApplication::exec(); },
        [] { QApplication::quit(); });
}
