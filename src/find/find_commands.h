/*
 * Declares the shared body of the Find commands and the two classes that make it creatable. Each
 * of these adds a class ID and passes its own texts and flag to the protected constructor.
 */
#pragma once

#include "module/class_identity.h"
#include "platform/command_base.h"
#include "platform/hook_helper.h"
#include "zuvoControls/find.h"

namespace zuvo
{

// An entry for `ComObject`: all that the two Find commands share.
class FindCommand : public BaseCommand, public IFindCmdAdmin
{
public:
    using Interfaces = InterfaceList<ICommand, IFindCmdAdmin>;

    STDMETHODIMP get_Enabled(VARIANT_BOOL* enabled) noexcept override;
    STDMETHODIMP OnCreate(IDispatch* hook) noexcept override;
    STDMETHODIMP OnClick() noexcept override;

    STDMETHODIMP ShowDialog(VARIANT_BOOL show) noexcept override;
    STDMETHODIMP get_Visible(VARIANT_BOOL* visible) noexcept override;
    STDMETHODIMP SelectLayer(ILayer* layer) noexcept override;

protected:
    // Everything except forGlobe is passed on to BaseCommand.
    FindCommand(bool forGlobe, unsigned tooltipId, unsigned captionId, unsigned messageId, unsigned categoryId,
                const wchar_t* name) noexcept;
    // Protected, so outside code cannot delete a command through a FindCommand pointer.
    ~FindCommand() = default;

private:
    // Fixed for life; it decides which hooks enable the command and which category of pages its
    // window loads.
    const bool m_forGlobe;
    ComPtr<IFindDlg> m_windowObject; // null until the first click
    CHookActions m_hook;
};

class CQVFind final : public ComObject<FindCommand, ClassIDImplT<CLSID_ControlsMapFindCommand>>
{
public:
    CQVFind();
};

class CControlsGlobeFindCommand final : public ComObject<FindCommand, ClassIDImplT<CLSID_ControlsGlobeFindCommand>>
{
public:
    CControlsGlobeFindCommand();
};

} // namespace zuvo
