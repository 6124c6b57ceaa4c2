/*
 * Supplies what locators have in common: describing input and result fields, reading features and
 * their values, and turning scored candidates into an answer. AnswerCandidates runs the search
 * that a derived locator passes in and hands its outcome to Ranked, which drops weak candidates,
 * sorts and shortens the list, and packs each candidate into a property set. If anything throws on
 * the way, the caller gets an error code and can fetch the reason as COM error information.
 */
#include "locators/locator_base.h"

#include "core/arrays.h"
#include "documents/json.h"

#include <algorithm>

namespace zuvo::platform
{
namespace
{

constexpr wchar_t ShapeKey[] = L"Shape";
constexpr long InputLength = 100;
constexpr long ScoreLength = 12;
constexpr std::size_t MostCandidates = 20;

class LocatorField final : public ComObject<ILocatorField>
{
public:
    explicit LocatorField(FieldDefinition field) noexcept : m_field(std::move(field)) {}

    STDMETHODIMP get_Key(BSTR* key) noexcept override { return AnswerWith(key, m_field.key); }
    STDMETHODIMP get_Caption(BSTR* caption) noexcept override { return AnswerWith(caption, m_field.caption); }
    STDMETHODIMP get_Type(FieldType* type) noexcept override { return AnswerWith(type, m_field.type); }
    STDMETHODIMP get_Length(long* length) noexcept override { return AnswerWith(length, m_field.length); }

private:
    const FieldDefinition m_field;
};

// Leaves the text in the thread's COM error object, where GetErrorInfo finds it. If no such object
// can be made, null is set, which clears what an earlier call left. The text is taken by value
// because SetDescription wants a writable string.
void LeaveReason(std::wstring reason) noexcept
{
    ComPtr<ICreateErrorInfo> information;
    if (SUCCEEDED(CreateErrorInfo(information.Put())))
        information->SetDescription(reason.data());
    SetErrorInfo(0, As<IErrorInfo>(information));
}

} // namespace

ComPtr<ILocatorField> LocatorBase::InputField(const std::wstring& caption)
{
    // The caption doubles as the key, which is why InputText looks up a value by caption.
    return Make<LocatorField>(FieldDefinition{caption, caption, InputLength});
}

ComPtr<IArray> LocatorBase::ResultFields(const std::vector<FieldDefinition>& fields)
{
    std::vector all{Make<LocatorField>(FieldDefinition{ShapeKey, ShapeKey, 0, FieldType::Geometry}),
                    Make<LocatorField>(FieldDefinition{ScoreKey, ScoreKey, ScoreLength, FieldType::Integer})};
    for (const FieldDefinition& field : fields)
        all.push_back(Make<LocatorField>(field));
    return MakeArray(all);
}

std::wstring LocatorBase::InputText(IPropertySet* inputs, const std::wstring& caption)
{
    ThrowUnless(inputs, E_INVALIDARG);
    return std::wstring(Trim(ToText(Get(inputs, &IPropertySet::get_Value, caption.c_str())).value_or(L"")));
}

Variant LocatorBase::ValueOf(IFeature* feature, const std::wstring& field)
{
    const long index = Require(Require(feature, &IRow::get_Fields), &IFields::IndexOf, field.c_str());
    // Names the missing field, so that the reason left by AnswerCandidates tells which one the
    // data lacks.
    if (index == NoField)
        Refuse(L"The locator's data has no field \"" + field + L"\".");
    return Require(feature, &IRow::get_Value, index);
}

std::vector<ComPtr<IFeature>> LocatorBase::ReadFeatures() const
{
    std::vector<ComPtr<IFeature>> features;
    const auto cursor = Require(m_definition.readFeatures(), &ITable::Search, nullptr);
    while (const auto feature = As<IFeature>(Require(cursor, &IRowCursor::Next)))
    {
        // A feature whose shape is missing or empty has no bounds and is left out, as it could
        // give no place as a result.
        if (BoundsOf(Get(feature, &IFeature::get_Shape)))
            features.push_back(feature);
    }
    return features;
}

HRESULT LocatorBase::AnswerCandidates(IArray** answer,
                                      const std::function<std::vector<Candidate>()>& search) const noexcept
{
    return Answer(answer, [&] {
        // Caught inside Answer, so that the reason is recorded before the exception thrown again
        // becomes an HRESULT.
        try
        {
            return Ranked(search());
        }
        catch (...)
        {
            const ReadFailure failure = CurrentFailure();
            LeaveReason(failure.reason);
            Throw(failure.code);
        }
    });
}

ComPtr<IArray> LocatorBase::Ranked(std::vector<Candidate> candidates) const
{
    std::erase_if(candidates, [](const Candidate& candidate) { return candidate.score < LowestListedScore; });
    // Stable, so candidates with equal scores keep the order in which the search found them.
    std::ranges::stable_sort(candidates, std::greater(), &Candidate::score);
    // A best score that reaches m_decisiveScore stands alone: if that were 90, scores of 95, 92
    // and 80 would leave just the 95. Otherwise up to 20 remain. The test for an empty list also
    // keeps resize(1) from adding a blank candidate.
    const bool decided = !candidates.empty() && candidates.front().score >= m_decisiveScore;
    candidates.resize(decided ? 1 : std::min(candidates.size(), MostCandidates));

    auto ranked = Create<IArray>(CLSID_ObjectArray);
    for (const Candidate& candidate : candidates)
    {
        const auto values = Create<IPropertySet>(CLSID_PropertySet);
        for (const auto& [key, value] : candidate.values)
            Check(values->put_Value(key.c_str(), value));
        Check(values->put_Value(ShapeKey, Variant(candidate.shape.Get())));
        Check(values->put_Value(ScoreKey, Variant(candidate.score)));
        Check(ranked->Add(values));
    }
    return ranked;
}

} // namespace zuvo::platform
