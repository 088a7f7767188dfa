#pragma once

#include "runtime/Operand.h"
#include "runtime/Scheme.h"
#include "ui/Control.h"

#include <memory>

namespace ui {

// THIMemo: an editable multi-line text that wraps at its right edge.
//
// Its text reads with CR LF between lines; one line break at the very end
// after a non-empty last line is dropped. doClear and doAdd each fire
// onChange once, with null; a user edit fires onChange with the whole text.
// Characters outside Windows-1251 that the user types or pastes become "?"
// in the memo itself, so what it shows is what it reads.
class THIMemo : public rt::Element {
public:
    struct Settings {
        Rect rect;
        Colour colour = Colour::Window;
        Font font;
        std::string text; // UTF-8, lines separated by "\n"
    };

    THIMemo(Surface& parent, const Settings& settings);
    ~THIMemo() override;

    const rt::EventInput doClear{[this](rt::TData) { clear(); }};
    // Appends a line: its data operand, from the str read or else the trigger.
    const rt::EventInput doAdd{[this](rt::TData trigger) {
        appendLine(rt::readOperand(str, std::nullopt, trigger).toStr());
    }};
    rt::EventOutput onChange;
    rt::DataInput str;
    const rt::DataOutput text{[this] { return std::optional<rt::TData>(readText()); }};

    struct Native;
    Native& native() const { return *native_; }

    // The text read rule on a text with "\n" line breaks, Windows-1251.
    static std::string readRule(std::string plain);

private:
    void clear();
    void appendLine(const std::string& line);
    std::string readText() const;
    void userEdited();

    std::unique_ptr<Native> native_;
};

} // namespace ui
