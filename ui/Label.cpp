/*
 * Keeps a caption in the window's scene for the label's lifetime, with its text converted from
 * UTF-8.
 */
#include "ui/Label.h"

#include "ui/Surface.h"
#include "ui/Text.h"
#include "ui/Toolkit.h"

namespace ui {

THILabel::THILabel(Surface& parent, const Settings& settings) : scene_(parent.scene())
{
    caption_.place = parent.place(settings.rect);
    caption_.text = utf16FromUtf8(settings.caption);
    caption_.font = settings.font;
    caption_.alignment = settings.alignment;
    caption_.background = settings.colour;
    // Only width and height are replaced. This must precede the add, which asks for a repaint of
    // the final place.
    if (settings.autoSize) {
        const Size size = parent.toolkit().textSize(caption_.text, caption_.font);
        caption_.place.width = size.width;
        caption_.place.height = size.height;
    }
    scene_.add(caption_);
}

THILabel::~THILabel()
{
    scene_.remove(caption_);
}

} // namespace ui
