#pragma once

#include "runtime/Scheme.h"
#include "support/Printers.h"

#include <string>
#include <vector>

namespace testing_support {

// Records what reaches it, in order, tagged by which input got it; link
// outputs to capture.input("name") and compare capture.log.
class Capture : public rt::Element {
public:
    struct Entry {
        std::string input;
        rt::TData value;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    const rt::EventInput& input(const std::string& name)
    {
        inputs_.push_back(std::make_unique<rt::EventInput>([this, name](rt::TData value) {
            log.push_back({name, std::move(value)});
        }));
        return *inputs_.back();
    }

    std::vector<Entry> log;

private:
    std::vector<std::unique_ptr<rt::EventInput>> inputs_;
};

} // namespace testing_support

namespace testing_support {
inline void PrintTo(const Capture::Entry& entry, std::ostream* out)
{
    *out << entry.input << ": ";
    rt::PrintTo(entry.value, out);
}
} // namespace testing_support
