/*
 * Keeps the selection of a feature layer as a set of object ids and draws the selected features in
 * the selection style. Ids enter and leave one at a time through put_IsSelected, and DrawSelection
 * fetches each row anew by its id.
 */
#include "layers/layer_selection.h"

#include "layers/feature_drawing.h"
#include "layers/simple_symbol.h"

namespace zuvo::platform
{

STDMETHODIMP LayerSelection::get_SelectedCount(long* count) noexcept
{
    return AnswerWith(count, std::ssize(m_selected));
}

STDMETHODIMP LayerSelection::get_IsSelected(long objectId, VARIANT_BOOL* selected) noexcept
{
    return AnswerWith(selected, m_selected.contains(objectId));
}

STDMETHODIMP LayerSelection::put_IsSelected(long objectId, VARIANT_BOOL selected) noexcept
{
    return Guard([&] {
        // An id for which the layer's own table yields no row is refused, whether it is being
        // selected or deselected.
        ThrowUnless(Get(As<ITable>(this), &ITable::GetRow, objectId), E_INVALIDARG);
        if (selected)
            m_selected.insert(objectId);
        else
            m_selected.erase(objectId);
    });
}

void LayerSelection::DrawSelection(IFeatureTable* table, IDisplay* display, ITrackCancel* tracker) const
{
    if (m_selected.empty())
        return;
    ShapeBatch batch(MakeSymbol(Require(table, &IFeatureTable::get_ShapeType), SelectionStyle()), display, tracker);

    // A copy, for the tracker may run code that changes the selection.
    for (const long objectId : std::vector(m_selected.begin(), m_selected.end()))
    {
        // When Add returns false the drawing ends at once, without the final Flush.
        if (!batch.Add(Get(table, &ITable::GetRow, objectId)))
            return;
    }
    batch.Flush();
}

} // namespace zuvo::platform
