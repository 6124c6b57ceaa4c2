// How a feature layer, or a table that belongs to no layer, presents its fields and rows. Both answer
// `IFieldSettings`, `IOrderedFieldSettings` and `IRowDisplayText`.
#pragma once

#include "platform/data.h"

inline constexpr long AnyDecimals = -1;

ZUVO_INTERFACE(IFieldInfo, "26DDD1D4-A171-4660-8C40-DB84C84BAC2B");
struct IFieldInfo : IUnknown
{
    ZUVO_METHOD get_Visible(VARIANT_BOOL* visible) noexcept = 0;
    ZUVO_METHOD put_Visible(VARIANT_BOOL visible) noexcept = 0;

    // Empty when the field goes by its name.
    ZUVO_METHOD get_Alias(BSTR* alias) noexcept = 0;
    ZUVO_METHOD put_Alias(const wchar_t* alias) noexcept = 0;

    // The digits that a number shows after the decimal sign, 0 to 15; `AnyDecimals` at first.
    ZUVO_METHOD put_Decimals(long decimals) noexcept = 0;

    // In the user's locale; empty for a value that has no text, such as null.
    ZUVO_METHOD FormatValue(VARIANT value, BSTR* text) noexcept = 0;
};

// Answered by a field info.
ZUVO_INTERFACE(IFieldHighlight, "10A16894-A891-4957-B35B-B6C7ACB0FC69");
struct IFieldHighlight : IUnknown
{
    ZUVO_METHOD get_Highlighted(VARIANT_BOOL* highlighted) noexcept = 0;
    ZUVO_METHOD put_Highlighted(VARIANT_BOOL highlighted) noexcept = 0;
};

ZUVO_INTERFACE(IFieldSettings, "491376AE-793C-4FD9-89C8-CEAE361FC4DC");
struct IFieldSettings : IUnknown
{
    // By the field's index in the table.
    ZUVO_METHOD get_FieldInfo(long field, IFieldInfo** info) noexcept = 0;
};

// Field infos in the order in which they are shown.
ZUVO_INTERFACE(IFieldInfoSet, "B2783314-7D75-4459-A2DB-5A90D489F29F");
struct IFieldInfoSet : IUnknown
{
    ZUVO_METHOD get_Count(long* count) noexcept = 0;
    ZUVO_METHOD get_FieldInfo(long position, IFieldInfo** info) noexcept = 0;
    ZUVO_METHOD get_FieldName(long position, BSTR* name) noexcept = 0;
};

ZUVO_INTERFACE(IOrderedFieldSettings, "42B7030B-8B42-467F-9026-53CA1D8DBCBC");
struct IOrderedFieldSettings : IUnknown
{
    // Every field, hidden or not, in the order of this moment: at first the table's.
    ZUVO_METHOD get_FieldInfos(IFieldInfoSet** infos) noexcept = 0;
    ZUVO_METHOD MoveField(const wchar_t* name, long position) noexcept = 0;
};

ZUVO_INTERFACE(IRowDisplayText, "8D9FF82D-B80A-4995-AD04-643F4CBDFA63");
struct IRowDisplayText : IUnknown
{
    // The display field as the user reads it, by its subtype, domain or format; empty when it is null or missing.
    ZUVO_METHOD GetDisplayText(IRow* row, BSTR* text) noexcept = 0;
};

namespace ExpressionHelper
{

// The display field of a feature layer, or the first text field of a table; the caller frees the `BSTR`.
ZUVO_PLATFORM_API HRESULT GetDisplayField(IUnknown* layer, wchar_t** name) noexcept;

} // namespace ExpressionHelper
