// Commands for the menus of other components' find pages, whose rows are locations along routes.
#pragma once

#include "find/menu_layouts.h"
#include "module/class_identity.h"
#include "platform/hook_helper.h"
#include "zuvoControls/classes.h"

namespace zuvo
{

// An entry for `ComObject`. It acts on exactly one chosen route location.
class FindTabRouteContextMenuItemMap : public BaseCommand
{
public:
    STDMETHODIMP get_Enabled(VARIANT_BOOL* enabled) noexcept override;
    STDMETHODIMP OnCreate(IDispatch* hook) noexcept override;
    STDMETHODIMP OnClick() noexcept override;

protected:
    explicit FindTabRouteContextMenuItemMap(const MenuEntry& entry) noexcept;
    ~FindTabRouteContextMenuItemMap() = default;

private:
    CHookActions m_hook;
    const HookAction m_action;
};

class FindTabRouteAddNALocationContextMenuItemMap final
    : public ComObject<FindTabRouteContextMenuItemMap, ClassIDImplT<CLSID_FindTabRouteAddNALocationContextMenuItemMap>>
{
public:
    FindTabRouteAddNALocationContextMenuItemMap() : ComObject(AddNetworkObjectEntry) {}
};

class FindTabRouteMoveNALocationContextMenuItemMap final
    : public ComObject<FindTabRouteContextMenuItemMap, ClassIDImplT<CLSID_FindTabRouteMoveNALocationContextMenuItemMap>>
{
public:
    FindTabRouteMoveNALocationContextMenuItemMap() : ComObject(MoveNetworkObjectEntry) {}
};

} // namespace zuvo
