/*
 * Declares the COM list that carries identify results, each next to the layer it came from; the
 * pairs hold references, so both objects live at least as long as their entry.
 */
#pragma once

#include "framework/com_object.h"
#include "zuvoControls/identify.h"

namespace zuvo
{

class CIdentifyArray final : public ComObject<IIdentifyArray>
{
public:
    STDMETHODIMP get_Count(long* count) noexcept override;
    STDMETHODIMP get_Element(long index, IUnknown** object, ILayer** layer) noexcept override;
    STDMETHODIMP Add(IUnknown* object, ILayer* layer) noexcept override;
    STDMETHODIMP Remove(long index) noexcept override;
    STDMETHODIMP RemoveAll() noexcept override;

private:
    struct IdentifyPair
    {
        ComPtr<IUnknown> object;
        ComPtr<ILayer> layer;
    };

    // With three pairs, 2 is accepted, while 3 and -1 are not.
    bool Holds(long index) const noexcept { return index >= 0 && index < std::ssize(m_pairs); }

    // False, and nothing changes, when the block cannot grow.
    bool InsertPair(long index, const IdentifyPair& pair) noexcept;

    std::vector<IdentifyPair> m_pairs;
};

} // namespace zuvo
