#include "framework/scope.h"

namespace zuvo
{

Lifetime::Watch::Watch(const Lifetime& lifetime) noexcept
    : m_lifetime(&lifetime), m_next(std::exchange(lifetime.m_watches, this))
{
}

Lifetime::Watch::~Watch()
{
    if (!m_lifetime)
        return;
    Watch** link = &m_lifetime->m_watches;
    while (*link != this)
        link = &(*link)->m_next;
    *link = m_next;
}

Lifetime::~Lifetime()
{
    for (Watch* watch = m_watches; watch; watch = watch->m_next)
        watch->m_lifetime = nullptr;
}

} // namespace zuvo
