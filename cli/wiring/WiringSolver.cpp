#include "cli/wiring/WiringSolver.h"

#include "cli/wiring/Assignment.h"
#include "cli/wiring/EntrySet.h"

#include <algorithm>
#include <bit>

namespace codes::wiring {

namespace {

constexpr std::size_t enoughRounds = 64;

bool litIn(Code code, int bit)
{
    return code >> bit & 1;
}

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

Leftovers leftoversOf(const WiringProblem& problem, const std::vector<int>& segmentOfBit)
{
    const std::vector<std::size_t> setCounts = problem.setCounts();
    const std::size_t shaped = problem.shapedCount();
    Leftovers leftovers;
    for (std::size_t bit = 0; bit < setCounts.size(); ++bit) {
        if (segmentOfBit[bit] >= 0)
            continue;
        leftovers.bits |= Code{1} << bit;
        if (2 * setCounts[bit] > shaped)
            leftovers.usualValues |= Code{1} << bit;
    }
    return leftovers;
}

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

std::int64_t distanceTo(Code segments, Code shape, Code strays)
{
    return std::popcount(segments ^ shape) + std::popcount(strays);
}

// Each entry's nearest shape under the wiring, keeping its shape on a tie;
// the fit's distance and misfits counted.
bool chooseShapes(const WiringProblem& problem, WiringFit& fit)
{
    const Leftovers leftovers = leftoversOf(problem, fit.segmentOfBit);
    bool changed = false;
    fit.distance = 0;
    fit.misfits = 0;
    for (std::size_t i = 0; i < problem.lit.size(); ++i) {
        const std::span<const Code> shapes = problem.shapes[i];
        if (shapes.empty())
            continue;
        const Code segments = segmentsLit(problem, fit.segmentOfBit, problem.lit[i]);
        const Code strays = (problem.lit[i] ^ leftovers.usualValues) & leftovers.bits;
        std::size_t nearest = fit.shapeOf[i];
        std::int64_t best = distanceTo(segments, shapes[nearest], strays);
        for (std::size_t k = 0; k < shapes.size(); ++k) {
            const std::int64_t d = distanceTo(segments, shapes[k], strays);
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
    std::vector<EntrySet> litBy(bits, EntrySet(entries)), shownBy(segments.size(), EntrySet(entries));
    EntrySet shaped(entries);
    for (std::size_t i = 0; i < entries; ++i) {
        if (problem.shapes[i].empty())
            continue;
        shaped.insert(i);
        for (std::size_t b = 0; b < bits; ++b)
            if (litIn(problem.lit[i], static_cast<int>(b)))
                litBy[b].insert(i);
        const Code shape = problem.shapes[i][fit.shapeOf[i]];
        for (std::size_t s = 0; s < segments.size(); ++s)
            if (litIn(shape, segments[s]))
                shownBy[s].insert(i);
    }
    const std::size_t shapedCount = shaped.size();
    const std::size_t size = bits + segments.size();
    CostTable costs(size);
    for (std::size_t b = 0; b < bits; ++b) {
        for (std::size_t s = 0; s < segments.size(); ++s)
            costs.at(b, s) = static_cast<std::int64_t>(litBy[b].differences(shownBy[s]));
        const std::size_t set = litBy[b].size();
        for (std::size_t column = segments.size(); column < size; ++column)
            costs.at(b, column) = static_cast<std::int64_t>(std::min(set, shapedCount - set));
    }
    for (std::size_t s = 0; s < segments.size(); ++s)
        costs.at(bits + s, s) = static_cast<std::int64_t>(shownBy[s].size());
    for (const auto& [bit, segment] : forbiddenPairs) {
        const auto at = std::find(segments.begin(), segments.end(), segment);
        if (at != segments.end())
            costs.at(static_cast<std::size_t>(bit), static_cast<std::size_t>(at - segments.begin())) = forbidden;
    }
    const std::vector<std::size_t> columns = cheapestAssignment(costs);
    std::vector<int> segmentOfBit(bits, -1);
    for (std::size_t b = 0; b < bits; ++b)
        if (columns[b] < segments.size())
            segmentOfBit[b] = segments[columns[b]];
    return segmentOfBit;
}

} // namespace

Code WiringProblem::shownSegments() const
{
    Code shown = 0;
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
        if (problem.shapes[i].empty())
            continue;
        result.strayBits = (problem.lit[i] ^ leftovers.usualValues) & leftovers.bits;
        const Code shape = problem.shapes[i][fit.shapeOf[i]];
        result.tooMany = result.segments & ~shape;
        result.tooFew = shape & ~result.segments;
    }
    return fits;
}

WiringFit nearestWiring(const WiringProblem& problem, std::span<const std::pair<int, int>> forbiddenPairs)
{
    const std::vector<int> segments = shownSegmentList(problem);
    WiringFit fit;
    fit.shapeOf.assign(problem.lit.size(), 0);
    // Rounds never raise the distance: the assignment is the cheapest for
    // the shapes, and each shape the nearest for the assignment. The bound
    // only guards against a cycle of ties.
    for (std::size_t round = 0; round < enoughRounds; ++round) {
        fit.segmentOfBit = assignedBits(problem, fit, segments, forbiddenPairs);
        if (!chooseShapes(problem, fit))
            break;
    }
    return fit;
}

std::optional<WiringFit> equallyFittingRival(const WiringProblem& problem, const WiringFit& best)
{
    // The second-cheapest assignment leaves out at least one pair of the
    // cheapest: the nearest wiring without each pair in turn finds it. Pairs
    // whose bit no entry sets tell nothing, and are not tried.
    const std::vector<std::size_t> setCounts = problem.setCounts();
    for (int bit = 0; bit < problem.bits; ++bit) {
        const int segment = best.segmentOfBit[static_cast<std::size_t>(bit)];
        if (segment < 0 || setCounts[static_cast<std::size_t>(bit)] == 0)
            continue;
        const std::pair<int, int> without[] = {{bit, segment}};
        WiringFit rival = nearestWiring(problem, without);
        if (rival.fitsAsWellAs(best) && rival.segmentOfBit != best.segmentOfBit)
            return rival;
    }
    return std::nullopt;
}

} // namespace codes::wiring
