// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The Win32 side of the platform layer, under Wine or on Windows. The window
// test needs a display (scripts/test-windows.sh runs Wine under xvfb-run).
namespace platform::win32 {
namespace {

// GetMenuState returns -1 as a UINT for an item that does not exist. FALSE asks for the window's
// current system menu; TRUE would reset it to the default and bring the close item back.
bool hasCloseItem(HWND window) {
    return GetMenuState(GetSystemMenu(window, FALSE), SC_CLOSE, MF_BYCOMMAND) != UINT(-1);
}

class TopLevelWindow : public testing::Test {
protected:
    void SetUp() override {
        // STATIC is a class Windows itself registers, so the test needs no window class or
        // procedure of its own.
        window_ = CreateWindowExW(0, L"STATIC", L"Tarvik", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                  CW_USEDEFAULT, 320, 200, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(window_, nullptr) << "no window: " << GetLastError();
        ShowWindow(window_, SW_SHOWNORMAL);
    }
    void TearDown() override {
        // TearDown runs even after the ASSERT in SetUp has failed, when window_ is still null.
        if (window_) DestroyWindow(window_);
    }
    HWND window_ = nullptr;
};

TEST_F(TopLevelWindow, LosesTheCloseItemOfItsSystemMenu) {
    ASSERT_TRUE(hasCloseItem(window_));
    removeCloseCommand(window_);
    EXPECT_FALSE(hasCloseItem(window_));
    // The other commands stay.
    EXPECT_NE(GetMenuState(GetSystemMenu(window_, FALSE), SC_MOVE, MF_BYCOMMAND), UINT(-1));
}

TEST_F(TopLevelWindow, StaysWithoutCloseItemWhenRemovedTwice) {
    removeCloseCommand(window_);
    // The second call finds no close item and must not bring it back.
    removeCloseCommand(window_);
    EXPECT_FALSE(hasCloseItem(window_));
}

// Names compared as Windows compares file names: without regard to case.
bool sameFileName(const std::wstring& a, const std::wstring& b) {
    // The lengths are passed, so no terminator is looked for. A failed call returns 0, which is
    // not CSTR_EQUAL and counts as different names.
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

// Where Windows keeps its calculator today, from the Windows folder's name.
std::wstring calcInSystem32() {
    std::wstring root(MAX_PATH, L'\0');
    // The call returns the length without the terminator, which cuts the buffer to the text:
    // C:\Windows gives 10 characters, then C:\Windows\System32\calc.exe.
    root.resize(GetEnvironmentVariableW(L"SystemRoot", root.data(), MAX_PATH));
    return root + L"\\System32\\calc.exe";
}

TEST(ShellOpen, TellsThatTheShellRefusedAMissingFile) {
    EXPECT_FALSE(shellOpen(executableFolder() + L"\\Calc-that-is-not-there.exe"));
    EXPECT_FALSE(shellOpen(executableFolder() + L"\\Справка-которой-нет.html"));
}

TEST(SystemCalculator, IsTheSpecifiedFileWhereItExists) {
    // The running test is a file certain to exist, as long as the program keeps this name.
    const std::wstring program = executableFolder() + L"\\platform_win32_test.exe";
    EXPECT_EQ(systemCalculator(program), program);
}

TEST(SystemCalculator, IsCalcOfTheSystemFolderWhereTheSpecifiedFileIsMissing) {
    const std::wstring calculator = systemCalculator(L"C:\\Nowhere\\Calc.exe");
    EXPECT_TRUE(sameFileName(calculator, calcInSystem32())) << testing::PrintToString(calculator);
}

struct SplitCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    const wchar_t* commandLine;
    std::vector<std::wstring> arguments;
};

class CommandLine : public testing::TestWithParam<SplitCase> {};

TEST_P(CommandLine, SplitsAsWindowsProgramsDo) {
    // A doubled backslash before the closing quote yields one backslash and the quote still
    // closes: "C:\Случаи\\" becomes C:\Случаи\.
    EXPECT_EQ(commandLineArguments(GetParam().commandLine), GetParam().arguments);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, CommandLine, testing::Values(
    SplitCase{"CyrillicFileInQuotes", L"Tarvik.exe \"C:\\Проекты\\перегон №1.tvk\"",
              {L"Tarvik.exe", L"C:\\Проекты\\перегон №1.tvk"}},
    SplitCase{"OutsideTheCodePage", L"Tarvik.exe Ω中.tvk", {L"Tarvik.exe", L"Ω中.tvk"}},
    SplitCase{"BackslashesBeforeAQuote", L"Tarvik.exe \"C:\\Случаи\\\\\"", {L"Tarvik.exe", L"C:\\Случаи\\"}},
    SplitCase{"NoArgument", L"\"C:\\Program Files\\Tarvik\\Tarvik.exe\"",
              {L"C:\\Program Files\\Tarvik\\Tarvik.exe"}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(CommandLine, OfThisProgramStartsWithItsName) {
    const std::vector<std::wstring> arguments = commandLineArguments();
    ASSERT_FALSE(arguments.empty());
    // Searched for, not compared, because the first argument may carry a folder and an extension.
    EXPECT_NE(arguments.front().find(L"platform_win32_test"), std::wstring::npos);
}

TEST(ExecutableFolder, HoldsTheRunningProgram) {
    const std::wstring folder = executableFolder();
    ASSERT_FALSE(folder.empty());
    // Callers add the backslash themselves, as the next path does.
    EXPECT_NE(folder.back(), L'\\');
    const std::wstring program = folder + L"\\platform_win32_test.exe";
    EXPECT_NE(GetFileAttributesW(program.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace platform::win32
