// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/font_configuration.h"

#if defined(TARVIK_HAS_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>
#endif

namespace platform {

struct FontConfigurationReading::Thread {
#if defined(TARVIK_HAS_FONTCONFIG)
    pthread_t id;
#endif
};

FontConfigurationReading::FontConfigurationReading() {
#if defined(TARVIK_HAS_FONTCONFIG)
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return;
#if defined(SCHED_IDLE)
    // The thread is of the idle class from its first instruction: the GUI
    // thread, waking on the same processor, takes it back at once. A thread
    // that lowers its own priority once running may already have taken the
    // processor it started on, the GUI thread's, for a whole time slice.
    const sched_param noPriority{};
    pthread_attr_setinheritsched(&attributes, PTHREAD_EXPLICIT_SCHED);
    pthread_attr_setschedpolicy(&attributes, SCHED_IDLE);
    pthread_attr_setschedparam(&attributes, &noPriority);
#endif
    // Without a thread Qt reads the configuration itself.
    auto thread = std::make_unique<Thread>();
    if (pthread_create(&thread->id, &attributes, &FontConfigurationReading::read, this) == 0)
        thread_ = std::move(thread);
    pthread_attr_destroy(&attributes);
#endif
}

FontConfigurationReading::~FontConfigurationReading() { join(); }

void* FontConfigurationReading::read([[maybe_unused]] void* self) {
#if defined(TARVIK_HAS_FONTCONFIG)
    // The configuration read here becomes fontconfig's current one, which
    // Qt's own FcInit() then finds in place.
    FcInit();
    static_cast<FontConfigurationReading*>(self)->read_.store(true, std::memory_order_release);
#endif
    return nullptr;
}

void FontConfigurationReading::handOver() {
    if (read_.load(std::memory_order_acquire)) join();
}

void FontConfigurationReading::join() {
#if defined(TARVIK_HAS_FONTCONFIG)
    if (thread_) pthread_join(thread_->id, nullptr);
#endif
    thread_.reset();
}

}  // namespace platform
