/*
 * Looks the window up by handle on each call; none found, nothing happens.
 */
#include "ui/WinTools.h"

#include "ui/MainForm.h"

namespace ui {

void THIWinTools::stayOnTop(bool on)
{
    if (THIMainForm* window = THIMainForm::ofHandle(handle.value().toInt()))
        window->stayOnTop(on);
}

} // namespace ui
