// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32.h"

// clang-format off
#include <shellapi.h>  // after windows.h, whose types it needs
// clang-format on

namespace platform::win32 {

void removeCloseCommand(HWND window) {
    DeleteMenu(GetSystemMenu(window, FALSE), SC_CLOSE, MF_BYCOMMAND);
    DrawMenuBar(window);
}

void shellOpen(const std::wstring& path, int showCommand) {
    ShellExecuteW(nullptr, L"open", path.c_str(), nullptr, nullptr, showCommand);
}

bool isProgram(std::wstring_view path) {
    if (path.size() < kProgramSuffix.size()) return false;
    const std::wstring_view suffix = path.substr(path.size() - kProgramSuffix.size());
    return CompareStringOrdinal(suffix.data(), static_cast<int>(suffix.size()),
                                kProgramSuffix.data(), static_cast<int>(kProgramSuffix.size()),
                                TRUE) == CSTR_EQUAL;
}

std::wstring executableFolder() {
    // A path may be longer than MAX_PATH; the buffer grows until it fits.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return path.substr(0, path.find_last_of(L"\\/"));
}

}  // namespace platform::win32
