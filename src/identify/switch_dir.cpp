/*
 * Sets the process's current folder to that of a given file and remembers the previous one, which
 * Restore or the destructor brings back.
 */
#include "identify/switch_dir.h"

#include "platform/paths.h"

namespace zuvo
{

bool CSwitchDir::Switch(const wchar_t* path)
{
    Restore();
    if (!path)
        return false;
    std::wstring current(GetCurrentDirectoryW(0, nullptr), L'\0');
    // The first call counts the terminating null and the second does not: C:\Data asks for 8
    // characters and keeps 7.
    current.resize(GetCurrentDirectoryW(static_cast<DWORD>(current.size()), current.data()));
    const std::wstring folder = FileSystemPath(path).folder;
    if (folder.empty() || !SetCurrentDirectoryW(folder.c_str()))
        return false;
    m_saved = std::move(current);
    return true;
}

bool CSwitchDir::Restore() noexcept
{
    return !m_saved.empty() && SetCurrentDirectoryW(std::exchange(m_saved, {}).c_str());
}

} // namespace zuvo
