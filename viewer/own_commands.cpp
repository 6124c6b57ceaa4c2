#include "own_commands.h"

#include "platform/command_base.h"
#include "platform/hook.h"
#include "resources/viewer_ids.h"
#include "zuvoControls/display_tools.h"

namespace zuvo::viewer
{
namespace
{

class OwnCommand : public ComObject<BaseCommand>
{
public:
    STDMETHODIMP get_Enabled(VARIANT_BOOL* enabled) noexcept override { return AnswerWith(enabled, m_hook != nullptr); }
    STDMETHODIMP OnCreate(IDispatch* hook) noexcept override
    {
        m_hook = As<IHookHelper>(hook);
        return m_hook ? S_OK : E_INVALIDARG;
    }

protected:
    OwnCommand(unsigned imageId, unsigned captionId, unsigned messageId, const wchar_t* name)
        : ComObject(ModuleInstance(), imageId, captionId, captionId, messageId, 0U, name)
    {
    }

    ComPtr<IHookHelper> m_hook;
};

class NavigateCommand final : public OwnCommand
{
public:
    NavigateCommand() : OwnCommand(IDP_NAVIGATE, IDS_NAVIGATE, IDS_NAVIGATE_MESSAGE, L"Viewer_Navigate") {}

    STDMETHODIMP get_Checked(VARIANT_BOOL* checked) noexcept override
    {
        return Answer(checked, [&] { return !Get(m_hook, &IHookHelper::get_CurrentTool); });
    }
    STDMETHODIMP OnClick() noexcept override { return m_hook->putref_CurrentTool(nullptr); }
};

class FullExtentCommand final : public OwnCommand
{
public:
    FullExtentCommand() : OwnCommand(IDP_FULL_EXTENT, IDS_FULL_EXTENT, IDS_FULL_EXTENT_MESSAGE, L"Viewer_FullExtent") {}

    STDMETHODIMP OnClick() noexcept override
    {
        return Guard([&] {
            const auto shown = Get(m_hook, &IHookHelper::get_ActiveView);
            const auto map = As<IActiveView>(Get(m_hook, &IHookHelper::get_FocusMap));
            ShowAll(shown);
            if (!SameObject(map, shown))
                ShowAll(map);
        });
    }

private:
    static void ShowAll(IActiveView* view)
    {
        if (const auto extent = Get(view, &IActiveView::get_FullExtent))
            view->put_Extent(extent);
    }
};

class CreditsCommand final : public OwnCommand
{
public:
    CreditsCommand() : OwnCommand(IDP_CREDITS, IDS_CREDITS, IDS_CREDITS_MESSAGE, L"Viewer_Credits") {}

    STDMETHODIMP OnClick() noexcept override
    {
        return Guard([&] {
            return Create<IServiceLayerCreditsDialog>(CLSID_ServiceLayerCreditsDialog)
                ->ShowCredits(Get(m_hook, &IHookHelper::get_FocusMap),
                              ToOleHandle(GetAncestor(Get(m_hook, &IHookHelper::get_hWnd), GA_ROOT)));
        });
    }
};

} // namespace

ComPtr<ICommand> MakeCreditsCommand()
{
    return Make<CreditsCommand>();
}

ComPtr<ICommand> MakeNavigateCommand()
{
    return Make<NavigateCommand>();
}

ComPtr<ICommand> MakeFullExtentCommand()
{
    return Make<FullExtentCommand>();
}

} // namespace zuvo::viewer
