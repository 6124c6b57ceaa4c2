/*
 * Puts together the main window: a toolbar on top, the layer list at the left, the hosted view
 * beside it and a status line below. Open builds these parts in order, and a set m_hook marks the
 * window as ready. Until then, and again after Close, sizing, focus and updates are passed over.
 * The timer, clicks and notifications all lead to Update, which brings the list, the buttons and
 * the scale in line with the map.
 */
#include "main_window.h"

#include "framework/text.h"
#include "library.h"
#include "own_commands.h"
#include "resources/viewer_ids.h"

namespace zuvo::viewer
{
namespace
{

constexpr RECT FirstBounds{0, 0, 1180, 780};
constexpr long LayerListWidth = 190;
constexpr long Gap = 3;

// Commands announce no change of their state, so a host has to keep asking.
constexpr UINT_PTR UpdateTimerId = 1;
constexpr UINT UpdateMilliseconds = 200;
constexpr UINT UpdateMessage = WM_APP;

} // namespace

void MainWindow::Open(const Options& options, int showCommand)
{
    ThrowUnless(Create({ProgramName, 0, COLOR_BTNFACE},
                       {.style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, .bounds = FirstBounds, .title = ProgramName}));
    for (const int size : {ICON_SMALL, ICON_BIG})
        Send(Handle(), WM_SETICON, size, LoadIconW(ModuleInstance(), MAKEINTRESOURCEW(IDI_VIEWER)));
    CenterWindow(Handle());

    m_control = zuvo::Create<IHostControl>(CLSID_HostControl);
    m_commands.Create(Handle(), m_control);
    m_layers.Create(Handle());
    m_status = Make<StatusLine>(Handle());
    Check(m_control->put_ShowsGlobe(ToVariantBool(options.globe)));
    Check(m_control->Open(options.host, Handle(), &FirstBounds));
    Check(m_control->put_Site(m_status));
    // From here on WM_SIZE and WM_SETFOCUS act on the view. Those that arrive earlier, while the
    // window is being created, find no hook.
    m_hook = As<IHookHelper>(m_control);
    AddCommands();
    Arrange();
    ShowWindow(Handle(), showCommand);

    // Opened once the window is shown, so error boxes appear over a visible owner.
    OpenFiles(options.files);
    const auto map = MapInFocus(m_hook);
    // Comes after the files, because the extent is given the spatial reference that the map has by
    // then.
    if (map && options.extent)
        As<IActiveView>(map)->put_Extent(MakeEnvelope(*options.extent, Get(map, &IBasicMap::get_SpatialReference)));

    m_status->ShowText(LoadText(ModuleInstance(), IDS_NAVIGATE_MESSAGE));
    // Fills the list at once instead of after the timer's first 200 milliseconds.
    Update();
    m_updateTimer.Start(Handle(), UpdateTimerId, UpdateMilliseconds, [this] { Update(); });
}

void MainWindow::AddCommands()
{
    m_commands.Add(MakeNavigateCommand());
    m_commands.Add(MakeFullExtentCommand());
    m_commands.Add(MakeBookmarksCommand());
    m_commands.AddSeparator();

    const bool onGlobe = Is<IGlobeHookHelper>(m_hook);
    auto commands = CreateToolbarCommands(onGlobe);
    // An empty list is taken to mean that the library is not registered yet. It is registered once
    // and asked again. If that fails, the user is told and the viewer goes on with its own
    // commands.
    if (commands.empty())
    {
        const HRESULT result = RegisterLibrary();
        if (FAILED(result))
        {
            const std::wstring text = L"The library could not be registered. " + SystemErrorText(result);
            NqMessageBox(Handle(), text.c_str(), ProgramName, MB_ICONWARNING);
        }
        commands = CreateToolbarCommands(onGlobe);
    }
    for (ICommand* command : commands)
        m_commands.Add(command);
    if (!onGlobe)
        m_commands.Add(MakeCreditsCommand());
}

void MainWindow::OpenFiles(const std::vector<std::wstring>& paths)
{
    std::wstring names;
    for (const std::wstring& path : paths)
    {
        const WaitCursor waiting;
        Bstr message;
        if (SUCCEEDED(NqOpenFile(m_control, path.c_str(), message.Put())))
            names += (names.empty() ? L"" : L", ") + path.substr(path.find_last_of(L"\\/") + 1);
        else
            NqMessageBox(Handle(), message.Get(), ProgramName, MB_ICONERROR);
    }
    if (!names.empty())
        SetWindowTextW(Handle(), (names + L" - " + ProgramName).c_str());
}

Reply MainWindow::ProcessWindowMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_SIZE:
        // A minimized window has no client area to share out.
        if (m_hook && message.wParam != SIZE_MINIMIZED)
            Arrange();
        return 0;
    case WM_SETFOCUS:
        if (m_hook)
            SetFocus(ViewWindow());
        return 0;
    case UpdateMessage:
        Update();
        return 0;
    case WM_DESTROY:
        // The child windows still exist during WM_DESTROY, so the control can close before they
        // go.
        Close();
        PostQuitMessage(EXIT_SUCCESS);
        return 0;
    default:
        return Window::ProcessWindowMessage(message);
    }
}

Reply MainWindow::OnCommand(int id, UINT code)
{
    // Other codes come from controls such as embedded windows and are no clicks.
    if (code != BN_CLICKED)
        return Unhandled;
    // Before the click, so that a command's own window can take the keyboard.
    SetFocus(ViewWindow());
    // A disabled command answers S_FALSE, which counts as success and shows no error.
    const HRESULT result = m_commands.Click(id);
    if (FAILED(result))
        m_status->ShowText(L"The command failed. " + SystemErrorText(result));
    Update();
    return 0;
}

Reply MainWindow::OnNotify(NMHDR& notification)
{
    switch (notification.code)
    {
    case TTN_GETDISPINFOW:
        m_commands.AnswerTooltip(reinterpret_cast<NMTTDISPINFOW&>(notification));
        break;
    case TBN_HOTITEMCHANGE:
        // When the pointer leaves the toolbar there is no new item, so the last message stays.
        if (const auto& hot = reinterpret_cast<NMTBHOTITEM&>(notification); !(hot.dwFlags & HICF_LEAVING))
            m_status->ShowText(m_commands.MessageOf(hot.idNew));
        break;
    case NM_CLICK:
    case TVN_KEYDOWN:
    case TVN_SELCHANGEDW:
        // The layer list turns a check box only after it has notified.
        PostMessageW(Handle(), UpdateMessage, 0, 0);
        break;
    }
    // Returned even for the codes handled above, so that the usual processing still follows.
    return Unhandled;
}

void MainWindow::Arrange() const
{
    // The toolbar and the status line take their sizes first, since the space between them is
    // measured next.
    Send(m_commands.Handle(), TB_AUTOSIZE);
    m_status->Arrange();
    const long top = RectInParent(m_commands.Handle()).bottom;
    const long bottom = RectInParent(m_status->Handle()).top;
    PlaceWindow(m_layers.Handle(), {0, top, LayerListWidth, bottom});
    // With a list 190 wide and a gap of 3, the view starts at 193.
    PlaceWindow(ViewWindow(), {LayerListWidth + Gap, top, ClientRect(Handle()).right, bottom});
}

void MainWindow::Update()
{
    // Messages sent during an update can lead back here. The inner call returns at once and the
    // flag is cleared when the outer one ends.
    if (!m_hook || m_updating)
        return;
    const ScopedFlag updating(m_updating);
    m_layers.Update(m_hook);
    m_commands.Update();
    m_status->ShowScale(MapInFocus(m_hook));
}

void MainWindow::Close() noexcept
{
    // The timer and the hook go first, so that an update arriving while the control closes does
    // nothing.
    m_updateTimer.Stop();
    m_hook.Reset();
    // Null if Open failed before the control was created.
    if (m_control)
    {
        m_control->put_Site(nullptr);
        m_control->Close();
    }
    m_commands.Clear();
    m_layers.Clear();
}

} // namespace zuvo::viewer
