/*
 * Encodes a surface into a picture file with the Windows Imaging Component, loads pictures from a
 * path and finds the folder for temporary files. Writing and loading both turn the path into a
 * stream through `OpenFile`, whose exceptions the exported functions catch with `Guard`.
 */
#include "output/picture_files.h"

#include "core/images.h"
#include "platform/export.h"
#include "platform/paths.h"

#include <shlwapi.h>

namespace zuvo::platform
{
namespace
{

ComPtr<IStream> OpenFile(const wchar_t* path, DWORD mode)
{
    ComPtr<IStream> file;
    ThrowUnless(path, E_POINTER);
    Check(SHCreateStreamOnFileW(path, mode, file.Put()));
    return file;
}

void Encode(const Surface& picture, IStream* file, PictureFormat format, double dotsPerInch)
{
    const auto factory = CodecFactory();
    const auto pixels = std::as_writable_bytes(picture.Pixels());
    const auto [width, height] = picture.Size();
    // Each pixel takes four bytes, so a row of 100 pixels is 400 bytes long.
    const auto bitmap = Require(factory, &IWICImagingFactory::CreateBitmapFromMemory, width, height,
                                GUID_WICPixelFormat32bppBGR, width * static_cast<UINT>(sizeof(std::uint32_t)),
                                static_cast<UINT>(pixels.size()), reinterpret_cast<BYTE*>(pixels.data()));
    // Both formats are written with 24 bits per pixel, which drops the unused fourth byte.
    WICPixelFormatGUID pixelFormat = GUID_WICPixelFormat24bppBGR;
    ComPtr<IWICBitmapSource> source;
    Check(WICConvertBitmapSource(pixelFormat, bitmap, source.Put()));

    const auto encoder =
        Require(factory, &IWICImagingFactory::CreateEncoder,
                format == PictureFormat::Jpeg ? GUID_ContainerFormatJpeg : GUID_ContainerFormatBmp, nullptr);
    ComPtr<IWICBitmapFrameEncode> frame;
    Check(encoder->Initialize(file, WICBitmapEncoderNoCache));
    Check(encoder->CreateNewFrame(frame.Put(), nullptr));
    Check(frame->Initialize(nullptr));
    Check(frame->SetSize(width, height));
    Check(frame->SetResolution(dotsPerInch, dotsPerInch));
    // The encoder may replace the format in this variable with one that it supports, so the
    // variable cannot be constant.
    Check(frame->SetPixelFormat(&pixelFormat));
    Check(frame->WriteSource(source, nullptr));
    // The frame has to be committed before the encoder, and the file is complete only after both.
    Check(frame->Commit());
    Check(encoder->Commit());
}

} // namespace

void WritePicture(const Surface& picture, const wchar_t* path, PictureFormat format, double dotsPerInch)
{
    // Replaces an existing file. Others may read it meanwhile but not write to it.
    auto file = OpenFile(path, STGM_CREATE | STGM_WRITE | STGM_SHARE_DENY_WRITE);
    // Set up only once the file is open, so a failure to open deletes nothing. The stream is
    // released first, because its open handle would keep the file from being deleted.
    ScopeExit discard([&] {
        file.Reset();
        DeleteFileW(path);
    });
    Encode(picture, file, format, dotsPerInch);
    discard.Dismiss();
}

} // namespace zuvo::platform

using namespace zuvo;

HRESULT GetTemporaryDirectory(BSTR* folder) noexcept
{
    return Answer(folder, [] {
        wchar_t path[MAX_PATH + 1];
        const DWORD length = GetTempPathW(MAX_PATH + 1, path);
        // Zero means failure, and a length above `MAX_PATH` means that the path did not fit and
        // the buffer holds no usable text.
        ThrowUnless(length > 0 && length <= MAX_PATH);
        return std::wstring(path);
    });
}

// Through a stream, for the system's own loader takes a path for a URL and stumbles over some.
HRESULT ZUVOOleLoadPicturePath(const wchar_t* path, REFIID iid, void** picture) noexcept
{
    if (!picture)
        return E_POINTER;
    *picture = nullptr;
    return Guard([&] {
        return OleLoadPicture(platform::OpenFile(path, STGM_READ | STGM_SHARE_DENY_WRITE), 0, FALSE, iid, picture);
    });
}
