#include "editor/MaskKeeper.h"

namespace editor {

MaskKeeper::MaskKeeper(rt::THIMultiElement& host)
    : Container(host),
      highConstant_(make<rt::THIDoData>(rt::TData(255))),
      maskStore_(make<rt::THIMemory>()),
      lowConstant_(make<rt::THIDoData>(rt::TData(0))),
      maskHub_(make<rt::THIHub>(2, 1)),
      channelSelector_(make<rt::THIIndexToChanel>(2)),
      flagReader_(make<rt::THIDoData>())
{
    link(outer().onEvent(0), flagReader_.doData);
    link(flagReader_.onEventData, channelSelector_.doEvent);
    link(channelSelector_.onEvent(0), lowConstant_.doData);
    link(channelSelector_.onEvent(1), highConstant_.doData);
    link(lowConstant_.onEventData, maskHub_.in(0));
    link(highConstant_.onEventData, maskHub_.in(1));
    link(maskHub_.out(0), maskStore_.doValue);
    link(maskStore_.onData, outer().doWork(0));

    link(outer().data(0), maskStore_.value);
    link(flagReader_.data, outer().getData(0));
}

} // namespace editor
