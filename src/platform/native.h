// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

class QWidget;

// The parts of the platform layer that differ by operating system. Each system
// has one source file with all of them, picked by CMake.
namespace platform::native {

// Whether the shell should start the file as a program rather than open it
// with the desktop's default application.
bool isProgram(const QString& path);

// Opens or starts the file with the system's own shell in a maximised window.
// False where the system has no such call; the caller then falls back to the
// portable launch, which cannot ask for a window state.
bool openMaximized(const QString& path);

std::optional<QString> systemCalculator();

// Takes the Close command out of the window's own system menu, where the
// system has one beside the decorations the window flags ask for.
void removeSystemMenuClose(QWidget& window);

// The folder of the running executable, without a trailing separator.
QString executableFolder();

// Whether the folder belongs to the user running the program. Where the
// system's folders have owners of their own (Windows) only writing tells.
bool isOwnedByUser(const QString& folder);

// A program's file name in this system's spelling ("Numrik.exe", "numrik").
QString programFileName(const QString& program);

}  // namespace platform::native
