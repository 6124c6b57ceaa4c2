// Links that are kept in a field of a layer's features.
#pragma once

#include "platform/services.h"

ZUVO_INTERFACE(IHotlinkContainer, "B1C5B9F5-8A4C-4A16-BE19-5F3DB7F6ECB1");
struct IHotlinkContainer : IUnknown
{
    // Empty when no field holds links.
    ZUVO_METHOD get_HotlinkField(BSTR* name) noexcept = 0;
};
