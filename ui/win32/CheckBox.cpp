#include "ui/win32/CheckBoxNative.h"
#include "ui/win32/Style.h"
#include "ui/win32/Makers.h"
#include "ui/win32/Text.h"

namespace ui::win32 {

namespace {

// A box without a caption carries its name as its window text, which is
// what assistive tools read as a check box's name. Its label is then a
// picture (BS_BITMAP) that is never given, so nothing draws the text.
std::unique_ptr<Box> makeBox(const Surface& parent, const THICheckBox::Settings& settings)
{
    const DWORD label = settings.caption.empty() && !settings.name.empty() ? BS_BITMAP : 0;
    HWND box = createControl(parent, 0, L"BUTTON", fromUtf8(settings.accessibleName()),
                             WS_TABSTOP | BS_AUTOCHECKBOX | label, settings.rect, settings.font);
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

std::unique_ptr<CheckBoxControl> makeCheckBox(const Surface& on, const THICheckBox::Settings& settings,
                                              THICheckBox& element)
{
    auto control = makeBox(on, settings);
    Box& box = *control;
    box.owner = &element;
    attachHandler(box.box, &box);
    return control;
}

} // namespace ui::win32
