#pragma once

#include "framework/window.h"

// Makes a static control with SS_NOTIFY the bar between two panes. The user drags it, collapses and restores the first
// pane with a double click, and turns the split with the button at the bar's start. The bar moves itself and then
// sends its parent `MovedMessage`; the parent arranges the panes.
class SplitterCtrl
{
public:
    static constexpr UINT MovedMessage = 0x704;

    // A vertical bar has its panes to the left and right. Only an adjustable split collapses and turns.
    bool Init(HWND bar, bool vertical, bool adjustable) noexcept;

    bool IsVerticalSplit() const noexcept { return m_vertical; }
    static constexpr long SplitterSize() noexcept { return 8; }

    // Whether the bar is at an end of its way, and whether that is the first pane's end.
    bool IsCollapsed() const noexcept { return m_collapse != Collapse::None; }
    bool CollapsUp() const noexcept { return m_collapse == Collapse::First; }

private:
    enum class Collapse
    {
        None,
        First,
        Second,
    };

    zuvo::Reply OnMessage(const zuvo::Message& message);
    void Paint() const;
    void Turn();
    void MoveTo(long position);

    HWND Bar() const noexcept { return m_subclass.Handle(); }
    long Across(POINT point) const noexcept { return m_vertical ? point.x : point.y; }
    long Position() const noexcept;
    long LastPosition() const noexcept;
    bool IsOnTurnButton(POINT point) const noexcept;

    zuvo::Subclass m_subclass;
    bool m_vertical = false;
    bool m_adjustable = false;
    Collapse m_collapse = Collapse::None;
    long m_grabOffset = 0;
    long m_restoredPosition = 0;
};
