#include "cli/wiring/WiringLearner.h"

#include "cli/table/CodeTable.h"
#include "cli/io/Printable.h"
#include "cli/wiring/CharacterShapes.h"
#include "runtime/Cp1251.h"

#include <algorithm>
#include <bit>
#include <map>
#include <memory>

namespace codes::wiring {

namespace {

constexpr std::string_view digits = "0123456789";
constexpr std::string_view hexDigits = "0123456789ABCDEF";
constexpr std::size_t fontSize = 256;

// What the entries may stand for: a character for each, -1 for one not
// known.
struct Reading {
    std::string words;
    std::vector<int> characters;
};

Reading readingOf(std::string words, std::string_view named, std::size_t entries)
{
    Reading reading{std::move(words), {}};
    for (std::size_t i = 0; i < entries; ++i)
        reading.characters.push_back(i < named.size() ? static_cast<unsigned char>(named[i]) : -1);
    return reading;
}

Reading fontFrom(int first, std::size_t entries)
{
    Reading reading{"a font from " + std::to_string(first) + " (the characters " + std::to_string(first) + " to "
                        + std::to_string(first + static_cast<int>(entries) - 1) + ")",
                    {}};
    for (std::size_t i = 0; i < entries; ++i)
        reading.characters.push_back(first + static_cast<int>(i));
    return reading;
}

std::string notNamed(std::size_t count)
{
    return ", then " + std::to_string(count) + (count == 1 ? " entry" : " entries")
        + " for characters not known (--wiring-chars names them)";
}

// The readings the count of entries allows, the likeliest first.
std::vector<Reading> readingsOf(const WiringRequest& request, std::size_t entries)
{
    if (request.characters) {
        const std::size_t named = request.characters->size();
        if (named != entries)
            throw TableError("--wiring-chars names " + std::to_string(named) + " characters, and "
                             + printable(request.name) + " has " + std::to_string(entries)
                             + (entries == 1 ? " code" : " codes"));
        return {readingOf("the characters \"" + printable(rt::utf8FromCp1251(*request.characters)) + "\"",
                          *request.characters, entries)};
    }
    if (entries < digits.size())
        throw TableError("too few entries to fix the wiring: " + printable(request.name) + " has "
                         + std::to_string(entries) + (entries == 1 ? " code" : " codes")
                         + "; the ten digits fix it, or --wiring-chars says which characters the codes stand for");
    if (entries > fontSize)
        throw TableError(printable(request.name) + " has " + std::to_string(entries)
                         + " codes, more than a font of 256 characters: --wiring-chars says which characters they "
                           "stand for");
    std::vector<Reading> readings;
    if (entries < hexDigits.size())
        readings.push_back(
            readingOf("the ten digits 0-9" + (entries > digits.size() ? notNamed(entries - digits.size()) : ""), digits,
                      entries));
    else if (entries < 32)
        readings.push_back(readingOf("the sixteen hexadecimal digits 0-9 A-F"
                                         + (entries > hexDigits.size() ? notNamed(entries - hexDigits.size()) : ""),
                                     hexDigits, entries));
    if (entries > hexDigits.size()) {
        if (32 + entries <= fontSize)
            readings.push_back(fontFrom(32, entries));
        readings.push_back(fontFrom(0, entries));
    }
    return readings;
}

// Why the characters' shapes cannot fix the wiring on the layout, if they
// cannot: two segments that their built-in shapes light on the same
// entries, or no segment lit at all.
std::optional<std::string> whyUnfixable(const SegmentLayout& layout, const std::vector<std::span<const Code>>& shapes)
{
    std::map<std::vector<bool>, int> segmentOfProfile;
    bool anyLit = false;
    for (std::size_t s = 0; s < layout.names.size(); ++s) {
        std::vector<bool> profile;
        bool lit = false;
        for (const std::span<const Code> entryShapes : shapes) {
            if (entryShapes.empty())
                continue;
            profile.push_back(entryShapes.front() >> s & 1);
            lit = lit || profile.back();
        }
        if (!lit)
            continue;
        anyLit = true;
        const auto [at, fresh] = segmentOfProfile.emplace(profile, static_cast<int>(s));
        if (!fresh)
            return "segments " + std::string(layout.names[static_cast<std::size_t>(at->second)]) + " and "
                + std::string(layout.names[s]) + " are lit by the same entries";
    }
    if (!anyLit)
        return std::string("no entry stands for a character with a shape");
    return std::nullopt;
}

int bitsOf(const std::vector<TableEntry>& entries)
{
    int bits = 1;
    for (const TableEntry& entry : entries)
        bits = std::max({bits, entry.notatedBits, static_cast<int>(std::bit_width(entry.value))});
    return std::min(bits, 32);
}

Code maskOf(int bits)
{
    return bits >= 32 ? ~Code{0} : (Code{1} << bits) - 1;
}

// One way of reading the table tried: a layout, what the entries stand
// for, a polarity, and how well the nearest wiring then fits.
struct Trial {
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
    for (const TableEntry& entry : entries)
        trial.problem.lit.push_back(anode ? ~entry.value & maskOf(bits) : entry.value);
    trial.fit = nearestWiring(trial.problem);
    return trial;
}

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
            if (!shapes.empty() && (shapes.front() & segments) != 0 && (shapes.front() & segments) != segments
                && found++ < 5)
                characters += (characters.empty() ? "" : ", ") + std::string(1, c);
        }
    return characters;
}

// The segments the two wirings give different bits.
Code disputed(const WiringFit& one, const WiringFit& other)
{
    Code segments = 0;
    for (std::size_t bit = 0; bit < one.segmentOfBit.size(); ++bit)
        if (one.segmentOfBit[bit] != other.segmentOfBit[bit])
            for (const int s : {one.segmentOfBit[bit], other.segmentOfBit[bit]})
                if (s >= 0)
                    segments |= Code{1} << s;
    return segments;
}

// The fit as it is taken: a segment whose bit no shaped entry sets is not
// learned, and the point takes the one bit left when it is the only
// segment not learned and most entries leave that bit clear (an entry
// that sets it then lights the point).
WiringFit taken(const Trial& trial, WiringFit fit)
{
    const SegmentLayout& layout = *trial.layout;
    const std::vector<std::size_t> setCount = trial.problem.setCounts();
    const std::size_t shaped = trial.problem.shapedCount();
    Code wired = 0;
    for (std::size_t bit = 0; bit < fit.segmentOfBit.size(); ++bit) {
        int& segment = fit.segmentOfBit[bit];
        if (segment >= 0 && setCount[bit] == 0)
            segment = -1;
        if (segment >= 0)
            wired |= Code{1} << segment;
    }
    const auto free = std::find(fit.segmentOfBit.begin(), fit.segmentOfBit.end(), -1);
    const bool oneFree =
        free != fit.segmentOfBit.end() && std::find(free + 1, fit.segmentOfBit.end(), -1) == fit.segmentOfBit.end();
    if ((layout.all() & ~wired) == layout.point() && oneFree
        && 2 * setCount[static_cast<std::size_t>(free - fit.segmentOfBit.begin())] < shaped)
        *free = std::countr_zero(layout.point());
    return fit;
}

Code wiredSegments(const WiringFit& fit)
{
    Code wired = 0;
    for (const int segment : fit.segmentOfBit)
        if (segment >= 0)
            wired |= Code{1} << segment;
    return wired;
}

LearnedWiring learned(const WiringRequest& request, const Trial& trial, std::vector<TableEntry> entries)
{
    const WiringFit fit = taken(trial, trial.fit);
    LearnedWiring result;
    result.tableName = request.name;
    result.layout = trial.layout;
    result.anode = trial.anode;
    result.order = BitOrder{fit.segmentOfBit};
    result.unlearned = trial.layout->all() & ~wiredSegments(fit);
    result.characters = trial.reading->words;
    const std::vector<EntryFit> fits = entryFits(trial.problem, fit);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        LearnedEntry entry;
        entry.entry = std::move(entries[i]);
        entry.character = trial.reading->characters[i];
        entry.shaped = !trial.problem.shapes[i].empty();
        entry.fit = fits[i];
        // Many tables carry no point at all; the report says so once, and
        // the shapes that light it are not held against them for it.
        if (result.unlearned & trial.layout->point())
            entry.fit.tooFew &= ~trial.layout->point();
        result.entries.push_back(std::move(entry));
    }
    return result;
}

} // namespace

std::size_t LearnedWiring::misfits() const
{
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const LearnedEntry& entry) { return !entry.fits(); }));
}

OwnCodes LearnedWiring::ownCodes() const
{
    OwnCodes own{tableName, {}, unlearned};
    for (const LearnedEntry& entry : entries)
        if (entry.character >= 0)
            own.codes.emplace_back(static_cast<unsigned char>(entry.character), entry.fit.segments);
    return own;
}

LearnedWiring learnWiring(const WiringRequest& request)
{
    const std::string name = printable(request.name);
    std::vector<TableEntry> entries = readTableEntries(request.text, request.name);
    if (entries.empty())
        throw TableError("no codes found in " + name + " (such as 0x3F, 0b00111111, 8'h3F or $3F)");
    const std::vector<Reading> readings = readingsOf(request, entries.size());
    const int bits = bitsOf(entries);

    std::vector<const SegmentLayout*> layouts;
    for (const SegmentLayout& layout : segmentLayouts())
        if (!request.segments || *request.segments == layout.count)
            layouts.push_back(&layout);

    std::optional<std::string> unfixable;
    std::vector<std::unique_ptr<ShapeBook>> books;
    std::optional<Trial> best, bestOtherPolarity;
    const ShapeBook* bestBook = nullptr;
    for (const SegmentLayout* layout : layouts) {
        books.push_back(std::make_unique<ShapeBook>(*layout));
        for (const Reading& reading : readings) {
            std::vector<std::span<const Code>> shapes;
            for (const int character : reading.characters)
                shapes.push_back(character < 0 ? std::span<const Code>()
                                               : books.back()->shapesOf(static_cast<unsigned char>(character)));
            if (const auto why = whyUnfixable(*layout, shapes)) {
                if (!unfixable)
                    unfixable = "too few entries to fix the wiring of " + std::to_string(layout->count)
                        + " segments: taken for " + reading.words + ", the " + std::to_string(entries.size())
                        + " entries of " + name + " leave it open (" + *why
                        + "); entries for more characters (a font from 32, say) would fix it";
                continue;
            }
            Trial cathode = tried(*layout, reading, shapes, entries, bits, false);
            Trial anode = tried(*layout, reading, shapes, entries, bits, true);
            if (anode.fit.fitsBetterThan(cathode.fit))
                std::swap(cathode, anode);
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
    if (2 * best->fit.misfits > shaped)
        throw TableError(name + " fits no wiring: at best " + std::to_string(best->fit.misfits) + " of its "
                         + std::to_string(shaped) + " entries fit no shape of their characters (taken for "
                         + best->reading->words + "); is it a table of segment codes?");
    if (bestOtherPolarity->fit.fitsAsWellAs(best->fit))
        throw TableError(name + " fits two wirings equally well: " + wiringWords(*best, taken(*best, best->fit))
                         + " and " + wiringWords(*bestOtherPolarity, taken(*bestOtherPolarity, bestOtherPolarity->fit))
                         + " (taken for " + best->reading->words
                         + "); entries for more characters, or --wiring-chars, would tell them apart");
    if (const auto rival = equallyFittingRival(best->problem, best->fit)) {
        const Code open = disputed(best->fit, *rival);
        const std::string telling = tellingCharacters(*bestBook, open);
        throw TableError(name + " fits two wirings equally well: " + wiringWords(*best, taken(*best, best->fit))
                         + " and " + wiringWords(*best, taken(*best, *rival)) + " (taken for " + best->reading->words
                         + "); they differ in " + best->layout->namesOf(open)
                         + ", and an entry for a character that lights some of those but not all"
                         + (telling.empty() ? "" : " (such as " + telling + ")")
                         + " would tell them apart, or --wiring-chars if the entries stand for other characters");
    }
    return learned(request, *best, std::move(entries));
}

} // namespace codes::wiring
