#include "framework/events.h"

namespace zuvo
{

HRESULT AdvisedConnection::Advise(IUnknown* source, REFIID events, IUnknown* listener) noexcept
{
    Unadvise();
    return Guard([&] {
        auto point =
            Require(As<IConnectionPointContainer>(source), &IConnectionPointContainer::FindConnectionPoint, events);
        m_cookie = Require(point, &IConnectionPoint::Advise, listener);
        m_point = std::move(point);
    });
}

void AdvisedConnection::Unadvise() noexcept
{
    if (const ComPtr<IConnectionPoint> point = std::move(m_point))
        point->Unadvise(m_cookie);
}

} // namespace zuvo
