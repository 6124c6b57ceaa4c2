// Decoding of PNG, BMP and JPEG pictures.
#pragma once

#include "framework/com_ptr.h"

#include <wincodec.h>

#include <cstdint>
#include <span>
#include <vector>

namespace zuvo::platform
{

struct Image
{
    SIZE size{};
    std::vector<std::uint32_t> pixels; // 0xAARRGGBB, premultiplied, row by row from the top
};

// Both throw on failure.
ComPtr<IWICImagingFactory> CodecFactory();
Image DecodeImage(std::span<const BYTE> file);

} // namespace zuvo::platform
