/*
 * Starts the program: it reads the options, then registers or unregisters the library, or opens
 * the main window and runs the message loop. Failures travel up to wWinMain as a result code,
 * where they are shown in a box and become EXIT_FAILURE.
 */
#include "framework/text.h"
#include "library.h"
#include "main_window.h"
#include "owned_windows.h"

#include <cstdlib>

namespace zuvo::viewer
{
namespace
{

int ShowViewer(const Options& options, int showCommand)
{
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    MainWindow window;
    window.Open(options, showCommand);
    OwnedWindowsKeeper ownedWindows;
    MSG message{};
    // GetMessageW returns 0 for the quit message and -1 for an error. Both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
    {
        TranslateMessage(&message);
        DispatchMessageW(&message);
        ownedWindows.Update(window.Handle());
    }
    return static_cast<int>(message.wParam);
}

int Fail(const std::wstring& text) noexcept
{
    // The quit message of a main window that has gone would end the box at once.
    MSG quit;
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    NqMessageBox(nullptr, text.c_str(), ProgramName, MB_ICONERROR);
    return EXIT_FAILURE;
}

int Run(std::span<wchar_t* const> arguments, int showCommand)
{
    const Options options = ParseOptions(arguments);
    if (!options.error.empty())
        return Fail(options.error + L"\n\n" + Usage);

    Check(OleInitialize(nullptr));
    // Runs after ShowViewer has returned and its window object is gone, so what that object held
    // is released while OLE still works.
    const ScopeExit uninitialize([] { OleUninitialize(); });
    if (options.task == Options::Task::View)
        return ShowViewer(options, showCommand);
    Check(options.task == Options::Task::Register ? RegisterLibrary() : UnregisterLibrary());
    return EXIT_SUCCESS;
}

} // namespace
} // namespace zuvo::viewer

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int showCommand)
{
    int exitCode = EXIT_FAILURE;
    const HRESULT result = zuvo::Guard([&] {
        // Skips the program's own name: with __argc at 3, two arguments are passed on.
        exitCode = zuvo::viewer::Run({__wargv + 1, __wargv + __argc}, showCommand);
    });
    return SUCCEEDED(result) ? exitCode : zuvo::viewer::Fail(zuvo::SystemErrorText(result));
}
