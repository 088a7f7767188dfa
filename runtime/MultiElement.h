#pragma once

#include "runtime/PointTable.h"
#include "runtime/Scheme.h"

#include <cstddef>
#include <string>

namespace rt {

class Container;

// How many numbered outer points a container has.
struct OuterPoints {
    int inputs = 0;
    int outputs = 0;
    int dataInputs = 0;
    int dataOutputs = 0;
};

// THIMultiElement: a container's side in its parent scheme. The parent links
// to its outer points as to any element's; install() builds the inner scheme,
// which reaches the same points through its THIEditMulti. Until then an
// outer input does nothing and an outer data output reaches nothing.
class THIMultiElement : public Element {
public:
    THIMultiElement(Scheme& parent, std::string className, OuterPoints points);
    ~THIMultiElement() override;

    const EventInput& in(int index) const { return inputs_.at(index); }
    EventOutput& out(int index) { return outputs_.at(index); }
    DataInput& dataIn(int index) { return dataInputs_.at(index); }
    const DataOutput& dataOut(int index) const { return dataOutputs_.at(index); }

    // Builds the inner scheme now: C(THIMultiElement&, Args...).
    template <class C, class... Args>
    C& install(Args&&... args)
    {
        auto inner = std::make_unique<C>(*this, std::forward<Args>(args)...);
        C& result = *inner;
        inner_ = std::move(inner);
        return result;
    }

    const std::string& className() const { return className_; }
    const OuterPoints& points() const { return points_; }
    Scheme& parent() const { return parent_; }
    Container* inner() const { return inner_.get(); }

private:
    Scheme& parent_;
    std::string className_;
    OuterPoints points_;
    PointTable<EventInput> inputs_;
    PointTable<EventOutput> outputs_;
    PointTable<DataInput> dataInputs_;
    PointTable<DataOutput> dataOutputs_;
    std::unique_ptr<Container> inner_;
};

// THIEditMulti: the table of outer points seen from inside a container.
//   onEvent(i)  fires when the parent sends outer input i;
//   doWork(j)   fires the host's outer output j;
//   getData(k)  answers with what the parent linked to outer data input k
//               (nothing when the parent left it unlinked);
//   data(l)     is linked inside and answers the host's outer data output l.
class THIEditMulti : public Element {
public:
    explicit THIEditMulti(THIMultiElement& host);

    EventOutput& onEvent(int index) { return onEvent_.at(index); }
    const EventInput& doWork(int index) const { return doWork_.at(index); }
    const DataOutput& getData(int index) const { return getData_.at(index); }
    DataInput& data(int index) { return data_.at(index); }

private:
    PointTable<EventOutput> onEvent_;
    PointTable<EventInput> doWork_;
    PointTable<DataOutput> getData_;
    PointTable<DataInput> data_;
};

// The inside of a container: a scheme sharing the parent's runtime, whose
// first element is its table of outer points.
class Container : public Scheme {
public:
    explicit Container(THIMultiElement& host)
        : Scheme(host.parent().runtime()), host_(host), outer_(make<THIEditMulti>(host))
    {
    }

    THIEditMulti& outer() const { return outer_; }
    THIMultiElement& host() const { return host_; }

private:
    THIMultiElement& host_;
    THIEditMulti& outer_;
};

// Every container kind C declares, the same way:
//   static constexpr rt::OuterPoints outerPoints;
//   static constexpr std::array<std::string_view, N> classNames;
// one class name for each instance of the kind in the program. makeHost
// makes the host of instance `instance` in parent; its inside is built later
// with host.install<C>(...), when the parent decides containers are built.
template <class C>
THIMultiElement& makeHost(Scheme& parent, std::size_t instance = 0)
{
    return parent.make<THIMultiElement>(parent, std::string(C::classNames.at(instance)), C::outerPoints);
}

} // namespace rt
