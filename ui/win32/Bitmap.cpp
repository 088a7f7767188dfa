#include "ui/win32/Bitmap.h"

#include "resources/BitmapNames.h"
#include "ui/win32/Text.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

namespace ui::win32 {

PictureBitmap::~PictureBitmap()
{
    if (region_)
        DeleteObject(region_);
    DeleteObject(handle_);
}

std::vector<std::uint32_t> PictureBitmap::pixels() const
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()));
    if (pixels.empty())
        return pixels;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width();
    info.bmiHeader.biHeight = -height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, handle_, 0, static_cast<UINT>(height()), pixels.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    for (std::uint32_t& pixel : pixels)
        pixel &= 0x00FFFFFF; // the fourth byte is not alpha
    return pixels;
}

HRGN PictureBitmap::shapeRegion() const
{
    if (region_)
        return region_;
    const std::vector<ShapeRun>& runs = shape().runs();
    if (runs.empty()) {
        region_ = CreateRectRgn(0, 0, 0, 0);
        return region_;
    }
    // The runs as one region in one call: combining them one by one costs a
    // pass over the growing region each.
    std::vector<BYTE> data(sizeof(RGNDATAHEADER) + runs.size() * sizeof(RECT));
    auto* header = reinterpret_cast<RGNDATAHEADER*>(data.data());
    header->dwSize = sizeof(RGNDATAHEADER);
    header->iType = RDH_RECTANGLES;
    header->nCount = static_cast<DWORD>(runs.size());
    header->rcBound = {0, 0, width(), height()};
    auto* rects = reinterpret_cast<RECT*>(data.data() + sizeof(RGNDATAHEADER));
    for (const ShapeRun& run : runs)
        *rects++ = {run.left, run.y, run.right, run.y + 1};
    region_ = ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), reinterpret_cast<const RGNDATA*>(data.data()));
    return region_;
}

namespace {

// The resource that holds a picture file: its name without ".bmp", in
// capitals, as the build writes the .rc.
std::wstring pictureResourceName(std::string_view file)
{
    std::wstring name;
    for (char c : file.substr(0, file.rfind('.')))
        name += static_cast<wchar_t>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return name;
}

} // namespace

std::shared_ptr<const PictureBitmap> bitmapResource(const std::string& utf8Name)
{
    // The .exe holds each picture once, however many names show it: one
    // object stands for a picture while anything shows it.
    static std::map<std::string_view, std::weak_ptr<const PictureBitmap>> made;
    const std::string_view file = resources::bitmapFile(utf8Name);
    if (file.empty())
        fail(L"The bitmap resource \"" + fromUtf8(utf8Name) + L"\" could not be loaded.");
    if (auto shared = made[file].lock())
        return shared;
    const std::wstring name = pictureResourceName(file);
    // A bitmap of the display's format rather than a DIB section: under Wine
    // each DIB section takes pages of its own, where these few small
    // pictures share the heap.
    auto handle = static_cast<HBITMAP>(LoadImageW(instance(), name.c_str(), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
    if (!handle)
        fail(L"The bitmap resource \"" + name + L"\" could not be loaded.");
    BITMAP bitmap{};
    GetObjectW(handle, sizeof bitmap, &bitmap);
    auto shared = std::make_shared<const PictureBitmap>(handle, bitmap.bmWidth, bitmap.bmHeight);
    made[file] = shared;
    return shared;
}

} // namespace ui::win32
