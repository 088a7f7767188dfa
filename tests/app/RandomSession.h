#pragma once

#include "../editor/EditorTestScheme.h"
#include "UserAction.h"
#include "WindowModel.h"
#include "app/MainWindowScheme.h"
#include "support/ManualClock.h"
#include "ui/qt/WidgetsToolkit.h"

#include <QImage>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QPlainTextEdit;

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

// A fresh main window, started (the startup timer not yet ticked), with the
// clipboard emptied, the model of what it must show, and watchers on the
// toolkit's own signals for what only the toolkit knows: which text a user's
// edit left in a field, which scroll action a key or click made, and whether
// a memo's text changed.
class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Performs the action and checks every view; the first thing found wrong.
    std::optional<Failure> step(std::size_t index, const Action& action);

    // What the action source looks at.
    QWidget* window() const;
    const editor_tests::PanelView& panel() const { return panel_; }
    QWidget* widget(Target target) const;
    int memoLength(Target memo) const;
    bool reconvertRunning() const;
    bool startupRunning() const;
    const Coverage& coverage() const { return coverage_; }
    ui::Scene& scene() { return scheme_.mainForm.clientArea().scene(); }

private:
    struct Hit {
        QWidget* widget = nullptr;
        QPoint local;
        int pictureBit = -1; // a segment picture of the client area, by bit
    };
    struct Mismatch {
        std::string kind;
        std::string details;
    };

    void watch();
    void perform(const Action& action);
    // After each key the program has answered: the caret of a field just edited.
    void strokeDone();
    void keyReached(const QWidget* to, const Stroke& stroke);
    // The widget a press there reaches, with the segment pictures of that
    // pattern showing; on the client area, the picture it reaches.
    Hit under(QWidget* parent, QPoint local, int pattern) const;
    void clickReached(const Hit& hit, QPoint point);
    void fieldEdited(int field, const QString& text, int caret);
    void scrollAction(int action);
    void check(std::vector<Mismatch>& found) const;
    void checkEditor(std::vector<Mismatch>& found) const;
    void checkTexts(std::vector<Mismatch>& found) const;

    QPlainTextEdit* inputEdit() const;
    QPlainTextEdit* codeEdit() const;

    testing_support::ManualClocks clocks_;
    ui::qt::WidgetsToolkit toolkit_;
    rt::Runtime runtime_;
    MainWindowScheme scheme_;
    editor_tests::PanelView panel_;
    // The segment pictures as the program loads them: unlit, then lit, by bit.
    std::array<std::array<QImage, 8>, 2> pictures_;
    WindowModel model_;
    QSize windowSize_;

    // Gathered while an action runs.
    bool inputChanged_ = false;
    bool codeChanged_ = false;
    std::optional<int> dragTo_;
    std::set<const QWidget*> typedInto_;
    const QWidget* keysTo_ = nullptr; // while a key or a paste is on its way
    std::vector<Mismatch> seen_;
    Coverage coverage_;
};

// Replays the actions on a fresh window; the first failure, if any.
std::optional<Failure> replay(const std::vector<Action>& actions);

} // namespace random_input
