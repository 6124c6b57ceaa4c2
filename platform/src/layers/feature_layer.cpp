/*
 * A layer that draws, searches and identifies the features of one table, put together from aspect
 * classes that each answer their own interfaces and reach the rest of the layer by QueryInterface.
 * The shared state is m_table: without it the layer is not usable, has an empty extent and tip,
 * and draws nothing. Drawing splits by phase, shapes in one and the selection in the other.
 * Setters that go through Change tell the owner about a new value, while those that go through
 * Store are silent.
 */
#include "data/field_settings.h"
#include "data/fields.h"
#include "data/rectangles.h"
#include "data/row_display_text.h"
#include "data/search.h"
#include "layers/feature_drawing.h"
#include "layers/layer_base.h"
#include "layers/layer_effects.h"
#include "layers/layer_identify.h"
#include "layers/layer_links.h"
#include "layers/layer_search.h"
#include "layers/layer_selection.h"
#include "layers/layer_table.h"
#include "layers/simple_symbol.h"

namespace zuvo::platform
{
namespace
{

// clang-format off
using FeatureLayerAspects = ComObject<
    LayerBase<IFeatureLayerInfo>,
    LayerEffects,
    ServiceLayer,
    FeatureIdentify,
    FeatureSearch,
    FieldSettings,
    LayerLinks,
    LayerSelection,
    LayerTable,
    RowDisplayText>;
// clang-format on

class FeatureLayer final : public FeatureLayerAspects
{
public:
    STDMETHODIMP get_Usable(VARIANT_BOOL* usable) noexcept override { return AnswerWith(usable, m_table != nullptr); }
    STDMETHODIMP get_Kind(long* phases) noexcept override
    {
        // The phases are bit flags, which a group ORs together and tests against the phase being
        // drawn.
        return AnswerWith(phases, DrawPhaseLayers | DrawPhaseSelection);
    }

    STDMETHODIMP get_Extent(IEnvelope** extent) noexcept override
    {
        return Answer(extent, [&] {
            return m_table ? Require(m_table, &IFeatureTable::get_Extent) : Create<IEnvelope>(CLSID_Envelope);
        });
    }

    STDMETHODIMP GetTipText(double x, double y, double tolerance, BSTR* text) noexcept override
    {
        return Answer(text, [&] {
            if (!m_table)
                return std::wstring();
            // The point becomes a box of no size that is then grown by the tolerance: x 10, y 20
            // and tolerance 2 search from 8, 18 to 12, 22. The first feature the cursor returns
            // gives the text.
            const auto features = FeaturesTouching(m_table, MakeEnvelope(Grown({x, y, x, y}, tolerance)));
            return Get(static_cast<IRowDisplayText*>(this), &IRowDisplayText::GetDisplayText,
                       Require(features, &IRowCursor::Next));
        });
    }

    STDMETHODIMP Draw(DrawPhase phase, IDisplay* display, ITrackCancel* tracker) noexcept override
    {
        return Guard([&] {
            ThrowUnless(display, E_INVALIDARG);
            // This copy holds a reference, so the table being drawn stays alive even if
            // putref_FeatureTable replaces m_table meanwhile.
            const auto table = m_table;
            if (table && phase == DrawPhaseLayers)
                DrawFeatures(table, Symbol(), display, tracker);
            else if (table && phase == DrawPhaseSelection)
                DrawSelection(table, display, tracker);
        });
    }

    STDMETHODIMP get_FeatureTable(IFeatureTable** table) noexcept override { return AnswerWith(table, m_table); }

    STDMETHODIMP putref_FeatureTable(IFeatureTable* table) noexcept override
    {
        // The selection belongs to the old table, so it goes before Change tells the owner.
        // Setting the same table again keeps it.
        if (table != m_table)
            ClearSelection();
        return Change(m_table, table);
    }

    STDMETHODIMP get_DisplayField(BSTR* name) noexcept override
    {
        // An empty name means no choice was made, so storing an empty one brings back the first
        // text field.
        return Answer(name, [&] { return m_displayField.empty() ? FirstTextField(m_table) : m_displayField; });
    }

    STDMETHODIMP put_DisplayField(const wchar_t* name) noexcept override { return Store(m_displayField, TextOf(name)); }
    STDMETHODIMP get_Selectable(VARIANT_BOOL* selectable) noexcept override
    {
        return AnswerWith(selectable, m_selectable);
    }
    STDMETHODIMP put_Selectable(VARIANT_BOOL selectable) noexcept override { return Store(m_selectable, selectable); }
    STDMETHODIMP putref_Symbol(ISymbol* symbol) noexcept override { return Change(m_symbol, symbol); }
    STDMETHODIMP SearchFeatures(IQueryFilter* filter, IRowCursor** cursor) noexcept override
    {
        return Search(filter, cursor);
    }

private:
    void OnLinksChanged() override { TellOwner(this); }

    // Needs m_table when no symbol is set, which Draw has checked before calling.
    ComPtr<ISymbol> Symbol()
    {
        if (m_symbol)
            return m_symbol;
        const GeometryType type = Require(m_table, &IFeatureTable::get_ShapeType);
        // The default is made anew for each call and not stored, so it follows the layer's current
        // name and the table's shape type.
        return MakeSymbol(type, DefaultStyle(Get(static_cast<ILayer*>(this), &ILayer::get_Name), type));
    }

    ComPtr<IFeatureTable> m_table;
    ComPtr<ISymbol> m_symbol;
    std::wstring m_displayField;
    bool m_selectable = true;
};

const PlatformClass featureLayerClass(CLSID_FeatureLayer, CreateInstanceOf<FeatureLayer>);

} // namespace
} // namespace zuvo::platform
