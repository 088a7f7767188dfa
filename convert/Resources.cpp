/*
 * Looks a resource up by name in the compiled-in array, front to back, so the first of two entries
 * with the same name wins.
 */
#include "convert/Resources.h"

#include "convert/EmbeddedResources.h"

#include <algorithm>

namespace resources {

std::string resourceText(std::string_view name)
{
    for (std::size_t i = 0; i < embeddedResourceCount; ++i) {
        const EmbeddedResource& resource = embeddedResources[i];
        if (name != resource.name)
            continue;
        const auto* begin = reinterpret_cast<const char*>(resource.bytes);
        const auto* end = begin + resource.size;
        // With no zero byte inside size, find returns end and the whole resource is taken.
        return std::string(begin, std::find(begin, end, '\0'));
    }
    return {};
}

} // namespace resources
