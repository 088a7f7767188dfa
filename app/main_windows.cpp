// The Windows entry of brindlemax.exe. Qt is not involved: the scheme stands
// on the native controls of ui/win32/.
#include "app/CommandLine.h"
#include "app/MainWindowScheme.h"
#include "ui/Clock.h"
#include "ui/InfoBox.h"
#include "ui/win32/MessageLoop.h"
#include "ui/win32/Text.h"

#include <string>
#include <vector>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    // The arguments as the C runtime split the command line, in UTF-8: the
    // first is compared whole and exactly, as on Linux.
    std::vector<std::string> arguments;
    for (int i = 0; i < __argc; ++i)
        arguments.push_back(ui::win32::toUtf8(__wargv[i]));
    std::vector<const char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    if (asksForInfoBox(static_cast<int>(argv.size()), argv.data())) {
        ui::showInfoBox(infoBoxTitle, infoBoxText);
        return 0;
    }
    rt::Runtime runtime{.delivery = {}, .clocks = ui::windowTimers()};
    MainWindowScheme scheme(runtime);
    scheme.start();
    ui::win32::runMessageLoop(scheme.mainForm);
    return 0;
}
