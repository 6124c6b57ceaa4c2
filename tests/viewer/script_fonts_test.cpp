/*
 * Checks that the fonts of several interface roles can draw Chinese, Arabic and Devanagari
 * characters. Each character is drawn on a small surface, and its pixels are compared with those
 * of an empty text and of another character of the same script.
 */
#include "framework/gdi.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

constexpr long SampleSize = 48;

// A text in black on white, as a window draws it.
std::vector<std::uint32_t> Drawn(const LOGFONTW& description, const wchar_t* text)
{
    const UniqueFont font(CreateFontIndirectW(&description));
    const Surface surface(SampleSize, SampleSize);
    RECT all{0, 0, SampleSize, SampleSize};
    FillSolid(surface, all, RGB(255, 255, 255));
    // Declared after the font and the surface, so it is destroyed before both.
    const SelectedObject selected(surface, font.Get());
    SetBkMode(surface, TRANSPARENT);
    DrawTextW(surface, text, -1, &all, DT_NOPREFIX | DT_SINGLELINE);
    const auto pixels = surface.Pixels();
    // Copied, because the surface ends with this function.
    return {pixels.begin(), pixels.end()};
}

LOGFONTW Named(const wchar_t* face)
{
    // Size and weight come from the default dialog font, and the face name alone is replaced. The
    // copy is cut to LF_FACESIZE, terminator included.
    LOGFONTW description{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof description, &description);
    lstrcpynW(description.lfFaceName, face, LF_FACESIZE);
    return description;
}

// A font without a character draws the same box for all of them.
TEST(Fonts, DrawPlaceNamesOfEveryScriptInTheFontsOfWindows)
{
    NONCLIENTMETRICSW metrics{};
    // The size without iPaddedBorderWidth, a member added in Windows Vista, is accepted by older
    // and newer systems alike.
    metrics.cbSize = offsetof(NONCLIENTMETRICSW, iPaddedBorderWidth);
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0));
    LOGFONTW lists{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof lists, &lists, 0));
    LOGFONTW dialogs{};
    ASSERT_TRUE(GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof dialogs, &dialogs));

    const std::pair<const char*, LOGFONTW> fonts[] = {{"dialogs", dialogs},
                                                      {"dialogs in East Asian languages", Named(L"MS UI Gothic")},
                                                      {"dialog resources", Named(L"MS Shell Dlg")},
                                                      {"message boxes", metrics.lfMessageFont},
                                                      {"status lines and tips", metrics.lfStatusFont},
                                                      {"lists and trees", lists}};
    const std::pair<const wchar_t*, const wchar_t*> scripts[] = {
        {L"\u5317", L"\u4EAC"}, {L"\u0642", L"\u0647"}, {L"\u0926", L"\u0932"}};
    // An empty text leaves the bare white surface whatever the font, so one blank serves for all
    // roles.
    const auto blank = Drawn(dialogs, L"");
    for (const auto& [role, font] : fonts)
    {
        for (const auto& [one, other] : scripts)
        {
            SCOPED_TRACE(testing::Message() << role << ": " << testing::PrintToString(std::wstring(one)));
            const auto first = Drawn(font, one);
            // A plain truth check, since EXPECT_NE would print pixel values with a failure.
            EXPECT_TRUE(first != blank) << "nothing is drawn";
            EXPECT_TRUE(first != Drawn(font, other)) << "two characters draw alike";
        }
    }
}

} // namespace
} // namespace zuvo::test
