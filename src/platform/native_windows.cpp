// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QWidget>
#include <string>

#include "platform/native.h"
#include "platform/win32.h"
#include "platform/written_files.h"

namespace platform::native {

namespace {

// Answers the platform layer's questions on Windows through the win32 helpers, converting between
// Qt's strings and wide ones. Paths get backslashes on their way to the shell, and the program's
// folder comes back with forward slashes.
QString fromWide(std::wstring_view text) {
    return QString::fromWCharArray(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The shell's "open" starts a program and opens a document alike.
bool openDocument(const QString& path, bool maximized) {
    return win32::shellOpen(QDir::toNativeSeparators(path).toStdWString(),
                            maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
}

bool startProgram(const QString& path) { return openDocument(path, false); }

std::optional<QString> systemCalculator() { return fromWide(win32::systemCalculator()); }

void removeSystemMenuClose(QWidget& window) {
    // Asking for the window's id creates the native window if there is none yet.
    win32::removeCloseCommand(reinterpret_cast<HWND>(window.winId()));
}

QString executableFolder() {
    return QDir::fromNativeSeparators(fromWide(win32::executableFolder()));
}

QStringList commandLineArguments(int, char**) {
    QStringList arguments;
    for (const std::wstring& argument : win32::commandLineArguments())
        arguments.append(fromWide(argument));
    return arguments;
}

bool isOwnedByUser(const QString&) { return true; }

QString programFileName(const QString& program) {
    return program + fromWide(win32::kProgramSuffix);
}

}  // namespace platform::native

namespace platform {

// Windows keeps no permission bits of this kind: Qt maps them onto the read-only attribute.
QFileDevice::Permissions writtenFilePermissions() {
    using P = QFileDevice::Permission;
    return P::ReadOwner | P::WriteOwner | P::ReadUser | P::WriteUser | P::ReadGroup | P::ReadOther;
}

// Windows sends no signal for a file that outgrows a limit.
void failWritesBeyondFileSizeLimit() {}

}  // namespace platform
