#include "identify/attachments/attachments_dlg.h"

#include "common/base_dlg.h"
#include "common/file_dialog.h"
#include "framework/dialog_resize.h"
#include "framework/text.h"
#include "identify/attachments/file_images.h"
#include "identify/attachments/row_attachments.h"
#include "platform/commands.h"
#include "platform/paths.h"
#include "resources/attachments_ids.h"
#include "resources/common_ids.h"

#include <shellapi.h>

#include <algorithm>

namespace zuvo
{
namespace
{

constexpr int NoItem = -1;
constexpr int NameColumn = 0;
constexpr int SizeColumn = 1;
constexpr long NamePercent = 80;
constexpr long SizePercent = 20;
constexpr DWORD ChosenFilesLength = 2048;

// The hook's window is a child of the file dialog.
UINT_PTR CALLBACK AddFileHook(HWND window, UINT id, WPARAM, LPARAM) noexcept
{
    if (id != WM_INITDIALOG)
        return FALSE;
    Guard([&] { Send(GetParent(window), CDM_SETCONTROLTEXT, IDOK, ResourceText(IDS_ADD_FILE).c_str()); });
    return TRUE;
}

class CAttachmentsDlg final : public CBaseDlg<CAttachmentsDlg>
{
public:
    CAttachmentsDlg(IRow* row, bool editingAllowed)
        : CBaseDlg(IDD_ATTACHMENTS), m_attachments(row), m_editable(editingAllowed && m_attachments.IsBeingEdited())
    {
    }

    bool HasChanged() const noexcept { return m_changed; }

private:
    Reply ProcessWindowMessage(const Message& message) override
    {
        const Reply reply = m_resize.Process(message);
        return reply ? reply : CBaseDlg::ProcessWindowMessage(message);
    }

    bool OnInitDialog(LPARAM) override
    {
        SetDialogFont(Handle());
        ShowIf(Item(IDC_ATTACHMENTS_ADD), m_editable);
        ShowIf(Item(IDC_ATTACHMENTS_REMOVE), m_editable);
        using enum CDialogResize::Follow;
        m_resize.Start(Handle(), CDialogResize::Frame::Sizable,
                       {{IDC_ATTACHMENTS_LIST, SizeX | SizeY},
                        {IDC_ATTACHMENTS_OPEN, MoveX},
                        {IDC_ATTACHMENTS_SAVE_AS, MoveX},
                        {IDC_ATTACHMENTS_SAVE_ALL, MoveX},
                        {IDC_ATTACHMENTS_ADD, MoveX},
                        {IDC_ATTACHMENTS_REMOVE, MoveX},
                        {IDC_ATTACHMENTS_TIP, MoveY},
                        {IDOK, MoveX | MoveY},
                        {IDCANCEL, MoveX | MoveY}});
        if (m_attachments.Manager())
            FillList();
        UpdateButtons();
        CenterWindow(Handle());
        return true;
    }

    Reply OnCommand(int id, UINT code) override
    {
        if (code != BN_CLICKED)
            return Unhandled;
        switch (id)
        {
        case IDOK:
            End(IDOK);
            return 0;
        case IDCANCEL:
            return OnCloseCmd(*this);
        case IDC_ATTACHMENTS_OPEN:
            OnOpen();
            return 0;
        case IDC_ATTACHMENTS_SAVE_AS:
            OnSaveAs();
            return 0;
        case IDC_ATTACHMENTS_SAVE_ALL:
            OnSaveAll();
            return 0;
        case IDC_ATTACHMENTS_ADD:
            OnAdd();
            return 0;
        case IDC_ATTACHMENTS_REMOVE:
            OnRemove();
            return 0;
        default:
            return Unhandled;
        }
    }

    Reply OnNotify(NMHDR& notification) override
    {
        if (notification.idFrom != IDC_ATTACHMENTS_LIST)
            return Unhandled;
        if (notification.code == static_cast<UINT>(NM_DBLCLK))
            OnOpen();
        else if (notification.code == static_cast<UINT>(LVN_ITEMCHANGED))
            UpdateButtons();
        return Unhandled;
    }

    HWND List() const noexcept { return Item(IDC_ATTACHMENTS_LIST); }
    int SelectedItem() const noexcept { return ListView_GetNextItem(List(), NoItem, LVNI_SELECTED); }

    std::optional<long> SelectedId() const noexcept
    {
        LVITEMW item{};
        item.mask = LVIF_PARAM;
        item.iItem = SelectedItem();
        return Send(List(), LVM_GETITEMW, 0, &item) ? std::optional(static_cast<long>(item.lParam)) : std::nullopt;
    }

    void FillList() const
    {
        InsertColumn(NameColumn, IDS_COLUMN_NAME, NamePercent);
        InsertColumn(SizeColumn, IDS_ATTACHMENT_SIZE, SizePercent);
        Send(List(), LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
        Send(List(), LVM_SETIMAGELIST, LVSIL_SMALL, GetSystemImageList(SHGFI_SMALLICON));
        for (const auto& attachment : m_attachments.All(Fetch::InfoOnly))
        {
            InsertItem(Get(attachment, &IAttachment::get_Name), Get(attachment, &IAttachment::get_Size),
                       Get(attachment, &IAttachment::get_Id));
        }
        Select(0);
    }

    void InsertColumn(int index, UINT textId, long percent) const
    {
        std::wstring text = ResourceText(textId);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.cx = ClientRect(List()).right * percent / 100;
        column.pszText = text.data();
        Send(List(), LVM_INSERTCOLUMNW, index, &column);
    }

    // The list sorts itself, and answers where the item went.
    int InsertItem(std::wstring name, LONGLONG bytes, long id) const
    {
        LVITEMW item{};
        item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
        item.pszText = name.data();
        item.iImage = GetFileTypeIndex(name);
        item.lParam = id;
        const int index = ListView_InsertItem(List(), &item);
        std::wstring size = FormatSize(bytes);
        ListView_SetItemText(List(), index, SizeColumn, size.data());
        return index;
    }

    void Select(int index) const noexcept
    {
        ListView_SetItemState(List(), index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        Send(List(), LVM_ENSUREVISIBLE, index, FALSE);
    }

    void UpdateButtons() const noexcept
    {
        const bool selected = SelectedItem() != NoItem;
        for (const int id :
             {IDC_ATTACHMENTS_OPEN, IDC_ATTACHMENTS_REMOVE, IDC_ATTACHMENTS_SAVE_AS, IDC_ATTACHMENTS_SAVE_ALL})
        {
            // A disabled button that has the focus would swallow every key.
            if (!selected && GetFocus() == Item(id))
                Send(Handle(), WM_NEXTDLGCTL, List(), TRUE);
            EnableWindow(Item(id), selected);
        }
    }

    void Complain(const std::wstring& text, UINT captionId) const
    {
        NqMessageBox(Handle(), text.c_str(), ResourceText(captionId).c_str(), MB_ICONERROR);
    }

    template <class Save> void SaveOrComplain(UINT captionId, Save save) const
    {
        const HRESULT result = Guard([&] {
            const WaitCursor wait;
            save();
        });
        if (FAILED(result))
            Complain(SystemErrorText(result), captionId);
    }

    void OnOpen() const
    {
        const WaitCursor wait;
        if (const auto id = SelectedId())
            m_attachments.Open(*id, Handle(), nullptr);
    }

    void OnSaveAs() const
    {
        const auto id = SelectedId();
        if (!id)
            return;
        wchar_t text[MAX_PATH] = {};
        ListView_GetItemText(List(), SelectedItem(), NameColumn, text, MAX_PATH);
        const FileSystemPath name(FileNameOfAttachment(text));
        const std::wstring path = AskForFileToSave({.owner = Handle(),
                                                    .filterId = IDS_ALL_FILES_FILTER,
                                                    .titleId = IDS_SAVE_ATTACHMENT,
                                                    .fileName = name.fileName,
                                                    .defaultExtension = name.extension});
        if (!path.empty())
            SaveOrComplain(IDS_SAVE_ATTACHMENT, [&] { m_attachments.Save(*id, path); });
    }

    void OnSaveAll() const
    {
        if (const std::wstring folder = AskForFolder(Handle(), IDS_SAVE_ATTACHMENTS); !folder.empty())
            SaveOrComplain(IDS_SAVE_ATTACHMENTS, [&] { m_attachments.SaveAll(folder); });
    }

    void OnAdd()
    {
        if (!m_editable)
            return;
        const auto paths = AskForFilesToOpen({.owner = Handle(),
                                              .filterId = IDS_ALL_FILES_FILTER,
                                              .titleId = IDS_CHOOSE_FILE,
                                              .flags = OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_EXPLORER,
                                              .bufferLength = ChosenFilesLength,
                                              .hook = AddFileHook});
        const WaitCursor wait;
        for (const std::wstring& path : paths)
            AddFile(path);
        UpdateButtons();
    }

    void AddFile(const std::wstring& path)
    {
        const FileSystemPath parts(path);
        Bstr type;
        ContentTypeHelper::GetContentTypeFromExtension(parts.extension.c_str(), type.Put());
        if (type.Text().empty())
            return Complain(ResourceText(IDS_NO_CONTENT_TYPE), IDS_CHOOSE_FILE);

        long id = NoObjectId;
        const HRESULT added = Guard([&] {
            const auto data = zuvo::Create<IMemoryStream>(CLSID_MemoryStream);
            Check(data->LoadFromFile(path.c_str()));
            return m_attachments.Manager()->Add(Require(m_attachments.Row(), &IRow::get_ObjectId),
                                                MakeAttachment(parts.fileName, type.Text(), data), &id);
        });
        if (FAILED(added))
            return Complain(ResourceText(IDS_FILE_NOT_LOADED), IDS_CHOOSE_FILE);
        m_changed = true;
        Select(InsertItem(parts.fileName, FileStat::GetFileSize(path.c_str()), id));
    }

    void OnRemove()
    {
        const WaitCursor wait;
        const auto id = SelectedId();
        if (!m_editable || !id || FAILED(m_attachments.Manager()->Delete(*id)))
            return;
        m_changed = true;
        const int index = SelectedItem();
        Send(List(), LVM_DELETEITEM, index);
        Select(std::max(index - 1, 0));
        UpdateButtons();
    }

    const RowAttachments m_attachments;
    const bool m_editable;
    bool m_changed = false;
    CDialogResize m_resize;
};

} // namespace

STDMETHODIMP AttachmentsDlg::EditAttachments(IRow* row, VARIANT_BOOL allowEditing, OLE_HANDLE parent,
                                             VARIANT_BOOL* changed) noexcept
{
    return Answer(changed, [&] {
        CAttachmentsDlg dialog(row, allowEditing != VARIANT_FALSE);
        return dialog.DoModal(FromOleHandle<HWND>(parent)) == IDOK && dialog.HasChanged();
    });
}

} // namespace zuvo
