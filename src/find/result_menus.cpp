/*
 * Answers whether a menu entry can act on the chosen result rows, and runs it when clicked.
 * ResultMenuItems does the common work: it finds the entry by subtype, reads the rows and passes
 * what was gathered to the hook. The derived classes decide how rows become shapes, layers and
 * labels. OnCreate must have supplied a valid hook, or entries stay disabled and clicks do
 * nothing.
 */
#include "find/result_menus.h"

#include "module/module.h"
#include "zuvoControls/find.h"

namespace zuvo
{

ResultMenu::ResultMenu(const MenuLayout& layout) noexcept
    : BaseMenu(ResourceInstance(), layout.name, layout.captionId, layout.items.data(), 1),
      m_defaultItem(layout.defaultItem)
{
}

STDMETHODIMP ResultMenu::put_DefaultItem(long position) noexcept
{
    m_defaultItem = position;
    return S_OK;
}

ResultMenuItems::ResultMenuItems(const MenuLayout& layout, HRESULT resultWithoutSet) noexcept
    : BaseCommandSubType(ResourceInstance(), layout.subTypes.data()), m_layout(layout),
      m_resultWithoutSet(resultWithoutSet)
{
}

STDMETHODIMP ResultMenuItems::OnCreate(IDispatch* hook) noexcept
{
    m_hook.putref_Hook(hook);
    return m_hook.IsValid() ? S_OK : E_FAIL;
}

STDMETHODIMP ResultMenuItems::get_Enabled(VARIANT_BOOL* enabled) noexcept
{
    return Guard([&] {
        ThrowUnless(enabled, E_POINTER);
        // Must precede Entry(), which indexes the table without a check of its own.
        Check(CheckSubType(GetSubType()));
        *enabled = VARIANT_FALSE;
        const auto [wasRead, rows] = m_hook.IsValid() ? ReadChosenRows() : ChosenRows();
        // Rows that are absent although the state was read give the answer chosen by the derived
        // class: S_OK for addresses, S_FALSE for features.
        if (!rows)
            return wasRead ? m_resultWithoutSet : S_OK;
        *enabled = ToVariantBool(Get(rows, &IObjectSet::get_Count) > 0 && CanDo(rows, Entry().QueryAction()));
        return S_OK;
    });
}

STDMETHODIMP ResultMenuItems::OnClick() noexcept
{
    // Holds a reference for the whole call, because an action may make the host release this
    // command while its members are still needed.
    const ComPtr<ICommand> self = this;
    return Guard([&] {
        if (!m_hook.IsValid())
            return S_FALSE;
        Check(CheckSubType(GetSubType()));
        const auto rows = ReadChosenRows().rows;
        if (!rows)
            return S_FALSE;
        const Gathered gathered = Gather(rows, Entry());
        return gathered.IsEmpty() ? S_OK : Do(gathered, Entry().action);
    });
}

HRESULT ResultMenuItems::Do(const Gathered& gathered, HookAction action) const noexcept
{
    // Labels take precedence over layers. Anything gathered with either returns here or just
    // below, so the flash after a zoom or pan is for plain objects only.
    if (gathered.labels)
        return m_hook.DoAction(gathered.objects.Get(), gathered.labels.Get(), action);
    if (gathered.layers)
        return m_hook.DoAction(gathered.objects.Get(), gathered.layers.Get(), action);
    if (action != HookAction::ZoomTo && action != HookAction::PanTo)
        return m_hook.DoAction(gathered.objects, action);

    // The view is drawn at its new place before the flash shows what it went to.
    m_hook.DoAction(gathered.objects, action);
    if (const HWND window = Get(m_hook, &CHookActions::get_hWnd))
        UpdateWindow(window);
    // The caller gets the result of the flash; that of the move is dropped.
    return m_hook.DoAction(gathered.objects, HookAction::FlashResults);
}

// The first row stands for all.
bool AddressMenuItems::CanDo(IObjectSet* rows, HookAction action) const
{
    // Rewinds the set so that Next yields its first row, wherever an earlier reader stopped.
    rows->Reset();
    const auto first = As<ICorvaneAddressFindData>(Get(rows, &IObjectSet::Next));
    const auto shape = Get(first, &ICorvaneAddressFindData::get_Shape);
    return shape && m_hook.get_ActionEnable(shape, action);
}

Gathered AddressMenuItems::Gather(IObjectSet* rows, const MenuEntry& entry) const
{
    return CollectAddressShapes(rows, entry.labeled);
}

bool FeatureMenuItems::CanDo(IObjectSet* rows, HookAction action) const
{
    // Labels are left out even for labeled entries, since the question needs only objects and
    // layers.
    const Gathered gathered = GatherWithoutLabels(rows, action);
    return !gathered.IsEmpty() && m_hook.get_ActionEnable(gathered.objects, gathered.layers, action);
}

Gathered FeatureMenuItems::Gather(IObjectSet* rows, const MenuEntry& entry) const
{
    return entry.labeled ? CollectLabeledShapes(rows) : GatherWithoutLabels(rows, entry.action);
}

Gathered FeatureMenuItems::GatherWithoutLabels(IObjectSet* rows, HookAction action) const
{
    if (action == HookAction::Identify)
        return CollectIdentifyObjects(rows);
    if (action == HookAction::Select || action == HookAction::Unselect)
        return CollectResultItems(rows);
    // The flag is set for the globe's menu and clear for the map's. In the document viewer it
    // depends on what the hook shows at this moment, so it cannot be fixed in the layout.
    const MenuHost host = m_layout.host;
    return CollectResultFeatures(rows,
                                 host == MenuHost::Globe || (host == MenuHost::DocumentViewer && m_hook.IsGlobe()));
}

} // namespace zuvo
