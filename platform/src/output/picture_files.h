#pragma once

#include "framework/gdi.h"

namespace zuvo::platform
{

enum class PictureFormat
{
    Bmp,
    Jpeg,
};

// Throws on failure, and leaves no half-written file.
void WritePicture(const Surface& picture, const wchar_t* path, PictureFormat format, double dotsPerInch);

} // namespace zuvo::platform
