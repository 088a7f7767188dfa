#include "ui/qt/FontconfigPreload.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>

namespace ui::qt {

FontconfigPreload::FontconfigPreload()
{
    // One malloc arena for the whole process. The loader's allocations
    // would otherwise go to an arena of its own, and the program's peak
    // resident memory grew by about 170 KiB with it (about 50 KiB this
    // way). The program's few threads allocate little, so they lose
    // little by sharing one.
    mallopt(M_ARENA_MAX, 1);
    loader_ = std::thread([] { FcInit(); });
}

FontconfigPreload::~FontconfigPreload()
{
    wait();
}

void FontconfigPreload::wait()
{
    if (loader_.joinable())
        loader_.join();
}

} // namespace ui::qt
