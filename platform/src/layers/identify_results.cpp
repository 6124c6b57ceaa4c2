/*
 * Result objects that an identify hands back, for table rows, features, raster cells and nested
 * content. They share a base that remembers the layer and decides which kinds of layer are
 * accepted, and the richer results derive from the row result. Row-based results can be created
 * empty by class identifier and filled through their setters, while a cell result gets everything
 * in its constructor. The two functions at the end build finished results for the identify code.
 */
#include "layers/identify_results.h"

#include "core/class_table.h"
#include "data/row_display_text.h"
#include "framework/text.h"
#include "layers/cell_grid.h"
#include "layers/nested_content.h"
#include "platform/categories.h"

#include <array>

namespace zuvo::platform
{
namespace
{

// A result of a layer that answers `LayerKind`, shown as a list of values and without a window of its own.
template <class LayerKind> class ResultBase : public IIdentifyTarget
{
public:
    using Interfaces = InterfaceList<IIdentifyTarget>;

    explicit ResultBase(ILayer* layer = nullptr) noexcept : m_layer(layer) {}

    STDMETHODIMP AcceptsLayer(ILayer* layer, VARIANT_BOOL* accepts) noexcept override
    {
        return Answer(accepts, [&] {
            // A refused layer leaves the one remembered before in place.
            const bool accepted = Is<LayerKind>(layer);
            if (accepted)
                m_layer = layer;
            return accepted;
        });
    }

    STDMETHODIMP get_hWnd(HWND* window) noexcept override { return AnswerWith(window, nullptr); }
    STDMETHODIMP get_Layer(ILayer** layer) noexcept override { return AnswerWith(layer, m_layer); }

protected:
    ILayer* Layer() const noexcept { return m_layer; }

private:
    ComPtr<ILayer> m_layer;
};

// Shows either a row or a named entry. SetEntry switches to the second, whose content may be a
// row, a property set or neither.
class RowIdentifyObject : public ComObject<ResultBase<ITable>, IRowResult, IEntryResult, IPropertyResult>
{
public:
    // The default arguments let CreateInstanceOf make an empty object, which is filled later.
    explicit RowIdentifyObject(ILayer* layer = nullptr, IRow* row = nullptr) noexcept : ComObject(layer), m_row(row) {}

    // The row's identifier stands in for a blank display text.
    STDMETHODIMP get_Name(BSTR* name) noexcept override
    {
        // Tests whether a name was set, not whether it has text: an entry named with an empty
        // string keeps that empty name.
        if (m_entryName)
            return AnswerWith(name, *m_entryName);
        return Answer(name, [&] {
            const auto table = Require(m_row, &IRow::get_Table);
            const auto presenter = As<IRowDisplayText>(Layer());
            // The layer's own display text comes first, because it can follow the layer's
            // settings. The table is used when the layer does not offer one.
            const std::wstring text =
                presenter ? Get(presenter, &IRowDisplayText::GetDisplayText, m_row) : DisplayTextOf(m_row, table);
            // Trimming is just for the test, and the text goes out with its blanks. A text of
            // spaces on row 42 gives "42".
            return Trim(text).empty() ? std::to_wstring(Require(m_row, &IRow::get_ObjectId)) : text;
        });
    }

    STDMETHODIMP putref_Row(IRow* row) noexcept override { return Store(m_row, row); }
    STDMETHODIMP get_Row(IRow** row) noexcept override { return AnswerWith(row, m_row); }

    STDMETHODIMP SetEntry(const wchar_t* name, IUnknown* content) noexcept override
    {
        // As gives null for an interface the content lacks, so both members are replaced and
        // nothing of an earlier entry remains.
        m_row = As<IRow>(content);
        m_properties = As<IPropertySet>(content);
        return Store(m_entryName, TextOf(name));
    }

    STDMETHODIMP get_Properties(IPropertySet** properties) noexcept override
    {
        return AnswerWith(properties, m_properties);
    }

protected:
    HRESULT QueryOwnInterface(REFIID iid, void** result) noexcept override
    {
        // The interface is offered only while there are properties, so a caller can tell by
        // QueryInterface whether to show them. All other interfaces take the usual way.
        return iid == IidOf<IPropertyResult>() && !m_properties ? E_NOINTERFACE
                                                                : ComObject::QueryOwnInterface(iid, result);
    }

private:
    ComPtr<IRow> m_row;
    std::optional<std::wstring> m_entryName;
    ComPtr<IPropertySet> m_properties;
};

// Keeps the feature in the row member of its base, so putref_Feature and putref_Row replace the
// same value and get_Name works for both.
class FeatureIdentifyObject : public ComObject<RowIdentifyObject, IFeatureResult>
{
public:
    explicit FeatureIdentifyObject(ILayer* layer = nullptr, IRow* feature = nullptr) noexcept
        : ComObject(layer, feature)
    {
    }

    STDMETHODIMP putref_Feature(IFeature* feature) noexcept override { return putref_Row(feature); }
};

class NestedResult final : public ComObject<FeatureIdentifyObject, INestedResult>
{
public:
    STDMETHODIMP get_Content(INestedContent** content) noexcept override { return AnswerWith(content, m_content); }

private:
    // Made together with the result and fixed for its life, so no two results share their content
    // through this class.
    const ComPtr<INestedContent> m_content = MakeNestedContent();
};

// A snapshot of one raster cell: nothing is read from the raster after construction.
class CellResult final : public ComObject<ResultBase<IRasterLayer>, ILocatedResult, IRasterPairResult>
{
public:
    CellResult(ILayer* layer, POINT cell, COLORREF color, IPoint* center) noexcept
        : ComObject(layer), m_cell(cell), m_color(color), m_center(center)
    {
    }

    STDMETHODIMP get_Name(BSTR* name) noexcept override
    {
        // The colour serves as the name: red 255, green 128 and blue 0 give "255, 128, 0".
        return Answer(
            name, [&] { return Format(L"%d, %d, %d", GetRValue(m_color), GetGValue(m_color), GetBValue(m_color)); });
    }

    STDMETHODIMP get_Location(IPoint** location) noexcept override
    {
        // A copy, so that a caller who moves the point does not move the result.
        return Answer(location, [&] { return CopyOf(m_center.Get()); });
    }

    STDMETHODIMP GetRasterPair(long index, BSTR* name, BSTR* value) noexcept override
    {
        // Answer looks after one output, so the second is checked and cleared here. It stays null
        // if the lookup below fails.
        if (!name || !value)
            return E_POINTER;
        *value = nullptr;
        return Answer(name, [&] {
            const std::array<std::pair<const wchar_t*, long>, 5> pairs{{{L"Red", GetRValue(m_color)},
                                                                        {L"Green", GetGValue(m_color)},
                                                                        {L"Blue", GetBValue(m_color)},
                                                                        {L"Column", m_cell.x},
                                                                        {L"Row", m_cell.y}}};
            // Index 0 to 2 are the colour parts, 3 the column and 4 the row. For a cell at column
            // 7, index 3 gives "Column" and "7".
            const auto& [label, number] = At(pairs, index);
            *value = Bstr(std::to_wstring(number)).Detach();
            return label;
        });
    }

private:
    const POINT m_cell;
    const COLORREF m_color;
    const ComPtr<IPoint> m_center;
};

const PlatformClass nestedResultClass(CLSID_NestedResult, CreateInstanceOf<NestedResult>);
const PlatformClass rowResultClass(CLSID_RowIdentifyObject, CreateInstanceOf<RowIdentifyObject>);
// The one class here that is also registered in a category. CellResult is not registered, as it
// cannot be made without its values.
const PlatformClass featureResultClass(CLSID_FeatureIdentifyObject, CreateInstanceOf<FeatureIdentifyObject>,
                                       &CATID_IdentifyObjects);

} // namespace

ComPtr<IIdentifyTarget> MakeFeatureResult(ILayer* layer, IRow* feature)
{
    return Make<FeatureIdentifyObject>(layer, feature);
}

ComPtr<IIdentifyTarget> MakeCellResult(IRasterLayer* layer, IPoint* place)
{
    const auto raster = Require(layer, &IRasterLayer::get_Raster);
    const CellGrid grid(raster);
    // The place may be in another system, so it is projected to the raster's before it is turned
    // into cell units.
    const auto position = PositionOf(As<IPoint>(ProjectedCopy(place, grid.System())));
    const auto cell = position ? grid.CellAt(grid.InCells(*position)) : std::nullopt;
    if (!cell)
        return nullptr;
    // The location is the centre of the cell in the raster's system, not the place that was asked
    // for.
    return Make<CellResult>(layer, *cell, Require(raster, &IRaster::get_Cell, cell->x, cell->y),
                            MakePoint(grid.CenterOf(*cell), grid.System()));
}

} // namespace zuvo::platform
