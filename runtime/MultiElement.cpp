#include "runtime/MultiElement.h"

namespace rt {

THIMultiElement::THIMultiElement(Scheme& parent, std::string className, OuterPoints points)
    : parent_(parent), className_(std::move(className)), points_(points)
{
    for (int i = 0; i < points.inputs; ++i)
        inputs_.emplace_back([this, i](TData value) {
            if (inner_)
                inner_->outer().onEvent(i).fire(std::move(value));
        });
    for (int i = 0; i < points.outputs; ++i)
        outputs_.emplace_back();
    for (int i = 0; i < points.dataInputs; ++i)
        dataInputs_.emplace_back();
    for (int i = 0; i < points.dataOutputs; ++i)
        dataOutputs_.emplace_back([this, i]() -> std::optional<TData> {
            if (!inner_)
                return std::nullopt;
            return inner_->outer().data(i).read();
        });
}

THIMultiElement::~THIMultiElement() = default;

THIEditMulti::THIEditMulti(THIMultiElement& host)
{
    const OuterPoints& points = host.points();
    for (int i = 0; i < points.inputs; ++i)
        onEvent_.emplace_back();
    for (int i = 0; i < points.outputs; ++i)
        doWork_.emplace_back([&host, i](TData value) { host.out(i).fire(std::move(value)); });
    for (int i = 0; i < points.dataInputs; ++i)
        getData_.emplace_back([&host, i] { return host.dataIn(i).read(); });
    for (int i = 0; i < points.dataOutputs; ++i)
        data_.emplace_back();
}

} // namespace rt
