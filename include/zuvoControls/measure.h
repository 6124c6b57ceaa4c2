#pragma once

#include "zuvoControls/classes.h"

ZUVO_INTERFACE(IMeasureTool, "6A69F9E3-E2B5-43D6-ACE7-5B9600FC71B1");
struct IMeasureTool : IUnknown
{
    // Forgets the measurement under way and the measured map.
    ZUVO_METHOD Reset() noexcept = 0;
};

class MeasureDialogHelperScene;

ZUVO_INTERFACE(IMeasureDialogSceneHelper, "F6DA6E70-8257-43A7-938C-1F3FBD4EBC6B");
struct IMeasureDialogSceneHelper : IUnknown
{
    // Always the same plain object (platform/measure_dialog_helper.h), which goes when this one does.
    ZUVO_METHOD GetHelper(MeasureDialogHelperScene** helper) noexcept = 0;
};
