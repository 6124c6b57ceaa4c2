#include "identify/identify_array.h"

namespace zuvo
{

STDMETHODIMP CIdentifyArray::get_Count(long* count) noexcept
{
    return AnswerWith(count, std::ssize(m_pairs));
}

STDMETHODIMP CIdentifyArray::get_Element(long index, IUnknown** object, ILayer** layer) noexcept
{
    IdentifyPair pair = Holds(index) ? m_pairs[index] : IdentifyPair();
    if (object)
        *object = pair.object.Detach();
    if (layer)
        *layer = pair.layer.Detach();
    return Holds(index) ? S_OK : E_INVALIDARG;
}

STDMETHODIMP CIdentifyArray::Add(IUnknown* object, ILayer* layer) noexcept
{
    return Guard([&] { m_pairs.push_back({object, layer}); });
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
    std::exchange(m_pairs, {});
    return S_OK;
}

} // namespace zuvo
