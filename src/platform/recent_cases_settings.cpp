// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/recent_cases_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace platform {

namespace {

const QString key = QStringLiteral("recentCases");

}  // namespace

std::vector<std::string> SettingsRecentCasesStore::load() {
    // What another program has written since is read, not what this one read before.
    settings_.sync();
    std::vector<std::string> paths;
    for (const QString& path : settings_.value(key).toStringList())
        paths.push_back(path.toStdString());
    return paths;
}

void SettingsRecentCasesStore::save(const std::vector<std::string>& paths) {
    QStringList list;
    for (const std::string& path : paths) list.append(QString::fromStdString(path));
    settings_.setValue(key, list);
    // Writes the list out now instead of at QSettings' next delayed sync.
    settings_.sync();
}

std::string recentCasePath(const QString& file) {
    // cleanPath returns "/" as the separator, so the native separators have to be put in last.
    return QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(file).absoluteFilePath()))
        .toStdString();
}

}  // namespace platform
