#include "ui/web/CanvasPainter.h"

#include "ui/web/PageBitmap.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace ui::web {

namespace {

// Line height of a font of that size in points, in CSS pixels.
int lineHeight(const Font& font) { return static_cast<int>(std::ceil(font.points * 96.0 / 72.0 * 1.2)); }

double widthOf(val& context, const std::u16string& text)
{
    return context.call<val>("measureText", val(text))["width"].as<double>();
}

// The text broken at blanks into lines no wider than width (a word wider
// than that stands alone); explicit line breaks are kept.
std::vector<std::u16string> wrapped(val& context, const std::u16string& text, double width)
{
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(u'\n', start), text.size());
        // Most captions fit whole: one measure instead of one a word.
        if (const std::u16string whole = text.substr(start, end - start); widthOf(context, whole) <= width) {
            lines.push_back(whole);
            start = end + 1;
            continue;
        }
        std::u16string line;
        std::size_t word = start;
        while (word < end) {
            std::size_t next = text.find(u' ', word);
            if (next == std::u16string::npos || next > end)
                next = end;
            const std::u16string piece = text.substr(word, next - word);
            const std::u16string joined = line.empty() ? piece : line + u' ' + piece;
            if (!line.empty() && widthOf(context, joined) > width) {
                lines.push_back(line);
                line = piece;
            } else {
                line = joined;
            }
            word = next + 1;
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

val measuringContext()
{
    static val context = document().call<val>("createElement", val("canvas")).call<val>("getContext", val("2d"));
    return context;
}

} // namespace

void CanvasPainter::fill(const Rect& place, Colour colour)
{
    context_.set("fillStyle", val(cssColour(colour)));
    context_.call<void>("fillRect", place.left, place.top, place.width, place.height);
}

void CanvasPainter::text(const Rect& place, const std::u16string& text, const Font& font, Alignment alignment)
{
    context_.call<void>("save");
    context_.call<void>("beginPath");
    context_.call<void>("rect", place.left, place.top, place.width, place.height);
    context_.call<void>("clip");
    context_.set("font", val(cssFont(font)));
    context_.set("fillStyle", val("#000000"));
    context_.set("textBaseline", val("top"));
    const char* align = alignment == Alignment::Centre ? "center" : alignment == Alignment::Right ? "right" : "left";
    context_.set("textAlign", val(align));
    const double x = alignment == Alignment::Centre ? place.left + place.width / 2.0
        : alignment == Alignment::Right             ? place.left + place.width
                                                    : place.left;
    int y = place.top;
    for (const std::u16string& line : wrapped(context_, text, place.width)) {
        context_.call<void>("fillText", val(line), x, y);
        y += lineHeight(font);
    }
    context_.call<void>("restore");
}

void CanvasPainter::bitmap(const Bitmap& bitmap, Point at, Size part, bool shaped)
{
    const auto& picture = static_cast<const PageBitmap&>(bitmap);
    // No more than the picture: its neighbours on the sheet stay out.
    const int width = std::min(part.width, picture.width());
    const int height = std::min(part.height, picture.height());
    if (picture.sheet().isUndefined() || width <= 0 || height <= 0)
        return;
    const Point from = picture.origin(shaped);
    context_.call<void>("drawImage", picture.sheet(), from.x, from.y, width, height, at.x, at.y, width, height);
}

Size measureText(const std::u16string& text, const Font& font)
{
    val context = measuringContext();
    // The page parses a font each time one is set; most measures share one.
    static std::string fontSet;
    if (std::string css = cssFont(font); css != fontSet) {
        context.set("font", val(css));
        fontSet = std::move(css);
    }
    return {static_cast<int>(std::ceil(widthOf(context, text))), lineHeight(font)};
}

} // namespace ui::web
