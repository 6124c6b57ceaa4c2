/*
 * Shows a map's "My Places" in a modal dialog, where the user can zoom to a place or remove it.
 * The dialog keeps no copy of the places: it reads and edits the map's own vector, and refills the
 * list box after a removal.
 */
#include "places/my_places_dialog.h"

#include "framework/window.h"
#include "places/map_places.h"
#include "resources/platform_ids.h"

namespace zuvo::platform
{
namespace
{

class MyPlacesDialog final : public Dialog
{
public:
    MyPlacesDialog(IMap* map, std::function<void(IGeometry*)> zoomTo)
        : Dialog(ModuleInstance(), IDD_MY_PLACES), m_map(map), m_zoomTo(std::move(zoomTo))
    {
    }

private:
    bool OnInitDialog(LPARAM) override
    {
        CenterWindow(Handle());
        Fill(0);
        return true;
    }

    Reply OnCommand(int id, UINT code) override
    {
        // The row number doubles as the index into the vector, so the list box has to keep the
        // order in which Fill adds the names. Without a selection the index is -1 and only closing
        // works.
        const int index = ListBox_GetCurSel(Item(IDC_PLACES));
        const bool chosen = index >= 0 && index < std::ssize(Places());
        if (id == IDCANCEL)
        {
            End(IDCANCEL);
        }
        else if (chosen && (id == IDC_ZOOM_TO_PLACE || (id == IDC_PLACES && code == LBN_DBLCLK)))
        {
            m_zoomTo(Get(Places()[index], &IGraphicElement::get_Geometry));
        }
        else if (chosen && id == IDC_REMOVE_PLACE)
        {
            Places().erase(Places().begin() + index);
            // Removing the last place disables the button that was just pressed. Focus moves to
            // the list first, since a disabled window that holds the focus would leave the
            // keyboard dead.
            SetFocus(Item(IDC_PLACES));
            Fill(index);
            RefreshView(As<IActiveView>(m_map), DrawPhaseGraphics);
        }
        return 0;
    }

    void Fill(int selected) const
    {
        const HWND list = Item(IDC_PLACES);
        ListBox_ResetContent(list);
        for (const auto& place : Places())
            ListBox_AddString(list, Get(place, &IGraphicElement::get_Name).c_str());
        // Keeps the same row selected after a removal, or the new last one: removing row 4 of 0 to
        // 4 selects row 3. An empty list gives -1, which means no selection.
        ListBox_SetCurSel(list, std::min(selected, ListBox_GetCount(list) - 1));
        for (const int button : {IDC_ZOOM_TO_PLACE, IDC_REMOVE_PLACE})
            EnableWindow(Item(button), !Places().empty());
    }

    std::vector<ComPtr<IGraphicElement>>& Places() const { return As<IMapPlaces>(m_map)->Places(PlaceList::MyPlaces); }

    const ComPtr<IMap> m_map;
    const std::function<void(IGeometry*)> m_zoomTo;
};

} // namespace

void ManageMyPlaces(HWND owner, IMap* map, std::function<void(IGeometry*)> zoomTo)
{
    // DoModal reports a dialog that could not be shown as -1.
    ThrowUnless(MyPlacesDialog(map, std::move(zoomTo)).DoModal(owner) != -1);
}

} // namespace zuvo::platform
