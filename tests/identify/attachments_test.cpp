/*
 * These tests cover the attachments of a table row: the manager dialog, saving and opening copies,
 * and the strip in the identify window that offers them. The fixture makes a layer of two parcels,
 * takes the first as the row, and lets its table hold attachments and be edited. Dialogs, file
 * choosers and menus are modal, so each helper installs its handler first and then presses the
 * button or makes the call that blocks until the handler has closed them. Results are checked in
 * the dialog's list, in the table or in files below temporary folders. Shell calls are recorded
 * where a test would open a copy.
 */
#include "fakes.h"
#include "identify/attachments/row_attachments.h"
#include "module/module.h"
#include "platform/paths.h"
#include "resources/attachments_ids.h"
#include "support/identify_window.h"
#include "support/menus.h"
#include "support/shell_recorder.h"
#include "support/test_host.h"
#include "zuvoControls/attachments.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <fstream>
#include <set>

namespace zuvo::test
{
namespace
{

using namespace std::string_literals;

// Binary mode matters: in text mode "\r\n" would come back as "\n" and the byte 0x1A would end the
// file, both of which the byte-for-byte test contains.
std::string ContentOf(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

struct Attachments : testing::Test
{
    // Both steps go through the table, which the members below have already set up. A test that
    // needs a table that is not being edited switches the state back itself.
    void SetUp() override
    {
        Check(As<IAttachmentSupport>(table)->EnableAttachments());
        Check(EditStateOf(table)->put_IsBeingEdited(VARIANT_TRUE));
    }

    void Attach(const std::wstring& name, const std::string& content = "x") const
    {
        const auto data = Create<IMemoryStream>(CLSID_MemoryStream);
        // Each call writes the same source file again. That does no harm to earlier attachments,
        // because the content is loaded into a stream of its own first.
        Check(data->LoadFromFile(sources.Write("source", content).c_str()));
        // The row is always number 1, the one that the fixture's row member holds.
        Require(RowAttachments(row).Manager(), &IAttachmentManager::Add, 1, MakeAttachment(name, L"text/plain", data));
    }

    // Runs the work inside the dialog and then closes it with the given button. The answer is the
    // dialog's own: whether it reports a change.
    bool Edit(bool allowed, int button, const std::function<void(HWND)>& work) const
    {
        const OnDialog user(L"Attachments", [&](HWND dialog) {
            work(dialog);
            ClickButton(dialog, button);
        });
        return Require(Create<IAttachmentsDlg>(CLSID_AttachmentsDlg), &IAttachmentsDlg::EditAttachments, row,
                       ToVariantBool(allowed), 0);
    }

    // Answers the text of the message box that has the same title as the chooser and follows it, if one does.
    static std::wstring ChooseFile(HWND dialog, int button, const wchar_t* title, const std::wstring& path)
    {
        // Left empty until the chooser is up. Waiting for that title any earlier would catch the
        // chooser itself instead of the message box.
        std::optional<MessageBoxAnswer> box;
        const OnDialog browser(title, [&](HWND chooser) {
            SetWindowTextW(WindowOfClass(L"Edit", chooser), path.c_str());
            // Takes the title off the chooser, so that it cannot be mistaken for the message box.
            SetWindowTextW(chooser, L"");
            box.emplace(title);
            // Posted rather than sent, so that this handler returns before the chooser acts on it.
            // A message box that follows then does not run inside the handler.
            PostMessageW(chooser, WM_COMMAND, IDOK, 0);
        });
        ClickButton(dialog, button);
        return box ? box->Text() : L"";
    }

    // Goes to the folder first, and then chooses the names there, as in "\"b.txt\" \"a.txt\"".
    static void ChooseFiles(HWND dialog, const std::filesystem::path& folder, const std::wstring& names)
    {
        const OnDialog browser(L"Choose File", [&](HWND chooser) {
            HWND name = WindowOfClass(L"Edit", chooser);
            SetWindowTextW(name, folder.c_str());
            // A folder's name makes the chooser go there and stay open. It is sent, so that the
            // chooser has moved before the file names are put in.
            Send(chooser, WM_COMMAND, IDOK);
            SetWindowTextW(name, names.c_str());
            PostMessageW(chooser, WM_COMMAND, IDOK, 0);
        });
        ClickButton(dialog, IDC_ATTACHMENTS_ADD);
    }

    // Members are initialized in the order of their declaration: the row is taken from the parcels
    // and the table from the row, so these three must keep theirs.
    TemporaryFolder sources;
    TemporaryFolder target;
    ComPtr<IFeatureLayerInfo> parcels =
        MakeLayer({L"Parcels", {{Box(250, 250, 390, 390), {L"North"}}, {Box(250, 50, 390, 200), {L"South"}}}});
    ComPtr<IRow> row = FeatureOf(parcels, 1);
    ComPtr<ITable> table = Get(row, &IRow::get_Table);
};

TEST_F(Attachments, AnAddedFileComesBackByteForByte)
{
    // Five awkward bytes and 1531 letters make 1536 bytes, or 1.5 KB, which the list rounds up to
    // "2 KB". The s suffix keeps what follows the leading zero byte, where a plain literal would
    // end.
    const std::string content = "\0\r\n\x1A\xFF"s + std::string(1531, 'a');
    const auto copy = target.Path() / "copy.pdf";
    EXPECT_TRUE(Edit(true, IDOK, [&](HWND dialog) {
        ChooseFile(dialog, IDC_ATTACHMENTS_ADD, L"Choose File", sources.Write("plan.pdf", content));
        EXPECT_EQ(ListColumn(GetDlgItem(dialog, IDC_ATTACHMENTS_LIST), 1), Lines{L"2 KB"});
    }));
    // Without the permission to edit, adding is hidden but saving a copy still works, and the
    // dialog reports no change.
    EXPECT_FALSE(Edit(false, IDOK, [&](HWND dialog) {
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_ATTACHMENTS_ADD)));
        ChooseFile(dialog, IDC_ATTACHMENTS_SAVE_AS, L"Save Attachment", copy);
    }));
    EXPECT_EQ(ContentOf(copy), content);
}

TEST_F(Attachments, CancelAnswersUnchangedAndUndoesNothing)
{
    Attach(L"a.txt");
    // Remove acts on the table at once. Cancel only makes the dialog answer that nothing changed:
    // the attachment stays gone, as the check after it shows.
    EXPECT_FALSE(Edit(true, IDCANCEL, [&](HWND dialog) {
        ClickButton(dialog, IDC_ATTACHMENTS_REMOVE);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_ATTACHMENTS_SAVE_ALL)));
    }));
    EXPECT_TRUE(RowAttachments(row).All(Fetch::InfoOnly).empty());

    // The caller allows editing here, but the table is not being edited. Both are needed for the
    // button to show.
    Check(EditStateOf(table)->put_IsBeingEdited(VARIANT_FALSE));
    Edit(true, IDOK, [](HWND dialog) { EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_ATTACHMENTS_REMOVE))); });
    EXPECT_EQ(Create<IAttachmentsDlg>(CLSID_AttachmentsDlg)->EditAttachments(row, VARIANT_TRUE, 0, nullptr), E_POINTER);
}

TEST_F(Attachments, SaveAllStaysInItsFolderAndOverwritesNothing)
{
    // Names that would leave the folder lose their path, so the first two both become "x" and the
    // second gets a number. ".." and the empty name become "attachment", device names get an
    // underscore, "?" is replaced, and trailing dots and blanks go.
    for (const wchar_t* name :
         {L"..\\..\\x", L"C:x", L"..", L"NUL", L"", L"com1 .txt", L"a?b. ", L"plan.pdf", L"PLAN.pdf"})
        Attach(name);
    // This file is there before the saving. The attached "plan.pdf" has to become "plan (2).pdf",
    // and "PLAN.pdf" number 3, since names that differ only in case are one file here.
    const auto old = target.Write("plan.pdf", "old");
    RowAttachments(row).SaveAll(target.Path());

    std::set<std::wstring> names;
    for (const auto& file : std::filesystem::directory_iterator(target.Path()))
        names.insert(file.path().filename());
    EXPECT_EQ(names, (std::set<std::wstring>{L"x", L"x (2)", L"attachment", L"attachment (2)", L"_NUL", L"_com1 .txt",
                                             L"a_b", L"plan.pdf", L"plan (2).pdf", L"PLAN (3).pdf"}));
    EXPECT_EQ(ContentOf(old), "old");
}

TEST_F(Attachments, AddsSeveralAtOnceRemovesOneAndSaysWhyAFileCannotBeAdded)
{
    Attach(L"a.txt");
    sources.Write("c.json", "{}");
    sources.Write("b.txt", "bee");
    const std::wstring locked = sources.Write("locked.txt", "");
    // Opened with no sharing, so nobody else can read the file while the handle is held.
    const UniqueFile held = OwnFile(CreateFileW(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    const std::wstring noContentType = ResourceText(IDS_NO_CONTENT_TYPE);
    const std::wstring notLoaded = ResourceText(IDS_FILE_NOT_LOADED);

    EXPECT_FALSE(Edit(true, IDCANCEL, [&](HWND dialog) {
        HWND list = GetDlgItem(dialog, IDC_ATTACHMENTS_LIST);
        ChooseFiles(dialog, sources.Path(), L"\"c.json\" \"b.txt\"");
        // The list reads a, b, c, although c.json was named first in the chooser.
        EXPECT_EQ(ListColumn(list, 0), (Lines{L"a.txt", L"b.txt", L"c.json"}));

        // The extension has no known content type, which gets a message of its own, unlike a file
        // that cannot be loaded.
        EXPECT_EQ(ChooseFile(dialog, IDC_ATTACHMENTS_ADD, L"Choose File", sources.Write("plan.xyz", "")),
                  noContentType);
        EXPECT_EQ(ChooseFile(dialog, IDC_ATTACHMENTS_ADD, L"Choose File", locked), notLoaded);
        // Editing ends while the dialog is open and its button still shows. Adding a readable file
        // must then fail with a message and leave the list at three.
        Check(EditStateOf(table)->put_IsBeingEdited(VARIANT_FALSE));
        EXPECT_EQ(ChooseFile(dialog, IDC_ATTACHMENTS_ADD, L"Choose File", sources.Path() / "b.txt"), notLoaded);
        EXPECT_EQ(ListColumn(list, 0).size(), 3);

        Check(EditStateOf(table)->put_IsBeingEdited(VARIANT_TRUE));
        // The last of three entries is selected and removed. The selection has to move to the new
        // last one, index 1, so that the buttons still have something to act on.
        ListView_SetItemState(list, 2, LVIS_SELECTED, LVIS_SELECTED);
        ClickButton(dialog, IDC_ATTACHMENTS_REMOVE);
        EXPECT_EQ(ListColumn(list, 0), (Lines{L"a.txt", L"b.txt"}));
        EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), 1);
    }));

    // Read from the table itself: c.json is gone and b.txt has stayed, although the dialog was
    // left with Cancel.
    std::vector<std::wstring> added;
    for (const auto& attachment : RowAttachments(row).All(Fetch::WithData))
        added.push_back(Get(attachment, &IAttachment::get_Name) + L" " +
                        Get(attachment, &IAttachment::get_ContentType));
    EXPECT_EQ(added, (Lines{L"a.txt text/plain", L"b.txt text/plain"}));
}

TEST_F(Attachments, AFailedSaveTellsTheUser)
{
    Attach(L"a.txt");
    Edit(false, IDOK, [&](HWND dialog) {
        // Deleted behind the dialog's back, so its list still offers the entry while the save
        // finds nothing. The user has to see the system's text for that error.
        Check(RowAttachments(row).Manager()->Delete(1));
        EXPECT_EQ(ChooseFile(dialog, IDC_ATTACHMENTS_SAVE_AS, L"Save Attachment", target.Path() / "a.txt"),
                  SystemErrorText(HRESULT_FROM_WIN32(ERROR_NOT_FOUND)));
    });
}

TEST_F(Attachments, SaveAllWritesIntoTheChosenFolderOrSaysWhyNot)
{
    Attach(L"a.txt", "a");
    // It stands between two good names, which shows what a failure does to the rest: a.txt is
    // written, and c.txt after it is not.
    Attach(std::wstring(300, L'b') + L".txt"); // longer than any file system takes
    Attach(L"c.txt", "c");
    const auto chosen = target.Path() / "chosen";
    std::filesystem::create_directory(chosen);
    Edit(false, IDOK, [&](HWND dialog) {
        std::optional<MessageBoxAnswer> box;
        const OnDialog browser(L"Browse for Folder", [&](HWND chooser) {
            // The chooser can show itself before it has listed the folders, and then it selects none.
            const HWND folders = FindWindowExW(chooser, nullptr, WC_TREEVIEWW, nullptr);
            EXPECT_TRUE(PumpUntil([&] {
                // Sent again on each round until the tree shows the folder as selected.
                Send(chooser, BFFM_SETSELECTIONW, TRUE, chosen.c_str());
                return TreeItemText(folders, TreeView_GetSelection(folders)) == chosen.filename();
            }));
            box.emplace(L"Save Attachments");
            PostMessageW(chooser, WM_COMMAND, IDOK, 0);
        });
        ClickButton(dialog, IDC_ATTACHMENTS_SAVE_ALL);
        // Stops here if the chooser never came, since the next line would read an empty optional.
        ASSERT_TRUE(box);
        EXPECT_FALSE(box->Text().empty());
    });
    EXPECT_EQ(ContentOf(chosen / "a.txt"), "a");
    EXPECT_FALSE(std::filesystem::exists(chosen / "c.txt"));
}

TEST_F(Attachments, ACopyThatCannotBeWrittenIsNotOpened)
{
    const ShellRecorder shell;
    const std::wstring path = ZuvoOSDir::GetTempPathW() + L"locked.txt";
    // Others may read the file but not write to it as long as this handle is open, so the copy
    // cannot replace it. Closing the handle deletes the file.
    const UniqueFile older = OwnFile(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                                 FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    Attach(L"locked.txt");
    RowAttachments(row).Open(1, nullptr, nullptr);
    // The old content under that name must not be opened in place of the attachment.
    EXPECT_EQ(shell.Opened(0), Lines{});
}

TEST_F(Attachments, TheStripOffersThemWhileTheirRowIsShown)
{
    Attach(L"..\\b.txt", "bee");
    Attach(L"A.doc", std::string(1600, 'a'));
    const ShellRecorder shell;
    TestHost host({parcels});
    const IdentifyWindow window(host.UseTool(CLSID_ControlsMapIdentifyTool));
    host.Click(host.At(300, 300));
    // The strip is found through its button, whose title carries the number of attachments.
    HWND strip = GetParent(WindowTitled(L"Attachments (2)"));
    ASSERT_TRUE(IsWindowVisible(strip));
    // The list begins where the strip ends. Once the strip is hidden, at the end of this test, the
    // list has to move up into its place.
    EXPECT_EQ(RectInParent(window.List()).top, RectInParent(strip).bottom);

    // Made by hand to stand for a press on the button's arrow, and used for both menus below.
    NMHDR dropDown{nullptr, IDC_STRIP_TOOLBAR, static_cast<UINT>(TBN_DROPDOWN)};
    {
        // Has to exist before the message is sent, because the menu holds up Send until an entry
        // is chosen. Sizes are rounded up: 3 bytes show as 1 KB and 1600 bytes as 2 KB.
        const MenuAnswer menu({L"..\\b.txt (1 KB)"});
        Send(strip, WM_NOTIFY, IDC_STRIP_TOOLBAR, &dropDown);
        EXPECT_EQ(menu.Lines(), (Lines{L"..\\b.txt (1 KB)", L"A.doc (2 KB)", L"-", L"Open Attachment Manager..."}));
    }
    // The menu shows the name as stored, but the copy drops its "..\\" and so stays in the
    // temporary folder.
    const std::wstring copy = ZuvoOSDir::GetTempPathW() + L"b.txt";
    EXPECT_EQ(shell.Opened(), Lines{copy});
    EXPECT_EQ(ContentOf(copy), "bee");

    // Adds 18 to the two that are there. With 20 attachments the menu no longer lists them and
    // offers only the manager.
    for (int count = 2; count < 20; ++count)
        Attach(L"more.txt");
    {
        const MenuAnswer menu({L"Open Attachment Manager..."});
        // Read-only, although the table is being edited.
        const OnDialog manager(L"Attachments", [&](HWND dialog) {
            EXPECT_EQ(ListColumn(GetDlgItem(dialog, IDC_ATTACHMENTS_LIST), 0).size(), 20);
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_ATTACHMENTS_ADD)));
            ClickButton(dialog, IDOK);
        });
        Send(strip, WM_NOTIFY, IDC_STRIP_TOOLBAR, &dropDown);
        EXPECT_EQ(menu.Lines(), Lines{L"Open Attachment Manager..."});
        EXPECT_TRUE(manager.Seen());
    }
    {
        const OnDialog manager(L"Attachments", [&](HWND dialog) {
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_ATTACHMENTS_REMOVE)));
            ClickButton(dialog, IDCANCEL);
        });
        // The button itself opens the same manager without a menu, again read-only.
        Send(strip, WM_COMMAND, ID_STRIP_BUTTON);
        EXPECT_TRUE(manager.Seen());
    }

    // This is the second parcel, which has no attachments.
    host.Click(host.At(300, 100));
    EXPECT_FALSE(IsWindowVisible(strip));
    EXPECT_EQ(RectInParent(window.List()).top, RectInParent(strip).top);
}

// A tip that was due when the button was pressed would cover the menu's first item.
TEST_F(Attachments, NoTipComesUpOverTheStripsMenu)
{
    Attach(L"a.txt");
    TestHost host({parcels});
    const IdentifyWindow window(host.UseTool(CLSID_ControlsMapIdentifyTool));
    host.Click(host.At(300, 300));
    HWND strip = GetParent(WindowTitled(L"Attachments (1)"));
    HWND toolbar = GetDlgItem(strip, IDC_STRIP_TOOLBAR);
    const auto tip = reinterpret_cast<HWND>(Send(toolbar, TB_GETTOOLTIPS));

    RECT button{};
    Send(toolbar, TB_GETITEMRECT, 0, &button);
    POINT on{button.left + 4, button.top + 4};
    // The message starts the tool tip's delay. The real cursor is put on the same spot as well, so
    // that the tip would still find the mouse over the button when it is due.
    Send(toolbar, WM_MOUSEMOVE, 0, MAKELPARAM(on.x, on.y));
    ClientToScreen(toolbar, &on);
    SetCursorPos(on.x, on.y);

    bool tipShown = false;
    // A window for messages only, which gives the timer something to run on without showing
    // anything.
    const UniqueWindow timerWindow(
        CreateWindowW(WC_STATICW, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
    Timer later;
    // A tool tip waits for one double-click time by default, so after three it would long have
    // come. The menu's own message loop runs this callback, and EndMenu then lets the Send below
    // return.
    later.Start(timerWindow, 1, 3 * GetDoubleClickTime(), [&] {
        later.Stop();
        tipShown = IsWindowVisible(tip);
        EndMenu();
    });
    NMHDR dropDown{nullptr, IDC_STRIP_TOOLBAR, static_cast<UINT>(TBN_DROPDOWN)};
    Send(strip, WM_NOTIFY, IDC_STRIP_TOOLBAR, &dropDown);
    // The timer stops only in its callback, so this shows that the menu stayed open until the tip
    // was looked for and was not closed early.
    EXPECT_FALSE(later.IsRunning());
    EXPECT_FALSE(tipShown);
}

} // namespace
} // namespace zuvo::test
