#pragma once

#include "platform/data.h"
#include "zuvoControls/classes.h"

ZUVO_INTERFACE(IAttachmentsDlg, "8B9CE71B-E510-4592-A638-D725D1D29DBD");
struct IAttachmentsDlg : IUnknown
{
    // Lists the row's attachments in a modal dialog. Files can be added and removed when that is allowed and the row's
    // data source is being edited. Each change is stored at once; `changed` is true only when the user ends with OK.
    ZUVO_METHOD EditAttachments(IRow* row, VARIANT_BOOL allowEditing, OLE_HANDLE parent,
                                VARIANT_BOOL* changed) noexcept = 0;
};
