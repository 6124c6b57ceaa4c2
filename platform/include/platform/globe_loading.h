// A globe whose service layers are still arriving.
#pragma once

#include "platform/services.h"

// Answered by a globe display. The platform's own layers are there at once; a host that fetches those of a service in
// the background says here how far it has got.
ZUVO_INTERFACE(IGlobeLoading, "64C40D97-98F5-48F1-9134-0111F65B7DF3");
struct IGlobeLoading : IUnknown
{
    // The share that is still to come, from 0 to 1.
    ZUVO_METHOD get_Outstanding(double* share) noexcept = 0;
    ZUVO_METHOD put_Outstanding(double share) noexcept = 0;
};
