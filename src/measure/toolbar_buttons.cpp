/*
 * Builds the Measure toolbar from a single table that serves both flat maps and scenes. AddTo
 * walks the table, skips the entries of the other kind of view, and puts each image into the lists
 * that MeasureButtons owns. TooltipOf searches the same table with the same filter, so a button
 * and its tip can't drift apart. The lists must outlive the toolbar, which only borrows them.
 */
#include "measure/toolbar_buttons.h"

#include "framework/window.h"
#include "module/module.h"
#include "platform/services.h"
#include "resources/measure_ids.h"
#include "resources/picture_ids.h"

#include <algorithm>

namespace zuvo
{
namespace
{

constexpr int ImageSize = 12;
constexpr int WidestButton = 20; // leaves room for the frame around the image
// A flat map adds seven images and a scene nine, so the lists grow while they are filled.
constexpr int InitialImages = 6;
constexpr int ImageGrowth = 2;
// Pixels of this colour become transparent in images without an alpha channel.
constexpr COLORREF MaskColor = RGB(255, 0, 255);

enum class Views
{
    All,
    Flat,
    Spatial,
};

struct Entry
{
    MeasureButton button;
    Views views = Views::All;
    UINT tooltip = 0;
    UINT image = 0; // none for a separator
    // Must stay below `image`, whose value it takes when an entry names no hot image of its own.
    UINT hotImage = image;

    // Rules out only the opposite kind, so that entries for all views pass either way.
    bool IsFor(bool is3D) const noexcept { return views != (is3D ? Views::Flat : Views::Spatial); }
};

// The order here is the order on the toolbar. Line stands twice, with another tip and image for
// scenes, but the views keep the two from meeting on one toolbar.
constexpr Entry Entries[] = {
    {MeasureButton::Ground, Views::Spatial, IDS_MEASURE_TIP_GROUND, IDB_MEASURE_LINE},
    {MeasureButton::Line, Views::Flat, IDS_MEASURE_TIP_LINE, IDB_MEASURE_LINE},
    {MeasureButton::Line, Views::Spatial, IDS_MEASURE_TIP_DIRECT_LINE, IDP_MEASURE_DIRECT_LINE},
    {MeasureButton::Height, Views::Spatial, IDS_MEASURE_TIP_HEIGHT, IDP_MEASURE_HEIGHT},
    {MeasureButton::Area, Views::All, IDS_MEASURE_TIP_AREA, IDB_MEASURE_AREA, IDB_MEASURE_AREA_HOT},
    {MeasureButton::Feature, Views::All, IDS_MEASURE_TIP_FEATURE, IDB_MEASURE_FEATURE},
    {MeasureButton::FirstSeparator},
    {MeasureButton::ShowTotal, Views::All, IDS_MEASURE_TIP_TOTAL, IDB_MEASURE_TOTAL},
    {MeasureButton::Units, Views::All, IDS_MEASURE_TIP_UNITS, IDB_MEASURE_CHOOSE},
    {MeasureButton::SecondSeparator},
    {MeasureButton::Clear, Views::All, IDS_MEASURE_TIP_CLEAR, IDB_MEASURE_CLEAR},
    {MeasureButton::Type, Views::All, IDS_MEASURE_TIP_TYPE, IDB_MEASURE_CHOOSE},
};

// In full colour, for a list in the depth of the screen would show the clear pixels of the 3D images as black.
UniqueImageList NewImageList()
{
    UniqueImageList images(
        ImageList_Create(ImageSize, ImageSize, ILC_MIRROR | ILC_COLOR32 | ILC_MASK, InitialImages, ImageGrowth));
    ThrowUnless(images, E_OUTOFMEMORY);
    return images;
}

// Answers the image's index in the list. The two images with an alpha channel go in without a
// mask.
int AddImage(HIMAGELIST images, UINT id) noexcept
{
    const UniqueBitmap image(LoadImageResource(ResourceInstance(), MAKEINTRESOURCEW(id), nullptr));
    const bool hasAlpha = id == IDP_MEASURE_DIRECT_LINE || id == IDP_MEASURE_HEIGHT;
    return hasAlpha ? ImageList_Add(images, image, nullptr) : ImageList_AddMasked(images, image, MaskColor);
}

} // namespace

MeasureButtons::MeasureButtons() : m_normalImages(NewImageList()), m_hotImages(NewImageList()) {}

void MeasureButtons::AddTo(HWND toolbar, bool is3D) const
{
    constexpr LPARAM size = MAKELPARAM(ImageSize, ImageSize);
    // The control has to know the structure's size before the first button is added.
    Send(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    Send(toolbar, TB_SETIMAGELIST, 0, m_normalImages.Get());
    Send(toolbar, TB_SETHOTIMAGELIST, 0, m_hotImages.Get());
    Send(toolbar, TB_SETBUTTONSIZE, 0, size);
    Send(toolbar, TB_SETBITMAPSIZE, 0, size);
    // The low word is the least width and the high word the greatest.
    Send(toolbar, TB_SETBUTTONWIDTH, 0, MAKELPARAM(ImageSize, WidestButton));

    for (const Entry& entry : Entries)
    {
        if (!entry.IsFor(is3D))
            continue;
        TBBUTTON button{};
        button.idCommand = static_cast<int>(entry.button);
        button.fsState = TBSTATE_ENABLED;
        button.fsStyle = entry.image ? BTNS_BUTTON : BTNS_SEP;
        // No text for the button; 0 would be the index of a string.
        button.iString = -1;
        if (entry.image)
        {
            button.iBitmap = AddImage(m_normalImages, entry.image);
            // The index is not needed: a button has one index for both lists, so each must receive
            // an image at every step, even where the two are the same.
            AddImage(m_hotImages, entry.hotImage);
        }
        Send(toolbar, TB_ADDBUTTONSW, 1, &button);
    }
}

// A command without an entry for this view, such as Ground on a flat map, gives 0, as separators
// do.
UINT TooltipOf(MeasureButton button, bool is3D) noexcept
{
    const auto found =
        std::ranges::find_if(Entries, [&](const Entry& entry) { return entry.button == button && entry.IsFor(is3D); });
    return found != std::end(Entries) ? found->tooltip : 0;
}

} // namespace zuvo
