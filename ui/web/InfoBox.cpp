/*
 * Builds a message box from page elements, styles it while it is still out of the page, then
 * appends it to the #window element and focuses its button. The box's state is shared with the
 * button's click handler, which removes the box and then calls the caller's callback.
 */
#include "ui/web/InfoBox.h"

#include "ui/web/Dom.h"

#include <memory>

namespace ui::web {

namespace {

val child(val& parent, const char* tag, const std::string& text)
{
    val element = makeElement(tag);
    // Set as textContent, so markup characters in a title or message show literally.
    element.set("textContent", val(text));
    parent.call<void>("appendChild", element);
    return element;
}

struct OpenBox {
    val dialog;
    std::unique_ptr<Listener> ok;
};

} // namespace

void showInfoBox(const std::string& title, const std::string& text, std::function<void()> dismissed)
{
    document().set("title", val(title));
    // The listener starts null because the button it needs is made further down.
    auto box = std::make_shared<OpenBox>(OpenBox{makeElement("div"), nullptr});
    val& dialog = box->dialog;
    dialog.call<void>("setAttribute", val("role"), val("dialog"));
    dialog.call<void>("setAttribute", val("aria-label"), val(title));
    dialog.set("className", val("info-box"));
    Css()
        .set("display", "inline-block")
        .set("border", "1px solid #808080")
        .set("background", "#f0f0f0")
        .set("font", "11px Arial, sans-serif")
        .addTo(dialog);
    val heading = child(dialog, "div", title);
    heading.set("className", val("info-box-title"));
    Css().set("padding", "4px 8px").set("background", "#dde4ee").addTo(heading);
    val body = child(dialog, "div", text);
    body.set("className", val("info-box-text"));
    Css().set("padding", "12px 16px").set("white-space", "pre-wrap").addTo(body);
    val buttons = child(dialog, "div", "");
    Css().set("text-align", "center").set("padding", "0 0 10px").addTo(buttons);
    val ok = child(buttons, "button", "OK");
    setStyle(ok, "min-width", "75px");
    document().call<val>("getElementById", val("window")).call<void>("appendChild", dialog);
    // Focus comes after the append, as an element outside the document can't take it.
    ok.call<void>("focus");
    // The box keeps itself alive through its own listener until OK.
    box->ok = std::make_unique<Listener>(ok, std::initializer_list<EventKind>{EventKind::Click},
                                         [box, dismissed = std::move(dismissed)](const DomEvent&) {
                                             box->dialog.call<void>("remove");
                                             // This breaks the cycle of box, listener and handler.
                                             // The event dispatcher runs a copy of the handler, so
                                             // box and dismissed stay valid for the lines below.
                                             box->ok.reset();
                                             if (dismissed)
                                                 dismissed();
                                             return false;
                                         });
}

} // namespace ui::web
