#pragma once

#include "framework/window.h"
#include "hyperlink/hyperlink_hit.h"

namespace zuvo
{

// The chooser, for a click that hits several links. It stays open, so that the user can launch more than one.
class CHyperlinkDlg final : public Dialog
{
public:
    CHyperlinkDlg() noexcept;

    void SetHook(const CHookHelper& hook);
    void AddHit(HyperlinkHit hit) { m_hits.push_back(std::move(hit)); }

private:
    bool OnInitDialog(LPARAM) override;
    Reply OnCommand(int id, UINT code) override;
    void OnListNotify() const;
    void OnJump() const;
    const HyperlinkHit* SelectedHit() const noexcept;

    HyperlinkHitArray m_hits;
    CHookHelper m_hook;
    CHookActions m_actions;
};

// What a click does with its hits: launches the only one, or runs the chooser for several.
void LaunchOrChoose(const CHookHelper& hook, const HyperlinkHitArray& hits, HWND owner);

} // namespace zuvo
