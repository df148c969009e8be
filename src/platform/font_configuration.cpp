// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/font_configuration.h"

#if defined(TARVIK_HAS_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#endif

namespace platform {

FontConfigurationReading::FontConfigurationReading() {
#if defined(TARVIK_HAS_FONTCONFIG)
#if defined(__GLIBC__)
    // Every thread allocates from the program's one heap: a heap of the
    // reading thread's own would keep 0,14 MiB after the thread has ended.
    mallopt(M_ARENA_MAX, 1);
#endif
    // The configuration read here becomes fontconfig's current one, which
    // Qt's own FcInit() then finds in place.
    reading_ = std::thread([] { FcInit(); });
#endif
}

FontConfigurationReading::~FontConfigurationReading() { wait(); }

void FontConfigurationReading::wait() {
    if (reading_.joinable()) reading_.join();
}

}  // namespace platform
