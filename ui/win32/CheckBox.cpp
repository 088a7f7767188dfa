#include "ui/win32/CheckBoxNative.h"
#include "ui/win32/Style.h"
#include "ui/win32/Makers.h"
#include "ui/win32/Text.h"

namespace ui::win32 {

namespace {

std::unique_ptr<Box> makeBox(const Surface& parent, const THICheckBox::Settings& settings)
{
    HWND box = createControl(parent, 0, L"BUTTON", fromUtf8(settings.caption),
                                    WS_TABSTOP | BS_AUTOCHECKBOX, settings.rect, settings.font);
    return std::make_unique<Box>(box, settings.colour);
}

} // namespace

Box::~Box()
{
    detachHandler(box);
    if (IsWindow(box))
        DestroyWindow(box);
}

void Box::command(WORD code)
{
    // An automatic check box has toggled itself when it reports the click,
    // by mouse or by the space bar.
    if (code != BN_CLICKED)
        return;
    on_ = SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
    if (owner)
        owner->userClicked();
}

HBRUSH Box::colour(HDC dc)
{
    return textColours(dc, colour_);
}

std::unique_ptr<CheckBoxControl> makeCheckBox(const Surface& on, const THICheckBox::Settings& settings, THICheckBox& element)
{
    auto control = makeBox(on, settings);
    Box& box = *control;
    box.owner = &element;
    attachHandler(box.box, &box);
    return control;
}


} // namespace ui::win32
