// Classes that the library exports. Programs link against them, so their layouts are fixed.
#pragma once

#include "framework/compiler.h"

#ifndef ZUVO_CONTROLS_API
#define ZUVO_CONTROLS_API ZUVO_IMPORT
#endif

class ZUVO_CONTROLS_API CHighFrequencyTimer
{
public:
    CHighFrequencyTimer() noexcept;
    CHighFrequencyTimer(const CHighFrequencyTimer&) noexcept = default;
    ~CHighFrequencyTimer(); // NOLINT(performance-trivially-destructible): it is an export
    CHighFrequencyTimer& operator=(const CHighFrequencyTimer& other) noexcept;

    // The performance counter in seconds, less `since` when that is positive.
    double GetTimeSec(double since) const noexcept;

private:
    double m_frequency;
};

// The state of an off-screen drawing, as a program keeps it. Assignment copies the handles and owns none.
struct ZUVO_CONTROLS_API BitmapDC
{
    BitmapDC& operator=(const BitmapDC& other) noexcept;
    long GetWidth() const noexcept;
    long GetHeight() const noexcept;

    HDC dc;
    HBITMAP bitmap;
    HBITMAP displacedBitmap;
    void* pixels;
    long bitsPerPixel;
    long width;
    long height;
    long stride;
};

struct ZUVO_CONTROLS_API BlendDC
{
    BlendDC& operator=(const BlendDC& other) noexcept;

    BitmapDC source;
    HDC target;
    long x;
    long y;
    long alpha;
};

struct ZUVO_CONTROLS_API NumberFmt
{
    NumberFmt& operator=(const NumberFmt& other) noexcept;

    UINT digits;
    UINT leadingZero;
    UINT grouping;
    const wchar_t* decimalSeparator;
    const wchar_t* thousandSeparator;
    UINT negativeOrder;
};
