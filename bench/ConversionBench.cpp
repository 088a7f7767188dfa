// The conversion road of a keystroke: the replacer reads the text and the
// selected table text, parses the table and converts; the padder pads the
// code text for the preview.

#include "convert/CharacterTable.h"
#include "convert/GetIndexData.h"
#include "convert/MultiReplace.h"
#include "convert/Resources.h"
#include "convert/StrList.h"
#include "convert/StrPad.h"
#include "preview/ModeValueSelector.h"
#include "runtime/Cp1251.h"
#include "runtime/Memory.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// Latin and Cyrillic letters, digits, blanks and a few bytes without rows.
std::string mixedText(std::size_t size)
{
    // The two bytes are appended after the conversion because alone they are not valid UTF-8. The
    // pool then holds one byte per character, so picking an index can't split a letter.
    const std::string pool = rt::cp1251FromUtf8("0123456789 ABCXYZabcxyz АБВЁЯабвёя #~\r\n") + "\x80\xA0";
    // The constant seed repeats the same text on every run, which keeps timings comparable.
    std::mt19937 random(1);
    // Both bounds are inclusive, hence the minus one.
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    std::string text(size, ' ');
    for (char& c : text)
        c = pool[pick(random)];
    return text;
}

// Results are pushed along events: the replacer's onResult stores into codeMemory, whose onData
// starts the padder, whose onResult stores into padded. Members are built in the order declared,
// so runtime must stay ahead of scheme, and scheme ahead of the components it makes.
struct Road {
    rt::Runtime runtime;
    rt::Scheme scheme{runtime};
    rt::THIMemory& inputText = scheme.make<rt::THIMemory>();
    convert::THiMultiReplace& replacer = scheme.make<convert::THiMultiReplace>();
    convert::THIGetIndexData& tableSelector = scheme.make<convert::THIGetIndexData>(2);
    convert::THIStrList& str1 = scheme.make<convert::THIStrList>(resources::resourceText("Str1"));
    convert::THIStrList& str2 = scheme.make<convert::THIStrList>(resources::resourceText("Str2"));
    rt::THIMemory& codeMemory = scheme.make<rt::THIMemory>();
    convert::THiStrPad& padder = scheme.make<convert::THiStrPad>(convert::THiStrPad::Settings{63, "", ""});
    rt::THIMultiElement& padSelector =
        rt::makeHost<preview::ModeValueSelector>(scheme, preview::ModeValueSelector::Pad);
    rt::THIMemory& padded = scheme.make<rt::THIMemory>();

    Road()
    {
        scheme.link(replacer.onResult, codeMemory.doValue);
        scheme.link(replacer.text, inputText.value);
        scheme.link(replacer.list, tableSelector.value);
        scheme.link(codeMemory.onData, padder.doPad);
        scheme.link(tableSelector.data(0), str1.text);
        scheme.link(tableSelector.data(1), str2.text);
        // The memory that triggers doPad is also linked as the source of the string, so one store
        // supplies both the signal and the text.
        scheme.link(padder.string, codeMemory.value);
        scheme.link(padder.padText, padSelector.dataOut(0));
        scheme.link(padder.onResult, padded.doValue);
        padSelector.install<preview::ModeValueSelector>(preview::ModeValueSelector::Pad);
        runtime.delivery.on = true;
        tableSelector.doIndex(rt::TData(1));
        padSelector.in(0)(rt::TData(1));
    }
};

void conversionRoad(benchmark::State& state)
{
    Road road;
    // The text is made and stored before the loop, so the timing covers the conversion and not the
    // random generator.
    road.inputText.doValue(rt::TData(mixedText(static_cast<std::size_t>(state.range(0)))));
    for (auto _ : state) {
        // This single call sets off the chain of events that ends in padded.
        road.replacer.doReplace({});
        benchmark::DoNotOptimize(road.padded.stored());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(conversionRoad)->Arg(16)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void conversionOfOneMegabyte(benchmark::State& state)
{
    const std::string text = mixedText(1 << 20);
    // The table is read back through a string list, so convertText gets it in the form the list
    // hands out, not as the raw resource.
    const std::string table = convert::THIStrList(resources::resourceText("Str1")).text.get()->toStr();
    for (auto _ : state)
        benchmark::DoNotOptimize(convert::convertText(text, table));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(conversionOfOneMegabyte)->Unit(benchmark::kMillisecond);

// A table with a row of two characters takes the general replacement path.
void conversionOfOneMegabyteWithALongerFind(benchmark::State& state)
{
    const std::string text = mixedText(1 << 20);
    // The extra row ends in CR LF so that the first row of Str1 still starts its own line. The
    // pool has 41 bytes, with one a and one b, so "ab" turns up about once in 1,681 positions, or
    // some 620 times in the megabyte.
    const std::string table = "ab~<ab>;\r\n" + resources::resourceText("Str1");
    for (auto _ : state)
        benchmark::DoNotOptimize(convert::convertText(text, table));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(conversionOfOneMegabyteWithALongerFind)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
