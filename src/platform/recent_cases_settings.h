// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "cases/recent_cases.h"

class QSettings;

namespace platform {

// The recent-cases list in a settings store, under the key "recentCases".
// The program passes the user's settings; tests pass settings of their own
// (an INI file in a temporary folder), so that nothing but the program ever
// reads or writes the user's list.
class SettingsRecentCasesStore : public cases::RecentCasesStore {
public:
    explicit SettingsRecentCasesStore(QSettings& settings) : settings_(settings) {}
    std::vector<std::string> load() override;
    void save(const std::vector<std::string>& paths) override;

private:
    QSettings& settings_;
};

// The one spelling of a case's file in the list: absolute, clean, with the
// system's separators, UTF-8.
std::string recentCasePath(const QString& file);

}  // namespace platform
