// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/messages.h"

namespace platform {

enum class WindowState { Normal, Maximized };

// Hands a file to the desktop. Never blocks.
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

// The system's shell. A launch that the system refuses (no such file, no
// program for its type) is shown through `failures`, naming the file.
class DesktopShell : public Shell {
public:
    explicit DesktopShell(Messages& failures) : failures_(failures) {}
    void open(const QString& path, WindowState state = WindowState::Normal) override;
    void start(const QString& program) override;

private:
    Messages& failures_;
};

// The system calculator: "C:\Windows\Calc.exe" on Windows, or calc.exe of the
// system folder where that file is missing; elsewhere the first desktop
// calculator found on the PATH, or nothing.
std::optional<QString> findSystemCalculator();

// The folder of the running executable, without a trailing separator.
QString executableFolder();

// The program's command line with each argument in full Unicode, its own name
// first (Windows hands `argv` over in the 8-bit code page).
QStringList commandLineArguments(int argc, char** argv);

// The file of one of our programs in a folder: "Numrik.exe" on Windows,
// "numrik" elsewhere.
QString programFile(const QString& folder, const QString& program);

// A file in a folder, joined with the native separator ("\Tarvik.hlp" on Windows).
QString inFolder(const QString& folder, const QString& fileName);

}  // namespace platform
