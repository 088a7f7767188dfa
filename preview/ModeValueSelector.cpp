/*
 * Turns an index into a stored constant. The router passes the index to one of two data elements,
 * whose output goes through the hub into the memory. Outer data output 0 is linked to that memory,
 * so a choice lasts until the next one.
 */
#include "preview/ModeValueSelector.h"

#include "runtime/DoData.h"
#include "runtime/Hub.h"
#include "runtime/IndexToChanel.h"
#include "runtime/Memory.h"

#include <stdexcept>
#include <string>

namespace preview {

namespace {

// The constants for index 0 and index 1.
std::array<rt::TData, 2> constantsOf(ModeValueSelector::Instance instance)
{
    // A value outside the enumeration matches no case and reaches the throw, so the constructor
    // fails before making its router or memory.
    switch (instance) {
    case ModeValueSelector::Mask:
        return {rt::TData(0), rt::TData(255)};
    case ModeValueSelector::Pad:
        return {rt::TData("$00,"), rt::TData("$FF,")};
    }
    throw std::out_of_range("mode value selector instance " + std::to_string(instance));
}

} // namespace

ModeValueSelector::ModeValueSelector(rt::THIMultiElement& host, Instance instance) : Container(host)
{
    auto [forIndex0, forIndex1] = constantsOf(instance);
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

} // namespace preview
