#pragma once

#include "platform/layers.h"
#include "zuvoControls/classes.h"

// Identify results, each with the layer in which it was found. An index outside the array gives E_INVALIDARG.
ZUVO_INTERFACE(IIdentifyArray, "676C29D6-BFF9-4749-B44D-D446E5CFB829");
struct IIdentifyArray : IUnknown
{
    ZUVO_METHOD get_Count(long* count) noexcept = 0;

    // Either out-argument may be null.
    ZUVO_METHOD get_Element(long index, IUnknown** object, ILayer** layer) noexcept = 0;
    ZUVO_METHOD Add(IUnknown* object, ILayer* layer) noexcept = 0;
    ZUVO_METHOD Remove(long index) noexcept = 0;
    ZUVO_METHOD RemoveAll() noexcept = 0;
};

// Two limits that a tool's cancel tracker adds to the platform's. A limit of 0 is off; any other takes effect at its
// next start, and once it is reached the tracker says stop.
ZUVO_INTERFACE(ITrackCancelTimeout, "A11F2719-AFE0-4E44-8965-4FCAFEC8F88B");
struct ITrackCancelTimeout : IUnknown
{
    ZUVO_METHOD put_Limit(long milliseconds) noexcept = 0;
    ZUVO_METHOD get_Limit(long* milliseconds) noexcept = 0;
    ZUVO_METHOD get_LimitReached(VARIANT_BOOL* reached) noexcept = 0;
    ZUVO_METHOD StartTimer() noexcept = 0;
    ZUVO_METHOD CheckTimer() noexcept = 0;
};

// Every `ShouldContinue` is a step. The step after the last allowed one reaches the limit.
ZUVO_INTERFACE(ITrackCancelCountOut, "C2BFA162-0B6D-45E0-A287-CFE107CF6931");
struct ITrackCancelCountOut : IUnknown
{
    ZUVO_METHOD put_Limit(long steps) noexcept = 0;
    ZUVO_METHOD get_Limit(long* steps) noexcept = 0;
    ZUVO_METHOD get_LimitReached(VARIANT_BOOL* reached) noexcept = 0;
    ZUVO_METHOD StartCount() noexcept = 0;
    ZUVO_METHOD StepCount() noexcept = 0;
};

// What a host implements to hear of each identify run.
ZUVO_INTERFACE(IIdentifyCallback, "F5E71D17-FE16-4067-8CE7-1D0EB25025F4");
struct IIdentifyCallback : IUnknown
{
    ZUVO_METHOD OnIdentifyStarted() noexcept = 0;
    ZUVO_METHOD OnIdentifyFinished() noexcept = 0;
};

// How a host drives an Identify tool's window and results.
ZUVO_INTERFACE(IIdentifyTool, "532F452D-67D3-40E0-9068-FD40D82EF8EC");
struct IIdentifyTool : IUnknown
{
    // Fills the window from the results, also when it is hidden. With `locateFromRow` the location line shows where
    // the selected result lies, and not where the user clicked.
    ZUVO_METHOD ShowResultsWindow(VARIANT_BOOL show, VARIANT_BOOL flash, VARIANT_BOOL locateFromRow) noexcept = 0;

    // As the layer to identify from.
    ZUVO_METHOD SelectLayer(IUnknown* layer) noexcept = 0;
    ZUVO_METHOD Close() noexcept = 0;
    ZUVO_METHOD ClearResults() noexcept = 0;

    // An `IArray` of identify results, which is copied, or an `IIdentifyArray`, which is kept.
    ZUVO_METHOD putref_Results(IUnknown* results) noexcept = 0;
    ZUVO_METHOD RefreshResultsWindow() noexcept = 0;
    ZUVO_METHOD get_ResultsWindowVisible(VARIANT_BOOL* visible) noexcept = 0;

    // Before the window is first shown: makes it a child of `parent`, without a frame.
    ZUVO_METHOD put_ParentWindow(HWND parent) noexcept = 0;
    ZUVO_METHOD get_ResultsWindow(HWND* window) noexcept = 0;

    // An `IIdentifyCallback`, or null.
    ZUVO_METHOD putref_IdentifyCallback(IUnknown* callback) noexcept = 0;
    ZUVO_METHOD get_TrackCancel(ITrackCancel** tracker) noexcept = 0;

    // A property set with "Name", "Body" and "Geometry"; null unless a feature or row is selected.
    ZUVO_METHOD GetSelectedFeatureRecord(IUnknown** record) noexcept = 0;
    ZUVO_METHOD get_IsFeatureSelected(VARIANT_BOOL* selected) noexcept = 0;
    ZUVO_METHOD FireIdentifyStarted() noexcept = 0;
    ZUVO_METHOD FireIdentifyFinished() noexcept = 0;
};
