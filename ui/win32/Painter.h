#pragma once

#include "ui/Scene.h"
#include "ui/win32/Windows.h"

namespace ui::win32 {

// Draws a scene on a window's device context during WM_PAINT.
class ScenePainter final : public Painter {
public:
    explicit ScenePainter(HDC dc);
    ~ScenePainter() override;
    ScenePainter(const ScenePainter&) = delete;
    ScenePainter& operator=(const ScenePainter&) = delete;

    void fill(const Rect& place, Colour colour) override;
    void text(const Rect& place, const std::u16string& text, const Font& font, Alignment alignment) override;
    void bitmap(const Bitmap& bitmap, Point at, Size part, bool shaped) override;

private:
    HDC dc_;
    HDC source_ = nullptr; // made for the first bitmap
    HGDIOBJ sourceOriginal_ = nullptr;
};

} // namespace ui::win32
