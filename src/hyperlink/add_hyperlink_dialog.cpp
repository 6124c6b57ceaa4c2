/*
 * Lets the user type or browse for a document, or type a URL, and makes a link of it. Two radio
 * buttons choose the kind, which decides which edit is enabled and which one OK depends on. OK
 * copies that edit's text into a member, since the link is made only after the dialog has closed.
 * The buttons and edits move or stretch when the dialog is resized.
 */
#include "hyperlink/add_hyperlink_dialog.h"

#include "common/file_dialog.h"
#include "resources/common_ids.h"
#include "resources/hyperlink_ids.h"
#include "resources/picture_ids.h"

#include <algorithm>

namespace zuvo
{
namespace
{

// Not every version of the button heeds a bitmap's alpha, so the picture is laid over the button's colour.
UniqueBitmap LoadButtonImage(UINT id) noexcept
{
    UniqueBitmap image(LoadImageResource(ResourceInstance(), MAKEINTRESOURCEW(id), nullptr));
    BITMAP layout{};
    // Blending needs direct access to 32-bit pixels. Any other image, or none, is returned as it
    // was loaded.
    if (!image || !GetObjectW(image, sizeof layout, &layout) || !layout.bmBits || layout.bmBitsPixel != 32)
        return image;
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // Rows of 32-bit pixels have no padding, so the whole bitmap can be walked as one run.
    for (RGBQUAD& pixel : std::span(static_cast<RGBQUAD*>(layout.bmBits), layout.bmWidth * layout.bmHeight))
    {
        // Makes the pixel opaque and keeps how much of the face must show through: an alpha of 128
        // gives 127.
        const int clear = 255 - std::exchange(pixel.rgbReserved, 255);
        // Counts on colours already multiplied by their alpha, which keeps each sum within a byte.
        // For red 100 at alpha 128 over a face of 240: 240 * 127 / 255 = 119, and 100 + 119 = 219.
        pixel.rgbRed += GetRValue(face) * clear / 255;
        pixel.rgbGreen += GetGValue(face) * clear / 255;
        pixel.rgbBlue += GetBValue(face) * clear / 255;
    }
    return image;
}

} // namespace

CAddHyperlinkDlg::CAddHyperlinkDlg() noexcept : CBaseDlg(IDD_ADD_HYPERLINK) {}

bool CAddHyperlinkDlg::OnInitDialog(LPARAM)
{
    SetDialogFont(Handle());
    m_resize.Start(Handle(), CDialogResize::Frame::Sizable,
                   {{IDOK, CDialogResize::MoveX},
                    {IDCANCEL, CDialogResize::MoveX},
                    {IDC_LINK_DOCUMENT, CDialogResize::SizeX},
                    {IDC_LINK_BROWSE, CDialogResize::MoveX},
                    {IDC_LINK_URL, CDialogResize::SizeX}});

    // Kept in a member because the button only borrows the bitmap, which must live as long as it
    // is shown.
    m_browseImage = LoadButtonImage(IDP_BROWSE);
    if (m_browseImage)
        Send(Item(IDC_LINK_BROWSE), BM_SETIMAGE, IMAGE_BITMAP, m_browseImage.Get());
    else
        ModifyStyle(Item(IDC_LINK_BROWSE), BS_BITMAP, 0);

    Button_SetCheck(Item(IDC_LINK_TO_DOCUMENT), BST_CHECKED);
    // Checking a radio button from code sends no click, so the state that follows from it is set
    // by hand.
    OnDocumentRadio();
    CenterWindow(Handle());
    return true;
}

Reply CAddHyperlinkDlg::ProcessWindowMessage(const Message& message)
{
    // The resizer sees each message first; the base class gets those that it leaves unanswered.
    const Reply reply = m_resize.Process(message);
    return reply ? reply : CBaseDlg::ProcessWindowMessage(message);
}

Reply CAddHyperlinkDlg::OnCommand(int id, UINT code)
{
    if (id == IDCANCEL)
        return OnCloseCmd(*this);
    if (id == IDOK)
        OnOK();
    else if (id == IDC_LINK_BROWSE)
        OnBrowse();
    else if (id == IDC_LINK_TO_DOCUMENT)
        OnDocumentRadio();
    else if (id == IDC_LINK_TO_URL)
        OnUrlRadio();
    else if ((id == IDC_LINK_DOCUMENT || id == IDC_LINK_URL) && code == EN_CHANGE)
        UpdateOKButton();
    else
        return Unhandled;
    return 0;
}

void CAddHyperlinkDlg::ChooseType(LinkType type) noexcept
{
    // Must come before UpdateOKButton, which finds the edit to look at through m_type. The
    // disabled edit keeps its text, so switching back loses nothing.
    m_type = type;
    EnableWindow(Item(IDC_LINK_DOCUMENT), type == LinkType::Document);
    EnableWindow(Item(IDC_LINK_URL), type == LinkType::Url);
    UpdateOKButton();
}

void CAddHyperlinkDlg::OnBrowse() const
{
    // When no file comes back, the text already in the edit stays.
    for (const std::wstring& path : AskForFilesToOpen({Handle(), IDS_ALL_FILES_FILTER}))
        SetWindowTextW(Item(IDC_LINK_DOCUMENT), path.c_str());
    UpdateOKButton();
}

void CAddHyperlinkDlg::OnOK()
{
    m_text = WindowText(ChosenEdit());
    // An empty text leaves the dialog open, which is what lets LinkText promise a text after IDOK.
    if (!m_text.empty())
        End(IDOK);
}

void CAddHyperlinkDlg::UpdateOKButton() const noexcept
{
    EnableWindow(Item(IDOK), GetWindowTextLengthW(ChosenEdit()) > 0);
}

HWND CAddHyperlinkDlg::ChosenEdit() const noexcept
{
    return Item(m_type == LinkType::Url ? IDC_LINK_URL : IDC_LINK_DOCUMENT);
}

ComPtr<IFeatureLink> AskForHyperlink(long featureId)
{
    CAddHyperlinkDlg dialog;
    // The windows are gone by now; the text and the kind come from the dialog object's members.
    return dialog.DoModal(GetActiveWindow()) == IDOK ? MakeLink(featureId, dialog.LinkText(), dialog.Type()) : nullptr;
}

} // namespace zuvo
