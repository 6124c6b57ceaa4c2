/*
 * Turns the rows chosen in the Find window into object arrays for commands. The rows come from a
 * shared state object, are copied into a vector, and each gathering then asks a row which result
 * interfaces it supports. A feature result is tried first and a plain shape result after it.
 * Layers and labels are added next to their objects, so equal indexes belong together.
 */
#include "find/chosen_rows.h"

#include "framework/text.h"
#include "platform/field_settings.h"
#include "platform/find.h"
#include "platform/identify.h"
#include "platform/layer_display_state.h"
#include "zuvoControls/find.h"

namespace zuvo
{
namespace
{

void AddIfPresent(const Gathered& gathered, IUnknown* object)
{
    if (object)
        Check(gathered.objects->Add(object));
}

void AddLabeled(const Gathered& gathered, IGeometry* shape, const std::wstring& label)
{
    AddIfPresent(gathered, shape);
    // The label is added just when the shape was, since a label for a missing shape would shift
    // those after it. Without a label array, shapes are gathered alone.
    if (shape && gathered.labels)
        Check(gathered.labels->Add(label.c_str()));
}

// Nothing when the display field is null.
std::optional<std::wstring> DisplayTextOf(IFeature* feature, IFeatureLayerInfo* layer)
{
    // The layer's own display text has precedence; an empty one leads on to the display field.
    if (auto text = Get(As<IRowDisplayText>(layer), &IRowDisplayText::GetDisplayText, feature); !text.empty())
        return text;

    Bstr name;
    ExpressionHelper::GetDisplayField(layer, name.Put());
    long field = NoField;
    if (const auto fields = Get(As<ITable>(layer), &ITable::get_Fields))
        fields->IndexOf(name.Text().c_str(), &field);
    const Variant value = Get(feature, &IRow::get_Value, field);
    if (value.vt == VT_NULL)
        return std::nullopt;
    // A value that cannot be turned into text gives an empty label, which is kept. Just a null
    // value makes LabelOf fall back on the object id.
    return ToText(value).value_or(L"");
}

std::wstring LabelOf(IFeature* feature, ILayer* layer)
{
    const auto featureLayer = As<IFeatureLayerInfo>(layer);
    if (auto text = featureLayer ? DisplayTextOf(feature, featureLayer) : std::nullopt)
        return *text;
    const std::wstring id = std::to_wstring(Get(feature, &IRow::get_ObjectId));
    // For a layer "Roads" and the object id 17 this is "Roads 17"; without a layer it is "17".
    return layer ? Format(L"%s %s", Get(layer, &ILayer::get_Name), id) : id;
}

ComPtr<IUnknown> IdentifyObjectFor(IFeatureFindResult* result)
{
    const auto feature = Get(result, &IFeatureFindResult::get_Feature);
    const auto layer = Get(result, &IFeatureFindResult::get_Layer);
    const auto object = feature && layer ? TryCreate<IFeatureResult>(CLSID_FeatureIdentifyObject) : nullptr;
    // Also the way out when the feature or layer is missing or the object could not be made: the
    // next line uses the object unchecked. The feature is put in after the layer has been
    // accepted.
    if (!Get(As<IIdentifyTarget>(object), &IIdentifyTarget::AcceptsLayer, layer))
        return nullptr;
    object->putref_Feature(feature);
    return As<IUnknown>(object);
}

} // namespace

ChosenRows ReadChosenRows() noexcept
{
    const auto state = TryCreate<IChosenFindRows>(CLSID_LayerDisplayState);
    Variant value;
    // A state that cannot be read leaves wasRead false. One that was read but holds something
    // other than an object gives true with null rows, so callers can tell the two apart.
    if (!state || FAILED(state->get_ChosenRows(value.Put())))
        return {};
    return {true, value.vt == VT_UNKNOWN ? As<IObjectSet>(value.punkVal) : nullptr};
}

std::vector<ComPtr<IUnknown>> RowsIn(IObjectSet* rows)
{
    std::vector<ComPtr<IUnknown>> all;
    // The set keeps its own reading position, which an earlier reader may have left at the end.
    // Copying the rows first also frees the gathering loops from that position.
    rows->Reset();
    for (ComPtr<IUnknown> row; rows->Next(row.Put()) == S_OK;)
        all.push_back(row);
    return all;
}

Gathered CollectAddressShapes(IObjectSet* rows, bool withTexts)
{
    Gathered gathered;
    if (withTexts)
        gathered.labels = Create<IStringArray>(CLSID_StringArray);
    for (const auto& row : RowsIn(rows))
    {
        const auto address = As<ICorvaneAddressFindData>(row);
        AddLabeled(gathered, Get(address, &ICorvaneAddressFindData::get_Shape),
                   Get(address, &ICorvaneAddressFindData::get_Text));
    }
    return gathered;
}

Gathered CollectResultFeatures(IObjectSet* rows, bool takeRows)
{
    Gathered gathered;
    for (const auto& row : RowsIn(rows))
    {
        const auto result = As<IFeatureFindResult>(row);
        const auto feature = Get(result, &IFeatureFindResult::get_Feature);
        // When rows are wanted, a feature result must have its feature, and another row must be a
        // globe result. Rows that fail this are not dropped here but go on to the shape branches,
        // so a plain shape result still gives its shape.
        if (takeRows && (result ? feature != nullptr : Is<IGlobeFindResult>(row)))
            AddIfPresent(gathered, row);
        else if (result)
            AddIfPresent(gathered, Get(feature, &IFeature::get_Shape));
        else
            AddIfPresent(gathered, Get(As<IShapeFindResult>(row), &IShapeFindResult::get_Shape));
    }
    return gathered;
}

Gathered CollectResultItems(IObjectSet* rows)
{
    Gathered gathered;
    gathered.layers = Create<IArray>(CLSID_ObjectArray);
    for (const auto& row : RowsIn(rows))
    {
        const auto result = As<IFeatureFindResult>(row);
        const auto feature = Get(result, &IFeatureFindResult::get_Feature);
        const auto layer = Get(result, &IFeatureFindResult::get_Layer);
        // Both or neither: the two arrays are read in pairs.
        if (feature && layer)
        {
            Check(gathered.objects->Add(feature));
            Check(gathered.layers->Add(layer));
        }
    }
    return gathered;
}

Gathered CollectIdentifyObjects(IObjectSet* rows)
{
    Gathered gathered;
    for (const auto& row : RowsIn(rows))
    {
        if (const auto result = As<IFeatureFindResult>(row))
        {
            // A feature result is not an identify object itself, so a new one is made for it. A
            // shape result below is handed over as it is, provided that it accepts its own layer.
            AddIfPresent(gathered, IdentifyObjectFor(result));
        }
        else if (const auto shape = As<IShapeFindResult>(row))
        {
            if (Get(As<IIdentifyTarget>(row), &IIdentifyTarget::AcceptsLayer, Get(shape, &IShapeFindResult::get_Layer)))
                AddIfPresent(gathered, row);
        }
    }
    return gathered;
}

Gathered CollectLabeledShapes(IObjectSet* rows)
{
    Gathered gathered;
    gathered.labels = Create<IStringArray>(CLSID_StringArray);
    for (const auto& row : RowsIn(rows))
    {
        const auto result = As<IFeatureFindResult>(row);
        if (const auto feature = Get(result, &IFeatureFindResult::get_Feature))
        {
            AddLabeled(gathered, Get(feature, &IFeature::get_Shape),
                       LabelOf(feature, Get(result, &IFeatureFindResult::get_Layer)));
        }
        else if (!result)
        {
            AddLabeled(gathered, Get(As<IShapeFindResult>(row), &IShapeFindResult::get_Shape),
                       Get(As<IFindResultText>(row), &IFindResultText::get_Text));
        }
    }
    return gathered;
}

} // namespace zuvo
