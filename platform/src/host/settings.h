#pragma once

#include "platform/collections.h"

namespace zuvo::platform
{

// A host's named settings, without regard to case. The defaults switch every function of the tools on.
class Settings
{
public:
    Settings();

    // Empty for an unknown name.
    Variant Value(const wchar_t* name) const;

    // The default stands in for a value that is no number.
    long Number(const wchar_t* name) const;

    // An empty value brings the default back. False when nothing changes.
    bool Set(const wchar_t* name, const VARIANT& value);

private:
    const ComPtr<IPropertySet> m_defaults;
    const ComPtr<IPropertySet> m_values;
};

} // namespace zuvo::platform
