#include "RandomSession.h"

#include "preview/DigitCell.h"
#include "runtime/Cp1251.h"
#include "support/Typing.h"
#include "ui/qt/Bitmap.h"
#include "ui/qt/CheckBoxNative.h"
#include "ui/qt/ImgBtnNative.h"
#include "ui/qt/MainFormNative.h"
#include "ui/qt/MemoNative.h"
#include "ui/Text.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QWindow>
#include <algorithm>
#include <sstream>

namespace random_input {

namespace {

// The pictures of the segments A to H by bit, as the program names them.
constexpr int unlitPicture[8] = {0, 4, 6, 2, 5, 3, 1, 7};
constexpr int litPicture[8] = {8, 12, 14, 10, 13, 11, 9, 15};

const char* const fieldNames[EditorModel::fields] = {"Char", "Dec", "Hex", "Bin"};

// Whether a press at that point of the box would toggle it: the toolkit's
// own test, which leaves out the part of the box beside its indicator and text.
struct CheckBoxHit : QCheckBox {
    static bool hits(const QCheckBox* box, QPoint local) { return (box->*(&CheckBoxHit::hitButton))(local); }
};

// Readable text: control characters and everything beyond ASCII escaped.
std::string shown(const QString& text)
{
    std::string out = "\"";
    for (char32_t c : text.toUcs4()) {
        if (c >= 0x20 && c < 0x7F && c != U'"' && c != U'\\') {
            out += static_cast<char>(c);
        } else {
            std::ostringstream escape;
            escape << "\\u{" << std::hex << static_cast<unsigned>(c) << '}';
            out += escape.str();
        }
    }
    return out + '"';
}

std::string shown(const std::string& cp1251Text)
{
    QString text;
    for (char c : cp1251Text)
        text += QChar(static_cast<char16_t>(rt::unicodeOfCp1251(static_cast<unsigned char>(c))));
    return shown(text);
}

std::string shown(const std::array<int, 16>& cells)
{
    std::ostringstream out;
    out << std::hex;
    for (int code : cells)
        out << code << ' ';
    return out.str();
}

bool sound(const QString& text)
{
    return QStringView(text).isValidUtf16();
}

// What a memo holds, read block by block off its document rather than through
// the memo's own reading: the toolkit's line separator inside a block is a
// line break, and every other character, the no-break space included, is
// kept as it stands.
QString heldText(const QPlainTextEdit* edit)
{
    QStringList lines;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines.join(QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
}

} // namespace

Session::Session()
    : runtime_{.delivery = {}, .clocks = clocks_.factory()},
      scheme_(runtime_),
      panel_(*scheme_.mainForm.native().client)
{
    QGuiApplication::clipboard()->setText(QString());
    for (int bit = 0; bit < 8; ++bit) {
        pictures_[0][bit] = ui::qt::bitmapResource("BITMAP" + std::to_string(unlitPicture[bit])).toImage();
        pictures_[1][bit] = ui::qt::bitmapResource("BITMAP" + std::to_string(litPicture[bit])).toImage();
    }
    watch();
    scheme_.start();
    windowSize_ = window()->size();
    window()->activateWindow();
    (void)QTest::qWaitForWindowActive(window());
    inputChanged_ = codeChanged_ = false;
    seen_.clear();
}

Session::~Session() = default;

QWidget* Session::window() const
{
    return scheme_.mainForm.native().window;
}

QPlainTextEdit* Session::inputEdit() const
{
    return scheme_.inputMemo.native().edit;
}

QPlainTextEdit* Session::codeEdit() const
{
    return scheme_.codeMemo.native().edit;
}

QWidget* Session::widget(Target target) const
{
    switch (target) {
    case Target::CharField:
        return panel_.charField;
    case Target::DecField:
        return panel_.decField;
    case Target::HexField:
        return panel_.hexField;
    case Target::BinField:
        return panel_.binField;
    case Target::InputMemo:
        return inputEdit();
    case Target::CodeMemo:
        return codeEdit();
    case Target::ScrollBar:
        return panel_.scrollBar;
    case Target::AnodeBox:
        return scheme_.commonAnodeBox.native().box;
    case Target::StayOnTopBox:
        return scheme_.stayOnTopBox.native().box;
    case Target::Focused:
        return QApplication::focusWidget() ? QApplication::focusWidget() : window();
    default:
        return panel_.boxes[bitOf(target)];
    }
}

int Session::memoLength(Target memo) const
{
    return static_cast<int>(heldText(memo == Target::InputMemo ? inputEdit() : codeEdit()).size());
}

bool Session::reconvertRunning() const
{
    return clocks_.at(0).running();
}

bool Session::startupRunning() const
{
    return clocks_.at(1).running();
}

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

Session::Hit Session::under(QWidget* parent, QPoint local, int pattern) const
{
    const QObjectList& children = parent->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto* w = qobject_cast<QWidget*>(*it);
        if (!w || w->isWindow() || w->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        const QPoint inside = local - w->pos();
        if (!w->rect().contains(inside))
            continue;
        // A segment picture shows as the pattern says and takes clicks on
        // its bar only: the pixels that differ from its top left one.
        const QImage* picture = nullptr;
        bool shows = !w->isHidden();
        for (int bit = 0; bit < 8; ++bit) {
            const bool lit = (pattern >> bit) & 1;
            if (w == panel_.unlit[bit]) {
                picture = &pictures_[0][bit];
                shows = !lit;
            }
            if (w == panel_.lit[bit]) {
                picture = &pictures_[1][bit];
                shows = lit;
            }
        }
        if (!shows)
            continue;
        if (picture) {
            if (!picture->rect().contains(inside) || picture->pixel(inside) == picture->pixel(0, 0))
                continue;
        } else if (!w->mask().isEmpty() && !w->mask().contains(inside)) {
            continue;
        }
        const Hit deeper = under(w, inside, pattern);
        return deeper.widget ? deeper : Hit{w, inside};
    }
    return {};
}

// What a click that reached that widget does, as the model sees it.
void Session::clickReached(const Hit& hit, QPoint point)
{
    if (!hit.widget)
        return;
    bool onBar = false;
    bool onPictureRect = false;
    for (int bit = 0; bit < 8; ++bit) {
        if (hit.widget == panel_.unlit[bit] || hit.widget == panel_.lit[bit]) {
            model_.editor.toggleBit(bit);
            onBar = true;
            ++coverage_.segmentClicks;
        }
        if (hit.widget == panel_.boxes[bit] && CheckBoxHit::hits(panel_.boxes[bit], hit.local)) {
            model_.editor.toggleBit(bit);
            ++coverage_.bitBoxClicks;
        }
        onPictureRect = onPictureRect || panel_.unlit[bit]->geometry().contains(panel_.panel->mapFrom(window(), point));
    }
    coverage_.clicksBesideBars += onPictureRect && !onBar;
    if (hit.widget == widget(Target::AnodeBox) && CheckBoxHit::hits(scheme_.commonAnodeBox.native().box, hit.local)) {
        model_.anodeClicked();
        ++coverage_.anodeClicks;
    }
    if (hit.widget == widget(Target::StayOnTopBox) && CheckBoxHit::hits(scheme_.stayOnTopBox.native().box, hit.local))
        model_.stayOnTop = !model_.stayOnTop;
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

std::optional<Failure> Session::step(std::size_t index, const Action& action)
{
    inputChanged_ = codeChanged_ = false;
    typedInto_.clear();
    seen_.clear();
    const bool reconvertWasRunning = reconvertRunning();
    const bool startupWasRunning = startupRunning();
    const bool clicks = action.kind == Action::Kind::Click || action.kind == Action::Kind::DoubleClick;
    const Hit hit = clicks ? under(window(), action.point, model_.editor.pattern()) : Hit{};
    const int patternBefore = model_.editor.pattern();
    const std::size_t anodeClicksBefore = coverage_.anodeClicks;

    perform(action);

    clickReached(hit, action.point);
    // The second press of a double click reaches what the first one left
    // showing.
    if (action.kind == Action::Kind::DoubleClick)
        clickReached(under(window(), action.point, model_.editor.pattern()), action.point);
    if (action.kind == Action::Kind::ReconvertTick && reconvertWasRunning) {
        model_.reconvertPending = false;
        model_.conversionRan();
    }
    if (action.kind == Action::Kind::StartupTick && startupWasRunning) {
        model_.startupTicked = true;
        model_.anodeReset();
    }
    const bool aimedAtCodeMemo = typedInto_.contains(codeEdit());
    const bool aimedAtInputMemo = typedInto_.contains(inputEdit());
    const bool tick = action.kind == Action::Kind::ReconvertTick && reconvertWasRunning;
    if (inputChanged_ && !aimedAtInputMemo)
        seen_.push_back({"input memo", "the input memo changed without the user"});
    if (codeChanged_ && !aimedAtCodeMemo && !inputChanged_ && !tick)
        seen_.push_back({"code memo", "the code memo changed without an edit or a conversion"});
    coverage_.conversions += inputChanged_ || tick;
    coverage_.handEdits += codeChanged_ && aimedAtCodeMemo;
    coverage_.patternChanges += model_.editor.pattern() != patternBefore
                                || coverage_.anodeClicks != anodeClicksBefore;
    coverage_.longestInput = std::max<std::size_t>(coverage_.longestInput, memoLength(Target::InputMemo));

    std::vector<Mismatch> found = std::move(seen_);
    check(found);
    if (found.empty())
        return std::nullopt;
    Failure failure{.step = index, .kind = found.front().kind, .details = {}};
    for (const Mismatch& m : found)
        failure.details += m.kind + ": " + m.details + "\n";
    return failure;
}

void Session::check(std::vector<Mismatch>& found) const
{
    checkEditor(found);
    checkTexts(found);
}

void Session::checkEditor(std::vector<Mismatch>& found) const
{
    const EditorModel& editor = model_.editor;
    const int pattern = editor.pattern();
    const int code = editor.shownCode();
    const std::string should = " (pattern " + std::to_string(pattern) + ", mask " + std::to_string(editor.mask()) + ")";
    for (int bit = 0; bit < 8; ++bit) {
        const bool lit = (pattern >> bit) & 1;
        if (panel_.lit[bit]->isHidden() == lit || panel_.unlit[bit]->isHidden() != lit) {
            const std::string segment(1, static_cast<char>('A' + bit));
            const std::string litState = panel_.lit[bit]->isHidden() ? ": lit hidden" : ": lit shown";
            const std::string unlitState = panel_.unlit[bit]->isHidden() ? ", unlit hidden" : ", unlit shown";
            found.push_back({"segment pictures", "segment " + segment + litState + unlitState + should});
        }
    }
    if (panel_.boxPattern() != pattern)
        found.push_back({"bit boxes", "boxes hold " + std::to_string(panel_.boxPattern()) + should});
    const QLineEdit* const fields[EditorModel::fields] = {panel_.charField, panel_.decField, panel_.hexField,
                                                          panel_.binField};
    for (int f = 0; f < EditorModel::fields; ++f) {
        const QString text = fields[f]->text();
        if (!sound(text))
            found.push_back({"field text", std::string(fieldNames[f]) + " field holds broken text " + shown(text)});
        if (text != editor.expectedText(f))
            found.push_back({std::string(fieldNames[f]) + " field", "holds " + shown(text) + ", should hold "
                                                                        + shown(editor.expectedText(f)) + should});
    }
    const QScrollBar* bar = panel_.scrollBar;
    if (bar->value() != code || bar->sliderPosition() != code)
        found.push_back({"scroll bar", "at " + std::to_string(bar->value()) + " (thumb "
                                           + std::to_string(bar->sliderPosition()) + "), should be at "
                                           + std::to_string(code) + should});
}

void Session::checkTexts(std::vector<Mismatch>& found) const
{
    if (window()->size() != windowSize_)
        found.push_back({"window size", "the window changed its size"});
    if (scheme_.commonAnodeBox.native().box->isChecked() != model_.anodeBoxChecked)
        found.push_back({"common-anode box", model_.anodeBoxChecked ? "should be checked" : "should be clear"});
    const bool topmost = window()->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
    if (scheme_.stayOnTopBox.native().box->isChecked() != model_.stayOnTop || topmost != model_.stayOnTop)
        found.push_back({"stay-on-top", std::string(model_.stayOnTop ? "should be" : "should not be") + " on top"});
    if (reconvertRunning() != model_.reconvertPending)
        found.push_back({"reconvert timer", model_.reconvertPending ? "should run" : "should be stopped"});
    if (startupRunning() == model_.startupTicked)
        found.push_back({"startup timer", model_.startupTicked ? "should be stopped" : "should run"});

    const QString inputPlain = heldText(inputEdit());
    const QString codePlain = heldText(codeEdit());
    for (const QString* text : {&inputPlain, &codePlain})
        if (!sound(*text) || !withinCp1251(*text))
            found.push_back({"memo code page", "a memo holds " + shown(*text)});
    const std::string inputRead = memoRead(windowsText(inputPlain));
    const std::string codeRead = memoRead(windowsText(codePlain));
    if (model_.converted && !model_.handEdited) {
        const std::string expected = expectedCodeMemoRead(inputRead, model_.conversionPolarity);
        if (codeRead != expected)
            found.push_back({"code memo", "reads " + shown(codeRead) + ", should read " + shown(expected)
                                              + " for the input " + shown(inputRead)});
    }

    std::array<int, 16> cells{};
    for (int c = 1; c <= 16; ++c) {
        auto* inner = dynamic_cast<preview::DigitCell*>(scheme_.digitCell(c).inner());
        for (int k = 0; k < preview::DigitCell::segments; ++k)
            if (!inner->picture(k).native().button->isHidden())
                cells[c - 1] |= 1 << k;
    }
    const std::array<int, 16> expected = model_.split ? expectedCells(codeRead, model_.splitPad, model_.splitMask)
                                                      : std::array<int, 16>{};
    if (cells != expected)
        found.push_back({"digit cells", "show " + shown(cells) + ", should show " + shown(expected) + " for "
                                            + shown(codeRead)});
}

std::string Coverage::summary() const
{
    std::ostringstream out;
    out << patternChanges << " actions changed the editor's pattern or mask; " << segmentClicks
        << " segment clicks, " << clicksBesideBars << " clicks beside a bar, " << bitBoxClicks << " bit box clicks, "
        << anodeClicks << " common-anode clicks; " << fieldEdits << " field edits (" << keptTexts
        << " kept the user's text, Dec: " << decUnfinished << " unfinished, " << decRejected << " rejected); "
        << scrollActions << " scroll actions; " << conversions << " conversions, " << handEdits
        << " hand edits of the code memo; longest input " << longestInput << " characters";
    return out.str();
}

std::optional<Failure> replay(const std::vector<Action>& actions)
{
    Session session;
    for (std::size_t i = 0; i < actions.size(); ++i)
        if (auto failure = session.step(i, actions[i]))
            return failure;
    return std::nullopt;
}

} // namespace random_input
