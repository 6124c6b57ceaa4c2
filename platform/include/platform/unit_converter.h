// Lengths, units and locations as texts. The caller frees every text.
#pragma once

#include "platform/units.h"

struct IMap;

// Where a unit is a `long`, it is a `zuvoUnits` code or one of these.
namespace LocationFormat
{
inline constexpr long DegreesMinutesSeconds = 13;
inline constexpr long Mgrs = 14;
inline constexpr long UsNationalGrid = 15;
inline constexpr long DegreesDecimalMinutes = 16;
inline constexpr long Utm = 17;
} // namespace LocationFormat

enum class LetterCase : long
{
    Title = 0,
    Lower = 1,
};

// A position on WGS 1984 to the metre, as "30UXC7641105152" (MGRS), "30U XC 76411 05152" (U.S. National Grid) or
// "30n 676411 5705153" (UTM, where the letter is the hemisphere). Around the poles the polar grid takes over, which
// has no zones. E_INVALIDARG for another format, or a position that is not on the earth.
ZUVO_PLATFORM_API HRESULT GetGridReference(double longitude, double latitude, long format, BSTR* text) noexcept;

std::wstring AsString(zuvoAreaUnits unit, bool capitalized, bool plural);

class CUnitConverter
{
public:
    virtual ~CUnitConverter() = default;

    // The decimals of a number, or of an angle's last part.
    void put_Precision(int decimals) noexcept { m_precision = decimals; }

    // As `ConvertLength`; every location format counts as degrees.
    double ConvertLinear(double value, long from, long to) const noexcept;

    HRESULT GetLinearUnitText(long unit, LetterCase letters, VARIANT_BOOL plural, BSTR* text) const noexcept;
    HRESULT GetAreaUnitText(long unit, LetterCase letters, VARIANT_BOOL plural, BSTR* text) const noexcept;

    // For a value that is in `unit` already.
    HRESULT FormatValue(double value, long unit, VARIANT_BOOL withUnitText, BSTR* text) const noexcept;

    // The texts of x, of y and of the unit; an out-argument may be null. A grid reference is all in the first. S_FALSE,
    // with the coordinates as they are and their own unit's name, when they cannot be expressed in `unit`.
    HRESULT FormatMapLocation(IMap* map, double x, double y, long unit, BSTR* xText, BSTR* yText,
                              BSTR* unitText) const noexcept;
    HRESULT FormatLongitudeLatitude(double longitude, double latitude, long unit, BSTR* xText, BSTR* yText,
                                    BSTR* unitText) const noexcept;

private:
    int m_precision = 3;
};
