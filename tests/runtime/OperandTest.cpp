/*
 * Pins down where an element's operand comes from: a linked data input first, then the setting,
 * and last the trigger that came with the event, which can be used up once. The OperandRule tests
 * call readOperand directly on one linked and one unlinked input. The OuterOperand tests run the
 * same rule inside a container whose inputs lead to the host's outer data inputs, and read the
 * outcome back as text from a memory. Links are made before start(), as delivery is off until
 * then.
 */
#include "runtime/Memory.h"
#include "runtime/MultiElement.h"
#include "runtime/Operand.h"
#include "support/Printers.h"
#include "support/Probe.h"
#include "support/SchemeFixture.h"

#include <gtest/gtest.h>

using rt::TData;
using testing_support::Probe;

TEST(Operand, ASettingIsEmptyWhenNothingZeroOrEmptyText)
{
    for (const TData& empty : {TData(), TData(0), TData(0.0), TData(-0.0), TData("")})
        EXPECT_FALSE(rt::settingUnlessEmpty(empty).has_value()) << testing::PrintToString(empty);
    // Type matters as well as look: the text "0" and a single blank are kept as settings, though
    // the numbers 0 and 0.0 are not.
    for (const TData& given : {TData(1), TData(-1), TData(0.5), TData("0"), TData(" ")}) {
        const rt::Setting setting = rt::settingUnlessEmpty(given);
        // This has to be an ASSERT, because the next line dereferences the optional and that is
        // undefined when it is empty.
        ASSERT_TRUE(setting.has_value()) << testing::PrintToString(given);
        EXPECT_EQ(*setting, given);
    }
}

struct OperandRule : public testing_support::SchemeFixture {
    rt::THIMemory& source = scheme.make<rt::THIMemory>(TData("linked"));
    rt::DataInput linked;
    rt::DataInput unlinked;

    OperandRule()
    {
        scheme.link(linked, source.value);
        start();
    }
};

TEST_F(OperandRule, ALinkedReadWinsOverSettingAndTrigger)
{
    TData trigger("trigger");
    EXPECT_EQ(rt::readOperand(linked, TData("setting"), trigger), TData("linked"));
    EXPECT_EQ(trigger, TData("trigger")) << "a linked read leaves the trigger alone";
    // The read is a pull: it sees what the source holds now.
    source.doValue(TData(7));
    EXPECT_EQ(rt::readOperand(linked, std::nullopt, trigger), TData(7));
}

TEST_F(OperandRule, AnUnlinkedInputUsesItsSettingAndLeavesTheTrigger)
{
    TData trigger("trigger");
    EXPECT_EQ(rt::readOperand(unlinked, TData(5), trigger), TData(5));
    EXPECT_EQ(rt::readOperand(unlinked, rt::settingUnlessEmpty(TData("x")), trigger), TData("x"));
    EXPECT_EQ(trigger, TData("trigger"));
}

TEST_F(OperandRule, WithoutASettingTheTriggerIsTakenOnce)
{
    TData trigger("trigger");
    // A setting of 0 counts as none, so the trigger is taken. readOperand empties the caller's
    // variable as it does so, which is why the next call gets null.
    EXPECT_EQ(rt::readOperand(unlinked, rt::settingUnlessEmpty(TData(0)), trigger), TData("trigger"));
    EXPECT_EQ(rt::readOperand(unlinked, std::nullopt, trigger), TData()) << "used up by the first operand";
}

TEST_F(OperandRule, ALinkedFirstOperandLeavesTheTriggerForTheSecond)
{
    TData trigger(3);
    EXPECT_EQ(rt::readOperand(linked, std::nullopt, trigger), TData("linked"));
    EXPECT_EQ(rt::readOperand(unlinked, std::nullopt, trigger), TData(3));
}

TEST_F(OperandRule, WhileDeliveryIsOffALinkedReadIsNull)
{
    runtime.delivery.on = false;
    TData trigger("trigger");
    // With delivery off a linked input answers with an optional that holds null. An empty optional
    // would mean "unlinked" and send readOperand on to the setting.
    EXPECT_EQ(linked.read(), std::optional<TData>(TData()));
    EXPECT_EQ(rt::readOperand(linked, TData("setting"), trigger), TData());
    EXPECT_EQ(trigger, TData("trigger"));
    // An unlinked input does not depend on delivery.
    EXPECT_EQ(rt::readOperand(unlinked, TData("setting"), trigger), TData("setting"));
}

// A container whose reader takes two operands through outer data inputs 0
// and 1: outer input 0 runs the reader, which reports what it got on outer
// output 0 as "first|second".
class TwoOperandReader : public rt::Container {
public:
    TwoOperandReader(rt::THIMultiElement& host, rt::Setting firstSetting)
        : Container(host), firstSetting_(std::move(firstSetting))
    {
        link(outer().onEvent(0), reader.doWork);
        link(reader.data, outer().getData(0));
        link(second, outer().getData(1));
        link(reader.onResult, outer().doWork(0));
    }

    rt::DataInput second;
    // The body looks up second and firstSetting_ through this when an event arrives, so it does
    // not matter that firstSetting_ is initialised after reader.
    Probe& reader = make<Probe>([this](Probe& self, TData trigger) {
        // Both calls get the same trigger variable, and a is read in a statement of its own, so
        // the first operand has first claim on it.
        const TData a = rt::readOperand(self.data, firstSetting_, trigger);
        const TData b = rt::readOperand(second, std::nullopt, trigger);
        self.onResult.fire(TData(testing::PrintToString(a) + "|" + testing::PrintToString(b)));
    });

private:
    rt::Setting firstSetting_;
};

struct OuterOperand : public testing_support::SchemeFixture {
    rt::THIMemory& source = scheme.make<rt::THIMemory>(TData(9));
    // The first three counts open one event input, one event output and two data inputs, the
    // indexes that TwoOperandReader links.
    rt::THIMultiElement& host = scheme.make<rt::THIMultiElement>(scheme, "TClassTest", rt::OuterPoints{1, 1, 2, 0});
    rt::THIMemory& result = scheme.make<rt::THIMemory>();

    // Installs the container, turns delivery on and fires one event. The chain runs to its end
    // inside the in(0) call, so the text is stored when the next line reads it. Further links must
    // be made before calling this.
    TData run(rt::Setting firstSetting, TData trigger)
    {
        host.install<TwoOperandReader>(std::move(firstSetting));
        start();
        host.in(0)(std::move(trigger));
        return result.stored();
    }

    OuterOperand() { scheme.link(host.out(0), result.doValue); }
};

TEST_F(OuterOperand, AnOuterDataInputLeftUnlinkedActsAsAnUnlinkedInput)
{
    // Nothing linked to outer data inputs 0 and 1: the first operand takes
    // the trigger and the second sees it used up.
    EXPECT_EQ(run(std::nullopt, TData("t")), TData("str \"t\"|null"));
}

TEST_F(OuterOperand, AnOuterDataInputLeftUnlinkedFallsBackToTheSetting)
{
    // The setting 4 serves the first operand, which leaves the trigger whole for the second.
    EXPECT_EQ(run(TData(4), TData("t")), TData("int 4|str \"t\""));
}

TEST_F(OuterOperand, AnOuterDataInputTheParentLinkedIsRead)
{
    scheme.link(host.dataIn(0), source.value);
    EXPECT_EQ(run(TData(4), TData("t")), TData("int 9|str \"t\""));
}
