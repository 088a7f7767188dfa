/*
 * Checks containers, elements that hold an inner scheme and join it to the parent's scheme by
 * numbered outer points. Events enter by in(i), reach the inside as onEvent(i) and leave by
 * doWork(i) to out(i). Reads run the other way round: a read of dataOut(i) goes inside through
 * data(i), and getData(i) takes it on to whatever the parent linked to dataIn(i). Echo joins these
 * ends directly and EchoOfEcho adds a second level. The tests cover full links, missing links, a
 * host with no inner scheme, and the time before start().
 */
#include "runtime/DoData.h"
#include "runtime/Memory.h"
#include "runtime/MultiElement.h"
#include "support/Capture.h"
#include "support/Printers.h"
#include "support/SchemeFixture.h"

#include <gtest/gtest.h>

using rt::TData;
using testing_support::Capture;

namespace {

// Outer input i comes back out of outer output i; outer data output i
// answers what the parent linked to outer data input i, through a data
// sender inside.
class Echo : public rt::Container {
public:
    // The base class is given the host because outer() and the links made below depend on it.
    explicit Echo(rt::THIMultiElement& host) : Container(host)
    {
        const rt::OuterPoints& points = host.points();
        // Stops at the smaller count, so that points without a partner stay unlinked.
        for (int i = 0; i < points.inputs && i < points.outputs; ++i)
            link(outer().onEvent(i), outer().doWork(i));
        // The reader is on the left and the source on the right: the outer data output asks, the
        // outer data input answers.
        for (int i = 0; i < points.dataInputs && i < points.dataOutputs; ++i)
            link(outer().data(i), outer().getData(i));
    }
};

// A container holding an Echo container: two levels of outer points.
class EchoOfEcho : public rt::Container {
public:
    explicit EchoOfEcho(rt::THIMultiElement& host) : Container(host)
    {
        const rt::OuterPoints& points = host.points();
        for (int i = 0; i < points.inputs; ++i)
            link(outer().onEvent(i), inner.in(i));
        for (int i = 0; i < points.outputs; ++i)
            link(inner.out(i), outer().doWork(i));
        // The inner container's data inputs get their values from this container's own, which
        // passes a read on up to the parent.
        for (int i = 0; i < points.dataInputs; ++i)
            link(inner.dataIn(i), outer().getData(i));
        for (int i = 0; i < points.dataOutputs; ++i)
            link(outer().data(i), inner.dataOut(i));
        // The outer points of inner are already linked by now; the Echo placed inside only has to
        // join them up.
        inner.install<Echo>();
    }

    // Built after the Container base and before the constructor body, so host() can be used here
    // and the body can link to it. It takes over the host's point counts, which keeps the loops
    // above within range on both sides.
    rt::THIMultiElement& inner = make<rt::THIMultiElement>(*this, "TClassInnerEcho", host().points());
};

struct Parent : public testing_support::SchemeFixture {
    // Text in one source and a number in the other, so that crossed data links would be seen.
    rt::THIMemory& source0 = scheme.make<rt::THIMemory>(TData("zero"));
    rt::THIMemory& source1 = scheme.make<rt::THIMemory>(TData(1));

    rt::THIMultiElement& host(rt::OuterPoints points)
    {
        return scheme.make<rt::THIMultiElement>(scheme, "TClassChildPanel_Test", points);
    }
    // Links the parent's side: outputs to the log, data inputs to the sources, data outputs to the
    // given readers. At most two data inputs are possible, as there are two sources, and there may
    // not be more readers than data outputs. The readers belong to the caller.
    void linkOuterPoints(rt::THIMultiElement& container, const std::vector<rt::DataInput*>& readers)
    {
        for (int i = 0; i < container.points().outputs; ++i)
            scheme.link(container.out(i), capture.input("out " + std::to_string(i)));
        rt::THIMemory* sources[] = {&source0, &source1};
        for (int i = 0; i < container.points().dataInputs; ++i)
            scheme.link(container.dataIn(i), sources[i]->value);
        for (std::size_t i = 0; i < readers.size(); ++i)
            scheme.link(*readers[i], container.dataOut(static_cast<int>(i)));
    }
};

} // namespace

TEST_F(Parent, OuterPointsCarryEventsAndReadsBothWays)
{
    auto& container = host({2, 2, 2, 2});
    rt::DataInput read0, read1;
    // The outer points belong to the host, so the parent can link them before anything is
    // installed.
    linkOuterPoints(container, {&read0, &read1});
    container.install<Echo>();
    start();

    // Input 1 goes first, so the log shows that events keep their call order and come out under
    // their own number.
    container.in(1)(TData("b"));
    container.in(0)(TData(7));
    EXPECT_EQ(capture.log, (std::vector<Capture::Entry>{{"out 1", "b"}, {"out 0", 7}}));

    EXPECT_EQ(read0.read(), std::optional<TData>(TData("zero")));
    EXPECT_EQ(read1.read(), std::optional<TData>(TData(1)));
    // Writing the source after the first read separates a read that goes through from one that was
    // kept.
    source1.doValue(TData(2));
    EXPECT_EQ(read1.read(), std::optional<TData>(TData(2))) << "reads pass through, nothing is cached";
}

TEST_F(Parent, NestedTwoDeep)
{
    auto& container = host({2, 2, 2, 2});
    rt::DataInput read0, read1;
    linkOuterPoints(container, {&read0, &read1});
    auto& outer = container.install<EchoOfEcho>();
    start();

    // Confirms that the second level was really installed before its behaviour is judged.
    ASSERT_NE(outer.inner.inner(), nullptr);
    container.in(0)(TData("down and up"));
    container.in(1)(TData(1.5));
    EXPECT_EQ(capture.log, (std::vector<Capture::Entry>{{"out 0", "down and up"}, {"out 1", 1.5}}));
    EXPECT_EQ(read0.value(), TData("zero"));
    source0.doValue(TData(-4));
    // The new value is seen through both levels of containers.
    EXPECT_EQ(read0.value(), TData(-4));
    EXPECT_EQ(read1.value(), TData(1));
}

TEST_F(Parent, AnOuterDataInputLeftUnlinkedTwoDeepReachesNothing)
{
    auto& container = host({0, 0, 1, 1});
    rt::DataInput read;
    scheme.link(read, container.dataOut(0)); // container.dataIn(0) stays unlinked
    container.install<EchoOfEcho>();
    start();
    // The read passes every inner link and finds nothing at the far end, so it gives nullopt, as
    // an unlinked input does, and not a null value.
    EXPECT_EQ(read.read(), std::nullopt);

    // A sender reading through it falls back to its own constant.
    auto& sender = scheme.make<rt::THIDoData>(TData("constant"));
    // This link is present but yields no value; the sender must go by the result of the read and
    // not by the presence of the link.
    scheme.link(sender.data, container.dataOut(0));
    scheme.link(sender.onEventData, capture.input("sent"));
    sender.doData(TData("trigger"));
    EXPECT_EQ(capture.log, (std::vector<Capture::Entry>{{"sent", "constant"}}));
}

TEST_F(Parent, AHostWithoutItsInnerSchemeDoesNothing)
{
    auto& container = host({1, 1, 1, 1});
    rt::DataInput read;
    // The parent's side is fully linked, so the missing inner scheme is the sole reason for the
    // silence below.
    linkOuterPoints(container, {&read});
    start();

    EXPECT_EQ(container.inner(), nullptr);
    container.in(0)(TData(1));
    EXPECT_TRUE(capture.log.empty());
    EXPECT_EQ(read.read(), std::nullopt);

    // A sender with no constant reading it takes its trigger instead.
    auto& sender = scheme.make<rt::THIDoData>();
    scheme.link(sender.data, container.dataOut(0));
    scheme.link(sender.onEventData, capture.input("sent"));
    sender.doData(TData("trigger"));
    // The event sent to the empty host left no trace, and with neither a value nor a constant the
    // sender passes on its trigger.
    EXPECT_EQ(capture.log, (std::vector<Capture::Entry>{{"sent", "trigger"}}));

    // Installed after the start, the inner scheme works at once through the links made earlier.
    container.install<Echo>();
    container.in(0)(TData(2));
    EXPECT_EQ(read.read(), std::optional<TData>(TData("zero")));
    // The log still holds the sender's entry, so only the newest one is compared.
    EXPECT_EQ(capture.log.back(), (Capture::Entry{"out 0", 2}));
}

TEST_F(Parent, InsideAContainerNothingIsDeliveredWhileBuilding)
{
    auto& container = host({1, 1, 1, 1});
    rt::DataInput read;
    linkOuterPoints(container, {&read});
    container.install<Echo>();

    container.in(0)(TData(1));
    EXPECT_TRUE(capture.log.empty());
    // Before the start a linked read answers with a null value, unlike the nullopt of a read that
    // reaches nothing.
    EXPECT_EQ(read.read(), std::optional<TData>(TData()));

    start();
    container.in(0)(TData(1));
    // One entry, not two: the event sent before the start was dropped and not kept for later.
    EXPECT_EQ(capture.log, (std::vector<Capture::Entry>{{"out 0", 1}}));
}
