#include "preview/ModeValueSelector.h"

#include "runtime/DoData.h"
#include "runtime/Hub.h"
#include "runtime/IndexToChanel.h"
#include "runtime/Memory.h"

namespace preview {

ModeValueSelector::ModeValueSelector(rt::THIMultiElement& host, rt::TData forIndex0, rt::TData forIndex1)
    : Container(host)
{
    auto& router = make<rt::THIIndexToChanel>(2);
    // A constant given counts even when it is 0 (the mask for index 0).
    auto& first = make<rt::THIDoData>(std::move(forIndex0));
    auto& second = make<rt::THIDoData>(std::move(forIndex1));
    auto& collector = make<rt::THIHub>(2, 1);
    auto& memory = make<rt::THIMemory>();

    link(outer().onEvent(0), router.doEvent);
    link(router.onEvent(0), first.doData);
    link(router.onEvent(1), second.doData);
    link(first.onEventData, collector.in(0));
    link(second.onEventData, collector.in(1));
    link(collector.out(0), memory.doValue);
    link(outer().data(0), memory.value);
}

ModeValueSelectorInstance maskSelectorInstance()
{
    return {"TClassMultiElement_6DD0030", rt::TData(0), rt::TData(255)};
}

ModeValueSelectorInstance padSelectorInstance()
{
    return {"TClassMultiElement_6DD0240", rt::TData("$00,"), rt::TData("$FF,")};
}

rt::THIMultiElement& makeModeValueSelectorHost(rt::Scheme& parent, const ModeValueSelectorInstance& instance)
{
    return parent.make<rt::THIMultiElement>(parent, instance.className, ModeValueSelector::outerPoints);
}

ModeValueSelector& installModeValueSelector(rt::THIMultiElement& host, const ModeValueSelectorInstance& instance)
{
    return host.install<ModeValueSelector>(instance.forIndex0, instance.forIndex1);
}

} // namespace preview
