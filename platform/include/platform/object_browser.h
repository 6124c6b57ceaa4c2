// The dialog in which the user picks objects that live in files.
#pragma once

#include "platform/collections.h"

inline constexpr CLSID CLSID_ObjectBrowser = zuvo::ParseGuid("92DB9D7E-C23A-4BEA-A1C5-0B3F39718169");
inline constexpr CLSID CLSID_BrowseFilterList = zuvo::ParseGuid("3654C391-0972-483E-A798-E8BD93A82EB6");

// A file of which nothing is known but its path.
ZUVO_INTERFACE(IFileItem, "30FEAFFE-6978-43E2-A18D-9A5E6EEA9698");
struct IFileItem : IUnknown
{
    ZUVO_METHOD get_Path(BSTR* path) noexcept = 0;
};

// Decides which files the browser shows, and what a chosen one stands for.
ZUVO_INTERFACE(IBrowseFilter, "BADE30FD-3B68-458F-82A5-C05FC045398E");
struct IBrowseFilter : IUnknown
{
    ZUVO_METHOD get_Description(BSTR* description) noexcept = 0;
    ZUVO_METHOD get_Pattern(BSTR* pattern) noexcept = 0;
    ZUVO_METHOD ItemOfFile(const wchar_t* path, IUnknown** item) noexcept = 0;
};

ZUVO_INTERFACE(IBrowseFilterList, "55F51792-0252-40B3-B5BB-762772334CD6");
struct IBrowseFilterList : IUnknown
{
    // The filter's class identifier, in braces.
    ZUVO_METHOD AddFilter(const wchar_t* filterClass) noexcept = 0;
    ZUVO_METHOD get_Filters(IArray** filters) noexcept = 0;
};

ZUVO_INTERFACE(IObjectBrowser, "7D6AACF0-A50B-4355-BF92-ED0B4F8787EF");
struct IObjectBrowser : IUnknown
{
    // True at first.
    ZUVO_METHOD put_SingleSelection(VARIANT_BOOL single) noexcept = 0;

    // Modal. The label stands beside the chosen names. With an empty start folder it opens where it was last.
    ZUVO_METHOD Browse(HWND owner, IBrowseFilterList* filters, const wchar_t* title, const wchar_t* label,
                       const wchar_t* startFolder, IArray** items, VARIANT_BOOL* cancelled) noexcept = 0;
};
