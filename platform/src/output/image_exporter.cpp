/*
 * Exports a drawing as a BMP or JPEG file. The caller sets a file name and pixel bounds, draws
 * into the device context that `StartExporting` returns, and has the picture written by
 * `FinishExporting`. The resolution does not change the number of pixels; it is passed on to be
 * recorded in the file.
 */
#include "core/class_table.h"
#include "display/display_transform.h"
#include "output/picture_files.h"
#include "platform/export.h"

#include <memory>

namespace zuvo::platform
{
namespace
{

template <PictureFormat format> class ImageExporter final : public ComObject<IImageExporter>
{
public:
    STDMETHODIMP put_FileName(const wchar_t* path) noexcept override { return Store(m_path, TextOf(path)); }

    STDMETHODIMP get_Resolution(double* dotsPerInch) noexcept override { return AnswerWith(dotsPerInch, m_resolution); }

    STDMETHODIMP put_Resolution(double dotsPerInch) noexcept override
    {
        return dotsPerInch > 0 ? Store(m_resolution, dotsPerInch) : E_INVALIDARG;
    }

    STDMETHODIMP putref_PixelBounds(IEnvelope* bounds) noexcept override { return Store(m_bounds, BoundsOf(bounds)); }

    STDMETHODIMP StartExporting(HDC* dc) noexcept override
    {
        return Answer(dc, [&]() -> HDC {
            ThrowUnless(m_bounds && !m_path.empty(), E_UNEXPECTED);
            // Only the size of the bounds counts, not their position: bounds from (10, 10) to
            // (810, 610) give a picture of 800 by 600.
            const POINT size = Rounded({m_bounds->Width(), m_bounds->Height()});
            ThrowUnless(size.x > 0 && size.y > 0, E_INVALIDARG);
            m_picture = std::make_unique<Surface>(size.x, size.y);
            // Whatever the caller does not draw on stays white.
            PatBlt(*m_picture, 0, 0, size.x, size.y, WHITENESS);
            return *m_picture;
        });
    }

    STDMETHODIMP FinishExporting() noexcept override
    {
        return Guard([&] {
            // Taking the picture out first ends the export even if writing fails. A second call
            // then gets `E_UNEXPECTED`.
            const auto picture = std::move(m_picture);
            ThrowUnless(picture, E_UNEXPECTED);
            WritePicture(*picture, m_path.c_str(), format, m_resolution);
        });
    }

private:
    std::wstring m_path;
    double m_resolution = ScreenResolution;
    std::optional<Bounds> m_bounds;
    std::unique_ptr<Surface> m_picture;
};

const PlatformClass bmpClass(CLSID_BmpExporter, CreateInstanceOf<ImageExporter<PictureFormat::Bmp>>);
const PlatformClass jpegClass(CLSID_JpegExporter, CreateInstanceOf<ImageExporter<PictureFormat::Jpeg>>);

} // namespace
} // namespace zuvo::platform
