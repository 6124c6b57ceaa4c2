#pragma once

#include "support/imports.h"
#include "support/leak_check.h"

#include <string>

namespace zuvo::test
{

// Watches what the library's code in one module leaves in its host's process.
class Traces : NonCopyable
{
public:
    explicit Traces(HMODULE library);

    // Hooks, and timers on windows that still exist; empty when there are none.
    std::string HooksAndTimers() const;

    // Those, and the windows, temporary files and platform objects that there were not at the start.
    std::string Remaining() const;

private:
    const ReplacedImport m_setHook;
    const ReplacedImport m_unhook;
    const ReplacedImport m_setTimer;
    const ReplacedImport m_killTimer;
    const Usage m_usage;
    const long m_files;
};

// The blocks in use from `new`, `malloc` and COM's allocator. The process heap is left out, for there Wine itself loses
// a block with every dialog, a bare message box included.
long HeapBlocks();

// Stands in for a user who closes every message box, modal dialog and menu at once.
class ModalCloser : NonCopyable
{
public:
    ModalCloser();
    ~ModalCloser() { KillTimer(nullptr, m_timer); }

private:
    UINT_PTR m_timer;
};

} // namespace zuvo::test
