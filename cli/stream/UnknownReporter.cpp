/*
 * Words each complaint about a character that could not be written in full, with its line and
 * column, counts it and hands the line to the caller's report function.
 */
#include "cli/stream/UnknownReporter.h"

#include "runtime/Utf8.h"

#include <cstdio>

namespace codes {

std::string UnknownReporter::placeOf(const Piece& piece, PositionCounter& position)
{
    // The counter only moves forward, so pieces must come in text order; for an earlier piece it
    // would stay put and give the later place.
    position.advanceTo(piece.at);
    char32_t point = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(piece.utf8.data());
    char what[64];
    // Length 0 marks a malformed byte, shown by its value. Control characters appear as U+ alone,
    // so that an LF cannot split the one-line report.
    if (rt::decodeUtf8At(p, p + piece.utf8.size(), point) == 0)
        std::snprintf(what, sizeof what, "byte 0x%02X", static_cast<unsigned>(*p));
    else if (point < 0x20 || point == 0x7F || (point >= 0x80 && point < 0xA0))
        std::snprintf(what, sizeof what, "U+%04X", static_cast<unsigned>(point));
    else
        std::snprintf(what, sizeof what, "'%.*s' (U+%04X)", static_cast<int>(piece.utf8.size()), piece.utf8.data(),
                      static_cast<unsigned>(point));
    return std::string(what) + " at line " + std::to_string(position.line) + ", column "
        + std::to_string(position.column);
}

void UnknownReporter::leftOut(const Piece& piece, PositionCounter& position)
{
    ++count_;
    report_("no code for " + placeOf(piece, position));
}

void UnknownReporter::withoutPoint(const Piece& piece, PositionCounter& position)
{
    ++count_;
    report_(placeOf(piece, position) + " drawn without its point: the wiring has no bit for it");
}

} // namespace codes
