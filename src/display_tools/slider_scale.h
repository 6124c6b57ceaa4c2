#pragma once

#include <string>

namespace zuvo
{

enum class SliderMode : long
{
    Signed = 1,  // -100 to 100
    Percent = 2, // 0 to 100
};

// The arithmetic of a vertical slider whose position 0, at the top, stands for 100.
class SliderScale
{
public:
    SliderScale(SliderMode mode, long trackLength) noexcept;

    long LastPosition() const noexcept { return m_length - 1; }
    long Clamp(long value) const noexcept;
    long ValueToPosition(long value) const noexcept;
    long PositionToValue(long position) const noexcept;
    std::wstring Label(long value) const;

private:
    bool m_signed;
    long m_length;
};

} // namespace zuvo
