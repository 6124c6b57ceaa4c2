/*
 * Follows a link's text on its way to the shell: names after a dollar sign are replaced by
 * environment variables, a relative target is joined to a base, and LaunchHyperlink opens the
 * result, reports a failure in a message box or leaves the link to the document viewer. The first
 * two steps are tested as plain functions. For launching, a ShellRecorder collects what is opened,
 * and a MessageBoxAnswer must exist before the launch that brings up its box.
 */
#include "hyperlink/hyperlink_hit.h"
#include "linked_layers.h"
#include "support/shell_recorder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zuvo::test
{
namespace
{

// Makes a link of feature 1 in a layer of its own, so that each launch starts from a fresh hit.
HyperlinkHit HitOf(std::wstring_view text, LinkType type = LinkType::Document)
{
    return {nullptr, MakeLayer({L"Wells", {{PointAt(1, 1)}}}), MakeLink(1, text, type)};
}

TEST(HyperlinkText, ExpandsEnvironmentReferences)
{
    const std::wstring longValue(3000, L'x');
    SetEnvironmentVariableW(L"ZuvoA", L"one");
    SetEnvironmentVariableW(L"ZuvoLong", longValue.c_str());
    // An unknown name stays as typed, and so does a dollar sign without a name. A reference
    // directly behind another is not expanded, which is why the second $ZuvoA remains while the
    // third, after a space, becomes "one". The long value must come through whole.
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"$ZuvoA\\a.txt", L"one\\a.txt"},
        {L"$ZuvoNone\\a.txt", L"$ZuvoNone\\a.txt"},
        {L"a$", L"a$"},
        {L"$$", L"$$"},
        {L"$ZuvoA$ZuvoA $ZuvoA", L"one$ZuvoA one"},
        {L"<$ZuvoLong>", L"<" + longValue + L">"},
    };
    for (const auto& [text, expanded] : cases)
        EXPECT_EQ(ExpandEnvironmentRefs(text), expanded);
}

TEST(HyperlinkText, OnlyRelativeLinksGetTheBase)
{
    // A drive letter counts even without a backslash, and the case of "http" or "www" doesn't
    // matter.
    for (const wchar_t* link : {L"D:x.doc", L"\\\\server\\a", L"HTTP://a", L"https://a", L"Www.a.test"})
        EXPECT_EQ(ResolveHyperlinkTarget(link, L"C:\\docs"), link);
    EXPECT_EQ(ResolveHyperlinkTarget(L"a\\b.pdf", L""), L"a\\b.pdf");
    EXPECT_EQ(ResolveHyperlinkTarget(L"a\\b.pdf", L"C:\\docs"), L"C:\\docs\\a\\b.pdf");
    // A separator is added only where the base doesn't end in one.
    EXPECT_EQ(ResolveHyperlinkTarget(L"b.pdf", L"C:\\docs\\"), L"C:\\docs\\b.pdf");
    // Here ftp is not among the prefixes that make a link absolute, so it gets the base like any
    // relative text.
    EXPECT_EQ(ResolveHyperlinkTarget(L"ftp://a", L"http://b/"), L"http://b/ftp://a");
}

// The process's current folder, while this lives.
class CurrentFolder : NonCopyable
{
public:
    explicit CurrentFolder(const std::filesystem::path& path) { std::filesystem::current_path(path); }
    ~CurrentFolder()
    {
        // The overload with an error code doesn't throw, as a destructor must not.
        std::error_code ignored;
        std::filesystem::current_path(m_before, ignored);
    }

private:
    // Initialized before the constructor's body runs, so it still holds the folder from before the
    // change.
    std::filesystem::path m_before = std::filesystem::current_path();
};

TEST(LaunchHyperlink, PrefersFilesBesideTheDocumentToTheCurrentFolderAndOpensAddresses)
{
    const ShellRecorder shell;
    const TemporaryFolder folder;
    const std::wstring plan = folder.Write("docs/site plan.txt", "plan");
    const TemporaryFolder elsewhere;
    // The same relative path exists in the current folder too, so opening the link unresolved
    // would find the wrong file.
    elsewhere.Write("docs/site plan.txt", "another plan");
    // Declared after the folder it enters, so it's destroyed first and the process has left that
    // folder before its object goes.
    const CurrentFolder current(elsewhere.Path());
    TestHost host;
    host.Control()->put_DocumentFilename((folder.Path() / "town.json").c_str());
    SetEnvironmentVariableW(L"ZuvoDocs", L"docs");

    const std::wstring query = L"https://town.example/?q=" + std::wstring(800, L'x');
    Texts opened;
    for (const auto& [link, target] : {std::pair<std::wstring, std::wstring>{L"$ZuvoDocs\\site plan.txt", plan},
                                       {L"http://town.example/a?b=1", L"http://town.example/a?b=1"},
                                       {query, query},
                                       {L"mailto:clerk@town.example", L"mailto:clerk@town.example"}})
    {
        // The first link needs both steps in order: $ZuvoDocs becomes "docs", and only then is the
        // path looked for beside the document.
        EXPECT_EQ(LaunchHyperlink(host.Helper(), HitOf(link)), S_OK);
        opened.push_back(target);
        // Comparing the whole list each time also catches a target that was opened twice.
        EXPECT_EQ(shell.Opened(opened.size()), opened);
    }
}

TEST(LaunchHyperlink, ReportsDeadLinksByBothEndsAndRefusesScripts)
{
    const ShellRecorder shell;
    TestHost host;
    // This has 5 + 290 + 4 = 299 characters and is shown in full. The next has 3009 and is
    // shortened to 150 + 3 + 150 = 303, which keeps both its start and its file extension
    // readable.
    const std::wstring longest = L"gone\\" + std::wstring(290, L'x') + L".txt";
    const std::wstring tooLong = L"gone\\" + std::wstring(3000, L'x') + L".txt";
    const std::wstring address = L"https://town.example/?q=" + std::wstring(2000, L'x'); // more than the shell takes
    const auto byBothEnds = [](const std::wstring& text) {
        return text.substr(0, 150) + L"..." + text.substr(text.size() - 150);
    };
    // The percent signs must appear as typed, since the link is data and no format for the
    // message.
    for (const auto& [link, shown] : {std::pair<std::wstring, std::wstring>{L"gone %s %n.txt", L"gone %s %n.txt"},
                                      {longest, longest},
                                      {tooLong, byBothEnds(tooLong)},
                                      {address, byBothEnds(address)}})
    {
        const MessageBoxAnswer box(L"Hyperlink Error");
        EXPECT_TRUE(FAILED(LaunchHyperlink(host.Helper(), HitOf(link))));
        EXPECT_EQ(box.Text(), L"Unable to launch hyperlink:\r\n<" + shown + L">");
    }

    const MessageBoxAnswer box(L"Hyperlink not supported");
    // The kind decides, not the text: even a web address is refused as a script. The result is
    // S_OK because the user has been told.
    EXPECT_EQ(LaunchHyperlink(host.Helper(), HitOf(L"http://town.example", LinkType::Script)), S_OK);
    EXPECT_EQ(box.Text(), L"Hyperlink is a VBA macro.   VBA is not supported.");
    // Covers the dead links above as well; none of them may count as opened.
    EXPECT_EQ(shell.Opened(0), Texts{});
}

TEST(LaunchHyperlink, ADocumentViewerMayTakeTheLinkAsItIsStored)
{
    const ShellRecorder shell;
    TestHost host({}, {.kind = zuvoHook::DocumentViewer});
    // An offer is recorded before this is asked, so the count is 1 for the first link, which is
    // taken, and 2 for the second, which is declined.
    host.Record().handlesAction = [&](const OfferedAction&) { return host.Record().offeredActions.size() == 1; };

    EXPECT_EQ(LaunchHyperlink(host.Helper(), HitOf(L"http://taken.example/$TEMP")), S_OK);
    ASSERT_EQ(host.Record().offeredActions.size(), 1);
    EXPECT_EQ(host.Record().offeredActions[0].action, HostAction::Hyperlink);
    // The viewer gets the text before expansion, so $TEMP is still in it.
    EXPECT_EQ(ToText(host.Record().offeredActions[0].arguments), L"http://taken.example/$TEMP");

    LaunchHyperlink(host.Helper(), HitOf(L"http://declined.example/"));
    // Only the declined link goes on to the shell.
    EXPECT_EQ(shell.Opened(), Texts{L"http://declined.example/"});
}

} // namespace
} // namespace zuvo::test
