// clang-format off
#include <windows.h>  // before shellapi.h, which needs its types
#include <shellapi.h>
// clang-format on

#include <QDir>
#include <string>

#include "platform/native.h"

namespace platform::native {

bool isProgram(const QString& path) {
    return path.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive);
}

bool openMaximized(const QString& path) {
    const std::wstring file = QDir::toNativeSeparators(path).toStdWString();
    // The result is not examined: a launch reports nothing.
    ShellExecuteW(nullptr, L"open", file.c_str(), nullptr, nullptr, SW_SHOWMAXIMIZED);
    return true;
}

std::optional<QString> systemCalculator() { return QStringLiteral("C:\\Windows\\Calc.exe"); }

QString programFileName(const QString& program) { return program + QStringLiteral(".exe"); }

}  // namespace platform::native
