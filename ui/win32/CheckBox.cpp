#include "ui/CheckBox.h"

#include "ui/win32/CheckBoxNative.h"
#include "ui/win32/Style.h"
#include "ui/win32/Surface.h"
#include "ui/win32/Text.h"

namespace ui {

namespace {

std::unique_ptr<THICheckBox::Native> makeBox(Surface& parent, const THICheckBox::Settings& settings)
{
    HWND box = win32::createControl(parent, 0, L"BUTTON", win32::fromUtf8(settings.caption),
                                    WS_TABSTOP | BS_AUTOCHECKBOX, settings.rect, settings.font);
    return std::make_unique<THICheckBox::Native>(box, settings.colour);
}

} // namespace

THICheckBox::Native::~Native()
{
    win32::detachHandler(box);
    if (IsWindow(box))
        DestroyWindow(box);
}

void THICheckBox::Native::command(WORD code)
{
    // An automatic check box has toggled itself when it reports the click,
    // by mouse or by the space bar.
    if (code == BN_CLICKED && owner)
        owner->userClicked();
}

HBRUSH THICheckBox::Native::colour(HDC dc)
{
    return win32::textColours(dc, colour_);
}

THICheckBox::THICheckBox(Surface& parent, const Settings& settings)
    : THICheckBox(makeBox(parent, settings), settings)
{
    Native& box = native();
    box.owner = this;
    win32::attachHandler(box.box, &box);
    ShowWindow(box.box, SW_SHOWNA);
}

THICheckBox::Native& THICheckBox::native() const
{
    return static_cast<Native&>(*control_);
}

} // namespace ui
