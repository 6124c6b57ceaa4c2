/*
 * Offers the shared world's camera and picture through COM. GlobeCamera keeps no camera state: its
 * methods ask the world for the current camera, so the answers follow each move. Viewer joins that
 * camera with redrawing and saving, which both get their image from World::Picture. A conversion
 * that finds no counterpart for a pixel or position answers S_FALSE with a default value instead
 * of failing.
 */
#include "core/class_table.h"
#include "globe/globe.h"
#include "globe/picking.h"
#include "output/picture_files.h"

namespace zuvo::platform
{
namespace
{

class GlobeCamera final : public ComObject<IGlobeCamera, ISurfaceConversion>
{
public:
    explicit GlobeCamera(World* world) noexcept : m_world(world) {}

    STDMETHODIMP get_Observer(IPoint** observer) noexcept override
    {
        return AnswerPoint(observer, &CameraPose::observer);
    }
    STDMETHODIMP get_Target(IPoint** target) noexcept override { return AnswerPoint(target, &CameraPose::target); }

    STDMETHODIMP get_Viewport(RECT* viewport) noexcept override
    {
        const SIZE size = m_world->CurrentCamera().Place().viewport;
        return AnswerWith(viewport, RECT{0, 0, size.cx, size.cy});
    }

    STDMETHODIMP get_Pose(CameraPose* pose) noexcept override
    {
        return AnswerWith(pose, m_world->CurrentCamera().Pose());
    }

    STDMETHODIMP LookAt(double longitude, double latitude, double distance) noexcept override
    {
        // A NaN or an infinity in any of the three makes the sum non-finite, so one test covers
        // them all.
        if (!std::isfinite(longitude + latitude + distance))
            return E_INVALIDARG;
        // The new placement replaces the old one entirely, so the viewport has to be carried over.
        m_world->MoveCamera({longitude, latitude, distance, 0, m_world->CurrentCamera().Place().viewport});
        return S_OK;
    }

    STDMETHODIMP ToGeocentric(Vertex geographic, WKSPointZ* geocentric) noexcept override
    {
        // The qualifier is needed because the plain name would find this method instead of the
        // free function.
        return AnswerWith(geocentric, platform::ToGeocentric(geographic));
    }

    STDMETHODIMP ToGeographic(WKSPointZ geocentric, Vertex* geographic) noexcept override
    {
        return AnswerWith(geographic, platform::ToGeographic(geocentric));
    }

    STDMETHODIMP get_Ray(long x, long y, Ray* ray) noexcept override
    {
        return AnswerWith(ray, m_world->CurrentCamera().RayThrough({static_cast<double>(x), static_cast<double>(y)}));
    }

    STDMETHODIMP ToWindow(WKSPointZ geocentric, POINT* pixel) noexcept override
    {
        const auto seen = m_world->CurrentCamera().ToWindow(geocentric);
        // The pixel is filled in even when the position is not seen; S_FALSE tells the caller not
        // to use it.
        const HRESULT result = AnswerWith(pixel, Rounded(seen.value_or(DevicePoint())));
        return SUCCEEDED(result) && !seen ? S_FALSE : result;
    }

    STDMETHODIMP WindowToGeocentric(long x, long y, WKSPointZ* geocentric) noexcept override
    {
        const auto ground = m_world->CurrentCamera().GroundAt({x, y});
        const HRESULT result = Answer(geocentric, [&] {
            // Solids are looked for only where the pixel also meets the ground. One that is hit
            // takes the place of the ground point.
            return ground ? NearestSolidAt(*m_world, {x, y}).value_or(*ground) : WKSPointZ();
        });
        return SUCCEEDED(result) && !ground ? S_FALSE : result;
    }

private:
    // The member pointer selects the position within the pose, so observer and target share one
    // path.
    HRESULT AnswerPoint(IPoint** point, WKSPointZ CameraPose::*which) const noexcept
    {
        return Answer(point, [&] { return PointOnGlobe(m_world->CurrentCamera().Pose().*which); });
    }

    const ComPtr<World> m_world;
};

class Viewer final : public ComObject<ISceneViewer>
{
public:
    explicit Viewer(World* world) : m_world(world), m_camera(Make<GlobeCamera>(world)) {}

    STDMETHODIMP get_hWnd(HWND* window) noexcept override { return AnswerWith(window, m_world->Handle()); }
    STDMETHODIMP get_Camera(ICamera** camera) noexcept override { return AnswerWith(camera, m_camera); }

    STDMETHODIMP Redraw(VARIANT_BOOL show) noexcept override
    {
        return Guard([&] {
            // Drawing runs code of the layers, which may release this viewer and m_world with it.
            // The local reference keeps the world alive until the painting is done.
            const ComPtr<World> world = m_world;
            world->Picture(false);
            // Painting straight to the window's client area shows the result before this call
            // returns, without waiting for a paint message.
            if (HWND window = world->Handle(); window && show)
                world->Paint(ClientDC(window), ClientRect(window));
        });
    }

    STDMETHODIMP SavePicture(PictureType type, const wchar_t* path) noexcept override
    {
        return Guard([&] {
            ThrowUnless(type == PictureType::Bmp, E_INVALIDARG);
            // The temporary reference lasts to the end of the statement and so covers both drawing
            // and writing. The flag decides whether overlays, such as a running flash, get into
            // the file.
            WritePicture(*ComPtr(m_world)->Picture(m_savesFeedback), path, PictureFormat::Bmp, ScreenResolution);
        });
    }

    STDMETHODIMP get_SavesFeedback(VARIANT_BOOL* saves) noexcept override { return AnswerWith(saves, m_savesFeedback); }
    STDMETHODIMP put_SavesFeedback(VARIANT_BOOL saves) noexcept override { return Store(m_savesFeedback, saves); }

private:
    const ComPtr<World> m_world;
    const ComPtr<ICamera> m_camera;
    bool m_savesFeedback = true;
};

} // namespace

ComPtr<ISceneViewer> MakeViewer(World* world)
{
    return Make<Viewer>(world);
}

} // namespace zuvo::platform
