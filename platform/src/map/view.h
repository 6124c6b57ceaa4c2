#pragma once

#include "display/screen.h"

#include <optional>

namespace zuvo::platform
{
class View;
}

// Between the platform's own objects only.
ZUVO_INTERFACE(IViewAccess, "30A3AFE9-BB13-4ADA-BF43-54FE287AC775");
struct IViewAccess : IUnknown
{
    virtual zuvo::platform::View& AsView() noexcept = 0;
};

namespace zuvo::platform
{

// What maps and page layouts share: a plane that is seen through a transformation.
class View : public ComObject<IActiveView, IViewAccess, EventSource<IActiveViewEvents, IMapEvents>>
{
public:
    // E_INVALIDARG for anything but one of the platform's own views.
    static ComPtr<View> From(IUnknown* object);

    View& AsView() noexcept override { return *this; }
    ScreenDisplay& Display() const noexcept { return *m_display; }
    DisplayTransform& Transform() const noexcept { return m_display->Transform(); }

    // Null takes the view out of its window.
    virtual void ShowOn(const std::shared_ptr<Screen>& screen) noexcept;
    void Place(const RECT& frame, double resolution);

    // A step of the user's navigation: unlike `put_Extent` it announces no refresh.
    virtual void MoveTo(const Bounds& extent);

    // The range of units per pixel in which the user may zoom.
    virtual std::pair<double, double> ZoomRange() const = 0;

    // In the view's own coordinates; nothing when none of the shapes has a place there.
    std::optional<Bounds> BoundsOfAll(const std::vector<ComPtr<IGeometry>>& shapes) const;

    // Draws as `display` sees the view, which need not be the view's own.
    void Draw(ScreenDisplay& display, const Canvas& canvas, long phases, ITrackCancel* tracker);

    // The same through a display that is made for the purpose.
    void DrawFitted(const Canvas& canvas, long phases, const Bounds& extent, const RECT& frame, double resolution,
                    ITrackCancel* tracker);

    STDMETHODIMP get_IsActive(VARIANT_BOOL* active) noexcept override;
    STDMETHODIMP get_ScreenDisplay(IScreenDisplay** display) noexcept override;
    STDMETHODIMP get_Extent(IEnvelope** extent) noexcept override;
    STDMETHODIMP put_Extent(IEnvelope* extent) noexcept override;
    STDMETHODIMP get_FullExtent(IEnvelope** extent) noexcept override;
    STDMETHODIMP Refresh(long phases, IUnknown* data, IEnvelope* area, double margin) noexcept override;
    STDMETHODIMP AnnounceContentsChange() noexcept override;
    STDMETHODIMP DrawInto(HDC dc, long resolution, const RECT* frame, IEnvelope* bounds,
                          ITrackCancel* tracker) noexcept override;

protected:
    explicit View(DisplayTransform::State state = {}) : m_display(MakeDisplay(std::move(state))) {}

    void Invalidate(long phases) const noexcept;
    virtual void ChangeTransform(DisplayTransform::State state);

    // Bounds without width and height are centred at the present scale.
    Bounds WithSize(const Bounds& bounds) const noexcept;

private:
    virtual std::optional<Bounds> FullBounds() const = 0;
    virtual void DrawContents(DrawPhase phase, ScreenDisplay& display, const Canvas& canvas, ITrackCancel* tracker) = 0;

    Bounds RequiredBounds(IEnvelope* extent) const;

    const ComPtr<ScreenDisplay> m_display;
};

} // namespace zuvo::platform
