#pragma once

#include "platform/geometry.h"

#include <memory>

namespace zuvo::platform
{

// An R-tree over shapes, packed in one go. Null and empty shapes are not in it.
class SpatialIndex
{
public:
    explicit SpatialIndex(std::span<const ComPtr<IGeometry>> shapes);
    ~SpatialIndex();

    // The positions of the shapes whose bounds touch the area, ascending.
    std::vector<long> Near(const Bounds& area) const;
    std::optional<Bounds> Extent() const;

private:
    struct Tree;
    std::unique_ptr<Tree> m_tree;
};

} // namespace zuvo::platform
