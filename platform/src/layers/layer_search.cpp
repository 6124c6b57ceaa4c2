/*
 * Text search over the features of a layer. Find picks the fields that are visible, can hold text
 * and were asked for, then walks the rows and compares each field as the user would see it: the
 * name behind a code, the string itself, or the formatted value. Pattern holds the folded search
 * text and spares the costly formatting where no match is possible.
 */
#include "layers/layer_search.h"

#include "framework/text.h"
#include "platform/field_settings.h"
#include "platform/subtypes.h"

#include <algorithm>

namespace zuvo::platform
{
namespace
{

// Field name and matched text are fixed when found, while the layer's name is asked for at each
// call and follows a renaming.
class FeatureFindResult final : public ComObject<IFindResultText, IFeatureFindResult>
{
public:
    FeatureFindResult(ComPtr<ILayer> layer, ComPtr<IFeature> feature, std::wstring field, std::wstring text) noexcept
        : m_layer(std::move(layer)), m_feature(std::move(feature)), m_field(std::move(field)), m_text(std::move(text))
    {
    }

    STDMETHODIMP get_Text(BSTR* text) noexcept override { return AnswerWith(text, m_text); }
    STDMETHODIMP get_FieldName(BSTR* name) noexcept override { return AnswerWith(name, m_field); }
    STDMETHODIMP get_LayerName(BSTR* name) noexcept override { return m_layer->get_Name(name); }
    STDMETHODIMP get_Feature(IFeature** feature) noexcept override { return AnswerWith(feature, m_feature); }
    STDMETHODIMP get_Layer(ILayer** layer) noexcept override { return AnswerWith(layer, m_layer); }

private:
    const ComPtr<ILayer> m_layer;
    const ComPtr<IFeature> m_feature;
    const std::wstring m_field;
    const std::wstring m_text;
};

struct SearchField
{
    // The position in the table's fields, which also finds the field's settings and its value in a
    // row.
    long index;
    std::wstring name;
    ComPtr<IFieldInfo> info;
    bool mayBeCoded;
};

std::vector<SearchField> SearchFieldsOf(IFeatureLayerInfo* layer)
{
    const auto table = Get(layer, &IFeatureLayerInfo::get_FeatureTable);
    const auto fields = Get(table, &ITable::get_Fields);
    const bool hasSubtypes = !Get(As<ISubtypes>(table), &ISubtypes::get_SubtypeField).empty();
    std::vector<SearchField> searchable;
    for (long index = 0, count = Get(fields, &IFields::get_Count); index < count; ++index)
    {
        const auto field = Require(fields, &IFields::get_Field, index);
        const auto info = Require(As<IFieldSettings>(layer), &IFieldSettings::get_FieldInfo, index);
        const FieldType type = Get(field, &IField::get_Type);
        const bool hasText = type != FieldType::Geometry && type != FieldType::Blob && type != FieldType::Raster;
        if (hasText && Get(info, &IFieldInfo::get_Visible))
        {
            // With subtypes any field may have a domain that depends on the row, so all count as
            // coded. Otherwise only a field with a domain of its own does.
            searchable.push_back(
                {index, Get(field, &IField::get_Name), info, hasSubtypes || Get(field, &IField::get_Domain)});
        }
    }
    return searchable;
}

class Pattern
{
public:
    // Numbers contain no letter but the e of an exponent. After folding, "12.5" and "1E5" can fit
    // a number and "road" cannot. m_text is declared before m_fitsNumbers, which reads it while
    // being built.
    Pattern(std::wstring_view text, bool contains)
        : m_text(Folded(std::wstring(text))), m_contains(contains),
          m_fitsNumbers(std::ranges::none_of(m_text, [](wchar_t c) { return c != L'e' && IsCharAlphaW(c); }))
    {
    }

    // Formatting numbers is the dearest part of a search, and of no use for a word.
    bool CanMatch(const VARIANT& value) const noexcept
    {
        // Strings need no formatting, and a formatted date may contain letters, so neither is
        // ruled out.
        return m_fitsNumbers || value.vt == VT_BSTR || value.vt == VT_DATE;
    }

    bool Matches(const std::wstring& value) const
    {
        // An empty value does not match even an empty pattern. The length test is valid before
        // folding because folding keeps the length.
        if (value.empty() || value.size() < m_text.size())
            return false;
        return m_contains ? Folded(value).find(m_text) != std::wstring::npos : Folded(value) == m_text;
    }

private:
    static std::wstring Folded(std::wstring text) noexcept
    {
        // Lowers the characters in place, so the size stays as it was.
        CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
        return text;
    }

    const std::wstring m_text;
    const bool m_contains;
    const bool m_fitsNumbers;
};

// Empty when the value cannot match anyway.
std::wstring TextToCompare(IRow* row, const SearchField& field, const SubtypeHelperEx& codes, const Pattern& pattern)
{
    if (field.mayBeCoded)
    {
        // A name found for the code replaces it: a value 2 shown as "Paved" is found by "Paved",
        // not by "2".
        if (std::wstring name = codes.GetSubtypeValue(row, field.name.c_str(), field.index); !name.empty())
            return name;
    }
    const Variant value = Require(row, &IRow::get_Value, field.index);
    if (value.vt == VT_BSTR)
        return std::wstring(TextOf(value.bstrVal));
    return pattern.CanMatch(value) ? Get(field.info, &IFieldInfo::FormatValue, value) : std::wstring();
}

} // namespace

STDMETHODIMP FeatureSearch::get_SearchFields(VARIANT* fields) noexcept
{
    return Answer(fields, [&] {
        std::vector<std::wstring> names;
        for (const SearchField& field : SearchFieldsOf(As<IFeatureLayerInfo>(this)))
            names.push_back(field.name);
        // With no fields the answer is an empty variant, not an array without elements.
        return names.empty() ? Variant() : Variant::ArrayOf(names);
    });
}

STDMETHODIMP FeatureSearch::Find(BSTR text, BOOL contains, VARIANT fields, ITrackCancel* tracker,
                                 IArray** results) noexcept
{
    return Answer(results, [&] {
        const auto layer = As<IFeatureLayerInfo>(this);
        const std::vector<Variant> wanted = ElementsOf(fields);
        std::vector<SearchField> searched = SearchFieldsOf(layer);
        // Drops the fields not named by the caller, ignoring case. An empty list of names
        // therefore searches nothing.
        std::erase_if(searched, [&](const SearchField& field) {
            return std::ranges::none_of(
                wanted, [&](const Variant& name) { return EqualsNoCase(ToText(name).value_or(L""), field.name); });
        });

        auto found = Create<IArray>(CLSID_ObjectArray);
        // Returns before a cursor is opened, since no row could match.
        if (searched.empty())
            return found;
        SubtypeHelperEx codes;
        Check(codes.CreateSubtypeHelper(Get(layer, &IFeatureLayerInfo::get_FeatureTable), nullptr));
        const Pattern pattern(TextOf(text), contains);
        const auto cursor = Require(layer, &IFeatureLayerInfo::SearchFeatures, nullptr);
        // The tracker is asked before each row is fetched, and a stop returns what was found so
        // far. Next ends the loop with a success code other than S_OK, while a failure leaves
        // through Check.
        for (ComPtr<IRow> row; KeepGoing(tracker) && Check(cursor->Next(row.Put())) == S_OK;)
        {
            for (const SearchField& field : searched)
            {
                std::wstring value = TextToCompare(row, field, codes, pattern);
                // There is no break after a match, so a row gives one result for each field that
                // matches.
                if (!pattern.Matches(value))
                    continue;
                const auto result = Make<FeatureFindResult>(layer, As<IFeature>(row), field.name, std::move(value));
                Check(found->Add(result->Unknown()));
            }
        }
        return found;
    });
}

} // namespace zuvo::platform
