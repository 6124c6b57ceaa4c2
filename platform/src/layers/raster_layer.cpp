/*
 * Implements the raster layer, a COM class that holds one raster and draws it in the layers phase
 * by way of DrawRaster. Usability, extent, tip and drawing all hinge on HasCells, so a layer
 * without cells can still be created and asked about. The other layer behaviour comes from the
 * aspects that the class is composed of.
 */
#include "layers/identify_results.h"
#include "layers/layer_base.h"
#include "layers/layer_effects.h"
#include "layers/layer_identify.h"
#include "layers/raster_drawing.h"

namespace zuvo::platform
{
namespace
{

// clang-format off
using RasterLayerAspects = ComObject<
    LayerBase<IRasterLayer>,
    LayerEffects,
    ServiceLayer,
    RasterIdentify>;
// clang-format on

class RasterLayer final : public RasterLayerAspects
{
public:
    STDMETHODIMP get_Usable(VARIANT_BOOL* usable) noexcept override { return AnswerWith(usable, HasCells()); }
    STDMETHODIMP get_Kind(long* phases) noexcept override { return AnswerWith(phases, DrawPhaseLayers); }

    STDMETHODIMP get_Extent(IEnvelope** extent) noexcept override
    {
        return Answer(extent, [&] {
            // Without cells the caller still gets an envelope object, a newly created one, rather
            // than null.
            return HasCells() ? Require(m_raster, &IRaster::get_Extent) : Create<IEnvelope>(CLSID_Envelope);
        });
    }

    STDMETHODIMP GetTipText(double x, double y, double, BSTR* text) noexcept override
    {
        return Answer(text, [&] {
            // The tip is the name of the identify result at the point; the unnamed third argument
            // plays no part.
            return Get(HasCells() ? MakeCellResult(this, MakePoint({x, y})) : nullptr, &IIdentifyTarget::get_Name);
        });
    }

    STDMETHODIMP Draw(DrawPhase phase, IDisplay* display, ITrackCancel* tracker) noexcept override
    {
        return Guard([&] {
            ThrowUnless(display, E_INVALIDARG);
            // The temporary ComPtr holds a reference of its own, so the raster outlasts the
            // drawing even if the tracker runs code that sets another.
            if (phase == DrawPhaseLayers && HasCells())
                DrawRaster(ComPtr(m_raster), display, tracker);
        });
    }

    STDMETHODIMP get_Raster(IRaster** raster) noexcept override { return AnswerWith(raster, m_raster); }
    STDMETHODIMP putref_Raster(IRaster* raster) noexcept override { return Change(m_raster, raster); }

private:
    // With no raster, Get yields a zero size, so this is false then too.
    bool HasCells() const noexcept { return Get(m_raster, &IRaster::get_Size).cx > 0; }

    ComPtr<IRaster> m_raster;
};

const PlatformClass rasterLayerClass(CLSID_RasterLayer, CreateInstanceOf<RasterLayer>);

} // namespace
} // namespace zuvo::platform
