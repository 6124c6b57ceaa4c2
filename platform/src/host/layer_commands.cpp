/*
 * Two commands that open a modal dialog on the application's context item: one lists the features
 * of a layer as a table, the other edits a layer's name and visibility. MakeLayerCommand picks the
 * command by class id; its hook follows through OnCreate, and the layer is looked up afresh for
 * each enabled test and each click. The dialog's Subject names the interface that the context item
 * must offer, so one template serves both dialogs. The view is refreshed only after IDOK, with
 * which the attribute table never ends.
 */
#include "host/layer_commands.h"

#include "framework/dialog_resize.h"
#include "framework/text.h"
#include "platform/application_commands.h"
#include "platform/command_base.h"
#include "platform/field_settings.h"
#include "platform/hook_helper.h"
#include "platform/subtypes.h"
#include "resources/platform_ids.h"

namespace zuvo::platform
{
namespace
{

// The list asks for its cells as it shows them, so a large table opens at once.
class AttributeTableDialog final : public Dialog
{
public:
    using Subject = IFeatureLayerInfo;

    explicit AttributeTableDialog(Subject* layer) : Dialog(ModuleInstance(), IDD_ATTRIBUTE_TABLE), m_layer(layer) {}

private:
    static constexpr int ColumnWidth = 110;

    // Hidden and geometry fields get no column, so a position in m_columns, which is also the
    // list's subitem number, can differ from `field`, the index in the table.
    struct Column
    {
        long field;
        std::wstring name;
        ComPtr<IFieldInfo> info;
    };

    bool OnInitDialog(LPARAM) override
    {
        // The caption from the dialog resource is the format into which the layer's name goes.
        SetWindowTextW(Handle(), Format(WindowText(Handle()), Get(m_layer, &ILayer::get_Name)).c_str());
        const auto rows = Require(m_layer, &IFeatureLayerInfo::SearchFeatures, nullptr);
        // The list asks for rows by number and in any order, while the cursor only moves forward,
        // so the rows are gathered first.
        while (const auto row = Require(rows, &IRowCursor::Next))
            m_rows.push_back(row);
        Check(m_codes.CreateSubtypeHelper(Require(m_layer, &IFeatureLayerInfo::get_FeatureTable), nullptr));

        AddColumns();
        Send(Item(IDC_ATTRIBUTES), LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
        // The list learns just the number of rows here; OnNotify supplies the text. Rows and
        // columns must be complete by now, as each request indexes both.
        Send(Item(IDC_ATTRIBUTES), LVM_SETITEMCOUNT, m_rows.size());
        m_resize.Start(Handle(), CDialogResize::Frame::Sizable,
                       {{IDC_ATTRIBUTES, CDialogResize::SizeX | CDialogResize::SizeY},
                        {IDCANCEL, CDialogResize::MoveX | CDialogResize::MoveY}});
        CenterWindow(Handle());
        return true;
    }

    void AddColumns()
    {
        const auto fields = Require(As<ITable>(m_layer), &ITable::get_Fields);
        for (long i = 0, count = Require(fields, &IFields::get_Count); i < count; ++i)
        {
            const auto field = Require(fields, &IFields::get_Field, i);
            // Field and field info are paired by index, so the layer must keep its infos in the
            // order of the table's fields.
            const auto info = Require(As<IFieldSettings>(m_layer), &IFieldSettings::get_FieldInfo, i);
            if (!Get(info, &IFieldInfo::get_Visible) || Get(field, &IField::get_Type) == FieldType::Geometry)
                continue;
            const std::wstring name = Get(field, &IField::get_Name);
            const std::wstring alias = Get(info, &IFieldInfo::get_Alias);
            // Not const, because LVCOLUMNW takes a pointer to writable text.
            std::wstring title = alias.empty() ? name : alias;
            LVCOLUMNW column{};
            column.mask = LVCF_TEXT | LVCF_WIDTH;
            column.cx = ColumnWidth;
            column.pszText = title.data();
            // The size before push_back is the new column's index, which keeps list and m_columns
            // in step: if field 0 is hidden, field 1 becomes column 0.
            Send(Item(IDC_ATTRIBUTES), LVM_INSERTCOLUMNW, m_columns.size(), &column);
            m_columns.push_back({i, name, info});
        }
    }

    Reply ProcessWindowMessage(const Message& message) override
    {
        const Reply resized = m_resize.Process(message);
        return resized ? resized : Dialog::ProcessWindowMessage(message);
    }

    Reply OnCommand(int id, UINT) override
    {
        if (id == IDCANCEL)
            End(IDCANCEL);
        return 0;
    }

    Reply OnNotify(NMHDR& notification) override
    {
        if (notification.code != static_cast<UINT>(LVN_GETDISPINFOW))
            return Unhandled;
        const LVITEMW& cell = reinterpret_cast<NMLVDISPINFOW&>(notification).item;
        // The text buffer counts only when the list asks for text. Its size includes the closing
        // null, so with room for 260 the text is cut to 259 characters.
        if (cell.mask & LVIF_TEXT)
            lstrcpynW(cell.pszText, TextIn(m_rows.at(cell.iItem), m_columns.at(cell.iSubItem)).c_str(),
                      cell.cchTextMax);
        return 0;
    }

    std::wstring TextIn(IRow* row, const Column& column) const
    {
        // The subtype helper goes first; when it answers with an empty text, the field info
        // formats the raw value.
        const std::wstring codeName = m_codes.GetSubtypeValue(row, column.name.c_str(), column.field);
        return codeName.empty() ? Get(column.info, &IFieldInfo::FormatValue, Get(row, &IRow::get_Value, column.field))
                                : codeName;
    }

    const ComPtr<Subject> m_layer;
    BaseArray<IRow*> m_rows;
    std::vector<Column> m_columns;
    SubtypeHelperEx m_codes;
    CDialogResize m_resize;
};

class LayerPropertiesDialog final : public Dialog
{
public:
    using Subject = ILayer;

    explicit LayerPropertiesDialog(Subject* layer) : Dialog(ModuleInstance(), IDD_LAYER_PROPERTIES), m_layer(layer) {}

private:
    bool OnInitDialog(LPARAM) override
    {
        SetWindowTextW(Item(IDC_LAYER_NAME), Get(m_layer, &ILayer::get_Name).c_str());
        Button_SetCheck(Item(IDC_LAYER_VISIBLE), Get(m_layer, &ILayer::get_Visible));
        CenterWindow(Handle());
        return true;
    }

    Reply OnCommand(int id, UINT) override
    {
        if (id == IDOK)
        {
            Check(m_layer->put_Name(Bstr(WindowText(Item(IDC_LAYER_NAME))).Get()));
            Check(m_layer->put_Visible(ToVariantBool(Button_GetCheck(Item(IDC_LAYER_VISIBLE)) == BST_CHECKED)));
        }
        // End comes after the writes, so IDOK reaches LayerCommand, which then refreshes the view,
        // once the layer has its new values.
        if (id == IDOK || id == IDCANCEL)
            End(id);
        return 0;
    }

    const ComPtr<Subject> m_layer;
};

// Runs a dialog on the application's context item.
template <class LayerDialog> class LayerCommand final : public ComObject<BaseCommand>
{
public:
    explicit LayerCommand(const wchar_t* name) : ComObject(ModuleInstance(), 0U, 0U, 0U, 0U, 0U, name) {}

    STDMETHODIMP OnCreate(IDispatch* hook) noexcept override { return m_hook.putref_Hook(hook); }
    STDMETHODIMP get_Enabled(VARIANT_BOOL* enabled) noexcept override
    {
        return AnswerWith(enabled, Layer() != nullptr);
    }

    STDMETHODIMP OnClick() noexcept override
    {
        return Guard([&] {
            // Tested again, since the context item may have changed after the last get_Enabled.
            ThrowUnless(Layer());
            const HWND active = GetActiveWindow();
            // GetActiveWindow is null when no window of this thread is active; the hook's owner
            // window then becomes the parent.
            const INT_PTR result = LayerDialog(Layer()).DoModal(active ? active : m_hook.OwnerWindow());
            ThrowUnless(result != -1);
            if (result == IDOK)
                RefreshView(m_hook.ActiveView());
        });
    }

private:
    // Null when the context item lacks the dialog's interface, which disables the command.
    auto Layer() const noexcept
    {
        return As<typename LayerDialog::Subject>(
            Get(Get(m_hook, &CHookHelper::get_AppHookHelperAdminObject), &IAppHookHelperAdmin::get_ContextItem));
    }

    CHookHelper m_hook;
};

} // namespace

ComPtr<ICommand> MakeLayerCommand(REFCLSID clsid, bool onGlobe)
{
    if (clsid == AttributeTableCommand.In(onGlobe))
        return Make<LayerCommand<AttributeTableDialog>>(L"Application_AttributeTable");
    if (clsid == LayerPropertiesCommand.In(onGlobe))
        return Make<LayerCommand<LayerPropertiesDialog>>(L"Application_LayerProperties");
    return nullptr;
}

} // namespace zuvo::platform
