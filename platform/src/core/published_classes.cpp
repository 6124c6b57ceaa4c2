#include "core/published_classes.h"

#include "core/class_table.h"
#include "platform/find.h"

#include <map>
#include <mutex>

namespace zuvo::platform
{
namespace
{

class AdapterFactory final : public ComObject<IClassFactory>
{
public:
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** result) noexcept override
    {
        return NqCreateInstance(CLSID_FindPageAdapter, outer, CLSCTX_INPROC_SERVER, iid, result);
    }

    STDMETHODIMP LockServer(BOOL lock) noexcept override
    {
        lock ? LockModule() : UnlockModule();
        return S_OK;
    }
};

// COM keeps one factory for a class in each apartment, however many host controls live there.
std::mutex g_lock;
std::map<DWORD, std::weak_ptr<PublishedClasses>> g_byThread;

} // namespace

std::shared_ptr<PublishedClasses> PublishedClasses::OfThisThread()
{
    const std::lock_guard lock(g_lock);
    std::erase_if(g_byThread, [](const auto& entry) { return entry.second.expired(); });
    auto& known = g_byThread[GetCurrentThreadId()];
    auto published = known.lock();
    if (!published)
    {
        published.reset(new PublishedClasses);
        known = published;
    }
    return published;
}

// Without COM nobody can ask for the class, so a failure does no harm.
PublishedClasses::PublishedClasses()
{
    CoRegisterClassObject(CLSID_FindPageAdapter, Make<AdapterFactory>()->Unknown(), CLSCTX_INPROC_SERVER,
                          REGCLS_MULTIPLEUSE, &m_cookie);
}

PublishedClasses::~PublishedClasses()
{
    if (m_cookie != 0)
        CoRevokeClassObject(m_cookie);
}

} // namespace zuvo::platform
