#include "cli/formats/DigitPicture.h"
#include "cli/formats/DrawingWriter.h"

#include <algorithm>
#include <vector>

namespace codes {

namespace {

// Each cell of a digit's grid, in picture units; digits stand apart by a
// gap, rows of digits (frames) too.
constexpr int cellWidth = 16;
constexpr int cellHeight = 24;
constexpr int gap = 8;
constexpr const char* litColour = "#d40000";
constexpr const char* unlitColour = "#f4dede";
// Under each digit of a glyph sheet, its character.
constexpr int labelHeight = 16;

std::string escapedXml(std::string_view text)
{
    std::string out;
    for (const char c : text)
        out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '"' ? "&quot;" : std::string(1, c);
    return out;
}

std::string shapeOf(const Cell& cell, int x, int y, const char* colour)
{
    const std::string fill = std::string("\" fill=\"") + colour + "\"/>\n";
    const std::string stroke = std::string("\" stroke=\"") + colour + "\" stroke-width=\"4\"/>\n";
    const auto n = [](int v) { return std::to_string(v); };
    switch (cell.stroke) {
    case Stroke::across:
        return "<rect x=\"" + n(x) + "\" y=\"" + n(y + 9) + "\" width=\"" + n(cellWidth) + "\" height=\"6" + fill;
    case Stroke::down:
        return "<rect x=\"" + n(x + 5) + "\" y=\"" + n(y) + "\" width=\"6\" height=\"" + n(cellHeight) + fill;
    case Stroke::fall:
        return "<line x1=\"" + n(x + 2) + "\" y1=\"" + n(y + 2) + "\" x2=\"" + n(x + cellWidth - 2) + "\" y2=\""
            + n(y + cellHeight - 2) + stroke;
    case Stroke::rise:
        return "<line x1=\"" + n(x + 2) + "\" y1=\"" + n(y + cellHeight - 2) + "\" x2=\"" + n(x + cellWidth - 2)
            + "\" y2=\"" + n(y + 2) + stroke;
    case Stroke::point:
        return "<circle cx=\"" + n(x + cellWidth / 2) + "\" cy=\"" + n(y + cellHeight / 2) + "\" r=\"4" + fill;
    }
    return {};
}

// The picture's size is known only at the end, so the codes are kept until
// then.
class SvgDrawing : public Drawing {
public:
    SvgDrawing(const FormatContext& context, OutputBuffer& out)
        : picture_(*context.layout, *context.order, context.anode), out_(out)
    {
    }

    void code(Code written) override { labelled(written, {}); }
    void labelled(Code written, std::string_view label) override
    {
        rows_.back().push_back({written, std::string(label)});
        labels_ = labels_ || !label.empty();
    }
    void endRow() override { rows_.emplace_back(); }
    void finish() override
    {
        if (rows_.back().empty() && rows_.size() > 1)
            rows_.pop_back();
        std::size_t widest = 0;
        for (const auto& row : rows_)
            widest = std::max(widest, row.size());
        const int digitWidth = picture_.layout().gridColumns * cellWidth;
        const int digitHeight = picture_.layout().gridRows * cellHeight;
        const int rowHeight = digitHeight + (labels_ ? labelHeight : 0);
        const int width = gap + static_cast<int>(widest) * (digitWidth + gap);
        const int height = gap + static_cast<int>(rows_.size()) * (rowHeight + gap);
        out_.put("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\""
                 + std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height)
                 + "\">\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n");
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            for (std::size_t d = 0; d < rows_[r].size(); ++d) {
                const int left = gap + static_cast<int>(d) * (digitWidth + gap);
                const int top = gap + static_cast<int>(r) * (rowHeight + gap);
                const Digit& digit = rows_[r][d];
                for (const Cell& cell : picture_.layout().cells) {
                    const bool lit = picture_.lit(digit.code, cell);
                    out_.put(shapeOf(cell, left + cell.column * cellWidth, top + cell.row * cellHeight,
                                     lit ? litColour : unlitColour));
                }
                if (!digit.label.empty())
                    out_.put("<text x=\"" + std::to_string(left + digitWidth / 2) + "\" y=\""
                             + std::to_string(top + digitHeight + labelHeight - 3)
                             + "\" font-family=\"monospace\" font-size=\"12\" text-anchor=\"middle\">"
                             + escapedXml(digit.label) + "</text>\n");
            }
        }
        out_.put("</svg>");
    }

private:
    struct Digit {
        Code code;
        std::string label;
    };

    DigitPicture picture_;
    OutputBuffer& out_;
    std::vector<std::vector<Digit>> rows_{1};
    bool labels_ = false;
};

} // namespace

std::unique_ptr<FormatWriter> svgWriter(const FormatContext& context)
{
    return std::make_unique<DrawingWriter<SvgDrawing>>(context);
}

} // namespace codes
