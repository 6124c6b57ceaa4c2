/*
 * Supplies default behaviour for commands, tools, menus and commands with subtypes, so that a
 * derived class overrides only what differs. Texts and pictures come from a resource module by the
 * ids in the current description, which Describe can swap at run time. Menus and subtypes read
 * tables owned by their class, each closed by a record with a null key.
 */
#include "platform/command_base.h"

#include "framework/text.h"

using namespace zuvo;

namespace
{

// The records of a table before the first whose `key` is null.
template <class Record, class Key> std::span<const Record> UpToEndMark(const Record* table, Key Record::*key) noexcept
{
    const Record* end = table;
    while (end->*key)
        ++end;
    return {table, end};
}

} // namespace

// Only the pointer to the name is stored, so the text has to outlive the command.
BaseCommand::BaseCommand(HINSTANCE resources, unsigned bitmapId, unsigned tooltipId, unsigned captionId,
                         unsigned messageId, unsigned categoryId, const wchar_t* name) noexcept
    : m_resources(resources), m_description{bitmapId, tooltipId, captionId, messageId, categoryId, name}
{
}

// The cached bitmap belongs to the previous description, so it is dropped and get_Bitmap loads the
// new one when asked.
void BaseCommand::Describe(const CommandSubType& description) noexcept
{
    m_description = description;
    m_bitmap.Reset();
}

// Loads the text anew on each call, so a changed description shows at once.
HRESULT BaseCommand::AnswerText(BSTR* text, unsigned id) const noexcept
{
    return Answer(text, [&] { return LoadText(m_resources, id); });
}

STDMETHODIMP BaseCommand::get_Checked(VARIANT_BOOL* checked) noexcept
{
    return AnswerWith(checked, false);
}

STDMETHODIMP BaseCommand::get_Name(BSTR* name) noexcept
{
    return AnswerWith(name, TextOf(m_description.name));
}

STDMETHODIMP BaseCommand::get_Caption(BSTR* caption) noexcept
{
    return AnswerText(caption, m_description.captionId);
}

STDMETHODIMP BaseCommand::get_Tooltip(BSTR* tooltip) noexcept
{
    return AnswerText(tooltip, m_description.tooltipId);
}

STDMETHODIMP BaseCommand::get_Message(BSTR* message) noexcept
{
    return AnswerText(message, m_description.messageId);
}

STDMETHODIMP BaseCommand::get_HelpFile(BSTR* path) noexcept
{
    // By COM convention a null BSTR is an empty string, so success with null means that there is
    // no help file.
    if (!path)
        return E_POINTER;
    *path = nullptr;
    return S_OK;
}

STDMETHODIMP BaseCommand::get_HelpContextID(long* id) noexcept
{
    return AnswerWith(id, 0L);
}

STDMETHODIMP BaseCommand::get_Bitmap(ZUVO_OLE_HANDLE* bitmap) noexcept
{
    return Answer(bitmap, [&] {
        // Loaded on first use and then kept. An id of 0 means no picture and gives a null handle,
        // and a load that yields nothing is tried again on the next call.
        if (!m_bitmap && m_description.bitmapId != 0)
            m_bitmap.Reset(LoadImageResource(m_resources, MAKEINTRESOURCEW(m_description.bitmapId), nullptr));
        return ToOleHandle(m_bitmap.Get());
    });
}

STDMETHODIMP BaseCommand::get_Category(BSTR* category) noexcept
{
    return AnswerText(category, m_description.categoryId);
}

// LoadCursorW returns a shared cursor, which must not be destroyed, so a plain handle is enough.
// An id of 0 leaves it null.
BaseTool::BaseTool(HINSTANCE resources, unsigned cursorId, WORD bitmapId, unsigned tooltipId, unsigned captionId,
                   unsigned messageId, unsigned categoryId, const wchar_t* name) noexcept
    : BaseCommand(resources, bitmapId, tooltipId, captionId, messageId, categoryId, name),
      m_cursor(cursorId != 0 ? LoadCursorW(resources, MAKEINTRESOURCEW(cursorId)) : nullptr)
{
}

STDMETHODIMP BaseTool::get_Cursor(ZUVO_OLE_HANDLE* cursor) noexcept
{
    return AnswerWith(cursor, ToOleHandle(m_cursor));
}

STDMETHODIMP BaseTool::OnContextMenu(long, long, VARIANT_BOOL* handled) noexcept
{
    return AnswerWith(handled, false);
}

STDMETHODIMP BaseTool::Deactivate(VARIANT_BOOL* mayDeactivate) noexcept
{
    return AnswerWith(mayDeactivate, true);
}

BaseMenu::BaseMenu(HINSTANCE resources, const wchar_t* name, unsigned captionId, const MenuItem* items,
                   int subTypeStep) noexcept
    : m_resources(resources), m_name(name), m_captionId(captionId), m_items(UpToEndMark(items, &MenuItem::itemClass)),
      m_subTypeStep(subTypeStep)
{
}

STDMETHODIMP BaseMenu::get_ItemCount(long* count) noexcept
{
    return AnswerWith(count, std::ssize(m_items));
}

STDMETHODIMP BaseMenu::GetItemInfo(long position, IItemDef* item) noexcept
{
    if (!item)
        return E_POINTER;
    // A position equal to the count has to be refused as well: the record there is the end mark,
    // whose null itemClass would be dereferenced below.
    if (position < 0 || position >= std::ssize(m_items))
        return E_INVALIDARG;
    // With a step of 0 each item gets subtype 0; with a step of 1 the item at position 2 gets
    // subtype 2, so one class can fill several rows.
    return item->Describe(*m_items[position].itemClass, position * m_subTypeStep, m_items[position].beginsGroup);
}

STDMETHODIMP BaseMenu::get_Name(BSTR* name) noexcept
{
    return AnswerWith(name, TextOf(m_name));
}

STDMETHODIMP BaseMenu::get_Caption(BSTR* caption) noexcept
{
    return Answer(caption, [&] { return LoadText(m_resources, m_captionId); });
}

// The first record describes the command until SetSubType is called. In an empty table that record
// is the end mark, which the span leaves out but which can still be read.
BaseCommandSubType::BaseCommandSubType(HINSTANCE resources, const CommandSubType* table) noexcept
    : BaseCommand(resources, 0, 0, 0, 0, 0, nullptr), m_table(UpToEndMark(table, &CommandSubType::name))
{
    Describe(*table);
}

// An index outside the table is still stored and the command takes on the empty description, so it
// does not go on showing the previous subtype while the caller gets the error.
STDMETHODIMP BaseCommandSubType::SetSubType(long subType) noexcept
{
    const HRESULT result = CheckSubType(subType);
    m_subType = subType;
    Describe(SUCCEEDED(result) ? m_table[subType] : s_EmptyCommandSubItem);
    return result;
}

STDMETHODIMP BaseCommandSubType::GetCount(long* count) noexcept
{
    return AnswerWith(count, std::ssize(m_table));
}

HRESULT BaseCommandSubType::CheckSubType(long index) const noexcept
{
    return index >= 0 && index < std::ssize(m_table) ? S_OK : E_INVALIDARG;
}
