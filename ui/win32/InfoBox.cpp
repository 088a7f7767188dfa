/*
 * Shows UTF-8 text in an ownerless message box and returns once it is dismissed.
 */
#include "ui/InfoBox.h"

#include "ui/win32/Text.h"
#include "ui/win32/Windows.h"

namespace ui {

void showInfoBox(const std::string& title, const std::string& text)
{
    MessageBoxW(nullptr, win32::fromUtf8(text).c_str(), win32::fromUtf8(title).c_str(), MB_OK);
}

} // namespace ui
