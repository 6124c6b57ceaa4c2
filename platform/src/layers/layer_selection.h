/*
 * Holds the selected object ids of a feature layer and gives the layer protected calls to clear
 * and to draw them. The object that this is an entry of must also answer for ITable, which
 * put_IsSelected asks for the row.
 */
#pragma once

#include "core/class_table.h"
#include "platform/layers.h"

#include <set>

namespace zuvo::platform
{

// An entry for a feature layer.
class LayerSelection : public ILayerSelection
{
public:
    using Interfaces = InterfaceList<ILayerSelection>;

    STDMETHODIMP get_SelectedCount(long* count) noexcept override;
    STDMETHODIMP get_IsSelected(long objectId, VARIANT_BOOL* selected) noexcept override;
    STDMETHODIMP put_IsSelected(long objectId, VARIANT_BOOL selected) noexcept override;

protected:
    void ClearSelection() noexcept { m_selected.clear(); }
    void DrawSelection(IFeatureTable* table, IDisplay* display, ITrackCancel* tracker) const;

private:
    // Without duplicates and in ascending order, so selecting an id twice counts once.
    std::set<long> m_selected;
};

} // namespace zuvo::platform
