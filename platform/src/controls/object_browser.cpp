#include "platform/object_browser.h"

#include "core/arrays.h"
#include "core/class_table.h"
#include "framework/window.h"

#include <commdlg.h>
#include <dlgs.h>

#include <filesystem>

namespace zuvo::platform
{
namespace
{

constexpr DWORD RoomForNames = 32768;

class FilterList final : public ComObject<IBrowseFilterList>
{
public:
    STDMETHODIMP AddFilter(const wchar_t* filterClass) noexcept override
    {
        return Guard([&] {
            CLSID clsid;
            Check(IIDFromString(filterClass, &clsid));
            m_filters.push_back(Create<IBrowseFilter>(clsid));
        });
    }

    STDMETHODIMP get_Filters(IArray** filters) noexcept override
    {
        return Answer(filters, [&] { return MakeArray(m_filters); });
    }

private:
    std::vector<ComPtr<IBrowseFilter>> m_filters;
};

UINT_PTR CALLBACK SetNameLabel(HWND child, UINT id, WPARAM, LPARAM lParam) noexcept
{
    if (id == WM_INITDIALOG)
        Send(GetParent(child), CDM_SETCONTROLTEXT, stc3, reinterpret_cast<OPENFILENAMEW*>(lParam)->lCustData);
    return 0;
}

// The dialog writes one whole path, or else a folder and then the names in it.
std::vector<std::filesystem::path> ChosenFiles(const OPENFILENAMEW& dialog)
{
    const std::wstring_view first = dialog.lpstrFile;
    if (dialog.nFileOffset < first.size())
        return {first};
    std::vector<std::filesystem::path> files;
    for (const wchar_t* name = dialog.lpstrFile + dialog.nFileOffset; *name; name += TextOf(name).size() + 1)
        files.push_back(std::filesystem::path(first) / name);
    return files;
}

class ObjectBrowser final : public ComObject<IObjectBrowser>
{
public:
    STDMETHODIMP put_SingleSelection(VARIANT_BOOL single) noexcept override { return Store(m_single, single); }

    STDMETHODIMP Browse(HWND owner, IBrowseFilterList* filterList, const wchar_t* title, const wchar_t* label,
                        const wchar_t* startFolder, IArray** items, VARIANT_BOOL* cancelled) noexcept override
    {
        return Answer(items, [&] {
            ThrowUnless(cancelled, E_POINTER);
            const auto filters = ElementsOf<IBrowseFilter>(Get(filterList, &IBrowseFilterList::get_Filters));
            ThrowUnless(!filters.empty() && label, E_INVALIDARG);
            std::wstring patterns;
            for (const auto& filter : filters)
            {
                patterns += Get(filter, &IBrowseFilter::get_Description) + L'\0';
                patterns += Get(filter, &IBrowseFilter::get_Pattern) + L'\0';
            }

            std::wstring names(RoomForNames, L'\0');
            OPENFILENAMEW dialog{};
            dialog.lStructSize = sizeof dialog;
            dialog.hwndOwner = GetAncestor(owner, GA_ROOT);
            dialog.lpstrFilter = patterns.c_str();
            dialog.nFilterIndex = 1;
            dialog.lpstrFile = names.data();
            dialog.nMaxFile = RoomForNames;
            dialog.lpstrInitialDir = TextOf(startFolder).empty() ? nullptr : startFolder;
            dialog.lpstrTitle = title;
            dialog.Flags = OFN_EXPLORER | OFN_ENABLEHOOK | OFN_ENABLESIZING | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY |
                           OFN_NOCHANGEDIR | (m_single ? 0 : OFN_ALLOWMULTISELECT);
            dialog.lpfnHook = SetNameLabel;
            dialog.lCustData = reinterpret_cast<LPARAM>(label);

            auto chosen = Create<IArray>(CLSID_ObjectArray);
            *cancelled = ToVariantBool(!GetOpenFileNameW(&dialog));
            if (*cancelled)
            {
                ThrowUnless(CommDlgExtendedError() == 0);
                return chosen;
            }
            for (const auto& file : ChosenFiles(dialog))
                Check(chosen->Add(
                    Require(filters.at(dialog.nFilterIndex - 1), &IBrowseFilter::ItemOfFile, file.c_str())));
            return chosen;
        });
    }

private:
    bool m_single = true;
};

const PlatformClass filterListClass(CLSID_BrowseFilterList, CreateInstanceOf<FilterList>);
const PlatformClass browserClass(CLSID_ObjectBrowser, CreateInstanceOf<ObjectBrowser>);

} // namespace
} // namespace zuvo::platform
