/*
 * Splits blocks of input into characters and hands them to the writer, in bulk where the writer
 * has their output ready, otherwise one by one. With singleBytes_ each character is looked up
 * alone. Otherwise characters that occur in a row's find text gather in run_, and matchRun()
 * matches them together once another character ends the run. A run may continue over the end of a
 * block, so finish() has to follow the last scan().
 */
#include "cli/stream/TextScanner.h"

#include "convert/RowMatching.h"
#include "runtime/Cp1251.h"
#include "runtime/Utf8.h"

#include <algorithm>
#include <cstring>

namespace codes {

namespace {

// Input bytes scanned between two checks for output room.
constexpr std::size_t chunk = 4096;

std::string_view view(const unsigned char* p, std::size_t size)
{
    return std::string_view(reinterpret_cast<const char*>(p), size);
}

} // namespace

TextScanner::TextScanner(TextEncoding encoding, const CodeTable& table, OutputWriter& writer, OutputBuffer& out)
    : encoding_(encoding), table_(table), writer_(writer), out_(out), singleBytes_(table.singleByteRows())
{
    position_.everyByteACharacter = encoding == TextEncoding::Cp1251;
    for (const convert::TableRow& row : table.rows)
        for (const char c : row.find)
            inFindText_[static_cast<unsigned char>(c)] = true;
    inFindText_['\n'] = false;
    writer_.countFrom(position_);
}

// Characters whose output the writer has ready, each by one fixed-size
// copy: ASCII, and in UTF-8 the two-byte characters (Cyrillic among them).
const unsigned char* TextScanner::fastRun(const FastEntry* fast, const unsigned char* p, const unsigned char* stop,
                                          const unsigned char* end, char*& out) const
{
    char* o = out;
    if (encoding_ == TextEncoding::Cp1251) {
        while (p < stop) {
            const FastEntry& entry = fast[*p];
            if (!entry.size)
                break;
            // The whole entry is copied whatever its size, and o moves on by size alone, so the
            // next copy overwrites the surplus. scan() reserves a full entry per character for
            // this.
            std::memcpy(o, &entry, sizeof entry);
            o += entry.size;
            ++p;
        }
    } else {
        const std::int16_t* twoBytes = rt::cp1251Lookup().data();
        while (p < stop) {
            const unsigned char lead = *p;
            if (lead < 0x80) {
                const FastEntry& entry = fast[lead];
                if (!entry.size)
                    break;
                std::memcpy(o, &entry, sizeof entry);
                o += entry.size;
                ++p;
            } else if (lead >= 0xC2 && lead <= 0xDF && end - p >= 2 && (p[1] & 0xC0) == 0x80) {
                // The two bytes give the code point that indexes the table: D0 90 becomes 0x10 <<
                // 6 | 0x10 = 0x410.
                const int byte = twoBytes[((lead & 0x1F) << 6) | (p[1] & 0x3F)];
                if (byte < 0 || !fast[byte].size)
                    break;
                std::memcpy(o, &fast[byte], sizeof(FastEntry));
                o += fast[byte].size;
                p += 2;
            } else {
                break;
            }
        }
    }
    out = o;
    return p;
}

const unsigned char* TextScanner::slowCharacter(const unsigned char* p, const unsigned char* end)
{
    if (encoding_ == TextEncoding::Cp1251) {
        const std::string_view utf8 = rt::utf8OfCp1251Byte(*p);
        add(rt::cp1251ByteOf(rt::unicodeOfCp1251(*p)), Piece{utf8, p});
        return p + 1;
    }
    char32_t point = 0;
    const std::size_t size = rt::decodeUtf8At(p, end, point);
    // A malformed byte is passed on alone, and decoding resumes at the byte after it.
    if (size == 0) {
        add(-1, Piece{view(p, 1), p});
        return p + 1;
    }
    add(rt::cp1251ByteOf(point), Piece{view(p, size), p});
    return p + size;
}

void TextScanner::add(int cp1251, const Piece& piece)
{
    if (singleBytes_) {
        writer_.character(cp1251, piece);
        return;
    }
    if (cp1251 < 0 || !inFindText_[static_cast<std::size_t>(cp1251)]) {
        // The run goes out first, so that output keeps the order of the input.
        matchRun();
        writer_.kept(piece);
        return;
    }
    // The start is noted now because the run may be matched only in a later block, when position_
    // counts from other memory.
    if (run_.empty() && writer_.reports()) {
        position_.advanceTo(piece.at);
        runStart_ = position_;
    }
    run_ += static_cast<char>(cp1251);
    // Where each byte of run_ begins in runUtf8_: one ASCII and one Cyrillic letter give 0 and 1,
    // and matchRun() adds the end, 3.
    origin_.push_back(static_cast<std::uint32_t>(runUtf8_.size()));
    runUtf8_ += piece.utf8;
}

void TextScanner::matchRun()
{
    if (run_.empty())
        return;
    origin_.push_back(static_cast<std::uint32_t>(runUtf8_.size()));
    const auto* base = reinterpret_cast<const unsigned char*>(runUtf8_.data());
    // A run holds no LF, so its characters share the line of its first.
    PositionCounter inRun = runStart_;
    // Pieces point into runUtf8_, which is UTF-8 whatever the input's encoding.
    inRun.from = base;
    inRun.everyByteACharacter = false;
    writer_.countFrom(inRun);
    convert::visitPieces(run_, table_.rows, [&](std::size_t start, std::size_t length, std::size_t row) {
        const std::uint32_t from = origin_[start];
        const Piece piece{std::string_view(runUtf8_).substr(from, origin_[start + length] - from), base + from};
        if (row == convert::keptByte)
            writer_.kept(piece);
        else
            writer_.code(row, piece);
    });
    // The writer keeps a pointer to the counter, and inRun ends with this call.
    writer_.countFrom(position_);
    run_.clear();
    runUtf8_.clear();
    origin_.clear();
}

void TextScanner::scan(const unsigned char* begin, const unsigned char* end)
{
    position_.from = begin;
    const unsigned char* p = begin;
    while (p < end) {
        const unsigned char* stop = p + std::min<std::size_t>(static_cast<std::size_t>(end - p), chunk);
        // One character past stop may be a two-byte one.
        char* o = out_.reserve((static_cast<std::size_t>(stop - p) + 1) * sizeof(FastEntry));
        if (const FastEntry* fast = writer_.fast(); fast && singleBytes_)
            p = fastRun(fast, p, stop, end, o);
        // Committed before slowCharacter(), whose output goes to the same buffer. The next round
        // asks for fast() again, since that character may have changed it.
        out_.commit(o);
        if (p < stop)
            p = slowCharacter(p, end);
    }
    // Counts the rest of this block before the next scan() moves position_.from to another one.
    if (writer_.reports())
        position_.advanceTo(end);
}

void TextScanner::lineBreakFollows(std::string_view breaks)
{
    if (!singleBytes_) {
        // A CR that occurs in a find text may still extend the run, so nothing is settled yet.
        if (inFindText_[static_cast<unsigned char>(breaks[0])])
            return;
        matchRun();
    }
    writer_.lineBreakFollows(breaks);
}

void TextScanner::finish()
{
    matchRun();
}

} // namespace codes
