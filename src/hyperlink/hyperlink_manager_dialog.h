#pragma once

#include "common/base_dlg.h"
#include "framework/dialog_resize.h"
#include "hyperlink/hyperlink_hit.h"

namespace zuvo
{

// Edits the links that a layer stores for one feature. Nothing reaches the layer before OK.
class CHyperlinkManagerDialog final : public CBaseDlg<CHyperlinkManagerDialog>
{
public:
    CHyperlinkManagerDialog(const CHookHelper& hook, IFeature* feature, IFeatureLayerInfo* layer) noexcept;

private:
    // In step with the list, which hands out only the beginning of a long text.
    struct Row
    {
        ComPtr<IFeatureLink> link;
        std::wstring text;
    };

    bool OnInitDialog(LPARAM) override;
    Reply ProcessWindowMessage(const Message& message) override;
    Reply OnCommand(int id, UINT code) override;
    Reply OnNotify(NMHDR& notification) override;

    void OnOK() const;
    void OnAddNew();
    void OnRemove();
    void OnRemoveAll();
    void ReleaseListItems() noexcept;
    void OnBeginLabelEdit(const LVITEMW& item) const;
    bool OnEndLabelEdit(const LVITEMW& item);
    void JumpToSelected() const;

    std::wstring FeatureLabel() const;
    void AppendRow(IFeatureLink* link);
    bool IsRow(int row) const noexcept { return row >= 0 && row < std::ssize(m_rows); }
    int GetSelectedRow() const noexcept;
    void SelectRow(int row) const noexcept;
    void AutoSizeColumn() const noexcept;
    void UpdateButtons() const;
    HWND List() const noexcept;

    CHookHelper m_hook;
    ComPtr<IFeature> m_feature;
    ComPtr<IFeatureLayerInfo> m_layer;
    bool m_hasIds = false;
    std::vector<Row> m_rows;
    CDialogResize m_resize;
};

} // namespace zuvo
