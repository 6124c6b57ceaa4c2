/*
 * Finds the text that stands for a row. The presenter, a layer or a table, names the display field
 * and may format it, while the row's own table supplies the value and the subtype codes.
 */
#include "data/row_display_text.h"

#include "data/fields.h"
#include "platform/layers.h"
#include "platform/subtypes.h"

using namespace zuvo;

HRESULT ExpressionHelper::GetDisplayField(IUnknown* layer, wchar_t** name) noexcept
{
    return Answer(name, [&] {
        if (const auto features = As<IFeatureLayerInfo>(layer))
            return Require(features, &IFeatureLayerInfo::get_DisplayField);
        const auto table = As<ITable>(layer);
        ThrowUnless(table, E_INVALIDARG);
        return platform::FirstTextField(table);
    });
}

namespace zuvo::platform
{

STDMETHODIMP RowDisplayText::GetDisplayText(IRow* row, BSTR* text) noexcept
{
    return Answer(text, [&] {
        ThrowUnless(row, E_INVALIDARG);
        return DisplayTextOf(row, this);
    });
}

std::wstring DisplayTextOf(IRow* row, IUnknown* presenter)
{
    Bstr name;
    const auto table = Get(row, &IRow::get_Table);
    ExpressionHelper::GetDisplayField(presenter, name.Put());
    // The name comes from the presenter, but the index has to be the one in the row's table, where
    // the value is read.
    const long field = FieldIndexOf(table, name.Get());
    if (field == NoField)
        return {};

    SubtypeHelperEx codes;
    Check(codes.CreateSubtypeHelper(table, nullptr));
    // A subtype's text wins over the field's format; an empty one means that the value itself is
    // shown.
    if (std::wstring text = codes.GetSubtypeValue(row, name.Get(), field); !text.empty())
        return text;

    const Variant value = Require(row, &IRow::get_Value, field);
    const auto info = Get(As<IFieldSettings>(presenter), &IFieldSettings::get_FieldInfo, field);
    // Without settings for the field the value is turned into text as it is, and one that has no
    // text gives an empty string.
    return info ? Require(info, &IFieldInfo::FormatValue, value) : ToText(value).value_or(L"");
}

} // namespace zuvo::platform
