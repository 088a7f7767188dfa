// What assistive tools read of the Windows program's check boxes: the name
// each box carries as its window text, which is what the system's
// accessibility object of a check box gives as its name (Wine 8 makes no
// such object, so the text is read here), and that a box whose caption is
// empty does not draw the name it carries.
#include "ui/CheckBox.h"
#include "ui/MainForm.h"
#include "ui/win32/Controls.h"
#include "ui/win32/Win32Toolkit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::wstring windowText(HWND window)
{
    wchar_t text[256] = L"";
    GetWindowTextW(window, text, 256);
    return text;
}

// The control's client area as it draws itself.
std::vector<std::uint32_t> printed(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    BITMAPINFO info{};
    info.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                      .biWidth = client.right,
                      .biHeight = -client.bottom,
                      .biPlanes = 1,
                      .biBitCount = 32,
                      .biCompression = BI_RGB};
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ before = SelectObject(dc, bitmap);
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    std::vector<std::uint32_t> copy(pixels, pixels + client.right * client.bottom);
    SelectObject(dc, before);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return copy;
}

class CheckBoxOnWindows : public testing::Test {
protected:
    // Wide enough for a caption: what a box draws beside itself shows.
    HWND box(const std::string& caption, const std::string& name)
    {
        auto& made = scheme.make<ui::THICheckBox>(
            form.clientArea(),
            ui::THICheckBox::Settings{.rect = {10, 10 + 25 * boxes++, 150, 20}, .caption = caption, .name = name});
        return ui::win32::handleOf(made);
    }

    ui::win32::Win32Toolkit toolkit;
    rt::Runtime runtime{.delivery = {}, .clocks = ui::clocksOf(toolkit)};
    rt::Scheme scheme{runtime};
    ui::THIMainForm& form = scheme.make<ui::THIMainForm>(
        toolkit, ui::THIMainForm::Settings{.outer = {0, 0, 300, 200}, .caption = "Check boxes"});
    int boxes = 0;
};

TEST_F(CheckBoxOnWindows, AssistiveToolsReadTheNameOrElseTheCaption)
{
    struct Case {
        const char* caption;
        const char* name;
        const wchar_t* read;
    };
    for (const Case c : {Case{"", "бит 7, точка H", L"бит 7, точка H"}, Case{"Общий анод", "", L"Общий анод"}}) {
        HWND made = box(c.caption, c.name);
        EXPECT_EQ(windowText(made), c.read) << c.caption << c.name;
    }
}

// A caption-less box that carries a name looks as one without a name; the
// same text as a caption shows.
TEST_F(CheckBoxOnWindows, TheNameOfABoxWithoutCaptionIsNotDrawn)
{
    const std::vector<std::uint32_t> plain = printed(box("", ""));
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(printed(box("", "бит 0, сегмент A")), plain);
    EXPECT_NE(printed(box("бит 0, сегмент A", "")), plain);
}

} // namespace
