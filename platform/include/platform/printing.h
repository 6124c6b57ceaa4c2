#pragma once

#include "platform/geometry.h"

inline constexpr CLSID CLSID_Paper = zuvo::ParseGuid("01255F24-CCB7-4026-8EBA-DC5E0B7A4049");
inline constexpr CLSID CLSID_Printer = zuvo::ParseGuid("91B49E9E-36EA-4C38-8E95-6CC66AE6BC35");

// A device, and the sheet that it is set to. Lengths are inches.
ZUVO_INTERFACE(IPaper, "35BCDBD4-A6F8-4FB3-90BE-3617DABCEDC9");
struct IPaper : IUnknown
{
    // Copies the DEVMODEW and the DEVNAMES that a print dialog has answered.
    ZUVO_METHOD Attach(HGLOBAL deviceMode, HGLOBAL deviceNames) noexcept = 0;
    ZUVO_METHOD GetSize(double* width, double* height) noexcept = 0;
    ZUVO_METHOD get_PrintableBounds(IEnvelope** bounds) noexcept = 0;
};

// Prints one page. For a device that is no printer, the page becomes an enhanced metafile, which its port names.
ZUVO_INTERFACE(IPrinter, "4378F25D-7AF1-4709-BDBA-C7126C412284");
struct IPrinter : IUnknown
{
    ZUVO_METHOD putref_Paper(IPaper* paper) noexcept = 0;

    // Dots per inch.
    ZUVO_METHOD get_Resolution(long* resolution) noexcept = 0;

    // The device context is the printer's, until the job is finished or aborted.
    ZUVO_METHOD StartPrinting(IEnvelope* pixelBounds, HDC* dc) noexcept = 0;
    ZUVO_METHOD FinishPrinting() noexcept = 0;

    // Nothing of the job is printed. S_FALSE when there is none.
    ZUVO_METHOD AbortPrinting() noexcept = 0;
};
