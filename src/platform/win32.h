// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// The Windows side of the platform layer in plain Win32, without Qt, so that
// the core's Windows build and its tests under Wine compile and run it too.
namespace platform::win32 {

// The system calculator, at the place where Windows keeps it.
inline constexpr std::wstring_view kSystemCalculator = L"C:\\Windows\\Calc.exe";

// What a program's file name ends with ("Numrik.exe").
inline constexpr std::wstring_view kProgramSuffix = L".exe";

// Removes the Close command from a window's system menu; with it the title
// bar's close button and Alt+F4 do nothing.
void removeCloseCommand(HWND window);

// Hands a file to the shell's "open" action: started if it is a program,
// otherwise opened with the application associated with it. No owner window,
// no parameters, no working folder; the result is not examined.
void shellOpen(const std::wstring& path, int showCommand = SW_SHOWNORMAL);

// Whether the shell starts the file as a program (its name ends with ".exe",
// in any case).
bool isProgram(std::wstring_view path);

// The folder of the running executable, without a trailing separator.
std::wstring executableFolder();

}  // namespace platform::win32
