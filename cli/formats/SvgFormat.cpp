/*
 * Draws codes as an SVG picture, one shape per cell of each digit, with an optional label below.
 * The code, labelled and endRow calls only store digits in rows; finish measures the rows and
 * writes the whole document. That order is forced by the opening tag, which states the width and
 * height.
 */
#include "cli/formats/CellShapes.h"
#include "cli/formats/DigitPicture.h"
#include "cli/formats/DrawingWriter.h"

#include <algorithm>
#include <vector>

namespace codes {

namespace {

using namespace cellPicture;

// Works through the source one character at a time, so the ampersand of an entity it has just
// written is not escaped again.
std::string escapedXml(std::string_view text)
{
    std::string out;
    for (const char c : text)
        out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '"' ? "&quot;" : std::string(1, c);
    return out;
}

// The shared endings, fill and stroke, begin with the quote that closes the last attribute of the
// shape. A rectangle is given by two corners, so its width is x2 - x; from 10 to 14 it is 4.
std::string shapeOf(const CellShape& shape, std::string_view colour)
{
    const std::string fill = "\" fill=\"" + std::string(colour) + "\"/>\n";
    const std::string stroke =
        "\" stroke=\"" + std::string(colour) + "\" stroke-width=\"" + std::to_string(lineWidth) + "\"/>\n";
    const auto n = [](int v) { return std::to_string(v); };
    switch (shape.kind) {
    case ShapeKind::rect:
        return "<rect x=\"" + n(shape.x) + "\" y=\"" + n(shape.y) + "\" width=\"" + n(shape.x2 - shape.x)
            + "\" height=\"" + n(shape.y2 - shape.y) + fill;
    case ShapeKind::line:
        return "<line x1=\"" + n(shape.x) + "\" y1=\"" + n(shape.y) + "\" x2=\"" + n(shape.x2) + "\" y2=\""
            + n(shape.y2) + stroke;
    case ShapeKind::circle:
        return "<circle cx=\"" + n(shape.x) + "\" cy=\"" + n(shape.y) + "\" r=\"" + n(shape.r) + fill;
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
        // The label is copied, because it is not written until finish and the view may not last
        // that long.
        rows_.back().push_back({written, std::string(label)});
        // One label anywhere is enough to give all rows the extra height, which keeps the rows
        // evenly spaced.
        labels_ = labels_ || !label.empty();
    }
    void endRow() override { rows_.emplace_back(); }
    void finish() override
    {
        // An endRow after the last digits leaves an empty row, which would add blank height. A
        // sole row stays even when empty.
        if (rows_.back().empty() && rows_.size() > 1)
            rows_.pop_back();
        std::size_t widest = 0;
        for (const auto& row : rows_)
            widest = std::max(widest, row.size());
        const int digitWidth = picture_.layout().gridColumns * cellWidth;
        const int digitHeight = picture_.layout().gridRows * cellHeight;
        const int rowHeight = digitHeight + (labels_ ? labelHeight : 0);
        // One gap stands before the first digit and one after each: three digits take three widths
        // and four gaps. The height is reckoned the same way.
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
                // Unlit cells are drawn as well, in their own colour, so the digit's whole outline
                // shows.
                for (const Cell& cell : picture_.layout().cells) {
                    const bool lit = picture_.lit(digit.code, cell);
                    out_.put(shapeOf(cellShape(cell, left, top), lit ? litColour : unlitColour));
                }
                // The label is centred under its digit, its baseline 3 units above the bottom of
                // the label band. Its text comes from outside the drawing and must be escaped to
                // keep the XML well formed.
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
    // Starts with one empty row, so rows_.back() is valid for the first code.
    std::vector<std::vector<Digit>> rows_{1};
    bool labels_ = false;
};

} // namespace

std::unique_ptr<FormatWriter> svgWriter(const FormatContext& context)
{
    return std::make_unique<DrawingWriter<SvgDrawing>>(context);
}

} // namespace codes
