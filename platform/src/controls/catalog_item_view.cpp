/*
 * Shows the raster held by one row of a raster catalog layer in a window of its own. ShowItem
 * reads the raster through the catalog's item field, opens the window on first need and hands the
 * raster to an embedded display control. While the window exists, the object keeps itself alive
 * and stands in a list shared by the class, which get_WindowFor searches by layer; the window's
 * final message ends both.
 */
#include "core/class_table.h"
#include "data/fields.h"
#include "framework/text.h"
#include "platform/display_controls.h"
#include "platform/raster_items.h"

#include <algorithm>

namespace zuvo::platform
{
namespace
{

constexpr RECT FirstBounds{0, 0, 480, 400};

// NoField when the layer's table is not a raster catalog, which is what CanShow tests.
long ItemFieldOf(ILayer* layer)
{
    const auto catalog = As<IRasterCatalog>(Get(As<IFeatureLayerInfo>(layer), &IFeatureLayerInfo::get_FeatureTable));
    return catalog ? Require(catalog, &IRasterCatalog::get_ItemField) : NoField;
}

std::wstring TitleOf(ILayer* layer, IRow* row)
{
    const std::wstring field = Get(As<IFeatureLayerInfo>(layer), &IFeatureLayerInfo::get_DisplayField);
    const Variant name = Get(row, &IRow::get_Value, FieldIndexOf(Get(row, &IRow::get_Table), field.c_str()));
    // Where the display field yields no text the object ID stands in, so row 12 of a layer named
    // Photos gives "Photos: 12".
    return Format(L"%s: %s", Get(layer, &ILayer::get_Name),
                  ToText(name).value_or(std::to_wstring(Get(row, &IRow::get_ObjectId))));
}

class CatalogItemView final : public ComObject<ICatalogItemView>, Window
{
public:
    STDMETHODIMP CanShow(ILayer* layer, VARIANT_BOOL* can) noexcept override
    {
        return Answer(can, [&] { return ItemFieldOf(layer) != NoField; });
    }

    STDMETHODIMP get_WindowFor(ILayer* layer, ICatalogItemView** view) noexcept override
    {
        const auto found = std::ranges::find_if(s_open, [&](auto* open) { return SameObject(open->m_layer, layer); });
        return AnswerWith(view, found != s_open.end() ? *found : nullptr);
    }

    STDMETHODIMP ShowItem(ILayer* layer, IRow* row) noexcept override
    {
        return Guard([&] {
            // The raster is fetched before anything changes, so a row without one neither opens a
            // window nor disturbs the one already open.
            const auto value = As<IRasterHolder>(ObjectIn(Require(row, &IRow::get_Value, ItemFieldOf(layer))));
            const auto raster = Require(value, &IRasterHolder::get_Raster);
            if (!Handle())
                Open();
            m_layer = layer;
            ShowOnly(m_display, raster);
            SetWindowTextW(Handle(), TitleOf(layer, row).c_str());
        });
    }

    STDMETHODIMP put_Visible(VARIANT_BOOL visible) noexcept override
    {
        if (!Handle())
            return E_UNEXPECTED;
        ShowWindow(Handle(), visible ? SW_SHOWNORMAL : SW_HIDE);
        return S_OK;
    }

    STDMETHODIMP get_hWnd(HWND* window) noexcept override { return AnswerWith(window, Handle()); }

private:
    void Open()
    {
        m_display = zuvo::Create<IDisplayControl>(CLSID_DisplayControl);
        ThrowUnless(Create(
            {L"ZuvoCatalogItemView"},
            {.parent = GetActiveWindow(), .style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, .bounds = FirstBounds}));
        // Until Dismiss, a failure destroys the window again, so no half-built one stays listed.
        ScopeExit giveUp([&] { Destroy(); });
        ThrowUnless(m_host.Embed(m_display, {.parent = Handle(), .bounds = ClientRect(Handle())}));
        CenterWindow(Handle());
        s_open.push_back(this);
        m_self = this;
        giveUp.Dismiss();
    }

    Reply ProcessWindowMessage(const Message& message) override
    {
        // WM_SIZE can arrive while the window is being created, before there is a control to
        // resize.
        if (message.id == WM_SIZE && m_host.Handle())
            PlaceWindow(m_host.Handle(), ClientRect(Handle()));
        return Unhandled;
    }

    void OnFinalMessage() noexcept override
    {
        std::erase(s_open, this);
        m_layer.Reset();
        // Must come last: this may drop the final reference and destroy the object.
        m_self.Reset();
    }

    // Not owning; m_self keeps each entry alive until OnFinalMessage removes it.
    static inline std::vector<CatalogItemView*> s_open;

    ComPtr<ICatalogItemView> m_self; // while there is a window
    ComPtr<ILayer> m_layer;
    ComPtr<IDisplayControl> m_display;
    ControlHost m_host;
};

const PlatformClass catalogItemViewClass(CLSID_CatalogItemViewWindow, CreateInstanceOf<CatalogItemView>);

} // namespace
} // namespace zuvo::platform
