/*
 * Starts a built program as a process of its own and drives it from outside through its windows.
 * The constructor launches it, the waiting methods poll until a window or an exit code turns up,
 * and the destructor ends what still runs.
 */
#pragma once

#include "support/environment.h"
#include "support/ui.h"

namespace zuvo::test
{

inline constexpr std::chrono::seconds Patience(40);

// The built program, as a user starts it.
class RunningViewer
{
public:
    explicit RunningViewer(const std::wstring& arguments, const wchar_t* program = L"zuvoViewer.exe")
    {
        // A mutable string, since CreateProcessW may write into the command line. The quotes keep
        // a path with spaces in one piece.
        std::wstring commandLine = L"\"" + BuiltFile(program).wstring() + L"\" " + arguments;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        // The samples folder becomes the working directory, so arguments can name files without a
        // path.
        ThrowUnless(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   SourceFile(L"samples").c_str(), &startup, &process));
        m_process.Reset(process.hProcess);
        m_thread.Reset(process.hThread);
    }
    ~RunningViewer() { TerminateProcess(m_process, EXIT_FAILURE); }

    HANDLE Process() const noexcept { return m_process; }

    HWND WaitForWindow(const wchar_t* className, const wchar_t* title) const
    {
        HWND window = nullptr;
        ThrowUnless(PumpUntil([&] { return IsWindowVisible(window = FindWindowW(className, title)); }, Patience));
        return window;
    }

    std::wstring DismissMessage() const
    {
        HWND box = WaitForWindow(L"#32770", L"zuvoViewer");
        std::wstring text;
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            text += WindowText(child);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        PumpUntil([&] { return !IsWindow(box); });
        return text;
    }

    DWORD ExitCode() const
    {
        // A program that outlasts the wait yields STILL_ACTIVE, 259, which matches neither
        // EXIT_SUCCESS nor EXIT_FAILURE.
        DWORD code = STILL_ACTIVE;
        PumpUntil([&] { return GetExitCodeProcess(m_process, &code) && code != STILL_ACTIVE; }, Patience);
        return code;
    }

private:
    UniqueFile m_process;
    UniqueFile m_thread;
};

} // namespace zuvo::test
