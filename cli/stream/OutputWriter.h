#pragma once

#include "cli/formats/CodeListing.h"
#include "cli/stream/CodeTexts.h"
#include "cli/options/Options.h"
#include "cli/stream/FrameWriter.h"
#include "cli/io/OutputBuffer.h"
#include "cli/stream/PointMerger.h"
#include "cli/stream/StreamWriter.h"
#include "cli/table/TableInForce.h"
#include "cli/stream/UnknownReporter.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace codes {

// What the options tell a format's writer.
FormatContext contextOf(const Options& options);

// Writes characters and the codes of rows in the format the options ask
// for, with the bit order, the merged points and the report of characters
// left out; or, in frames, one line of input as one frame of a fixed number
// of digits.
class OutputWriter {
public:
    // Throws TableError when the options work with codes as numbers and a
    // row's code text is not one.
    OutputWriter(const Options& options, const TableInForce& table, OutputBuffer& out, UnknownReporter& reporter);

    // What each Windows-1251 byte writes in the present state, when that
    // state does not change by writing it; nullptr when no character may
    // skip character(). Changes only in calls to this writer.
    const FastEntry* fast() const { return fast_; }

    // Where the pieces handed in next are counted from, for reports.
    void countFrom(PositionCounter& position) { position_ = &position; }
    // Whether reports need the position of pieces at all: characters left
    // out, cut from frames, or drawn without their point.
    bool reports() const { return !copiesUnknown_ || frames_ || table_.pointless(); }

    // A character looked up alone: its Windows-1251 byte, or -1 for one the
    // code page does not have (or a malformed byte).
    void character(int cp1251, const Piece& piece)
    {
        const std::int32_t row = cp1251 < 0 ? -1 : rowOfByte_[static_cast<std::size_t>(cp1251)];
        if (row >= 0)
            code(static_cast<std::size_t>(row), piece);
        else
            kept(piece);
    }
    // A piece of text that a row replaced.
    void code(std::size_t row, const Piece& piece);
    // A character no row replaced.
    void kept(const Piece& piece);
    // The text continues with CR or LF (breaks, one or two characters), or
    // ends there.
    void lineBreakFollows(std::string_view breaks);
    // Ends the output. False when nothing valid can be written: a C array
    // needs at least one code.
    bool finish();

    // Whether output goes out as the rows' code texts, with no code worked
    // with as a number.
    bool verbatim() const { return verbatim_; }
    // Whether characters without a row are copied into the output.
    bool copiesUnknown() const { return copiesUnknown_; }

    // For a toolchain format: the codes, each with its character, go into
    // listed instead of the output, from now on.
    void listInto(std::vector<ListedCode>& listed) { listed_ = &listed; }

private:
    // Whether the piece lit the waiting code's point instead of taking a
    // code of its own.
    bool mergedIntoPoint(const Piece& piece);
    void flushPending();
    void writeCode(Code code);
    void updateFast();
    void writeReversed();

    const TableInForce& table_;
    const std::vector<std::optional<Code>>& codes_;
    OutputBuffer& out_;
    UnknownReporter& reporter_;
    PositionCounter* position_ = nullptr;
    const BitOrder& order_;
    std::unique_ptr<FormatWriter> format_;
    Punctuation punctuation_;
    CodeTexts texts_;
    bool copiesUnknown_;
    bool frames_;
    bool verbatim_;
    PointMerger merger_;
    StreamWriter stream_;
    std::unique_ptr<Drawing> drawing_;
    std::optional<FrameWriter> frameWriter_;
    // Turned or mirrored: segments move, and (outside frames) the codes and
    // copied characters wait to go out back to front.
    bool moves_;
    bool reversed_;
    std::vector<std::variant<Code, std::string>> held_;
    // A toolchain format's codes, and the Windows-1251 byte of the
    // character of the code written next (-1 for none).
    std::vector<ListedCode>* listed_ = nullptr;
    int character_ = -1;

    const std::array<std::int32_t, 256>& rowOfByte_;
    std::vector<std::string> codeTextUtf8_;
    // Per byte: its output once no separator question is left.
    std::array<FastEntry, 256> fastTable_{};
    const FastEntry* fast_ = nullptr;
};

} // namespace codes
