/*
 * Draws a pseudo-random stream of clicks, key strokes, typed and pasted text, scroll moves and
 * timer ticks for a session's window. The method next rolls for the sort of action, then hands
 * over to helpers that roll again for the target, the point or the text. Every roll comes from one
 * generator through below, so adding, removing or moving a roll changes the actions that follow
 * for the same seed. The session's state steers some choices too, so a seed repeats its actions
 * only against a session that answers alike.
 */
#include "ActionSource.h"

#include "RandomSession.h"

#include <array>
#include <iterator>

namespace random_input {

namespace {

const std::u16string asciiAlnum = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
const std::u16string cyrillic = u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя";
const std::u16string punctuation = u"!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
// textFor draws from these with a fixed below(22), so the count there has to follow any change
// here.
const std::u16string hexDigits = u"0123456789abcdefABCDEF";
// In the code page beyond ASCII, and outside it (the last one is a pair of
// UTF-16 units: a character beyond the first plane).
const std::u16string insideExtras = u"€№«»—\u00A0ЂѓЇ";
// Kept as whole strings, so that a pick cannot split the pair.
const std::array<std::u16string, 9> outside = {
    u"ß", u"中", u"Ł", u"ĉ", u"Ω", u"\u2028", u"\uFFFD", u"\u00E9", u"😀",
};
// The explicit length is needed because of the zero character inside, at which the text would
// otherwise end.
const std::u16string controls(u"\t\001\033\000\r", 5);
// Whole pieces a user pastes: the line-break token, code groups, numbers.
const std::array<std::u16string, 10> pieces = {
    u"<#13#10>", u"$3F,", u"\r\n", u"999", u"-5", u"0x1F", u"$ff", u"11111111", u"$06,$5B,", u"Ёж",
};

// A key listed twice is drawn twice as often: Backspace, Delete and CtrlA each have 2 chances in
// 25.
constexpr Stroke textKeys[] = {
    Stroke::Backspace, Stroke::Backspace, Stroke::Delete, Stroke::Delete,    Stroke::Left,
    Stroke::Right,     Stroke::Home,      Stroke::End,    Stroke::ShiftLeft, Stroke::ShiftRight,
    Stroke::ShiftHome, Stroke::ShiftEnd,  Stroke::CtrlA,  Stroke::CtrlA,     Stroke::CtrlX,
    Stroke::CtrlC,     Stroke::CtrlV,     Stroke::Return, Stroke::Up,        Stroke::Down,
    Stroke::Tab,       Stroke::Five,      Stroke::F,      Stroke::Minus,     Stroke::Space,
};
constexpr Stroke scrollKeys[] = {
    Stroke::Up, Stroke::Down, Stroke::PageUp, Stroke::PageDown, Stroke::Home, Stroke::End, Stroke::Left, Stroke::Right,
};

} // namespace

ActionSource::ActionSource(std::uint64_t seed) : random_(seed), startupTickAt_(0)
{
    // The startup timer ticks early, but not always before the user acts.
    startupTickAt_ = static_cast<std::size_t>(below(40));
}

// Gives 0 to n - 1; n must be positive, as 0 would divide by zero. The modulo's bias is negligible
// for the small ranges used here.
int ActionSource::below(int n)
{
    return static_cast<int>(random_() % static_cast<std::uint64_t>(n));
}

// Moves the point by up to dx and dy either way: a dx of 6 gives below(13) - 6, from -6 to 6.
ui::Point ActionSource::jitter(ui::Point point, int dx, int dy)
{
    return {point.x + below(2 * dx + 1) - dx, point.y + below(2 * dy + 1) - dy};
}

// The right and bottom edges are left out, and the rectangle must be at least 1 by 1 for below to
// work.
ui::Point ActionSource::inside(const ui::Rect& place)
{
    return {place.left + below(place.width), place.top + below(place.height)};
}

Target ActionSource::anyTextTarget()
{
    const int roll = below(100);
    // Relies on values 0 to 3 of Target being text fields. As 64 is a multiple of 4, each gets 16
    // rolls in 100; the input memo gets 16 and the code memo 20.
    if (roll < 64)
        return static_cast<Target>(roll % 4);
    return roll < 80 ? Target::InputMemo : Target::CodeMemo;
}

std::u16string ActionSource::character(Target target)
{
    // Picks one UTF-16 unit, so a set passed here must not be empty or hold surrogate pairs.
    const auto from = [this](const std::u16string& set) {
        return std::u16string(1, set[static_cast<std::size_t>(below(static_cast<int>(set.size())))]);
    };
    // The first roll favours characters that suit the target; what is left, such as 25 in 100 for
    // DecField, falls through to the general mix.
    const int roll = below(100);
    switch (target) {
    case Target::DecField:
        if (roll < 50)
            return from(u"0123456789");
        if (roll < 60)
            return from(u"-+$");
        if (roll < 65)
            return from(u"xX");
        if (roll < 75)
            return from(hexDigits);
        break;
    case Target::HexField:
        if (roll < 50)
            return from(hexDigits);
        break;
    case Target::BinField:
        if (roll < 65)
            return from(u"01");
        break;
    case Target::CodeMemo:
        if (roll < 30)
            return from(u"$$,,0123456789ABCDEFabcdef");
        break;
    default:
        break;
    }
    // A fresh roll is needed: for DecField the first one is at least 75 by now, and reusing it
    // would rule out letters, punctuation and the space.
    const int any = below(100);
    if (any < 35)
        return from(asciiAlnum);
    if (any < 50)
        return from(cyrillic);
    if (any < 62)
        return from(punctuation);
    if (any < 70)
        return u" ";
    if (any < 76)
        return u"\n";
    if (any < 86)
        return outside[static_cast<std::size_t>(below(static_cast<int>(outside.size())))];
    if (any < 95)
        return from(insideExtras);
    return from(controls);
}

std::u16string ActionSource::textFor(Target target, int maxLength)
{
    std::u16string text;
    // Counts pieces rather than characters, and may be 0: four times "$06,$5B," makes 32
    // characters from a maxLength of 4.
    const int length = below(maxLength + 1);
    for (int i = 0; i < length; ++i) {
        if (chance(8)) {
            text += pieces[static_cast<std::size_t>(below(static_cast<int>(pieces.size())))];
        } else if (target == Target::CodeMemo && chance(20)) {
            text += u'$';
            text += hexDigits[static_cast<std::size_t>(below(22))];
            text += hexDigits[static_cast<std::size_t>(below(22))];
            text += u',';
        } else {
            text += character(target);
        }
    }
    return text;
}

Action ActionSource::keysFor(Target target)
{
    Action action = keys(target, {});
    const int strokes = 1 + below(3);
    for (int i = 0; i < strokes; ++i) {
        // The box test goes by position in Target, taking everything from AnodeBox on, so
        // ScrollBar and Focused are picked out before it. For Focused the nested chances come to
        // 30 in 100 for Tab, 10 each for ShiftTab and Space, 15 for scroll keys and 35 for text
        // keys.
        if (target == Target::ScrollBar)
            action.strokes.push_back(scrollKeys[below(std::size(scrollKeys))]);
        else if (target == Target::Focused && chance(50))
            action.strokes.push_back(chance(60) ? Stroke::Tab : chance(50) ? Stroke::ShiftTab : Stroke::Space);
        else if (target == Target::Focused)
            action.strokes.push_back(chance(30) ? scrollKeys[below(std::size(scrollKeys))]
                                                : textKeys[below(std::size(textKeys))]);
        else if (target >= Target::AnodeBox)
            action.strokes.push_back(chance(85) ? Stroke::Space : Stroke::A);
        else
            action.strokes.push_back(textKeys[below(std::size(textKeys))]);
    }
    return action;
}

Action ActionSource::clickAnywhere(const Session& session)
{
    const ui::Size size = session.clientSize();
    return click(below(size.width), below(size.height));
}

Action ActionSource::aimedClick(const Session& session)
{
    const editor_tests::FakePanelView& panel = session.panel();
    const int bit = below(8);
    ui::Point point;
    const int roll = below(100);
    if (roll < 25) {
        point = panel.segmentPoint(bit);
    } else if (roll < 35) {
        point = panel.besideSegment(bit);
    } else if (roll < 50) {
        // Anywhere on the segment's rectangle: on the bar, beside it, or on a neighbour.
        point = inside(panel.unlit[static_cast<std::size_t>(bit)]->place);
    } else if (roll < 68) {
        point = jitter(panel.boxPoint(bit), 6, 9);
    } else if (roll < 76) {
        point = inside(session.control(chance(75) ? Target::AnodeBox : Target::StayOnTopBox)->place());
    } else if (roll < 90) {
        // The one branch that returns without a point, so callers can't count on getting a plain
        // click.
        return scrollClick(static_cast<ui::fake::ScrollPart>(below(5)));
    } else if (roll < 95) {
        const ui::Rect& field = session.control(static_cast<Target>(below(4)))->place();
        point = jitter({field.left + field.width / 2, field.top + field.height / 2}, 30, 8);
    } else {
        point = inside(session.control(chance(50) ? Target::InputMemo : Target::CodeMemo)->place());
    }
    return click(point.x, point.y);
}

Action ActionSource::next(const Session& session)
{
    // The count goes up on every call, the startup tick included, so the tick comes once, among
    // the first forty actions.
    if (made_++ == startupTickAt_)
        return startupTick();
    const int roll = below(100);
    if (roll < 12)
        return clickAnywhere(session);
    if (roll < 30)
        return aimedClick(session);
    if (roll < 34) {
        const Action aimed = chance(80) ? aimedClick(session) : clickAnywhere(session);
        // A scroll bar click has no point to double, so it is passed on as it is.
        return aimed.kind == Action::Kind::Click ? doubleClick(aimed.point.x, aimed.point.y) : aimed;
    }
    if (roll < 36) {
        // The thumb pressed, moved in two steps, let go.
        const int to = session.scrollPosition() + below(161) - 80;
        return drag({(session.scrollPosition() + to) / 2, to});
    }
    if (roll < 78) {
        Target target = anyTextTarget();
        // Usually empties a memo that has grown past 60 instead of adding to it.
        if (isMemo(target) && session.memoLength(target) > 60 && chance(60))
            return keys(target, {Stroke::CtrlA, Stroke::Delete});
        // The same roll splits the range further: 36 to 57 presses keys, 58 to 71 types and 72 to
        // 77 pastes.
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
            return type(target, textFor(target, isMemo(target) ? 8 : 4));
        return paste(target, textFor(target, 12));
    }
    if (roll < 83)
        return slide(static_cast<ui::ScrollAction>(below(6)));
    // Drags to somewhere from -20 to 279.
    if (roll < 86)
        return drag({below(300) - 20});
    // The reconvert tick is offered only while its clock runs; otherwise the roll becomes a click,
    // so each call still yields an action.
    if (session.reconvertRunning())
        return reconvertTick();
    return chance(50) ? clickAnywhere(session) : aimedClick(session);
}

} // namespace random_input
