/*
 * Covers what a scheme guarantees about the elements and links it manages: the order of
 * destruction, silence until start(), and how unlinked and relinked points behave. Mortal and
 * MortalInside write names to a list as they are destroyed, so one list shows the whole teardown.
 * The other tests drive a memory and look at what reaches the fixture's capture or a separate data
 * input.
 */
#include "runtime/Hub.h"
#include "runtime/Memory.h"
#include "runtime/MultiElement.h"
#include "support/Capture.h"
#include "support/SchemeFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using rt::TData;
using testing_support::Capture;

namespace {

// Writes its name to a shared list when destroyed.
class Mortal : public rt::Element {
public:
    Mortal(std::vector<std::string>& deaths, std::string name) : deaths_(deaths), name_(std::move(name)) {}
    ~Mortal() override { deaths_.push_back(name_); }

private:
    // Refers to the test's own list, which must outlive the scheme because it is written to during
    // teardown.
    std::vector<std::string>& deaths_;
    std::string name_;
};

class MortalInside : public rt::Container {
public:
    MortalInside(rt::THIMultiElement& host, std::vector<std::string>& deaths, const std::string& prefix)
        : Container(host)
    {
        make<Mortal>(deaths, prefix + "a");
        make<Mortal>(deaths, prefix + "b");
    }
};

} // namespace

using Scheme = testing_support::SchemeFixture;

TEST_F(Scheme, DestroysItsElementsInReverseOrderOfCreation)
{
    std::vector<std::string> deaths;
    {
        // These locals hide the fixture's members of the same names, so the closing brace destroys
        // them while the test can still check the list.
        rt::Runtime runtime;
        rt::Scheme scheme(runtime);
        scheme.make<Mortal>(deaths, "1");
        auto& host = scheme.make<rt::THIMultiElement>(scheme, "TClassInner", rt::OuterPoints{});
        scheme.make<Mortal>(deaths, "3");
        auto& late = scheme.make<rt::THIMultiElement>(scheme, "TClassLate", rt::OuterPoints{});
        scheme.make<Mortal>(deaths, "5");
        // A container's insides are built after its place in the order but
        // go with their host, in their own reverse order.
        host.install<MortalInside>(deaths, "2");
        // Installed last, yet "4" must not come out ahead of "5": what counts is when the host was
        // made, not when its insides were.
        late.install<MortalInside>(deaths, "4");
        EXPECT_TRUE(deaths.empty());
    }
    EXPECT_EQ(deaths, (std::vector<std::string>{"5", "4b", "4a", "3", "2b", "2a", "1"}));
}

TEST_F(Scheme, NothingIsDeliveredWhileBuilding)
{
    auto& memory = scheme.make<rt::THIMemory>(TData(3));
    auto& hub = scheme.make<rt::THIHub>(1, 1);
    rt::DataInput read;
    scheme.link(memory.onData, hub.in(0));
    scheme.link(hub.out(0), capture.input("out"));
    scheme.link(read, memory.value);

    // Building: the element itself runs (the memory keeps what it is
    // given), but its event is dropped and the read answers null.
    memory.doValue(TData(4));
    EXPECT_EQ(memory.stored(), TData(4));
    EXPECT_TRUE(capture.log.empty());
    EXPECT_EQ(read.read(), std::optional<TData>(TData()));

    // Starting replays nothing. The 4 given earlier can now be read, but the log below holds just
    // the 5 that came afterwards.
    start();
    EXPECT_EQ(read.read(), std::optional<TData>(TData(4)));
    memory.doValue(TData(5));
    EXPECT_EQ(capture.log, (std::vector<Capture::Entry>{{"out", 5}}));
}

TEST_F(Scheme, AnUnlinkedPointDoesNothing)
{
    auto& memory = scheme.make<rt::THIMemory>();
    rt::DataInput unlinked;
    start();
    EXPECT_FALSE(memory.onData.linked());
    memory.doValue(TData(1));
    EXPECT_FALSE(unlinked.linked());
    // read() reports a missing link as an empty optional, while value() turns it into null, so a
    // caller that must tell the two apart needs read().
    EXPECT_EQ(unlinked.read(), std::nullopt);
    EXPECT_EQ(unlinked.value(), TData());
}

TEST_F(Scheme, LinkingAnOutputAgainReplacesItsTarget)
{
    auto& memory = scheme.make<rt::THIMemory>();
    scheme.link(memory.onData, capture.input("first"));
    // An output holds one target. Reaching several inputs takes a THIHub in between.
    scheme.link(memory.onData, capture.input("second"));
    start();
    memory.doValue(TData(1));
    EXPECT_EQ(capture.log, (std::vector<Capture::Entry>{{"second", 1}}));
}
