#pragma once

#include "../editor/FakePanelView.h"
#include "UserAction.h"
#include "WindowModel.h"
#include "app/MainWindowScheme.h"
#include "support/ManualClock.h"
#include "ui/fake/FakeOf.h"
#include "ui/fake/FakeToolkit.h"

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace random_input {

// What went wrong after an action: the kind is what a shrunk run must still
// show; the details say what each view held and what it should have.
struct Failure {
    std::size_t step = 0;
    std::string kind;
    std::string details;
};

// How often the run reached the cases worth reaching, for the report.
struct Coverage {
    std::size_t patternChanges = 0;
    std::size_t segmentClicks = 0;
    std::size_t clicksBesideBars = 0; // on a picture's rectangle, off its bar
    std::size_t bitBoxClicks = 0;
    std::size_t anodeClicks = 0;
    std::size_t fieldEdits = 0;
    std::size_t keptTexts = 0; // edits after which the field keeps the user's text
    std::size_t decUnfinished = 0;
    std::size_t decRejected = 0;
    std::size_t scrollActions = 0;
    std::size_t conversions = 0;
    std::size_t handEdits = 0;
    std::size_t longestInput = 0;

    std::string summary() const;
};

// A fresh main window on the headless toolkit, started (the startup timer not
// yet ticked), with the clipboard emptied, the model of what it must show,
// and watchers on the text controls for what only they know: which text and
// caret a user's edit left in a field before the program answered, and which
// memo the user edited.
class Session {
public:
    Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Performs the action and checks every view; the first thing found wrong.
    std::optional<Failure> step(std::size_t index, const Action& action);

    // What the action source looks at.
    ui::Size clientSize() const { return window().clientSize(); }
    const editor_tests::FakePanelView& panel() const { return panel_; }
    // The control the target names; for Focused, the one with the focus, or null.
    ui::fake::FakeControl* control(Target target) const;
    int memoLength(Target memo) const;
    int scrollPosition() const { return panel_.scrollBar->position(); }
    bool reconvertRunning() const;
    bool startupRunning() const;
    const Coverage& coverage() const { return coverage_; }
    ui::Scene& scene() { return scheme_.mainForm.clientArea().scene(); }

private:
    struct Hit {
        ui::fake::FakeControl* control = nullptr;
        int pictureBit = -1; // a segment picture of the client area, by bit
    };
    struct Mismatch {
        std::string kind;
        std::string details;
    };

    ui::fake::FakeForm& window() const { return *toolkit_.window(); }
    ui::fake::FakeMemo& inputEdit() const { return ui::fake::fakeOf(scheme_.inputMemo); }
    ui::fake::FakeMemo& codeEdit() const { return ui::fake::fakeOf(scheme_.codeMemo); }

    void watch();
    void perform(const Action& action);
    // Sends one key to the control, as the toolkit delivers it.
    void press(ui::fake::FakeControl* to, Stroke stroke);
    void scroll(ui::ScrollAction action, int trackPosition = 0);
    // After each key the program has answered: the memos' changes, and the
    // caret of a field just edited.
    void strokeDone();
    // What a press there reaches, with the segment pictures of that pattern
    // showing: a native control, or on the drawn scene a segment's bar.
    Hit under(ui::Point at, int pattern) const;
    void clickReached(const Hit& hit, ui::Point at);
    void toggled(const ui::fake::FakeControl* box);
    void fieldEdited(int field, const ui::fake::FakeEdit& edit);
    void check(std::vector<Mismatch>& found) const;
    void checkEditor(std::vector<Mismatch>& found) const;
    void checkTexts(std::vector<Mismatch>& found) const;

    testing_support::ManualClocks clocks_;
    ui::fake::FakeToolkit toolkit_;
    rt::Runtime runtime_;
    MainWindowScheme scheme_;
    editor_tests::FakePanelView panel_;
    WindowModel model_;
    ui::Size windowSize_{};

    // Gathered while an action runs.
    bool inputEdited_ = false; // by the user, since the last key was answered
    bool codeEdited_ = false;
    int codeSets_ = 0; // the program's settings of the code memo, as last seen
    std::array<std::u16string, EditorModel::fields> fieldsBefore_{}; // as the last key left them
    bool inputChanged_ = false;
    bool codeChanged_ = false;
    std::set<const ui::fake::FakeControl*> typedInto_;
    std::vector<Mismatch> seen_;
    Coverage coverage_;
};

// Replays the actions on a fresh window; the first failure, if any.
std::optional<Failure> replay(const std::vector<Action>& actions);

} // namespace random_input
