// A program of the Windows build that asks for a picture the resources do
// not hold, as brindlemax.exe would if one of its bitmaps were lost.
#include "ui/ImgBtn.h"
#include "ui/MainForm.h"
#include "ui/win32/Win32Toolkit.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    ui::win32::Win32Toolkit toolkit;
    ui::THIMainForm form(toolkit, {.outer = {0, 0, 300, 200}, .caption = "Missing picture", .font = {}, .icon = ""});
    ui::THIImgBtn picture(
        form.clientArea(),
        {.rect = {10, 10, 20, 20}, .picture = "BITMAP999", .mode = ui::THIImgBtn::Mode::Shaped, .visible = true});
    form.show();
    return 0;
}
