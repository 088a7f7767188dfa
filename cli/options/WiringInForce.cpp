#include "cli/options/WiringInForce.h"

#include "cli/table/CodeTable.h"
#include "cli/options/OptionConflicts.h"

namespace codes {

wiring::WiringRequest wiringRequest(const Options& options, const FileSystem& files)
{
    wiring::WiringRequest request;
    request.name = *options.wiringFile;
    request.text = fileBytes(files, request.name, "wiring table");
    if (options.segmentsGiven)
        request.segments = options.segments;
    request.characters = options.wiringCharacters;
    return request;
}

wiring::LearnedWiring learnedWiring(const Options& options, const FileSystem& files)
{
    return wiring::learnWiring(wiringRequest(options, files));
}

std::variant<Options, std::string> withLearnedWiring(const Options& options, const wiring::LearnedWiring& wiring)
{
    Options learned = options;
    learned.segments = wiring.layout->count;
    learned.order = wiring.order;
    learned.anode = wiring.anode;
    auto glyphs = glyphCodes(options.glyphEdits, *wiring.layout);
    if (const auto* error = std::get_if<std::string>(&glyphs))
        return *error;
    learned.glyphs = std::move(std::get<std::vector<GlyphCode>>(glyphs));
    learned.wiringFile.reset();
    learned.wiringCharacters.reset();
    // The command line passed every check as given; those that hang on the
    // order, the polarity or the width are made again with the wiring.
    if (const auto conflict = conflictOf(CommandLine{learned, false, learned.frames}))
        return *conflict;
    return learned;
}

} // namespace codes
