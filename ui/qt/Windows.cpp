/*
 * Keeps one table for the whole process that names windows by number, without owning them.
 */
#include "ui/qt/Windows.h"

#include <QPointer>
#include <map>

namespace ui::qt {

namespace {

std::map<int, QPointer<QWidget>>& windows()
{
    static std::map<int, QPointer<QWidget>> registry;
    return registry;
}

} // namespace

int registerWindow(QWidget* window)
{
    static int last = 0;
    // Incremented before use: the first handle is 1, and a number is not given out again after its
    // window is unregistered.
    windows()[++last] = window;
    return last;
}

void unregisterWindow(int handle)
{
    windows().erase(handle);
}

QWidget* windowOfHandle(int handle)
{
    const auto found = windows().find(handle);
    // Also null for a window deleted while still registered, as its guarded pointer has cleared
    // itself.
    return found == windows().end() ? nullptr : found->second.data();
}

} // namespace ui::qt
