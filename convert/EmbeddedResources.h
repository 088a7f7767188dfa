#pragma once

#include <cstddef>

namespace resources {

// One resource compiled into the program: its name and its bytes, followed
// by one zero byte more than the file had.
struct EmbeddedResource {
    const char* name;
    const unsigned char* bytes;
    std::size_t size;
};

// Defined in the source generated from resources/tables/ at build time.
extern const EmbeddedResource embeddedResources[];
extern const std::size_t embeddedResourceCount;

// The page's pictures, from resources/bitmaps/, generated for ui/web.
extern const EmbeddedResource embeddedPictures[];
extern const std::size_t embeddedPictureCount;

} // namespace resources
