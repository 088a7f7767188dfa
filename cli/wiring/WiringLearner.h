#pragma once

#include "cli/segments/Segments.h"
#include "cli/table/TableInForce.h"
#include "cli/wiring/TableReader.h"
#include "cli/wiring/WiringSolver.h"

#include <optional>
#include <string>
#include <vector>

namespace codes::wiring {

// What a board's own table is learned from.
struct WiringRequest {
    // The table's text, and its name for messages and as a hint to its
    // notation (see readTableEntries).
    std::string text;
    std::string name;
    // The only segment count tried; none tries every layout.
    std::optional<int> segments;
    // The characters the entries stand for, one Windows-1251 byte each;
    // none finds them from the count of entries.
    std::optional<std::string> characters;

    friend bool operator==(const WiringRequest&, const WiringRequest&) = default;
};

// How an entry stands against the shapes of its character.
enum class Verdict {
    // It fits one (with the point lit or not).
    fits,
    // It fits none, as its font draws the character: no fault.
    ownShape,
    // It looks like one of the mistakes found in real tables.
    likelyWrong,
};

// What an entry taken for a mistake looks like.
enum class Mistake {
    none,
    // The code of another entry (other), whose character it fits.
    copy,
    // The shape of another entry's character (other), which has its shape.
    swapped,
    // A bit set (movedTo) where its neighbour (movedFrom) would be.
    movedBit,
    // A bit that carries nothing, set or clear here against the others.
    strayBit,
    // A digit's segments, some too many or too few.
    segments,
};

struct LearnedEntry {
    TableEntry entry;
    // The character (a Windows-1251 byte) it was taken for; -1 for none.
    int character = -1;
    // Whether the character has shapes to be held against.
    bool shaped = false;
    // The character with its point: the table lights it, or its label says.
    bool withPoint = false;
    EntryFit fit;
    Verdict verdict = Verdict::fits;
    Mistake mistake = Mistake::none;
    std::size_t other = 0;
    int movedFrom = -1, movedTo = -1;

    bool fits() const { return verdict == Verdict::fits; }
    bool likelyWrong() const { return verdict == Verdict::likelyWrong; }
};

// A display's wiring as its table shows it.
struct LearnedWiring {
    std::string tableName;
    const SegmentLayout* layout = nullptr;
    bool anode = false;
    // -1 for a bit that carries nothing the table shows; two bits give the
    // same segment where both drive it.
    BitOrder order;
    // The segments no bit was found for: the table never lights them.
    Code unlearned = 0;
    // What the entries were taken for, in words ("the ten digits 0-9"), and
    // where that came from ("by position: the ten digits 0-9", "from the
    // comments").
    std::string characters;
    std::string source;
    std::vector<LearnedEntry> entries;

    // The entries that look like mistakes, and those drawn their own way.
    std::size_t likelyWrong() const;
    std::size_t ownShapes() const;
    // The table's own code of each character it has an entry for (an entry
    // with the point lit stands for its character only where none without
    // it does, and without the point), and the segments it never lights.
    OwnCodes ownCodes() const;
};

// The wiring that brings the entries nearest the shapes of their
// characters, over the layouts and both polarities. The characters are
// those --wiring-chars names, else those the table's labels say, else those
// the count of entries suggests. Throws TableError, one line, when there
// are no codes, too few to fix the wiring, two wirings that fit equally
// well, or none that fits at all.
LearnedWiring learnWiring(const WiringRequest& request);

// The same from entries already read (request.text unused).
LearnedWiring learnWiringFrom(const WiringRequest& request, std::vector<TableEntry> entries);

} // namespace codes::wiring
