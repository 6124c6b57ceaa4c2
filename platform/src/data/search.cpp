/*
 * Runs queries on a table. A filter gathers an area and an output system, and a cursor made from
 * them hands out the matching rows in ascending position. The list of candidates is fixed when the
 * cursor is made, and their shapes are tested one at a time as the caller asks for rows. The
 * cursor reads the filter through an interface private to these sources, so a filter that does not
 * answer it is refused.
 */
#include "data/search.h"

#include "data/rectangles.h"
#include "data/row.h"

#include <numeric>

namespace zuvo::platform
{

// A null area lets all rows through, even those without a shape; a null output system leaves
// shapes in the table's own.
struct SearchTerms
{
    ComPtr<IGeometry> area;
    ComPtr<ISpatialReference> outputSystem;
};

} // namespace zuvo::platform

// How the platform's tables read the platform's filter.
ZUVO_INTERFACE(ISearchTerms, "140FD668-338B-4E3B-99F3-A678D08E4AD6");
struct ISearchTerms : IUnknown
{
    virtual const zuvo::platform::SearchTerms& Terms() const noexcept = 0;
};

namespace zuvo::platform
{
namespace
{

class RowFilter final : public ComObject<IQueryFilter, ISearchTerms>
{
public:
    // Rows are views of their table, so every field is at hand anyway.
    STDMETHODIMP AddField(const wchar_t* name) noexcept override { return name ? S_OK : E_INVALIDARG; }

    STDMETHODIMP SetArea(const wchar_t*, SpatialRelation relation, IGeometry* area) noexcept override
    {
        // Other relations are refused, since the cursor tests for intersection only. The field
        // name is not needed, as the cursor tests the table's own shape field.
        return relation == SpatialRelation::Intersects ? Store(m_terms.area, area) : E_INVALIDARG;
    }

    STDMETHODIMP SetOutputSystem(const wchar_t*, ISpatialReference* system) noexcept override
    {
        return Store(m_terms.outputSystem, system);
    }

    const SearchTerms& Terms() const noexcept override { return m_terms; }

private:
    SearchTerms m_terms;
};

// The index picks the candidates at once. The exact test waits for `Next`, so a caller that stops early saves it.
class RowCursor final : public ComObject<IRowCursor>
{
public:
    RowCursor(Table& table, const SearchTerms& terms) : m_table(&table), m_outputSystem(terms.outputSystem)
    {
        if (!terms.area)
        {
            // The count is taken now, so rows added later are not visited by this cursor.
            m_candidates.resize(table.RowCount());
            std::iota(m_candidates.begin(), m_candidates.end(), 0L);
            return;
        }
        ThrowUnless(table.HasShapes(), E_INVALIDARG);
        // Stored shapes and the index are in the table's system, so the area has to be brought
        // there before any comparison.
        m_area = ProjectedCopy(terms.area, Get(m_table, &IFeatureTable::get_SpatialReference));
        const auto bounds = BoundsOf(m_area);
        // An area without bounds leaves no candidates, so the cursor ends at once.
        if (bounds)
            m_candidates = table.Index().Near(*bounds);
        if (Is<IEnvelope>(m_area))
            m_rectangle = bounds;
    }

    STDMETHODIMP Next(IRow** row) noexcept override
    {
        const HRESULT result = Answer(row, [&]() -> ComPtr<IRow> {
            while (m_next < m_candidates.size())
            {
                // The position moves on before the test, so a candidate that fails is not tried
                // again.
                if (const long position = m_candidates[m_next++]; !m_area || Touches(m_table->ShapeAt(position)))
                    return MakeRow(*m_table, position, m_outputSystem);
            }
            return nullptr;
        });
        // The end is reported as success with a null row, which lets callers loop until they get
        // null.
        return SUCCEEDED(result) && !*row ? S_FALSE : result;
    }

private:
    bool Touches(IGeometry* shape) const
    {
        const auto bounds = BoundsOf(shape);
        if (!bounds)
            return false;
        // A shape whose bounds lie inside a rectangle surely meets it, which spares the exact
        // test. For an area from 0 to 10, a shape from 2 to 5 is accepted at once, while one from
        // 8 to 12 needs the test.
        return (m_rectangle && Encloses(*m_rectangle, *bounds)) || Require(shape, &IGeometry::Intersects, m_area);
    }

    const ComPtr<Table> m_table;
    const ComPtr<ISpatialReference> m_outputSystem;
    ComPtr<IGeometry> m_area;
    std::optional<Bounds> m_rectangle; // when the area is one
    std::vector<long> m_candidates;
    std::size_t m_next = 0;
};

const PlatformClass filterClass(CLSID_RowFilter, CreateInstanceOf<RowFilter>);

} // namespace

ComPtr<IRowCursor> SearchTable(Table& table, IQueryFilter* filter)
{
    const auto terms = As<ISearchTerms>(filter);
    ThrowUnless(terms || !filter, E_INVALIDARG);
    // The cursor takes what it needs in its constructor, so the temporary terms may end with this
    // call.
    return Make<RowCursor>(table, terms ? terms->Terms() : SearchTerms{});
}

ComPtr<IRowCursor> FeaturesTouching(IFeatureTable* table, IGeometry* area)
{
    const ComPtr<IQueryFilter> filter = Make<RowFilter>();
    Check(filter->SetArea(Require(table, &IFeatureTable::get_ShapeField).c_str(), SpatialRelation::Intersects, area));
    return Require(table, &ITable::Search, filter);
}

} // namespace zuvo::platform
