#pragma once

#include "core/class_table.h"
#include "platform/locators.h"

#include <functional>

namespace zuvo::platform
{

// What the file of any locator says.
struct LocatorDefinition
{
    ComPtr<ILocatorName> nameObject;
    std::wstring name;
    std::wstring kind = AddressLocatorKind;
    long minimumScore = 85;

    // Throws when the data cannot be read.
    std::function<ComPtr<IFeatureTable>()> readFeatures = {};
};

struct FieldDefinition
{
    std::wstring key;
    std::wstring caption;
    long length;
    FieldType type = FieldType::Text;
};

struct Candidate
{
    long score;
    ComPtr<IGeometry> shape;
    std::vector<std::pair<std::wstring, Variant>> values;
};

// Matches the given fields of each feature. With a caption for it, one input takes all their values.
ComPtr<ILocator> MakeFeatureLocator(LocatorDefinition definition, std::vector<FieldDefinition> fields,
                                    std::optional<std::wstring> singleLineCaption);

// Places house numbers `offset` beside the lines of streets, and finds where two streets cross.
ComPtr<ILocator> MakeStreetLocator(LocatorDefinition definition, double offset);

class LocatorBase
    : public ComObject<ILocator, IDataset, IReopenableLocator, IAddressInputs, ICandidateSearch, ILocatorScoring>
{
public:
    // A candidate below this is not worth a row.
    static constexpr long LowestListedScore = 55;

    STDMETHODIMP get_Description(BSTR* description) noexcept final { return get_Name(description); }
    STDMETHODIMP get_Kind(BSTR* kind) noexcept final { return AnswerWith(kind, m_definition.kind); }
    STDMETHODIMP get_Name(BSTR* name) noexcept final { return AnswerWith(name, m_definition.name); }
    STDMETHODIMP get_NameObject(ILocatorName** name) noexcept final
    {
        return AnswerWith(name, m_definition.nameObject);
    }
    STDMETHODIMP get_MinimumScore(long* score) noexcept final { return AnswerWith(score, m_definition.minimumScore); }
    STDMETHODIMP put_DecisiveScore(long score) noexcept final { return Store(m_decisiveScore, score); }

protected:
    explicit LocatorBase(LocatorDefinition definition) noexcept : m_definition(std::move(definition)) {}

    static ComPtr<ILocatorField> InputField(const std::wstring& caption);

    // The shape and the score, then the given ones.
    static ComPtr<IArray> ResultFields(const std::vector<FieldDefinition>& fields);

    // Empty for an input that is not there.
    static std::wstring InputText(IPropertySet* inputs, const std::wstring& caption);

    // Throws when the feature has no such field.
    static Variant ValueOf(IFeature* feature, const std::wstring& field);

    // Those that have a shape, read anew at each call.
    std::vector<ComPtr<IFeature>> ReadFeatures() const;

    // The whole body of a search. The reason of a failure becomes the thread's error information.
    HRESULT AnswerCandidates(IArray** answer, const std::function<std::vector<Candidate>()>& search) const noexcept;

private:
    ComPtr<IArray> Ranked(std::vector<Candidate> candidates) const;

    const LocatorDefinition m_definition;
    long m_decisiveScore = UnreachableScore;
};

} // namespace zuvo::platform
