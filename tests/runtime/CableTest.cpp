/*
 * Checks a cable between a sender and a receiver of eight channels each: a value given to
 * doWork(k) travels on channel k plus the sender's offset and, with receiver offset 0, leaves at
 * the output of that number.
 */
#include "runtime/Cable.h"
#include "support/Capture.h"
#include "support/SchemeFixture.h"

#include <gtest/gtest.h>

using testing_support::Capture;
using Log = std::vector<Capture::Entry>;

namespace {

// The constructor only links; each test calls start() itself, so it can also send before the
// start.
struct Cable : public testing_support::TestScheme {
    rt::THICableWork& sender;
    rt::THICableEvent& receiver;

    Cable(int senderOffset, int receiverOffset)
        : sender(scheme.make<rt::THICableWork>(8, senderOffset)),
          receiver(scheme.make<rt::THICableEvent>(8, receiverOffset))
    {
        rt::linkCable(scheme, sender.wire, receiver.wire);
        for (int k = 0; k < 8; ++k)
            scheme.link(receiver.onEvent(k), capture.input(std::to_string(k)));
    }
};

} // namespace

TEST(Cable, ChannelKReachesOutputKUnchanged)
{
    Cable cable(0, 0);
    cable.start();

    // Out of order and with 3 twice, to show that values arrive one by one in the order sent.
    for (int k : {3, 0, 7, 3})
        cable.sender.doWork(k)(rt::TData(k * 10));
    cable.sender.doWork(5)(rt::TData("text"));
    cable.sender.doWork(6)(rt::TData());

    EXPECT_EQ(cable.capture.log, (Log{{"3", 30}, {"0", 0}, {"7", 70}, {"3", 30}, {"5", "text"}, {"6", {}}}));
}

TEST(Cable, OffsetsShiftTheChannelsAndChannelsOutsideTheReceiverAreDropped)
{
    Cable cable(2, 0);
    cable.start();

    cable.sender.doWork(0)(rt::TData(1)); // channel 2
    cable.sender.doWork(5)(rt::TData(2)); // channel 7
    cable.sender.doWork(6)(rt::TData(3)); // channel 8: no such output

    EXPECT_EQ(cable.capture.log, (Log{{"2", 1}, {"7", 2}}));
}

TEST(Cable, DeliversNothingWhileTheSchemeIsBuilt)
{
    Cable cable(0, 0);
    // Sent before start(), so it is lost and does not arrive later.
    cable.sender.doWork(1)(rt::TData(1));
    cable.start();
    cable.sender.doWork(1)(rt::TData(2));

    EXPECT_EQ(cable.capture.log, (Log{{"1", 2}}));
}
