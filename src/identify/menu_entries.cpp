/*
 * Builds a popup menu from a table of entries, tracks it, and leads the chosen identifier back to
 * its entry. The entry is not run here: the result points into the caller's span, so the table
 * must outlive its use.
 */
#include "identify/menu_entries.h"

#include "identify/identify_helpers.h"
#include "module/module.h"

namespace zuvo
{
namespace
{

long AddEntry(IPopupMenu* menu, const PopupEntry& entry)
{
    long id = MenuItemNotAdded;
    // AddSubmenu may write to the identifier and still fail, so a failure sets the marker again.
    if (!entry.submenu)
        id = AddContextMenuItem(menu, entry.captionId, entry.bitmapId, entry.beginsGroup);
    else if (FAILED(menu->AddSubmenu(ResourceText(entry.captionId).c_str(), entry.submenu,
                                     ToVariantBool(entry.beginsGroup), &id)))
        id = MenuItemNotAdded;
    if (id == MenuItemNotAdded)
        return id;

    menu->put_ItemEnabled(id, ToVariantBool(entry.enabled));
    menu->put_ItemChecked(id, ToVariantBool(entry.checked));
    if (entry.isDefault)
        menu->put_DefaultItem(id);
    return id;
}

bool HoldsChoice(IPopupMenu* submenu) noexcept
{
    long chosen = NoMenuItem;
    return submenu && SUCCEEDED(submenu->get_ChosenItem(&chosen)) && chosen >= 0;
}

} // namespace

const PopupEntry* ChooseFrom(std::span<const PopupEntry> entries, HWND owner, POINT at)
{
    const auto menu = CreatePopupMenuObject();
    if (!menu)
        return nullptr;
    std::vector<std::pair<long, const PopupEntry*>> added;
    for (const PopupEntry& entry : entries)
    {
        // Entries that are not present get no item and no place in the list.
        if (entry.present && added.emplace_back(AddEntry(menu, entry), &entry).first == MenuItemNotAdded)
            return nullptr;
    }

    const long chosen = TrackPopupMenuObject(menu, owner, at.x, at.y);
    for (const auto& [id, entry] : added)
    {
        // A choice made in a submenu is read from that submenu, and the entry that holds it is
        // returned.
        if (id == chosen || HoldsChoice(entry->submenu))
            return entry;
    }
    return nullptr;
}

} // namespace zuvo
