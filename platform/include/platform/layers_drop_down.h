// The control with which the user chooses a layer of a map, or one of a few texts that stand above the layers.
#pragma once

#include "platform/map.h"

// Says which layers a drop-down lists. Asked during `RefreshList` only.
class IValidateLayersCallback
{
public:
    // Whether the layer itself is of use.
    virtual bool ValidateLayer(IBasicMap* map, ILayer* layer) noexcept = 0;

    // Whether all the layers of a listed group are candidates in their turn; otherwise none is.
    virtual bool AcceptAll(IBasicMap* /*map*/, ILayer* /*group*/) noexcept { return true; }

    // Whether a candidate is listed, for its own sake or for that of a layer inside it.
    virtual bool ValidateLayerContainer(IBasicMap* map, ILayer* layer) noexcept { return ValidateLayer(map, layer); }

protected:
    ~IValidateLayersCallback() = default;
};

class SimpleDropDownTree
{
public:
    // Whether the user may type into the closed control. Off at first.
    virtual void SetAllowEditing(bool allow) noexcept = 0;

    // Whether the closed control names the groups around the choice too. Off at first.
    virtual void ShowParentLabels(bool show) noexcept = 0;

protected:
    ~SimpleDropDownTree() = default;
};

// Lives as long as its window, which sends its parent CBN_SELCHANGE when the user chooses. A choice outlasts a refill
// that lists it again; otherwise the first entry is chosen.
class MapLayersDropDown : public SimpleDropDownTree
{
public:
    static constexpr wchar_t ClassName[] = L"MapLayersDropDownTree";
    static constexpr wchar_t ObjectProperty[] = L"DropDownTreeDataEx";

    // The class is global, so it serves the dialog templates of this module and of any other.
    ZUVO_PLATFORM_API static bool RegisterClassW(HINSTANCE resources) noexcept;

    // Null for any other window.
    static MapLayersDropDown* FromWindow(HWND control) noexcept
    {
        return static_cast<MapLayersDropDown*>(GetPropW(control, ObjectProperty));
    }

    // Not owned. Without one, every layer is listed.
    virtual void put_ValidationCallback(IValidateLayersCallback* callback) noexcept = 0;

    // The listed layers stay until `RefreshList`.
    virtual HRESULT putref_Map(IBasicMap* map) noexcept = 0;
    virtual HRESULT get_Map(IBasicMap** map) const noexcept = 0;
    virtual HRESULT RefreshList() noexcept = 0;

    // Position -1 appends. Answers the item's position, or -1 on failure. An item's data is 0 until it is set.
    virtual long InsertTextItem(const wchar_t* text, long position) noexcept = 0;
    virtual HRESULT SetTextItemData(long position, long data) noexcept = 0;
    virtual HRESULT RemoveAllTextItems() noexcept = 0;

    // S_FALSE, and the choice stays, when no such entry is listed.
    virtual HRESULT SelectLayer(ILayer* layer) noexcept = 0;
    virtual HRESULT SelectTextItem(long data) noexcept = 0;

    // Null when a text item is chosen.
    virtual HRESULT get_SelectedLayer(ILayer** layer) const noexcept = 0;

    // The chosen text item, or the chosen layer's name.
    virtual HRESULT get_SelectedText(BSTR* text) const noexcept = 0;

    // S_FALSE, and the caller's value stays, unless a text item is chosen.
    virtual HRESULT get_SelectedTextData(long* data) const noexcept = 0;

protected:
    ~MapLayersDropDown() = default;
};
