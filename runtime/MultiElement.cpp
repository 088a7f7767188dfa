/*
 * Forwards points by index between a container's host and its inner table: events go in and out as
 * calls, while data reads are pulled through on demand.
 */
#include "runtime/MultiElement.h"

namespace rt {

THIMultiElement::THIMultiElement(Scheme& parent, std::string className, OuterPoints points)
    : parent_(parent), className_(std::move(className)), points_(points),
      inputs_(points.inputs,
              [this](int i) {
                  // inner_ is tested on every event, so links made before install() begin to work
                  // once it has stored the finished container.
                  return EventInput([this, i](TData value) {
                      if (inner_)
                          inner_->outer().onEvent(i).fire(std::move(value));
                  });
              }),
      outputs_(points.outputs), dataInputs_(points.dataInputs), dataOutputs_(points.dataOutputs, [this](int i) {
          return DataOutput([this, i]() -> std::optional<TData> {
              if (!inner_)
                  return std::nullopt;
              return inner_->outer().data(i).read();
          });
      })
{
}

THIMultiElement::~THIMultiElement() = default;

// The handlers keep a reference to host, which owns this table through inner_, its last member and
// so the first destroyed.
THIEditMulti::THIEditMulti(THIMultiElement& host)
    : onEvent_(host.points().inputs),
      doWork_(host.points().outputs,
              [&host](int i) { return EventInput([&host, i](TData value) { host.out(i).fire(std::move(value)); }); }),
      getData_(host.points().dataInputs,
               [&host](int i) { return DataOutput([&host, i] { return host.dataIn(i).read(); }); }),
      data_(host.points().dataOutputs)
{
}

} // namespace rt
