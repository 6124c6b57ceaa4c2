#pragma once

#include "framework/com_object.h"
#include "zuvoControls/attachments.h"

namespace zuvo
{

class AttachmentsDlg final : public ComObject<IAttachmentsDlg>
{
public:
    STDMETHODIMP EditAttachments(IRow* row, VARIANT_BOOL allowEditing, OLE_HANDLE parent,
                                 VARIANT_BOOL* changed) noexcept override;
};

} // namespace zuvo
