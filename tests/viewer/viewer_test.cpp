/*
 * Runs the built viewer and the example and judges them by their windows, messages and exit codes.
 * Each test first closes the window or box and then asks for the exit code, because ExitCode waits
 * for the process to end.
 */
#include "running_viewer.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

TEST(Viewer, OpensADocumentAndEndsCleanlyInEachHostKind)
{
    // The last entry smuggles in a second option: it yields "--host document --globe town.json".
    for (const std::wstring kind : {L"map", L"layout", L"document", L"application", L"globe", L"document --globe"})
    {
        SCOPED_TRACE(testing::PrintToString(kind));
        const RunningViewer viewer(L"--host " + kind + L" town.json");
        HWND window = viewer.WaitForWindow(nullptr, L"town.json - zuvoViewer");
        HWND layers = FindWindowExW(window, nullptr, WC_TREEVIEWW, nullptr);
        // The title is set before the layer list is first filled, so the rows have to be waited
        // for as well.
        EXPECT_TRUE(PumpUntil([&] { return Send(layers, TVM_GETCOUNT) > 1; }));
        PostMessageW(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(viewer.ExitCode(), EXIT_SUCCESS);
    }
}

TEST(Viewer, NamesAFileThatItCannotOpenAndGoesOn)
{
    const RunningViewer viewer(L"absent.geojson town.json");
    EXPECT_NE(viewer.DismissMessage().find(L"absent.geojson"), std::wstring::npos);
    // A file that failed to open is left out of the title, which names town.json alone.
    PostMessageW(viewer.WaitForWindow(nullptr, L"town.json - zuvoViewer"), WM_CLOSE, 0, 0);
    EXPECT_EQ(viewer.ExitCode(), EXIT_SUCCESS);
}

TEST(Example, ShowsIdentifyAndEndsWhenItIsClosed)
{
    const RunningViewer example(L"world.json", L"zuvoExample.exe");
    example.WaitForWindow(L"#32770", L"Identify");
    PostMessageW(example.WaitForWindow(nullptr, L"Example"), WM_CLOSE, 0, 0);
    EXPECT_EQ(example.ExitCode(), EXIT_SUCCESS);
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
