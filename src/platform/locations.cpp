// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QDir>

#include "platform/native.h"
#include "platform/shell.h"

namespace platform {

std::optional<QString> findSystemCalculator() { return native::systemCalculator(); }

QString executableFolder() { return native::executableFolder(); }

// Both arguments are passed on for the systems that decode `argv`; the Windows variant ignores
// them.
QStringList commandLineArguments(int argc, char** argv) {
    return native::commandLineArguments(argc, argv);
}

// Separators inside `folder` are converted too: on Windows "C:/Tarvik" and "Tarvik.hlp" give
// "C:\Tarvik\Tarvik.hlp".
QString inFolder(const QString& folder, const QString& fileName) {
    return QDir::toNativeSeparators(folder + QLatin1Char('/') + fileName);
}

}  // namespace platform
