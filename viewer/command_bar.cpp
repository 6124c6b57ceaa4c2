/*
 * Keeps a toolbar in step with a list of commands. A command's place in m_items fixes its button
 * id, counted from FirstCommandId, and clicks, tips and messages find their command through that
 * id. Create has to come before Add, which needs both the toolbar and the control. Separators take
 * no place in the list, so they shift no ids.
 */
#include "command_bar.h"

#include "framework/text.h"

namespace zuvo::viewer
{
namespace
{

constexpr int FirstCommandId = 1000;
constexpr int ImageSize = 16;
constexpr int EmbeddedMargin = 4;

} // namespace

void CommandBar::Create(HWND parent, IHostControl* control)
{
    m_control = control;
    m_toolbar = CreateWindowW(TOOLBARCLASSNAMEW, nullptr,
                              WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NODIVIDER,
                              0, 0, 0, 0, parent, nullptr, ModuleInstance(), nullptr);
    ThrowUnless(m_toolbar);
    m_images.Reset(ImageList_Create(ImageSize, ImageSize, ILC_COLOR32 | ILC_MASK, 0, 1));
    // Tells the toolbar which layout of TBBUTTON is in use, which it must know before the first
    // button is added.
    Send(m_toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    Send(m_toolbar, TB_SETIMAGELIST, 0, m_images.Get());
}

void CommandBar::Add(ICommand* command)
{
    if (FAILED(m_control->AddCommand(command)))
        return;
    // Taken before the item is stored: the first command gets 1000, the third 1002. A refused
    // command uses up no id.
    const int id = FirstCommandId + static_cast<int>(m_items.size());
    const auto window = FromOleHandle<HWND>(Get(As<IToolControl>(command), &IToolControl::get_hWnd));
    m_items.push_back({command, window});
    if (window)
        Embed(id, window);
    else
        AddButton(id, command);
}

void CommandBar::AddButton(int id, ICommand* command) const
{
    const auto bitmap = FromOleHandle<HBITMAP>(Get(command, &ICommand::get_Bitmap));
    TBBUTTON button{};
    button.idCommand = id;
    // The image list copies the bitmap, so the command's own handle stays with the command.
    button.iBitmap = bitmap ? ImageList_Add(m_images, bitmap, nullptr) : I_IMAGENONE;
    button.iString = -1;
    Send(m_toolbar, TB_ADDBUTTONSW, 1, &button);
}

// The window lies over a separator of its width.
void CommandBar::Embed(int id, HWND window) const noexcept
{
    const RECT size = ScreenRect(window);
    TBBUTTON gap{};
    gap.idCommand = id;
    gap.fsStyle = BTNS_SEP;
    // For a separator this field holds a width in pixels: a window 100 wide gets a gap of 108,
    // with 4 free on either side.
    gap.iBitmap = Width(size) + 2 * EmbeddedMargin;
    Send(m_toolbar, TB_ADDBUTTONSW, 1, &gap);

    RECT place{};
    // Found by command id, which is why this separator carries one. The window is then centred: 20
    // high in a row of 24, it sits 2 below the top.
    Send(m_toolbar, TB_GETRECT, id, &place);
    SetParent(window, m_toolbar);
    SetWindowPos(window, nullptr, place.left + EmbeddedMargin, place.top + (Height(place) - Height(size)) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void CommandBar::AddSeparator() const noexcept
{
    TBBUTTON separator{};
    separator.fsStyle = BTNS_SEP;
    Send(m_toolbar, TB_ADDBUTTONSW, 1, &separator);
}

void CommandBar::Clear() noexcept
{
    m_items.clear();
    m_control.Reset();
}

void CommandBar::Update() const
{
    const auto currentTool = Get(As<IHookHelper>(m_control), &IHookHelper::get_CurrentTool);
    int id = FirstCommandId;
    for (const auto& [command, window] : m_items)
    {
        const bool enabled = Get(command, &ICommand::get_Enabled);
        if (window)
            EnableWindow(window, enabled);
        else
        {
            Send(m_toolbar, TB_ENABLEBUTTON, id, enabled);
            // A tool shows as pressed while it is the current one, any command also when it calls
            // itself checked.
            Send(m_toolbar, TB_CHECKBUTTON, id,
                 SameObject(command, currentTool) || Get(command, &ICommand::get_Checked));
        }
        // Counts embedded windows too, as Add did when it gave out the ids.
        ++id;
    }
}

HRESULT CommandBar::Click(int id) const
{
    // This reference keeps the command alive even if its click leads to Clear.
    const ComPtr<ICommand> command = CommandOf(id);
    if (!Get(command, &ICommand::get_Enabled))
        return S_FALSE;

    // A command may open a menu under its button, which the button's tip, once due, would cover until it closes.
    const ToolbarTipsHeld tips(m_toolbar);

    // The current tool is clicked again, so that it can bring back a window that the user has closed.
    const auto hook = As<IHookHelper>(m_control);
    const bool becomesCurrent = Is<ITool>(command) && !SameObject(command, Get(hook, &IHookHelper::get_CurrentTool));
    return becomesCurrent ? hook->putref_CurrentTool(command) : command->OnClick();
}

void CommandBar::AnswerTooltip(NMTTDISPINFOW& request)
{
    // Kept in a member because the toolbar reads the text after this call has returned. The next
    // request replaces it.
    m_tooltip = TipText(Get(CommandOf(static_cast<int>(request.hdr.idFrom)), &ICommand::get_Tooltip));
    request.lpszText = m_tooltip.data();
}

std::wstring CommandBar::MessageOf(int id) const
{
    const std::wstring message = Get(CommandOf(id), &ICommand::get_Message);
    // Without a break, find gives npos and the whole message is returned.
    return message.substr(0, message.find(L"<LineBreak/>"));
}

ComPtr<ICommand> CommandBar::CommandOf(int id) const noexcept
{
    // An id outside the list, such as 999 or any id after Clear, gives null.
    const int index = id - FirstCommandId;
    return index >= 0 && index < std::ssize(m_items) ? m_items[index].command : nullptr;
}

} // namespace zuvo::viewer
