// Drawing into picture files, and reading them back.
#pragma once

#include "platform/geometry.h"

inline constexpr CLSID CLSID_BmpExporter = zuvo::ParseGuid("8E44F3ED-63B1-4E5F-AF64-D7D18CBBBC9E");
inline constexpr CLSID CLSID_JpegExporter = zuvo::ParseGuid("4DEE6039-756E-4936-A58E-F4E86943DEB7");

ZUVO_INTERFACE(IImageExporter, "DF5A399E-8DF0-4689-93EE-DE651595A0C0");
struct IImageExporter : IUnknown
{
    ZUVO_METHOD put_FileName(const wchar_t* path) noexcept = 0;
    ZUVO_METHOD get_Resolution(double* dotsPerInch) noexcept = 0;
    ZUVO_METHOD put_Resolution(double dotsPerInch) noexcept = 0;
    ZUVO_METHOD putref_PixelBounds(IEnvelope* bounds) noexcept = 0;

    // A white picture to draw into; it is the exporter's, until the export is finished or the exporter goes.
    ZUVO_METHOD StartExporting(HDC* dc) noexcept = 0;

    // Writes the file.
    ZUVO_METHOD FinishExporting() noexcept = 0;
};

// Answered by a display transformation.
ZUVO_INTERFACE(ITransformOutput, "3E171003-B47F-43B0-B8C3-34C85757B064");
struct ITransformOutput : IUnknown
{
    // While set, a drawing of the view into another device context is a picture of the screen, with the selection,
    // which output otherwise leaves out.
    ZUVO_METHOD get_MatchesScreen(VARIANT_BOOL* matches) noexcept = 0;
    ZUVO_METHOD put_MatchesScreen(VARIANT_BOOL matches) noexcept = 0;
};

ZUVO_PLATFORM_API HRESULT ZUVOOleLoadPicturePath(const wchar_t* path, REFIID iid, void** picture) noexcept;
