/*
 * Writes numbers as text in the user's regional style, either plain or as degrees with minutes and
 * seconds. ValueToText refuses values that are not finite and passes the rest to the Write of the
 * derived format. Both formats use NumberText, which fixes the digits first and then lets Windows
 * insert the user's decimal point and separators.
 */
#include "platform/number_format.h"

#include "core/class_table.h"
#include "framework/text.h"

#include <cmath>

namespace zuvo::platform
{
namespace
{

std::wstring UserSetting(LCTYPE setting)
{
    wchar_t text[16] = L"";
    GetLocaleInfoW(LOCALE_USER_DEFAULT, setting, text, static_cast<int>(std::size(text)));
    return text;
}

// The settings write "3;2;0" where a number format wants 32, and "3" where it wants 30.
UINT UserGrouping()
{
    UINT grouping = 0;
    for (const wchar_t digit : UserSetting(LOCALE_SGROUPING))
        if (digit != L';')
            grouping = grouping * 10 + (digit - L'0');
    // Here "3;0" is read as 30 and becomes 3, which groups only once. An empty setting stays 0 and
    // groups nothing.
    return grouping % 10 == 0 ? grouping / 10 : grouping * 10;
}

std::wstring NumberText(double value, long decimals, bool grouped)
{
    std::wstring plain = Format(L"%.*f", static_cast<int>(decimals), std::abs(value));
    // The sign is added after rounding, so -0.0004 with 3 decimals becomes 0.000 without a minus.
    // GetNumberFormatW takes only digits, a point and a leading minus, so no regional signs may
    // appear in this text.
    if (value < 0 && plain.find_first_not_of(L"0.") != std::wstring::npos)
        plain.insert(0, 1, L'-');

    constexpr UINT LeadingZero = 1;
    constexpr UINT MinusInFront = 1;
    std::wstring point = UserSetting(LOCALE_SDECIMAL);
    std::wstring separator = UserSetting(LOCALE_STHOUSAND);
    // The format only points at the two strings, which must therefore live until the last call
    // below.
    const NUMBERFMTW format{static_cast<UINT>(decimals),
                            LeadingZero,
                            grouped ? UserGrouping() : 0,
                            point.data(),
                            separator.data(),
                            MinusInFront};

    // The call without a buffer asks for the size, terminator included.
    const int size = GetNumberFormatW(LOCALE_USER_DEFAULT, 0, plain.c_str(), &format, nullptr, 0);
    std::wstring text(size, L'\0');
    if (size == 0 || !GetNumberFormatW(LOCALE_USER_DEFAULT, 0, plain.c_str(), &format, text.data(), size))
        ThrowLastError();
    text.pop_back(); // the terminator
    return text;
}

template <class Interface> class NumberFormat : public ComObject<Interface>
{
public:
    STDMETHODIMP put_Decimals(long decimals) noexcept final
    {
        constexpr long MostDecimals = 9;
        return decimals >= 0 && decimals <= MostDecimals ? Store(m_decimals, decimals) : E_INVALIDARG;
    }

    STDMETHODIMP ValueToText(double value, BSTR* text) noexcept final
    {
        return Answer(text, [&] {
            ThrowUnless(std::isfinite(value), E_INVALIDARG);
            return Write(value, m_decimals);
        });
    }

private:
    // Receives a finite value and between 0 and 9 decimals.
    virtual std::wstring Write(double value, long decimals) const = 0;

    long m_decimals = 3;
};

class NumericFormat final : public NumberFormat<INumberFormat>
{
    std::wstring Write(double value, long decimals) const override { return NumberText(value, decimals, true); }
};

class LatitudeLongitudeFormat final : public NumberFormat<ILatitudeLongitudeFormat>
{
public:
    STDMETHODIMP put_IsLatitude(VARIANT_BOOL latitude) noexcept override { return Store(m_latitude, latitude); }
    STDMETHODIMP put_ShowsDirection(VARIANT_BOOL shows) noexcept override { return Store(m_direction, shows); }
    STDMETHODIMP put_ShowsSeconds(VARIANT_BOOL shows) noexcept override { return Store(m_seconds, shows); }

private:
    std::wstring Write(double value, long decimals) const override
    {
        // Rounded once, to the last digit shown, so that 59.9999 seconds carry into the minutes and degrees.
        const double ticksInLastPart = std::round(std::pow(10, decimals));
        const double ticksInMinute = m_seconds ? 60 * ticksInLastPart : ticksInLastPart;
        // A tick is one unit of the last digit shown. With seconds and no decimals, 1.99999999
        // degrees becomes 7200 ticks, so 120 minutes and 0 seconds, written as 2 degrees. Without
        // seconds and with one decimal, 1.5 degrees becomes 900 ticks, so 90 minutes, written as 1
        // degree and 30.0 minutes.
        const double ticks = std::round(std::abs(value) * 60 * ticksInMinute);
        const double minutes = std::floor(ticks / ticksInMinute);
        const double lastPart = std::fmod(ticks, 60 * ticksInLastPart) / ticksInLastPart;

        std::wstring text = Format(L"%.0f\u00B0", std::floor(minutes / 60));
        if (m_seconds)
            text += Format(L"%02.0f'", std::fmod(minutes, 60));
        // The last part is already rounded to the digits shown, so NumberText cannot lift 9.99 to
        // 10 after the padding zero was chosen.
        text += (lastPart < 10 ? L"0" : L"") + NumberText(lastPart, decimals, false) + (m_seconds ? L'"' : L'\'');

        // A value that rounds to nothing counts as positive and gets no minus, S or W.
        const bool negative = value < 0 && ticks > 0;
        if (!m_direction)
            return negative ? L'-' + text : text;
        // The flag serves as an index: 0 picks N or E, 1 picks S or W.
        return text + (m_latitude ? L"NS" : L"EW")[negative];
    }

    bool m_latitude = false;
    bool m_direction = true;
    bool m_seconds = true;
};

const PlatformClass numericClass(CLSID_NumericFormat, CreateInstanceOf<NumericFormat>);
const PlatformClass angleClass(CLSID_LatitudeLongitudeFormat, CreateInstanceOf<LatitudeLongitudeFormat>);

} // namespace
} // namespace zuvo::platform
