// TData's conversions on arbitrary strings and numbers: defined for every
// input (the sanitizers catch undefined behaviour), and consistent where
// they must agree.
#include "runtime/Math.h"
#include "runtime/TData.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const rt::TData string(text);
    const std::int32_t integer = string.toInt();
    const double real = string.toReal();
    (void)string.truth();

    // An integer written out reads back the same, as integer and as real.
    const rt::TData written(rt::TData(integer).toStr());
    if (written.toInt() != integer || written.toReal() != static_cast<double>(integer))
        std::abort();

    // A real goes through rounding and XOR without undefined behaviour.
    const rt::TData asReal(real);
    (void)asReal.toInt();
    (void)asReal.toStr();
    (void)rt::THIMath::xorOf(asReal, string);

    if (size >= sizeof(double)) {
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        const rt::TData any(raw);
        (void)any.toInt();
        const std::int64_t rounded = rt::roundHalfEven(raw);
        if (std::isfinite(raw) && std::fabs(raw) < 1e15 && std::fabs(static_cast<double>(rounded) - raw) > 0.5)
            std::abort();
    }
    return 0;
}
