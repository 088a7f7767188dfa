#include "ui/web/CanvasPainter.h"

#include "ui/web/PageBitmap.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace ui::web {

// Each drawing is one call into the page: the context's methods called one by
// one through val cost a good part of the window's first paint.
// clang-format off
EM_JS(void, canvas_fill, (EM_VAL context, const char* colour, int left, int top, int width, int height), {
    const canvas = Emval.toValue(context);
    canvas.fillStyle = UTF8ToString(colour);
    canvas.fillRect(left, top, width, height);
});

// The text is broken at blanks into lines no wider than the place (a word
// wider than that stands alone); explicit line breaks are kept. Most
// captions fit whole and are measured once, or not at all when known to fit.
EM_JS(void, canvas_text, (EM_VAL context, int left, int top, int width, int height, const char16_t* text,
                          int length, const char* font, int alignment, int lineHeight, bool fits), {
    const canvas = Emval.toValue(context);
    canvas.save();
    canvas.beginPath();
    canvas.rect(left, top, width, height);
    canvas.clip();
    canvas.font = UTF8ToString(font);
    canvas.fillStyle = "#000000";
    canvas.textBaseline = "top";
    canvas.textAlign = ["left", "center", "right"][alignment];
    const x = [left, left + width / 2, left + width][alignment];
    let y = top;
    const show = function (line) {
        canvas.fillText(line, x, y);
        y += lineHeight;
    };
    const whole = UTF16ToString(text, 2 * length);
    if (fits) {
        show(whole);
        canvas.restore();
        return;
    }
    for (const paragraph of whole.split("\n")) {
        if (canvas.measureText(paragraph).width <= width) {
            show(paragraph);
            continue;
        }
        const words = paragraph.split(" ");
        // A blank at the end starts no word.
        if (words.length > 1 && words[words.length - 1] === "") words.pop();
        let line = "";
        for (const word of words) {
            const joined = line === "" ? word : line + " " + word;
            if (line !== "" && canvas.measureText(joined).width > width) {
                show(line);
                line = word;
            } else {
                line = joined;
            }
        }
        show(line);
    }
    canvas.restore();
});

EM_JS(void, canvas_image, (EM_VAL context, EM_VAL sheet, int fromX, int fromY, int width, int height, int x, int y), {
    Emval.toValue(context).drawImage(Emval.toValue(sheet), fromX, fromY, width, height, x, y, width, height);
});

EM_JS(void, canvas_clip, (EM_VAL context, int left, int top, int width, int height), {
    const canvas = Emval.toValue(context);
    canvas.save();
    canvas.beginPath();
    canvas.rect(left, top, width, height);
    canvas.clip();
});

EM_JS(void, canvas_restore, (EM_VAL context), { Emval.toValue(context).restore(); });

// The width of one line of text in that font, on a canvas of its own, off the
// page's document, that keeps the font last set: the page parses a font each time one is set, and
// most measures share one.
EM_JS(double, text_width, (const char16_t* text, int length, const char* font), {
    if (!text_width.context) {
        text_width.context = new OffscreenCanvas(1, 1).getContext("2d");
        text_width.font = "";
    }
    const measuring = text_width.context;
    const css = UTF8ToString(font);
    if (css !== text_width.font) {
        measuring.font = css;
        text_width.font = css;
    }
    return measuring.measureText(UTF16ToString(text, 2 * length)).width;
});
// clang-format on

namespace {

// Line height of a font of that size in points, in CSS pixels.
int lineHeight(const Font& font)
{
    return static_cast<int>(std::ceil(font.points * 96.0 / 72.0 * 1.2));
}

// The widths of the texts measured, by font and text: the scene draws the
// captions the labels were sized by, and a caption known to fit its place
// on one line is drawn without measuring it again. A window measures a few
// dozen.
struct MeasuredText {
    std::string font;
    std::u16string text;
    double width;
};

std::vector<MeasuredText>& measuredTexts()
{
    static std::vector<MeasuredText> measured;
    return measured;
}

const MeasuredText* measured(const std::u16string& text, const std::string& font)
{
    for (const MeasuredText& known : measuredTexts())
        if (known.text == text && known.font == font)
            return &known;
    return nullptr;
}

bool fitsOnOneLine(const std::u16string& text, const std::string& font, int width)
{
    if (text.find(u'\n') != std::u16string::npos)
        return false;
    const MeasuredText* known = measured(text, font);
    return known && known->width <= width;
}

} // namespace

void CanvasPainter::fill(const Rect& place, Colour colour)
{
    fillWith(context_, place, cssColour(colour));
}

void CanvasPainter::text(const Rect& place, const std::u16string& text, const Font& font, Alignment alignment)
{
    const int align = alignment == Alignment::Centre ? 1 : alignment == Alignment::Right ? 2 : 0;
    const std::string css = cssFont(font);
    canvas_text(context_.as_handle(), place.left, place.top, place.width, place.height, text.data(),
                static_cast<int>(text.size()), css.c_str(), align, lineHeight(font),
                fitsOnOneLine(text, css, place.width));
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
    canvas_image(context_.as_handle(), picture.sheet().as_handle(), from.x, from.y, width, height, at.x, at.y);
}

void fillWith(const val& context, const Rect& place, const std::string& colour)
{
    canvas_fill(context.as_handle(), colour.c_str(), place.left, place.top, place.width, place.height);
}

void clipTo(const val& context, const Rect& area)
{
    canvas_clip(context.as_handle(), area.left, area.top, area.width, area.height);
}

void unclip(const val& context)
{
    canvas_restore(context.as_handle());
}

Size measureText(const std::u16string& text, const Font& font)
{
    std::string css = cssFont(font);
    const double width = text_width(text.data(), static_cast<int>(text.size()), css.c_str());
    if (!measured(text, css))
        measuredTexts().push_back({std::move(css), text, width});
    return {static_cast<int>(std::ceil(width)), lineHeight(font)};
}

} // namespace ui::web
