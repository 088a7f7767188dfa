/*
 * Checks that a number arriving at any of five inputs leaves on the one output, xored with the
 * mask the host's source holds at that moment. Equal entries in a row are each sent.
 */
#include "MacroHost.h"
#include "editor/EntryDecoder.h"

#include <gtest/gtest.h>

using editor::EntryDecoder;
using editor_tests::Log;
using Host = editor_tests::MacroHost<EntryDecoder>;

TEST(EntryDecoder, EveryInputSendsEntryXorMask)
{
    struct Case {
        rt::TData mask;
        rt::TData entry;
        int pattern;
    };
    // Nothing is cut to eight bits: -1 xor 255 clears the low byte alone and gives -256.
    const Case cases[] = {
        {0, 65, 65},   {255, 65, 190},  {255, 300, 467},       {255, -1, -256},
        {0, 999, 999}, {255, 999, 792}, {rt::TData(), 12, 12}, // no mask stored yet: entries pass unchanged
        {255, 0, 255},
    };
    for (const Case& c : cases)
        for (int input = 0; input < 5; ++input) {
            // A new host for each input, so the log must hold exactly one entry.
            Host host;
            host.setSource(c.mask);
            host.fire(input, c.entry);
            EXPECT_EQ(host.capture.log, (Log{{"0", c.pattern}}))
                << "input " << input << ", entry " << testing::PrintToString(c.entry);
        }
}

TEST(EntryDecoder, ReadsTheMaskAtEveryEntryAndRepeatsEqualEntries)
{
    Host host;
    host.setSource(0);
    host.fire(1, 7);
    host.fire(1, 7);
    host.setSource(255);
    // 7 xor 255 is 248, so this entry has used the new mask.
    host.fire(4, 7);

    EXPECT_EQ(host.capture.log, (Log{{"0", 7}, {"0", 7}, {"0", 248}}));
}
