/*
 * Converts UTF-8 text into indicator codes by looking its characters up in a table as
 * Windows-1251. The Converter prepares the table once; each call of convert() walks the text and
 * hands every piece to a Run, through code() when a row matched and kept() when none did. The Run
 * holds back the latest code so that a dot can still merge into it, then writes it in the chosen
 * format through a block buffer. Run::finish() must follow the last piece, and the buffer hands
 * over its remainder only when the Run is destroyed.
 */
#include "cli/CodesConverter.h"

#include "runtime/Utf8.h"
#include "convert/RowMatching.h"
#include "runtime/Cp1251.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace codes {

namespace {

// The decimal point's bit in a code as the table has it, before order_ rearranges the bits for
// output.
constexpr std::uint8_t segmentH = 0x80;

// The Windows-1251 byte of each Unicode character up to the highest one the
// code page has, or -1.
const std::vector<std::int16_t>& cp1251Bytes()
{
    static const std::vector<std::int16_t> bytes = [] {
        // The size leaves room above U+2122, the highest character of Windows-1251; readers must
        // compare a code point with it before indexing.
        std::vector<std::int16_t> table(0x2200, -1);
        for (int byte = 0; byte < 256; ++byte) {
            const char32_t point = rt::unicodeOfCp1251(static_cast<unsigned char>(byte));
            if (point < table.size())
                table[point] = static_cast<std::int16_t>(byte);
        }
        return table;
    }();
    return bytes;
}

// Output in large blocks.
class OutputBuffer {
public:
    // commit() keeps used_ below capacity, so the extra slack bytes guarantee room for one more
    // short text. The writer is kept by reference and must outlive the buffer, whose destructor
    // still calls it.
    explicit OutputBuffer(const Writer& write) : write_(write) { buffer_.resize(capacity + slack); }
    ~OutputBuffer() { flush(); }

    // At least n bytes of room (n up to slack); commit what was used.
    char* room(std::size_t n)
    {
        if (used_ + n > buffer_.size())
            flush();
        return buffer_.data() + used_;
    }
    void commit(std::size_t n)
    {
        used_ += n;
        if (used_ >= capacity)
            flush();
    }
    void put(std::string_view text)
    {
        // Long text skips the buffer, so what is already buffered has to go out first to keep the
        // order.
        if (text.size() > slack) {
            flush();
            write_(text);
            return;
        }
        std::memcpy(room(text.size()), text.data(), text.size());
        commit(text.size());
    }
    void flush()
    {
        if (used_)
            write_(std::string_view(buffer_.data(), used_));
        used_ = 0;
    }

    static constexpr std::size_t capacity = 1 << 20;
    static constexpr std::size_t slack = 64;

private:
    const Writer& write_;
    std::string buffer_;
    std::size_t used_ = 0;
};

// A short text kept inline, for copying with one fixed-size move.
struct Rendered {
    // Half of slack, 32 bytes, so copying the whole array always fits in the room the buffer can
    // give.
    char bytes[OutputBuffer::slack / 2];
    std::uint8_t size = 0;
};

// The text must fit in the 32 bytes. The longest one a Run renders is a binary code on a new line:
// 6 bytes of comma, line feed and indent plus 10 of digits, 16 in all. Table texts are checked
// with fitsRendered() first.
Rendered render(std::string_view text)
{
    Rendered r{};
    std::memcpy(r.bytes, text.data(), text.size());
    r.size = static_cast<std::uint8_t>(text.size());
    return r;
}

bool fitsRendered(std::string_view text) { return text.size() <= sizeof(Rendered::bytes); }

// order[bit] names the source bit that lands in output bit "bit". With order[0] equal to 7 and the
// other entries covering bits 0 to 6, code 0x80 becomes 0x01.
std::array<std::uint8_t, 256> orderTable(const BitOrder& order)
{
    std::array<std::uint8_t, 256> table{};
    for (int code = 0; code < 256; ++code) {
        int out = 0;
        for (int bit = 0; bit < 8; ++bit)
            if (code & (1 << order[bit]))
                out |= 1 << bit;
        table[code] = static_cast<std::uint8_t>(out);
    }
    return table;
}

// Code 0x3F gives "$3F,", "0x3F", "3F", "63" or "0b00111111". In the binary form bit 7 lands at
// text[2] and bit 0 at text[9], just before the terminator.
std::string formatted(Format format, std::uint8_t code)
{
    char text[16];
    switch (format) {
    case Format::Code: std::snprintf(text, sizeof text, "$%02X,", code); break;
    case Format::C: std::snprintf(text, sizeof text, "0x%02X", code); break;
    case Format::Hex: std::snprintf(text, sizeof text, "%02X", code); break;
    case Format::Dec: std::snprintf(text, sizeof text, "%u", code); break;
    case Format::Bin:
        std::strcpy(text, "0b");
        for (int bit = 7; bit >= 0; --bit)
            text[9 - bit] = (code >> bit) & 1 ? '1' : '0';
        text[10] = '\0';
        break;
    }
    return text;
}

bool isDot(std::string_view piece) { return piece == "." || piece == ","; }

} // namespace

// One conversion: the state that lives for one call.
class Converter::Run {
public:
    Run(const Converter& converter, std::string_view input, const Writer& write, const Writer& report)
        : c_(converter), input_(input), out_(write), report_(report), order_(orderTable(converter.options_.order))
    {
        const Format format = c_.options_.format;
        // The Code format needs no separator because each of its codes ends with its own comma.
        const std::string separator = format == Format::C ? ", " : format == Format::Code ? "" : " ";
        for (int code = 0; code < 256; ++code) {
            // The bit order is applied only here, so pending codes stay in table order and the
            // dot's bit can be set in them directly.
            const std::string text = formatted(format, order_[code]);
            shown_[code] = render(text);
            separated_[code] = render(separator + text);
            onNewLine_[code] = render(",\n    " + text);
        }
    }

    void finish()
    {
        // The held code has to be counted and stored before the array is closed, or it would be
        // lost.
        flushPending();
        if (c_.options_.format == Format::C)
            closeArray();
    }

    // A piece that a row replaced; input is its text.
    void code(std::size_t row, std::string_view piece)
    {
        if (c_.verbatim_) {
            out_.put(c_.codeTextUtf8_[row]);
            return;
        }
        // Tested before the flush, since the flush would write the code this dot should light. In
        // "1.." the first dot merges; the second finds pendingHasDot_ set and becomes a piece of
        // its own.
        if (mergesAsDot(piece))
            return;
        flushPending();
        pending_ = c_.codes_[row];
        pendingHasDot_ = false;
    }

    // A character no row replaced: its UTF-8 bytes within the input.
    void kept(std::string_view utf8)
    {
        if (c_.verbatim_) {
            out_.put(utf8);
            return;
        }
        if (mergesAsDot(utf8))
            return;
        // Flushing keeps the output in input order, and it leaves nothing for a dot after this
        // character to merge into.
        flushPending();
        if (c_.options_.format == Format::Code)
            out_.put(utf8);
        else
            leaveOut(utf8);
    }

    std::size_t leftOut() const { return leftOut_; }
    OutputBuffer& out() { return out_; }

private:
    // A dot after a code lights that code's decimal point instead of taking
    // a code of its own, once per code.
    bool mergesAsDot(std::string_view piece)
    {
        if (!c_.options_.mergeDots || !pending_ || pendingHasDot_ || !isDot(piece))
            return false;
        // A lit segment is a set bit, or a clear one for common anode: 0x3F becomes 0xBF, while
        // 0xC0 becomes 0x40.
        pending_ = c_.table_.anode ? (*pending_ & ~segmentH) : (*pending_ | segmentH);
        pendingHasDot_ = true;
        return true;
    }

    void flushPending()
    {
        if (!pending_)
            return;
        const std::uint8_t code = *pending_;
        pending_.reset();
        if (c_.options_.format == Format::C)
            arrayElement(code);
        else
            copy(written_++ ? separated_[code] : shown_[code]);
    }

    void copy(const Rendered& text)
    {
        // All 32 bytes are moved whatever the text's length, but only size of them are committed,
        // so the next text overwrites the rest.
        std::memcpy(out_.room(sizeof text.bytes), text.bytes, sizeof text.bytes);
        out_.commit(text.size);
    }

    // Up to sixteen codes fit on the declaration's line; with more, the
    // codes go sixteen to a line below it.
    void arrayElement(std::uint8_t code)
    {
        // The first sixteen codes are kept back, because the declaration's layout depends on
        // whether a seventeenth follows.
        if (written_ < 16) {
            firstLine_[written_++] = shown_[code];
            return;
        }
        // Reached once, at the seventeenth code: the stored sixteen go out as a full line. Setting
        // codesOnLine_ to 16 then makes the present code start the next line, so 33 codes give
        // lines of 16, 16 and 1.
        if (written_ == 16) {
            out_.put("const unsigned char " + c_.options_.name + "[] = {\n    ");
            for (std::size_t i = 0; i < 16; ++i) {
                if (i)
                    out_.put(", ");
                copy(firstLine_[i]);
            }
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

    void closeArray()
    {
        // Past sixteen codes the opening and all elements are already out. Otherwise everything is
        // still in firstLine_ and goes on one line, as in "[] = { 0x3F, 0x06 };".
        if (written_ > 16) {
            out_.put("\n};");
            return;
        }
        out_.put("const unsigned char " + c_.options_.name + "[] = {");
        for (std::size_t i = 0; i < written_; ++i) {
            out_.put(i ? ", " : " ");
            out_.put(std::string_view(firstLine_[i].bytes, firstLine_[i].size));
        }
        out_.put(written_ ? " };" : "};");
    }

    void leaveOut(std::string_view utf8)
    {
        ++leftOut_;
        // utf8 must be a view into input_ itself, not a copy, for this subtraction to give its
        // offset. Pieces arrive in input order, so the count never has to go back.
        const std::size_t offset = static_cast<std::size_t>(utf8.data() - input_.data());
        // Lines and columns are counted on from the last report.
        for (; scanned_ < offset; ++scanned_) {
            const auto byte = static_cast<unsigned char>(input_[scanned_]);
            if (byte == '\n') {
                ++line_;
                column_ = 1;
            } else if ((byte & 0xC0) != 0x80) {
                ++column_;
            }
        }
        char32_t point = 0;
        const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
        char what[64];
        // A malformed byte is shown by its value, and control characters by number only, so that
        // they cannot break up the report line.
        if (rt::decodeUtf8At(p, p + utf8.size(), point) == 0)
            std::snprintf(what, sizeof what, "byte 0x%02X", static_cast<unsigned>(*p));
        else if (point < 0x20 || point == 0x7F || (point >= 0x80 && point < 0xA0))
            std::snprintf(what, sizeof what, "U+%04X", static_cast<unsigned>(point));
        else
            std::snprintf(what, sizeof what, "'%.*s' (U+%04X)", static_cast<int>(utf8.size()), utf8.data(),
                          static_cast<unsigned>(point));
        report_(std::string("no code for ") + what + " at line " + std::to_string(line_) + ", column "
                + std::to_string(column_));
    }

    const Converter& c_;
    std::string_view input_;
    OutputBuffer out_;
    const Writer& report_;
    std::array<std::uint8_t, 256> order_;
    // Each code as written: alone, after the separator, and (in C) on a
    // new line.
    std::array<Rendered, 256> shown_;
    std::array<Rendered, 256> separated_;
    std::array<Rendered, 256> onNewLine_;
    // The latest code, not yet written; empty at the start and after a kept character.
    std::optional<std::uint8_t> pending_;
    bool pendingHasDot_ = false;
    std::size_t written_ = 0;
    std::array<Rendered, 16> firstLine_{};
    std::size_t codesOnLine_ = 0;
    std::size_t leftOut_ = 0;
    // How many input bytes line_ and column_ already cover.
    std::size_t scanned_ = 0;
    std::size_t line_ = 1;
    std::size_t column_ = 1;
};

Converter::Converter(const Options& options, CodeTable table)
    : options_(options), table_(std::move(table))
{
    // Table texts can go out unchanged only when no step has to read or alter a code's bits.
    verbatim_ = options_.format == Format::Code && !options_.mergeDots && options_.order == naturalOrder;
    if (!verbatim_)
        requireCodes(table_);
    for (const convert::TableRow& row : table_.rows) {
        codeTextUtf8_.push_back(rt::utf8FromCp1251(row.code));
        // The 0 is never written: verbatim output does not read codes_, and otherwise
        // requireCodes() has refused every row that could match without a code.
        codes_.push_back(CodeTable::codeOf(row.code).value_or(0));
    }
}

std::size_t Converter::convert(std::string_view utf8, const Writer& write, const Writer& report) const
{
    const auto& rows = table_.rows;
    const std::vector<std::int16_t>& toCp1251 = cp1251Bytes();
    const auto* begin = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = begin + utf8.size();
    auto pieceAt = [&](const unsigned char* p, std::size_t size) {
        return std::string_view(reinterpret_cast<const char*>(p), size);
    };
    // The UTF-8 character at p: its length (a malformed byte counts as one)
    // and its Windows-1251 byte, or -1 when the code page has none.
    auto characterAt = [&](const unsigned char* p) {
        char32_t point = 0;
        const std::size_t size = rt::decodeUtf8At(p, end, point);
        // A length of 1 keeps the loops below moving past malformed input.
        if (size == 0)
            return std::pair<std::size_t, int>{1, -1};
        return std::pair<std::size_t, int>{size, point < toCp1251.size() ? toCp1251[point] : -1};
    };

    // The window turns every line-break token in its result into CR LF. No
    // token can appear when its first character always has a row of its own
    // and no code text written holds that character; otherwise the whole
    // output is collected and the tokens replaced.
    const auto rowOf = convert::firstRowOfEachByte(rows);
    const std::string token = convert::TableSyntax{}.lineBreak;
    bool tokenPossible = false;
    // Only the Code format puts input characters or table texts into the output. When it is not
    // verbatim, codes are rendered from numbers, so the table's texts need no search.
    if (options_.format == Format::Code) {
        tokenPossible = rowOf[static_cast<unsigned char>(token[0])] < 0;
        if (verbatim_)
            for (const std::string& text : codeTextUtf8_)
                tokenPossible = tokenPossible || text.find(token[0]) != std::string::npos;
    }
    std::string collected;
    const Writer collect = [&](std::string_view piece) { collected += piece; };

    std::size_t leftOut = 0;
    {
        // Both choices are existing Writer objects, so the Run refers to one of them and not to a
        // temporary. The inner scope matters too: leaving it flushes the buffer, which completes
        // collected before it is read below.
        Run run(*this, utf8, tokenPossible ? collect : write, report);
        if (convert::allFindTextsAreSingleBytes(rows)) {
            // Each character is looked up on its own, straight from UTF-8.
            // Written as code texts, the common characters (one byte, or two
            // bytes with a row) take one table entry and one fixed-size copy.
            const bool fast = verbatim_ && std::all_of(codeTextUtf8_.begin(), codeTextUtf8_.end(),
                                                       [](const std::string& t) { return fitsRendered(t); });
            // Entries of bytes from 0x80 up without a row would not be valid UTF-8, but they are
            // never copied: the two-byte branch requires a row, and other such characters take the
            // slower path.
            std::array<Rendered, 256> verbatim{};
            if (fast)
                for (int byte = 0; byte < 256; ++byte)
                    verbatim[byte] = rowOf[byte] >= 0 ? render(codeTextUtf8_[rowOf[byte]])
                                                      : render(std::string(1, static_cast<char>(byte)));
            auto copy = [&run](const Rendered& text) {
                std::memcpy(run.out().room(sizeof text.bytes), text.bytes, sizeof text.bytes);
                run.out().commit(text.size);
            };
            for (const unsigned char* p = begin; p < end;) {
                if (fast) {
                    // ASCII has the same byte values in UTF-8 and Windows-1251, so the input byte
                    // indexes the table directly.
                    if (*p < 0x80) {
                        copy(verbatim[*p++]);
                        continue;
                    }
                    // Lead bytes 0xC2 to 0xDF start two-byte characters. For U+0416, bytes D0 96
                    // give (0x10 << 6) | 0x16 = 0x416. The largest result, 0x7FF, lies inside
                    // toCp1251, so no bound check is needed.
                    if (*p >= 0xC2 && *p <= 0xDF && end - p >= 2 && (p[1] & 0xC0) == 0x80) {
                        const int byte = toCp1251[static_cast<std::size_t>(((p[0] & 0x1F) << 6) | (p[1] & 0x3F))];
                        if (byte >= 0 && rowOf[byte] >= 0) {
                            copy(verbatim[byte]);
                            p += 2;
                            continue;
                        }
                    }
                }
                const auto [size, byte] = characterAt(p);
                if (byte >= 0 && rowOf[byte] >= 0)
                    run.code(static_cast<std::size_t>(rowOf[byte]), pieceAt(p, size));
                else
                    run.kept(pieceAt(p, size));
                p += size;
            }
        } else {
            // Runs of Windows-1251 characters are matched as the window
            // matches its text; any other character ends a run.
            std::string cp1251;
            // Parallel to cp1251: its character i came from originSize[i] input bytes at
            // origin[i].
            std::vector<const unsigned char*> origin;
            std::vector<std::uint8_t> originSize;
            auto matchRun = [&] {
                convert::visitPieces(cp1251, rows, [&](std::size_t start, std::size_t length, std::size_t row) {
                    // Maps a match back to its input bytes. A two-character match on a two-byte
                    // and a one-byte character spans 3 bytes, without gaps because a run holds
                    // only neighbouring characters.
                    const auto* from = origin[start];
                    const auto* to = origin[start + length - 1] + originSize[start + length - 1];
                    if (row == convert::keptByte)
                        run.kept(pieceAt(from, static_cast<std::size_t>(to - from)));
                    else
                        run.code(row, pieceAt(from, static_cast<std::size_t>(to - from)));
                });
                cp1251.clear();
                origin.clear();
                originSize.clear();
            };
            for (const unsigned char* p = begin; p < end;) {
                const auto [size, byte] = characterAt(p);
                if (byte >= 0) {
                    cp1251 += static_cast<char>(byte);
                    origin.push_back(p);
                    originSize.push_back(static_cast<std::uint8_t>(size));
                } else {
                    // The run goes first to keep the order, and no match can then reach across
                    // this character.
                    matchRun();
                    run.kept(pieceAt(p, size));
                }
                p += size;
            }
            // Text that ends in a run has no other character to trigger its matching.
            matchRun();
        }
        run.finish();
        leftOut = run.leftOut();
    }
    // Replacing in the complete text also catches tokens that straddle two pieces or two buffer
    // blocks.
    if (tokenPossible)
        write(convert::replaceAll(collected, token, "\r\n"));
    return leftOut;
}

} // namespace codes
