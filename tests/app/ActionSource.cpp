#include "ActionSource.h"

#include "RandomSession.h"

#include <QStyle>
#include <array>

namespace random_input {

namespace {

const QString asciiAlnum = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
const QString cyrillic = QString::fromUtf8("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя");
const QString punctuation = QStringLiteral("!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~");
const QString hexDigits = QStringLiteral("0123456789abcdefABCDEF");
// In the code page beyond ASCII, and outside it (the last one is a pair of
// UTF-16 units: a character beyond the first plane).
const QString insideExtras = QString::fromUtf8("€№«»—\u00A0ЂѓЇ");
const std::array<QString, 9> outside = {
    QString::fromUtf8("ß"), QString::fromUtf8("中"), QString::fromUtf8("Ł"), QString::fromUtf8("ĉ"),
    QString::fromUtf8("Ω"), QString(QChar(0x2028)), QString(QChar(0xFFFD)), QString::fromUtf8("\u00E9"),
    QString::fromUtf8("😀"),
};
const QString controls = QString::fromUtf16(u"\t\001\033\000\r", 5);
// Whole pieces a user pastes: the line-break token, code groups, numbers.
const std::array<QString, 10> pieces = {
    QStringLiteral("<#13#10>"), QStringLiteral("$3F,"), QStringLiteral("\r\n"), QStringLiteral("999"),
    QStringLiteral("-5"),       QStringLiteral("0x1F"), QStringLiteral("$ff"),  QStringLiteral("11111111"),
    QStringLiteral("$06,$5B,"), QString::fromUtf8("Ёж"),
};

constexpr Stroke textKeys[] = {
    {Qt::Key_Backspace},
    {Qt::Key_Backspace},
    {Qt::Key_Delete},
    {Qt::Key_Delete},
    {Qt::Key_Left},
    {Qt::Key_Right},
    {Qt::Key_Home},
    {Qt::Key_End},
    {Qt::Key_Left, Qt::ShiftModifier},
    {Qt::Key_Right, Qt::ShiftModifier},
    {Qt::Key_Home, Qt::ShiftModifier},
    {Qt::Key_End, Qt::ShiftModifier},
    {Qt::Key_A, Qt::ControlModifier},
    {Qt::Key_A, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_X, Qt::ControlModifier},
    {Qt::Key_C, Qt::ControlModifier},
    {Qt::Key_V, Qt::ControlModifier},
    {Qt::Key_Return},
    {Qt::Key_Up},
    {Qt::Key_Down},
    {Qt::Key_Tab},
    {Qt::Key_Insert},
    {Qt::Key_5},
    {Qt::Key_F},
    {Qt::Key_Minus},
    {Qt::Key_Space},
};
constexpr Stroke scrollKeys[] = {
    {Qt::Key_Up},  {Qt::Key_Down},  {Qt::Key_PageUp}, {Qt::Key_PageDown},
    {Qt::Key_Home}, {Qt::Key_End}, {Qt::Key_Left},   {Qt::Key_Right},
};

QPoint inWindow(const QWidget* widget, QPoint local)
{
    return widget->mapTo(widget->window(), local);
}

} // namespace

ActionSource::ActionSource(std::uint64_t seed) : random_(seed), startupTickAt_(0)
{
    // The startup timer ticks early, but not always before the user acts.
    startupTickAt_ = static_cast<std::size_t>(below(40));
}

int ActionSource::below(int n)
{
    return static_cast<int>(random_() % static_cast<std::uint64_t>(n));
}

QPoint ActionSource::jitter(QPoint point, int dx, int dy)
{
    return point + QPoint(below(2 * dx + 1) - dx, below(2 * dy + 1) - dy);
}

Target ActionSource::anyTextTarget()
{
    const int roll = below(100);
    if (roll < 64)
        return static_cast<Target>(roll % 4);
    return roll < 80 ? Target::InputMemo : Target::CodeMemo;
}

QString ActionSource::character(Target target)
{
    const auto from = [this](const QString& set) { return QString(set[below(static_cast<int>(set.size()))]); };
    const int roll = below(100);
    switch (target) {
    case Target::DecField:
        if (roll < 50)
            return from(QStringLiteral("0123456789"));
        if (roll < 60)
            return from(QStringLiteral("-+$"));
        if (roll < 65)
            return from(QStringLiteral("xX"));
        if (roll < 75)
            return from(hexDigits);
        break;
    case Target::HexField:
        if (roll < 50)
            return from(hexDigits);
        break;
    case Target::BinField:
        if (roll < 65)
            return from(QStringLiteral("01"));
        break;
    case Target::CodeMemo:
        if (roll < 30)
            return from(QStringLiteral("$$,,0123456789ABCDEFabcdef"));
        break;
    default:
        break;
    }
    const int any = below(100);
    if (any < 35)
        return from(asciiAlnum);
    if (any < 50)
        return from(cyrillic);
    if (any < 62)
        return from(punctuation);
    if (any < 70)
        return QStringLiteral(" ");
    if (any < 76)
        return QStringLiteral("\n");
    if (any < 86)
        return outside[below(static_cast<int>(outside.size()))];
    if (any < 95)
        return from(insideExtras);
    return from(controls);
}

QString ActionSource::textFor(Target target, int maxLength)
{
    QString text;
    const int length = below(maxLength + 1);
    for (int i = 0; i < length; ++i) {
        if (chance(8))
            text += pieces[below(static_cast<int>(pieces.size()))];
        else if (target == Target::CodeMemo && chance(20))
            text += QStringLiteral("$%1%2,").arg(hexDigits[below(22)]).arg(hexDigits[below(22)]);
        else
            text += character(target);
    }
    return text;
}

Action ActionSource::keysFor(Target target)
{
    Action action = keys(target, {});
    const int strokes = 1 + below(3);
    for (int i = 0; i < strokes; ++i) {
        if (target == Target::ScrollBar)
            action.strokes.push_back(scrollKeys[below(std::size(scrollKeys))]);
        else if (target == Target::Focused && chance(50))
            action.strokes.push_back(chance(60) ? Stroke{Qt::Key_Tab}
                                     : chance(50) ? Stroke{Qt::Key_Tab, Qt::ShiftModifier}
                                                  : Stroke{Qt::Key_Space});
        else if (target == Target::Focused)
            action.strokes.push_back(chance(30) ? scrollKeys[below(std::size(scrollKeys))]
                                                : textKeys[below(std::size(textKeys))]);
        else if (target >= Target::AnodeBox)
            action.strokes.push_back(chance(85) ? Stroke{Qt::Key_Space} : Stroke{Qt::Key_A});
        else
            action.strokes.push_back(textKeys[below(std::size(textKeys))]);
    }
    return action;
}

Action ActionSource::clickAnywhere(const Session& session)
{
    const QSize size = session.window()->size();
    return click(below(size.width()), below(size.height()));
}

Action ActionSource::aimedClick(const Session& session)
{
    const editor_tests::PanelView& panel = session.panel();
    const int bit = below(8);
    QPoint point;
    const int roll = below(100);
    if (roll < 25) {
        point = panel.segmentPoint(bit);
    } else if (roll < 35) {
        point = panel.besideSegment(bit);
    } else if (roll < 50) {
        // Anywhere on the segment's rectangle: on the bar, beside it, or on a neighbour.
        const QRect rect = editor_tests::PanelView::placeOf(*panel.unlit[bit]);
        point = inWindow(panel.client, rect.topLeft() + QPoint(5, 5) + QPoint(below(rect.width()), below(rect.height())));
    } else if (roll < 68) {
        point = jitter(panel.boxPoint(bit), 6, 9);
    } else if (roll < 76) {
        const QWidget* box = session.widget(chance(75) ? Target::AnodeBox : Target::StayOnTopBox);
        point = inWindow(box, QPoint(below(box->width()), below(box->height())));
    } else if (roll < 90) {
        static constexpr QStyle::SubControl parts[] = {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine,
                                                       QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarSubPage,
                                                       QStyle::SC_ScrollBarSlider};
        point = panel.scrollPartPoint(parts[below(std::size(parts))]);
    } else if (roll < 95) {
        const QLineEdit* fields[] = {panel.charField, panel.decField, panel.hexField, panel.binField};
        point = jitter(panel.fieldPoint(fields[below(4)]), 30, 8);
    } else {
        const QWidget* memo = session.widget(chance(50) ? Target::InputMemo : Target::CodeMemo);
        point = inWindow(memo, QPoint(below(memo->width()), below(memo->height())));
    }
    return click(point.x(), point.y());
}

Action ActionSource::next(const Session& session)
{
    if (made_++ == startupTickAt_)
        return startupTick();
    const int roll = below(100);
    if (roll < 12)
        return clickAnywhere(session);
    if (roll < 30)
        return aimedClick(session);
    if (roll < 34) {
        const Action aimed = chance(80) ? aimedClick(session) : clickAnywhere(session);
        return doubleClick(aimed.point.x(), aimed.point.y());
    }
    if (roll < 36) {
        const QPoint thumb = session.panel().scrollPartPoint(QStyle::SC_ScrollBarSlider);
        return thumbDrag(thumb.x(), thumb.y(), below(161) - 80);
    }
    if (roll < 78) {
        Target target = anyTextTarget();
        if (isMemo(target) && session.memoLength(target) > 60 && chance(60))
            return keys(target, {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Delete}});
        if (roll < 58) {
            const int other = below(100);
            if (other < 12)
                target = Target::ScrollBar;
            else if (other < 20)
                target = chance(80) ? bitBox(below(8)) : chance(50) ? Target::AnodeBox : Target::StayOnTopBox;
            else if (other < 32)
                target = Target::Focused;
            return keysFor(target);
        }
        if (roll < 72)
            return typeText(target, textFor(target, isMemo(target) ? 8 : 4));
        return pasteText(target, textFor(target, 12));
    }
    if (roll < 83)
        return slide(static_cast<QAbstractSlider::SliderAction>(below(8)));
    if (roll < 86)
        return drag(below(300) - 20);
    if (session.reconvertRunning())
        return reconvertTick();
    return chance(50) ? clickAnywhere(session) : aimedClick(session);
}

} // namespace random_input
