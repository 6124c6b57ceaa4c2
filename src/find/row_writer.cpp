/*
 * Gathers one result row at a time and hands it to the find window. The caller sets the row's
 * object and its cell texts, then calls AddRow, which passes both on and starts a blank row of the
 * same width. The column count has to be set before any text, as a text outside the current cells
 * is refused. The window is held weakly, and calls that need it fail once it is gone.
 */
#include "find/row_writer.h"

#include "find/find_window.h"

namespace zuvo
{

// The returned pointer keeps the window alive for as long as the caller holds it, even if the
// window's other owners let go meanwhile.
std::shared_ptr<CFindDlg> FindDlgUpdate::Owner() const
{
    auto owner = m_owner.lock();
    ThrowUnless(owner);
    return owner;
}

STDMETHODIMP FindDlgUpdate::get_HookTarget(IUnknown** target) noexcept
{
    return Answer(target, [&] { return Owner()->GetHookTarget(); });
}

STDMETHODIMP FindDlgUpdate::put_RowObject(VARIANT object) noexcept
{
    // Only VT_UNKNOWN is taken, so even a VT_DISPATCH fails. The object set before stays in place
    // then.
    if (object.vt != VT_UNKNOWN)
        return E_FAIL;
    m_rowObject = object.punkVal;
    return S_OK;
}

STDMETHODIMP FindDlgUpdate::put_CellText(long column, BSTR text) noexcept
{
    return Guard([&] {
        // Columns count from zero: with three cells, 0 to 2 pass. std::ssize keeps the comparison
        // signed.
        ThrowUnless(column >= 0 && column < std::ssize(m_cells));
        m_cells[column] = TextOf(text);
    });
}

STDMETHODIMP FindDlgUpdate::get_ColumnCount(long* count) noexcept
{
    return AnswerWith(count, static_cast<long>(m_cells.size()));
}

STDMETHODIMP FindDlgUpdate::AddRow() noexcept
{
    return Guard([&] {
        // The window is asked for first, so that a missing one leaves the gathered row untouched.
        const auto owner = Owner();
        // Leaves as many empty cells as before, so a text of this row cannot show up in the next
        // one.
        auto cells = std::exchange(m_cells, std::vector<std::wstring>(m_cells.size()));
        owner->Results().AddRow(std::move(m_rowObject), std::move(cells));
    });
}

STDMETHODIMP FindDlgUpdate::PumpMessages(VARIANT_BOOL* quit) noexcept
{
    return Answer(quit, [] {
        // Empties the message queue without waiting, which lets a long search keep the windows
        // responsive. True tells the caller to stop.
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
        {
            if (message.message == WM_QUIT)
            {
                // The message is the host's: its own loop must still get it.
                PostQuitMessage(static_cast<int>(message.wParam));
                return true;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        return false;
    });
}

STDMETHODIMP FindDlgUpdate::FlashObject(IUnknown* object, long, long) noexcept
{
    // Without an object there is nothing to flash, and that is a success even when the window is
    // gone.
    if (!object)
        return S_OK;
    return Guard([&] {
        const auto owner = Owner();
        owner->Results().ShowRowsSoFar();
        const auto target = owner->GetHookTarget();
        ThrowUnless(target);
        const auto objects = Create<IArray>(CLSID_ObjectArray);
        Check(objects->Add(object));
        CHookActions actions;
        actions.putref_Hook(As<IDispatch>(target));
        return actions.DoAction(objects, HookAction::FlashResults);
    });
}

STDMETHODIMP FindDlgUpdate::put_ColumnCount(long count) noexcept
{
    // A negative count becomes 0. Cells below the new count keep their texts.
    return Guard([&] { m_cells.resize(std::max(count, 0L)); });
}

STDMETHODIMP FindDlgUpdate::putref_FindDlg(CFindDlg* window) noexcept
{
    m_owner = window ? window->weak_from_this() : std::weak_ptr<CFindDlg>();
    return window ? S_OK : E_FAIL;
}

} // namespace zuvo
