/*
 * Draws a scene's fills, texts and pictures on a widget, turning the ui types for places, fonts
 * and colours into Qt's just before each QPainter call.
 */
#include "ui/qt/Painter.h"

#include "ui/qt/Bitmap.h"
#include "ui/qt/FontForText.h"
#include "ui/qt/Style.h"

namespace ui::qt {

void ScenePainter::fill(const Rect& place, Colour colour)
{
    painter_.fillRect(place.left, place.top, place.width, place.height, colourOf(colour));
}

void ScenePainter::text(const Rect& place, const std::u16string& text, const Font& font, Alignment alignment)
{
    const QString shown = QString::fromStdU16String(text);
    painter_.setFont(fontForText(fontOf(font), shown));
    painter_.setPen(Qt::black);
    painter_.drawText(QRect(place.left, place.top, place.width, place.height),
                      horizontalAlignment(alignment) | Qt::AlignTop | Qt::TextWordWrap, shown);
}

void ScenePainter::bitmap(const Bitmap& bitmap, Point at, Size part, bool shaped)
{
    const auto& picture = static_cast<const PictureBitmap&>(bitmap);
    if (shaped) {
        // The region is in the picture's own coordinates, so it moves with the picture. Clipping
        // is switched off straight after the drawing, or everything drawn later would be cut to
        // this shape.
        painter_.setClipRegion(picture.shapeRegion().translated(at.x, at.y));
        painter_.drawImage(at.x, at.y, picture.image(), 0, 0, part.width, part.height);
        painter_.setClipping(false);
    } else {
        painter_.drawImage(at.x, at.y, picture.image(), 0, 0, part.width, part.height);
    }
}

} // namespace ui::qt
