/*
 * Declares the modal dialog that lists credits. It owns the list and the library, while m_text
 * merely refers to a child window: it is null until OnInitDialog has run, and the methods that
 * send to it must not be called earlier.
 */
#pragma once

#include "display_tools/credits.h"
#include "framework/window.h"

#include <richedit.h>

namespace zuvo
{

class CServiceLayerCreditsDialog final : public Dialog
{
public:
    explicit CServiceLayerCreditsDialog(std::vector<Credit> credits) noexcept;

private:
    Reply ProcessWindowMessage(const Message& message) override;
    bool OnInitDialog(LPARAM) override;
    Reply OnCommand(int id, UINT code) override;
    Reply OnNotify(NMHDR& notification) override;
    Reply OnLinkClick(const ENLINK& link);
    Reply OnRequestResize(const REQRESIZE& request) noexcept;
    Reply OnKey(const MSGFILTER& key) noexcept;
    void OnCreditsContextMenu(POINT point) noexcept;

    void FillCredits() noexcept;
    void CopySelection() const noexcept;
    void AppendText(const wchar_t* text, const CHARFORMAT2W& format) noexcept;
    void Select(CHARRANGE range) noexcept;
    CHARRANGE Selection() const noexcept;
    // Reads through the control's selection, so the wanted range must be selected first.
    std::wstring GetSelectedText() const;

    std::vector<Credit> m_credits;
    UniqueModule m_richEditLibrary; // registers the text's window class
    HWND m_text = nullptr;
};

} // namespace zuvo
