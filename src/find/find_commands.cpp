/*
 * Implements the map and globe Find commands, which differ only in their texts, their names and
 * the forGlobe flag. OnCreate stores the hook, and the first click builds the window object from
 * it. Later clicks, as well as ShowDialog, get_Visible and SelectLayer, go to that same object.
 */
#include "find/find_commands.h"

#include "module/module.h"
#include "resources/common_ids.h"
#include "resources/find_ids.h"
#include "resources/picture_ids.h"

namespace zuvo
{

CQVFind::CQVFind()
    : ComObject(false, IDS_FIND_TOOLTIP, IDS_FIND, IDS_FIND_MESSAGE, IDS_CATEGORY_MAP, L"KivraMapInquiry_Find")
{
}

CControlsGlobeFindCommand::CControlsGlobeFindCommand()
    : ComObject(true, IDS_GLOBE_FIND_TOOLTIP, IDS_GLOBE_FIND, IDS_GLOBE_FIND_MESSAGE, IDS_CATEGORY_GLOBE,
                L"KivraGlobeInquiry_Find")
{
}

FindCommand::FindCommand(bool forGlobe, unsigned tooltipId, unsigned captionId, unsigned messageId, unsigned categoryId,
                         const wchar_t* name) noexcept
    : BaseCommand(ResourceInstance(), IDP_FIND, tooltipId, captionId, messageId, categoryId, name), m_forGlobe(forGlobe)
{
}

STDMETHODIMP FindCommand::get_Enabled(VARIANT_BOOL* enabled) noexcept
{
    return Answer(enabled, [&] {
        // The kind of hook must match the command: with a globe hook the map command, whose
        // m_forGlobe is false, stays disabled. The permission is asked for only when IsDrovik is
        // true.
        return m_hook.IsGlobe() == m_forGlobe && (!m_hook.IsDrovik() || m_hook.HasPermission(Permission::Find)) &&
               Get(m_hook, &CHookActions::get_ActiveView);
    });
}

STDMETHODIMP FindCommand::OnCreate(IDispatch* hook) noexcept
{
    return hook ? m_hook.putref_Hook(hook) : E_POINTER;
}

STDMETHODIMP FindCommand::OnClick() noexcept
{
    // Holds the command while the window is created and shown, as either step may lead to its
    // release.
    const ComPtr<ICommand> self = this;
    return Guard([&] {
        if (!m_windowObject)
        {
            m_windowObject = Create<IFindDlg>(CLSID_FindDlg);
            const auto hook = Require(m_hook, &CHookActions::get_Hook);
            ThrowUnless(m_hook.IsGlobe() == m_forGlobe);
            // The category has to come before Create, which passes it to the window's constructor.
            Check(m_windowObject->putref_CategoryUID(MakeUid(m_forGlobe ? CATID_GlobeFindPages : CATID_MapFindPages)));
            Check(m_windowObject->Create(hook));
        }
        return ShowDialog(VARIANT_TRUE);
    });
}

STDMETHODIMP FindCommand::ShowDialog(VARIANT_BOOL show) noexcept
{
    // The local reference keeps the window object alive during the call even if this command goes
    // away. Before the first click there is none, and the answer is E_FAIL.
    const auto windowObject = m_windowObject;
    return windowObject ? windowObject->ShowDialog(show) : E_FAIL;
}

STDMETHODIMP FindCommand::get_Visible(VARIANT_BOOL* visible) noexcept
{
    return Answer(visible, [&] { return Require(As<IFindCmdAdmin>(m_windowObject), &IFindCmdAdmin::get_Visible); });
}

STDMETHODIMP FindCommand::SelectLayer(ILayer* layer) noexcept
{
    const auto admin = As<IFindCmdAdmin>(m_windowObject);
    return admin ? admin->SelectLayer(layer) : E_FAIL;
}

} // namespace zuvo
