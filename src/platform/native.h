// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// The parts of the platform layer that differ by operating system. Each system
// has one source file with all of them, picked by CMake.
namespace platform::native {

// Opens the document with the desktop's default application for its kind, in
// a maximised window if asked and the system can: whether the system took it.
bool openDocument(const QString& path, bool maximized);

// Starts the program detached, or opens the file as a document where it is no
// program: whether the system took it.
bool startProgram(const QString& path);

std::optional<QString> systemCalculator();

// Takes the Close command out of the window's own system menu, where the
// system has one beside the decorations the window flags ask for.
void removeSystemMenuClose(QWidget& window);

// The folder of the running executable, without a trailing separator.
QString executableFolder();

// The program's command line with each argument in full Unicode, its own name
// first: Windows hands `argv` over in the 8-bit code page.
QStringList commandLineArguments(int argc, char** argv);

// Whether the folder belongs to the user running the program. Where the
// system's folders have owners of their own (Windows) only writing tells.
bool isOwnedByUser(const QString& folder);

// A program's file name in this system's spelling ("Numrik.exe", "numrik").
QString programFileName(const QString& program);

}  // namespace platform::native
