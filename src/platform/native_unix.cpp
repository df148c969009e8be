// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <array>
#include <csignal>

#include "platform/native.h"
#include "platform/written_files.h"

namespace platform::native {

namespace {

// Desktop calculators in the order they are preferred.
constexpr std::array calculators = {
    "gnome-calculator", "kcalc",     "qalculate-qt", "qalculate-gtk",
    "galculator",       "mate-calc", "xcalc",
};

// Linux shows the mask without changing it; elsewhere it is set and set back.
mode_t creationMask() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (!line.startsWith("Umask:")) continue;
            bool read = false;
            const uint mask = line.mid(6).trimmed().toUInt(&read, 8);
            if (read) return static_cast<mode_t>(mask);
        }
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

}  // namespace

// The desktop's launches cannot ask for a window state.
bool openDocument(const QString& path, bool) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool startProgram(const QString& path) {
    const QFileInfo file(path);
    if (file.isExecutable() && !file.isDir()) return QProcess::startDetached(path, {});
    return openDocument(path, false);
}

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

QStringList commandLineArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QFile::decodeName(argv[i]));
    return arguments;
}

bool isOwnedByUser(const QString& folder) { return QFileInfo(folder).ownerId() == ::geteuid(); }

QString programFileName(const QString& program) { return program.toLower(); }

}  // namespace platform::native

namespace platform {

QFileDevice::Permissions writtenFilePermissions() {
    using P = QFileDevice::Permission;
    // Qt's owner and user bits mean the same here; the mask speaks of the owner's.
    constexpr std::array bits{
        std::pair{S_IRUSR, P::ReadOwner | P::ReadUser},
        std::pair{S_IWUSR, P::WriteOwner | P::WriteUser},
        std::pair{S_IRGRP, QFileDevice::Permissions(P::ReadGroup)},
        std::pair{S_IROTH, QFileDevice::Permissions(P::ReadOther)},
    };
    const mode_t mask = native::creationMask();
    QFileDevice::Permissions permissions;
    for (const auto& [bit, permission] : bits) {
        if ((mask & bit) == 0) permissions |= permission;
    }
    return permissions;
}

void failWritesBeyondFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace platform
