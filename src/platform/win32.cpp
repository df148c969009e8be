// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32.h"

// clang-format off
#include <shellapi.h>  // after windows.h, whose types it needs
// clang-format on

#include <cstdio>

namespace platform::win32 {

void removeCloseCommand(HWND window) {
    DeleteMenu(GetSystemMenu(window, FALSE), SC_CLOSE, MF_BYCOMMAND);
    DrawMenuBar(window);
}

bool shellOpen(const std::wstring& path, int showCommand) {
    // A value above 32 is success; the rest are error codes of the old shell.
    const HINSTANCE result =
        ShellExecuteW(nullptr, L"open", path.c_str(), nullptr, nullptr, showCommand);
    return reinterpret_cast<INT_PTR>(result) > 32;
}

std::wstring systemCalculator(std::wstring_view specified) {
    std::wstring calculator(specified);
    if (GetFileAttributesW(calculator.c_str()) != INVALID_FILE_ATTRIBUTES) return calculator;
    std::wstring folder(MAX_PATH, L'\0');
    const UINT length = GetSystemDirectoryW(folder.data(), static_cast<UINT>(folder.size()));
    if (length == 0 || length >= folder.size()) return calculator;
    folder.resize(length);
    return folder + L"\\calc.exe";
}

std::vector<std::wstring> commandLineArguments(const wchar_t* commandLine) {
    int count = 0;
    LPWSTR* split = CommandLineToArgvW(commandLine, &count);
    if (split == nullptr) return {};
    std::vector<std::wstring> arguments(split, split + count);
    LocalFree(split);
    return arguments;
}

void useParentConsole() {
    const auto leadsNowhere = [](DWORD stream) {
        const HANDLE handle = GetStdHandle(stream);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE;
    };
    // Output redirected to a file or a pipe stays there.
    if (!leadsNowhere(STD_OUTPUT_HANDLE) && !leadsNowhere(STD_ERROR_HANDLE)) return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    FILE* reopened = nullptr;
    if (leadsNowhere(STD_OUTPUT_HANDLE) || _fileno(stdout) < 0)
        _wfreopen_s(&reopened, L"CONOUT$", L"w", stdout);
    if (leadsNowhere(STD_ERROR_HANDLE) || _fileno(stderr) < 0)
        _wfreopen_s(&reopened, L"CONOUT$", L"w", stderr);
}

std::wstring executableFolder() {
    // A path may be longer than MAX_PATH; the buffer grows until it fits.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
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
