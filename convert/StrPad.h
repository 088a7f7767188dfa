#pragma once

#include "runtime/Operand.h"
#include "runtime/Scheme.h"

#include <string>
#include <string_view>

namespace convert {

// text followed by fill, repeated and cut, up to length characters; a text
// of length or more is returned whole, never cut. An empty fill pads with
// blanks.
std::string padRight(std::string text, std::int64_t length, std::string_view fill);

// THiStrPad: on any trigger reads its string, its pad text and its length
// (each by the operand rule: the point, else its setting when not empty,
// else what is left of the trigger) and raises the string padded on the
// right.
class THiStrPad : public rt::Element {
public:
    struct Settings {
        std::int32_t length = 0;
        std::string defaultString;
        std::string defaultPadText;
    };

    explicit THiStrPad(Settings settings)
        : length_(rt::settingUnlessEmpty(settings.length)),
          defaultString_(rt::settingUnlessEmpty(settings.defaultString)),
          defaultPadText_(rt::settingUnlessEmpty(settings.defaultPadText))
    {
    }

    const rt::EventInput doPad{[this](rt::TData trigger) {
        std::string padded = rt::readOperand(string, defaultString_, trigger).toStr();
        const std::string fill = rt::readOperand(padText, defaultPadText_, trigger).toStr();
        const std::int32_t wanted = rt::readOperand(length, length_, trigger).toInt();
        onResult.fire(padRight(std::move(padded), wanted, fill));
    }};
    rt::EventOutput onResult;
    rt::DataInput string;
    rt::DataInput padText;
    rt::DataInput length;

private:
    rt::Setting length_;
    rt::Setting defaultString_;
    rt::Setting defaultPadText_;
};

} // namespace convert
