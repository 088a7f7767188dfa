#pragma once

#include "cli/table/CodeTable.h"
#include "cli/stream/OutputWriter.h"
#include "cli/io/OutputBuffer.h"
#include "cli/io/TextEncoding.h"
#include "cli/stream/UnknownReporter.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace codes {

// Walks text block by block, character by character, and hands each to the
// writer: looked up alone when every find text of the table is one
// character, or else gathered into runs that are matched as the window
// matches its text. Blocks must end on a character boundary, except the
// last.
class TextScanner {
public:
    TextScanner(TextEncoding encoding, const CodeTable& table, OutputWriter& writer, OutputBuffer& out);

    void scan(const unsigned char* begin, const unsigned char* end);
    // The text continues with CR or LF (breaks[0], then maybe breaks[1]), or
    // ends there: what waits on the next character may go out.
    void lineBreakFollows(std::string_view breaks);
    // The text has ended.
    void finish();

private:
    const unsigned char* fastRun(const FastEntry* fast, const unsigned char* p, const unsigned char* stop,
                                 const unsigned char* end, char*& out) const;
    const unsigned char* slowCharacter(const unsigned char* p, const unsigned char* end);
    void add(int cp1251, const Piece& piece);
    void matchRun();

    TextEncoding encoding_;
    const CodeTable& table_;
    OutputWriter& writer_;
    OutputBuffer& out_;
    bool singleBytes_;
    PositionCounter position_;

    // Runs, for tables with longer find texts: a run ends at a character
    // that no find text holds (LF among them), so no match spans two runs.
    std::array<bool, 256> inFindText_{};
    std::string run_;                   // the run in Windows-1251
    std::string runUtf8_;               // and as UTF-8
    std::vector<std::uint32_t> origin_; // where each byte of run_ starts in runUtf8_
    PositionCounter runStart_;
};

} // namespace codes
