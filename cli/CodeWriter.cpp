#include "cli/CodeWriter.h"

#include "runtime/CodeText.h"
#include "runtime/Cp1251.h"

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
    }
    return std::string(text, size);
}

bool isDot(std::string_view utf8) { return utf8 == "." || utf8 == ","; }

} // namespace

CodeWriter::CodeWriter(const Options& options, const CodeTable& table, OutputBuffer& out, UnknownReporter& reporter)
    : options_(options), table_(table), out_(out), reporter_(reporter), format_(options.format),
      rowOfByte_(table.rowOfByte())
{
    verbatim_ = format_ == Format::Code && !options_.mergeDots && options_.order == naturalOrder;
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
    if (options_.mergeDots || format_ == Format::C || (format_ != Format::Code && written_ == 0))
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
    if (!options_.mergeDots)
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
    if (format_ == Format::Code)
        out_.put(piece.utf8);
    else
        reporter_.leftOut(piece, *position_);
}

// A dot after a code lights that code's decimal point instead of taking a
// code of its own, once per code.
bool CodeWriter::mergesAsPoint(const Piece& piece)
{
    if (!options_.mergeDots || !pending_ || pendingHasPoint_ || !isDot(piece.utf8))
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
    std::memcpy(at, entry.text, sizeof entry);
    out_.commit(at + entry.size);
}

void CodeWriter::writeCode(std::uint8_t code)
{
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

bool CodeWriter::finish()
{
    flushPending();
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
