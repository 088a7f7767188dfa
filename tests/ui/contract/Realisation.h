#pragma once

#include "support/TestScheme.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/Memo.h"
#include "ui/Toolkit.h"
#include "ui/ScrollBar.h"
#include "ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

// The contract every realisation of the kinds keeps, written once over a
// driver: the user's hands on a control (type, press a key, paste, click)
// and the eyes that read it back (text, caret, state). A realisation joins
// by defining contract::realisationsUnderTest() in its own test program with
// a Stage of its windows and drivers of its controls; the suites in this
// folder then run on it.
namespace contract {

// The keys the contract presses, as each toolkit spells them.
enum class Key { Backspace, Delete, Home, End, SelectAll };

// A one-line field or a memo as the user sees and works it. Texts are
// UTF-8 in and UTF-16 out; the caret counts UTF-16 units.
class TextDriver {
public:
    virtual ~TextDriver() = default;
    // Types the characters, one key each; "\n" is Enter.
    virtual void type(const std::string& utf8) = 0;
    virtual void press(Key key) = 0;
    // Pastes by keyboard, replacing the selection: one change.
    virtual void paste(const std::string& utf8) = 0;
    // Pastes through the control's context menu; its change comes from the
    // event loop, which this runs until it is reported.
    virtual void pasteFromMenu(const std::string& utf8) = 0;
    // Clicks the caret to that place in the text.
    virtual void place(int caret) = 0;
    virtual std::u16string text() const = 0;
    virtual int caret() const = 0;
};

class CheckBoxDriver {
public:
    virtual ~CheckBoxDriver() = default;
    virtual void click() = 0;
    virtual void pressSpace() = 0;
    virtual bool checked() const = 0;
};

// The parts of a scroll bar the mouse clicks, and the keys it takes.
enum class ScrollPart { UpArrow, DownArrow, TroughBefore, TroughAfter };
enum class ScrollKey { Up, Down, PageUp, PageDown, Home, End };

class ScrollBarDriver {
public:
    virtual ~ScrollBarDriver() = default;
    virtual void click(ScrollPart part) = 0;
    // A key while the bar has the focus.
    virtual void press(ScrollKey key) = 0;
    virtual int position() const = 0;
};

// A shown top-level window of the realisation for the controls to stand
// on, and the drivers of the controls made on it. A driver takes the
// control's focus when it is made.
class Stage {
public:
    virtual ~Stage() = default;
    virtual ui::Surface& surface() = 0;
    virtual ui::Toolkit& toolkit() = 0;
    // Shows the window once the scheme is built.
    virtual void show() = 0;
    // A left click at a point of the window's client area.
    virtual void click(ui::Point at) = 0;
    virtual std::unique_ptr<TextDriver> drive(ui::THIEdit& edit) = 0;
    virtual std::unique_ptr<TextDriver> drive(ui::THIMemo& memo) = 0;
    virtual std::unique_ptr<CheckBoxDriver> drive(ui::THICheckBox& box) = 0;
    virtual std::unique_ptr<ScrollBarDriver> drive(ui::THIScrollBar& bar) = 0;
};

struct Realisation {
    std::string name;
    std::function<std::unique_ptr<Stage>()> stage;
};

inline void PrintTo(const Realisation& realisation, std::ostream* out)
{
    *out << realisation.name;
}

// Defined once by each test program that runs the contract.
std::vector<Realisation> realisationsUnderTest();

// A suite of the contract: a stage of the realisation under test and a
// scheme on it, the stage made before the scheme and destroyed after it.
// Param is the Realisation, or a tuple of it and a case of a table.
template <class Param = Realisation>
class ContractTest : public testing::TestWithParam<Param> {
protected:
    static const Realisation& realisation()
    {
        if constexpr (std::is_same_v<Param, Realisation>)
            return ContractTest::GetParam();
        else
            return std::get<0>(ContractTest::GetParam());
    }

    std::unique_ptr<Stage> stage = realisation().stage();
    testing_support::TestScheme schemed;
    rt::Scheme& scheme = schemed.scheme;
    testing_support::Capture& capture = schemed.capture;
    ui::Surface& surface = stage->surface();

    // Lets the scheme deliver and shows the window.
    void start()
    {
        schemed.start();
        stage->show();
    }
};

using testing_support::Capture;
using Log = std::vector<Capture::Entry>;

inline std::u16string u16(const char* utf8)
{
    return ui::utf16FromUtf8(utf8);
}

// Test names end with the realisation's name.
struct RealisationName {
    std::string operator()(const testing::TestParamInfo<Realisation>& info) const { return info.param.name; }
};

} // namespace contract
