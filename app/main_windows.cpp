// The Windows entry of brindlemax.exe. Qt is not involved: the scheme stands
// on the native controls of ui/win32/.
#include "app/Start.h"
#include "ui/win32/Text.h"
#include "ui/win32/Win32Toolkit.h"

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
    ui::win32::Win32Toolkit toolkit;
    return startProgram(
        toolkit, static_cast<int>(argv.size()), argv.data(), [&toolkit] { toolkit.runMessageLoop(); },
        [] { PostQuitMessage(0); });
}
