// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QWidget>
#include <string>

#include "platform/native.h"
#include "platform/win32.h"
#include "platform/written_files.h"

namespace platform::native {

namespace {

QString fromWide(std::wstring_view text) {
    return QString::fromWCharArray(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

bool isProgram(const QString& path) { return win32::isProgram(path.toStdWString()); }

bool openMaximized(const QString& path) {
    win32::shellOpen(QDir::toNativeSeparators(path).toStdWString(), SW_SHOWMAXIMIZED);
    return true;
}

std::optional<QString> systemCalculator() { return fromWide(win32::kSystemCalculator); }

void removeSystemMenuClose(QWidget& window) {
    win32::removeCloseCommand(reinterpret_cast<HWND>(window.winId()));
}

QString executableFolder() {
    return QDir::fromNativeSeparators(fromWide(win32::executableFolder()));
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
