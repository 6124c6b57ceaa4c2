/*
 * Manages the Measure window of a 3D view and picks the feature under a pixel. The window is built
 * at the first showing, hidden rather than destroyed, and built again when its handle is gone or
 * the hook was replaced. For a pick, the derived helper fills an array with feature and layer
 * pairs, and the winner is chosen by kind first and distance second. Questions about mode and
 * units have default answers, so they work without a window.
 */
#include "measure/dialog_helper.h"

#include <array>
#include <utility>

namespace zuvo
{
namespace
{

// Tells a place in degrees to about a decimetre.
constexpr int LocationDecimals = 6;

// Among the features under the cursor, the kind that comes first here wins, however near the others are.
enum Precedence
{
    // The values index the array in BestOf, and its search runs in this order, so they must start
    // at zero and KindCount must stay last.
    Solids,
    Points,
    Lines,
    Polygons,
    KindCount,
};

// A type outside these kinds throws, which ends the whole pick instead of passing over one
// feature.
Precedence PrecedenceOf(GeometryType type)
{
    switch (type)
    {
    case GeometryType::Multipatch:
        return Solids;
    case GeometryType::Point:
    case GeometryType::Multipoint:
        return Points;
    case GeometryType::Polyline:
        return Lines;
    case GeometryType::Polygon:
        return Polygons;
    default:
        Throw(E_INVALIDARG);
    }
}

// A null feature marks an empty slot, whose distance means nothing.
struct Candidate
{
    ComPtr<IFeature> feature;
    ComPtr<ILayer> layer;
    double distance = 0;
};

// Empty when nothing was found.
Candidate BestOf(IArray* found, IPoint* location)
{
    std::array<Candidate, KindCount> nearest;
    // Features sit at even positions, each followed by its layer: a count of 4 means features at 0
    // and 2 with layers at 1 and 3.
    for (long i = 0, count = Require(found, &IArray::get_Count); i < count; i += 2)
    {
        const auto feature = As<IFeature>(Require(found, &IArray::get_Element, i));
        ThrowUnless(feature, E_NOINTERFACE);
        const auto layer = As<ILayer>(Require(found, &IArray::get_Element, i + 1));
        const auto shape = Require(feature, &IFeature::get_Shape);
        Candidate& rival = nearest[PrecedenceOf(Require(shape, &IGeometry::get_Type))];
        const double distance = Require(location, &IGeometry::DistanceTo, shape);
        // Only features of the same kind compete here, and on equal distance the earlier one
        // stays. With a line at distance 1 and points at 5 and 3, the point at 3 wins, because its
        // slot comes before that of the lines.
        if (!rival.feature || distance < rival.distance)
            rival = {feature, layer, distance};
    }
    const auto best = std::ranges::find_if(nearest, [](const Candidate& held) { return held.feature != nullptr; });
    return best != nearest.end() ? *best : Candidate();
}

} // namespace

HRESULT MeasureDialogHelperCommon::Rebind(IDispatch* hook)
{
    // A hook that is refused must leave the old one bound, for its window stays.
    CHookHelper bound;
    const HRESULT result = Check(BindHook(hook, bound));
    m_hook = bound;
    m_window.reset();
    return result;
}

// The exchange empties the member, so the next test builds a new window, while the old one lives
// until the end of the statement, long enough for its callback to be read.
void MeasureDialogHelperCommon::CreateMeasureDialog()
{
    // The window may have gone with its owner.
    if (m_window && !m_window->Handle())
        m_pendingCallback = std::exchange(m_window, nullptr)->Toolbar().Callback();
    if (!m_window)
        BuildWindow();
    if (!m_window->IsShown())
    {
        m_window->SetShown(true);
        m_window->Reveal();
    }
}

// The window is set up in a local and stored last, so a step that throws leaves the member null
// and the next showing starts afresh.
void MeasureDialogHelperCommon::BuildWindow()
{
    const HWND parent = GetParentWindow();
    const zuvoUnits viewUnit = GetViewLinearUnit();
    auto window = std::make_unique<CMeasureDlg>();
    CToolBarHolder& toolbar = window->Toolbar();
    toolbar.Set3DMode(true);
    ThrowUnless(window->Create(parent));
    window->SetColorSource(m_skin);
    window->InitUnits(viewUnit);
    window->SetHook(m_hook);
    window->GetUnitConverter()->put_Precision(LocationDecimals);

    // A map or scene may have no unit to suggest, but what is measured here always has one.
    if (NormalizeLinearUnit(toolbar.GetDistanceUnit()) == zuvoUnits::Unknown)
        toolbar.SetDistanceUnit(DistanceUnitOf(zuvoUnits::Meters));
    if (toolbar.GetAreaUnit() == zuvoAreaUnits::Unknown)
        toolbar.SetAreaUnit(zuvoAreaUnits::SquareMeters);

    // The pending callback is given up only now, so a failed Create keeps it for the next try.
    toolbar.SetCallback(std::exchange(m_pendingCallback, nullptr));
    toolbar.SetTool(m_tool);
    m_window = std::move(window);
}

void MeasureDialogHelperCommon::HideDialog() noexcept
{
    if (!m_window || !m_window->IsShown())
        return;
    m_window->SetShown(false);
    ShowWindow(m_window->Handle(), SW_HIDE);
}

MeasureKind MeasureDialogHelperCommon::ChosenKind() const noexcept
{
    if (!m_window)
        return MeasureKind::GroundDistance;
    const CToolBarHolder& toolbar = m_window->Toolbar();
    if (toolbar.IsLineMode())
        return MeasureKind::DirectDistance;
    if (toolbar.IsHeightMode())
        return MeasureKind::Height;
    if (toolbar.IsAreaMode())
        return MeasureKind::Area;
    return toolbar.IsFeatureMode() ? MeasureKind::Feature : MeasureKind::GroundDistance;
}

long MeasureDialogHelperCommon::ChosenDistanceUnit() const noexcept
{
    return m_window ? m_window->GetDistanceUnit() : DistanceUnitOf(zuvoUnits::Meters);
}

zuvoAreaUnits MeasureDialogHelperCommon::ChosenAreaUnit() const noexcept
{
    return m_window ? m_window->GetAreaUnit() : zuvoAreaUnits::SquareMeters;
}

// With a window, the reference leads into it and must not be kept past its replacement.
const CUnitConverter& MeasureDialogHelperCommon::Converter() const noexcept
{
    static const CUnitConverter plain;
    return m_window ? *m_window->GetUnitConverter() : plain;
}

HRESULT MeasureDialogHelperCommon::PickShape(long x, long y, IGeometry** shape)
{
    // Cleared first, so that an early return leaves the caller with null.
    Check(AnswerWith(shape, nullptr));
    const auto location = Create<IPoint>(CLSID_Point);
    const auto found = Create<IArray>(CLSID_ObjectArray);
    if (const HRESULT result = FindFeaturesAt(x, y, location, found); result != S_OK)
        return result;

    const Candidate best = BestOf(found, location);
    if (!best.feature)
        return S_FALSE;
    // Needed only once a feature is chosen, so a pick that finds nothing never depends on it.
    const auto graph = QueryDisplayGraph();
    ThrowUnless(graph, E_NOINTERFACE);
    Check(graph->PointOut(best.layer, best.feature));
    return best.feature->get_Shape(shape);
}

void MeasureDialogHelperCommon::AppendFeature(IHit* hit, IArray* found)
{
    const auto feature = As<IFeature>(Get(hit, &IHit::get_Object));
    const auto layer = As<ILayer>(Get(hit, &IHit::get_Owner));
    // Tested before either is added: BestOf reads two elements at a time, and a lone one would
    // shift the rest.
    if (!layer || !Get(feature, &IFeature::get_Shape))
        return;
    Check(found->Add(feature));
    Check(found->Add(layer));
}

} // namespace zuvo
