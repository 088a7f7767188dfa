/*
 * Fits a wiring by taking two steps in turn: bits are assigned to segments for the shapes the
 * entries hold, then each entry is given its nearest shape for that assignment. Both steps work on
 * one WiringFit, whose segmentOfBit is written by the first and read by the second, so the order
 * matters. When the shapes stop changing, a last pass makes the choices the assignment cannot
 * express, such as two bits on one segment, and scores the fit again. The search for a rival
 * repeats the whole fit with one pair forbidden at a time, while the per-entry results are read
 * off a finished fit.
 */
#include "cli/wiring/WiringSolver.h"

#include "cli/wiring/Assignment.h"
#include "cli/wiring/EntrySet.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace codes::wiring {

namespace {

constexpr std::size_t enoughRounds = 64;

bool litIn(Code code, int bit)
{
    return code >> bit & 1;
}

// Ascending segment numbers, the point's always among them. A segment's place in this list is its
// column in the cost table, so the same list must be used to read the assignment back.
std::vector<int> shownSegmentList(const WiringProblem& problem)
{
    std::vector<int> segments;
    const Code shown = problem.shownSegments();
    for (int s = 0; s < 32; ++s)
        if (litIn(shown, s))
            segments.push_back(s);
    return segments;
}

// Which bits carry nothing, and the value most shaped entries give each.
struct Leftovers {
    Code bits = 0;
    Code usualValues = 0;
};

// Only shaped entries vote on a bit's usual value, since setCounts leaves the others out.
Leftovers leftoversOf(const WiringProblem& problem, const std::vector<int>& segmentOfBit)
{
    const std::vector<std::size_t> setCounts = problem.setCounts();
    const std::size_t shaped = problem.shapedCount();
    Leftovers leftovers;
    for (std::size_t bit = 0; bit < setCounts.size(); ++bit) {
        if (segmentOfBit[bit] >= 0)
            continue;
        leftovers.bits |= Code{1} << bit;
        // A strict majority is needed: of 10 shaped entries, 6 setting the bit make its usual
        // value 1, while 5 leave it 0.
        if (2 * setCounts[bit] > shaped)
            leftovers.usualValues |= Code{1} << bit;
    }
    return leftovers;
}

// Segments are joined with OR, so one that two bits drive counts as lit when either is set. Bits
// without a segment add nothing here and are counted as strays instead.
Code segmentsLit(const WiringProblem& problem, const std::vector<int>& segmentOfBit, Code lit)
{
    Code segments = 0;
    for (int bit = 0; bit < problem.bits; ++bit) {
        const int segment = segmentOfBit[static_cast<std::size_t>(bit)];
        if (segment >= 0 && litIn(lit, bit))
            segments |= Code{1} << segment;
    }
    return segments;
}

// Segments 0111 against shape 0101 with one stray bit give 1 + 1 = 2. The strays are the same for
// all shapes of an entry, so they raise the distance without changing which shape is nearest.
std::int64_t distanceTo(Code segments, Code shape, Code strays, Code point)
{
    return std::popcount(shapeDifference(segments, shape, point)) + std::popcount(strays);
}

// The point's mask turned into a segment number, as segmentOfBit holds them: mask 0x80 gives 7.
int pointOf(const WiringProblem& problem)
{
    return std::countr_zero(problem.layout->point());
}

// Whether a shape the entries take needs the point.
bool pointNeeded(const WiringProblem& problem, const WiringFit& fit)
{
    const Code point = problem.layout->point();
    // Looks only at the shape each entry holds now, so the answer can differ once shapes are
    // chosen anew.
    for (std::size_t i = 0; i < problem.shapes.size(); ++i)
        if (!problem.shapes[i].empty() && (problem.shapes[i][fit.shapeOf[i]] & point))
            return true;
    return false;
}

// Each entry's nearest shape under the wiring, keeping its shape on a tie;
// the fit's distance and misfits counted.
bool chooseShapes(const WiringProblem& problem, WiringFit& fit)
{
    const Leftovers leftovers = leftoversOf(problem, fit.segmentOfBit);
    const Code point = problem.layout->point();
    bool changed = false;
    // Both totals start over, so the function can be called again on the same fit after its wiring
    // changes.
    fit.distance = 0;
    fit.misfits = 0;
    for (std::size_t i = 0; i < problem.lit.size(); ++i) {
        const std::span<const Code> shapes = problem.shapes[i];
        if (shapes.empty())
            continue;
        const Code segments = segmentsLit(problem, fit.segmentOfBit, problem.lit[i]);
        // With both of two bits left over and usual values 01, an entry written 11 has the stray
        // 10.
        const Code strays = (problem.lit[i] ^ leftovers.usualValues) & leftovers.bits;
        std::size_t nearest = fit.shapeOf[i];
        std::int64_t best = distanceTo(segments, shapes[nearest], strays, point);
        for (std::size_t k = 0; k < shapes.size(); ++k) {
            const std::int64_t d = distanceTo(segments, shapes[k], strays, point);
            // Strictly nearer, so that an entry between two equally near shapes reports no change
            // and the rounds can end.
            if (d < best) {
                best = d;
                nearest = k;
            }
        }
        changed = changed || nearest != fit.shapeOf[i];
        fit.shapeOf[i] = nearest;
        fit.distance += best;
        fit.misfits += best > 0 ? 1 : 0;
    }
    return changed;
}

// Rows: the bits, then one "no bit" row per segment shown. Columns: the
// segments shown, then one "nothing" column per bit. A segment given a
// "no bit" row is dark on every entry; a bit given a "nothing" column
// costs the entries that leave its usual value.
std::vector<int> assignedBits(const WiringProblem& problem, const WiringFit& fit, const std::vector<int>& segments,
                              std::span<const std::pair<int, int>> forbiddenPairs)
{
    const std::size_t entries = problem.lit.size();
    const std::size_t bits = static_cast<std::size_t>(problem.bits);
    // litBy is indexed by written bit, shownBy by place in segments. Entries without shapes are in
    // neither, so they cost nothing anywhere.
    std::vector<EntrySet> litBy(bits, EntrySet(entries)), shownBy(segments.size(), EntrySet(entries));
    EntrySet shaped(entries);
    for (std::size_t i = 0; i < entries; ++i) {
        if (problem.shapes[i].empty())
            continue;
        shaped.insert(i);
        for (std::size_t b = 0; b < bits; ++b)
            if (litIn(problem.lit[i], static_cast<int>(b)))
                litBy[b].insert(i);
        // The costs are for the shape now held, so shapeOf must be filled before the first call.
        const Code shape = problem.shapes[i][fit.shapeOf[i]];
        for (std::size_t s = 0; s < segments.size(); ++s)
            if (litIn(shape, segments[s]))
                shownBy[s].insert(i);
    }
    const std::size_t shapedCount = shaped.size();
    // Large enough for every bit to carry nothing and every segment to go without a bit: 8 bits
    // and 8 segments make 16 rows and columns.
    const std::size_t size = bits + segments.size();
    CostTable costs(size);
    const int point = pointOf(problem);
    for (std::size_t b = 0; b < bits; ++b) {
        for (std::size_t s = 0; s < segments.size(); ++s)
            costs.at(b, s) = static_cast<std::int64_t>(segments[s] == point ? shownBy[s].missingFrom(litBy[b])
                                                                            : litBy[b].differences(shownBy[s]));
        // The entries off the bit's usual value: set by 7 of 10, it costs 3. This agrees with the
        // majority taken in leftoversOf.
        const std::size_t set = litBy[b].size();
        for (std::size_t column = segments.size(); column < size; ++column)
            costs.at(b, column) = static_cast<std::int64_t>(std::min(set, shapedCount - set));
    }
    // A segment's "no bit" row is its own column's or nothing's: in another
    // segment's column it would leave that one without a bit for free.
    for (std::size_t s = 0; s < segments.size(); ++s)
        for (std::size_t other = 0; other < segments.size(); ++other)
            costs.at(bits + s, other) = other == s ? static_cast<std::int64_t>(shownBy[s].size()) : forbidden;
    // Written after the ordinary costs, which would otherwise replace them. A segment that is not
    // shown has no column and is passed over; the bit is used as a row unchecked, so it must be
    // below problem.bits.
    for (const auto& [bit, segment] : forbiddenPairs) {
        const auto at = std::find(segments.begin(), segments.end(), segment);
        if (at != segments.end())
            costs.at(static_cast<std::size_t>(bit), static_cast<std::size_t>(at - segments.begin())) = forbidden;
    }
    const std::vector<std::size_t> columns = cheapestAssignment(costs);
    std::vector<int> segmentOfBit(bits, -1);
    // Only the rows of real bits are read back. A column past the segments means "nothing" and
    // leaves the bit at -1.
    for (std::size_t b = 0; b < bits; ++b)
        if (columns[b] < segments.size())
            segmentOfBit[b] = segments[columns[b]];
    return segmentOfBit;
}

// The set of shaped entries that set each bit.
std::vector<EntrySet> entriesSetting(const WiringProblem& problem)
{
    // Filled from shaped entries alone, so two equal sets mean two bits that agree on every entry
    // the wiring is learned from.
    std::vector<EntrySet> setting(static_cast<std::size_t>(problem.bits), EntrySet(problem.lit.size()));
    for (std::size_t i = 0; i < problem.lit.size(); ++i)
        if (!problem.shapes[i].empty())
            for (std::size_t b = 0; b < setting.size(); ++b)
                if (litIn(problem.lit[i], static_cast<int>(b)))
                    setting[b].insert(i);
    return setting;
}

// The wiring as it is taken (see nearestWiring), its shapes chosen anew.
void settle(const WiringProblem& problem, WiringFit& fit)
{
    std::vector<int>& segmentOf = fit.segmentOfBit;
    const std::vector<std::size_t> setCounts = problem.setCounts();
    const std::size_t shaped = problem.shapedCount();
    const int point = pointOf(problem);
    // Read before anything is changed, from the shapes the rounds ended with; the last step may
    // choose others.
    const bool needed = pointNeeded(problem, fit);
    // A bit never set can still be assigned: for a segment that 3 entries show it costs 3, just as
    // the "no bit" row does. Such a pairing says nothing about the bit.
    for (std::size_t b = 0; b < segmentOf.size(); ++b)
        if (segmentOf[b] >= 0 && setCounts[b] == 0)
            segmentOf[b] = -1;
    const std::vector<EntrySet> setting = entriesSetting(problem);
    for (std::size_t b = 0; b < segmentOf.size(); ++b) {
        // Passes over bits that already have a segment, except one on an unneeded point, which
        // counts as left over. Bits set by none or all of the shaped entries are passed over too,
        // as a constant value is no sign of a shared segment.
        if ((segmentOf[b] >= 0 && !(segmentOf[b] == point && !needed)) || setCounts[b] == 0 || setCounts[b] == shaped)
            continue;
        for (std::size_t other = 0; other < segmentOf.size(); ++other)
            if (other != b && segmentOf[other] >= 0 && segmentOf[other] != point && setting[other] == setting[b]) {
                segmentOf[b] = segmentOf[other];
                break;
            }
    }
    // With no held shape lighting the point, its column costs 0 for every bit, so the bit assigned
    // to it is not evidence. It is taken back and chosen again by how often each leftover bit is
    // set.
    if (!needed) {
        std::vector<std::size_t> left;
        std::optional<std::size_t> likeliest;
        bool tied = false;
        Code wired = 0;
        for (std::size_t b = 0; b < segmentOf.size(); ++b) {
            if (segmentOf[b] == point)
                segmentOf[b] = -1;
            if (segmentOf[b] >= 0) {
                wired |= Code{1} << segmentOf[b];
                continue;
            }
            left.push_back(b);
            if (setCounts[b] == 0 || 2 * setCounts[b] > shaped)
                continue;
            // A tie counts only at the highest count so far: counts 3, 3, 4 end untied on the 4,
            // while 2, 4, 4 end tied and name no bit.
            if (likeliest && setCounts[b] == setCounts[*likeliest]) {
                tied = true;
            } else if (!likeliest || setCounts[b] > setCounts[*likeliest]) {
                likeliest = b;
                tied = false;
            }
        }
        // The one bit left over where the point is the one segment without
        // a bit carries it even where no entry sets it.
        const bool onlyPointLeft = left.size() == 1 && (problem.layout->all() & ~wired) == problem.layout->point()
            && 2 * setCounts[left.front()] <= shaped;
        // Comes first because it accepts a count of 0 or 1, where the other branch asks for at
        // least 2.
        if (onlyPointLeft)
            segmentOf[left.front()] = point;
        else if (likeliest && !tied && setCounts[*likeliest] >= 2)
            segmentOf[*likeliest] = point;
    }
    // Distance and misfits must be counted again, as bits moved above. A bit now on the point, for
    // example, no longer gives strays.
    chooseShapes(problem, fit);
}

} // namespace

Code WiringProblem::shownSegments() const
{
    // Takes in every shape an entry may have, not only the one held, so the columns stay the same
    // from round to round.
    Code shown = layout->point();
    for (const std::span<const Code> entryShapes : shapes)
        for (const Code shape : entryShapes)
            shown |= shape;
    return shown;
}

std::size_t WiringProblem::shapedCount() const
{
    return static_cast<std::size_t>(
        std::count_if(shapes.begin(), shapes.end(), [](std::span<const Code> s) { return !s.empty(); }));
}

// lit and shapes are read side by side, so both need one element per entry.
std::vector<std::size_t> WiringProblem::setCounts() const
{
    std::vector<std::size_t> counts(static_cast<std::size_t>(bits), 0);
    for (std::size_t i = 0; i < lit.size(); ++i)
        if (!shapes[i].empty())
            for (std::size_t bit = 0; bit < counts.size(); ++bit)
                counts[bit] += lit[i] >> bit & 1;
    return counts;
}

std::vector<EntryFit> entryFits(const WiringProblem& problem, const WiringFit& fit)
{
    const Leftovers leftovers = leftoversOf(problem, fit.segmentOfBit);
    std::vector<EntryFit> fits(problem.lit.size());
    for (std::size_t i = 0; i < fits.size(); ++i) {
        EntryFit& result = fits[i];
        result.segments = segmentsLit(problem, fit.segmentOfBit, problem.lit[i]);
        // An entry without shapes reports the segments it lights and leaves the other fields zero.
        if (problem.shapes[i].empty())
            continue;
        result.strayBits = (problem.lit[i] ^ leftovers.usualValues) & leftovers.bits;
        const Code shape = problem.shapes[i][fit.shapeOf[i]];
        const Code point = problem.layout->point();
        const Code difference = shapeDifference(result.segments, shape, point);
        // Segments 0111 against shape 1101 differ by 1010, which splits into 0010 too many and
        // 1000 too few.
        result.tooMany = result.segments & difference;
        result.tooFew = shape & difference;
        // shapeDifference hides a point the shape does not ask for, so it shows up in this flag
        // and not in tooMany.
        result.pointLit = (result.segments & point & ~shape) != 0;
    }
    return fits;
}

// The leftovers are worked out once, here. Changing the fit's segmentOfBit or the problem's
// entries afterwards would leave them out of date.
FitMeasure::FitMeasure(const WiringProblem& problem, const WiringFit& fit) : problem_(problem), fit_(fit)
{
    const Leftovers leftovers = leftoversOf(problem, fit.segmentOfBit);
    leftoverBits_ = leftovers.bits;
    usualValues_ = leftovers.usualValues;
}

// The nearest shape is searched for afresh and shapeOf is not consulted, so on a tie this may
// settle on another shape than entryFits does.
EntryFit FitMeasure::against(Code lit, std::span<const Code> shapes) const
{
    EntryFit result;
    result.segments = segmentsLit(problem_, fit_.segmentOfBit, lit);
    if (shapes.empty())
        return result;
    result.strayBits = (lit ^ usualValues_) & leftoverBits_;
    const Code point = problem_.layout->point();
    std::size_t nearest = 0;
    for (std::size_t k = 1; k < shapes.size(); ++k)
        if (std::popcount(shapeDifference(result.segments, shapes[k], point))
            < std::popcount(shapeDifference(result.segments, shapes[nearest], point)))
            nearest = k;
    const Code difference = shapeDifference(result.segments, shapes[nearest], point);
    result.tooMany = result.segments & difference;
    result.tooFew = shapes[nearest] & difference;
    result.pointLit = (result.segments & point & ~shapes[nearest]) != 0;
    return result;
}

WiringFit nearestWiring(const WiringProblem& problem, std::span<const std::pair<int, int>> forbiddenPairs)
{
    const std::vector<int> segments = shownSegmentList(problem);
    WiringFit fit;
    // Each entry starts from its first shape, which the first assignment is built on.
    fit.shapeOf.assign(problem.lit.size(), 0);
    // Rounds never raise the distance: the assignment is the cheapest for
    // the shapes, and each shape the nearest for the assignment. The bound
    // only guards against a cycle of ties.
    for (std::size_t round = 0; round < enoughRounds; ++round) {
        fit.segmentOfBit = assignedBits(problem, fit, segments, forbiddenPairs);
        if (!chooseShapes(problem, fit))
            break;
    }
    // Kept out of the rounds, because the next assignment would undo its choices.
    settle(problem, fit);
    return fit;
}

// Runs a complete fit for each pair tried and returns the first rival in bit order.
std::optional<WiringFit> equallyFittingRival(const WiringProblem& problem, const WiringFit& best)
{
    // The second-cheapest assignment leaves out at least one pair of the
    // cheapest: the nearest wiring without each pair in turn finds it. Pairs
    // whose bit no entry sets tell nothing, and are not tried.
    // Nor is the point's bit, where no shape needs the point: it is the bit
    // left over, whatever the assignment gave it.
    const std::vector<std::size_t> setCounts = problem.setCounts();
    const bool needed = pointNeeded(problem, best);
    for (int bit = 0; bit < problem.bits; ++bit) {
        const int segment = best.segmentOfBit[static_cast<std::size_t>(bit)];
        if (segment < 0 || setCounts[static_cast<std::size_t>(bit)] == 0 || (segment == pointOf(problem) && !needed))
            continue;
        const std::pair<int, int> without[] = {{bit, segment}};
        WiringFit rival = nearestWiring(problem, without);
        // The wirings are compared as well, because settle can restore a forbidden pair: if two
        // bits set by the same entries share a segment, forbidding one leaves the segment to the
        // other, and the first is then joined to it again.
        if (rival.fitsAsWellAs(best) && rival.segmentOfBit != best.segmentOfBit)
            return rival;
    }
    return std::nullopt;
}

} // namespace codes::wiring
