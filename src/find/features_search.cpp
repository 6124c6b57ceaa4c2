/*
 * Runs a feature search over one layer or over a named scope of layers and writes each hit as a
 * row. FindFeatures copies the inputs into a Query, then goes straight to SearchLayer or walks the
 * maps through SearchScopeLayers. The walk pumps messages between layers, so Stop can be called in
 * the middle of it and is noticed through m_stopRequested.
 */
#include "find/features_dialog.h"
#include "find/features_page.h"
#include "find/page_support.h"
#include "resources/find_ids.h"

namespace zuvo
{

HRESULT CFindFeaturesDlg::FindFeatures(IFindDlgUpdate* writer)
{
    if (!LayerChooser())
        return E_FAIL;
    // Without this reset, an earlier Stop would end the next scope search before its first layer.
    m_stopRequested = false;
    const auto map = Get(m_hook, &CHookActions::get_BasicMap);
    const std::wstring text = WindowText(Item(IDC_FEATURES_TEXT));
    // S_FALSE means there was nothing to search with; such a call also leaves the history
    // untouched.
    if (!Get(m_hook, &CHookActions::get_ActiveView) || !map || text.empty())
        return S_FALSE;
    AddToHistory(Item(IDC_FEATURES_TEXT), text);

    // Taken once, because the user can edit the controls while the search pumps messages.
    const Query query{Bstr(text), IsChecked(IDC_FEATURES_CONTAINS),
                      IsChecked(IDC_FEATURES_ONE_FIELD) ? std::optional(ChosenField()) : std::nullopt};
    // A selected layer wins. Only without one is the chooser's text read as the name of a scope.
    if (const auto layer = Get(LayerChooser(), &MapLayersDropDown::get_SelectedLayer))
    {
        const auto searchable = As<ISearchableLayer>(layer);
        if (!searchable)
            return E_FAIL;
        SearchLayer(writer, query, searchable, map);
        return S_OK;
    }

    const std::wstring scope = Get(LayerChooser(), &MapLayersDropDown::get_SelectedText);
    if (scope.empty())
        return E_FAIL;
    SearchScopeLayers(writer, query, ScopeNamed(scope));
    return S_OK;
}

void CFindFeaturesDlg::Stop() noexcept
{
    // The flag ends the walk between layers, while the tracker reaches a Find call that is already
    // running in one.
    m_stopRequested = true;
    m_tracker->Cancel();
}

void CFindFeaturesDlg::SearchScopeLayers(IFindDlgUpdate* writer, const Query& query, SearchScope scope) const
{
    const bool byScale = HasDataFrames(m_hook);
    for (const auto& map : MapsInScope(m_hook, scope))
    {
        for (const auto& layer : SearchableLayersOf(map))
        {
            // Pumping comes first, so a Stop handled by that very call is seen by the second test
            // before another layer starts.
            if (Get(writer, &IFindDlgUpdate::PumpMessages) || m_stopRequested)
                return;
            if (scope == SearchScope::VisibleLayers && !IsVisibleIn(map, layer, byScale))
                continue;
            if (scope == SearchScope::SelectableLayers && !IsSelectable(layer))
                continue;
            if (const auto searchable = As<ISearchableLayer>(layer))
                SearchLayer(writer, query, searchable, map);
        }
    }
}

void CFindFeaturesDlg::SearchLayer(IFindDlgUpdate* writer, const Query& query, ISearchableLayer* layer,
                                   IBasicMap* map) const
{
    const Variant fields = GetSearchFields(query, layer);
    // An empty variant means the layer offers no fields to search, so it adds no rows.
    if (fields.vt == VT_EMPTY)
        return;
    m_tracker->ResetLimits();
    const auto results = Get(layer, &ISearchableLayer::Find, query.text.Get(), query.contains, fields, m_tracker);
    WriteResultRows(writer, results, As<IMap>(map));
}

Variant CFindFeaturesDlg::GetSearchFields(const Query& query, ISearchableLayer* layer)
{
    // One chosen field becomes an array with a single element; otherwise the layer names its own
    // search fields.
    return query.field ? Variant::ArrayOf(std::span(&*query.field, 1))
                       : Get(layer, &ISearchableLayer::get_SearchFields);
}

void CFindFeaturesDlg::WriteResultRows(IFindDlgUpdate* writer, IArray* results, IMap* map)
{
    constexpr std::pair<FeatureColumn, decltype(&IFindResultText::get_Text)> Cells[] = {
        {ValueColumn, &IFindResultText::get_Text},
        {FieldColumn, &IFindResultText::get_FieldName},
        {LayerColumn, &IFindResultText::get_LayerName},
    };
    for (const auto& result : ElementsOf<IFindResultText>(results))
    {
        // The map is set before the result is handed over as the row object, so whoever gets the
        // row can already ask for it.
        if (const auto mapAware = As<IFindResultMap>(result))
            mapAware->putref_Map(map);
        for (const auto& [column, getter] : Cells)
        {
            // A fresh string for each cell keeps a failed getter from repeating the previous
            // cell's text.
            Bstr text;
            (result.Get()->*getter)(text.Put());
            writer->put_CellText(column, text.Get());
        }
        writer->put_RowObject(Variant(result.Get()));
        writer->AddRow();
    }
}

} // namespace zuvo
