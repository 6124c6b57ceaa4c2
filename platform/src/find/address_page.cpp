#include "core/class_table.h"
#include "framework/text.h"
#include "framework/window.h"
#include "platform/error_report.h"
#include "platform/find.h"
#include "platform/hook_helper.h"
#include "platform/locator_stores.h"
#include "platform/locators.h"
#include "resources/platform_ids.h"
#include "zuvoControls/find.h"

#include <algorithm>
#include <map>

namespace zuvo::platform
{
namespace
{

using Fields = std::vector<ComPtr<ILocatorField>>;

// In dialog units.
constexpr long LabelWidth = 54;
constexpr long InputHeight = 12;
constexpr long RowHeight = 16;
constexpr long ColumnGap = 6;

// A label and an edit box for each input, in as many columns as it takes to show them all.
class InputsDialog final : public Dialog
{
public:
    struct Input
    {
        std::wstring caption;
        UniqueWindow label;
        UniqueWindow box;
    };

    InputsDialog() noexcept : Dialog(ModuleInstance(), IDD_ADDRESS_PAGE) {}

    const std::vector<Input>& Inputs() const noexcept { return m_inputs; }

    // An input keeps its text when the new fields have its caption too.
    void ShowInputs(const Fields& fields)
    {
        std::map<std::wstring, std::wstring> typed;
        for (const Input& input : std::exchange(m_inputs, {}))
            typed[input.caption] = WindowText(input.box);
        for (const auto& field : fields)
        {
            const std::wstring caption = Get(field, &ILocatorField::get_Caption);
            m_inputs.push_back({caption, AddControl(WC_STATICW, caption + L':', SS_CENTERIMAGE | SS_NOPREFIX, 0),
                                AddControl(WC_EDITW, typed[caption], ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE)});
            Edit_LimitText(m_inputs.back().box, Get(field, &ILocatorField::get_Length));
        }
        Arrange();
    }

private:
    Reply ProcessWindowMessage(const Message& message) override
    {
        if (message.id == WM_SIZE)
            Arrange();
        else if (message.id == WM_DESTROY)
            m_inputs.clear();
        return Dialog::ProcessWindowMessage(message);
    }

    UniqueWindow AddControl(const wchar_t* kind, const std::wstring& text, DWORD style, DWORD extendedStyle) const
    {
        UniqueWindow control(CreateWindowExW(extendedStyle, kind, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0,
                                             0, Handle(), nullptr, ModuleInstance(), nullptr));
        ThrowUnless(control);
        SetWindowFont(control, GetWindowFont(Handle()), FALSE);
        return control;
    }

    void Arrange() const noexcept
    {
        RECT sizes{LabelWidth, InputHeight, ColumnGap, RowHeight};
        MapDialogRect(Handle(), &sizes);
        const auto [shortestLabel, inputHeight, gap, rowHeight] = sizes;
        const RECT client = ClientRect(Handle());
        const long count = static_cast<long>(m_inputs.size());
        const long rows = std::max(Height(client) / rowHeight, 1L);
        const long columnWidth = (Width(client) + gap) / std::max((count + rows - 1) / rows, 1L);

        // A long caption widens every label rather than running into its box, while half a column stays for the box.
        long labelWidth = shortestLabel;
        for (const Input& input : m_inputs)
            labelWidth = std::max(labelWidth, TextSize(input.label, WindowText(input.label)).cx + gap);
        labelWidth = std::max(std::min(labelWidth, (columnWidth - gap) / 2), shortestLabel);
        for (long i = 0; i < count; ++i)
        {
            const POINT corner{i / rows * columnWidth, i % rows * rowHeight};
            const long bottom = corner.y + inputHeight;
            PlaceWindow(m_inputs[i].label, {corner.x, corner.y, corner.x + labelWidth, bottom});
            PlaceWindow(m_inputs[i].box, {corner.x + labelWidth, corner.y, corner.x + columnWidth - gap, bottom});
        }
        InvalidateRect(Handle(), nullptr, TRUE);
    }

    std::vector<Input> m_inputs;
};

// Its rows are the library's address results, so that the library's address menus serve them.
class AddressPage final : public ComObject<IHostFindPage, ILocatorPage>
{
public:
    STDMETHODIMP Open(IDispatch* hook) noexcept override
    {
        m_hook.putref_Hook(hook);
        return m_hook.IsValid() && m_dialog.Create(Get(m_hook, &CHookActions::get_hWnd)) ? S_OK : E_FAIL;
    }

    STDMETHODIMP putref_Locator(IUnknown* locator) noexcept override
    {
        return Guard([&] {
            const auto search = As<ICandidateSearch>(locator);
            Fields results = ElementsOf<ILocatorField>(Require(search, &ICandidateSearch::get_ResultFields));
            const auto shape = std::ranges::find(results, FieldType::Geometry, [](ILocatorField* field) {
                return Get(field, &ILocatorField::get_Type);
            });
            ThrowUnless(shape != results.end(), E_INVALIDARG);
            m_shapeKey = Get(*shape, &ILocatorField::get_Caption);
            results.erase(shape);
            m_columns = std::move(results);
            m_locator = search;
            return UpdateInputs();
        });
    }

    STDMETHODIMP get_hWnd(HWND* window) noexcept override { return AnswerWith(window, m_dialog.Handle()); }

    STDMETHODIMP get_Title(BSTR* title) noexcept override
    {
        return Answer(title, [] { return LoadText(ModuleInstance(), IDS_ADDRESS_PAGE); });
    }

    STDMETHODIMP get_ColumnCount(long* count) noexcept override { return AnswerWith(count, std::ssize(m_columns)); }

    STDMETHODIMP get_ColumnName(long column, BSTR* name) noexcept override
    {
        return Answer(name, [&] { return Get(At(m_columns, column), &ILocatorField::get_Caption); });
    }

    STDMETHODIMP get_ColumnWidth(long column, long* width) noexcept override
    {
        return Answer(width, [&] { return 2 * Get(At(m_columns, column), &ILocatorField::get_Length); });
    }

    STDMETHODIMP get_MenuClass(CLSID* menu) noexcept override
    {
        return AnswerWith(menu, m_hook.IsGlobe() ? CLSID_FindTabEmbeddedCorvaneLocatorContextMenuGlobe
                                                 : CLSID_FindTabEmbeddedCorvaneLocatorContextMenuMap);
    }

    STDMETHODIMP UpdateInputs() noexcept override
    {
        return Guard([&] {
            ThrowUnless(m_dialog.Handle());
            const auto line = Get(As<ISingleLineInput>(m_locator), &ISingleLineInput::get_SingleLineField);
            const auto fields = Get(As<IAddressInputs>(m_locator), &IAddressInputs::get_InputFields);
            m_dialog.ShowInputs(line ? Fields{line} : ElementsOf<ILocatorField>(fields));
        });
    }

    STDMETHODIMP ClearInputs() noexcept override
    {
        for (const auto& input : m_dialog.Inputs())
            SetWindowTextW(input.box, L"");
        return S_OK;
    }

    STDMETHODIMP Search(IArray** rows) noexcept override
    {
        const ComPtr<IUnknown> self = Unknown();
        const HRESULT result = Answer(rows, [&] { return FindRows(); });
        if (FAILED(result) && rows)
            ReportError(ModuleInstance(), IDS_ADDRESS_SEARCH_FAILED, IDS_ADDRESS_PAGE, true, m_dialog.Handle(), 0);
        return result;
    }

    STDMETHODIMP get_CellText(IUnknown* row, long column, BSTR* text) noexcept override
    {
        return Answer(text, [&] {
            const auto values = Require(As<ICorvaneAddressFindData>(row), &ICorvaneAddressFindData::get_Values);
            const std::wstring key = Get(At(m_columns, column), &ILocatorField::get_Key);
            return ToText(Get(values, &IPropertySet::get_Value, key.c_str())).value_or(L"");
        });
    }

    STDMETHODIMP OnRowClicked(IUnknown* row) noexcept override
    {
        const auto shape = Get(As<ICorvaneAddressFindData>(row), &ICorvaneAddressFindData::get_Shape);
        return shape ? m_hook.DoAction(shape, HookAction::FlashResults) : S_FALSE;
    }

private:
    void FinalRelease() noexcept override { m_dialog.Destroy(); }

    ComPtr<IArray> FindRows() const
    {
        const auto inputs = Create<IPropertySet>(CLSID_PropertySet);
        std::wstring address;
        for (const auto& input : m_dialog.Inputs())
        {
            const std::wstring text = WindowText(input.box);
            Check(inputs->put_Value(input.caption.c_str(), Variant(text)));
            address += address.empty() || text.empty() ? text : L", " + text;
        }

        const auto anySearch = As<IAlternateSearch>(m_locator);
        const auto candidates = anySearch ? Require(anySearch, &IAlternateSearch::FindAnyCandidates, inputs)
                                          : Require(m_locator, &ICandidateSearch::FindCandidates, inputs);
        auto rows = Create<IArray>(CLSID_ObjectArray);
        for (const auto& candidate : ElementsOf<IPropertySet>(candidates))
        {
            const auto row = Create<ICorvaneAddressFindData>(CLSID_CorvaneAddressFindData);
            row->putref_Values(candidate);
            row->putref_Shape(As<IGeometry>(ObjectIn(Get(candidate, &IPropertySet::get_Value, m_shapeKey.c_str()))));
            row->put_Text(Bstr(address).Get());
            Check(rows->Add(row));
        }
        return rows;
    }

    CHookActions m_hook;
    InputsDialog m_dialog;
    ComPtr<ICandidateSearch> m_locator;
    Fields m_columns;
    std::wstring m_shapeKey;
};

const PlatformClass addressPageClass(CLSID_HostAddressPage, CreateInstanceOf<AddressPage>);

} // namespace
} // namespace zuvo::platform
