#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace codes {

// Line and column of the characters of a text read front to back: lines
// end at LF, and every byte that starts a character starts a column (in
// UTF-8 a continuation byte does not, in Windows-1251 every byte does).
struct PositionCounter {
    const unsigned char* from = nullptr;
    std::size_t line = 1;
    std::size_t column = 1;
    bool everyByteACharacter = false;

    // Counts on to p (at or behind from).
    void advanceTo(const unsigned char* p)
    {
        for (; from < p; ++from) {
            if (*from == '\n') {
                ++line;
                column = 1;
            } else if (everyByteACharacter || (*from & 0xC0) != 0x80) {
                ++column;
            }
        }
    }
};

// A character as the writers see it: its text in UTF-8 (a malformed byte is
// itself), and where it starts in the text being counted.
struct Piece {
    std::string_view utf8;
    const unsigned char* at = nullptr;
};

// Reports on standard error, one line each (without the newline).
using ReportLine = std::function<void(std::string_view)>;

// Says which character had no code, and where.
class UnknownReporter {
public:
    explicit UnknownReporter(ReportLine report) : report_(std::move(report)) {}

    // A character without a row, left out; position says where it is.
    void leftOut(const Piece& piece, PositionCounter& position);
    // A character written without its point, which no bit of the wiring
    // carries; position says where it is. Counted as one left out.
    void withoutPoint(const Piece& piece, PositionCounter& position);
    // Characters left out for another reason, said by text.
    void cut(const std::string& text)
    {
        ++count_;
        report_(text);
    }

    std::size_t count() const { return count_; }

private:
    // The piece as the reports name it, and where it is.
    static std::string placeOf(const Piece& piece, PositionCounter& position);

    ReportLine report_;
    std::size_t count_ = 0;
};

} // namespace codes
