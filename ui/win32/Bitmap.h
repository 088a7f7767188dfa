#pragma once

#include "ui/Bitmap.h"
#include "ui/win32/Windows.h"

#include <memory>
#include <string>

namespace ui::win32 {

// A bitmap resource as the scene draws it.
class PictureBitmap final : public Bitmap {
public:
    PictureBitmap(HBITMAP handle, int width, int height) : Bitmap(width, height), handle_(handle) {}
    ~PictureBitmap() override;

    HBITMAP handle() const { return handle_; }
    // The shape, in the bitmap's coordinates: made on first use.
    HRGN shapeRegion() const;

protected:
    std::vector<std::uint32_t> pixels() const override;

private:
    HBITMAP handle_;
    mutable HRGN region_ = nullptr;
};

// The bitmap resource of that name: one object for every name that shows
// the same picture. Ends the program through fail() when it is missing.
std::shared_ptr<const PictureBitmap> bitmapResource(const std::string& name);

} // namespace ui::win32
