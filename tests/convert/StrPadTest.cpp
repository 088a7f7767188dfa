/*
 * Checks right padding twice: as a plain function on text, length and fill, and as an element that
 * gathers these three from links, settings or the trigger. The element's results are read from the
 * capture's log, in the order of the runs.
 */
#include "convert/StrPad.h"
#include "runtime/Memory.h"
#include "support/Capture.h"
#include "support/SchemeFixture.h"

#include <gtest/gtest.h>

using testing_support::Capture;

TEST(PadRight, FillRepeatedAndCutNeverCuttingTheText)
{
    struct Case {
        std::string text;
        std::int64_t length;
        std::string fill;
        std::string expected;
    };
    // The length is that of the whole result: "ab" to 7 lacks five characters, which "xyz"
    // repeated gives as "xyzxy". In the last case "$06," lacks 59, which is fourteen groups and
    // "$00", so sixteen codes end without a comma.
    const std::vector<Case> cases = {
        {"ab", 7, "xyz", "abxyzxy"},
        {"ab", 5, "xyz", "abxyz"},
        {"ab", 3, "xyz", "abx"},
        {"ab", 2, "xyz", "ab"},
        {"abcdef", 3, "xyz", "abcdef"},
        {"ab", 5, "", "ab   "},
        {"", 4, "-", "----"},
        {"ab", 0, "x", "ab"},
        {"ab", -5, "x", "ab"},
        {"$06,", 63, "$00,", "$06,$00,$00,$00,$00,$00,$00,$00,$00,$00,$00,$00,$00,$00,$00,$00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(convert::padRight(c.text, c.length, c.fill), c.expected) << c.text << " " << c.length;
    }
}

namespace {

struct Fixture : public testing_support::TestScheme {
    rt::THIMemory& string = scheme.make<rt::THIMemory>();
    rt::THIMemory& fill = scheme.make<rt::THIMemory>();
    convert::THiStrPad& padder;

    explicit Fixture(convert::THiStrPad::Settings settings)
        : padder(scheme.make<convert::THiStrPad>(std::move(settings)))
    {
        scheme.link(padder.onResult, capture.input("result"));
        start();
    }
};

} // namespace

TEST(StrPad, LinkedPointsAndLengthSetting)
{
    Fixture f({63, "", ""});
    f.scheme.link(f.padder.string, f.string.value);
    f.scheme.link(f.padder.padText, f.fill.value);
    f.string.doValue(rt::TData("\r\n"));
    // The fill memory holds nothing yet, so this run pads with 61 spaces.
    f.padder.doPad({});
    f.fill.doValue(rt::TData("$FF,"));
    f.padder.doPad(rt::TData("ignored"));
    std::string withFill = "\r\n";
    // Whole groups overshoot: 2 + 16 * 4 = 66 characters, of which the resize drops three, leaving
    // a lone "$" at the end.
    while (withFill.size() < 63)
        withFill += "$FF,";
    withFill.resize(63);
    EXPECT_EQ(f.capture.log,
              (std::vector<Capture::Entry>{{"result", "\r\n" + std::string(61, ' ')}, {"result", withFill}}));
}

TEST(StrPad, UnlinkedPointsFollowTheOperandRule)
{
    {
        // No settings: the string takes the trigger, the fill and the
        // length find it used up.
        Fixture f({0, "", ""});
        f.padder.doPad(rt::TData("ab"));
        EXPECT_EQ(f.capture.log, (std::vector<Capture::Entry>{{"result", "ab"}}));
    }
    {
        // The string comes from the settings, so the trigger is still unused when the empty fill
        // asks for it.
        Fixture f({5, "ab", ""});
        f.padder.doPad(rt::TData("-"));
        EXPECT_EQ(f.capture.log, (std::vector<Capture::Entry>{{"result", "ab---"}}));
    }
    {
        // String and fill are both set, so the trigger 4 serves as the length, in place of the 0.
        Fixture f({0, "ab", "."});
        f.padder.doPad(rt::TData(4));
        EXPECT_EQ(f.capture.log, (std::vector<Capture::Entry>{{"result", "ab.."}}));
    }
}
