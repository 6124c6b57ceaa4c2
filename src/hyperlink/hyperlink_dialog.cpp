/*
 * Opens the link of a click, or shows a list when there are several. The chooser is given its hook
 * and its hits before it runs, because the list is filled just once, on opening. From then on a
 * row's index in the list is the index of its hit, which is how a selection leads back to a link.
 * Selecting a row flashes the linked feature, and jumping launches the link.
 */
#include "hyperlink/hyperlink_dialog.h"

#include "common/base_dlg.h"
#include "hyperlink/layer_links.h"
#include "resources/hyperlink_ids.h"

namespace zuvo
{

CHyperlinkDlg::CHyperlinkDlg() noexcept : Dialog(ResourceInstance(), IDD_HYPERLINKS) {}

void CHyperlinkDlg::SetHook(const CHookHelper& hook)
{
    // The hook is needed twice: as itself for launching, and in the actions for flashing.
    m_hook = hook;
    m_actions.putref_Hook(hook);
}

bool CHyperlinkDlg::OnInitDialog(LPARAM)
{
    CenterWindow(Handle());
    // Nothing is selected at first, so there is nothing to jump to until OnListNotify finds a
    // selection.
    EnableWindow(Item(IDC_HYPERLINKS_JUMP), FALSE);
    const HWND list = Item(IDC_HYPERLINKS_LIST);
    bool filled = true;
    long widest = 0;
    for (const HyperlinkHit& hit : m_hits)
    {
        Bstr text;
        filled = SUCCEEDED(hit.hyperlink->get_Text(text.Put()));
        // The first link whose text cannot be read ends the filling, and the method answers false.
        if (!filled)
            break;
        ListBox_AddString(list, text.Text().c_str());
        widest = std::max(widest, TextSize(list, text.Text()).cx);
    }

    // A link of thousands of characters can be read whole by scrolling sideways.
    constexpr long Padding = 8; // the list draws its texts a little in from its edge
    // A list box doesn't work out its own scroll width, so the widest text is measured while
    // filling.
    ListBox_SetHorizontalExtent(list, widest + Padding);
    return filled;
}

Reply CHyperlinkDlg::OnCommand(int id, UINT code)
{
    if (id == IDCANCEL)
        return OnCloseCmd(*this);
    // A double click on a row does the same as the button.
    if (id == IDC_HYPERLINKS_JUMP || (id == IDC_HYPERLINKS_LIST && code == LBN_DBLCLK))
        OnJump();
    else if (id == IDC_HYPERLINKS_LIST && code == LBN_SELCHANGE)
        OnListNotify();
    else
        return Unhandled;
    return 0;
}

void CHyperlinkDlg::OnListNotify() const
{
    const HyperlinkHit* hit = SelectedHit();
    EnableWindow(Item(IDC_HYPERLINKS_JUMP), hit != nullptr);
    // On a globe the selection still enables the button, but nothing is flashed.
    if (!hit || m_hook.IsGlobe())
        return;
    // Without a linked feature in the layer's table the flash is left out; the link can still be
    // launched.
    if (const auto feature = LinkedFeature(Get(hit->layer, &IFeatureLayerInfo::get_FeatureTable), hit->hyperlink))
        m_actions.DoAction(feature.Get(), nullptr, HookAction::FlashResults);
}

void CHyperlinkDlg::OnJump() const
{
    if (const HyperlinkHit* hit = SelectedHit())
        LaunchHyperlink(m_hook, *hit);
}

const HyperlinkHit* CHyperlinkDlg::SelectedHit() const noexcept
{
    const int selected = ListBox_GetCurSel(Item(IDC_HYPERLINKS_LIST));
    // Without a selection the list answers -1, which gives null here.
    return selected >= 0 && selected < std::ssize(m_hits) ? &m_hits[selected] : nullptr;
}

void LaunchOrChoose(const CHookHelper& hook, const HyperlinkHitArray& hits, HWND owner)
{
    // An empty array does nothing: a click beside every link is no error.
    if (hits.size() == 1)
        LaunchHyperlink(hook, hits.front());
    else if (hits.size() > 1)
    {
        CHyperlinkDlg chooser;
        chooser.SetHook(hook);
        for (const HyperlinkHit& hit : hits)
            chooser.AddHit(hit);
        chooser.DoModal(owner);
    }
}

} // namespace zuvo
