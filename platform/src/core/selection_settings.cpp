/*
 * Publishes a COM class whose click tolerance is read from the current user's registry on each
 * call, so a changed setting counts at once; without a usable value it is 4.
 */
#include "platform/selection_settings.h"

#include "core/class_table.h"

namespace zuvo::platform
{
namespace
{

constexpr long DefaultTolerance = 4;

class SelectionSettings final : public ComObject<ISelectionSettings>
{
public:
    STDMETHODIMP get_ClickTolerance(long* pixels) noexcept override
    {
        return AnswerWith(pixels,
                          GetRegInt(L"SOFTWARE\\ZUVO\\Selection", L"Tolerance", DefaultTolerance, HKEY_CURRENT_USER));
    }
};

const PlatformClass selectionSettingsClass(CLSID_SelectionSettings, CreateInstanceOf<SelectionSettings>);

} // namespace
} // namespace zuvo::platform
