// Entries that make a layer identifiable.
#pragma once

#include "core/class_table.h"
#include "platform/identify.h"

namespace zuvo::platform
{

// The skeleton of an identify: a derived class supplies AddResults, and must be part of an object
// that also answers ILayer.
class LayerIdentify : public ILayerIdentify, public ITrackedIdentify
{
public:
    using Interfaces = InterfaceList<ILayerIdentify, ITrackedIdentify>;

    STDMETHODIMP Identify(IGeometry* area, IArray** results) noexcept override;
    STDMETHODIMP IdentifyTracked(IGeometry* area, ITrackCancel* tracker, IArray** results) noexcept override;
    STDMETHODIMP put_IdentifyScale(double scale) noexcept override;

protected:
    struct Request
    {
        // Both pointers are borrowed from the caller for the length of the call, and the tracker
        // may be null.
        IGeometry* area;
        ITrackCancel* tracker;
        double scale;
    };

private:
    // Called for a usable layer and an area that is not null. Appends to the array, and may throw
    // because Run turns that into a result code.
    virtual void AddResults(ILayer* layer, const Request& request, IArray* results) = 0;

    HRESULT Run(const Request& request, IArray** results) noexcept;

    // Waits here between put_IdentifyScale and the next IdentifyTracked.
    double m_identifyScale = 0;
};

class FeatureIdentify : public LayerIdentify
{
    void AddResults(ILayer* layer, const Request& request, IArray* results) override;
};

class RasterIdentify : public LayerIdentify
{
    void AddResults(ILayer* layer, const Request& request, IArray* results) override;
};

class GroupIdentify : public LayerIdentify
{
    void AddResults(ILayer* layer, const Request& request, IArray* results) override;
};

} // namespace zuvo::platform
