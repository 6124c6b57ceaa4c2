#pragma once

#include "framework/window.h"

#include <array>

namespace zuvo
{

enum class StatusPart
{
    Count = 0,
    Outcome = 1,
};

enum class StatusIcon
{
    None = 0,
    Error = 1,
    Information = 2,
};

// The Identify window's status bar, with a progress bar over its second part. Without a window it does nothing.
class IdentifyStatusBar : NonCopyable
{
public:
    // An earlier bar is replaced, and hands on its texts.
    void CreateStatusBar(HWND parent);

    // The parent is going, and takes the bar with it.
    void Forget() noexcept;

    // Along the bottom of the parent.
    void Arrange(SIZE parent) const noexcept;
    long BarHeight() const noexcept { return Height(ScreenRect(m_bar)); }

    // Sees every notification of the parent, to make long tips wrap.
    void OnNotify(const NMHDR& notification) const noexcept;

    void SetStatusPart(StatusPart part, const std::wstring& text, const std::wstring& tip = {},
                       StatusIcon icon = StatusIcon::None);
    void SetIdentifiedCount(long count);

    void ShowProgress(long steps) const noexcept;
    void StepProgress() const noexcept { Send(m_progress, PBM_STEPIT); }
    void SetProgress(long position) const noexcept { Send(m_progress, PBM_SETPOS, position); }
    void HideProgress() const noexcept { ShowWindow(m_progress, SW_HIDE); }

private:
    struct Content
    {
        std::wstring text;
        std::wstring tip;
        StatusIcon icon = StatusIcon::None;
    };

    void ShowPart(StatusPart part) const;

    HWND m_bar = nullptr;
    HWND m_progress = nullptr;
    std::array<Content, 2> m_contents;
};

} // namespace zuvo
