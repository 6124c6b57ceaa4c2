/*
 * Keeps pairs of a result and its layer in a vector and reports each outcome as a COM status code.
 * Add goes through InsertPair, which secures the memory before it touches the list, so a failed
 * append leaves the pairs as they were.
 */
#include "identify/identify_array.h"

namespace zuvo
{

STDMETHODIMP CIdentifyArray::get_Count(long* count) noexcept
{
    return AnswerWith(count, std::ssize(m_pairs));
}

STDMETHODIMP CIdentifyArray::get_Element(long index, IUnknown** object, ILayer** layer) noexcept
{
    // An index outside the list yields an empty pair, so the caller's pointers are set to null
    // before E_INVALIDARG is returned. Detach passes the reference on to the caller.
    IdentifyPair pair = Holds(index) ? m_pairs[index] : IdentifyPair();
    if (object)
        *object = pair.object.Detach();
    if (layer)
        *layer = pair.layer.Detach();
    return Holds(index) ? S_OK : E_INVALIDARG;
}

STDMETHODIMP CIdentifyArray::Add(IUnknown* object, ILayer* layer) noexcept
{
    // Unlike a silent drop, the failure tells a run that the pair is not listed.
    return InsertPair(std::ssize(m_pairs), {object, layer}) ? S_OK : E_OUTOFMEMORY;
}

STDMETHODIMP CIdentifyArray::Remove(long index) noexcept
{
    if (!Holds(index))
        return E_INVALIDARG;
    m_pairs.erase(m_pairs.begin() + index);
    return S_OK;
}

STDMETHODIMP CIdentifyArray::RemoveAll() noexcept
{
    // The member is already empty when the old pairs are released, so a release that calls back
    // finds no stale entries.
    std::exchange(m_pairs, {});
    return S_OK;
}

bool CIdentifyArray::InsertPair(long index, const IdentifyPair& pair) noexcept
{
    // Four pairs at capacity 4 reserve room for 8, and an empty list for 1; the insert below then
    // needs no new block.
    if (m_pairs.size() == m_pairs.capacity())
    {
        const std::size_t grown = m_pairs.empty() ? 1 : m_pairs.size() * 2;
        if (FAILED(Guard([&] { m_pairs.reserve(grown); })))
            return false;
    }
    m_pairs.insert(m_pairs.begin() + index, pair);
    return true;
}

} // namespace zuvo
