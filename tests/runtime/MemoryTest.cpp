/*
 * Checks a memory that keeps the last value written by doValue, fires onData after a write and
 * answers reads of its value. The reads go through a bare DataInput linked to the memory, or
 * through a probe behind the hub. Reading must leave the events silent, and a write must be stored
 * before its event goes out.
 */
#include "runtime/Hub.h"
#include "runtime/Memory.h"
#include "support/Capture.h"
#include "support/Printers.h"
#include "support/Probe.h"
#include "support/SchemeFixture.h"

#include <gtest/gtest.h>

using rt::TData;
using testing_support::Capture;
using testing_support::Probe;

using Memory = testing_support::SchemeFixture;

TEST_F(Memory, HoldsItsInitialValueUntilWritten)
{
    auto& empty = scheme.make<rt::THIMemory>();
    auto& zero = scheme.make<rt::THIMemory>(TData(0));
    // Stand-alone inputs, linked like those of an element, so the tests can read without building
    // one.
    rt::DataInput emptyRead, zeroRead;
    scheme.link(emptyRead, empty.value);
    scheme.link(zeroRead, zero.value);
    start();

    // The optional tells whether a read took place at all; a memory holding null answers with a
    // null value, not with nullopt.
    EXPECT_EQ(emptyRead.read(), std::optional<TData>(TData()));
    EXPECT_EQ(zeroRead.read(), std::optional<TData>(TData(0)));

    empty.doValue(TData("$3F,"));
    EXPECT_EQ(emptyRead.read(), std::optional<TData>(TData("$3F,")));
    empty.doValue(TData());
    EXPECT_EQ(emptyRead.read(), std::optional<TData>(TData())) << "nothing is a value to keep too";
}

TEST_F(Memory, StoresBeforeItFires)
{
    auto& memory = scheme.make<rt::THIMemory>(TData(1));
    auto& hub = scheme.make<rt::THIHub>(1, 2);
    // A chain behind onData reads the memory back.
    auto& reader = scheme.make<Probe>([](Probe& self, TData) { self.onResult.fire(self.data.value()); });
    // The hub logs the fired value first and then starts the reader, all within the same doValue
    // call.
    scheme.link(memory.onData, hub.in(0));
    scheme.link(hub.out(0), capture.input("fired"));
    scheme.link(hub.out(1), reader.doWork);
    scheme.link(reader.data, memory.value);
    scheme.link(reader.onResult, capture.input("read back"));
    start();

    // Were the event sent before the store, the first "read back" would give the initial 1 and the
    // second would give 2.
    memory.doValue(TData(2));
    memory.doValue(TData("x"));

    EXPECT_EQ(capture.log,
              (std::vector<Capture::Entry>{{"fired", 2}, {"read back", 2}, {"fired", "x"}, {"read back", "x"}}));
}

TEST_F(Memory, ADataReadFiresNothing)
{
    auto& memory = scheme.make<rt::THIMemory>(TData(5));
    rt::DataInput read;
    scheme.link(memory.onData, capture.input("fired"));
    scheme.link(read, memory.value);
    start();

    // Read twice to show that reading does not use the value up.
    EXPECT_EQ(read.value(), TData(5));
    EXPECT_EQ(read.value(), TData(5));
    EXPECT_TRUE(capture.log.empty());
}
