// Whoever links this file exports the classes; the rest of the library calls them directly.
#undef ZUVO_CONTROLS_API
// Provides the bodies of small exported classes, pins their 32-bit layout at compile time, and
// measures time with the performance counter.
#define ZUVO_CONTROLS_API ZUVO_EXPORT
#include "zuvoControls/helpers.h"

static_assert(sizeof(CHighFrequencyTimer) == sizeof(double));
// The sizes count four-byte words: width must sit at byte 20 and height at byte 24, or code built
// against that layout reads the wrong fields.
static_assert(sizeof(BitmapDC) == 8 * 4 && offsetof(BitmapDC, width) == 5 * 4 && offsetof(BitmapDC, height) == 6 * 4);
static_assert(sizeof(BlendDC) == 12 * 4);
static_assert(sizeof(NumberFmt) == 6 * 4);

CHighFrequencyTimer::CHighFrequencyTimer() noexcept
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    m_frequency = static_cast<double>(frequency.QuadPart);
}

CHighFrequencyTimer::~CHighFrequencyTimer() = default;
CHighFrequencyTimer& CHighFrequencyTimer::operator=(const CHighFrequencyTimer&) noexcept = default;

double CHighFrequencyTimer::GetTimeSec(double since) const noexcept
{
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    const double now = static_cast<double>(counter.QuadPart) / m_frequency;
    // Without a positive `since` this is the counter in seconds, to be passed back later for the
    // time elapsed. At 10,000,000 ticks a second, a count of 30,000,000 gives 3.0, or 2.0 since
    // 1.0.
    return since > 0 ? now - since : now;
}

BitmapDC& BitmapDC::operator=(const BitmapDC&) noexcept = default;

long BitmapDC::GetWidth() const noexcept
{
    return width;
}

long BitmapDC::GetHeight() const noexcept
{
    return height;
}

BlendDC& BlendDC::operator=(const BlendDC&) noexcept = default;
NumberFmt& NumberFmt::operator=(const NumberFmt&) noexcept = default;
