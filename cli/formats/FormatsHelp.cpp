#include "cli/formats/FormatsHelp.h"

#include "cli/formats/Format.h"
#include "cli/io/HelpText.h"

namespace codes {

std::string formatsHelp()
{
    constexpr std::size_t column = 15;
    // Examples start further left, to fit a line unbroken.
    constexpr std::size_t exampleColumn = 4;
    std::string text;
    for (const FormatRow& format : formats()) {
        // The example as it is typed, never broken.
        std::string example = "$ brindlemax-codes " + std::string(format.example.arguments);
        if (!format.example.prints.empty())
            example += "\n" + std::string(format.example.prints);
        text += helpEntry(format.name, format.help, column) + indented(example, exampleColumn);
    }
    return text;
}

std::string formatNames()
{
    std::string names;
    for (const FormatRow& format : formats())
        names += (names.empty() ? "" : ", ") + std::string(format.name);
    return wrapped(names, 2, 2);
}

} // namespace codes
