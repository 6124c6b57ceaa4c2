/*
 * Implements a point as a single vertex, where a position without a place stands for an empty
 * point. The private overrides supply the shared base with its type, extent and coordinates, and
 * reprojection may leave the point empty.
 */
#include "geometry/geometry_base.h"

namespace zuvo::platform
{
namespace
{

class Point final : public GeometryBase<IPoint>
{
public:
    explicit Point(const Vertex& position = Nowhere()) noexcept : m_position(position) {}

    STDMETHODIMP get_Position(Vertex* position) noexcept override
    {
        return AnswerUnlessEmpty(position, HasPlace(m_position) ? std::optional(m_position) : std::nullopt);
    }
    STDMETHODIMP put_Position(Vertex position) noexcept override { return Store(m_position, position); }

    STDMETHODIMP Compare(IPoint* other, long* order) noexcept override
    {
        return Answer(order, [&] {
            ThrowUnless(other, E_INVALIDARG);
            ThrowUnless(HasPlace(m_position));
            const Vertex position = Require(other, &IPoint::get_Position);
            // Orders by x, then by y, so (1,5) comes before (2,0); points that differ only in z or
            // m compare as equal.
            const auto comparison = std::tie(m_position.x, m_position.y) <=> std::tie(position.x, position.y);
            return comparison < 0 ? -1 : comparison > 0 ? 1 : 0;
        });
    }

private:
    GeometryType Type() const noexcept override { return GeometryType::Point; }
    std::optional<Bounds> Extent() const noexcept override
    {
        return HasPlace(m_position) ? std::optional(Spanning(m_position, m_position)) : std::nullopt;
    }
    // A view of the member itself, valid only while this point lives.
    Vertices Part(long) const noexcept override { return {&m_position, 1}; }
    void Reproject(const Reprojection& reprojection) override { m_position = reprojection.OfPosition(m_position); }
    ComPtr<GeometryBase> CopyCoordinates() const override { return Make<Point>(m_position); }

    Vertex m_position;
};

const PlatformClass pointClass(CLSID_Point, CreateInstanceOf<Point>);

} // namespace
} // namespace zuvo::platform
