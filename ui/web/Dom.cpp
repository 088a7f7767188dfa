#include "ui/web/Dom.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <map>

namespace ui::web {

namespace {

int nextElement = 0;
int nextListener = 0;

std::map<int, Listener::Handler>& handlers()
{
    static std::map<int, Listener::Handler> all;
    return all;
}

} // namespace

// The JavaScript side of a Listener, for the event kinds set in the mask
// (bit k for EventKind k), in one call: each event calls
// brindlemax_dom_event with what C++ reads of it. Pointer positions are
// relative to the element.
// clang-format off
EM_JS(void, listen_to_element, (EM_VAL handle, int listener, int kinds), {
    const element = Emval.toValue(handle);
    const names = ["input", "change", "pointerdown", "pointermove", "pointerup", "pointercancel", "wheel", "keydown", "click"];
    const listen = function (kind) {
        const name = names[kind];
        element.addEventListener(name, function (event) {
            let x = 0, y = 0, wheel = 0, key = -1;
            if (event.clientX !== undefined) {
                const box = element.getBoundingClientRect();
                x = Math.floor(event.clientX - box.left);
                y = Math.floor(event.clientY - box.top);
            }
            // The wheel's turn in 120ths of a notch: a notch is 100 pixels or
            // 3 lines; a page's turn counts as a notch.
            if (name === "wheel") {
                const perUnit = [1.2, 40, 120][event.deltaMode];
                wheel = Math.round(event.deltaY * perUnit);
                event.preventDefault();
            }
            if (name === "keydown")
                key = ["ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "PageUp", "PageDown", "Home", "End"].indexOf(event.key);
            if (name === "pointerdown") {
                if (event.button !== 0) return;
                // The release and the moves of a drag come here too.
                element.setPointerCapture(event.pointerId);
            }
            if (_brindlemax_dom_event(listener, kind, x, y, wheel, key)) event.preventDefault();
        }, {passive: false});
    };
    for (let kind = 0; kind < names.length; ++kind)
        if (kinds & (1 << kind)) listen(kind);
});

// Attributes come as name, value, name, value... separated by unit
// separators; one with an empty value is left out.
EM_JS(EM_VAL, make_element, (const char* tag, int number, const char* css, const char* attributes, EM_VAL parent), {
    const element = document.createElement(UTF8ToString(tag));
    element.id = "bm-" + number;
    element.style.cssText = UTF8ToString(css);
    const pairs = UTF8ToString(attributes).split(String.fromCharCode(31));
    for (let i = 0; i + 1 < pairs.length; i += 2)
        if (pairs[i + 1] !== "") element.setAttribute(pairs[i], pairs[i + 1]);
    const parentElement = Emval.toValue(parent);
    if (parentElement) parentElement.appendChild(element);
    return Emval.toHandle(element);
});

EM_JS(void, append_text, (EM_VAL element, const char* text), {
    Emval.toValue(element).appendChild(document.createTextNode(UTF8ToString(text)));
});

// These stand for val's calls of a method, each of which has the page
// compile a function of its own on first use.
EM_JS(void, append_child, (EM_VAL parent, EM_VAL child), {
    Emval.toValue(parent).appendChild(Emval.toValue(child));
});

EM_JS(void, set_attribute, (EM_VAL element, const char* name, const char* value), {
    Emval.toValue(element).setAttribute(UTF8ToString(name), UTF8ToString(value));
});

EM_JS(EM_VAL, window_place, (), { return Emval.toHandle(document.getElementById("window")); });

// A page whose title is that already is left as it is: a change of title is
// a message to the browser.
EM_JS(void, set_document_title, (const char* title), {
    const text = UTF8ToString(title);
    if (document.title !== text) document.title = text;
});

EM_JS(EM_VAL, context_2d, (EM_VAL canvas), { return Emval.toHandle(Emval.toValue(canvas).getContext("2d")); });
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE int brindlemax_dom_event(int listener, int kind, int x, int y, int wheel, int key)
{
    const auto found = handlers().find(listener);
    if (found == handlers().end())
        return 0;
    // A copy: the handler may remove its own listener.
    const Listener::Handler handler = found->second;
    return handler(DomEvent{static_cast<EventKind>(kind), x, y, wheel, static_cast<Key>(key)}) ? 1 : 0;
}

Listener::Listener(const val& element, std::initializer_list<EventKind> kinds, Handler handler) : id_(++nextListener)
{
    handlers()[id_] = std::move(handler);
    int mask = 0;
    for (const EventKind kind : kinds)
        mask |= 1 << static_cast<int>(kind);
    listen_to_element(element.as_handle(), id_, mask);
}

// The element keeps its JavaScript listener, which finds no handler after this.
Listener::~Listener()
{
    handlers().erase(id_);
}

val document()
{
    return val::global("document");
}

val makeElement(const char* tag)
{
    val element = document().call<val>("createElement", val(tag));
    element.set("id", val("bm-" + std::to_string(++nextElement)));
    return element;
}

val makeElement(const char* tag, const Css& style, std::initializer_list<Attribute> attributes, const val& parent)
{
    std::string pairs;
    for (const Attribute& attribute : attributes)
        pairs.append(attribute.name).append(1, '\x1f').append(attribute.value).append(1, '\x1f');
    return val::take_ownership(
        make_element(tag, ++nextElement, style.text().c_str(), pairs.c_str(), parent.as_handle()));
}

void appendText(const val& element, const std::string& text)
{
    append_text(element.as_handle(), text.c_str());
}

void appendChild(const val& parent, const val& child)
{
    append_child(parent.as_handle(), child.as_handle());
}

void setAttribute(const val& element, const char* name, const std::string& value)
{
    set_attribute(element.as_handle(), name, value.c_str());
}

val windowPlace()
{
    return val::take_ownership(window_place());
}

void setDocumentTitle(const std::string& title)
{
    set_document_title(title.c_str());
}

val context2d(const val& canvas)
{
    return val::take_ownership(context_2d(canvas.as_handle()));
}

void setStyle(val& element, const char* property, const std::string& value)
{
    element["style"].call<void>("setProperty", val(property), val(value));
}

Css& Css::set(const char* property, const std::string& value)
{
    text_.append(property).append(": ").append(value).append("; ");
    return *this;
}

Css& Css::place(const Rect& rect)
{
    return set("position", "absolute")
        .set("box-sizing", "border-box")
        .set("margin", "0")
        .set("left", std::to_string(rect.left) + "px")
        .set("top", std::to_string(rect.top) + "px")
        .set("width", std::to_string(rect.width) + "px")
        .set("height", std::to_string(rect.height) + "px");
}

void Css::addTo(val& element) const
{
    val style = element["style"];
    style.set("cssText", val(style["cssText"].as<std::string>() + text_));
}

std::string cssColour(Colour colour)
{
    switch (colour) {
    case Colour::ButtonFace:
        return "#f0f0f0";
    case Colour::Window:
    case Colour::ButtonHighlight:
        return "#ffffff";
    case Colour::Black:
        return "#000000";
    }
    return "#f0f0f0";
}

std::string cssFont(const Font& font)
{
    // The program's families first, then what a browser has near them.
    const std::string families = font.fixedPitch()
        ? "\"" + font.family + "\", \"DejaVu Sans Mono\", \"Liberation Mono\", monospace"
        : "\"" + font.family + "\", Arial, \"Liberation Sans\", sans-serif";
    return std::string(font.bold ? "bold " : "") + std::to_string(font.points) + "pt " + families;
}

} // namespace ui::web
