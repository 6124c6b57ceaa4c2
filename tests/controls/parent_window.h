/*
 * Supplies the control tests with a visible, active parent that keeps a log of its messages, which
 * tests count afterwards.
 */
#pragma once

#include "support/ui.h"

#include <algorithm>

namespace zuvo::test
{

// A shown window of 400 by 300 client pixels that records what its controls send it.
class ParentWindow final : public Window
{
public:
    static constexpr int ControlId = 7;

    ParentWindow()
    {
        Create({L"ControlParent"}, {.style = WS_POPUP, .bounds = {100, 100, 500, 400}});
        Activate(Handle());
    }

    HWND AddControl(const wchar_t* className, DWORD style, const RECT& bounds) const
    {
        // For a child window the menu argument carries the control's id, the same for each control
        // added.
        return CreateWindowW(className, nullptr, WS_CHILD | WS_VISIBLE | style, bounds.left, bounds.top, Width(bounds),
                             Height(bounds), Handle(), reinterpret_cast<HMENU>(ControlId), ModuleInstance(), nullptr);
    }

    auto Received(UINT id, WPARAM wParam) const
    {
        return std::ranges::count_if(m_messages, [&](const Message& m) { return m.id == id && m.wParam == wParam; });
    }

private:
    Reply ProcessWindowMessage(const Message& message) override
    {
        // Logged first and then left unhandled, so default processing still takes place. Received
        // compares the id and wParam, not lParam.
        m_messages.push_back(message);
        return Unhandled;
    }

    std::vector<Message> m_messages;
};

} // namespace zuvo::test
