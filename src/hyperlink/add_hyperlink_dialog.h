#pragma once

#include "common/base_dlg.h"
#include "framework/dialog_resize.h"
#include "platform/hotlinks.h"

namespace zuvo
{

// Asks for one document path or URL.
class CAddHyperlinkDlg final : public CBaseDlg<CAddHyperlinkDlg>
{
public:
    CAddHyperlinkDlg() noexcept;

    // After IDOK: the text as it was typed, never empty, and its kind.
    const std::wstring& LinkText() const noexcept { return m_text; }
    LinkType Type() const noexcept { return m_type; }

private:
    bool OnInitDialog(LPARAM) override;
    Reply ProcessWindowMessage(const Message& message) override;
    Reply OnCommand(int id, UINT code) override;

    void OnDocumentRadio() noexcept { ChooseType(LinkType::Document); }
    void OnUrlRadio() noexcept { ChooseType(LinkType::Url); }
    void ChooseType(LinkType type) noexcept;
    void OnBrowse() const;
    void OnOK();
    void UpdateOKButton() const noexcept;
    HWND ChosenEdit() const noexcept;

    CDialogResize m_resize;
    UniqueBitmap m_browseImage;
    std::wstring m_text;
    LinkType m_type = LinkType::Document;
};

// Runs the dialog over the active window. A new link of that feature, not stored yet; null after Cancel.
ComPtr<IFeatureLink> AskForHyperlink(long featureId);

} // namespace zuvo
