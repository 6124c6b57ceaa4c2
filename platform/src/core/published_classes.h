#pragma once

#include "framework/scope.h"

#include <memory>

namespace zuvo::platform
{

// The platform has no entries in the registry. While one of these lives, COM can nevertheless make, on this thread,
// the one class that clients ask it for directly: the find-page adapter.
class PublishedClasses : NonCopyable
{
public:
    static std::shared_ptr<PublishedClasses> OfThisThread();
    ~PublishedClasses();

private:
    PublishedClasses();

    DWORD m_cookie = 0;
};

} // namespace zuvo::platform
