/*
 * Implements toolbar commands that act on the host control through the hook they are given.
 * OnCreate has to store that hook before a click can do anything, and until then a command reports
 * itself disabled. The click handlers read the current view, map, tool or window from the hook
 * each time, so they follow whatever the host shows at that moment. The factory functions at the
 * end are the only way in from outside.
 */
#include "own_commands.h"

#include "framework/text.h"
#include "platform/command_base.h"
#include "platform/hook_helper.h"
#include "platform/places.h"
#include "platform/popup_menu.h"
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
        // An object that doesn't offer IHookHelper leaves m_hook null, so creation fails and the
        // command stays disabled.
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

    // Shows as pressed while the host has no current tool, which is the state that OnClick brings
    // about.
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
            // The active view can be a different object from the focus map, as with a page that
            // holds the map, and then both are set to their full extent. When they are the same
            // object, once is enough.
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

class BookmarksCommand final : public OwnCommand
{
public:
    BookmarksCommand() : OwnCommand(IDP_BOOKMARKS, IDS_BOOKMARKS, IDS_BOOKMARKS_MESSAGE, L"Viewer_Bookmarks") {}

    STDMETHODIMP OnClick() noexcept override
    {
        return Guard([&] {
            CHookActions actions;
            actions.putref_Hook(As<IDispatch>(m_hook));
            // The list is read once and kept until the menu closes. Items are added in its order,
            // because the chosen item's number is used below as an index into it.
            const auto bookmarks = ElementsOf<IGraphicElement>(Bookmarks());
            const auto menu = Create<IPopupMenu>(CLSID_PopupMenu);
            for (const auto& bookmark : bookmarks)
                Require(menu, &IPopupMenu::AddItem, CaptionOf(bookmark).c_str(), nullptr, VARIANT_FALSE);
            // A disabled button looks much like the others, and a click on it would say nothing.
            if (bookmarks.empty())
            {
                const long none = Require(menu, &IPopupMenu::AddItem,
                                          LoadText(ModuleInstance(), IDS_NO_BOOKMARKS).c_str(), nullptr, VARIANT_FALSE);
                Check(menu->put_ItemEnabled(none, VARIANT_FALSE));
            }

            // The menu takes only its horizontal place from the cursor, converted from screen to
            // window coordinates; the vertical one is fixed at 0.
            const HWND window = Get(m_hook, &IHookHelper::get_hWnd);
            POINT cursor{};
            GetCursorPos(&cursor);
            ScreenToClient(window, &cursor);
            Check(menu->Show(cursor.x, 0, window));
            // Closing the menu without a choice gives NoMenuItem and leaves the view as it is. The
            // at call throws on a number outside the list instead of reading past it.
            if (const long chosen = Require(menu, &IPopupMenu::get_ChosenItem); chosen != NoMenuItem)
                Check(actions.DoAction(Get(bookmarks.at(chosen), &IGraphicElement::get_Geometry), HookAction::ZoomTo));
        });
    }

private:
    ComPtr<IArray> Bookmarks() const
    {
        return Get(As<IHostPlaces>(m_hook), &IHostPlaces::get_Places, PlaceList::Bookmarks);
    }

    // A single ampersand would mark an access key.
    static std::wstring CaptionOf(IGraphicElement* bookmark)
    {
        std::wstring caption;
        // Each ampersand is doubled, so "Roads & Rivers" becomes "Roads && Rivers" and shows as it
        // was named.
        for (const wchar_t letter : Get(bookmark, &IGraphicElement::get_Name))
            caption.append(letter == L'&' ? 2 : 1, letter);
        return caption;
    }
};

class CreditsCommand final : public OwnCommand
{
public:
    CreditsCommand() : OwnCommand(IDP_CREDITS, IDS_CREDITS, IDS_CREDITS_MESSAGE, L"Viewer_Credits") {}

    STDMETHODIMP OnClick() noexcept override
    {
        return Guard([&] {
            // The hook's window may be a child, so GetAncestor climbs to the top-level window to
            // give the dialog its parent.
            return Create<IServiceLayerCreditsDialog>(CLSID_ServiceLayerCreditsDialog)
                ->ShowCredits(Get(m_hook, &IHookHelper::get_FocusMap),
                              ToOleHandle(GetAncestor(Get(m_hook, &IHookHelper::get_hWnd), GA_ROOT)));
        });
    }
};

} // namespace

// The new command has no hook yet, so it needs OnCreate before it is enabled.
ComPtr<ICommand> MakeBookmarksCommand()
{
    return Make<BookmarksCommand>();
}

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
