// brindlemax.exe's character tables: read from its own resources
// (app/brindlemax.rc), where the other programs link the copy compiled into
// brindlemax_tables.
#include "convert/Resources.h"

#include "ui/win32/Text.h"
#include "ui/win32/Windows.h"

#include <algorithm>

namespace resources {

// A table the program cannot find ends it, named in a message box, as any
// resource of its own does: without it nothing would convert.
std::string resourceText(std::string_view name)
{
    const std::wstring wideName = ui::win32::fromUtf8(name);
    HRSRC found = FindResourceW(nullptr, wideName.c_str(), RT_RCDATA);
    HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    const auto* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    if (!bytes)
        ui::win32::fail(L"The text resource \"" + wideName + L"\" could not be loaded.");
    const char* end = bytes + SizeofResource(nullptr, found);
    return std::string(bytes, std::find(bytes, end, '\0'));
}

} // namespace resources
