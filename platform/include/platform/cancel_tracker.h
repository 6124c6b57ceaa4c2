#pragma once

#include "platform/services.h"

inline constexpr CLSID CLSID_CancelTracker = zuvo::ParseGuid("2BEE149B-2A77-480C-A598-EAF9EE2D622E");

// Long work asks `ShouldContinue` between its steps.
ZUVO_INTERFACE(ITrackCancel, "BD5B4195-FE21-48AC-B619-EBCF49DFF48C");
struct ITrackCancel : IUnknown
{
    // The state of the work since the last `ResetLimits`.
    ZUVO_METHOD get_Cancelled(VARIANT_BOOL* cancelled) noexcept = 0;
    ZUVO_METHOD get_CancelledByUser(VARIANT_BOOL* byUser) noexcept = 0;
    ZUVO_METHOD get_QueryCount(long* count) noexcept = 0;
    ZUVO_METHOD get_ElapsedMilliseconds(long* milliseconds) noexcept = 0;

    ZUVO_METHOD Cancel() noexcept = 0;

    // Readies the tracker for new work.
    ZUVO_METHOD ResetLimits() noexcept = 0;
    ZUVO_METHOD ShouldContinue(VARIANT_BOOL* keepGoing) noexcept = 0;

    // What the work tells whoever watches it.
    ZUVO_METHOD get_Activity(BSTR* text) noexcept = 0;
    ZUVO_METHOD put_Activity(const wchar_t* text) noexcept = 0;
    ZUVO_METHOD get_PercentDone(long* percent) noexcept = 0;
    ZUVO_METHOD put_PercentDone(long percent) noexcept = 0;

    // Around a step that must not be cut short; a cancel takes effect afterwards. Calls nest.
    ZUVO_METHOD Suspend() noexcept = 0;
    ZUVO_METHOD Resume() noexcept = 0;
    ZUVO_METHOD get_Suspended(VARIANT_BOOL* suspended) noexcept = 0;

    // Whether the user can cancel with the cancel key; off at first.
    ZUVO_METHOD get_WatchesKeyboard(VARIANT_BOOL* watches) noexcept = 0;
    ZUVO_METHOD put_WatchesKeyboard(VARIANT_BOOL watches) noexcept = 0;
};

// How a host tunes a tracker.
ZUVO_INTERFACE(ITrackCancelAdmin, "6676D22C-7D94-4247-A1D8-2A7FD858E613");
struct ITrackCancelAdmin : IUnknown
{
    // A virtual-key code; Escape at first.
    ZUVO_METHOD get_CancelKey(long* key) noexcept = 0;
    ZUVO_METHOD put_CancelKey(long key) noexcept = 0;

    // The least time between two looks at the keyboard.
    ZUVO_METHOD get_PollMilliseconds(long* milliseconds) noexcept = 0;
    ZUVO_METHOD put_PollMilliseconds(long milliseconds) noexcept = 0;

    // Only keys for this window and its children count; null for any window of the thread.
    ZUVO_METHOD get_Window(HWND* window) noexcept = 0;
    ZUVO_METHOD put_Window(HWND window) noexcept = 0;

    // The tracker of the larger work; when that one stops, so does this.
    ZUVO_METHOD get_Parent(ITrackCancel** parent) noexcept = 0;
    ZUVO_METHOD putref_Parent(ITrackCancel* parent) noexcept = 0;

    // A disabled tracker never says stop.
    ZUVO_METHOD get_Enabled(VARIANT_BOOL* enabled) noexcept = 0;
    ZUVO_METHOD put_Enabled(VARIANT_BOOL enabled) noexcept = 0;
};

namespace zuvo
{

// Without a tracker, or with one that fails, the work goes on.
inline bool KeepGoing(ITrackCancel* tracker) noexcept
{
    VARIANT_BOOL keepGoing = VARIANT_TRUE;
    return !tracker || FAILED(tracker->ShouldContinue(&keepGoing)) || keepGoing != VARIANT_FALSE;
}

} // namespace zuvo
