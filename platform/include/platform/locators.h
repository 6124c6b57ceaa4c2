// Locators, which turn a typed address into scored candidates. Each interface but `ILocator` is a capability that a
// locator may lack.
#pragma once

#include "platform/collections.h"
#include "platform/data.h"

// The kind of the locators that find addresses.
inline constexpr wchar_t AddressLocatorKind[] = L"Address";

// The keys of the result fields that have a meaning of their own.
inline constexpr wchar_t ScoreKey[] = L"Score";
inline constexpr wchar_t PercentAlongKey[] = L"Pct_along";

// Scores run from 0 to 100.
inline constexpr long UnreachableScore = 101;

// Stands for a locator without opening it.
ZUVO_INTERFACE(ILocatorName, "B5216117-52A0-43F5-954B-4805F4CFB6A8");
struct ILocatorName : IUnknown
{
    ZUVO_METHOD get_Name(BSTR* name) noexcept = 0;
    ZUVO_METHOD Open(IUnknown** locator) noexcept = 0;
};

// A locator with a name of its own also answers `IDataset`.
ZUVO_INTERFACE(ILocator, "B755FE62-6BEC-4FDE-917B-6D393E332116");
struct ILocator : IUnknown
{
    ZUVO_METHOD get_Description(BSTR* description) noexcept = 0;
    ZUVO_METHOD get_Kind(BSTR* kind) noexcept = 0;
};

ZUVO_INTERFACE(IReopenableLocator, "F82E4219-8C8D-45FE-9138-F52FB2395DF1");
struct IReopenableLocator : IUnknown
{
    ZUVO_METHOD get_NameObject(ILocatorName** name) noexcept = 0;
};

// An input or a result of a locator; lists of them are arrays. An input and a candidate's shape go by their field's
// caption, a candidate's other values by their field's key.
ZUVO_INTERFACE(ILocatorField, "42D4CFF3-E081-46F5-A767-CC2979C6F28F");
struct ILocatorField : IUnknown
{
    ZUVO_METHOD get_Key(BSTR* key) noexcept = 0;
    ZUVO_METHOD get_Caption(BSTR* caption) noexcept = 0;
    ZUVO_METHOD get_Type(FieldType* type) noexcept = 0;

    // In characters.
    ZUVO_METHOD get_Length(long* length) noexcept = 0;
};

ZUVO_INTERFACE(IAddressInputs, "EF326594-B600-465A-BE0E-9CD6D8287E26");
struct IAddressInputs : IUnknown
{
    ZUVO_METHOD get_InputFields(IArray** fields) noexcept = 0;
};

// A locator that takes the whole address in one input.
ZUVO_INTERFACE(ISingleLineInput, "695C6F70-2A34-4C5E-9347-958A874B323A");
struct ISingleLineInput : IUnknown
{
    ZUVO_METHOD get_SingleLineField(ILocatorField** field) noexcept = 0;
};

ZUVO_INTERFACE(ICandidateSearch, "8F70E40D-F0A2-4074-A558-2B452A0C072D");
struct ICandidateSearch : IUnknown
{
    ZUVO_METHOD get_ResultFields(IArray** fields) noexcept = 0;

    // Property sets, the best first. A failure may leave its reason as the thread's error information.
    ZUVO_METHOD FindCandidates(IPropertySet* inputs, IArray** candidates) noexcept = 0;
};

ZUVO_INTERFACE(ILocatorScoring, "4E8FBCE7-A794-40D9-B8FE-8878EF93E68E");
struct ILocatorScoring : IUnknown
{
    // From this score on a candidate counts as a match.
    ZUVO_METHOD get_MinimumScore(long* score) noexcept = 0;

    // A best candidate that reaches this score is the only answer. At first it is `UnreachableScore`.
    ZUVO_METHOD put_DecisiveScore(long score) noexcept = 0;
};

// A locator whose candidates have other fields for some inputs, as for the crossing of two streets.
ZUVO_INTERFACE(IAlternateFields, "B6C28B78-88A8-44E4-A0AF-02AEC746B234");
struct IAlternateFields : IUnknown
{
    ZUVO_METHOD AppliesTo(IPropertySet* inputs, VARIANT_BOOL* applies) noexcept = 0;
    ZUVO_METHOD get_AlternateFields(IArray** fields) noexcept = 0;
};

// Like `FindCandidates`, for the inputs that have alternate fields too.
ZUVO_INTERFACE(IAlternateSearch, "46663F0C-56F5-4D56-99F3-812796667B47");
struct IAlternateSearch : IUnknown
{
    ZUVO_METHOD FindAnyCandidates(IPropertySet* inputs, IArray** candidates) noexcept = 0;
};
