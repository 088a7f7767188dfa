#include "cli/CodeWriter.h"

#include "runtime/CodeText.h"
#include "runtime/Cp1251.h"

#include <algorithm>
#include <cstring>

namespace codes {

namespace {

constexpr std::uint8_t segmentH = 0x80;

FastEntry entryOf(std::string_view text)
{
    FastEntry entry{};
    if (text.size() <= sizeof entry.text) {
        std::memcpy(entry.text, text.data(), text.size());
        entry.size = static_cast<std::uint8_t>(text.size());
    }
    return entry;
}

std::string formatted(Format format, std::uint8_t code)
{
    char text[16];
    std::size_t size = 0;
    switch (format) {
    case Format::Code:
        rt::writeCodeText(code, text);
        size = 4;
        break;
    case Format::C:
        text[0] = '0';
        text[1] = 'x';
        text[2] = rt::upperHexDigits[code >> 4];
        text[3] = rt::upperHexDigits[code & 0xF];
        size = 4;
        break;
    case Format::Hex:
        text[0] = rt::upperHexDigits[code >> 4];
        text[1] = rt::upperHexDigits[code & 0xF];
        size = 2;
        break;
    case Format::Dec:
        size = static_cast<std::size_t>(std::snprintf(text, sizeof text, "%u", code));
        break;
    case Format::Bin:
        text[0] = '0';
        text[1] = 'b';
        for (int bit = 7; bit >= 0; --bit)
            text[9 - bit] = (code >> bit) & 1 ? '1' : '0';
        size = 10;
        break;
    case Format::MapSeg7:
        break;
    }
    return std::string(text, size);
}

bool isDot(std::string_view utf8) { return utf8 == "." || utf8 == ","; }

// Frames of up to eight digits go as eight bytes, one per segment; wider
// frames as one such group per eight digits.
std::size_t frameWidth(const Options& options)
{
    return options.transpose ? (options.digits + 7) / 8 * 8 : options.digits;
}

} // namespace

CodeWriter::CodeWriter(const Options& options, const CodeTable& table, OutputBuffer& out, UnknownReporter& reporter)
    : options_(options), table_(table), out_(out), reporter_(reporter), format_(options.format),
      rowOfByte_(table.rowOfByte())
{
    verbatim_ = format_ == Format::Code && !options_.mergeDots && !options_.mergeColons
        && options_.order == naturalOrder && !options_.frames;
    if (!verbatim_)
        requireCodes(table_);
    for (const convert::TableRow& row : table_.rows)
        codeTextUtf8_.push_back(rt::utf8FromCp1251(row.code));

    for (int code = 0; code < 256; ++code) {
        int out = 0;
        for (int bit = 0; bit < 8; ++bit)
            if (code & (1 << options_.order[static_cast<std::size_t>(bit)]))
                out |= 1 << bit;
        ordered_[static_cast<std::size_t>(code)] = static_cast<std::uint8_t>(out);
    }
    const std::string separator = format_ == Format::C ? ", " : format_ == Format::Code ? "" : " ";
    for (int code = 0; code < 256; ++code) {
        const std::string text = formatted(format_, static_cast<std::uint8_t>(code));
        shown_[static_cast<std::size_t>(code)] = entryOf(text);
        separated_[static_cast<std::size_t>(code)] = entryOf(separator + text);
        onNewLine_[static_cast<std::size_t>(code)] = entryOf(",\n    " + text);
    }
    updateFast();
}

// Which characters may go by the table alone: every one in the code text
// (a row's code, or the character itself), only codes in hex, bin and dec
// once the first has been written (the rest are reported), none in C or
// while decimal points merge.
void CodeWriter::updateFast()
{
    fast_ = nullptr;
    if (options_.mergeDots || options_.mergeColons || options_.frames || format_ == Format::C
        || (format_ != Format::Code && written_ == 0))
        return;
    for (int byte = 0; byte < 256; ++byte) {
        const std::int32_t row = rowOfByte_[static_cast<std::size_t>(byte)];
        FastEntry& entry = fastTable_[static_cast<std::size_t>(byte)];
        if (row >= 0) {
            const auto r = static_cast<std::size_t>(row);
            if (verbatim_)
                entry = entryOf(codeTextUtf8_[r]);
            else
                entry = (format_ == Format::Code ? shown_ : separated_)[ordered_[*table_.codes[r]]];
        } else if (format_ == Format::Code && byte != 0x98) {
            entry = entryOf(rt::utf8FromCp1251(std::string(1, static_cast<char>(byte))));
        } else {
            entry = FastEntry{};
        }
    }
    fast_ = fastTable_.data();
}

void CodeWriter::code(std::size_t row, const Piece& piece)
{
    if (verbatim_) {
        out_.put(codeTextUtf8_[row]);
        return;
    }
    if (mergesAsPoint(piece))
        return;
    flushPending();
    pending_ = *table_.codes[row];
    pendingHasPoint_ = false;
    if (!options_.mergeDots && !options_.mergeColons)
        flushPending();
}

void CodeWriter::kept(const Piece& piece)
{
    if (verbatim_) {
        out_.put(piece.utf8);
        return;
    }
    if (mergesAsPoint(piece))
        return;
    flushPending();
    if (options_.frames)
        frameCharacter(piece);
    else if (format_ == Format::Code)
        out_.put(piece.utf8);
    else
        reporter_.leftOut(piece, *position_);
}

// A dot (or a colon) after a code lights that code's decimal point instead
// of taking a code of its own, once per code.
bool CodeWriter::mergesAsPoint(const Piece& piece)
{
    if (!pending_ || pendingHasPoint_)
        return false;
    if (!(options_.mergeDots && isDot(piece.utf8)) && !(options_.mergeColons && piece.utf8 == ":"))
        return false;
    pending_ = table_.anode ? (*pending_ & ~segmentH) : (*pending_ | segmentH);
    pendingHasPoint_ = true;
    return true;
}

void CodeWriter::flushPending()
{
    if (!pending_)
        return;
    const std::uint8_t code = *pending_;
    pending_.reset();
    writeCode(code);
}

void CodeWriter::copy(const FastEntry& entry)
{
    char* at = out_.reserve(sizeof entry);
    std::memcpy(at, &entry, sizeof entry);
    out_.commit(at + entry.size);
}

void CodeWriter::writeCode(std::uint8_t code)
{
    if (options_.frames) {
        lineStarted_ = true;
        if (frame_.size() < options_.digits)
            frame_.push_back(code);
        else
            ++cut_;
        return;
    }
    const std::uint8_t ordered = ordered_[code];
    if (format_ == Format::C) {
        arrayElement(ordered);
        return;
    }
    copy(written_++ ? separated_[ordered] : shown_[ordered]);
    if (written_ == 1)
        updateFast();
}

// Up to sixteen codes fit on the declaration's line; with more, the codes
// go sixteen to a line below it.
void CodeWriter::arrayElement(std::uint8_t code)
{
    if (written_ < 16) {
        firstLine_[written_++] = code;
        return;
    }
    if (written_ == 16) {
        out_.put("const unsigned char " + options_.name + "[] = {\n    ");
        for (std::size_t i = 0; i < 16; ++i)
            copy(i ? separated_[firstLine_[i]] : shown_[firstLine_[i]]);
        codesOnLine_ = 16;
    }
    ++written_;
    if (codesOnLine_ == 16) {
        copy(onNewLine_[code]);
        codesOnLine_ = 1;
    } else {
        copy(separated_[code]);
        ++codesOnLine_;
    }
}

void CodeWriter::lineBreakFollows(std::string_view breaks)
{
    flushPending();
    // The line ends here whatever follows: the LF comes next, or nothing
    // (a final line break that is dropped).
    if (options_.frames && breaks.find('\n') != std::string_view::npos && !lineEndedEarly_) {
        endFrame();
        lineEndedEarly_ = true;
    }
}

// In frames, LF ends the line, CR is part of its end, and anything else
// without a code is left out.
void CodeWriter::frameCharacter(const Piece& piece)
{
    if (piece.utf8 == "\n") {
        if (lineEndedEarly_)
            lineEndedEarly_ = false;
        else
            endFrame();
        return;
    }
    lineStarted_ = true;
    if (piece.utf8 != "\r")
        reporter_.leftOut(piece, *position_);
}

void CodeWriter::endFrame()
{
    if (cut_)
        reporter_.cut("line " + std::to_string(frameLine_) + " has " + std::to_string(options_.digits + cut_)
                      + " digits, more than " + std::to_string(options_.digits) + ": the rest is left out");
    const std::uint8_t blank = table_.anode ? 0xFF : 0x00;
    frame_.resize(options_.digits, blank);
    if (options_.reverseDigits)
        std::reverse(frame_.begin(), frame_.end());
    frameOut_.clear();
    if (options_.transpose) {
        // Byte k of a group carries the segment that bit k carries in a
        // code; its bit d is digit d of the group.
        for (std::size_t group = 0; group < options_.digits; group += 8) {
            for (std::size_t k = 0; k < 8; ++k) {
                const int segment = options_.order[k];
                std::uint8_t byte = 0;
                for (std::size_t d = 0; d < 8 && group + d < options_.digits; ++d)
                    if (frame_[group + d] & (1 << segment))
                        byte = static_cast<std::uint8_t>(byte | (1 << d));
                frameOut_.push_back(byte);
            }
        }
    } else {
        for (const std::uint8_t code : frame_)
            frameOut_.push_back(ordered_[code]);
    }
    writeFrame(frameOut_);
    frame_.clear();
    cut_ = 0;
    lineStarted_ = false;
    ++frameLine_;
}

// One line per frame; in C, one row of a two-dimensional array whose first
// size the compiler counts, since frames go out before the last is read.
void CodeWriter::writeFrame(const std::vector<std::uint8_t>& bytes)
{
    if (format_ == Format::C) {
        if (framesWritten_ == 0)
            out_.put("const unsigned char " + options_.name + "[][" + std::to_string(frameWidth(options_))
                     + "] = {\n    { ");
        else
            out_.put(",\n    { ");
        for (std::size_t i = 0; i < bytes.size(); ++i)
            copy(i ? separated_[bytes[i]] : shown_[bytes[i]]);
        out_.put(" }");
    } else {
        if (framesWritten_)
            out_.put('\n');
        for (std::size_t i = 0; i < bytes.size(); ++i)
            copy(i ? separated_[bytes[i]] : shown_[bytes[i]]);
    }
    ++framesWritten_;
}

bool CodeWriter::finish()
{
    flushPending();
    if (options_.frames) {
        // A last line without a line break is a frame when it holds
        // anything.
        if (lineStarted_)
            endFrame();
        if (format_ != Format::C)
            return true;
        if (framesWritten_ == 0)
            return false;
        out_.put("\n};");
        return true;
    }
    if (format_ != Format::C)
        return true;
    if (written_ == 0)
        return false;
    if (written_ > 16) {
        out_.put("\n};");
        return true;
    }
    out_.put("const unsigned char " + options_.name + "[] = { ");
    for (std::size_t i = 0; i < written_; ++i)
        copy(i ? separated_[firstLine_[i]] : shown_[firstLine_[i]]);
    out_.put(" };");
    return true;
}

} // namespace codes
