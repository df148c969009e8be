// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <memory>

namespace platform {

// Reads the system's font configuration on a second thread while the program
// starts. Qt reads it on the GUI thread only when the first control measures
// its text, and the reading is about a quarter of a window's start-up; begun
// before the application object, it runs beside the connection to the display.
// Where Qt takes its fonts from the system without that configuration
// (Windows), there is nothing to read.
class FontConfigurationReading {
public:
    FontConfigurationReading();
    // Waits for the thread.
    ~FontConfigurationReading();
    FontConfigurationReading(const FontConfigurationReading&) = delete;
    FontConfigurationReading& operator=(const FontConfigurationReading&) = delete;

    // Called before the first window is built. The thread runs only on time
    // that no other thread of the machine wants, so that it never holds up
    // the GUI thread where the two share a processor; if it has not finished
    // by now (a busy machine), Qt reads the configuration on the GUI thread as
    // it would without this class, and fontconfig keeps whichever reading ends
    // first.
    void handOver();

private:
    struct Thread;
    static void* read(void* self);
    void join();

    std::atomic<bool> read_{false};
    std::unique_ptr<Thread> thread_;
};

}  // namespace platform
