/*
 * Implements the COM methods that geometries share and leaves to derived classes only what depends
 * on their coordinates. The public methods are final and reach those coordinates through the
 * protected virtual ones, with Extent deciding whether the geometry is empty. The spatial
 * reference and the two awareness flags live here, so a derived class neither copies nor updates
 * them. Methods that take a second geometry bring it into this one's system first.
 */
#pragma once

#include "core/class_table.h"
#include "geometry/earth.h"
#include "geometry/reprojection.h"

namespace zuvo::platform
{

// The geometry itself when it is in the system already, else a projected copy. Null throws E_INVALIDARG.
inline ComPtr<IGeometry> InSystem(IGeometry* geometry, ISpatialReference* system)
{
    ThrowUnless(geometry, E_INVALIDARG);
    if (NeedsProjection(Get(geometry, &IGeometry::get_SpatialReference), system))
        return ProjectedCopy(geometry, system);
    return geometry;
}

// What all kinds of geometry do alike.
template <class Interface> class GeometryBase : public ComObject<Interface>
{
public:
    STDMETHODIMP get_Type(GeometryType* type) noexcept final { return AnswerWith(type, Type()); }
    STDMETHODIMP get_IsEmpty(VARIANT_BOOL* empty) noexcept final { return AnswerWith(empty, !Extent()); }
    STDMETHODIMP get_ZAware(VARIANT_BOOL* aware) noexcept final { return AnswerWith(aware, m_zAware); }
    STDMETHODIMP put_ZAware(VARIANT_BOOL aware) noexcept final { return Store(m_zAware, aware); }
    STDMETHODIMP get_MAware(VARIANT_BOOL* aware) noexcept final { return AnswerWith(aware, m_mAware); }
    STDMETHODIMP put_MAware(VARIANT_BOOL aware) noexcept final { return Store(m_mAware, aware); }

    STDMETHODIMP get_SpatialReference(ISpatialReference** system) noexcept final
    {
        return AnswerWith(system, m_system);
    }
    STDMETHODIMP putref_SpatialReference(ISpatialReference* system) noexcept final { return Store(m_system, system); }

    STDMETHODIMP Project(ISpatialReference* target) noexcept final
    {
        return Guard([&] {
            // The coordinates move before the system is replaced, so a throwing Reproject leaves
            // the old system in place. A target that needs no projection is still adopted, and a
            // null one leaves the system alone.
            if (NeedsProjection(m_system, target))
                Reproject(Reprojection(m_system, target));
            if (target)
                m_system = target;
        });
    }

    STDMETHODIMP Clone(IGeometry** copy) noexcept final
    {
        return Answer(copy, [&] {
            // CopyCoordinates yields a geometry without system or flags. A new field in this class
            // has to be copied here too, or clones lose it.
            const ComPtr<GeometryBase> twin = CopyCoordinates();
            twin->m_system = m_system;
            twin->m_zAware = m_zAware;
            twin->m_mAware = m_mAware;
            return twin;
        });
    }

    STDMETHODIMP get_Bounds(Bounds* bounds) noexcept final { return AnswerUnlessEmpty(bounds, Extent()); }

    STDMETHODIMP get_Envelope(IEnvelope** envelope) noexcept final
    {
        return Answer(envelope, [&] {
            auto made = Create<IEnvelope>(CLSID_Envelope);
            Check(made->putref_SpatialReference(m_system));
            // An empty geometry answers with an empty envelope that still carries the system, not
            // with an error.
            if (const auto extent = Extent())
                Check(made->put_Bounds(*extent));
            return made;
        });
    }

    STDMETHODIMP get_PartCount(long* count) noexcept final { return AnswerWith(count, PartCount()); }

    STDMETHODIMP get_Part(long index, VertexRun* vertices) noexcept final
    {
        return Answer(vertices, [&] {
            // Emptiness is tested before the index, so an empty geometry does not report a bad
            // argument.
            ThrowUnless(Extent());
            ThrowUnless(index >= 0 && index < PartCount(), E_INVALIDARG);
            const Vertices part = Part(index);
            // Hands out a pointer, not copies. For an envelope it points into its ring, so the
            // geometry must outlive the run, and changing the bounds changes what the caller
            // reads.
            return VertexRun{part.data(), static_cast<long>(part.size())};
        });
    }

    STDMETHODIMP Intersects(IGeometry* other, VARIANT_BOOL* intersects) noexcept final
    {
        return Answer(intersects, [&] { return ShapesIntersect(this, InSystem(other, m_system)); });
    }

    STDMETHODIMP DistanceTo(IGeometry* other, double* distance) noexcept final
    {
        return Answer(distance, [&] { return DistanceBetweenShapes(this, InSystem(other, m_system)); });
    }

protected:
    virtual GeometryType Type() const noexcept = 0;

    // Nothing while the geometry is empty.
    virtual std::optional<Bounds> Extent() const noexcept = 0;
    // Suits kinds with a single part. An override must keep to 0 for an empty geometry.
    virtual long PartCount() const noexcept { return Extent() ? 1 : 0; }
    // get_Part has checked the index by the time it calls this.
    virtual Vertices Part(long index) const noexcept = 0;
    // Changes coordinates only, since Project sets the system afterwards. It should finish its
    // calculation before storing, so that a throw leaves coordinates and system matching.
    virtual void Reproject(const Reprojection& reprojection) = 0;
    virtual ComPtr<GeometryBase> CopyCoordinates() const = 0;

    // Lends the pointer without adding a reference.
    ISpatialReference* System() const noexcept { return m_system; }

    // Empty geometries are asked all the time, which is too often for an exception.
    template <class T> static HRESULT AnswerUnlessEmpty(T* out, const std::optional<T>& value) noexcept
    {
        // The default value is written even when the answer is E_FAIL, and a failure of the
        // writing itself takes precedence over it.
        const HRESULT result = AnswerWith(out, value.value_or(T{}));
        return SUCCEEDED(result) && !value ? E_FAIL : result;
    }

private:
    ComPtr<ISpatialReference> m_system;
    bool m_zAware = false;
    bool m_mAware = false;
};

} // namespace zuvo::platform
