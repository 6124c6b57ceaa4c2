/*
 * Turns an identify result or a row into the lines of the attribute pane. `ShownObject` takes the
 * object apart, and `FieldRowsOf` then picks one source in a fixed order: raster pairs, the fields
 * of a row, name and value pairs, and last a property set. For a row, the visible fields are
 * worked out first from the field settings, and each value is then turned into text. An object
 * that fits none of the sources gives an empty list.
 */
#include "identify/field_rows.h"

#include "framework/text.h"
#include "hyperlink/hyperlink_hit.h"
#include "identify/identify_helpers.h"
#include "identify/value_texts.h"
#include "module/module.h"
#include "platform/field_settings.h"
#include "platform/hotlinks.h"
#include "resources/identify_ids.h"

namespace zuvo
{
namespace
{

struct ListedField
{
    ComPtr<IField> field;
    long index;
    ComPtr<IFieldInfo> info; // may be null
};

std::vector<ListedField> VisibleFieldsOf(const ShownObject& shown)
{
    auto settings = As<IFieldSettings>(shown.layer);
    auto order = As<IOrderedFieldSettings>(shown.layer);
    // The table steps in only when the layer has no field settings at all. Its order replaces the
    // layer's only if it has one.
    if (!settings)
    {
        settings = As<IFieldSettings>(shown.nodeTable);
        if (const auto tableOrder = As<IOrderedFieldSettings>(shown.nodeTable))
            order = tableOrder;
    }
    const auto infos = Get(order, &IOrderedFieldSettings::get_FieldInfos);
    const auto fields = Get(shown.row, &IRow::get_Fields);
    // Ordered infos lead when there are any: two infos for a row of five fields give at most two
    // entries.
    const long count = infos ? Get(infos, &IFieldInfoSet::get_Count) : Get(fields, &IFields::get_Count);

    std::vector<ListedField> visible;
    for (long position = 0; position < count; ++position)
    {
        ListedField listed{nullptr, NoField, Get(infos, &IFieldInfoSet::get_FieldInfo, position)};
        if (infos && fields)
        {
            // The order of the infos need not be that of the fields, so the index is looked up by
            // name. An info at position 0 may belong to field 4, and 4 is the index that later
            // reads the value.
            fields->IndexOf(Get(infos, &IFieldInfoSet::get_FieldName, position).c_str(), &listed.index);
            listed.field = Get(fields, &IFields::get_Field, listed.index);
        }
        // Without ordered infos the position itself is the field index, and the info comes from
        // the plain settings where there are some.
        if (!listed.field)
        {
            listed = {Get(fields, &IFields::get_Field, position), position,
                      settings ? Get(settings, &IFieldSettings::get_FieldInfo, position) : listed.info};
        }
        // A field without an info counts as visible.
        if (listed.field && (!listed.info || Get(listed.info, &IFieldInfo::get_Visible)))
            visible.push_back(std::move(listed));
    }
    return visible;
}

std::wstring CompletedLink(const std::wstring& link, const std::wstring& base)
{
    // A blank link is left alone, since resolving it would make a target out of the base alone.
    return base.empty() || Trim(link).empty() ? link : ResolveHyperlinkTarget(link, base);
}

std::vector<FieldRow> RowsOfFields(const ShownObject& shown, const FieldOptions& options)
{
    const std::wstring hotlinkField = Get(As<IHotlinkContainer>(shown.layer), &IHotlinkContainer::get_HotlinkField);
    SubtypeHelperEx subtypes;
    subtypes.CreateSubtypeHelper(shown.table, nullptr);

    std::vector<FieldRow> rows;
    for (const auto& [field, index, info] : VisibleFieldsOf(shown))
    {
        const std::wstring name = Get(field, &IField::get_Name);
        const std::wstring alias = Get(info, &IFieldInfo::get_Alias);
        const FieldType type = Get(field, &IField::get_Type);

        FieldRow& row = rows.emplace_back(FieldRow{alias.empty() ? name : alias});
        row.value = Get(shown.row, &IRow::get_Value, index);
        row.isHighlighted = Get(As<IFieldHighlight>(info), &IFieldHighlight::get_Highlighted);
        // A raster field whose value holds no object has nothing to open, so it does not become a
        // link.
        row.isRaster = options.rasterViewerAllowed && type == FieldType::Raster && ObjectIn(row.value);

        // The first source that gives a text wins: the placeholder, then the subtype's text, then
        // the formatting below. An empty placeholder falls through to that formatting too.
        const auto placeholder = GetPlaceholderText(type, row.value, info);
        row.text = placeholder ? *placeholder : subtypes.GetSubtypeValue(shown.row, name.c_str(), index);
        if (!row.text.empty())
            continue;

        // The test for an empty name keeps a nameless field from matching when the layer names no
        // hotlink field, because both strings would then be equal.
        if (!info)
            row.text = ToText(row.value).value_or(L"");
        else if (const std::wstring text = Get(info, &IFieldInfo::FormatValue, row.value);
                 name.empty() || name != hotlinkField)
            row.text = Trim(text);
        else
        {
            row.text = CompletedLink(text, options.hyperlinkBase);
            // The value follows the text, so that both hold the completed link and not the stored
            // one.
            row.value = Variant(row.text);
        }
    }
    return rows;
}

template <class Result, class Method> std::vector<FieldRow> RowsOfPairs(Result* result, Method getPair)
{
    std::vector<FieldRow> rows;
    Bstr name;
    Bstr value;
    // No count is asked for: the first index that the getter refuses is the normal end of the
    // list.
    for (long index = 0; SUCCEEDED((result->*getPair)(index, name.Put(), value.Put())); ++index)
        rows.push_back({name.Text(), value.Text(), Variant(value.Text())});
    return rows;
}

std::vector<FieldRow> RowsOfRasterPairs(IRasterPairResult* result, bool showsRaster, const FieldOptions& options)
{
    std::vector<FieldRow> rows;
    for (FieldRow& row : RowsOfPairs(result, &IRasterPairResult::GetRasterPair))
    {
        // This text marks the pair that stands for the raster itself. Other pairs pass through
        // unchanged.
        if (row.text == RasterValuePlaceholder)
        {
            if (!showsRaster)
                continue;
            row.text = ResourceText(IDS_VALUE_RASTER);
            row.isRaster = options.rasterViewerAllowed;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<FieldRow> RowsOfProperties(IPropertySet* properties)
{
    Variant nameArray;
    Variant valueArray;
    if (!properties || FAILED(properties->GetNamesAndValues(nameArray.Put(), valueArray.Put())))
        return {};
    const std::vector<Variant> names = ElementsOf(nameArray);
    const std::vector<Variant> values = ElementsOf(valueArray);

    std::vector<FieldRow> rows;
    // The two arrays run in parallel and the shorter one ends the list: three names with two
    // values give two rows.
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
    {
        const auto text = ToText(values[i]);
        // A value that cannot be put into text still gets its row, with an empty text and an empty
        // value.
        rows.push_back({ToText(names[i]).value_or(L""), text.value_or(L""), text ? Variant(*text) : Variant()});
    }
    return rows;
}

} // namespace

// Each member is built from those before it, so this depends on the struct declaring `result`,
// `layer`, `row` and `table` in that order. An object that is no row result is tried as a row
// itself.
ShownObject::ShownObject(IUnknown* object, ITable* shownThrough)
    : result(As<IIdentifyTarget>(object)), layer(Get(result, &IIdentifyTarget::get_Layer)),
      row(Is<IRowResult>(result) ? RowOfResult(result) : As<IRow>(object)), table(Get(row, &IRow::get_Table)),
      nodeTable(shownThrough)
{
}

bool ShownObject::WantsOwnWindow() const noexcept
{
    if (const auto deciding = As<IWindowResult>(result))
        return Get(deciding, &IWindowResult::get_MayShowWindow);
    // Whatever can fill the list stays in the list. A property result could do so too, but gets a
    // window when it is also a form or a picture.
    if (!result || row || Is<IRasterPairResult>(result) || Is<IPairResult>(result) || Is<IListedResult>(result))
        return false;
    return !Is<IPropertyResult>(result) || Is<IFormResult>(result) || Is<IPictureResult>(result);
}

std::vector<FieldRow> FieldRowsOf(const ShownObject& shown, const FieldOptions& options)
{
    // Comes before the row, because a result with raster pairs may have a row as well, whose
    // fields would otherwise be listed in place of the pairs.
    if (const auto rasterPairs = As<IRasterPairResult>(shown.result))
        return RowsOfRasterPairs(rasterPairs, options.hasItemView && shown.row, options);
    if (shown.row)
        return RowsOfFields(shown, options);
    if (const auto pairs = As<IPairResult>(shown.result))
    {
        pairs->ResetPairs();
        return RowsOfPairs(pairs.Get(), &IPairResult::GetPair);
    }
    return RowsOfProperties(Get(As<IPropertyResult>(shown.result), &IPropertyResult::get_Properties));
}

} // namespace zuvo
