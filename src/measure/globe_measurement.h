#pragma once

#include "measure/globe_location.h"
#include "platform/draw_stages.h"
#include "platform/measure_framework.h"

#include <limits>
#include <string>

namespace zuvo
{

inline constexpr wchar_t GroundStage[] = L"/AfterTerrain/MeasureTool/Rubberband";
inline constexpr wchar_t SpaceStage[] = L"/AfterDraw/MeasureTool/Rubberband";
inline constexpr FillColor MeasureFill{0.96, 0.87, 0.70, 0.5};

// The state of a camera. As it is made, it equals no state, not even itself.
struct MeasureLocation3D
{
    static constexpr double Unset = std::numeric_limits<double>::quiet_NaN();

    WKSPointZ observer{Unset, Unset, Unset};
    WKSPointZ target{Unset, Unset, Unset};
    WKSPointZ up{Unset, Unset, Unset};
    long width = -1;
    long height = -1;

    bool operator==(const MeasureLocation3D&) const = default;
};

// What the measurements on a globe share. Their values are in metres and square metres.
class Measurement3DGlobe : public Measurement3D
{
public:
    HRESULT Initialize(IGlobeDisplay* display, IDrawRegistry* registry);
    void SetLocation(const GlobeLocation& cursor) noexcept { m_cursor = cursor; }

    // With a helper, a change of the view also brings the text up to date.
    HRESULT UpdateViewState(ISceneViewer* viewer, MeasureDialogHelper* helper) noexcept;

    IGlobeDisplay* Display() const noexcept { return m_display; }

    // Whether it wants the ground under the cursor, whatever stands on it.
    bool PicksGround() const noexcept { return m_kind == MeasureKind::GroundDistance || m_kind == MeasureKind::Area; }

protected:
    struct FeedbackPair
    {
        ComPtr<IGlobeFeedback> feedback;
        ComPtr<IDrawRecord> record;
        ComPtr<IDrawElement> element;
    };

    Measurement3DGlobe(MeasureKind kind, GeometryType geometryType) noexcept;

    // For the measurements that have no use for these steps.
    HRESULT AddVertex() override { return S_OK; }
    HRESULT RemoveFeedback() override { return S_OK; }
    HRESULT SetRubberbandingValues() override { return S_OK; }
    HRESULT CreateFeedback() override { return S_OK; }
    HRESULT OnViewChanged(IGlobeCamera*) override { return S_OK; }

    HRESULT RefreshView() override;

    void LoadEllipsoid();
    double GlobeRadius() const;

    // From there to the cursor: along the geodesic, and straight through space.
    double GroundDistance(const Vertex& from) const noexcept;
    double DirectDistance(const WKSPointZ& from) const;

    static FeedbackPair CreateFeedbackPair(GeometryType type, bool draped);
    static ComPtr<IDrawGroup> GroupOf(std::initializer_list<IDrawElement*> elements);
    HRESULT TakeOff(IGlobeFeedback* feedback, const wchar_t* stage) const;

    ComPtr<IGlobeDisplay> m_display;
    ComPtr<IDrawRegistry> m_registry;
    GlobeLocation m_cursor;
    MeasureLocation3D m_view;

private:
    double m_semiMajorAxis = 0;
    double m_eccentricitySquared = 0;
};

} // namespace zuvo
