/*
 * Loads cursor, icon and animation resources through the system's own readers, so a malformed
 * picture fails here.
 */
#include "parent_window.h"
#include "platform/services.h"
#include "resources/picture_ids.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

// These formats are written byte by byte by scripts/pictures.
TEST(Pictures, WindowsReadsTheCursorsIconsAndClips)
{
    ICONINFO cursor{};
    ASSERT_TRUE(GetIconInfo(LoadCursorW(ModuleInstance(), MAKEINTRESOURCEW(IDCUR_SWIPE_WHOLE)), &cursor));
    // GetIconInfo hands over bitmaps that the caller must delete. A monochrome cursor has no
    // colour bitmap, as its mask holds both halves.
    const UniqueBitmap mask(cursor.hbmMask);
    EXPECT_FALSE(UniqueBitmap(cursor.hbmColor));
    EXPECT_EQ(cursor.xHotspot, 16);
    EXPECT_EQ(cursor.yHotspot, 16);

    EXPECT_TRUE(UniqueIcon(LoadIconMirroringIfRightToLeftUI(ModuleInstance(), IDI_IDENTIFY, 16, 16)));

    const ParentWindow parent;
    HWND animation = parent.AddControl(ANIMATE_CLASSW, ACS_TRANSPARENT | ACS_TIMER, {0, 0, 48, 48});
    // The animation control takes the module in wParam and the clip's resource id in lParam.
    for (const int clip : {IDA_SEARCHING_MAP, IDA_SEARCHING_PAGE})
        EXPECT_TRUE(Send(animation, ACM_OPENW, ModuleInstance(), clip));
}

} // namespace
} // namespace zuvo::test
