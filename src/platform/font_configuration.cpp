// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/font_configuration.h"

#if defined(TARVIK_HAS_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#include <sys/resource.h>
#include <unistd.h>

#include <system_error>
#endif

namespace platform {

FontConfigurationReading::FontConfigurationReading() {
#if defined(TARVIK_HAS_FONTCONFIG)
    try {
        reading_ = std::thread([this] {
            // On Linux a thread has a nice value of its own.
            setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
            // The configuration read here becomes fontconfig's current one, which
            // Qt's own FcInit() then finds in place.
            FcInit();
            read_.store(true, std::memory_order_release);
        });
    } catch (const std::system_error&) {
        // No thread to be had: Qt reads the configuration itself.
    }
#endif
}

FontConfigurationReading::~FontConfigurationReading() {
    if (reading_.joinable()) reading_.join();
}

void FontConfigurationReading::handOver() {
    if (reading_.joinable() && read_.load(std::memory_order_acquire)) reading_.join();
}

}  // namespace platform
