// Acting: a session performs an action through the toolkit, and follows
// what the toolkit reports on the way into its model of the window.
#include "RandomSession.h"
#include "SessionText.h"

#include "support/Typing.h"
#include "ui/Text.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <algorithm>

namespace random_input {

void Session::watch()
{
    QLineEdit* const fields[EditorModel::fields] = {panel_.charField, panel_.decField, panel_.hexField,
                                                    panel_.binField};
    for (int f = 0; f < EditorModel::fields; ++f) {
        QLineEdit* field = fields[f];
        QObject::connect(field, &QLineEdit::textEdited, field,
                         [this, f, field](const QString& text) { fieldEdited(f, text, field->cursorPosition()); });
    }
    QScrollBar* bar = panel_.scrollBar;
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [this](int action) { scrollAction(action); });
    // A dragged thumb tells where it went before its move action; the
    // program's own setting of the position, which comes while the thumb is
    // still down, has already become the value.
    QObject::connect(bar, &QAbstractSlider::sliderMoved, bar, [this, bar](int position) {
        if (position != bar->value())
            dragTo_ = position;
    });
    // The memos' changes in the order they come. The program answers a
    // change before these watchers hear of it: an edit of the input memo has
    // been converted by then; the code memo changes inside a conversion, or
    // by the user's own keys.
    QObject::connect(inputEdit(), &QPlainTextEdit::textChanged, inputEdit(), [this] {
        inputChanged_ = true;
        model_.conversionRan();
    });
    QObject::connect(codeEdit(), &QPlainTextEdit::textChanged, codeEdit(), [this] {
        codeChanged_ = true;
        if (keysTo_ == codeEdit())
            model_.handEdited = true;
        model_.codeMemoChanged();
    });
}

// The text a user's edit left in a field, before the program answers it.
void Session::fieldEdited(int field, const QString& text, int caret)
{
    const auto limit = static_cast<std::size_t>(EditorModel::typingLimit[field]);
    if (static_cast<std::size_t>(text.toUcs4().size()) > limit)
        seen_.push_back({"typing limit", std::string(fieldNames[field]) + " field took " + shown(text) + ", over "
                                             + std::to_string(limit) + " characters"});
    model_.editor.userEdited(field, text, caret);
    ++coverage_.fieldEdits;
    coverage_.keptTexts += model_.editor.keepsUserText(field);
    if (field == EditorModel::Dec) {
        const DecEntry::Kind kind = readDecEntry(ui::cp1251FromUtf16(text.toStdU16String())).kind;
        coverage_.decUnfinished += kind == DecEntry::Kind::Unfinished;
        coverage_.decRejected += kind == DecEntry::Kind::Rejected;
    }
}

// A scroll action of the user, which the program has already answered; the
// model still holds the code the bar stood at.
void Session::scrollAction(int action)
{
    const int code = model_.editor.shownCode();
    int position = code;
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        position = code + 1;
        break;
    case QAbstractSlider::SliderSingleStepSub:
        position = code - 1;
        break;
    case QAbstractSlider::SliderPageStepAdd:
        position = code + 32;
        break;
    case QAbstractSlider::SliderPageStepSub:
        position = code - 32;
        break;
    case QAbstractSlider::SliderToMinimum:
        position = 0;
        break;
    case QAbstractSlider::SliderToMaximum:
        position = 255;
        break;
    case QAbstractSlider::SliderMove:
        position = std::exchange(dragTo_, std::nullopt).value_or(code);
        break;
    default:
        break;
    }
    model_.editor.scrolled(std::clamp(position, 0, 255));
    ++coverage_.scrollActions;
}

void Session::perform(const Action& action)
{
    QWidget* target = widget(action.target);
    QWindow* top = window()->windowHandle();
    switch (action.kind) {
    case Action::Kind::Click:
        QTest::mouseClick(top, Qt::LeftButton, Qt::NoModifier, action.point);
        break;
    case Action::Kind::DoubleClick:
        QTest::mouseDClick(top, Qt::LeftButton, Qt::NoModifier, action.point);
        break;
    case Action::Kind::ThumbDrag:
        QTest::mousePress(top, Qt::LeftButton, Qt::NoModifier, action.point);
        QTest::mouseMove(top, action.point + QPoint(0, action.value / 2));
        QTest::mouseMove(top, action.point + QPoint(0, action.value));
        QTest::mouseRelease(top, Qt::LeftButton, Qt::NoModifier, action.point + QPoint(0, action.value));
        break;
    case Action::Kind::Keys:
        if (action.target != Target::Focused)
            target->setFocus();
        for (const Stroke& stroke : action.strokes) {
            // A key goes where the focus is when it comes: Tab moves it.
            QWidget* to = widget(action.target);
            typedInto_.insert(to);
            keysTo_ = to;
            QTest::keyClick(to, stroke.key, stroke.modifiers);
            keysTo_ = nullptr;
            keyReached(to, stroke);
            strokeDone();
        }
        break;
    case Action::Kind::Type:
        target->setFocus();
        typedInto_.insert(target);
        for (const char32_t c : action.text.toUcs4()) {
            keysTo_ = target;
            testing_support::typeText(target, QString::fromUcs4(&c, 1));
            keysTo_ = nullptr;
            strokeDone();
        }
        break;
    case Action::Kind::Paste:
        QGuiApplication::clipboard()->setText(action.text);
        target->setFocus();
        typedInto_.insert(target);
        keysTo_ = target;
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        keysTo_ = nullptr;
        strokeDone();
        break;
    case Action::Kind::Slide:
        panel_.scrollBar->triggerAction(static_cast<QAbstractSlider::SliderAction>(action.value));
        break;
    case Action::Kind::Drag: {
        QScrollBar* bar = panel_.scrollBar;
        // What a dragged thumb does: pressed, moved, let go.
        dragTo_ = std::clamp(action.value, bar->minimum(), bar->maximum());
        bar->setSliderDown(true);
        bar->setSliderPosition(action.value);
        bar->setSliderDown(false);
        dragTo_.reset();
        break;
    }
    case Action::Kind::ReconvertTick:
        clocks_.at(0).tick();
        break;
    case Action::Kind::StartupTick:
        clocks_.at(1).tick();
        break;
    }
    QCoreApplication::processEvents();
}

void Session::strokeDone()
{
    const std::optional<std::pair<int, int>> edited = model_.editor.takeEditedCaret();
    if (!edited)
        return;
    const QLineEdit* const fields[EditorModel::fields] = {panel_.charField, panel_.decField, panel_.hexField,
                                                          panel_.binField};
    const int caret = fields[edited->first]->cursorPosition();
    if (caret != edited->second)
        seen_.push_back({"field caret", std::string(fieldNames[edited->first]) + " field's caret at "
                                            + std::to_string(caret) + ", should be at "
                                            + std::to_string(edited->second) + " in "
                                            + shown(fields[edited->first]->text())});
}

void Session::keyReached(const QWidget* to, const Stroke& stroke)
{
    // The space bar clicks a check box.
    if (stroke.key != Qt::Key_Space || stroke.modifiers != Qt::NoModifier)
        return;
    if (to == widget(Target::AnodeBox)) {
        model_.anodeClicked();
        ++coverage_.anodeClicks;
    } else if (to == widget(Target::StayOnTopBox)) {
        model_.stayOnTop = !model_.stayOnTop;
    }
    for (int bit = 0; bit < 8; ++bit)
        if (to == panel_.boxes[bit])
            model_.editor.toggleBit(bit);
}

} // namespace random_input
