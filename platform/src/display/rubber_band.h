#pragma once

#include "display/screen_mark.h"
#include "platform/feedback.h"

namespace zuvo::platform
{

// An entry for `ComObject` with all that rubber bands share; each kind only says what its shape is.
class RubberBand : public IRubberBand
{
public:
    using Interfaces = InterfaceList<IRubberBand>;

    STDMETHODIMP putref_Display(IScreenDisplay* display) noexcept override;
    STDMETHODIMP Start(IPoint* point) noexcept override;
    STDMETHODIMP MoveTo(IPoint* point) noexcept override;
    STDMETHODIMP Refresh(ZUVO_OLE_HANDLE dc) noexcept override;
    STDMETHODIMP Stop(IGeometry** shape) noexcept override;

protected:
    ~RubberBand() = default;

    // Fixes one more vertex, where the cursor then is too. S_FALSE unless the band is started.
    HRESULT AddVertex(IPoint* point) noexcept;

private:
    // The vertices are the fixed ones and then the cursor, so at least two.
    virtual ComPtr<IGeometry> ShapeThrough(std::span<const Vertex> vertices, ISpatialReference* system) const = 0;

    ComPtr<ISpatialReference> System() const;
    Vertex PositionOnDisplay(IPoint* point) const;
    void Show();

    ComPtr<IScreenDisplay> m_display;
    std::vector<Vertex> m_vertices; // none unless started
    ScreenMark m_mark;
};

} // namespace zuvo::platform
