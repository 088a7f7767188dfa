// The program on a web page. The page's query string stands in for the
// command line ("brindlemax.html?/ih" is "brindlemax /ih").
#include "app/Start.h"
#include "ui/web/PageToolkit.h"

#include <emscripten/emscripten.h>

#include <string>
#include <vector>

int main()
{
    ui::web::PageToolkit toolkit;
    const std::string argument = ui::web::pageArgument();
    std::vector<const char*> arguments{"brindlemax"};
    if (!argument.empty())
        arguments.push_back(argument.c_str());
    // The page's event loop is the browser's: main leaves to it without
    // unwinding, so the window and everything on this stack live on.
    return startProgram(
        toolkit, static_cast<int>(arguments.size()), arguments.data(), [] { emscripten_exit_with_live_runtime(); },
        [] {});
}
