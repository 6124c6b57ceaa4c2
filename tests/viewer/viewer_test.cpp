#include "support/environment.h"
#include "support/ui.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

constexpr std::chrono::seconds Patience(40);

// The built program, as a user starts it.
class RunningViewer
{
public:
    explicit RunningViewer(const std::wstring& arguments)
    {
        std::wstring commandLine = L"\"" + BuiltFile(L"zuvoViewer.exe").wstring() + L"\" " + arguments;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        ThrowUnless(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   SourceFile(L"samples").c_str(), &startup, &process));
        m_process.Reset(process.hProcess);
        m_thread.Reset(process.hThread);
    }
    ~RunningViewer() { TerminateProcess(m_process, EXIT_FAILURE); }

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
        DWORD code = STILL_ACTIVE;
        PumpUntil([&] { return GetExitCodeProcess(m_process, &code) && code != STILL_ACTIVE; }, Patience);
        return code;
    }

private:
    UniqueFile m_process;
    UniqueFile m_thread;
};

TEST(Viewer, OpensADocumentAndEndsCleanlyInEachHostKind)
{
    for (const std::wstring kind : {L"map", L"layout", L"document", L"application"})
    {
        SCOPED_TRACE(testing::PrintToString(kind));
        const RunningViewer viewer(L"--host " + kind + L" town.json");
        HWND window = viewer.WaitForWindow(nullptr, L"town.json - zuvoViewer");
        HWND layers = FindWindowExW(window, nullptr, WC_TREEVIEWW, nullptr);
        EXPECT_TRUE(PumpUntil([&] { return Send(layers, TVM_GETCOUNT) > 1; }));
        PostMessageW(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(viewer.ExitCode(), EXIT_SUCCESS);
    }
}

TEST(Viewer, NamesAFileThatItCannotOpenAndGoesOn)
{
    const RunningViewer viewer(L"absent.geojson town.json");
    EXPECT_NE(viewer.DismissMessage().find(L"absent.geojson"), std::wstring::npos);
    PostMessageW(viewer.WaitForWindow(nullptr, L"town.json - zuvoViewer"), WM_CLOSE, 0, 0);
    EXPECT_EQ(viewer.ExitCode(), EXIT_SUCCESS);
}

TEST(Viewer, RefusesWrongArguments)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"--host", L"--host needs"},
        {L"--extent 0,0,5", L"--extent needs"},
        {L"--extent 5,0,0,5", L"--extent needs"},
        {L"--fast", L"no option --fast"},
    };
    for (const auto& [arguments, complaint] : cases)
    {
        const RunningViewer viewer(arguments);
        EXPECT_NE(viewer.DismissMessage().find(complaint), std::wstring::npos) << arguments;
        EXPECT_EQ(viewer.ExitCode(), EXIT_FAILURE);
    }
}

} // namespace
} // namespace zuvo::test
