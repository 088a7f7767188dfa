#pragma once

#include "ui/Control.h"

#include <emscripten/val.h>

#include <functional>
#include <initializer_list>
#include <string>

// The page's document as the realisation uses it: elements placed in CSS
// pixels, the system's colours and fonts as CSS, and DOM events passed to
// C++ handlers.
namespace ui::web {

using emscripten::val;
// A JavaScript value's handle, as functions written in JavaScript take it.
using emscripten::EM_VAL;

val document();
// A new element of that tag with an id of its own, not yet in the page.
val makeElement(const char* tag);
// CSS declarations gathered, then given to an element's style in one change:
// each change is a call into the page, and a window's worth of them is a
// good part of its first paint.
class Css {
public:
    Css& set(const char* property, const std::string& value);
    // Absolutely placed at the rectangle, in CSS pixels of its parent.
    Css& place(const Rect& rect);
    void addTo(val& element) const;
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

struct Attribute {
    const char* name;
    std::string value;
};

// A new element of that tag with an id of its own, its style and attributes
// given (those with an empty value left out), at the end of the parent's
// children (kept out of the page when the parent is null): one call into the
// page, where making it step by step takes a dozen.
val makeElement(const char* tag, const Css& style, std::initializer_list<Attribute> attributes, const val& parent);
// The text as a text node at the end of the element's children.
void appendText(const val& element, const std::string& text);
void appendChild(const val& parent, const val& child);
void setAttribute(const val& element, const char* name, const std::string& value);
// The element the page keeps for the program's window (#window).
val windowPlace();
void setDocumentTitle(const std::string& title);
// The canvas' 2D context.
val context2d(const val& canvas);

void setStyle(val& element, const char* property, const std::string& value);

std::string cssColour(Colour colour);
std::string cssFont(const Font& font);

// In the order of the event names listen_to_element (Dom.cpp) knows them by.
enum class EventKind { Input, Change, PointerDown, PointerMove, PointerUp, PointerCancel, Wheel, KeyDown, Click };

// The keys a drawn control answers; Other for the rest.
enum class Key { Other = -1, Up, Down, Left, Right, PageUp, PageDown, Home, End };

// One DOM event as C++ sees it: the point relative to the element's top left
// corner (pointer events), the wheel's turn (120 a notch, negative up), the key.
struct DomEvent {
    EventKind kind;
    int x = 0;
    int y = 0;
    int wheel = 0;
    Key key = Key::Other;
};

// Passes the events of those kinds on the element to the handler while it
// lives. A KeyDown the handler answers true for has its default prevented.
class Listener {
public:
    using Handler = std::function<bool(const DomEvent&)>;
    Listener(const val& element, std::initializer_list<EventKind> kinds, Handler handler);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    int id_;
};

} // namespace ui::web
