#pragma once

#include "support/environment.h"

#include <string>

namespace zuvo::test
{

// While it lives, the shell opens files of the given types, and http, https and mailto addresses, with a program that
// only notes what it was given. Nothing else has a program.
class ShellRecorder : NonCopyable
{
public:
    explicit ShellRecorder(std::initializer_list<const wchar_t*> extensions = {L".txt", L".pdf"});
    ~ShellRecorder();

    // The paths and addresses so far, once there are that many or the wait is over. For 0 it waits a moment, so that
    // a launch that should not have happened shows.
    std::vector<std::wstring> Opened(std::size_t expectedCount = 1) const;

private:
    std::filesystem::path Log() const { return m_folder.Path() / "opened.log"; }
    std::vector<std::wstring> ReadLog() const;

    TemporaryFolder m_folder;
    UniqueKey m_classes;
};

} // namespace zuvo::test
