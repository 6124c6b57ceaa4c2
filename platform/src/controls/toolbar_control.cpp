/*
 * Runs a Win32 toolbar whose buttons stand for `ICommand` objects. `Activate` has to come first,
 * since it makes the window, the image list and the update timer, and `AddItem` fails without a
 * window. A command's position in `m_commands` fixes its button id, and clicks, tooltips and state
 * updates find their way back to the command by that id. Button state is pulled from the commands
 * by the timer, and also after an added item, a click or a new bound control. `Deactivate` takes
 * everything down again and forgets the commands.
 */
#include "core/class_table.h"
#include "core/empty_dispatch.h"
#include "framework/text.h"
#include "platform/display_controls.h"

namespace zuvo::platform
{
namespace
{

// Separators are inserted with id 0, so real buttons start at 1 and `CommandOf(0)` finds nothing.
constexpr int FirstCommandId = 1;
constexpr int ImageSize = 16;
constexpr COLORREF MaskColor = RGB(255, 0, 255);
constexpr UINT_PTR UpdateTimerId = 0x5A00;
constexpr UINT UpdateMilliseconds = 200;

// A string is read as a class id and gives a new command; any other variant must hold the command
// object itself. The result can be null when that object is no `ICommand`, which `AddItem` checks.
ComPtr<ICommand> CommandIn(const VARIANT& item)
{
    if (item.vt != VT_BSTR)
        return As<ICommand>(ObjectIn(item));
    CLSID clsid;
    Check(CLSIDFromString(item.bstrVal, &clsid));
    return Create<ICommand>(clsid);
}

TRIVERTEX Corner(long x, long y, COLORREF color) noexcept
{
    // `TRIVERTEX` has 16-bit channels, so the 8-bit value moves to the high byte: 0xFF becomes
    // 0xFF00.
    const auto wide = [](BYTE channel) { return static_cast<COLOR16>(channel << 8); };
    return {x, y, wide(GetRValue(color)), wide(GetGValue(color)), wide(GetBValue(color)), 0};
}

class ToolbarControl final : public ComObject<IToolbarControl, EmptyDispatch>
{
public:
    STDMETHODIMP Activate(HWND host, const RECT* bounds) noexcept override
    {
        return Guard([&] {
            ThrowUnless(bounds, E_POINTER);
            // A second call fails until `Deactivate` has released the window.
            ThrowUnless(!m_window, E_UNEXPECTED);
            m_window.Reset(CreateWindowW(TOOLBARCLASSNAMEW, nullptr,
                                         WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NODIVIDER |
                                             CCS_NORESIZE | CCS_NOPARENTALIGN,
                                         bounds->left, bounds->top, Width(*bounds), Height(*bounds), host, nullptr,
                                         ModuleInstance(), nullptr));
            ThrowUnless(m_subclass.Attach(m_window, [this](const Message& message) { return OnMessage(message); }));
            m_images.Reset(ImageList_Create(ImageSize, ImageSize, ILC_COLOR32 | ILC_MASK, 0, 1));
            // The control must know the structure size before the first button is inserted.
            Send(m_window, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
            Send(m_window, TB_SETIMAGELIST, 0, m_images.Get());
            m_updates.Start(m_window, UpdateTimerId, UpdateMilliseconds, [this] { UpdateButtons(); });
        });
    }

    STDMETHODIMP Deactivate() noexcept override
    {
        // The timer and the subclass call into this object, so both stop before the window and the
        // commands go. Messages sent while the window is destroyed then no longer reach
        // `OnMessage`.
        m_updates.Stop();
        m_subclass.Detach();
        m_window.Reset();
        m_commands.clear();
        m_bound.Reset();
        return S_OK;
    }

    STDMETHODIMP get_hWnd(HWND* window) noexcept override { return AnswerWith(window, m_window.Get()); }
    STDMETHODIMP put_Shaded(VARIANT_BOOL shaded) noexcept override
    {
        return Restyle(m_shaded, shaded != VARIANT_FALSE);
    }
    STDMETHODIMP put_TopColor(COLORREF color) noexcept override { return Restyle(m_topColor, color); }
    STDMETHODIMP put_BottomColor(COLORREF color) noexcept override { return Restyle(m_bottomColor, color); }

    STDMETHODIMP put_Indent(long indent) noexcept override
    {
        if (!Send(m_window, TB_SETINDENT, indent))
            return E_UNEXPECTED;

        // Wine moves the buttons only when something else makes it lay them out.
        Send(m_window, TB_SETMAXTEXTROWS, 0);
        InvalidateRect(m_window, nullptr, TRUE);
        return S_OK;
    }

    STDMETHODIMP AddItem(VARIANT item, long subType, long position, VARIANT_BOOL beginsGroup, long groupGap,
                         ToolbarItemStyle style) noexcept override
    {
        return Guard([&] {
            ThrowUnless(m_window, E_UNEXPECTED);
            const auto command = CommandIn(item);
            ThrowUnless(command && style == ToolbarItemStyle::ImageOnly, E_INVALIDARG);
            // The subtype is set before `OnCreate` and before the bitmap is fetched, because one
            // class may serve several buttons that differ only by subtype.
            if (const auto several = As<ICommandSubType>(command))
                Check(several->SetSubType(subType));
            command->OnCreate(this);

            // Positions count separators as well. With three buttons present, an item added last
            // that begins a group puts its separator at 3 and its button at 4.
            LRESULT index = position == AfterLastItem ? Send(m_window, TB_BUTTONCOUNT) : position;
            if (beginsGroup)
                Insert(index++, BTNS_SEP, groupGap, 0);
            // The command is stored first because its id comes from the new size: the first gets 1
            // + 1 - 1 = 1, the second 2.
            m_commands.push_back(command);
            Insert(index, BTNS_BUTTON, AddImage(command), FirstCommandId + static_cast<int>(m_commands.size()) - 1);
            // Shows the right state at once rather than at the next timer tick.
            UpdateButtons();
        });
    }

    STDMETHODIMP get_BoundControl(IDispatch** control) noexcept override { return AnswerWith(control, m_bound); }

    STDMETHODIMP putref_BoundControl(IDispatch* control) noexcept override
    {
        return Guard([&] {
            m_bound = control;
            // `OnCreate` runs again so that commands can pick up the new control from this hook.
            // The loop walks a copy, since a command that adds an item here would otherwise
            // invalidate the iteration.
            for (const auto& command : std::vector(m_commands))
                command->OnCreate(this);
            UpdateButtons();
        });
    }

private:
    void FinalRelease() noexcept override { Deactivate(); }

    // Before `Activate` the value is only stored. Later the erase flag leads to WM_ERASEBKGND,
    // where `PaintBackground` uses the new value.
    template <class T> HRESULT Restyle(T& member, T value) noexcept
    {
        member = value;
        if (m_window)
            InvalidateRect(m_window, nullptr, TRUE);
        return S_OK;
    }

    void Insert(LRESULT index, BYTE style, int image, int id) const
    {
        TBBUTTON button{};
        // For a separator this field is its width in pixels, which is how `groupGap` takes effect.
        button.iBitmap = image;
        button.idCommand = id;
        button.fsStyle = style;
        button.iString = -1;
        ThrowUnless(Send(m_window, TB_INSERTBUTTONW, index, &button));
    }

    // A picture without an alpha channel has a mask colour. Masking alters the bitmap, which is the command's.
    int AddImage(ICommand* command) const
    {
        const auto bitmap = FromOleHandle<HBITMAP>(Get(command, &ICommand::get_Bitmap));
        BITMAP shape{};
        // A command without a usable bitmap still gets a button, only with no image.
        if (!GetObjectW(bitmap, sizeof shape, &shape))
            return I_IMAGENONE;
        if (shape.bmBitsPixel == 32)
            return ImageList_Add(m_images, bitmap, nullptr);
        // The image list keeps its own copy of the pixels, so this temporary bitmap can be freed
        // on return.
        const UniqueBitmap copy(static_cast<HBITMAP>(CopyImage(bitmap, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
        return ImageList_AddMasked(m_images, copy, MaskColor);
    }

    ComPtr<ICommand> CommandOf(int id) const noexcept
    {
        const int index = id - FirstCommandId;
        return index >= 0 && index < std::ssize(m_commands) ? m_commands[index] : nullptr;
    }

    void UpdateButtons() const
    {
        // Ends at the first id without a command: with three commands, at 4. Looking up each id
        // afresh keeps the loop valid if a command changes the list while it is asked.
        for (int id = FirstCommandId; const auto command = CommandOf(id); ++id)
        {
            Send(m_window, TB_ENABLEBUTTON, id, Get(command, &ICommand::get_Enabled));
            Send(m_window, TB_CHECKBUTTON, id, Get(command, &ICommand::get_Checked));
        }
    }

    // The OCM_ messages are the toolbar's own WM_COMMAND and WM_NOTIFY, sent back to it by its
    // parent. Both carry the button id that `CommandOf` expects.
    Reply OnMessage(const Message& message)
    {
        switch (message.id)
        {
        case WM_ERASEBKGND:
            PaintBackground(reinterpret_cast<HDC>(message.wParam));
            // Tells Windows that the background is done, so the default erase does not paint over
            // it.
            return TRUE;
        case OCM_COMMAND:
            Click(LOWORD(message.wParam));
            return 0;
        case OCM_NOTIFY:
            if (message.Data<NMHDR>().code == static_cast<UINT>(TBN_GETINFOTIPW))
            {
                auto& tip = message.Data<NMTBGETINFOTIPW>();
                // Cuts a long tooltip to the control's buffer, terminator included.
                lstrcpynW(tip.pszText, TipText(Get(CommandOf(tip.iItem), &ICommand::get_Tooltip)).c_str(),
                          tip.cchTextMax);
            }
            return 0;
        default:
            return Unhandled;
        }
    }

    // A command may open a dialog, during which the toolbar's window may be closed.
    void Click(int id)
    {
        const ComPtr<IToolbarControl> self = this;
        // The command is asked again because the button's look may be as old as the last timer
        // tick.
        if (const auto command = CommandOf(id); Get(command, &ICommand::get_Enabled))
            command->OnClick();
        // If the click deactivated the toolbar, `m_commands` is empty and this does nothing.
        UpdateButtons();
    }

    void PaintBackground(HDC dc) const noexcept
    {
        const RECT area = ClientRect(m_window);
        if (!m_shaded)
            return FillSolid(dc, area, GetSysColor(COLOR_BTNFACE));
        TRIVERTEX corners[] = {Corner(0, 0, m_topColor), Corner(area.right, area.bottom, m_bottomColor)};
        // The two numbers are indexes into `corners`: upper left, then lower right.
        GRADIENT_RECT whole{0, 1};
        GradientFill(dc, corners, 2, &whole, 1, GRADIENT_FILL_RECT_V);
    }

    UniqueImageList m_images;
    UniqueWindow m_window;
    Subclass m_subclass;
    Timer m_updates; // commands do not tell when their state changes
    // An entry's index is its button id minus `FirstCommandId`, so entries must keep their places
    // while the buttons exist.
    std::vector<ComPtr<ICommand>> m_commands;
    ComPtr<IDispatch> m_bound;
    bool m_shaded = false;
    COLORREF m_topColor = 0;
    COLORREF m_bottomColor = 0;
};

const PlatformClass toolbarControlClass(CLSID_ToolbarControl, CreateInstanceOf<ToolbarControl>);

} // namespace
} // namespace zuvo::platform
