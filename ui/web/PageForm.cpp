#include "ui/web/PageForm.h"

#include "ui/Scene.h"
#include "ui/SceneButtons.h"
#include "ui/web/CanvasPainter.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <utility>

namespace ui::web {

namespace {

// clang-format off
EM_JS(int, page_width, (), { return window.innerWidth; });
EM_JS(int, page_height, (), { return window.innerHeight; });
EM_JS(void, mark_painted, (), { markPainted(); });
// clang-format on

} // namespace

PageForm::PageForm(const THIMainForm::Settings& settings, Scene& scene)
    : scene_(scene), outer_{settings.outer.width, settings.outer.height}, colour_(settings.colour),
      font_(settings.font),
      // No background of its own: the canvas covers the box and paints the
      // window's colour, and a background hidden under it would still be
      // drawn again into the page's tiles as the box joins the page.
      box_(makeElement("div",
                       Css()
                           .set("position", "relative")
                           .set("overflow", "hidden")
                           .set("width", std::to_string(outer_.width) + "px")
                           .set("height", std::to_string(outer_.height) + "px")
                           .set("font", cssFont(settings.font)),
                       {}, val::null())),
      canvas_(makeElement("canvas", Css().place({0, 0, outer_.width, outer_.height}),
                          {{"width", std::to_string(outer_.width)}, {"height", std::to_string(outer_.height)}}, box_))
{
    setDocumentTitle(settings.caption);
    context_ = context2d(canvas_);
    mouse_ = std::make_unique<Listener>(
        canvas_,
        std::initializer_list<EventKind>{EventKind::PointerDown, EventKind::PointerUp, EventKind::PointerCancel},
        [this](const DomEvent& event) {
            if (event.kind == EventKind::PointerDown)
                scene_.press({event.x, event.y});
            else if (event.kind == EventKind::PointerUp)
                scene_.release({event.x, event.y});
            else
                scene_.cancel();
            return false;
        });
}

PageForm::~PageForm()
{
    scene_.watchShown({});
    if (frame_)
        emscripten_cancel_animation_frame(frame_);
    box_.call<void>("remove");
}

Rect PageForm::screen() const
{
    return {0, 0, page_width(), page_height()};
}

// The status line stands along the box's bottom edge, over the canvas.
void PageForm::reserveBelow(int) {}

// The box joins the page drawn and whole: while it is out of the page, making
// its controls and drawing its canvas make the page compute no styles (a
// canvas in the page does so each time its font is set).
void PageForm::show()
{
    const bool first = !std::exchange(shown_, true);
    dirty_ = Rect{0, 0, outer_.width, outer_.height};
    paintDirty();
    if (first) {
        makeButtons();
        appendChild(windowPlace(), box_);
    }
    mark_painted();
}

void PageForm::repaint(const Rect& area)
{
    dirty_ = dirty_ ? unite(*dirty_, area) : area;
    if (!shown_ || frame_)
        return;
    frame_ = emscripten_request_animation_frame(
        [](double, void* form) {
            static_cast<PageForm*>(form)->paintDirty();
            return EM_FALSE;
        },
        this);
}

void PageForm::paintDirty()
{
    frame_ = 0;
    if (buttonsChanged_)
        showButtonsAsThePicturesShow();
    if (!dirty_)
        return;
    const Rect area = *dirty_;
    dirty_.reset();
    CanvasPainter painter(context_);
    clipTo(context_, area);
    painter.fill(area, colour_);
    scene_.paint(painter, area);
    for (CanvasOverlay* overlay : overlays_)
        if (overlay->place().meets(area))
            overlay->draw(context_);
    unclip(context_);
}

// Made when the window first shows, when the scene holds every picture, after
// every control: Tab reaches them last.
void PageForm::makeButtons()
{
    for (const SceneButton& button : sceneButtons(scene_)) {
        const bool hidden = !buttonShown(scene_, button.name);
        val element = makeElement("button",
                                  Css()
                                      .place(button.place)
                                      .set("padding", "0")
                                      .set("border", "none")
                                      .set("background", "transparent")
                                      .set("pointer-events", "none"),
                                  {{"type", "button"}, {"aria-label", button.name}}, box_);
        element.set("hidden", hidden);
        auto presses = std::make_unique<Listener>(element, std::initializer_list<EventKind>{EventKind::Click},
                                                  [this, name = button.name](const DomEvent&) {
                                                      pressButton(scene_, name);
                                                      return false;
                                                  });
        buttons_.push_back({button.name, element, std::move(presses), hidden});
    }
    // Each picture that changes is repainted: the buttons follow in that
    // frame, once a segment's pictures have swapped. Hidden for a moment
    // between the two, the button with the focus would lose it.
    scene_.watchShown([this](const DrawnPicture& picture) { buttonsChanged_ |= actsAsButton(picture); });
}

// Hidden where the window hides every picture of its name: out of the tab
// order and of the accessibility tree.
void PageForm::showButtonsAsThePicturesShow()
{
    buttonsChanged_ = false;
    for (PageButton& button : buttons_) {
        const bool hidden = !buttonShown(scene_, button.name);
        if (hidden != button.hidden)
            button.element.set("hidden", hidden);
        button.hidden = hidden;
    }
}

void PageForm::addOverlay(CanvasOverlay& overlay)
{
    overlays_.push_back(&overlay);
    repaint(overlay.place());
}

void PageForm::removeOverlay(CanvasOverlay& overlay)
{
    std::erase(overlays_, &overlay);
    repaint(overlay.place());
}

} // namespace ui::web
