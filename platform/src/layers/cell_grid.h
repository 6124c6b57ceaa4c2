#pragma once

#include "platform/layers.h"

namespace zuvo::platform
{

// Where the cells of a raster lie.
class CellGrid
{
public:
    explicit CellGrid(IRaster* raster) : m_size(Require(raster, &IRaster::get_Size))
    {
        const auto extent = Require(raster, &IRaster::get_Extent);
        m_bounds = Require(extent, &IGeometry::get_Bounds);
        m_system = Get(extent, &IGeometry::get_SpatialReference);
    }

    ISpatialReference* System() const noexcept { return m_system; }

    // Columns and rows from the top left corner, with their fractions.
    Vertex InCells(const Vertex& position) const noexcept
    {
        return {(position.x - m_bounds.xMin) / m_bounds.Width() * m_size.cx,
                (m_bounds.yMax - position.y) / m_bounds.Height() * m_size.cy};
    }

    // Nothing outside the raster, or for NaN.
    std::optional<POINT> CellAt(const Vertex& inCells) const noexcept
    {
        if (inCells.x >= 0 && inCells.x < m_size.cx && inCells.y >= 0 && inCells.y < m_size.cy)
            return POINT{static_cast<long>(inCells.x), static_cast<long>(inCells.y)};
        return std::nullopt;
    }

    Vertex CenterOf(POINT cell) const noexcept
    {
        return {m_bounds.xMin + (cell.x + 0.5) * m_bounds.Width() / m_size.cx,
                m_bounds.yMax - (cell.y + 0.5) * m_bounds.Height() / m_size.cy};
    }

private:
    SIZE m_size;
    Bounds m_bounds;
    ComPtr<ISpatialReference> m_system;
};

} // namespace zuvo::platform
