// What an `INestedResult` holds: named groups of entries, each of which may hold groups in its turn.
#pragma once

#include "platform/identify.h"

// A feature identify object that also answers `INestedResult`, with a content that is empty at first.
inline constexpr CLSID CLSID_NestedResult = zuvo::ParseGuid("70D2DCB1-20FB-4875-9E18-35077A83B892");

ZUVO_INTERFACE(INestedEntry, "C01F2C38-36C3-4229-8111-15C1B6025E1C");
struct INestedEntry : IUnknown
{
    ZUVO_METHOD get_Name(BSTR* name) noexcept = 0;
    ZUVO_METHOD get_Content(IUnknown** content) noexcept = 0;
};

ZUVO_INTERFACE(INestedGroup, "62368952-7293-4DC8-929E-241EE6F76DBA");
struct INestedGroup : IUnknown
{
    ZUVO_METHOD get_Name(BSTR* name) noexcept = 0;
    ZUVO_METHOD get_Entries(IArray** entries) noexcept = 0;
    ZUVO_METHOD AddEntry(const wchar_t* name, IUnknown* content, INestedEntry** entry) noexcept = 0;
};

// Answered by a nested result's content, and by an entry that can have groups.
ZUVO_INTERFACE(INestedGroups, "C23BBBAA-3267-4CC1-BB4F-B174AF7EF0B7");
struct INestedGroups : IUnknown
{
    ZUVO_METHOD get_Groups(IArray** groups) noexcept = 0;
    ZUVO_METHOD AddGroup(const wchar_t* name, INestedGroup** group) noexcept = 0;
};

// Answered by a row identify object, which then stands for an entry.
ZUVO_INTERFACE(IEntryResult, "789D7901-5028-4F4A-8BE6-0F2B0C08063E");
struct IEntryResult : IUnknown
{
    // The content is a row or a property set; any other has no values to show.
    ZUVO_METHOD SetEntry(const wchar_t* name, IUnknown* content) noexcept = 0;
};
