/*
 * Lets commands hang drawings into the world under a name, and paints their figures over the
 * globe. The registry wraps a drawing in a callback that it hands to the world as an overlay; at
 * each call this reads the elements anew and gives their figures to a painter made for that camera
 * and surface. The painter works on points in space, cutting them to the horizon and the view
 * before it projects them to pixels. The start of the name decides both the drawing order and
 * whether the globe hides what lies behind it.
 */
#include "globe/globe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string_view>
#include <vector>

namespace zuvo::platform
{
namespace
{

using Points = std::vector<WKSPointZ>;

constexpr std::wstring_view TerrainStage = L"/AfterTerrain/";
constexpr std::wstring_view LastStage = L"/AfterDraw/";

// A bright line in a dark casing shows on land, sea and sky alike.
struct Stroke
{
    int width;
    COLORREF color;
};
// In drawing order: the narrow line goes over the wide one and leaves a pixel of casing on either
// side.
constexpr Stroke Strokes[] = {{4, RGB(40, 40, 48)}, {2, RGB(255, 222, 40)}};

// The side of a plane to which its normal points.
struct HalfSpace
{
    WKSPointZ point;
    WKSPointZ normal;
};

// Cuts a closed ring by one plane; an empty ring stays empty. An edge of two points counts as a
// ring there and back, so its cut point comes twice, which merely retraces the line.
Points Clipped(const Points& ring, const HalfSpace& kept)
{
    Points clipped;
    for (std::size_t i = 0; i < ring.size(); ++i)
    {
        const WKSPointZ& from = ring[i];
        const WKSPointZ& to = ring[(i + 1) % ring.size()];
        const double before = Dot(from - kept.point, kept.normal);
        const double after = Dot(to - kept.point, kept.normal);
        if (before >= 0)
            clipped.push_back(from);
        // The signs differ here, so the divisor can't be zero. With distances 3 and -1 the cut
        // lies 3/4 of the way along.
        if ((before >= 0) != (after >= 0))
            clipped.push_back(from + (to - from) * (before / (before - after)));
    }
    return clipped;
}

// The points, with as many between them as it takes to follow great circles on the ground.
Points OnGround(const Points& path, double radius)
{
    // About 32 km on the ground, where a chord dips some 20 m below the arc.
    constexpr double LongestStep = 0.005; // radians
    // Needs at least one point, which Paint sees to. Heights are dropped, since points are scaled
    // to the ground's radius.
    Points followed{Normalized(path.front()) * radius};
    for (std::size_t i = 1; i < path.size(); ++i)
    {
        const WKSPointZ from = Normalized(path[i - 1]);
        const WKSPointZ to = Normalized(path[i]);
        // At a right angle to the start, in the plane of the great circle. The cosine of the start
        // plus the sine of this one walks along the arc.
        const WKSPointZ onward = Normalized(Cross(Cross(from, to), from));
        // Stays exact for very small angles, where an arc cosine would lose its digits.
        const double angle = std::atan2(Length(Cross(from, to)), Dot(from, to));
        // An angle of 0.012 takes 3 steps of 0.004.
        const int steps = static_cast<int>(angle / LongestStep) + 1;
        for (int step = 1; step <= steps; ++step)
            followed.push_back((from * std::cos(angle * step / steps) + onward * std::sin(angle * step / steps)) *
                               radius);
    }
    return followed;
}

// Refers to the camera and the surface without keeping them, so it must not outlive either.
class FigurePainter
{
public:
    FigurePainter(const Camera& camera, const Surface& target, bool hidesFarSide)
        : m_camera(camera), m_target(target), m_hidesFarSide(hidesFarSide)
    {
        const WKSPointZ& observer = camera.Pose().observer;
        const double radius = camera.GroundRadius();
        // The plane through the horizon's circle: ground on the observer's side of it is in sight.
        // For a radius of 1 and an observer 4 from the centre, it lies 0.25 from the centre.
        m_nearSide = {observer * (radius * radius / Dot(observer, observer)), Normalized(observer)};

        // Pixels by which the view is widened, so that the ends and edges made by the cutting fall
        // outside the picture.
        constexpr double Margin = 8;
        const double right = target.Size().cx + Margin;
        const double bottom = target.Size().cy + Margin;
        // The order round the view matters: the cross products of neighbouring rays point inwards
        // this way, and outwards if it is reversed.
        const DevicePoint corners[] = {{-Margin, -Margin}, {right, -Margin}, {right, bottom}, {-Margin, bottom}};
        for (std::size_t i = 0; i < m_sides.size(); ++i)
            m_sides[i] = {observer, Cross(camera.RayThrough(corners[i]).direction,
                                          camera.RayThrough(corners[(i + 1) % m_sides.size()]).direction)};
    }

    void Paint(const DrawnFigure& figure) const
    {
        if (figure.count == 0)
            return;
        Points path(figure.points, figure.points + figure.count);
        // Closes a polygon. A lone point is doubled, because Outline needs two points to make an
        // edge.
        if (figure.type == GeometryType::Polygon || figure.count == 1)
            path.push_back(figure.points[0]);
        if (figure.draped)
            path = OnGround(path, m_camera.GroundRadius());
        // Before the outline, which would otherwise be tinted by the fill.
        if (figure.type == GeometryType::Polygon)
            Fill(path, figure.fill);
        Outline(path);
    }

private:
    // Cut to the view in space, because what lies behind the camera has no pixel.
    std::vector<POINT> PixelsOf(Points ring) const
    {
        // The planes meet in the observer, so together they keep just the pyramid in front of the
        // camera.
        for (const HalfSpace& side : m_sides)
            ring = Clipped(ring, side);
        std::vector<POINT> pixels;
        for (const WKSPointZ& point : ring)
        {
            if (const auto pixel = m_camera.Project(point))
                pixels.push_back(Rounded(*pixel));
        }
        return pixels;
    }

    // The point of the horizon stands in for one beyond it.
    WKSPointZ WithinHorizon(const WKSPointZ& point) const noexcept
    {
        const auto& [center, axis] = m_nearSide;
        if (!m_hidesFarSide || Dot(point - center, axis) >= 0)
            return point;
        // The point moves straight away from the axis onto the horizon's circle, whose radius is
        // 0.968 in the example of a plane 0.25 from the centre. Cutting the ring would instead
        // join its ends by a chord across the globe, where the fill should follow the limb.
        const double radius = m_camera.GroundRadius();
        return center + Normalized(point - axis * Dot(point, axis)) * std::sqrt(radius * radius - Dot(center, center));
    }

    void Fill(Points ring, const FillColor& fill) const
    {
        for (WKSPointZ& point : ring)
            point = WithinHorizon(point);
        const std::vector<POINT> pixels = PixelsOf(std::move(ring));
        const auto byte = [](double share) {
            return static_cast<BYTE>(std::lround(std::clamp(share, 0.0, 1.0) * 255));
        };

        const auto [width, height] = m_target.Size();
        // A GDI brush has no transparency, so the polygon is painted opaque on a copy, and the
        // whole copy is blended back. Outside the polygon both pictures agree, and blending
        // changes nothing there.
        const Surface filled(width, height);
        std::ranges::copy(m_target.Pixels(), filled.Pixels().begin());
        // Without this the default pen would draw a border into the fill.
        SelectObject(filled, GetStockObject(NULL_PEN));
        SelectObject(filled, GetStockObject(DC_BRUSH));
        SetDCBrushColor(filled, RGB(byte(fill.red), byte(fill.green), byte(fill.blue)));
        Polygon(filled, pixels.data(), static_cast<int>(pixels.size()));
        GdiAlphaBlend(m_target, 0, 0, width, height, filled, 0, 0, width, height,
                      {AC_SRC_OVER, 0, byte(fill.alpha), 0});
    }

    void Outline(const Points& path) const
    {
        // Edges are cut one by one, so that a line that leaves the view and returns isn't joined
        // along the border.
        std::vector<std::vector<POINT>> edges;
        for (std::size_t i = 1; i < path.size(); ++i)
        {
            const Points edge{path[i - 1], path[i]};
            edges.push_back(PixelsOf(m_hidesFarSide ? Clipped(edge, m_nearSide) : edge));
        }
        // Strokes outside, edges inside: the other way round, the casing of an edge would cover
        // the bright line of the one before it where they meet.
        for (const Stroke& stroke : Strokes)
        {
            const UniquePen pen(CreatePen(PS_SOLID, stroke.width, stroke.color));
            const SelectedObject selected(m_target, pen);
            for (const auto& edge : edges)
                Polyline(m_target, edge.data(), static_cast<int>(edge.size()));
        }
    }

    const Camera& m_camera;
    const Surface& m_target;
    const bool m_hidesFarSide;
    HalfSpace m_nearSide;
    std::array<HalfSpace, 4> m_sides;
};

// Expects an element or a group, which Register has checked.
std::vector<ComPtr<IDrawElement>> ElementsIn(IUnknown* drawing)
{
    if (auto element = As<IDrawElement>(drawing))
        return {std::move(element)};
    return ElementsOf<IDrawElement>(Get(As<IDrawGroup>(drawing), &IDrawGroup::get_Elements));
}

bool HasStage(std::wstring_view name) noexcept
{
    return name.starts_with(TerrainStage) || name.starts_with(LastStage);
}

// Overlays are drawn in the order of their names, and the stages must keep theirs.
std::wstring OverlayName(std::wstring_view name)
{
    ThrowUnless(HasStage(name), E_INVALIDARG);
    // The digit puts the terrain stage first; by name alone, "/AfterDraw/" would sort before
    // "/AfterTerrain/".
    return (name.starts_with(TerrainStage) ? L'1' : L'2') + std::wstring(name);
}

class DrawRegistry final : public ComObject<IDrawRegistry>
{
public:
    explicit DrawRegistry(World* world) noexcept : m_world(world) {}

    STDMETHODIMP Register(const wchar_t* name, IUnknown* drawing) noexcept override
    {
        return Guard([&] {
            ThrowUnless(Is<IDrawElement>(drawing) || Is<IDrawGroup>(drawing), E_INVALIDARG);
            const bool hidesFarSide = TextOf(name).starts_with(TerrainStage);
            // The callback holds the drawing, not its figures, so later changes to them show at
            // the next painting. What is drawn in the last stage shows through the globe.
            m_world->SetOverlay(OverlayName(TextOf(name)), [held = ComPtr(drawing),
                                                            hidesFarSide](const Camera& camera, const Surface& target) {
                const FigurePainter painter(camera, target, hidesFarSide);
                for (IDrawElement* element : ElementsIn(held))
                    painter.Paint(Get(Get(element, &IDrawElement::get_Record), &IDrawRecord::get_Figure));
            });
        });
    }

    STDMETHODIMP Unregister(const wchar_t* name) noexcept override
    {
        // Needs the same name as Register did, stage included, because the overlay is found by the
        // name made from it.
        return Guard([&] { m_world->SetOverlay(OverlayName(TextOf(name)), nullptr); });
    }

private:
    const ComPtr<World> m_world;
};

} // namespace

ComPtr<IDrawRegistry> MakeDrawRegistry(World* world)
{
    return Make<DrawRegistry>(world);
}

} // namespace zuvo::platform
