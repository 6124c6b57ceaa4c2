/*
 * Plays the user of the two hyperlink dialogs. A modal dialog holds up its caller until it closes,
 * so the user's steps are handed to an OnDialog first, which runs them once a window with the
 * given title is open. For the manager dialog, Manage wraps this and keeps the window handles that
 * the steps need, and Stored shows what the layer holds once the dialog is gone.
 */
#include "hyperlink/add_hyperlink_dialog.h"
#include "hyperlink/hyperlink_manager_dialog.h"
#include "linked_layers.h"
#include "resources/hyperlink_ids.h"
#include "support/shell_recorder.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

// A control that the dialog doesn't have also answers false.
bool IsEnabled(HWND dialog, int id)
{
    return IsWindowEnabled(GetDlgItem(dialog, id));
}

TEST(AddHyperlink, AnswersTheTextOfTheChosenKindAsTyped)
{
    const OnDialog user(L"Add Hyperlink", [](HWND dialog) {
        // The dialog starts with a document as the kind and no text, so both OK and the field of
        // the other kind are disabled.
        EXPECT_FALSE(IsEnabled(dialog, IDOK) || IsEnabled(dialog, IDC_LINK_URL));
        SetDlgItemTextW(dialog, IDC_LINK_DOCUMENT, L"a");
        EXPECT_TRUE(IsEnabled(dialog, IDOK));
        // OK depends on the field of the chosen kind alone: the document text "a" is still there,
        // but the empty URL disables the button again.
        ClickButton(dialog, IDC_LINK_TO_URL);
        EXPECT_FALSE(IsEnabled(dialog, IDOK) || IsEnabled(dialog, IDC_LINK_DOCUMENT));
        EXPECT_FALSE(IsDlgButtonChecked(dialog, IDC_LINK_TO_DOCUMENT));
        // Two blanks count as text and must come back untrimmed.
        SetDlgItemTextW(dialog, IDC_LINK_URL, L"  ");
        ClickButton(dialog, IDOK);
    });
    const auto link = AskForHyperlink(7);
    EXPECT_EQ(Get(link, &IFeatureLink::get_Text), L"  ");
    EXPECT_EQ(Get(link, &IFeatureLink::get_Type), LinkType::Url);
    EXPECT_TRUE(IsLinkOf(link, 7));
}

TEST(AddHyperlink, BrowsingFillsInTheDocument)
{
    const TemporaryFolder folder;
    const std::wstring plan = folder.Write("plan.txt", "plan");
    const OnDialog user(L"Add Hyperlink", [&](HWND dialog) {
        // Has to be in place before the browse button is clicked, because that click returns only
        // after the inner dialog has closed.
        const OnDialog browser(L"Open", [&](HWND open) {
            SetWindowTextW(WindowOfClass(L"Edit", open), plan.c_str());
            // Posted and not sent, so this function can return before the dialog acts on it and
            // closes.
            PostMessageW(open, WM_COMMAND, IDOK, 0);
        });
        ClickButton(dialog, IDC_LINK_BROWSE);
        ClickButton(dialog, IDOK);
    });
    EXPECT_EQ(Get(AskForHyperlink(1), &IFeatureLink::get_Text), plan);
}

// The dialog is opened for feature 1, which has the links "a" and "b". Feature 2 has "other",
// which must survive whatever is done to the first.
class HyperlinkManager : public testing::Test
{
protected:
    // Does the work inside the dialog and then closes it with the given button. The handles
    // m_dialog and m_list are good only while the work runs.
    void Manage(const std::function<void()>& work, int button)
    {
        const OnDialog user(L"Manage Dynamic Hyperlinks", [&](HWND dialog) {
            m_dialog = dialog;
            m_list = GetDlgItem(dialog, IDC_LINKS_LIST);
            work();
            ClickButton(dialog, button);
        });
        CHyperlinkManagerDialog(m_host.Helper(), FeatureOf(m_layer, 1), m_layer).DoModal(m_host.FrameWindow());
        // Without this, a dialog that never opened would pass, as none of the checks in the work
        // would have run.
        EXPECT_TRUE(user.Seen());
    }

    // Types at the end of the row's text, or over all of it.
    void Edit(int row, const std::wstring& typed, bool append = false) const
    {
        // A list view edits a label only while it has the focus.
        SetFocus(m_list);
        const HWND editor = ListView_EditLabel(m_list, row);
        const int length = GetWindowTextLengthW(editor);
        // A selection from the end to the end only places the caret, so the typed text is
        // appended; one from 0 replaces everything.
        Edit_SetSel(editor, append ? length : 0, length);
        Edit_ReplaceSel(editor, typed.c_str());
        PressKey(VK_RETURN);
    }

    void Add(const std::wstring& url) const
    {
        const OnDialog user(L"Add Hyperlink", [&](HWND dialog) {
            ClickButton(dialog, IDC_LINK_TO_URL);
            SetDlgItemTextW(dialog, IDC_LINK_URL, url.c_str());
            ClickButton(dialog, IDOK);
        });
        ClickButton(m_dialog, IDC_LINKS_ADD);
    }

    // Reads the links of the whole layer and not just those of feature 1, so that lost or moved
    // links of others show up.
    Texts Stored() const
    {
        Texts links;
        for (const auto& link : StoredLinksOf(m_layer))
            links.push_back(Get(link, &IFeatureLink::get_Text));
        return links;
    }

    std::wstring Label(int id) const { return WindowText(GetDlgItem(m_dialog, id)); }

    // Must stay above m_host, which is built from it: members are initialized in the order of
    // their declaration.
    ComPtr<IFeatureLayerInfo> m_layer = LinkedLayer({{PointAt(1, 1), {L"Mill"}}, {PointAt(2, 2)}},
                                                    {{1, L"a"}, {2, L"other"}, {1, L"b", LinkType::Url}});
    TestHost m_host{{m_layer}};
    HWND m_dialog = nullptr;
    HWND m_list = nullptr;
};

TEST_F(HyperlinkManager, WritesItsListAtOkAndNothingAtCancel)
{
    // The length shows that texts are not cut, and the %s that they are not read as a format.
    const std::wstring longLink = std::wstring(5000, L'x') + L"%s";
    const auto work = [&] {
        EXPECT_EQ(ListColumn(m_list, 0), (Texts{L"a", L"b"}));
        EXPECT_EQ(Label(IDC_LINKS_FEATURE), L"Mill");
        EXPECT_EQ(Label(IDC_LINKS_LAYER), L"Sites");
        EXPECT_EQ(Label(IDC_LINKS_TYPE), L"Type: Document");
        Edit(0, L"renamed");
        // An empty text is no link, so the row keeps its "b".
        Edit(1, L"");
        Add(longLink);
        // The added row is now the selected one, and the type shown is that of the selection.
        EXPECT_EQ(Label(IDC_LINKS_TYPE), L"Type: URL");
        Edit(2, L"!", true);
    };
    // The same work runs twice. Its first check holds the second time only if cancelling left the
    // layer as it was.
    Manage(work, IDCANCEL);
    EXPECT_EQ(Stored(), (Texts{L"a", L"other", L"b"}));
    Manage(work, IDOK);
    // The links of feature 1 now stand behind "other", in the order of the list.
    EXPECT_EQ(Stored(), (Texts{L"other", L"renamed", L"b", longLink + L"!"}));
}

TEST_F(HyperlinkManager, ItsColumnSpansTheListAndNoMoreThanTheListShows)
{
    Manage(
        [&] {
            const auto columnWidth = [&] { return ListView_GetColumnWidth(m_list, 0); };
            EXPECT_EQ(columnWidth(), Width(ClientRect(m_list)));
            const RECT frame = ScreenRect(m_dialog);
            SetWindowPos(m_dialog, nullptr, 0, 0, Width(frame) + 200, Height(frame), SWP_NOMOVE | SWP_NOZORDER);
            EXPECT_EQ(columnWidth(), Width(ClientRect(m_list)));

            Add(std::wstring(5000, L'x'));
            EXPECT_GT(columnWidth(), Width(ClientRect(m_list)));
            // A list view shows only the beginning of so long a text, so the column must stay
            // narrower than 300 characters although the text has 5000.
            EXPECT_LT(columnWidth(), ListView_GetStringWidth(m_list, std::wstring(300, L'x').c_str()));
        },
        IDCANCEL);
}

TEST_F(HyperlinkManager, RemovesOneOrAll)
{
    Manage(
        [&] {
            ListView_SetItemState(m_list, 1, LVIS_SELECTED, LVIS_SELECTED);
            ClickButton(m_dialog, IDC_LINKS_REMOVE);
            EXPECT_EQ(ListColumn(m_list, 0), Texts{L"a"});
            // The selection passes to a remaining row, so the buttons still have something to act
            // on.
            EXPECT_EQ(ListView_GetNextItem(m_list, -1, LVNI_SELECTED), 0);
            ClickButton(m_dialog, IDC_LINKS_REMOVE_ALL);
            for (const int button : {IDC_LINKS_REMOVE, IDC_LINKS_REMOVE_ALL, IDC_LINKS_JUMP})
                EXPECT_FALSE(IsEnabled(m_dialog, button));
        },
        IDOK);
    EXPECT_EQ(Stored(), Texts{L"other"});
}

TEST_F(HyperlinkManager, JumpsToTheEditedTextBesideTheDocument)
{
    const ShellRecorder shell;
    const TemporaryFolder folder;
    const std::wstring plan = folder.Write("plan.txt", "plan");
    // Only the folder of this name matters; the document itself is never written.
    m_host.Control()->put_DocumentFilename((folder.Path() / "town.json").c_str());
    Manage(
        [&] {
            // The jump must use the text in the list, which is not stored yet and, with Cancel,
            // never will be.
            Edit(0, L"plan.txt");
            ClickButton(m_dialog, IDC_LINKS_JUMP);
        },
        IDCANCEL);
    EXPECT_EQ(shell.Opened(), Texts{plan});
}

} // namespace
} // namespace zuvo::test
