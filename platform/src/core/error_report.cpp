/*
 * Shows an error box with a text from the resources, followed on request by the reason from the
 * thread's COM error object.
 */
#include "platform/error_report.h"

#include "framework/text.h"

using namespace zuvo;

void ReportError(HINSTANCE resources, unsigned textId, unsigned captionId, bool withReason, HWND owner,
                 UINT type) noexcept
{
    Guard([&] {
        ComPtr<IErrorInfo> information;
        // Fetching the error object also clears it for the thread, so it is read before other
        // calls can replace it.
        if (withReason)
            GetErrorInfo(0, information.Put());
        std::wstring text = LoadText(resources, textId);
        if (const std::wstring reason = Get(information, &IErrorInfo::GetDescription); !reason.empty())
            text += L"\n\n" + reason;
        NqMessageBox(owner, text.c_str(), LoadText(resources, captionId).c_str(), MB_ICONERROR | type);
    });
}
