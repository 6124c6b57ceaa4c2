/*
 * Keeps named settings in two property sets: the defaults, filled once by the constructor, and the
 * values set since. A lookup tries the set values first and takes the default on VT_EMPTY, so
 * storing an empty value uncovers the default again. Set compares what a lookup yields before and
 * after, not what is stored: putting the long 4 into a fresh IdentifySearchTolerance returns
 * false.
 */
#include "host/settings.h"

#include "platform/host_settings.h"

namespace zuvo::platform
{
namespace
{

constexpr std::pair<const wchar_t*, bool> DefaultSwitches[] = {
    {L"Display Hyperlink Symbols", true},
    {L"UseTransparentTips", true},
    {L"IdentifyAllowRelationshipClasses", true},
    {L"IdentifyCopyAdditionalInfo", true},
    {L"IdentifyAllowHyperlinks", true},
    {L"IdentifyRasterViewer", true},
    {L"IdentifySortFields", false},
    {L"SwipeSingleLayer", true},
    {L"FlickerSingleLayer", true},
};

// Tolerances are in pixels and times in milliseconds.
constexpr std::pair<const wchar_t*, long> DefaultNumbers[] = {
    {L"HyperlinkCacheSize", 5000},
    {L"HyperlinkSearchTolerance", 4},
    {L"HyperLinkTipDelay", 100},
    {L"IdentifySearchTolerance", 4},
    {L"IdentifyTimeout", 30000},
    {L"IdentifyMaxPerLayer", 10001}, // the count at which a layer is cut off, so 10,000 pass
    {L"MeasureFeatureSearchTolerance", 4},
    {HostSetting::SearchTolerance, 4},
    {HostSetting::FlashMilliseconds, 350},
};

bool AreEqual(Variant a, Variant b) noexcept
{
    // Without this test VarCmp could convert between types and find different ones equal.
    if (a.vt != b.vt)
        return false;
    // Objects are equal by identity, not by content.
    if (a.vt == VT_UNKNOWN || a.vt == VT_DISPATCH)
        return SameObject(ObjectIn(a), ObjectIn(b));
    // Any other outcome, a failed comparison or VARCMP_NULL included, counts as a difference.
    return VarCmp(&a, &b, LOCALE_INVARIANT, 0) == static_cast<HRESULT>(VARCMP_EQ);
}

} // namespace

Settings::Settings()
    : m_defaults(Create<IPropertySet>(CLSID_PropertySet)), m_values(Create<IPropertySet>(CLSID_PropertySet))
{
    for (const auto& [name, value] : DefaultSwitches)
        Check(m_defaults->put_Value(name, Variant(value)));
    for (const auto& [name, value] : DefaultNumbers)
        Check(m_defaults->put_Value(name, Variant(value)));
}

Variant Settings::Value(const wchar_t* name) const
{
    ThrowUnless(name, E_POINTER);
    const Variant value = Get(m_values, &IPropertySet::get_Value, name);
    return value.vt != VT_EMPTY ? value : Get(m_defaults, &IPropertySet::get_Value, name);
}

long Settings::Number(const wchar_t* name) const
{
    // The default is read as a long without a test of its type, so the name must be one of
    // DefaultNumbers.
    return ToLong(Value(name)).value_or(Get(m_defaults, &IPropertySet::get_Value, name).lVal);
}

bool Settings::Set(const wchar_t* name, const VARIANT& value)
{
    const Variant before = Value(name);
    Check(m_values->put_Value(name, value));
    return !AreEqual(before, Value(name));
}

} // namespace zuvo::platform
