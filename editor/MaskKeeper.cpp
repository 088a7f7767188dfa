/*
 * Turns a flag into a mask by routing rather than arithmetic: the flag picks a channel, the
 * channel fires a constant, and the constant is stored and sent on.
 */
#include "editor/MaskKeeper.h"

#include "runtime/DoData.h"
#include "runtime/Hub.h"
#include "runtime/IndexToChanel.h"
#include "runtime/Memory.h"

namespace editor {

MaskKeeper::MaskKeeper(rt::THIMultiElement& host) : Container(host)
{
    auto& highConstant = make<rt::THIDoData>(rt::TData(255));
    auto& maskStore = make<rt::THIMemory>();
    auto& lowConstant = make<rt::THIDoData>(rt::TData(0));
    auto& maskHub = make<rt::THIHub>(2, 1);
    // Two channels cover flags 0 and 1; for another flag neither constant fires, so the store
    // keeps its mask.
    auto& channelSelector = make<rt::THIIndexToChanel>(2);
    auto& flagReader = make<rt::THIDoData>();

    link(outer().onEvent(0), flagReader.doData);
    link(flagReader.onEventData, channelSelector.doEvent);
    link(channelSelector.onEvent(0), lowConstant.doData);
    link(channelSelector.onEvent(1), highConstant.doData);
    link(lowConstant.onEventData, maskHub.in(0));
    link(highConstant.onEventData, maskHub.in(1));
    // Both constants reach the store through one hub output.
    link(maskHub.out(0), maskStore.doValue);
    link(maskStore.onData, outer().doWork(0));

    link(outer().data(0), maskStore.value);
    link(flagReader.data, outer().getData(0));
}

} // namespace editor
