// The context menus of result rows, and the commands that are their entries.
#pragma once

#include "find/chosen_rows.h"
#include "find/menu_layouts.h"
#include "module/class_identity.h"
#include "platform/popup_menu_host.h"
#include "zuvoControls/classes.h"

namespace zuvo
{

// The menu itself, without the behavior of its entries: its item table names the class that
// carries them out. That class is built on the same layout, so positions here and subtypes there
// agree.
class ResultMenu : public BaseMenu, public IMenuDefaultAction
{
public:
    using Interfaces = InterfaceList<IMenuDef, IMenuDefaultAction>;

    STDMETHODIMP put_DefaultItem(long position) noexcept override;
    STDMETHODIMP get_DefaultItem(long* position) noexcept override { return AnswerWith(position, m_defaultItem); }

    // Running an entry is the work of the host's popup menu.
    STDMETHODIMP DoDefaultAction() noexcept override { return E_NOTIMPL; }

protected:
    explicit ResultMenu(const MenuLayout& layout) noexcept;
    ~ResultMenu() = default;

private:
    // Starts with the layout's value and can then differ for each object, while the shared layout
    // stays constant.
    long m_defaultItem;
};

// Reads the chosen rows anew at every call, and hands them to the host's stock actions.
class ResultMenuItems : public BaseCommandSubType
{
public:
    STDMETHODIMP get_Enabled(VARIANT_BOOL* enabled) noexcept override;
    STDMETHODIMP OnCreate(IDispatch* hook) noexcept override;
    STDMETHODIMP OnClick() noexcept override;

protected:
    // `resultWithoutSet` is what `get_Enabled` answers when the shared state holds something else than rows.
    ResultMenuItems(const MenuLayout& layout, HRESULT resultWithoutSet) noexcept;
    ~ResultMenuItems() = default;

    // Only a reference, so the layout must outlive the object. MenuClass binds it to one with
    // static storage.
    const MenuLayout& m_layout;
    CHookActions m_hook;

private:
    // Called only for a set that has rows. The action is the entry's query code, so the flash
    // entry arrives as Flash and not as FlashResults.
    virtual bool CanDo(IObjectSet* rows, HookAction action) const = 0;
    // An empty result is no error: the click then does nothing and answers S_OK.
    virtual Gathered Gather(IObjectSet* rows, const MenuEntry& entry) const = 0;

    // Valid only after CheckSubType has passed. Slots behind the last entry are null: a menu of 6
    // entries fills 0 to 5, and index 6 would dereference a null pointer.
    const MenuEntry& Entry() const noexcept { return *m_layout.entries[GetSubType()]; }
    HRESULT Do(const Gathered& gathered, HookAction action) const noexcept;

    const HRESULT m_resultWithoutSet;
};

// Enabled or not is decided by the first row's shape, whereas a click gathers from the whole set.
class AddressMenuItems : public ResultMenuItems
{
protected:
    explicit AddressMenuItems(const MenuLayout& layout) noexcept : ResultMenuItems(layout, S_OK) {}
    ~AddressMenuItems() = default;

private:
    bool CanDo(IObjectSet* rows, HookAction action) const override;
    Gathered Gather(IObjectSet* rows, const MenuEntry& entry) const override;
};

// Both the question and the click look at the whole set, and what is gathered depends on the
// action.
class FeatureMenuItems : public ResultMenuItems
{
protected:
    explicit FeatureMenuItems(const MenuLayout& layout) noexcept : ResultMenuItems(layout, S_FALSE) {}
    ~FeatureMenuItems() = default;

private:
    bool CanDo(IObjectSet* rows, HookAction action) const override;
    Gathered Gather(IObjectSet* rows, const MenuEntry& entry) const override;
    // Shared by CanDo and Gather, so that an unlabeled entry is enabled for the same kind of
    // objects that its click will use.
    Gathered GatherWithoutLabels(IObjectSet* rows, HookAction action) const;
};

// Joins a behavior, a layout and a class id into one creatable class. For an item class the id
// must be the one stored in the layout's items, because the menu refers to its entries by that id.
// Both reference arguments need static storage.
template <class Kind, const MenuLayout& layout, const CLSID& clsid>
class MenuClass final : public ComObject<Kind, ClassIDImplT<clsid>>
{
public:
    // The base depends on the template's parameters, so its name has to be reached through
    // MenuClass.
    MenuClass() : MenuClass::ComObject(layout) {}
};

using FindTabFeaturesContextMenuMap = MenuClass<ResultMenu, FeatureMenuMap, CLSID_FindTabFeaturesContextMenuMap>;
using FindTabFeaturesContextMenuItemsMap =
    MenuClass<FeatureMenuItems, FeatureMenuMap, CLSID_FindTabFeaturesContextMenuItemsMap>;
using FindTabFeaturesContextMenuGlobe = MenuClass<ResultMenu, FeatureMenuGlobe, CLSID_FindTabFeaturesContextMenuGlobe>;
using FindTabFeaturesContextMenuItemsGlobe =
    MenuClass<FeatureMenuItems, FeatureMenuGlobe, CLSID_FindTabFeaturesContextMenuItemsGlobe>;
using FindTabFeaturesContextMenuQV = MenuClass<ResultMenu, FeatureMenuQV, CLSID_FindTabFeaturesContextMenuQV>;
using FindTabFeaturesContextMenuItemsQV =
    MenuClass<FeatureMenuItems, FeatureMenuQV, CLSID_FindTabFeaturesContextMenuItemsQV>;

using FindTabEmbeddedCorvaneLocatorContextMenuMap =
    MenuClass<ResultMenu, AddressMenuMap, CLSID_FindTabEmbeddedCorvaneLocatorContextMenuMap>;
using FindTabEmbeddedCorvaneLocatorContextMenuItemsMap =
    MenuClass<AddressMenuItems, AddressMenuMap, CLSID_FindTabEmbeddedCorvaneLocatorContextMenuItemsMap>;
using FindTabEmbeddedCorvaneLocatorContextMenuGlobe =
    MenuClass<ResultMenu, AddressMenuGlobe, CLSID_FindTabEmbeddedCorvaneLocatorContextMenuGlobe>;
using FindTabEmbeddedCorvaneLocatorContextMenuItemsGlobe =
    MenuClass<AddressMenuItems, AddressMenuGlobe, CLSID_FindTabEmbeddedCorvaneLocatorContextMenuItemsGlobe>;
using FindTabEmbeddedCorvaneLocatorContextMenuQV =
    MenuClass<ResultMenu, AddressMenuQV, CLSID_FindTabEmbeddedCorvaneLocatorContextMenuQV>;
using FindTabEmbeddedCorvaneLocatorContextMenuItemsQV =
    MenuClass<AddressMenuItems, AddressMenuQV, CLSID_FindTabEmbeddedCorvaneLocatorContextMenuItemsQV>;

} // namespace zuvo
