/*
 * Finds the shapes near a rectangle by keeping their bounding boxes, each with the shape's
 * position, in an R-tree. The tree is built whole by the constructor and not changed afterwards,
 * so the owner has to make a new index when a shape changes.
 */
#include "data/spatial_index.h"

#include <boost/geometry/algorithms/disjoint.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/geometry/strategies/cartesian.hpp>
#include <boost/iterator/function_output_iterator.hpp>

#include <algorithm>

namespace zuvo::platform
{
namespace
{

namespace bg = boost::geometry;

using Box = bg::model::box<bg::model::point<double, 2, bg::cs::cartesian>>;
using Entry = std::pair<Box, long>;

constexpr std::size_t NodeCapacity = 16;

Box BoxOf(const Bounds& bounds)
{
    return {{bounds.xMin, bounds.yMin}, {bounds.xMax, bounds.yMax}};
}

} // namespace

// A struct and not an alias, because the header only declares `Tree` and so needs no Boost.
struct SpatialIndex::Tree : bg::index::rtree<Entry, bg::index::linear<NodeCapacity>>
{
    using rtree::rtree;
};

SpatialIndex::SpatialIndex(std::span<const ComPtr<IGeometry>> shapes)
{
    std::vector<Entry> entries;
    entries.reserve(shapes.size());
    for (long i = 0; i < std::ssize(shapes); ++i)
    {
        // Skipped shapes still use up their number: a shape, a null and a shape are entered as 0
        // and 2.
        if (const auto bounds = BoundsOf(shapes[i]))
            entries.emplace_back(BoxOf(*bounds), i);
    }
    m_tree = std::make_unique<Tree>(entries.begin(), entries.end());
}

// Defined here because `unique_ptr` needs the complete `Tree` to delete it.
SpatialIndex::~SpatialIndex() = default;

std::vector<long> SpatialIndex::Near(const Bounds& area) const
{
    std::vector<long> found;
    // Only boxes are compared, so a caller that needs a true intersection has to test each shape
    // found.
    m_tree->query(bg::index::intersects(BoxOf(area)),
                  boost::make_function_output_iterator([&](const Entry& entry) { found.push_back(entry.second); }));
    // The tree yields entries in no useful order.
    std::ranges::sort(found);
    return found;
}

std::optional<Bounds> SpatialIndex::Extent() const
{
    // The bounds of an empty tree are not a real rectangle.
    if (m_tree->empty())
        return std::nullopt;
    const auto box = m_tree->bounds();
    return Bounds{box.min_corner().get<0>(), box.min_corner().get<1>(), box.max_corner().get<0>(),
                  box.max_corner().get<1>()};
}

} // namespace zuvo::platform
