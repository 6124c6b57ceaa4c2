#pragma once

#include "platform/services.h"

inline constexpr CLSID CLSID_SelectionSettings = zuvo::ParseGuid("230006F5-F030-416F-9614-86BA0CF4DE7E");

// The user's own preferences for picking features, which hold in every host.
ZUVO_INTERFACE(ISelectionSettings, "5853D273-A0DB-41DD-9501-845950A7148D");
struct ISelectionSettings : IUnknown
{
    ZUVO_METHOD get_ClickTolerance(long* pixels) noexcept = 0;
};
