// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

// The Windows side of the platform layer in plain Win32, without Qt, so that
// the core's Windows build and its tests under Wine compile and run it too.
namespace platform::win32 {

// The system calculator, at the place where Windows kept it.
inline constexpr std::wstring_view kSystemCalculator = L"C:\\Windows\\Calc.exe";

// What a program's file name ends with ("Numrik.exe").
inline constexpr std::wstring_view kProgramSuffix = L".exe";

// Removes the Close command from a window's system menu; with it the title
// bar's close button and Alt+F4 do nothing.
void removeCloseCommand(HWND window);

// Hands a file to the shell's "open" action: started if it is a program,
// otherwise opened with the application associated with it. No owner window,
// no parameters, no working folder. False when the shell refuses: no such
// file, no program for its type.
bool shellOpen(const std::wstring& path, int showCommand = SW_SHOWNORMAL);

// The system calculator: `specified` where that file exists, otherwise
// calc.exe in the system folder, where current Windows keeps it.
std::wstring systemCalculator(std::wstring_view specified = kSystemCalculator);

// The arguments of a command line as Windows programs split them, in Unicode:
// the program's own name first.
std::vector<std::wstring> commandLineArguments(const wchar_t* commandLine = GetCommandLineW());

// A window program has no console of its own: standard output and error that
// lead nowhere are led to the console of the program that started it, if any,
// so that its answer to --help or --version shows there.
void useParentConsole();

// The folder of the running executable, without a trailing separator.
std::wstring executableFolder();

}  // namespace platform::win32
