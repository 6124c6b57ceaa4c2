/*
 * Checks that the text TipText returns measures at least as wide as the original is drawn. Each
 * sample is painted on white, its rightmost inked column is found in the pixels, and the width
 * that DrawText calculates must reach it.
 */
#include "framework/gdi.h"
#include "framework/text.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

// A tooltip clips its text to the rectangle that it measures for it.
TEST(TipText, MeasuresAtLeastAsWideAsTheTextIsDrawn)
{
    constexpr long Width = 600;
    constexpr long Height = 40;
    NONCLIENTMETRICSW metrics{};
    // The size stops short of iPaddedBorderWidth, giving the older layout of the structure, which
    // systems without that field accept too.
    metrics.cbSize = offsetof(NONCLIENTMETRICSW, iPaddedBorderWidth);
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0));
    const UniqueFont font(CreateFontIndirectW(&metrics.lfStatusFont));

    for (const wchar_t* text :
         {L"Swipe : Aerial photograph", L"Swipe : Aerial photograph of the town, the river and the "
                                        L"fields around them, as flown in the spring"})
    {
        SCOPED_TRACE(testing::PrintToString(std::wstring(text)));
        const Surface surface(Width, Height);
        RECT all{0, 0, Width, Height};
        FillSolid(surface, all, RGB(255, 255, 255));
        const SelectedObject selected(surface, font.Get());
        SetBkMode(surface, TRANSPARENT);
        DrawTextW(surface, text, -1, &all, DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
        long inked = 0;
        for (long place = 0; place < Width * Height; ++place)
        {
            // The mask ignores the top byte, which is no colour. Pixel 1205 lies in column 5 of
            // its row, so it makes the inked width at least 6.
            if ((surface.Pixels()[place] & 0xFFFFFF) != 0xFFFFFF)
                inked = std::max(inked, place % Width + 1);
        }

        RECT measured{};
        DrawTextW(surface, TipText(text).c_str(), -1, &measured, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
        EXPECT_GE(measured.right, inked);
    }
    EXPECT_EQ(TipText(L""), L"");
}

} // namespace
} // namespace zuvo::test
