// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32.h"

#include <gtest/gtest.h>

#include <string>

// The Win32 side of the platform layer, under Wine or on Windows. The window
// test needs a display (scripts/test-windows.sh runs Wine under xvfb-run).
namespace platform::win32 {
namespace {

// GetMenuState() gives -1 when the item does not exist, so a greyed item would still count as
// present. FALSE asks GetSystemMenu() for the window's own copy; TRUE would restore the default
// menu and bring the item back.
bool hasCloseItem(HWND window) {
    return GetMenuState(GetSystemMenu(window, FALSE), SC_CLOSE, MF_BYCOMMAND) != UINT(-1);
}

class TopLevelWindow : public testing::Test {
protected:
    void SetUp() override {
        // STATIC is a predefined class, so none has to be registered; WS_OVERLAPPEDWINDOW includes
        // the system menu that the tests inspect.
        window_ = CreateWindowExW(0, L"STATIC", L"Tarvik", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                  CW_USEDEFAULT, 320, 200, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(window_, nullptr) << "no window: " << GetLastError();
        ShowWindow(window_, SW_SHOWNORMAL);
    }
    void TearDown() override {
        // TearDown() also runs after the assertion in SetUp() has failed, when there is no window.
        if (window_) DestroyWindow(window_);
    }
    HWND window_ = nullptr;
};

TEST_F(TopLevelWindow, LosesTheCloseItemOfItsSystemMenu) {
    // Without this the test would also pass on a window that had no close item to begin with.
    ASSERT_TRUE(hasCloseItem(window_));
    removeCloseCommand(window_);
    EXPECT_FALSE(hasCloseItem(window_));
    // The other commands stay.
    EXPECT_NE(GetMenuState(GetSystemMenu(window_, FALSE), SC_MOVE, MF_BYCOMMAND), UINT(-1));
}

TEST_F(TopLevelWindow, StaysWithoutCloseItemWhenRemovedTwice) {
    removeCloseCommand(window_);
    removeCloseCommand(window_);
    EXPECT_FALSE(hasCloseItem(window_));
}

struct ProgramCase {
    const wchar_t* path;
    bool program;
};

class ShellFile : public testing::TestWithParam<ProgramCase> {};

TEST_P(ShellFile, IsAProgramByItsSuffix) {
    EXPECT_EQ(isProgram(GetParam().path), GetParam().program);
}

// The suffix counts in upper and lower case, and exe without a dot is no program.
INSTANTIATE_TEST_SUITE_P(Table, ShellFile,
                         testing::Values(ProgramCase{L"C:\\Windows\\Calc.exe", true},
                                         ProgramCase{L"C:\\T\\NUMRIK.EXE", true},
                                         ProgramCase{L"C:\\T\\Tarvik.html", false},
                                         ProgramCase{L"C:\\T\\tarvik.doc", false},
                                         ProgramCase{L"exe", false}, ProgramCase{L"", false}));

TEST(ExecutableFolder, HoldsTheRunningProgram) {
    const std::wstring folder = executableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), L'\\');
    // The file name must match the name under which this test is built. Finding it shows that the
    // folder is the right one; the separator is added here because the folder ends without it.
    const std::wstring program = folder + L"\\platform_win32_test.exe";
    EXPECT_NE(GetFileAttributesW(program.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace platform::win32
