/*
 * Works out which bit of a display's codes drives which segment, from the numbers in its table.
 * learnWiringFrom turns the entries into candidate readings, each a guess at the characters they
 * stand for, and tries these on the allowed layouts in both polarities, passing over pairs whose
 * shapes leave the wiring open. The trial that fits best is kept, and a tie with the other
 * polarity or with a rival wiring ends in a TableError. After those checks, learned builds the
 * result and judge explains the entries that fit no shape. Trials point into the readings of the
 * same call, so they must not outlive it.
 */
#include "cli/wiring/WiringLearner.h"

#include "cli/table/CodeTable.h"
#include "cli/io/Printable.h"
#include "cli/wiring/CharacterShapes.h"
#include "cli/wiring/EntrySet.h"
#include "runtime/Cp1251.h"

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <memory>

namespace codes::wiring {

namespace {

constexpr std::string_view digits = "0123456789";
constexpr std::string_view hexDigits = "0123456789ABCDEF";
// A character is a single Windows-1251 byte, so this is how many there can be, and the longest
// table that can be read by position.
constexpr std::size_t fontSize = 256;

// What the entries may stand for: a character for each, -1 for one not
// known, and whether the table says it is the character with its point.
struct Reading {
    // For the report's first line ("the ten digits 0-9"), and where the
    // characters came from ("by position: the ten digits 0-9").
    std::string words, source;
    std::vector<int> characters;
    // Parallel to characters and to the table: index i in both speaks of entry i, and
    // learnWiringFrom reads the two together.
    std::vector<bool> withPoint;
};

Reading byPosition(std::string words, std::vector<int> characters)
{
    // Counted before the return, because characters has been moved from by the time the list
    // reaches withPoint, and its size would no longer be the count.
    const std::size_t count = characters.size();
    return {words, "by position: " + words, std::move(characters), std::vector<bool>(count, false)};
}

// Gives one character for each entry from the front of named, and -1 once the names run out:
// twelve entries against the ten digits give 0 to 9 and then -1 twice. The cast to unsigned char
// keeps bytes above 127 positive where char is signed, so that none is mistaken for the -1 of an
// unknown character.
std::vector<int> charactersOf(std::string_view named, std::size_t entries)
{
    std::vector<int> characters;
    for (std::size_t i = 0; i < entries; ++i)
        characters.push_back(i < named.size() ? static_cast<unsigned char>(named[i]) : -1);
    return characters;
}

// Takes the entries for consecutive characters: 96 entries from 32 are 32 to 127. The caller must
// keep first + entries within 256, as the numbers are later used as single bytes.
Reading fontFrom(int first, std::size_t entries)
{
    std::vector<int> characters;
    for (std::size_t i = 0; i < entries; ++i)
        characters.push_back(first + static_cast<int>(i));
    return byPosition("a font from " + std::to_string(first) + " (the characters " + std::to_string(first) + " to "
                          + std::to_string(first + static_cast<int>(entries) - 1) + ")",
                      std::move(characters));
}

// Ends the words of a reading that names fewer characters than there are entries: thirteen entries
// taken for the ten digits leave "then 3 entries".
std::string notNamed(std::size_t count)
{
    return ", then " + std::to_string(count) + (count == 1 ? " entry" : " entries")
        + " for characters not known (--wiring-chars names them)";
}

// The words must read on from "the characters from", where labelled puts them. A label whose
// source is none gets the general "the labels".
std::string_view labelWords(LabelSource source)
{
    switch (source) {
    case LabelSource::comment:
        return "the comments";
    case LabelSource::key:
        return "the dict keys";
    case LabelSource::caseLabel:
        return "the case labels";
    case LabelSource::name:
        return "the constants' names";
    case LabelSource::pair:
        return "the pairs";
    case LabelSource::enumMember:
        return "the enum members";
    case LabelSource::none:
        break;
    }
    return "the labels";
}

// The characters the entries' labels say; entries without one stand for
// characters not known.
Reading labelled(const std::vector<TableEntry>& entries)
{
    Reading reading;
    std::vector<LabelSource> sources;
    for (const TableEntry& entry : entries) {
        // Pushed for entries without a label too, so that both vectors keep step with the table. A
        // point is taken over just where there is a label for it to belong to.
        reading.characters.push_back(entry.label);
        reading.withPoint.push_back(entry.label >= 0 && entry.withPoint);
        if (entry.label >= 0 && std::find(sources.begin(), sources.end(), entry.labelSource) == sources.end())
            sources.push_back(entry.labelSource);
    }
    std::string from;
    // Joins the sources as a spoken list, in the order the table first uses them: two give "the
    // comments and the pairs", and three have a comma after the first and "and" before the last.
    for (std::size_t i = 0; i < sources.size(); ++i)
        from += std::string(i == 0                        ? ""
                                : i + 1 == sources.size() ? " and "
                                                          : ", ")
            + std::string(labelWords(sources[i]));
    reading.words = "the characters from " + from;
    reading.source = "from " + from;
    return reading;
}

std::size_t labelCount(const std::vector<TableEntry>& entries)
{
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const TableEntry& entry) { return entry.label >= 0; }));
}

// The readings the count of entries allows, the likeliest first; none
// where it allows none and throwing is false.
std::vector<Reading> positionReadings(const WiringRequest& request, std::size_t entries, bool throwing)
{
    // Counts from 10 to 256 have a reading. A caller with labels to fall back on passes throwing
    // as false, and gets an empty list outside that range instead of an error.
    if (entries < digits.size() || entries > fontSize) {
        if (!throwing)
            return {};
        if (entries < digits.size())
            throw TableError("too few entries to fix the wiring: " + printable(request.name) + " has "
                             + std::to_string(entries) + (entries == 1 ? " code" : " codes")
                             + "; the ten digits fix it, or --wiring-chars says which characters the codes stand for");
        throw TableError(printable(request.name) + " has " + std::to_string(entries)
                         + " codes, more than a font of 256 characters: --wiring-chars says which characters they "
                           "stand for");
    }
    std::vector<Reading> readings;
    // Ten to fifteen entries are taken for the digits and sixteen to thirty-one for the
    // hexadecimal ones, any surplus being unknown characters; from 32 on, the font readings below
    // are all there is. The order of pushing matters: learnWiringFrom replaces a reading by a
    // later one only if that fits better, so a tie goes to the earlier.
    if (entries < hexDigits.size())
        readings.push_back(
            byPosition("the ten digits 0-9" + (entries > digits.size() ? notNamed(entries - digits.size()) : ""),
                       charactersOf(digits, entries)));
    else if (entries < 32)
        readings.push_back(byPosition("the sixteen hexadecimal digits 0-9 A-F"
                                          + (entries > hexDigits.size() ? notNamed(entries - hexDigits.size()) : ""),
                                      charactersOf(hexDigits, entries)));
    // Tables written from 9 down, and the digits twice over (the second ten
    // often with their points lit).
    if (entries == digits.size())
        readings.push_back(byPosition("the ten digits 9 down to 0", charactersOf("9876543210", entries)));
    // Twenty entries thus get four readings: the hexadecimal digits with four unknown, the digits
    // twice, a font from 32 and a font from 0.
    if (entries == 2 * digits.size()) {
        Reading twice = byPosition("the ten digits 0-9 twice", charactersOf("01234567890123456789", entries));
        readings.push_back(std::move(twice));
    }
    if (entries > hexDigits.size()) {
        // A font from 32 has room for 224 entries before it passes 255; a longer table is left
        // with the font from 0.
        if (32 + entries <= fontSize)
            readings.push_back(fontFrom(32, entries));
        readings.push_back(fontFrom(0, entries));
    }
    return readings;
}

// The readings to try, the likeliest first: --wiring-chars alone; the
// labels, alone where they name most entries; the count of entries.
std::vector<Reading> readingsOf(const WiringRequest& request, const std::vector<TableEntry>& entries)
{
    if (request.characters) {
        const std::size_t named = request.characters->size();
        // Entry i takes byte i of the names, so the counts must agree exactly.
        if (named != entries.size())
            throw TableError("--wiring-chars names " + std::to_string(named) + " characters, and "
                             + printable(request.name) + " has " + std::to_string(entries.size())
                             + (entries.size() == 1 ? " code" : " codes"));
        Reading reading{"the characters \"" + printable(rt::utf8FromCp1251(*request.characters)) + "\"",
                        "from --wiring-chars", charactersOf(*request.characters, named),
                        std::vector<bool>(named, false)};
        return {std::move(reading)};
    }
    // Without labels the count is all there is to go by, so a count that allows no reading throws
    // here. With labels it merely adds nothing, since labelled still gives a reading.
    const std::size_t labels = labelCount(entries);
    if (labels == 0)
        return positionReadings(request, entries.size(), true);
    // Labels on some entries only (a comment on each line's first codes, a
    // range "0-4"): a reading by position that every label agrees with
    // names the rest, and comes first.
    const auto agreesWithLabels = [&](const Reading& reading) {
        // An entry without a label agrees with anything, while a position whose character is
        // unknown (-1) disagrees with a label there.
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].label >= 0 && entries[i].label != reading.characters[i])
                return false;
        return true;
    };
    std::vector<Reading> readings, others;
    if (labels < entries.size())
        for (Reading& reading : positionReadings(request, entries.size(), false))
            (agreesWithLabels(reading) ? readings : others).push_back(std::move(reading));
    readings.push_back(labelled(entries));
    // Readings that contradict a label are tried last, and only while fewer than half the entries
    // have labels: of 16 entries, 7 labels still let them in and 8 do not.
    if (2 * labels < entries.size())
        for (Reading& reading : others)
            readings.push_back(std::move(reading));
    return readings;
}

// Why the characters' shapes cannot fix the wiring on the layout, if they
// cannot: two segments that their built-in shapes light on the same
// entries, or no segment lit at all.
std::optional<std::string> whyUnfixable(const SegmentLayout& layout, const std::vector<std::span<const Code>>& shapes)
{
    // A segment's profile is the row of entries that light it. Two segments with equal profiles
    // could trade places without changing which entries light what, so their bits could not be
    // told apart.
    std::map<std::vector<bool>, int> segmentOfProfile;
    bool anyLit = false;
    for (std::size_t s = 0; s < layout.names.size(); ++s) {
        std::vector<bool> profile;
        bool lit = false;
        for (const std::span<const Code> entryShapes : shapes) {
            // An entry without shapes says nothing about segments and gets no place in the
            // profile. For the others, the first shape alone is looked at.
            if (entryShapes.empty())
                continue;
            profile.push_back(entryShapes.front() >> s & 1);
            lit = lit || profile.back();
        }
        // Segments that stay dark are passed over before the comparison; otherwise any two of them
        // would share an all-dark profile and be refused as alike.
        if (!lit)
            continue;
        anyLit = true;
        // emplace leaves a profile already there untouched, so at->second is then the earlier
        // segment and s the later one.
        const auto [at, fresh] = segmentOfProfile.emplace(profile, static_cast<int>(s));
        if (!fresh)
            return "segments " + std::string(layout.names[static_cast<std::size_t>(at->second)]) + " and "
                + std::string(layout.names[s]) + " are lit by the same entries";
    }
    if (!anyLit)
        return std::string("no entry stands for a character with a shape");
    return std::nullopt;
}

// The width of the table's codes: the widest notation or value, at least 1 and at most 32. The
// value 0x3F needs 6 bits, but an entry that notates 8 makes the table 8 wide. For common anode
// this decides how many bits tried inverts.
int bitsOf(const std::vector<TableEntry>& entries)
{
    int bits = 1;
    for (const TableEntry& entry : entries)
        bits = std::max({bits, entry.notatedBits, static_cast<int>(std::bit_width(entry.value))});
    return std::min(bits, 32);
}

// maskOf(8) is 0xFF. A width of 32 is taken apart because shifting a 32-bit value by 32 is
// undefined.
Code maskOf(int bits)
{
    return bits >= 32 ? ~Code{0} : (Code{1} << bits) - 1;
}

// One way of reading the table tried: a layout, what the entries stand
// for, a polarity, and how well the nearest wiring then fits.
struct Trial {
    // layout and reading are borrowed, not owned. learned copies the reading's words into its
    // result, which therefore does not depend on the trial.
    const SegmentLayout* layout = nullptr;
    const Reading* reading = nullptr;
    bool anode = false;
    WiringProblem problem;
    WiringFit fit;
};

Trial tried(const SegmentLayout& layout, const Reading& reading, const std::vector<std::span<const Code>>& shapes,
            const std::vector<TableEntry>& entries, int bits, bool anode)
{
    Trial trial{&layout, &reading, anode, {}, {}};
    trial.problem.layout = &layout;
    trial.problem.bits = bits;
    trial.problem.shapes = shapes;
    // A common-anode table lights a segment with a 0, so its codes are inverted and the solver
    // sees a set bit as lit in both polarities: 0xC0 in 8 bits becomes 0x3F. The mask drops the
    // ones that inverting brings in above the table's width.
    for (const TableEntry& entry : entries)
        trial.problem.lit.push_back(anode ? ~entry.value & maskOf(bits) : entry.value);
    trial.fit = nearestWiring(trial.problem);
    return trial;
}

// The fit is passed separately so that a rival wiring, which shares the trial's layout and
// polarity, can be put in the same words.
std::string wiringWords(const Trial& trial, const WiringFit& fit)
{
    return "--order " + orderText(*trial.layout, BitOrder{fit.segmentOfBit}) + (trial.anode ? " --anode" : "");
}

// Characters whose built-in shapes light some of the segments but not all:
// entries for them would tell apart wirings that differ in those.
std::string tellingCharacters(const ShapeBook& book, Code segments)
{
    std::string characters;
    int found = 0;
    for (const std::string_view range : {std::string_view("0123456789"), std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
                                         std::string_view("abcdefghijklmnopqrstuvwxyz-_=")})
        for (const char c : range) {
            const std::span<const Code> shapes = book.shapesOf(static_cast<unsigned char>(c));
            // A character that lights all the segments, or none, would look the same under either
            // wiring. The count comes last in the test, so it goes up for suitable characters
            // alone and the list ends at five, digits before letters.
            if (!shapes.empty() && (shapes.front() & segments) != 0 && (shapes.front() & segments) != segments
                && found++ < 5)
                characters += (characters.empty() ? "" : ", ") + std::string(1, c);
        }
    return characters;
}

// The segments the two wirings give different bits.
Code disputed(const WiringFit& one, const WiringFit& other)
{
    // A bit on segment 2 in one wiring and on segment 5 in the other adds both, 0b100100; a side
    // where it carries nothing (-1) adds none. The other wiring is read at the same indexes, so it
    // must have at least as many bits.
    Code segments = 0;
    for (std::size_t bit = 0; bit < one.segmentOfBit.size(); ++bit)
        if (one.segmentOfBit[bit] != other.segmentOfBit[bit])
            for (const int s : {one.segmentOfBit[bit], other.segmentOfBit[bit]})
                if (s >= 0)
                    segments |= Code{1} << s;
    return segments;
}

Code wiredSegments(const WiringFit& fit)
{
    Code wired = 0;
    for (const int segment : fit.segmentOfBit)
        if (segment >= 0)
            wired |= Code{1} << segment;
    return wired;
}

// An entry that fits no shape of its character, judged: the mistakes found
// in real tables, else its font's own shape (a digit has none).
void judge(LearnedEntry& entry, std::size_t index, std::vector<LearnedEntry>& entries, const Trial& trial,
           const FitMeasure& measure, const ShapeBook& book, const std::multimap<Code, std::size_t>& fittingOfSegments)
{
    // The tests below run in order and the first that holds decides. They read the other entries'
    // characters and fits but not their verdicts, so it makes no difference which entry is judged
    // first.
    const WiringProblem& problem = trial.problem;
    const auto character = static_cast<unsigned char>(entry.character);
    const Firmness firmness = book.firmnessOf(character);
    const Code point = trial.layout->point();
    const int off = std::popcount(entry.fit.tooMany | entry.fit.tooFew);
    const auto wrong = [&](Mistake mistake) {
        entry.verdict = Verdict::likelyWrong;
        entry.mistake = mistake;
    };
    // Comes before firmness is considered: a bit that carries no segment cannot be explained by
    // the way a font draws its character.
    if (entry.fit.strayBits)
        return wrong(Mistake::strayBit);
    for (std::size_t j = 0; j < entries.size(); ++j) {
        const LearnedEntry& other = entries[j];
        // An entry that fits its own character is no half of a swap, and two entries for the same
        // character would gain nothing by trading places.
        if (j == index || !other.shaped || other.character == entry.character || FitMeasure::exact(other.fit))
            continue;
        // Both directions must hold: if the codes for 2 and 5 changed places, the one at 2 fits a
        // shape of 5 and the one at 5 a shape of 2. A match one way only is left to the copy test.
        if (FitMeasure::exact(measure.against(problem.lit[index], problem.shapes[j]))
            && FitMeasure::exact(measure.against(problem.lit[j], problem.shapes[index]))) {
            entry.other = j;
            return wrong(Mistake::swapped);
        }
    }
    // For a loose character a different drawing proves little, so it passes as the font's own
    // before the moved-bit and copy tests.
    if (firmness == Firmness::loose)
        return void(entry.verdict = Verdict::ownShape);
    // One segment off is enough to suspect a copy for a fixed character; others need two.
    const int least = firmness == Firmness::fixed ? 1 : 2;
    // A bit moved to its neighbour is the nearer tale where it also gives
    // another entry's code.
    if (off >= 2)
        for (int bit = 0; bit + 1 < problem.bits; ++bit) {
            const Code lit = problem.lit[index];
            // A bit has moved only if one neighbour is set and the other clear, and then flipping
            // both swaps them. A lit code 0b0101 with bits 1 and 2 flipped is 0b0011: if that
            // fits, the bit stands at 2 and belongs at 1, so movedTo is 2 and movedFrom 1.
            if (((lit >> bit) & 1) == ((lit >> (bit + 1)) & 1))
                continue;
            if (FitMeasure::exact(measure.against(lit ^ (Code{3} << bit), problem.shapes[index]))) {
                const bool lower = (lit >> bit) & 1;
                entry.movedTo = lower ? bit : bit + 1;
                entry.movedFrom = lower ? bit + 1 : bit;
                return wrong(Mistake::movedBit);
            }
        }
    if (off >= least) {
        // The point is masked off here just as when the map was filled, so a copy is found even if
        // one of the two codes has its point lit. Several entries may share the same segments;
        // those for the same character are no copies and are passed over.
        const auto [from, to] = fittingOfSegments.equal_range(entry.fit.segments & ~point);
        for (auto at = from; at != to; ++at)
            if (entries[at->second].character != entry.character) {
                entry.other = at->second;
                return wrong(Mistake::copy);
            }
    }
    // A fixed character that matches no known pattern still counts as a mistake, whereas a less
    // firm one is left to its font.
    if (firmness == Firmness::fixed)
        return wrong(Mistake::segments);
    entry.verdict = Verdict::ownShape;
}

LearnedWiring learned(const WiringRequest& request, const Trial& trial, const ShapeBook& book,
                      std::vector<TableEntry> entries)
{
    const WiringFit& fit = trial.fit;
    LearnedWiring result;
    result.tableName = request.name;
    result.layout = trial.layout;
    result.anode = trial.anode;
    result.order = BitOrder{fit.segmentOfBit};
    result.unlearned = trial.layout->all() & ~wiredSegments(fit);
    result.characters = trial.reading->words;
    result.source = trial.reading->source;
    const std::vector<EntryFit> fits = entryFits(trial.problem, fit);
    std::multimap<Code, std::size_t> fittingOfSegments;
    // Two passes are needed: judge looks at entries on both sides of its own and at the map of
    // fitting codes, so everything must be in place first. Until then ownShape marks an entry
    // still to be judged. An entry whose character has no shapes keeps the default verdict and is
    // not judged.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        LearnedEntry entry;
        entry.entry = std::move(entries[i]);
        entry.character = trial.reading->characters[i];
        entry.shaped = !trial.problem.shapes[i].empty();
        entry.fit = fits[i];
        entry.withPoint = entry.shaped && (entry.fit.pointLit || trial.reading->withPoint[i]);
        if (entry.shaped && FitMeasure::exact(entry.fit))
            fittingOfSegments.emplace(entry.fit.segments & ~trial.layout->point(), i);
        else if (entry.shaped)
            entry.verdict = Verdict::ownShape;
        result.entries.push_back(std::move(entry));
    }
    const FitMeasure measure(trial.problem, fit);
    for (std::size_t i = 0; i < result.entries.size(); ++i)
        if (result.entries[i].verdict == Verdict::ownShape)
            judge(result.entries[i], i, result.entries, trial, measure, book, fittingOfSegments);
    return result;
}

} // namespace

std::size_t LearnedWiring::likelyWrong() const
{
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const LearnedEntry& entry) { return entry.likelyWrong(); }));
}

std::size_t LearnedWiring::ownShapes() const
{
    return static_cast<std::size_t>(std::count_if(
        entries.begin(), entries.end(), [](const LearnedEntry& entry) { return entry.verdict == Verdict::ownShape; }));
}

OwnCodes LearnedWiring::ownCodes() const
{
    OwnCodes own{tableName, {}, unlearned};
    // Noted in a pass of its own, because an entry without the point may come after the one with
    // it. Where the digits stand twice, the second ten with points, the first ten alone give
    // codes. Verdicts are not consulted, so a font's own shapes come through as the table draws
    // them.
    std::array<bool, 256> plain{};
    for (const LearnedEntry& entry : entries)
        if (entry.character >= 0 && !entry.withPoint)
            plain[static_cast<std::size_t>(entry.character)] = true;
    for (const LearnedEntry& entry : entries)
        if (entry.character >= 0 && !(entry.withPoint && plain[static_cast<std::size_t>(entry.character)]))
            own.codes.emplace_back(static_cast<unsigned char>(entry.character),
                                   entry.withPoint ? entry.fit.segments & ~layout->point() : entry.fit.segments);
    return own;
}

LearnedWiring learnWiring(const WiringRequest& request)
{
    return learnWiringFrom(request, readTableEntries(request.text, request.name));
}

LearnedWiring learnWiringFrom(const WiringRequest& request, std::vector<TableEntry> entries)
{
    const std::string name = printable(request.name);
    if (entries.empty())
        throw TableError("no codes found in " + name + " (such as 0x3F, 0b00111111, 8'h3F or $3F)");
    const std::vector<Reading> readings = readingsOf(request, entries);
    const int bits = bitsOf(entries);

    std::vector<const SegmentLayout*> layouts;
    for (const SegmentLayout& layout : segmentLayouts())
        if (!request.segments || *request.segments == layout.count)
            layouts.push_back(&layout);

    // The first obstacle met is kept with its layout's segment count. It serves as the message if
    // no trial could be made, or if the best one fits badly and the codes look too wide for it.
    std::optional<std::string> unfixable;
    int unfixableCount = 0;
    // Held by pointer so that bestBook stays valid when the vector grows, and kept to the end
    // because the trials hold spans the books gave out.
    std::vector<std::unique_ptr<ShapeBook>> books;
    std::optional<Trial> best, bestOtherPolarity;
    const ShapeBook* bestBook = nullptr;
    for (const SegmentLayout* layout : layouts) {
        books.push_back(std::make_unique<ShapeBook>(*layout));
        for (const Reading& reading : readings) {
            std::vector<std::span<const Code>> shapes;
            for (std::size_t i = 0; i < reading.characters.size(); ++i) {
                const int character = reading.characters[i];
                const ShapeBook& book = *books.back();
                // An unknown character gets an empty span, which keeps shapes in step with the
                // entries while saying nothing about the wiring.
                shapes.push_back(character < 0 ? std::span<const Code>()
                                     : reading.withPoint[i]
                                     ? book.shapesWithPointOf(static_cast<unsigned char>(character))
                                     : book.shapesOf(static_cast<unsigned char>(character)));
            }
            if (const auto why = whyUnfixable(*layout, shapes)) {
                if (!unfixable) {
                    unfixableCount = layout->count;
                    unfixable = "too few entries to fix the wiring of " + std::to_string(layout->count)
                        + " segments: taken for " + reading.words + ", the " + std::to_string(entries.size())
                        + " entries of " + name + " leave it open (" + *why
                        + "); entries for more characters (a font from 32, say) would fix it";
                }
                continue;
            }
            Trial cathode = tried(*layout, reading, shapes, entries, bits, false);
            Trial anode = tried(*layout, reading, shapes, entries, bits, true);
            // After the swap, cathode names the better of the two, whatever its polarity; the
            // trial's own anode flag tells which it is. On a tie common cathode stays in front.
            if (anode.fit.fitsBetterThan(cathode.fit))
                std::swap(cathode, anode);
            // The three are replaced together: the checks below compare best with the other
            // polarity of the same layout and reading, and look up characters in that layout's
            // book.
            if (!best || cathode.fit.fitsBetterThan(best->fit)) {
                best = std::move(cathode);
                bestOtherPolarity = std::move(anode);
                bestBook = books.back().get();
            }
        }
    }
    if (!best)
        throw TableError(*unfixable);

    const std::size_t shaped = best->problem.shapedCount();
    // Codes wider than the layout that fitted best, and its point, are
    // likely those of a larger layout their entries could not fix.
    if (2 * best->fit.misfits > shaped && unfixable && unfixableCount > best->layout->count
        && bits > best->layout->count + 1)
        throw TableError(*unfixable);
    // Exactly half is still accepted: of 10 shaped entries, 5 may misfit but not 6.
    if (2 * best->fit.misfits > shaped)
        throw TableError(name + " fits no wiring: at best " + std::to_string(best->fit.misfits) + " of its "
                         + std::to_string(shaped) + " entries fit no shape of their characters (taken for "
                         + best->reading->words + "); is it a table of segment codes?");
    if (bestOtherPolarity->fit.fitsAsWellAs(best->fit))
        throw TableError(name + " fits two wirings equally well: " + wiringWords(*best, best->fit) + " and "
                         + wiringWords(*bestOtherPolarity, bestOtherPolarity->fit) + " (taken for "
                         + best->reading->words
                         + "); entries for more characters, or --wiring-chars, would tell them apart");
    // Looks for a second wiring within the same layout, reading and polarity. The segments on
    // which the two disagree are what a further entry must tell apart, and these choose the
    // characters suggested in the message.
    if (const auto rival = equallyFittingRival(best->problem, best->fit)) {
        const Code open = disputed(best->fit, *rival);
        const std::string telling = tellingCharacters(*bestBook, open);
        throw TableError(name + " fits two wirings equally well: " + wiringWords(*best, best->fit) + " and "
                         + wiringWords(*best, *rival) + " (taken for " + best->reading->words + "); they differ in "
                         + best->layout->namesOf(open)
                         + ", and an entry for a character that lights some of those but not all"
                         + (telling.empty() ? "" : " (such as " + telling + ")")
                         + " would tell them apart, or --wiring-chars if the entries stand for other characters");
    }
    return learned(request, *best, *bestBook, std::move(entries));
}

} // namespace codes::wiring
