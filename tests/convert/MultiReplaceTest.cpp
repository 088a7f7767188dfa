/*
 * Runs the replacer between two memories, one holding the text and one the table, and a capture
 * that logs each result. A run is started by doReplace, which takes its operands from the links,
 * else from the default list or the trigger. Delivery must be on before a run, which the tests do
 * by calling start after linking.
 */
#include "convert/MultiReplace.h"
#include "runtime/Memory.h"
#include "support/Capture.h"
#include "support/SchemeFixture.h"

#include <gtest/gtest.h>

using testing_support::Capture;

namespace {

struct Fixture : public testing_support::TestScheme {
    rt::THIMemory& text = scheme.make<rt::THIMemory>();
    rt::THIMemory& table = scheme.make<rt::THIMemory>();
    convert::THiMultiReplace& replacer;

    explicit Fixture(convert::THiMultiReplace::Settings settings = {})
        : replacer(scheme.make<convert::THiMultiReplace>(std::move(settings)))
    {
        scheme.link(replacer.onResult, capture.input("result"));
    }
    // Kept out of the constructor so that tests of unlinked points can leave it out.
    void linkBoth()
    {
        scheme.link(replacer.text, text.value);
        scheme.link(replacer.list, table.value);
    }
};

} // namespace

TEST(MultiReplace, ReadsTextAndTableAtEveryRun)
{
    Fixture f;
    f.linkBoth();
    f.start();
    f.text.doValue(rt::TData("ab"));
    f.table.doValue(rt::TData("a~1;\r\nb~2;\r\n"));
    f.replacer.doReplace(rt::TData("ignored"));
    // Only the table changes between the runs: "ab" first gives "12", then "b" becomes "x" and the
    // token becomes a CR LF.
    f.table.doValue(rt::TData("b~x<#13#10>;\r\n"));
    f.replacer.doReplace({});
    EXPECT_EQ(f.capture.log, (std::vector<Capture::Entry>{{"result", "12"}, {"result", "ax\r\n"}}));
}

TEST(MultiReplace, NumbersAreReadAsText)
{
    Fixture f;
    f.linkBoth();
    f.start();
    f.text.doValue(rt::TData(12));
    f.table.doValue(rt::TData("1~one;"));
    f.replacer.doReplace({});
    EXPECT_EQ(f.capture.log, (std::vector<Capture::Entry>{{"result", "one2"}}));
}

TEST(MultiReplace, UnlinkedPointsTakeDefaultListThenTrigger)
{
    {
        // The first member holds the syntax, left at its default, and the second the default list,
        // so the trigger "ab" is free to be the text.
        Fixture f({{}, "a~1;"});
        f.start();
        f.replacer.doReplace(rt::TData("ab"));
        EXPECT_EQ(f.capture.log, (std::vector<Capture::Entry>{{"result", "1b"}}));
    }
    {
        // The text uses the trigger up: the list reads nothing, no rows.
        Fixture f;
        f.start();
        f.replacer.doReplace(rt::TData("a<#13#10>"));
        EXPECT_EQ(f.capture.log, (std::vector<Capture::Entry>{{"result", "a\r\n"}}));
    }
}

TEST(MultiReplace, OwnSyntax)
{
    Fixture f({{"=", "|", "<br>"}, ""});
    f.linkBoth();
    f.start();
    // With "=", "|" and "<br>" as the syntax, "~" and ";" are plain characters: "a" becomes "A"
    // and a line break, "~" becomes "T", and "b;" stays.
    f.text.doValue(rt::TData("a~b;"));
    f.table.doValue(rt::TData("a=A<br>|~=T|"));
    f.replacer.doReplace({});
    EXPECT_EQ(f.capture.log, (std::vector<Capture::Entry>{{"result", "A\r\nTb;"}}));
}

TEST(MultiReplace, DuringBuildReadsAreEmptyAndNothingIsDelivered)
{
    Fixture f;
    f.linkBoth();
    f.text.doValue(rt::TData("ab"));
    // The points are linked and filled, but start was not called, so the log must stay empty.
    f.replacer.doReplace({});
    EXPECT_TRUE(f.capture.log.empty());
}
