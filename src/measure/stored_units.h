// The units that the user chose last, kept in the registry.
#pragma once

#include "platform/services.h"

namespace zuvo
{

class StoredUnit
{
public:
    static constexpr long Absent = -1;

    explicit constexpr StoredUnit(const wchar_t* name) noexcept : m_name(name) {}

    long Read(long fallback = Absent) const noexcept
    {
        const long code = GetRegInt(Key, m_name, Absent, HKEY_CURRENT_USER);
        return code != Absent ? code : fallback;
    }

    // An unknown unit is no choice, and leaves the stored one alone.
    void Write(long code) const noexcept
    {
        if (code != 0)
            WriteRegInt(Key, m_name, code, HKEY_CURRENT_USER);
    }

private:
    static constexpr wchar_t Key[] = L"Software\\ZUVO\\Controls\\Commands\\MapInquiry\\MeasureDialog";

    const wchar_t* m_name;
};

inline constexpr StoredUnit StoredDistanceUnit(L"MeasureDistanceUnit");
inline constexpr StoredUnit StoredAreaUnit(L"MeasureAreaUnit");

} // namespace zuvo
