#pragma once

#include "common/base_dlg.h"
#include "platform/display_controls.h"

#include <memory>

namespace zuvo
{

// A modeless window that shows one raster above a toolbar. It makes do without either of its two controls.
class CRasterViewer final : public CBaseDlg<CRasterViewer>
{
public:
    // `closed` runs once the window is gone, and may delete the viewer.
    explicit CRasterViewer(std::function<void()> closed = {});
    ~CRasterViewer() override;

    HRESULT ShowRaster(IRaster* raster) noexcept;
    void Close() noexcept;

private:
    Reply ProcessWindowMessage(const Message& message) override;
    Reply OnCommand(int id, UINT code) override;
    bool OnInitDialog(LPARAM) override;
    void OnFinalMessage() noexcept override;

    void CreateToolbar();
    void CreateDisplay();
    void OnSize() const noexcept;

    std::function<void()> m_closed;
    ComPtr<IDisplayControl> m_display;
    ComPtr<IToolbarControl> m_toolbar;
    ControlHost m_displayHost;
    ControlHost m_toolbarHost;
    UniqueWindow m_corner;
    UniqueIcon m_icon;
    long m_itemsWidth = 0;
};

// The viewers that one pane has opened. A viewer that the user closes leaves its entry free for the next.
class RasterViewers : NonCopyable
{
public:
    ~RasterViewers() { CloseRasterViewers(); }

    void OpenRasterViewer(IRaster* raster);
    void CloseRasterViewers() noexcept;

private:
    std::vector<std::unique_ptr<CRasterViewer>> m_entries;
};

} // namespace zuvo
