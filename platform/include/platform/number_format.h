// Numbers as the user's regional settings write them.
#pragma once

#include "platform/services.h"

inline constexpr CLSID CLSID_NumericFormat = zuvo::ParseGuid("97B56F87-16D9-4D43-8966-24DF2C705165");
inline constexpr CLSID CLSID_LatitudeLongitudeFormat = zuvo::ParseGuid("00AF67AD-83F2-4606-99AD-2AD2DE0F9B9D");

ZUVO_INTERFACE(INumberFormat, "B9A19B1D-6B8E-41F4-AD6D-DC675C68B3FF");
struct INumberFormat : IUnknown
{
    // From 0 to 9, and always written out; 3 at first.
    ZUVO_METHOD put_Decimals(long decimals) noexcept = 0;

    // E_INVALIDARG for what is not a finite number.
    ZUVO_METHOD ValueToText(double value, BSTR* text) noexcept = 0;
};

// Degrees as in 51°28'12.000"N. At first it writes a longitude, with direction and seconds.
ZUVO_DERIVED_INTERFACE(ILatitudeLongitudeFormat, INumberFormat, "4DC90682-40BA-4F96-991C-450B57E93C61");
struct ILatitudeLongitudeFormat : INumberFormat
{
    ZUVO_METHOD put_IsLatitude(VARIANT_BOOL latitude) noexcept = 0;

    // Without the letter a negative angle has a minus sign.
    ZUVO_METHOD put_ShowsDirection(VARIANT_BOOL shows) noexcept = 0;

    // Without seconds the decimals belong to the minutes.
    ZUVO_METHOD put_ShowsSeconds(VARIANT_BOOL shows) noexcept = 0;
};
