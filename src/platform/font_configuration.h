// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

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
    ~FontConfigurationReading();
    FontConfigurationReading(const FontConfigurationReading&) = delete;
    FontConfigurationReading& operator=(const FontConfigurationReading&) = delete;

    // Returns once the configuration is read. Called before the first window
    // is built, so that Qt finds it read and does not read it a second time
    // beside the thread.
    void wait();

private:
    std::thread reading_;
};

}  // namespace platform
