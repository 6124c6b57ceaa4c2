/*
 * Supplies the objects from which commands build drawings: a figure that grows point by point, an
 * element that holds a record, and a group with an array of elements. The figure is its own
 * record, so changes made while sketching are there when it is next read. The constants at the end
 * tie the class ids to the functions that create the objects.
 */
#include "core/class_table.h"
#include "platform/draw_stages.h"
#include "platform/vectors.h"

#include <cmath>
#include <vector>

namespace zuvo::platform
{
namespace
{

const WKSPointZ& Checked(const WKSPointZ& point)
{
    // One coordinate that is infinite or not a number makes the length so too, so a single test
    // covers the three.
    ThrowUnless(std::isfinite(Length(point)), E_INVALIDARG);
    return point;
}

// The first m_fixedCount points are settled, and at most one loose point follows them. After
// adding A and moving the loose point to B and then C, the figure is A, C; adding D makes it A, D.
class GlobeFeedback final : public ComObject<IGlobeFeedback, IDrawRecord>
{
public:
    STDMETHODIMP put_Type(GeometryType type) noexcept override
    {
        return type == GeometryType::Polyline || type == GeometryType::Polygon ? Store(m_type, type) : E_INVALIDARG;
    }
    STDMETHODIMP get_Record(IDrawRecord** record) noexcept override { return AnswerWith(record, this); }

    STDMETHODIMP AddPoint(WKSPointZ point) noexcept override
    {
        const HRESULT result = MoveLoosePoint(point);
        // Also right after a failure: the loose point is gone by then, and the size equals the old
        // count.
        m_fixedCount = m_points.size();
        return result;
    }

    STDMETHODIMP MoveLoosePoint(WKSPointZ point) noexcept override
    {
        return Guard([&] {
            // Drops the previous loose point, if there is one.
            m_points.resize(m_fixedCount);
            m_points.push_back(Checked(point));
        });
    }

    STDMETHODIMP Clear() noexcept override
    {
        m_points.clear();
        m_fixedCount = 0;
        return S_OK;
    }

    STDMETHODIMP get_Figure(DrawnFigure* figure) noexcept override
    {
        // The figure points into m_points without a copy, so it must be used before the points
        // change again.
        return AnswerWith(figure,
                          DrawnFigure{m_type, m_draped, m_fill, m_points.data(), static_cast<long>(m_points.size())});
    }
    STDMETHODIMP put_Draped(VARIANT_BOOL draped) noexcept override { return Store(m_draped, draped); }
    STDMETHODIMP put_Fill(FillColor fill) noexcept override { return Store(m_fill, fill); }
    STDMETHODIMP put_Point(long index, WKSPointZ point) noexcept override
    {
        return Guard([&] { At(m_points, index) = Checked(point); });
    }

private:
    GeometryType m_type = GeometryType::Polyline;
    bool m_draped = false;
    FillColor m_fill;
    std::vector<WKSPointZ> m_points;
    std::size_t m_fixedCount = 0;
};

class DrawElement final : public ComObject<IDrawElement>
{
public:
    STDMETHODIMP get_Record(IDrawRecord** record) noexcept override { return AnswerWith(record, m_record); }
    STDMETHODIMP putref_Record(IDrawRecord* record) noexcept override { return Store(m_record, record); }

private:
    ComPtr<IDrawRecord> m_record;
};

class DrawGroup final : public ComObject<IDrawGroup>
{
public:
    STDMETHODIMP get_Elements(IArray** elements) noexcept override { return AnswerWith(elements, m_elements); }

private:
    // One array for the group's whole life; callers add their elements to it.
    const ComPtr<IArray> m_elements = Create<IArray>(CLSID_ObjectArray);
};

const PlatformClass feedbackClass(CLSID_GlobeFeedback, CreateInstanceOf<GlobeFeedback>);
const PlatformClass elementClass(CLSID_DrawElement, CreateInstanceOf<DrawElement>);
const PlatformClass groupClass(CLSID_DrawGroup, CreateInstanceOf<DrawGroup>);

} // namespace
} // namespace zuvo::platform
