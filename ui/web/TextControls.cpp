#include "ui/web/TextControls.h"

#include "ui/web/CanvasPainter.h"
#include "ui/web/PageForm.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <optional>

namespace ui::web {

namespace {

// clang-format off
// Every code unit as it is, a zero or a lone surrogate among them (a pasted
// text may hold one); in pieces, as a call takes only so many arguments.
EM_JS(void, set_text_value, (EM_VAL element, const char16_t* text, int length), {
    const units = HEAPU16.subarray(text >> 1, (text >> 1) + length);
    let value = "";
    for (let at = 0; at < length; at += 8192)
        value += String.fromCharCode.apply(null, units.subarray(at, at + 8192));
    Emval.toValue(element).value = value;
});

EM_JS(int, text_caret, (EM_VAL element), { return Emval.toValue(element).selectionEnd; });

EM_JS(void, set_text_caret, (EM_VAL element, int caret), { Emval.toValue(element).setSelectionRange(caret, caret); });
// clang-format on

// What a field and a memo share: the element, its value and its caret. The
// value is kept on this side as last set or read, until the user edits it:
// reading a long text out of the page on every rule that asks costs more
// than the conversion itself.
class TextElement {
public:
    // The type is the input's ("text"), empty for a textarea; the style
    // adds the kind's own properties to what both share.
    TextElement(val& parent, const char* tag, const char* type, const Rect& place, Colour colour, const Font& font,
                const std::string& name, Css style)
        : element_(makeElement(tag,
                               style.place(place)
                                   .set("background", cssColour(colour))
                                   .set("font", cssFont(font))
                                   .set("padding", "1px 2px"),
                               {{"type", type}, {"spellcheck", "false"}, {"autocomplete", "off"}, {"aria-label", name}},
                               parent))
    {
    }
    ~TextElement() { element_.call<void>("remove"); }

    val& element() { return element_; }
    const std::u16string& text() const
    {
        if (!value_)
            value_ = element_["value"].as<std::u16string>();
        return *value_;
    }
    // A value the element holds already is not given again: the rules set
    // every control's text as the window starts, most of them empty.
    void setText(const std::u16string& text)
    {
        if (value_ && *value_ == text)
            return;
        set_text_value(element_.as_handle(), text.data(), static_cast<int>(text.size()));
        // Read back when asked: the element may change what it is given.
        value_.reset();
    }
    void append(const std::u16string& text)
    {
        std::u16string whole = this->text() + text;
        element_.set("value", val(whole));
        value_ = std::move(whole);
    }
    // The user changed the value.
    void forget() { value_.reset(); }
    int caret() const { return text_caret(element_.as_handle()); }
    void setCaret(int caret) { set_text_caret(element_.as_handle(), caret); }

private:
    val element_;
    mutable std::optional<std::u16string> value_ = std::u16string(); // a new element is empty
};

template <typename Kind>
Listener reportEdits(TextElement& text, Kind& kind)
{
    return Listener(text.element(), {EventKind::Input}, [&text, &kind](const DomEvent&) {
        text.forget();
        kind.userEdited();
        return false;
    });
}

class PageField final : public EditControl {
public:
    PageField(val& parent, const Rect& place, const THIEdit::Settings& settings, THIEdit& element)
        : input_(parent, "input", "text", place, settings.colour, settings.font, settings.name,
                 Css()
                     .set("text-align",
                          settings.alignment == Alignment::Centre      ? "center"
                              : settings.alignment == Alignment::Right ? "right"
                                                                       : "left")
                     .set("border", settings.sunkenEdge ? "2px inset #c0c0c0" : "none")),
          edits_(reportEdits(input_, element))
    {
    }
    std::u16string text() const override { return input_.text(); }
    void setText(const std::u16string& text) override { input_.setText(text); }
    int caret() const override { return input_.caret(); }
    void setCaret(int caret) override { input_.setCaret(caret); }

private:
    TextElement input_;
    Listener edits_;
};

// The width of a memo's sunken edge.
constexpr int edge = 2;

// The memo's sunken edge as the page's inset border of that grey draws it:
// two dark pixels along the top and the left, mitred into the light bottom
// and right edges by a blended pixel at the other two corners.
void drawSunkenEdge(const val& context, const Rect& place)
{
    const int right = place.left + place.width;
    const int bottom = place.top + place.height;
    fillWith(context, place, "#ffffff");
    for (int inner = 0; inner < edge; ++inner) {
        fillWith(context, {place.left, place.top + inner, place.width - 1 - inner, 1}, "#6c6c6c");
        fillWith(context, {place.left + inner, place.top, 1, place.height - 1 - inner}, "#6c6c6c");
        fillWith(context, {right - 1 - inner, place.top + inner, 1, 1}, "#b6b6b6");
        fillWith(context, {place.left + inner, bottom - 1 - inner, 1, 1}, "#b5b5b5");
    }
}

// The textarea fills the memo inside its edge, which the window's canvas
// draws: an empty memo is then one flat colour, a layer the browser shows
// without filling tiles for it, and a memo's text fills only the tiles it
// reaches.
class PageMemo final : public MemoControl, public CanvasOverlay {
public:
    PageMemo(PageForm& form, const Rect& place, const THIMemo::Settings& settings, THIMemo& element)
        : form_(form), place_(place),
          // No scroll bars, as on the desktop; keys and the wheel still scroll.
          area_(form.box(), "textarea", "",
                {place.left + edge, place.top + edge, place.width - 2 * edge, place.height - 2 * edge}, settings.colour,
                settings.font, settings.name,
                Css()
                    .set("resize", "none")
                    .set("overflow", "auto")
                    .set("scrollbar-width", "none")
                    .set("border", "none")
                    // The focus ring where it was around the border: the
                    // browser draws it a pixel into a text control's box,
                    // which now lies inside the edge.
                    .set("outline-offset", std::to_string(edge - 1) + "px")
                    // A layer of its own: the browser would otherwise join
                    // both memos over the canvas into one layer, the gap
                    // between them included, whose tiles have half as many
                    // pixels again to clear and fill before the first frame.
                    .set("will-change", "transform")),
          edits_(reportEdits(area_, element))
    {
        form_.addOverlay(*this);
    }
    ~PageMemo() override { form_.removeOverlay(*this); }
    std::u16string text() const override { return area_.text(); }
    void setText(const std::u16string& text) override { area_.setText(text); }
    void append(const std::u16string& text) override
    {
        val& element = area_.element();
        const val start = element["selectionStart"];
        const val end = element["selectionEnd"];
        const val direction = element["selectionDirection"];
        area_.append(text);
        element.call<void>("setSelectionRange", start, end, direction);
    }
    int caret() const override { return area_.caret(); }
    void setCaret(int caret) override { area_.setCaret(caret); }

    Rect place() const override { return place_; }
    void draw(const val& context) override { drawSunkenEdge(context, place_); }

private:
    PageForm& form_;
    Rect place_;
    TextElement area_;
    Listener edits_;
};

class PageCheckBox final : public CheckBoxControl {
public:
    PageCheckBox(val& parent, const Rect& place, const THICheckBox::Settings& settings, THICheckBox& element)
        : label_(makeElement("label",
                             Css()
                                 .place(place)
                                 .set("display", "flex")
                                 .set("align-items", "center")
                                 .set("background", cssColour(settings.colour))
                                 .set("font", cssFont(settings.font))
                                 .set("white-space", "nowrap"),
                             {}, parent)),
          // A box without a caption is named for assistive tools by its own label.
          box_(makeElement("input", Css().set("margin", "0 4px 0 0"),
                           {{"type", "checkbox"}, {"aria-label", settings.caption.empty() ? settings.name : ""}},
                           label_))
    {
        appendText(label_, settings.caption);
        clicks_ = std::make_unique<Listener>(box_, std::initializer_list<EventKind>{EventKind::Change},
                                             [this, &element](const DomEvent&) {
                                                 checked_ = box_["checked"].as<bool>();
                                                 element.userClicked();
                                                 return false;
                                             });
    }
    ~PageCheckBox() override { label_.call<void>("remove"); }
    bool checked() const override { return checked_; }
    void setChecked(bool on) override
    {
        if (on == checked_)
            return;
        box_.set("checked", on);
        checked_ = on;
    }

private:
    val label_;
    val box_;
    // As last set or clicked: the rules read it far more often than it
    // changes, and each read out of the page is a call into it.
    bool checked_ = false; // a new box is clear
    std::unique_ptr<Listener> clicks_;
};

} // namespace

std::unique_ptr<EditControl> makeField(val& parent, const Rect& place, const THIEdit::Settings& settings,
                                       THIEdit& element)
{
    return std::make_unique<PageField>(parent, place, settings, element);
}

std::unique_ptr<MemoControl> makeMemo(PageForm& form, const Rect& place, const THIMemo::Settings& settings,
                                      THIMemo& element)
{
    return std::make_unique<PageMemo>(form, place, settings, element);
}

std::unique_ptr<CheckBoxControl> makeCheckBox(val& parent, const Rect& place, const THICheckBox::Settings& settings,
                                              THICheckBox& element)
{
    return std::make_unique<PageCheckBox>(parent, place, settings, element);
}

} // namespace ui::web
