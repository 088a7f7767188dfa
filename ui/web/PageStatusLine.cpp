#include "ui/web/PageStatusLine.h"

#include "ui/Text.h"
#include "ui/web/CanvasPainter.h"
#include "ui/web/PageForm.h"

#include <string>

namespace ui::web {

namespace {

// Drawn on the window's canvas under an element of its own that holds the
// text for assistive tools and is never painted: anything the page paints
// over the canvas is a layer of its own, whose tiles the browser clears
// and fills before the first frame, and a line across the whole window
// would be the widest of them.
class PageStatusLine final : public StatusBarControl, public CanvasOverlay {
public:
    static constexpr int lineHeight = 20;

    PageStatusLine(PageForm& form, const THIStatusBar::Settings& settings)
        : form_(form), text_(utf16FromUtf8(settings.text)), place_{0, form.outerSize().height - lineHeight,
                                                                   form.outerSize().width, lineHeight},
          line_(makeElement("div",
                            Css()
                                .place(place_)
                                .set("opacity", "0")
                                .set("pointer-events", "none")
                                .set("overflow", "hidden")
                                .set("white-space", "nowrap"),
                            {{"role", "status"}}, form.box()))
    {
        appendText(line_, settings.text);
        form_.addOverlay(*this);
    }
    ~PageStatusLine() override
    {
        form_.removeOverlay(*this);
        line_.call<void>("remove");
    }
    int height() const override { return lineHeight; }

    Rect place() const override { return place_; }
    // A grey line along the top, the text centred under it.
    void draw(const val& context) override
    {
        fillWith(context, {place_.left, place_.top, place_.width, 1}, "#a0a0a0");
        CanvasPainter(context).text({place_.left, place_.top + textTop, place_.width, lineHeight - textTop}, text_,
                                    form_.font(), Alignment::Centre);
    }

private:
    // Where the text's line starts below the top edge.
    static constexpr int textTop = 6;

    PageForm& form_;
    std::u16string text_;
    Rect place_;
    val line_;
};

} // namespace

std::unique_ptr<StatusBarControl> makeStatusLine(PageForm& form, const THIStatusBar::Settings& settings)
{
    return std::make_unique<PageStatusLine>(form, settings);
}

} // namespace ui::web
