#pragma once

#include "zuvoControls/classes.h"

ZUVO_INTERFACE(IMeasureTool, "6A69F9E3-E2B5-43D6-ACE7-5B9600FC71B1");
struct IMeasureTool : IUnknown
{
    // Forgets the measurement under way and the measured map.
    ZUVO_METHOD Reset() noexcept = 0;
};
