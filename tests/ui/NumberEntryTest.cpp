/*
 * Runs readNumberEntry over one table of texts and checks the kind and value it gives for each.
 * The kind decides what a field in number mode does with the text: an accepted one is reported, an
 * unfinished one may stay without a report, and a rejected one gives way to the last accepted
 * text.
 */
#include "ui/NumberEntry.h"

#include <gtest/gtest.h>

using ui::NumberEntry;
using Kind = NumberEntry::Kind;

TEST(NumberEntry, ReadsTheFormsOfTheNumberMode)
{
    struct Case {
        const char* text;
        NumberEntry expected;
    };
    // 4294967297 is 2^32 + 1, so 1 is left after the wrap. "$3E7" is 3*256 + 14*16 + 7 = 999 and
    // "0XaB" is 10*16 + 11 = 171. A "-" is unfinished because "-0" parses, while "+-" is rejected
    // because "+-0" does not.
    const Case cases[] = {
        // Decimal digits alone.
        {"0", {Kind::Accepted, 0}},
        {"7", {Kind::Accepted, 7}},
        {"007", {Kind::Accepted, 7}},
        {"999", {Kind::Accepted, 999}},
        {"4294967297", {Kind::Accepted, 1}}, // wraps at 32 bits
        // Signs with decimal digits.
        {"-5", {Kind::Accepted, -5}},
        {"+5", {Kind::Accepted, 5}},
        {"-0", {Kind::Accepted, 0}},
        {"-99", {Kind::Accepted, -99}},
        // "$" hexadecimal, either case.
        {"$ff", {Kind::Accepted, 255}},
        {"$FF", {Kind::Accepted, 255}},
        {"$0", {Kind::Accepted, 0}},
        {"$3E7", {Kind::Accepted, 999}},
        // "0x" hexadecimal, either case of the x and the digits.
        {"0x1", {Kind::Accepted, 1}},
        {"0XaB", {Kind::Accepted, 171}},
        {"0x00", {Kind::Accepted, 0}},
        // Unfinished: would parse with a "0" appended.
        {"", {Kind::Unfinished, 0}},
        {"-", {Kind::Unfinished, 0}},
        {"+", {Kind::Unfinished, 0}},
        {"$", {Kind::Unfinished, 0}},
        {"0x", {Kind::Unfinished, 0}},
        {"0X", {Kind::Unfinished, 0}},
        // Rejected.
        {"x", {Kind::Rejected, 0}},
        {"12a", {Kind::Rejected, 0}},
        {"a", {Kind::Rejected, 0}},
        {"ff", {Kind::Rejected, 0}}, // hexadecimal needs its prefix
        {"1x", {Kind::Rejected, 0}},
        {"00x1", {Kind::Rejected, 0}},
        {"0x1g", {Kind::Rejected, 0}},
        {"$g", {Kind::Rejected, 0}},
        {"$-1", {Kind::Rejected, 0}},
        {"-$1", {Kind::Rejected, 0}},
        {"--1", {Kind::Rejected, 0}},
        {"+-", {Kind::Rejected, 0}},
        {"-a", {Kind::Rejected, 0}},
        {" 1", {Kind::Rejected, 0}},
        {"1 ", {Kind::Rejected, 0}},
        {"1.5", {Kind::Rejected, 0}},
        {"$$", {Kind::Rejected, 0}},
        {"\xB9", {Kind::Rejected, 0}}, // a Windows-1251 letter
    };
    for (const Case& c : cases) {
        const NumberEntry entry = ui::readNumberEntry(c.text);
        EXPECT_EQ(entry.kind, c.expected.kind) << '"' << c.text << '"';
        // Compared for all kinds, so a text that is not accepted has to give 0 and not the digits
        // read so far: "12a" yields 0, not 12.
        EXPECT_EQ(entry.value, c.expected.value) << '"' << c.text << '"';
    }
}
