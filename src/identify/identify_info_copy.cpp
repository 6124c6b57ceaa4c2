/*
 * Builds tab-separated text from the rows of the fields list and puts text on the clipboard.
 * Copying the selection runs BuildCopyText first and hands its result to CopyToClipboard, which
 * passes the system a global memory block and, with it, the ownership.
 */
#include "identify/identify_info.h"
#include "identify/value_texts.h"

#include <algorithm>

namespace zuvo
{
namespace
{

constexpr wchar_t LineBreak[] = L"\r\n";
constexpr long HeaderField = 0;

// Null when there is no room.
UniqueGlobal GlobalCopyOf(const std::wstring& text) noexcept
{
    // One character more than the length, for the closing null by which readers of CF_UNICODETEXT
    // find the end. The clipboard asks for movable memory.
    UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t)));
    auto* characters = static_cast<wchar_t*>(memory ? GlobalLock(memory) : nullptr);
    if (!characters)
        return {};
    std::copy_n(text.c_str(), text.size() + 1, characters);
    GlobalUnlock(memory);
    return memory;
}

} // namespace

std::wstring CIdentifyInfo::BuildCopyText(bool selectedOnly) const
{
    std::wstring text;
    if (selectedOnly && SelectedCount() > 1 && m_hook.get_BoolSetting(L"IdentifyCopyAdditionalInfo"))
    {
        text = Get(m_shown.layer, &ILayer::get_Name);
        if (m_shown.row)
        {
            const auto field = Get(Get(m_shown.row, &IRow::get_Fields), &IFields::get_Field, HeaderField);
            if (!field)
                return text;
            text += L"::" + GetPlainValueText(m_shown.table, m_shown.row, field, HeaderField);
        }
        text += LineBreak;
    }

    for (int row = 0, count = RowCount(); row < count; ++row)
    {
        // The break follows each copied row but the last of the list, so a list of two rows copied
        // whole has one break, between them.
        if (!selectedOnly || IsSelected(row))
            text += RowAt(row)->label + L'\t' + RowAt(row)->text + (row + 1 < count ? LineBreak : L"");
    }
    return text;
}

// An empty text empties the clipboard, with S_FALSE.
HRESULT CIdentifyInfo::CopyToClipboard(const std::wstring& text) const noexcept
{
    if (!OpenClipboard(Handle()))
        return E_FAIL;
    const ScopeExit close([] { CloseClipboard(); });
    if (!EmptyClipboard())
        return E_FAIL;
    if (text.empty())
        return S_FALSE;

    UniqueGlobal memory = GlobalCopyOf(text);
    // A refused block does not pass to the system, so memory still owns it on this way out.
    if (!memory || !SetClipboardData(CF_UNICODETEXT, memory))
        return E_FAIL;
    (void)memory.Detach(); // the clipboard's from now on
    return S_OK;
}

void CIdentifyInfo::CopySelectedFields() const
{
    CopyToClipboard(BuildCopyText(true));
    RepaintList();
}

} // namespace zuvo
