#pragma once

#include "framework/com_object.h"
#include "zuvoControls/find.h"

namespace zuvo
{

// What the pages get in place of the window object, so that none of them keeps it alive or calls it when it is gone.
class PageEvents final : public ComObject<IFindTabEvents>
{
public:
    explicit PageEvents(IFindTabEvents* target) noexcept : m_target(target) {}

    void Detach() noexcept { m_target = nullptr; }

    STDMETHODIMP OnPageChanged() noexcept override { return m_target ? m_target->OnPageChanged() : E_FAIL; }
    STDMETHODIMP RequestFind(VARIANT_BOOL now) noexcept override
    {
        return m_target ? m_target->RequestFind(now) : E_FAIL;
    }

private:
    IFindTabEvents* m_target;
};

} // namespace zuvo
