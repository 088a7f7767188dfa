/*
 * Turns a bitmap resource into a clickable picture that the parent surface draws. makePicture
 * loads and measures the bitmap, places it on the surface and, in Shaped mode, has shapeOf derive
 * a region from its pixels. The resulting Native registers the picture with the surface's drawings
 * and removes it again on destruction. The click handler is connected last, once the control
 * exists.
 */
#include "ui/ImgBtn.h"

#include "ui/win32/ImgBtnNative.h"
#include "ui/win32/Surface.h"
#include "ui/win32/Text.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace ui {

namespace {

// The picture's pixels as 0x00RRGGBB, top row first.
std::vector<DWORD> pixelsOf(HBITMAP picture, SIZE size)
{
    // Both factors are widened first so that the product is not computed in int. At 32 bits a row
    // needs no padding, so one DWORD per pixel is exactly what GetDIBits fills.
    std::vector<DWORD> pixels(static_cast<std::size_t>(size.cx) * static_cast<std::size_t>(size.cy));
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.cx;
    // A negative height asks for the rows from the top down; a positive one would deliver the
    // picture upside down.
    info.bmiHeader.biHeight = -size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, picture, 0, static_cast<UINT>(size.cy), pixels.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    for (DWORD& pixel : pixels)
        pixel &= 0x00FFFFFF; // the fourth byte is not alpha
    return pixels;
}

// The part of the button's rectangle that the picture covers with any colour
// but that of its top left pixel, in the surface's coordinates.
HRGN shapeOf(HBITMAP picture, SIZE size, const RECT& place)
{
    std::vector<RECT> runs;
    // An empty picture has no first pixel to take the background from.
    if (size.cx > 0 && size.cy > 0) {
        const std::vector<DWORD> pixels = pixelsOf(picture, size);
        const DWORD background = pixels[0];
        const int columns = std::min<int>(size.cx, place.right - place.left);
        for (int y = 0; y < std::min<int>(size.cy, place.bottom - place.top); ++y) {
            const DWORD* row = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(size.cx);
            // Each row is split into runs of non-background pixels, one pixel high and with the
            // right edge exclusive. With place.left 10, place.top 20 and a first row of B B R R B
            // R, where B is the background, the runs are {12, 20, 14, 21} and {15, 20, 16, 21}.
            for (int x = 0; x < columns;) {
                if (row[x] == background) {
                    ++x;
                    continue;
                }
                const int start = x;
                while (x < columns && row[x] != background)
                    ++x;
                runs.push_back({place.left + start, place.top + y, place.left + x, place.top + y + 1});
            }
        }
    }
    // A picture of background alone gives an empty region, which is not the same as null: null
    // stands for a picture without a shape.
    if (runs.empty())
        return CreateRectRgn(0, 0, 0, 0);
    // The runs as one region in one call: combining them one by one costs a
    // pass over the growing region each.
    std::vector<BYTE> data(sizeof(RGNDATAHEADER) + runs.size() * sizeof(RECT));
    // The rectangles follow the 32-byte header directly, 16 bytes each, so three runs make 80
    // bytes.
    auto* header = reinterpret_cast<RGNDATAHEADER*>(data.data());
    header->dwSize = sizeof(RGNDATAHEADER);
    header->iType = RDH_RECTANGLES;
    header->nCount = static_cast<DWORD>(runs.size());
    header->rcBound = place;
    std::copy(runs.begin(), runs.end(), reinterpret_cast<RECT*>(data.data() + sizeof(RGNDATAHEADER)));
    return ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), reinterpret_cast<const RGNDATA*>(data.data()));
}

std::unique_ptr<THIImgBtn::Native> makePicture(Surface& parent, const THIImgBtn::Settings& settings)
{
    const std::wstring name = win32::fromUtf8(settings.picture);
    win32::Picture picture;
    picture.bitmap =
        static_cast<HBITMAP>(LoadImageW(win32::instance(), name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!picture.bitmap)
        win32::fail(L"The bitmap resource \"" + name + L"\" could not be loaded.");
    BITMAP bitmap{};
    GetObjectW(picture.bitmap, sizeof bitmap, &bitmap);
    picture.size = {bitmap.bmWidth, bitmap.bmHeight};
    // The place has to be known before the shape is cut, because shapeOf works in the surface's
    // coordinates.
    picture.place = parent.place(settings.rect);
    if (settings.mode == THIImgBtn::Mode::Shaped)
        picture.shape = shapeOf(picture.bitmap, picture.size, picture.place);
    return std::make_unique<THIImgBtn::Native>(parent.drawings(), std::move(picture));
}

} // namespace

THIImgBtn::Native::Native(win32::Drawings& drawings, win32::Picture picture)
    : drawings(drawings), picture(std::move(picture))
{
    // The member is registered, not the parameter of the same name, which has been moved from and
    // ends with the constructor.
    drawings.add(this->picture);
}

THIImgBtn::Native::~Native()
{
    // The picture leaves the drawings before its region is deleted, so they are not left with a
    // dead handle.
    drawings.remove(picture);
    if (picture.shape)
        DeleteObject(picture.shape);
    DeleteObject(picture.bitmap);
}

THIImgBtn::THIImgBtn(Surface& parent, const Settings& settings) : THIImgBtn(makePicture(parent, settings), settings)
{
    // The handler captures this, so the button has to stay at the same address while the picture
    // can be clicked.
    native().picture.clicked = [this] { userClicked(); };
}

THIImgBtn::Native& THIImgBtn::native() const
{
    // The cast is unchecked and relies on control_ holding the Native from makePicture.
    return static_cast<Native&>(*control_);
}

} // namespace ui
