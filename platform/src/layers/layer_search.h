#pragma once

#include "core/class_table.h"
#include "platform/find.h"

namespace zuvo::platform
{

// An entry that makes a feature layer searchable. Values are compared as the user reads them, by their subtype, domain
// or format; hidden fields are never searched.
class FeatureSearch : public ISearchableLayer
{
public:
    using Interfaces = InterfaceList<ISearchableLayer>;

    STDMETHODIMP Find(BSTR text, BOOL contains, VARIANT fields, ITrackCancel* tracker,
                      IArray** results) noexcept override;
    STDMETHODIMP get_SearchFields(VARIANT* fields) noexcept override;
};

} // namespace zuvo::platform
