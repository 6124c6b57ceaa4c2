#include "display_tools/slider_scale.h"

#include "framework/text.h"

#include <algorithm>

namespace zuvo
{
namespace
{

constexpr long Full = 100;

// On a shorter track the conversions would divide by zero.
constexpr long ShortestTrack = 4;

// How much of `Full` a position is along `steps` steps, rounded.
long PercentOf(long position, long steps) noexcept
{
    return (2 * Full * position + steps) / (2 * steps);
}

} // namespace

SliderScale::SliderScale(SliderMode mode, long trackLength) noexcept
    : m_signed(mode == SliderMode::Signed), m_length(std::max(trackLength, ShortestTrack))
{
}

long SliderScale::Clamp(long value) const noexcept
{
    return std::clamp(value, m_signed ? -Full : 0, Full);
}

long SliderScale::ValueToPosition(long value) const noexcept
{
    const long span = m_signed ? m_length / 2 : m_length;
    const long position = ((Full - value) * span + value - Full / 2) / Full;
    return m_signed ? position + (value >= 0 ? m_length % 2 : 0) + (value > 0 ? 1 : 0) : position;
}

long SliderScale::PositionToValue(long position) const noexcept
{
    if (!m_signed)
        return Full - PercentOf(position, m_length - 1);

    // The two or three positions in the middle all stand for 0.
    const long half = m_length / 2 - 1;
    if (position > half)
        --position;
    if (position > half)
        position -= m_length % 2;
    return Full - PercentOf(position, half);
}

std::wstring SliderScale::Label(long value) const
{
    return Format(m_signed ? L"%+i %c" : L"%i %c", value, L'%');
}

} // namespace zuvo
