/*
 * Redirects the shell's file and address associations to a recording program and reads back what
 * it noted. The constructor builds a private set of classes under the current user's key and puts
 * it in place of HKEY_CLASSES_ROOT for this process. Launches then append lines to a log in a
 * temporary folder, which Opened polls.
 */
#include "support/shell_recorder.h"

#include "framework/text.h"
#include "support/ui.h"

#include <fstream>

namespace zuvo::test
{
namespace
{

constexpr wchar_t ClassesKey[] = L"Recorded classes";
constexpr wchar_t RecordedType[] = L"zuvoRecordedFile";

} // namespace

ShellRecorder::ShellRecorder(std::initializer_list<const wchar_t*> extensions)
{
    ThrowUnless(RegCreateKeyW(HKEY_CURRENT_USER, ClassesKey, m_classes.Put()) == ERROR_SUCCESS);
    const auto write = [&](const std::wstring& key, const std::wstring& text) {
        ThrowUnless(RegSetValueW(m_classes, key.c_str(), REG_SZ, text.c_str(), 0) == ERROR_SUCCESS);
    };
    // The doubled percent sign leaves "%1" in the command, where the shell puts the path or
    // address. The quotes keep paths with blanks whole, as the recorder insists on exactly two
    // arguments.
    const std::wstring command = Format(LR"("%s" "%s" "%%1")", BuiltFile("zuvoRecorder.exe").c_str(), Log().c_str());
    for (const std::wstring type : {RecordedType, L"http", L"https", L"mailto"})
        write(type + LR"(\shell\open\command)", command);
    for (const wchar_t* extension : extensions)
        write(extension, RecordedType);

    // For this process alone, so that a test that dies leaves the real associations as they were.
    RegOverridePredefKey(HKEY_CLASSES_ROOT, m_classes);
}

ShellRecorder::~ShellRecorder()
{
    // Ends the redirection first, so that the process no longer looks up classes in the key that
    // is deleted next.
    RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
    RegDeleteTreeW(HKEY_CURRENT_USER, ClassesKey);
}

std::vector<std::wstring> ShellRecorder::Opened(std::size_t expectedCount) const
{
    using namespace std::chrono_literals;
    // An expected count of 0 still waits for a first line, because a condition of 0 lines would be
    // met at once and miss a late launch.
    PumpUntil([&] { return ReadLog().size() >= std::max<std::size_t>(expectedCount, 1); },
              expectedCount > 0 ? 20s : 500ms);
    return ReadLog();
}

std::vector<std::wstring> ShellRecorder::ReadLog() const
{
    // Binary, because the log holds raw wchar_t values that text mode could alter. Before the
    // first launch there is no file, and the list is empty.
    std::ifstream log(Log(), std::ios::binary);
    std::vector<std::wstring> lines;
    std::wstring line;
    for (wchar_t c; log.read(reinterpret_cast<char*>(&c), sizeof c);)
    {
        // A line counts once its line break is there, so an entry still being written is left out.
        if (c == L'\n')
            lines.push_back(std::exchange(line, {}));
        else
            line += c;
    }
    return lines;
}

} // namespace zuvo::test
