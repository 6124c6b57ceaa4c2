/*
 * Marks the rows whose value names a web address or an existing file, and opens such links and
 * raster values. MarkHyperlinkValue sets the flags after a fill, and OpenHyperlink later acts on
 * them. A link is offered to the host before the shell gets it; a raster goes to the catalog's
 * item view if that can show the layer, else to the raster viewer.
 */
#include "hyperlink/hyperlink_hit.h"
#include "identify/identify_info.h"
#include "identify/switch_dir.h"
#include "platform/paths.h"

#include <shlwapi.h>

namespace zuvo
{
namespace
{

bool NamesLink(const std::wstring& text) noexcept
{
    // The file system is asked only about texts with a dot, so plain words cost no disk access.
    return NqPathIsURL(text.c_str()) || (text.find(L'.') != text.npos && NqPathFileExists(text.c_str()));
}

// The host may release the tool while it handles the link, so this takes no part of the pane by reference.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void OpenLink(CHookHelper hook, std::wstring link)
{
    if (link.empty() || hook.OfferAction(HostAction::Hyperlink, Variant(link)))
        return;
    // A relative name such as photos\a.jpg gets the document's folder in front; addresses, network
    // paths and paths with a drive stay as they are.
    if (!NqPathIsURL(link.c_str()) && !PathIsUNCW(link.c_str()) && !HasDrive(link))
        link.insert(0, DocumentFolder(hook));
    NqShellExecute(nullptr, L"open", link.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

} // namespace

void CIdentifyInfo::MarkHyperlinkValue()
{
    if (!m_hyperlinksAllowed)
        return;
    CSwitchDir documentFolder;
    // Has to precede the loop, because NamesLink may meet relative file names, which are looked up
    // from the current directory.
    documentFolder.Switch(Get(m_hook, &CHookHelper::get_DocumentFilename).c_str());
    for (FieldRow& row : m_rows)
        row.isHyperlink = row.value.vt == VT_BSTR && NamesLink(std::wstring(TextOf(row.value.bstrVal)));
}

void CIdentifyInfo::OpenHyperlink(int index)
{
    const FieldRow* row = RowAt(index);
    if (!row || !row->IsLink())
        return;
    if (!row->isRaster)
        return OpenLink(m_hook, row->text);

    const auto holder = As<IRasterHolder>(ObjectIn(row->value));
    if (ShowRasterView())
        return;
    if (const auto raster = Get(holder, &IRasterHolder::get_Raster))
        m_rasterViewers.OpenRasterViewer(raster);
}

bool CIdentifyInfo::ShowRasterView() const
{
    // The only way to a false result, on which OpenHyperlink turns to the raster viewer.
    if (!Get(m_itemView, &ICatalogItemView::CanShow, m_shown.layer))
        return false;

    const WaitCursor wait;
    if (const auto open = Get(m_itemView, &ICatalogItemView::get_WindowFor, m_shown.layer))
    {
        open->ShowItem(m_shown.layer, m_shown.row);
        ShowWindow(Get(open, &ICatalogItemView::get_hWnd), SW_SHOWNORMAL);
    }
    else if (const auto view = TryCreate<ICatalogItemView>(CLSID_CatalogItemViewWindow))
    {
        view->ShowItem(m_shown.layer, m_shown.row);
        view->put_Visible(VARIANT_TRUE);
    }
    return true;
}

} // namespace zuvo
