#pragma once

#include "ui/Scene.h"
#include "ui/web/Dom.h"

namespace ui::web {

// The scene's painter on a canvas' 2D context.
class CanvasPainter final : public Painter {
public:
    explicit CanvasPainter(val context) : context_(std::move(context)) {}

    void fill(const Rect& place, Colour colour) override;
    void text(const Rect& place, const std::u16string& text, const Font& font, Alignment alignment) override;
    void bitmap(const Bitmap& bitmap, Point at, Size part, bool shaped) override;

private:
    val context_;
};

// The place filled with a CSS colour.
void fillWith(const val& context, const Rect& place, const std::string& colour);

// Drawing on the context is kept to the area until unclip.
void clipTo(const val& context, const Rect& area);
void unclip(const val& context);

// The size of the text on one line in that font, as a canvas measures it.
Size measureText(const std::u16string& text, const Font& font);

} // namespace ui::web
