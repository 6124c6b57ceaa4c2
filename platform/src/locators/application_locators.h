#pragma once

#include "framework/events.h"
#include "framework/scope.h"
#include "platform/locators.h"
#include "zuvoControls/find.h"

#include <memory>

namespace zuvo::platform
{

// What the locator managers of one application share. It lasts as long as one of them does.
struct ApplicationLocators
{
    // Null for a hook that is no application's.
    static std::shared_ptr<ApplicationLocators> Of(IDispatch* hook);

    ComPtr<IDispatch> hook;
    std::vector<ComPtr<ILocator>> locators;
    long current = -1;
    SinkList<IFindTabEmbedded> findWindows;
};

// While it lives, a Find window hears when its application's locators, or the choice among them, change.
class LocatorWatch : NonCopyable
{
public:
    ~LocatorWatch() { Stop(); }

    // The window may be null.
    void Start(IDispatch* hook, IFindTabEmbedded* findWindow);

private:
    void Stop() noexcept;

    std::shared_ptr<ApplicationLocators> m_application;
    ComPtr<IFindTabEmbedded> m_findWindow;
};

} // namespace zuvo::platform
