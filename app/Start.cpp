/*
 * Shows either the information box or the main window, and returns 0 once runLoop comes back.
 */
#include "app/Start.h"

#include "app/CommandLine.h"
#include "app/MainWindowScheme.h"

int startProgram(ui::Toolkit& toolkit, int argc, const char* const* argv, const std::function<void()>& runLoop,
                 const std::function<void()>& quit)
{
    if (asksForInfoBox(argc, argv)) {
        toolkit.infoBox(infoBoxTitle, infoBoxText, quit);
        runLoop();
        return 0;
    }
    // Declared before the scheme so that it outlives it.
    rt::Runtime runtime{.delivery = {}, .clocks = ui::clocksOf(toolkit)};
    MainWindowScheme scheme(runtime, toolkit);
    scheme.start();
    runLoop();
    return 0;
}
