/*
 * Renders a listing as hardware source: a Verilog case or a VHDL selected assignment that decodes
 * an 8-bit character, or a plain memory file. Both decoders first reduce the listing to one entry
 * per byte value and end with the blank code for everything else, while the memory file keeps
 * every entry in its place.
 */
#include "cli/formats/ListingFormats.h"

#include "cli/formats/Format.h"

#include <array>

namespace codes {

namespace {

// The entries a character selects: the first of each character, in order.
std::vector<ListedCode> selectable(const CodeListing& listing)
{
    // Characters outside 0 to 255 cannot match the 8-bit input and are dropped. Repeats go too,
    // since VHDL rejects a choice given twice: HELLO leaves H, E, L and O.
    std::array<bool, 256> seen{};
    std::vector<ListedCode> entries;
    for (const ListedCode& entry : listing.codes)
        if (entry.character >= 0 && entry.character < 256 && !seen[static_cast<std::size_t>(entry.character)]) {
            seen[static_cast<std::size_t>(entry.character)] = true;
            entries.push_back(entry);
        }
    return entries;
}

std::string comment(const Language& language, int character)
{
    // An empty label leaves out the comment marker as well.
    const std::string label = characterLabel(character);
    return label.empty() ? std::string() : std::string(language.commentAfterCode) + label;
}

} // namespace

std::string writeVerilog(const CodeListing& listing)
{
    const std::string width = std::to_string(listing.width);
    const std::string literal = width + "'h";
    std::string text = "module " + listing.name + " (\n    input wire [7:0] char_code,\n    output reg ["
        + std::to_string(listing.width - 1) + ":0] code\n);\n    always @* begin\n        case (char_code)\n";
    // With 8-bit codes, character 49 and code 0x06 give 8'h31: code = 8'h06; before the comment.
    for (const ListedCode& entry : selectable(listing))
        text += "            8'h" + hexDigits(static_cast<std::uint32_t>(entry.character), 8) + ": code = " + literal
            + hexDigits(entry.code, listing.width) + ";" + comment(languages::verilog, entry.character) + "\n";
    text += "            default: code = " + literal + hexDigits(listing.blank, listing.width)
        + ";\n        endcase\n    end\nendmodule\n";
    return text;
}

std::string writeVhdl(const CodeListing& listing)
{
    std::string text = "library ieee;\nuse ieee.std_logic_1164.all;\n\nentity " + listing.name
        + " is\n    port (\n        char_code : in std_logic_vector(7 downto 0);\n        code : out std_logic_vector("
        + std::to_string(listing.width - 1) + " downto 0)\n    );\nend entity " + listing.name
        + ";\n\narchitecture table of " + listing.name + " is\nbegin\n    with char_code select code <=\n";
    for (const ListedCode& entry : selectable(listing))
        text += "        x\"" + hexDigits(entry.code, listing.width) + "\" when x\""
            + hexDigits(static_cast<std::uint32_t>(entry.character), 8) + "\","
            + comment(languages::vhdl, entry.character) + "\n";
    // A selected assignment must cover every input value, which others does; it also ends the list
    // that each earlier line left open with a comma.
    text += "        x\"" + hexDigits(listing.blank, listing.width) + "\" when others;\nend architecture table;\n";
    return text;
}

std::string writeMemh(const CodeListing& listing)
{
    // An entry's position becomes its memory address, so repeats and entries without a character
    // must stay.
    std::string text;
    // $readmemh reads Verilog's comments.
    for (const ListedCode& entry : listing.codes)
        text += hexDigits(entry.code, listing.width) + comment(languages::verilog, entry.character) + "\n";
    return text;
}

} // namespace codes
