#pragma once

#include "common/base_dlg.h"
#include "identify/attachments/row_attachments.h"

namespace zuvo
{

// The line of the attribute pane that counts a row's attachments and offers them. The pane places and shows it.
class CIdentifyAttachments final : public CBaseDlg<CIdentifyAttachments>
{
public:
    CIdentifyAttachments();
    ~CIdentifyAttachments() override { Destroy(); }

    // A row, an identify result or null. True when it has at least one attachment.
    bool SetRow(IUnknown* object);
    bool HasAttachments() const noexcept { return m_hasAttachments; }

private:
    bool OnInitDialog(LPARAM) override;
    Reply OnCommand(int id, UINT code) override;
    Reply OnNotify(NMHDR& notification) override;

    bool UpdateCaption();
    void CreateToolbar();
    void OnAttachmentsButton() const;
    void OpenAttachmentManager(HWND parent) const;

    RowAttachments m_attachments;
    UniqueImageList m_images;
    bool m_hasAttachments = false;
};

} // namespace zuvo
