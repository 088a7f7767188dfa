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
};

struct LearnedEntry {
    TableEntry entry;
    // The character (a Windows-1251 byte) it was taken for; -1 for none.
    int character = -1;
    // Whether the character has shapes to be held against.
    bool shaped = false;
    EntryFit fit;

    bool fits() const { return !shaped || (fit.tooMany | fit.tooFew | fit.strayBits) == 0; }
};

// A display's wiring as its table shows it.
struct LearnedWiring {
    std::string tableName;
    const SegmentLayout* layout = nullptr;
    bool anode = false;
    // -1 for a bit that carries nothing the table shows.
    BitOrder order;
    // The segments no bit was found for: the table never lights them.
    Code unlearned = 0;
    // What the entries were taken for, in words ("the ten digits 0-9").
    std::string characters;
    std::vector<LearnedEntry> entries;

    std::size_t misfits() const;
    // The table's own code of each character it has an entry for, and the
    // segments it never lights.
    OwnCodes ownCodes() const;
};

// The wiring that brings the entries nearest the shapes of their
// characters, over the layouts and both polarities. Throws TableError, one
// line, when there are no codes, too few to fix the wiring, two wirings
// that fit equally well, or none that fits at all.
LearnedWiring learnWiring(const WiringRequest& request);

} // namespace codes::wiring
