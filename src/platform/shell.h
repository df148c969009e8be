// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace platform {

enum class WindowState { Normal, Maximized };

// Hands a file to the desktop: a program is started detached, a document is
// opened with the desktop's default application. Never blocks, reports nothing.
class Shell {
public:
    virtual ~Shell() = default;
    virtual void open(const QString& path, WindowState state = WindowState::Normal) = 0;
};

class DesktopShell : public Shell {
public:
    void open(const QString& path, WindowState state = WindowState::Normal) override;
};

// The system calculator: "C:\Windows\Calc.exe" on Windows; elsewhere the
// first desktop calculator found on the PATH, or nothing.
std::optional<QString> findSystemCalculator();

// The folder of the running executable, without a trailing separator.
QString executableFolder();

// The file of one of our programs in a folder: "Numrik.exe" on Windows,
// "numrik" elsewhere.
QString programFile(const QString& folder, const QString& program);

// A file in a folder, joined with the native separator ("\Tarvik.hlp" on Windows).
QString inFolder(const QString& folder, const QString& fileName);

}  // namespace platform
