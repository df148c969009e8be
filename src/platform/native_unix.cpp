// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <array>

#include "platform/native.h"

namespace platform::native {

namespace {

// Desktop calculators in the order they are preferred.
constexpr std::array calculators = {
    "gnome-calculator", "kcalc",     "qalculate-qt", "qalculate-gtk",
    "galculator",       "mate-calc", "xcalc",
};

}  // namespace

bool isProgram(const QString& path) {
    const QFileInfo file(path);
    return file.isExecutable() && !file.isDir();
}

bool openMaximized(const QString&) { return false; }

std::optional<QString> systemCalculator() {
    for (const char* name : calculators) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty()) return found;
    }
    return std::nullopt;
}

// The window flags are all a desktop here is told; there is no menu of the window's own.
void removeSystemMenuClose(QWidget&) {}

QString executableFolder() { return QCoreApplication::applicationDirPath(); }

bool isOwnedByUser(const QString& folder) { return QFileInfo(folder).ownerId() == ::geteuid(); }

QString programFileName(const QString& program) { return program.toLower(); }

}  // namespace platform::native
