/*
 * Keeps a rectangle as optional bounds together with the closed ring of vertices that draws it.
 * Each change ends in Set, which rewrites both, so what Extent and Part tell the base class always
 * agrees. The base class decides when to project or copy, and the methods here only supply the
 * coordinates.
 */
#include "geometry/geometry_base.h"

#include <array>

namespace zuvo::platform
{
namespace
{

class Envelope final : public GeometryBase<IEnvelope>
{
public:
    explicit Envelope(const std::optional<Bounds>& bounds = std::nullopt) noexcept { Set(bounds); }

    STDMETHODIMP put_Bounds(Bounds bounds) noexcept override
    {
        const Vertex one{bounds.xMin, bounds.yMin};
        const Vertex other{bounds.xMax, bounds.yMax};
        // A corner without a place empties the envelope, and the call still returns S_OK.
        Set(HasPlace(one) && HasPlace(other) ? std::optional(Spanning(one, other)) : std::nullopt);
        return S_OK;
    }

    STDMETHODIMP Include(IGeometry* other) noexcept override
    {
        return Guard([&] {
            // The union grows in a local, so a throw while converting the other geometry leaves
            // this envelope as it was.
            auto bounds = BoundsOf(InSystem(other, System()));
            if (m_bounds)
                Grow(bounds, *m_bounds);
            Set(bounds);
        });
    }

private:
    GeometryType Type() const noexcept override { return GeometryType::Envelope; }
    std::optional<Bounds> Extent() const noexcept override { return m_bounds; }
    Vertices Part(long) const noexcept override { return m_ring; }
    ComPtr<GeometryBase> CopyCoordinates() const override { return Make<Envelope>(m_bounds); }

    void Reproject(const Reprojection& reprojection) override
    {
        if (m_bounds)
            Set(reprojection.OfBounds(*m_bounds));
    }

    void Set(const std::optional<Bounds>& bounds) noexcept
    {
        m_bounds = bounds;
        const auto [left, bottom, right, top] = bounds.value_or(Bounds{});
        // Starts at the lower left and repeats that corner to close the ring: bounds 1, 2, 5, 6
        // give (1,2), (1,6), (5,6), (5,2), (1,2). An empty envelope gets a ring of default bounds,
        // which get_Part withholds because it asks Extent first.
        m_ring = {{{left, bottom}, {left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    }

    std::optional<Bounds> m_bounds;
    std::array<Vertex, 5> m_ring;
};

const PlatformClass envelopeClass(CLSID_Envelope, CreateInstanceOf<Envelope>);

} // namespace
} // namespace zuvo::platform
