/*
 * Draws codes as digits made of text cells, as many side by side as the terminal's columns allow.
 * Codes gather in a row that is printed when it is full, when endRow is called or at finish. A
 * digit spans several lines, so a row must be complete before its first line can be put out.
 */
#include "cli/formats/DigitPicture.h"
#include "cli/formats/DrawingWriter.h"

#include <algorithm>
#include <array>
#include <vector>

namespace codes {

namespace {

// Lit and unlit cells for each stroke, in box characters or in ASCII.
struct Strokes {
    // Indexed by the numeric value of a cell's stroke, so the order must match that enumeration.
    std::array<std::string_view, 5> lit, unlit;
};
constexpr Strokes boxStrokes{{"━", "┃", "╲", "╱", "●"}, {"╌", "╎", "·", "·", "·"}};
constexpr Strokes asciiStrokes{{"-", "|", "\\", "/", "."}, {" ", " ", " ", " ", " "}};

// Rows of digits as wide as the terminal, each drawn once it is full (or
// its frame ends), a blank line between two.
class TerminalDrawing : public Drawing {
public:
    TerminalDrawing(const FormatContext& context, OutputBuffer& out)
        : picture_(*context.layout, *context.order, context.anode),
          strokes_(context.unicode ? boxStrokes : asciiStrokes),
          columns_(static_cast<std::size_t>(context.layout->gridColumns)), out_(out)
    {
        // Digits have one space between them, so n of them need n * (columns_ + 1) - 1 columns.
        // With 80 columns and a grid of 5 that is 81 / 6 = 13. At least 1, as a row never has size
        // 0 after a code is added.
        perRow_ = std::max<std::size_t>(1, (context.columns + 1) / (columns_ + 1));
    }

    void code(Code written) override
    {
        row_.push_back(written);
        if (row_.size() == perRow_)
            endRow();
    }
    void endRow() override
    {
        // The separator goes before a row, so none trails the last.
        if (rowsDrawn_++)
            out_.put("\n\n");
        for (int line = 0; line < picture_.layout().gridRows; ++line) {
            std::string text;
            for (std::size_t digit = 0; digit < row_.size(); ++digit) {
                // Cells are strings, not chars, since a box character takes several bytes in
                // UTF-8.
                std::vector<std::string_view> cells(columns_, " ");
                for (const Cell& cell : picture_.layout().cells) {
                    if (cell.row != line)
                        continue;
                    const bool lit = picture_.lit(row_[digit], cell);
                    const auto stroke = static_cast<std::size_t>(cell.stroke);
                    cells[static_cast<std::size_t>(cell.column)] = lit ? strokes_.lit[stroke] : strokes_.unlit[stroke];
                }
                if (digit)
                    text += ' ';
                for (const std::string_view c : cells)
                    text += c;
            }
            // Drops the spaces left by blank cells at the end of the line.
            while (!text.empty() && text.back() == ' ')
                text.pop_back();
            out_.put(text);
            if (line + 1 < picture_.layout().gridRows)
                out_.put('\n');
        }
        row_.clear();
    }
    void finish() override
    {
        if (!row_.empty())
            endRow();
    }

private:
    DigitPicture picture_;
    const Strokes& strokes_;
    std::size_t columns_;
    std::size_t perRow_;
    OutputBuffer& out_;
    std::vector<Code> row_;
    std::size_t rowsDrawn_ = 0;
};

} // namespace

std::unique_ptr<FormatWriter> showWriter(const FormatContext& context)
{
    return std::make_unique<DrawingWriter<TerminalDrawing>>(context);
}

} // namespace codes
