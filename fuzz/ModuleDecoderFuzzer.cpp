// The C module's decoder and its frames, fed any bytes. The first byte picks
// the count of digits (0 to 15) and the step of the marquee; the rest, up to
// its first NUL, is the text, copied into a buffer of its own exact size so
// that AddressSanitizer sees a read past its end. The module is the one
// brindlemax-codes writes for the build (fuzzed_module.h, its points merged,
// a digit order for six digits and a fallback character).
//
// Checked: each character the decoder reads is one to four bytes and never
// passes the NUL; encode counts no more characters than the text has, and
// every digit beyond the last; scroll's count of frames is the text's digits
// and the digits less one, and at that step the frame is blank.
#include "fuzzed_module.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t digits = data[0] & 0x0F;
    const std::size_t step = data[0] >> 4;
    const std::uint8_t* bytes = data + 1;
    const std::size_t length = strnlen(reinterpret_cast<const char*>(bytes), size - 1);
    const std::unique_ptr<char[]> text(new char[length + 1]);
    std::memcpy(text.get(), bytes, length);
    text[length] = 0;

    // The decoder alone: whole characters, up to the NUL and no further.
    std::size_t characters = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text.get()); *p != 0; ++characters) {
        const unsigned char* before = p;
        fuzzed_next_(&p);
        if (p <= before || p - before > 4 || p > reinterpret_cast<const unsigned char*>(text.get()) + length)
            std::abort();
    }

    const std::unique_ptr<fuzzed_code[]> codes(new fuzzed_code[digits ? digits : 1]);
    const std::size_t lost = fuzzed_encode(text.get(), codes.get(), digits);
    if (lost > characters)
        std::abort();
    const std::size_t frames = fuzzed_scroll(text.get(), step, codes.get(), digits);
    // Each character but a merged point takes a digit, the first always: the
    // text's digits, frames less the digits less one, are one to characters;
    // those beyond the frame are counted.
    if (digits == 0 || characters == 0) {
        if (frames != 0)
            std::abort();
    } else {
        const std::size_t shown = frames + 1 - digits;
        if (frames < digits || shown > characters || (shown > digits && lost < shown - digits))
            std::abort();
    }
    if (fuzzed_scroll(text.get(), frames, codes.get(), digits) != frames)
        std::abort();
    for (std::size_t i = 0; i < digits; ++i)
        if (codes[i] != 0)
            std::abort();
    return 0;
}
