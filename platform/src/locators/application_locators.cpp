/*
 * Keeps a list of locators and the current choice for each application, shared by the locator
 * managers and Find windows hooked to it. ApplicationLocators::Of finds the shared state by the
 * identity of the hook, or builds it from the locator source. LocatorManager is the COM face of
 * that state and needs putref_Hook before its other calls, which fail with E_UNEXPECTED until
 * then. LocatorWatch enters a Find window in the state's sink list, through which Select and
 * AddWithDialog announce changes.
 */
#include "locators/application_locators.h"

#include "core/class_table.h"
#include "framework/text.h"
#include "locators/locator_file.h"
#include "platform/error_report.h"
#include "platform/hook.h"
#include "platform/locator_stores.h"
#include "platform/object_browser.h"
#include "resources/platform_ids.h"

#include <map>
#include <mutex>

namespace zuvo::platform
{
namespace
{

// Guards the map, not the states that its entries lead to.
std::mutex g_lock;
// Weak, so that the map keeps no state alive. A living state holds a reference to its hook, so the
// address used as its key cannot pass to another object meanwhile.
std::map<const IUnknown*, std::weak_ptr<ApplicationLocators>> g_byHook;

// Null when the user cancels.
ComPtr<ILocatorName> AskForLocator(HWND owner)
{
    const auto filters = Create<IBrowseFilterList>(CLSID_BrowseFilterList);
    Check(filters->AddFilter(GuidText(CLSID_LocatorFilter).c_str()));
    ComPtr<IArray> items;
    VARIANT_BOOL cancelled = VARIANT_FALSE;
    Check(Create<IObjectBrowser>(CLSID_ObjectBrowser)
              ->Browse(owner, filters, LoadText(ModuleInstance(), IDS_ADD_LOCATOR).c_str(),
                       LoadText(ModuleInstance(), IDS_ADD_LOCATOR_LABEL).c_str(), L"", items.Put(), &cancelled));
    return cancelled ? nullptr : As<ILocatorName>(Require(items, &IArray::get_Element, 0));
}

std::wstring FileOf(ILocator* locator)
{
    return FileOfLocatorName(Get(As<IReopenableLocator>(locator), &IReopenableLocator::get_NameObject));
}

class LocatorManager final : public ComObject<ILocatorManager>
{
public:
    STDMETHODIMP putref_Hook(IDispatch* hook) noexcept override
    {
        return Guard([&] {
            // A hook of another type gives null, which also drops the state held before.
            m_application = ApplicationLocators::Of(hook);
            return m_application ? S_OK : E_INVALIDARG;
        });
    }

    STDMETHODIMP get_CurrentIndex(long* index) noexcept override
    {
        // This is -1 until the first Select, as neither building the list nor adding to it makes a
        // choice.
        return Answer(index, [&] { return Application()->current; });
    }

    STDMETHODIMP Select(long index) noexcept override
    {
        return Guard([&] {
            // A shared pointer of its own keeps the state alive if a Find window reacts by giving
            // this manager another hook.
            const auto application = Application();
            ThrowUnless(index >= 0 && index < std::ssize(application->locators), E_INVALIDARG);
            // The new index is stored before the windows hear of it, and selecting the current
            // locator again fires nothing.
            if (std::exchange(application->current, index) != index)
                application->findWindows.Fire(&IFindTabEmbedded::SelectLocator, index);
        });
    }

    STDMETHODIMP get_Count(long* count) noexcept override
    {
        return Answer(count, [&] { return static_cast<long>(Application()->locators.size()); });
    }

    STDMETHODIMP IndexOf(ILocator* locator, long* index) noexcept override
    {
        return Answer(index, [&] {
            const auto& locators = Application()->locators;
            // Compares pointers, so a second object opened from the same file is not found and
            // gives -1.
            const auto found = std::ranges::find(locators, locator, &ComPtr<ILocator>::Get);
            return found != locators.end() ? static_cast<long>(found - locators.begin()) : -1L;
        });
    }

    STDMETHODIMP get_Locator(long index, ILocator** locator) noexcept override
    {
        return Answer(locator, [&] { return At(Application()->locators, index); });
    }

    STDMETHODIMP AddWithDialog(HWND owner, ILocator** added) noexcept override
    {
        return Answer(added, [&]() -> ComPtr<ILocator> {
            const auto application = Application();
            const auto name = AskForLocator(owner);
            if (!name)
                return nullptr;
            auto locator = As<ILocator>(Get(name, &ILocatorName::Open));
            if (Get(locator, &ILocator::get_Kind) != AddressLocatorKind)
            {
                ReportError(ModuleInstance(), IDS_NO_ADDRESS_LOCATOR, IDS_ADD_LOCATOR, false, owner, 0);
                return nullptr;
            }
            // If the file is already listed, in whatever case its name is written, the caller gets
            // the listed object, and no window is told.
            for (const auto& listed : application->locators)
            {
                if (EqualsNoCase(FileOf(listed), FileOf(locator)))
                    return listed;
            }
            // Goes at the end, so that the current index and those held by callers keep their
            // meaning.
            application->locators.push_back(locator);
            application->findWindows.Fire(&IFindTabEmbedded::ResetAddressUI);
            return locator;
        });
    }

private:
    std::shared_ptr<ApplicationLocators> Application() const
    {
        ThrowUnless(m_application, E_UNEXPECTED);
        return m_application;
    }

    std::shared_ptr<ApplicationLocators> m_application;
};

const PlatformClass managerClass(CLSID_LocatorManager, CreateInstanceOf<LocatorManager>);

} // namespace

std::shared_ptr<ApplicationLocators> ApplicationLocators::Of(IDispatch* hook)
{
    if (Get(As<IHookHelper>(hook), &IHookHelper::get_HookType) != zuvoHook::Application)
        return nullptr;
    const std::lock_guard lock(g_lock);
    std::erase_if(g_byHook, [](const auto& entry) { return entry.second.expired(); });
    // A new hook gets an empty weak pointer here, for which lock() gives null, so the state is
    // built below.
    auto& known = g_byHook[IdentityOf(hook)];
    if (auto application = known.lock())
        return application;

    auto application = std::make_shared<ApplicationLocators>();
    application->hook = hook;
    const auto source = Create<ILocatorSource>(CLSID_LocatorSource);
    source->Reset();
    while (const auto locator = Get(source, &ILocatorSource::Next))
        application->locators.push_back(locator);
    // Entered once the list is complete. If reading the source throws, the entry stays empty and
    // the next call starts anew.
    known = application;
    return application;
}

void LocatorWatch::Start(IDispatch* hook, IFindTabEmbedded* findWindow)
{
    // Must come first, while m_application and m_findWindow still belong together.
    Stop();
    m_application = findWindow ? ApplicationLocators::Of(hook) : nullptr;
    m_findWindow = findWindow;
    if (m_application)
        m_application->findWindows.Add(findWindow);
}

void LocatorWatch::Stop() noexcept
{
    // Emptied by the exchange, so a second Stop, such as the destructor's, does not remove the
    // window again.
    if (const auto application = std::exchange(m_application, nullptr))
        application->findWindows.Remove(m_findWindow);
}

} // namespace zuvo::platform
