#include "platform/layers_drop_down.h"

#include "core/class_table.h"
#include "framework/window.h"

#include <algorithm>

namespace zuvo::platform
{
namespace
{

constexpr int ComboId = 1;
constexpr long ComboBorders = 6;
constexpr long ListHeight = 320;
constexpr long TextMargin = 2;
constexpr long IndentPerLevel = 14;

// A combo box whose list indents the layers of a group.
class LayersDropDown final : public Window, public MapLayersDropDown
{
public:
    static Window* New() { return new LayersDropDown; }

    void SetAllowEditing(bool allow) noexcept override
    {
        // A combo box cannot change its kind.
        if (std::exchange(m_allowEditing, allow) != allow)
            Guard([&] { CreateCombo(); });
    }

    void ShowParentLabels(bool show) noexcept override
    {
        m_showParentLabels = show;
        InvalidateRect(m_combo, nullptr, TRUE);
    }

    void put_ValidationCallback(IValidateLayersCallback* callback) noexcept override { m_callback = callback; }
    HRESULT putref_Map(IBasicMap* map) noexcept override { return Store(m_map, map); }
    HRESULT get_Map(IBasicMap** map) const noexcept override { return AnswerWith(map, m_map); }

    HRESULT RefreshList() noexcept override
    {
        return Guard([&] {
            std::vector<Entry> entries(m_entries.begin(), m_entries.begin() + TextItemCount());
            AppendLayers(entries, LayersOf(m_map), 0, {});
            m_entries = std::move(entries);
            if (m_choice.layer && !IndexOfChoice())
                m_choice = {};
            FillCombo();
        });
    }

    long InsertTextItem(const wchar_t* text, long position) noexcept override
    {
        return GuardOr(-1L, [&] {
            if (position < 0 || position > TextItemCount())
                position = TextItemCount();
            m_entries.insert(m_entries.begin() + position, {.text = std::wstring(TextOf(text))});
            FillCombo();
            return position;
        });
    }

    HRESULT SetTextItemData(long position, long data) noexcept override
    {
        return position >= 0 && position < TextItemCount() ? Store(m_entries[position].data, data) : E_INVALIDARG;
    }

    HRESULT RemoveAllTextItems() noexcept override
    {
        m_entries.erase(m_entries.begin(), m_entries.begin() + TextItemCount());
        FillCombo();
        return S_OK;
    }

    HRESULT SelectLayer(ILayer* layer) noexcept override
    {
        return Select(IndexOf([&](const Entry& entry) { return entry.layer && SameObject(entry.layer, layer); }));
    }

    HRESULT SelectTextItem(long data) noexcept override
    {
        return Select(IndexOf([&](const Entry& entry) { return !entry.layer && entry.data == data; }));
    }

    HRESULT get_SelectedLayer(ILayer** layer) const noexcept override
    {
        return Answer(layer, [&] { return Selected() ? Selected()->layer : nullptr; });
    }

    HRESULT get_SelectedText(BSTR* text) const noexcept override
    {
        return Answer(text, [&] { return Selected() ? Selected()->text : std::wstring(); });
    }

    HRESULT get_SelectedTextData(long* data) const noexcept override
    {
        const Entry* entry = Selected();
        return entry && !entry->layer ? AnswerWith(data, entry->data) : S_FALSE;
    }

private:
    struct Entry
    {
        std::wstring text = {};
        ComPtr<ILayer> layer = {}; // null for a text item
        std::wstring parentLabels = {};
        long level = 0;
        long data = 0;
    };

    Reply ProcessWindowMessage(const Message& message) override
    {
        switch (message.id)
        {
        case WM_CREATE:
            return GuardOr(-1, [&] {
                CreateCombo();
                ThrowUnless(SetPropW(Handle(), ObjectProperty, static_cast<MapLayersDropDown*>(this)));
                return 0;
            });
        case WM_DESTROY:
            RemovePropW(Handle(), ObjectProperty);
            return 0;
        case WM_SETFONT:
            m_font = reinterpret_cast<HFONT>(message.wParam);
            ArrangeCombo();
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(m_font);
        case WM_SIZE:
            ArrangeCombo();
            return 0;
        case WM_ENABLE:
            EnableWindow(m_combo, message.wParam != 0);
            return 0;
        case WM_SETFOCUS:
            SetFocus(m_combo);
            return 0;
        case WM_DRAWITEM:
            DrawEntry(message.Data<DRAWITEMSTRUCT>());
            return TRUE;
        default:
            return Window::ProcessWindowMessage(message);
        }
    }

    Reply OnCommand(int id, UINT code) override
    {
        if (id != ComboId || code != CBN_SELCHANGE || !Selected())
            return Unhandled;
        m_choice = *Selected();
        return Send(GetParent(Handle()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Handle()), CBN_SELCHANGE), Handle());
    }

    void OnFinalMessage() noexcept override { delete this; }

    void CreateCombo()
    {
        // The dialog manager tabs into the combo box as if it were the dialog's own.
        ModifyStyle(Handle(), WS_TABSTOP, WS_CLIPCHILDREN);
        ModifyStyle(Handle(), 0, WS_EX_CONTROLPARENT, GWL_EXSTYLE);
        const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS |
                            (m_allowEditing ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST);
        const UniqueWindow earlier(m_combo);
        m_combo = CreateWindowW(WC_COMBOBOXW, nullptr, style, 0, 0, 0, ListHeight, Handle(),
                                reinterpret_cast<HMENU>(ComboId), ModuleInstance(), nullptr);
        ThrowUnless(m_combo);
        EnableWindow(m_combo, IsWindowEnabled(Handle()));
        ArrangeCombo();
        FillCombo();
    }

    void ArrangeCombo() const noexcept
    {
        const RECT client = ClientRect(Handle());
        const long rowHeight = std::max(Height(client) - ComboBorders, 1L);
        SetWindowFont(m_combo, m_font, FALSE);
        Send(m_combo, CB_SETITEMHEIGHT, -1, rowHeight);
        Send(m_combo, CB_SETITEMHEIGHT, 0, rowHeight + TextMargin);
        PlaceWindow(m_combo, {0, 0, client.right, ListHeight});
    }

    void FillCombo() const noexcept
    {
        ComboBox_ResetContent(m_combo);
        for (const Entry& entry : m_entries)
            ComboBox_AddString(m_combo, entry.text.c_str());
        ComboBox_SetCurSel(m_combo, IndexOfChoice().value_or(0));
    }

    void DrawEntry(const DRAWITEMSTRUCT& item) const
    {
        const bool highlighted = item.itemState & ODS_SELECTED;
        FillSolid(item.hDC, item.rcItem, GetSysColor(highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        if (item.itemID >= m_entries.size())
            return;

        const Entry& entry = m_entries[item.itemID];
        const bool closed = item.itemState & ODS_COMBOBOXEDIT;
        const std::wstring text = closed && m_showParentLabels ? entry.parentLabels + entry.text : entry.text;
        RECT bounds = item.rcItem;
        bounds.left += TextMargin + (closed ? 0 : entry.level * IndentPerLevel);

        const SavedDC saved(item.hDC);
        const int color = highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT;
        SetTextColor(item.hDC, GetSysColor(IsWindowEnabled(m_combo) ? color : COLOR_GRAYTEXT));
        SetBkMode(item.hDC, TRANSPARENT);
        DrawTextW(item.hDC, text.c_str(), -1, &bounds, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }

    void AppendLayers(std::vector<Entry>& entries, const std::vector<ComPtr<ILayer>>& layers, long level,
                      const std::wstring& parentLabels) const
    {
        for (const ComPtr<ILayer>& layer : layers)
        {
            if (m_callback && !m_callback->ValidateLayerContainer(m_map, layer))
                continue;
            const std::wstring name = Get(layer, &ILayer::get_Name);
            entries.push_back({name, layer, parentLabels, level});
            const auto inside = SublayersOf(layer);
            if (!inside.empty() && (!m_callback || m_callback->AcceptAll(m_map, layer)))
                AppendLayers(entries, inside, level + 1, parentLabels + name + L"\\");
        }
    }

    template <class Test> std::optional<int> IndexOf(Test test) const noexcept
    {
        const auto found = std::ranges::find_if(m_entries, test);
        return found != m_entries.end() ? std::optional(static_cast<int>(found - m_entries.begin())) : std::nullopt;
    }

    std::optional<int> IndexOfChoice() const noexcept
    {
        return IndexOf([&](const Entry& entry) {
            return SameObject(entry.layer, m_choice.layer) && (entry.layer || entry.text == m_choice.text);
        });
    }

    long TextItemCount() const noexcept
    {
        return static_cast<long>(std::ranges::count_if(m_entries, [](const Entry& entry) { return !entry.layer; }));
    }

    const Entry* Selected() const noexcept
    {
        const int index = ComboBox_GetCurSel(m_combo);
        return index >= 0 && index < std::ssize(m_entries) ? &m_entries[index] : nullptr;
    }

    HRESULT Select(std::optional<int> index) noexcept
    {
        if (!index)
            return S_FALSE;
        ComboBox_SetCurSel(m_combo, *index);
        return Store(m_choice, m_entries[*index]);
    }

    HWND m_combo = nullptr;
    HFONT m_font = GetStockFont(DEFAULT_GUI_FONT);
    bool m_allowEditing = false;
    bool m_showParentLabels = false;
    IValidateLayersCallback* m_callback = nullptr;
    ComPtr<IBasicMap> m_map;
    std::vector<Entry> m_entries; // the text items first
    Entry m_choice;               // remembered while a refill has taken it out of the list
};

} // namespace
} // namespace zuvo::platform

bool MapLayersDropDown::RegisterClassW(HINSTANCE) noexcept
{
    return zuvo::Window::RegisterControlClass({ClassName, 0, COLOR_BTNFACE}, zuvo::platform::LayersDropDown::New);
}
