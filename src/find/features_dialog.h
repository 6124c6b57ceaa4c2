#pragma once

#include "common/base_dlg.h"
#include "find/search_scope.h"
#include "framework/dialog_resize.h"
#include "platform/find.h"
#include "platform/layers_drop_down.h"
#include "zuvoControls/find.h"

namespace zuvo
{

// The window of the Features page. features_dialog.cpp holds its inputs, features_search.cpp its search.
class CFindFeaturesDlg final : public CBaseDlg<CFindFeaturesDlg>, IValidateLayersCallback
{
public:
    CFindFeaturesDlg();

    HRESULT Init(IDispatch* hook);
    void Refresh();
    void NewSearch();
    HRESULT SelectLayer(ILayer* layer);

    // The window may be destroyed while this runs; the caller keeps the object.
    HRESULT FindFeatures(IFindDlgUpdate* writer);
    void Stop() noexcept;

    ComPtr<IUnknown> GetContextMenu() const;
    HRESULT FlashClickedRows(IObjectSet* rows) const;

private:
    // The inputs as they were when the search began.
    struct Query
    {
        Bstr text;
        bool contains;
        std::optional<std::wstring> field;
    };

    Reply ProcessWindowMessage(const Message& message) override;
    Reply OnCommand(int id, UINT code) override;
    bool OnInitDialog(LPARAM) override;
    Reply OnSize(const Message& message) const noexcept;

    bool ValidateLayer(IBasicMap* map, ILayer* layer) noexcept override;
    bool ValidateLayerContainer(IBasicMap* map, ILayer* layer) noexcept override;

    // Lives as long as its control, so it is never kept.
    MapLayersDropDown* LayerChooser() const noexcept;
    bool IsChecked(int id) const noexcept { return IsDlgButtonChecked(Handle(), id) == BST_CHECKED; }
    void SetDefaults() const noexcept;
    void RefillLayerList() const;
    std::vector<ComPtr<ILayer>> LayersForFieldList() const;
    void FillFieldList() const;
    void RefreshFieldList() const;
    std::wstring ChosenField() const;

    void SearchScopeLayers(IFindDlgUpdate* writer, const Query& query, SearchScope scope) const;
    void SearchLayer(IFindDlgUpdate* writer, const Query& query, ISearchableLayer* layer, IBasicMap* map) const;
    static Variant GetSearchFields(const Query& query, ISearchableLayer* layer);
    static void WriteResultRows(IFindDlgUpdate* writer, IArray* results, IMap* map);

    CDialogResize m_resize;
    CHookActions m_hook;
    const ComPtr<ITrackCancel> m_tracker;
    bool m_stopRequested = false;
};

} // namespace zuvo
