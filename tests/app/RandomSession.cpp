// A session of random user actions on the real main window: making it,
// stepping through actions and replaying them. Acting, hit testing and
// checking are in the Session*.cpp files beside this one.
#include "RandomSession.h"
#include "SessionText.h"

#include <algorithm>

namespace random_input {

// The panel view is made from the scheme's scene, so the scheme must be built before it. After
// start() the present window size, memo counter and field texts are stored as the baseline for the
// first step. The flags and notes are cleared last, so that changes made by starting up are not
// charged to a user action. The startup timer is left to a later StartupTick action.
Session::Session()
    : runtime_{.delivery = {}, .clocks = clocks_.factory()}, scheme_(runtime_, toolkit_),
      panel_(toolkit_, scheme_.mainForm.clientArea().scene())
{
    watch();
    scheme_.start();
    toolkit_.processEvents();
    windowSize_ = window().outerSize();
    codeSets_ = codeEdit().programSets();
    fieldsBefore_ = {panel_.charField->content(), panel_.decField->content(), panel_.hexField->content(),
                     panel_.binField->content()};
    inputEdited_ = codeEdited_ = inputChanged_ = codeChanged_ = false;
    seen_.clear();
}

// Targets without a case of their own are taken for bit boxes and turned into an index by bitOf(),
// so a new kind of target needs its own case here. Focused is looked up at each call and follows
// the toolkit's focus.
ui::fake::FakeControl* Session::control(Target target) const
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
        return &inputEdit();
    case Target::CodeMemo:
        return &codeEdit();
    case Target::ScrollBar:
        return panel_.scrollBar;
    case Target::AnodeBox:
        return &ui::fake::fakeOf(scheme_.commonAnodeBox);
    case Target::StayOnTopBox:
        return &ui::fake::fakeOf(scheme_.stayOnTopBox);
    case Target::Focused:
        return toolkit_.focus();
    default:
        return panel_.boxes[static_cast<std::size_t>(bitOf(target))];
    }
}

// Any target other than InputMemo is measured as the code memo.
int Session::memoLength(Target memo) const
{
    return static_cast<int>((memo == Target::InputMemo ? inputEdit() : codeEdit()).content().size());
}

// Clocks are numbered in the order the scheme creates its timers: reconvert is 0 and startup is 1.
bool Session::reconvertRunning() const
{
    return clocks_.at(0).running();
}

bool Session::startupRunning() const
{
    return clocks_.at(1).running();
}

// Notes the state before the action, performs it on the real window, brings the model to what the
// action must have left, then compares the two. Returns nothing when they agree; otherwise the
// first mismatch names the failure and the details list them all.
std::optional<Failure> Session::step(std::size_t index, const Action& action)
{
    inputChanged_ = codeChanged_ = false;
    typedInto_.clear();
    seen_.clear();
    // Both timers are read before acting because a tick can stop its own timer. Afterwards a tick
    // that fired could not be told from one sent to a stopped timer, which must leave the model
    // alone.
    const bool reconvertWasRunning = reconvertRunning();
    const bool startupWasRunning = startupRunning();
    const bool clicks = action.kind == Action::Kind::Click || action.kind == Action::Kind::DoubleClick;
    // What lies under the mouse is worked out with the pattern from before the click, since the
    // click itself may change which segments are lit.
    const Hit hit = clicks ? under(action.point, model_.editor.pattern()) : Hit{};
    const int patternBefore = model_.editor.pattern();
    const std::size_t anodeClicksBefore = coverage_.anodeClicks;

    perform(action);

    if (clicks)
        clickReached(hit, action.point);
    // The second press of a double click reaches what the first one left
    // showing.
    if (action.kind == Action::Kind::DoubleClick)
        clickReached(under(action.point, model_.editor.pattern()), action.point);
    if (action.kind == Action::Kind::ReconvertTick && reconvertWasRunning) {
        model_.reconvertPending = false;
        model_.conversionRan();
    }
    if (action.kind == Action::Kind::StartupTick && startupWasRunning) {
        model_.startupTicked = true;
        model_.anodeReset();
    }
    const bool aimedAtCodeMemo = typedInto_.contains(&codeEdit());
    const bool aimedAtInputMemo = typedInto_.contains(&inputEdit());
    const bool tick = action.kind == Action::Kind::ReconvertTick && reconvertWasRunning;
    if (inputChanged_ && !aimedAtInputMemo)
        seen_.push_back({"input memo", "the input memo changed without the user"});
    // The code memo may change for three reasons: the user typed into it, the input memo changed
    // and was converted, or the reconvert timer fired. A change with none of these is a mismatch.
    if (codeChanged_ && !aimedAtCodeMemo && !inputChanged_ && !tick)
        seen_.push_back({"code memo", "the code memo changed without an edit or a conversion"});
    // The conditions count as 0 or 1, so an action adds at most one conversion, even when several
    // of its keystrokes changed the input.
    coverage_.conversions += inputChanged_ || tick;
    coverage_.handEdits += codeChanged_ && aimedAtCodeMemo;
    // An anode click switches the mask and leaves the pattern as it was, so comparing patterns
    // alone would miss it.
    coverage_.patternChanges += model_.editor.pattern() != patternBefore || coverage_.anodeClicks != anodeClicksBefore;
    coverage_.longestInput = std::max<std::size_t>(coverage_.longestInput, memoLength(Target::InputMemo));

    // What was noticed during the action goes into the list before check() receives it, so both
    // end up in one failure.
    std::vector<Mismatch> found = std::move(seen_);
    check(found);
    if (found.empty())
        return std::nullopt;
    Failure failure{.step = index, .kind = found.front().kind, .details = {}};
    for (const Mismatch& m : found)
        failure.details += m.kind + ": " + m.details + "\n";
    return failure;
}

std::string Coverage::summary() const
{
    std::ostringstream out;
    out << patternChanges << " actions changed the editor's pattern or mask; " << segmentClicks << " segment clicks, "
        << clicksBesideBars << " clicks beside a bar, " << bitBoxClicks << " bit box clicks, " << anodeClicks
        << " common-anode clicks; " << fieldEdits << " field edits (" << keptTexts
        << " kept the user's text, Dec: " << decUnfinished << " unfinished, " << decRejected << " rejected); "
        << scrollActions << " scroll actions; " << conversions << " conversions, " << handEdits
        << " hand edits of the code memo; longest input " << longestInput << " characters";
    return out.str();
}

// Each replay starts from a new session, so the outcome depends on the given actions alone. It
// stops at the first failure, whose step is an index into this list and not into the longer run it
// may have been cut from.
std::optional<Failure> replay(const std::vector<Action>& actions)
{
    Session session;
    for (std::size_t i = 0; i < actions.size(); ++i)
        if (auto failure = session.step(i, actions[i]))
            return failure;
    return std::nullopt;
}

} // namespace random_input
