#pragma once

#include "framework/window.h"
#include "platform/hook.h"

namespace zuvo::viewer
{

// The focus map, or the globe.
ComPtr<IBasicMap> MapInFocus(IHookHelper* hook);

// The layers of the focus map. A check box switches a layer, and the selected layer is the one that the swipe,
// flicker and transparency commands work on.
class LayerList : NonCopyable
{
public:
    void Create(HWND parent);
    HWND Handle() const noexcept { return m_tree; }

    // Carries the user's changes to the map, and everyone else's to the list.
    void Update(IHookHelper* hook);
    void Clear() noexcept;

private:
    struct Row
    {
        ComPtr<ILayer> layer;
        int parent = -1; // an earlier row
        HTREEITEM item = nullptr;
        bool checked = false; // as of the last update
    };

    static void AppendRows(std::vector<Row>& rows, const std::vector<ComPtr<ILayer>>& layers, int parent);
    void Fill(std::vector<Row> rows);
    void Choose(ILayer* layer);
    Reply OnMouse(const Message& message) const;

    HWND m_tree = nullptr;
    Subclass m_boxes;
    std::vector<Row> m_rows;
    ComPtr<ILayer> m_chosen;
};

} // namespace zuvo::viewer
