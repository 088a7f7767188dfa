/*
 * Halts a runaway event chain and reports the output that reached the depth limit.
 */
#include "runtime/Points.h"

#include <cstdio>
#include <string_view>

namespace rt {

void Delivery::stopLoop(LinkSite linkedAt) const
{
    // Set before reporting, so events fired from report are dropped; Nesting clears it when depth
    // returns to 0.
    stopping = true;
    std::string_view file = linkedAt.file;
    if (const auto slash = file.find_last_of("/\\"); slash != std::string_view::npos)
        file.remove_prefix(slash + 1);
    const std::string message = "link loop: the event output linked at " + std::string(file) + ":"
        + std::to_string(linkedAt.line) + " fired " + std::to_string(maxDepth)
        + " deep without settling; delivery stopped until the outermost event returns";
    if (report)
        report(message);
    else
        std::fprintf(stderr, "%s\n", message.c_str());
}

} // namespace rt
