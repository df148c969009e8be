// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace platform {

enum class WindowState { Normal, Maximized };

// Hands a file to the desktop. Never blocks, reports nothing.
class Shell {
public:
    virtual ~Shell() = default;
    // A document, opened with the desktop's default application for its kind,
    // whatever its permission bits say.
    virtual void open(const QString& path, WindowState state = WindowState::Normal) = 0;
    // A program, started detached; where the file is no program it is opened as
    // a document. A record of launches sees both as `open`.
    virtual void start(const QString& program) { open(program); }
};

class DesktopShell : public Shell {
public:
    void open(const QString& path, WindowState state = WindowState::Normal) override;
    void start(const QString& program) override;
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
