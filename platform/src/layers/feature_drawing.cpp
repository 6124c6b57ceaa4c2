/*
 * Draws with one symbol the features of a table that may show in the display's view. DrawFeatures
 * gets a cursor from FeaturesInView and feeds a ShapeBatch, which passes shapes to the symbol in
 * groups of up to 8192. Whoever fills a batch must call Flush at the end, or the last, partly
 * filled group is not drawn.
 */
#include "layers/feature_drawing.h"

#include "data/rectangles.h"
#include "data/search.h"
#include "framework/gdi.h"
#include "platform/symbols.h"

namespace zuvo::platform
{
namespace
{

constexpr std::size_t BatchSize = 8192;

// How far the symbol of a feature outside the view may reach into it.
constexpr double SymbolReachInches = 0.25;

ComPtr<IRowCursor> FeaturesInView(IFeatureTable* table, IDisplayTransform* transform)
{
    const auto visible = BoundsOf(Require(transform, &IDisplayTransform::get_VisibleBounds));
    const long pixels = Width(Require(transform, &IDisplayTransform::get_DeviceFrame));
    if (!visible || pixels <= 0)
        return nullptr;
    // Inches to pixels to map units: at 96 dots per inch the reach is 24 pixels, and in a view
    // 1000 units wide on 500 pixels that makes 48 units.
    const double reach =
        SymbolReachInches * Get(transform, &IDisplayTransform::get_Resolution) * visible->Width() / pixels;
    std::optional<Bounds> area = Grown(*visible, reach);

    // A wide view may have no sensible image in the data's system, but the part of it that the data covers has.
    const auto system = Get(transform, &IDisplayTransform::get_SpatialReference);
    if (const auto extent = BoundsOf(ProjectedCopy(Require(table, &IFeatureTable::get_Extent), system)))
    {
        // With all the data in view, a spatial filter would exclude nothing.
        if (Encloses(*area, *extent))
            return FeaturesTouching(table, nullptr);
        area = CommonPart(*area, Grown(*extent, reach));
    }
    // No common part means that nothing can show, so no search is made.
    return area ? FeaturesTouching(table, MakeEnvelope(*area, system)) : nullptr;
}

} // namespace

ShapeBatch::ShapeBatch(ISymbol* symbol, IDisplay* display, ITrackCancel* tracker) noexcept
    : m_symbol(symbol), m_display(display), m_tracker(tracker)
{
}

bool ShapeBatch::Add(IRow* feature)
{
    if (auto shape = Get(As<IFeature>(feature), &IFeature::get_Shape))
        m_shapes.push_back(std::move(shape));
    if (m_shapes.size() < BatchSize)
        return true;
    Flush();
    // The tracker is asked only after a full batch, so false never leaves shapes waiting.
    return KeepGoing(m_tracker);
}

void ShapeBatch::Flush()
{
    if (m_shapes.empty())
        return;
    // Borrowed pointers: m_shapes holds the references and is cleared only after Draw.
    const std::vector<IGeometry*> shapes(m_shapes.begin(), m_shapes.end());
    Check(m_symbol->Draw(m_display, std::ssize(shapes), shapes.data()));
    m_shapes.clear();
}

void DrawFeatures(IFeatureTable* table, ISymbol* symbol, IDisplay* display, ITrackCancel* tracker)
{
    const auto features = FeaturesInView(table, Require(display, &IDisplay::get_Transform));
    if (!features)
        return;
    ShapeBatch batch(symbol, display, tracker);
    while (const auto feature = Require(features, &IRowCursor::Next))
    {
        if (!batch.Add(feature))
            return;
    }
    batch.Flush();
}

} // namespace zuvo::platform
