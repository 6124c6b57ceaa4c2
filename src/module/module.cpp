#include "module/module.h"

#include "framework/text.h"
#include "module/object_map.h"
#include "platform/services.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

namespace zuvo
{
namespace
{

// The module holds the first reference itself; any further one keeps the library loaded.
class ClassFactory final : public IClassFactory
{
public:
    explicit ClassFactory(const ClassEntry& entry) noexcept : m_entry(entry) {}

    const CLSID& Class() const noexcept { return m_entry.clsid; }

    STDMETHODIMP QueryInterface(REFIID iid, void** result) noexcept override
    {
        return Answer(reinterpret_cast<IClassFactory**>(result), [&] {
            ThrowUnless(iid == IID_IUnknown || iid == IID_IClassFactory, E_NOINTERFACE);
            return this;
        });
    }

    STDMETHODIMP_(ULONG) AddRef() noexcept override
    {
        const ULONG count = ++m_references;
        if (count == 2)
            LockModule();
        return count;
    }

    STDMETHODIMP_(ULONG) Release() noexcept override
    {
        const ULONG count = --m_references;
        if (count == 1)
            UnlockModule();
        return count;
    }

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** result) noexcept override
    {
        return m_entry.create(outer, iid, result);
    }

    STDMETHODIMP LockServer(BOOL lock) noexcept override
    {
        lock ? LockModule() : UnlockModule();
        return S_OK;
    }

private:
    const ClassEntry& m_entry;
    std::atomic<ULONG> m_references = 1;
};

std::atomic<HINSTANCE> g_localizedResources = nullptr;
std::mutex g_factoryLock;
std::vector<std::unique_ptr<ClassFactory>> g_factories;

ClassFactory& FactoryOf(const ClassEntry& entry)
{
    const std::lock_guard lock(g_factoryLock);
    const auto cached = std::ranges::find(g_factories, entry.clsid, &ClassFactory::Class);
    return cached != g_factories.end() ? **cached : *g_factories.emplace_back(std::make_unique<ClassFactory>(entry));
}

} // namespace

void StartModule() noexcept
{
    g_localizedResources = ZUVOLocale::LoadLocalizedRes(ModuleInstance());
}

void StopModule() noexcept
{
    if (HINSTANCE localized = g_localizedResources.exchange(nullptr))
        FreeLibrary(localized);
    g_factories.clear();
}

HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** result) noexcept
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    const auto entry = std::ranges::find(ObjectMap(), clsid, &ClassEntry::clsid);
    if (entry == ObjectMap().end())
        return CLASS_E_CLASSNOTAVAILABLE;
    return Guard([&] { return FactoryOf(*entry).QueryInterface(iid, result); });
}

HINSTANCE ResourceInstance() noexcept
{
    HINSTANCE localized = g_localizedResources;
    return localized ? localized : ModuleInstance();
}

std::wstring ResourceText(UINT id)
{
    return LoadText(ResourceInstance(), id);
}

HCURSOR ResourceCursor(UINT id) noexcept
{
    return LoadCursorW(ResourceInstance(), MAKEINTRESOURCEW(id));
}

} // namespace zuvo
