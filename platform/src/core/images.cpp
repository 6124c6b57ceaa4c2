/*
 * Turns encoded pictures into pixels in memory and into GDI bitmaps and icons. DecodeImage reads
 * the bytes through a WIC decoder into an Image; LoadImageResource feeds it the bytes of a
 * resource and gets a bitmap back through BitmapOfResource. Plain bitmap resources and icons
 * bypass the decoder and go through LoadImageW, and icons are then mirrored for right-to-left
 * languages. The inner functions throw, while the two noexcept functions at the end answer a null
 * handle on failure.
 */
#include "core/images.h"

#include "framework/gdi.h"
#include "platform/services.h"

#include <shlwapi.h>

#include <algorithm>

// The codec factory without COM, which the calling thread may not have started.
extern "C" HRESULT WINAPI WICCreateImagingFactory_Proxy(UINT version, IWICImagingFactory** factory);

namespace zuvo::platform
{

ComPtr<IWICImagingFactory> CodecFactory()
{
    ComPtr<IWICImagingFactory> factory;
    Check(WICCreateImagingFactory_Proxy(WINCODEC_SDK_VERSION, factory.Put()));
    return factory;
}

Image DecodeImage(std::span<const BYTE> file)
{
    const auto factory = CodecFactory();
    // SHCreateMemStream reports failure by a null pointer, not an HRESULT, hence the separate
    // check. It copies the bytes, and Attach takes over the one reference it returns.
    const auto stream = ComPtr<IStream>::Attach(SHCreateMemStream(file.data(), file.size()));
    ThrowUnless(stream, E_OUTOFMEMORY);
    const auto decoder =
        Require(factory, &IWICImagingFactory::CreateDecoderFromStream, stream, nullptr, WICDecodeMetadataCacheOnDemand);
    ComPtr<IWICBitmapSource> source;
    // Only frame 0 is used, so a picture with several frames gives its first. The converted bytes
    // run blue, green, red, alpha, which a little-endian 32-bit read turns into 0xAARRGGBB.
    Check(WICConvertBitmapSource(GUID_WICPixelFormat32bppPBGRA, Require(decoder, &IWICBitmapDecoder::GetFrame, 0),
                                 source.Put()));

    UINT width = 0;
    UINT height = 0;
    Check(source->GetSize(&width, &height));
    constexpr UINT PixelSize = sizeof(std::uint32_t);
    // Keeps the byte count within a long, so the products below cannot overflow. At a width of
    // 40,000 the limit is 536,870,911 / 40,000 = 13,421 rows. Width is tested first because it is
    // the divisor.
    ThrowUnless(width > 0 && height <= MAXLONG / PixelSize / width, E_OUTOFMEMORY);

    Image image{{static_cast<long>(width), static_cast<long>(height)}, std::vector<std::uint32_t>(width * height)};
    // The null rectangle means the whole picture. The stride is exactly the width times four, so
    // rows lie in the vector without padding.
    Check(source->CopyPixels(nullptr, width * PixelSize, width * height * PixelSize,
                             reinterpret_cast<BYTE*>(image.pixels.data())));
    return image;
}

} // namespace zuvo::platform

using namespace zuvo;

namespace
{

// The caller owns the returned bitmap. The pixels are copied in one run, which needs
// CreatePixelBitmap to lay out its rows as Image does, from the top and without gaps.
HBITMAP BitmapOfResource(HINSTANCE resources, HRSRC resource)
{
    const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(resources, resource)));
    ThrowUnless(bytes);
    const platform::Image image = platform::DecodeImage({bytes, SizeofResource(resources, resource)});

    void* pixels = nullptr;
    UniqueBitmap bitmap = CreatePixelBitmap(image.size.cx, image.size.cy, &pixels);
    ThrowUnless(bitmap, E_OUTOFMEMORY);
    std::ranges::copy(image.pixels, static_cast<std::uint32_t*>(pixels));
    return bitmap.Detach();
}

// Flips the bitmap in place, column by column, reading from a copy: with 16 columns, column 0
// takes column 15. Without the copy, column 8 would read column 7 after it had been overwritten.
// The bitmap must not be selected into another device context meanwhile.
void MirrorBitmap(HBITMAP bitmap)
{
    BITMAP shape{};
    // Also ends the call for a null handle, such as the colour bitmap of a black-and-white icon.
    if (!GetObjectW(bitmap, sizeof shape, &shape))
        return;
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    const UniqueDC originalDC(CreateCompatibleDC(nullptr));
    const UniqueBitmap original(static_cast<HBITMAP>(CopyImage(bitmap, IMAGE_BITMAP, 0, 0, 0)));
    // Declared after the contexts and the copy, so both selections are destroyed before the
    // objects they refer to.
    const SelectedObject target(dc, bitmap);
    const SelectedObject source(originalDC, original);
    for (long x = 0; x < shape.bmWidth; ++x)
        BitBlt(dc, x, 0, 1, shape.bmHeight, originalDC, shape.bmWidth - 1 - x, 0, SRCCOPY);
}

} // namespace

HBITMAP LoadImageResource(HINSTANCE resources, const wchar_t* name, const wchar_t* type) noexcept
{
    // A null type tries a PNG resource first and falls through to a bitmap resource of that name.
    // RT_BITMAP skips the search, and another type that is not found gives null. A resource that
    // is found but does not decode also gives null, without trying the bitmap.
    if (HRSRC resource = type == RT_BITMAP ? nullptr : FindResourceW(resources, name, type ? type : L"PNG"))
        return GuardOr<HBITMAP>(nullptr, [&] { return BitmapOfResource(resources, resource); });
    if (type && type != RT_BITMAP)
        return nullptr;
    return static_cast<HBITMAP>(LoadImageW(resources, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

HICON LoadIconMirroringIfRightToLeftUI(HINSTANCE resources, unsigned id, int width, int height) noexcept
{
    UniqueIcon icon(static_cast<HICON>(LoadImageW(resources, MAKEINTRESOURCEW(id), IMAGE_ICON, width, height, 0)));
    ICONINFO parts{};
    // A failed load ends here too, since GetIconInfo rejects a null icon. In left-to-right
    // languages it is not called, so there are no bitmaps to free.
    if (!ZUVOLocale::IsRightToLeftUI() || !GetIconInfo(icon, &parts))
        return icon.Detach();

    // GetIconInfo hands out copies of both bitmaps, which the caller must delete.
    // CreateIconIndirect copies them again, so they can go once the new icon exists.
    const UniqueBitmap mask(parts.hbmMask);
    const UniqueBitmap color(parts.hbmColor);
    MirrorBitmap(mask);
    MirrorBitmap(color);
    return CreateIconIndirect(&parts);
}
