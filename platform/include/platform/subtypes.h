// Codes that stand for texts: the subtypes of a table and the coded-value domains of its fields.
#pragma once

#include "platform/data.h"

inline constexpr CLSID CLSID_CodedValueDomain = zuvo::ParseGuid("A0C11FE6-302F-4ED5-A8AA-E1F2F7BC73FB");

inline constexpr long NoSubtype = -1;

ZUVO_INTERFACE(ICodedValueDomain, "4C6725A2-971D-488A-B3AC-9AC9482AB2F2");
struct ICodedValueDomain : IUnknown
{
    ZUVO_METHOD get_CodeCount(long* count) noexcept = 0;

    // A code need not have the type of the field.
    ZUVO_METHOD get_Code(long index, VARIANT* code) noexcept = 0;
    ZUVO_METHOD get_CodeName(long index, BSTR* name) noexcept = 0;
    ZUVO_METHOD AddCode(VARIANT code, const wchar_t* name) noexcept = 0;
};

// Answered by a table. One integer field sorts its rows into kinds, each of which may have its own domains.
ZUVO_INTERFACE(ISubtypes, "7F11AA61-1B01-4623-9C4F-DAEE4FF26378");
struct ISubtypes : IUnknown
{
    // Empty for a table without subtypes.
    ZUVO_METHOD get_SubtypeField(BSTR* name) noexcept = 0;
    ZUVO_METHOD put_SubtypeField(const wchar_t* name) noexcept = 0;

    // Empty for an unknown code.
    ZUVO_METHOD get_SubtypeName(long code, BSTR* name) noexcept = 0;
    ZUVO_METHOD AddSubtype(long code, const wchar_t* name) noexcept = 0;

    // Null where the field's own domain holds.
    ZUVO_METHOD get_SubtypeDomain(long code, const wchar_t* field, IUnknown** domain) noexcept = 0;
    ZUVO_METHOD putref_SubtypeDomain(long code, const wchar_t* field, IUnknown* domain) noexcept = 0;
};

// Answered by a row.
ZUVO_INTERFACE(IRowSubtype, "ECFB516C-48BC-415C-AFD0-5088C2E917DC");
struct IRowSubtype : IUnknown
{
    // `NoSubtype` when the table has no subtypes or the row's code is null.
    ZUVO_METHOD get_SubtypeCode(long* code) noexcept = 0;
};

// Gives the texts for the codes in the rows of one table.
class SubtypeHelperEx
{
public:
    // The filter, when there is one, is told to fetch the subtype field.
    HRESULT CreateSubtypeHelper(ITable* table, IQueryFilter* filter) noexcept;

    const std::wstring& GetSubtypeField() const noexcept { return m_subtypeField; }

    // The subtype's name for the subtype field, and the code's name for a field with a coded-value domain. Empty for
    // any other field, and for a code that has no name.
    std::wstring GetSubtypeValue(IRow* row, const wchar_t* fieldName, long fieldIndex) const;

private:
    zuvo::ComPtr<ISubtypes> m_subtypes;
    std::wstring m_subtypeField;
};
