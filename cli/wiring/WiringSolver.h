#pragma once

#include "cli/segments/Segments.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace codes::wiring {

// A table's codes set against the shapes of the characters they stand
// for, on one layout, in one polarity.
struct WiringProblem {
    const SegmentLayout* layout = nullptr;
    // How wide the written codes are.
    int bits = 8;
    // Each entry's written bits, a set bit read as lit (for common anode,
    // the codes already inverted within bits).
    std::vector<Code> lit;
    // The shapes each entry's character may take, in the layout's natural
    // bits; empty for an entry whose character has none, which the wiring
    // is not learned from.
    std::vector<std::span<const Code>> shapes;

    // The segments some shape of some entry lights, and the point: the only
    // ones a bit can be found for.
    Code shownSegments() const;
    // How many entries have shapes, and how many of those set each bit.
    std::size_t shapedCount() const;
    std::vector<std::size_t> setCounts() const;
};

// The segments by which lit segments differ from a shape. The point is a
// segment any character may light: it counts only where the shape lights
// it (".", or a character labelled with its point).
inline Code shapeDifference(Code segments, Code shape, Code point)
{
    return (segments ^ shape) & ~(point & ~shape);
}

// Which segment each written bit carries, and how far the entries are
// from their characters under it.
struct WiringFit {
    // -1: the bit carries none of the segments shown. Two bits may carry
    // one segment, both lit wherever it is.
    std::vector<int> segmentOfBit;
    // For each entry, the shape of its character it comes nearest (an index
    // into its shapes; 0 for an entry without shapes).
    std::vector<std::size_t> shapeOf;
    // The segments and the bits that carry nothing, summed over the entries,
    // by which each entry differs from its shape; and how many entries do.
    std::int64_t distance = 0;
    std::size_t misfits = 0;

    // The better fit is the nearer, then the one with fewer entries off.
    bool fitsBetterThan(const WiringFit& other) const
    {
        return distance != other.distance ? distance < other.distance : misfits < other.misfits;
    }
    bool fitsAsWellAs(const WiringFit& other) const { return distance == other.distance && misfits == other.misfits; }
};

// How one entry stands under a wiring.
struct EntryFit {
    // The segments its bits light, in the layout's natural bits.
    Code segments = 0;
    // The bits set where the bit's other entries leave them clear, or clear
    // where they set them, among the bits that carry nothing.
    Code strayBits = 0;
    // Against the nearest shape of its character.
    Code tooMany = 0, tooFew = 0;
    // The point lit, where that shape leaves it dark: the character with its
    // point, no fault.
    bool pointLit = false;
};

// Each entry's stand under the wiring, in the order of the entries.
std::vector<EntryFit> entryFits(const WiringProblem& problem, const WiringFit& fit);

// Written bits held against shapes under one wiring: for telling what an
// entry would be with a bit moved, or what another entry's code is.
class FitMeasure {
public:
    // problem and fit outlive this.
    FitMeasure(const WiringProblem& problem, const WiringFit& fit);
    // The bits' stand against the nearest of the shapes (the first of those
    // as near); segments alone for no shapes.
    EntryFit against(Code lit, std::span<const Code> shapes) const;
    static bool exact(const EntryFit& fit) { return (fit.tooMany | fit.tooFew | fit.strayBits) == 0; }

private:
    const WiringProblem& problem_;
    const WiringFit& fit_;
    Code leftoverBits_ = 0, usualValues_ = 0;
};

// The wiring nearest the shapes: bits are given segments by a least-cost
// assignment (each segment's cost for a bit being the entries on which
// they differ; the point's, the entries whose shapes light it that leave
// the bit clear), then each entry takes the shape of its character nearest
// that wiring, and again until no entry changes its shape. No bit may
// carry a segment that forbiddenPairs names with it (bit, segment). Then,
// as the wiring is taken: a bit no shaped entry sets carries nothing; a
// bit left over that the same entries set as a segment's bit drives that
// segment too; and where no shape needs the point, the point is the bit
// left over that the most entries set (half of them or fewer, at least two, or
// one where it is the only bit left).
WiringFit nearestWiring(const WiringProblem& problem, std::span<const std::pair<int, int>> forbiddenPairs = {});

// Another wiring that fits as well as best and gives a different bit to a
// segment the entries light; none when best is the only one.
std::optional<WiringFit> equallyFittingRival(const WiringProblem& problem, const WiringFit& best);

} // namespace codes::wiring
