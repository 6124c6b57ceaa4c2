// Rows that belong to other rows: through a relationship class, a join, or a row group.
#pragma once

#include "platform/map.h"

// The end of a relationship class at which a table stands.
enum class RelationshipRole : long
{
    Origin = 2,
    Destination = 3,
};

inline constexpr CLSID CLSID_RelationshipClass = zuvo::ParseGuid("1CC9C228-DE3C-4154-A754-851D5BC2A7A4");
inline constexpr CLSID CLSID_RowGroupLister = zuvo::ParseGuid("DC6F7CBA-7471-465B-A353-0DC85143B464");

ZUVO_INTERFACE(IRelationshipClass, "CAC4F734-2392-4F97-940B-49F7FD54DDF1");
struct IRelationshipClass : IUnknown
{
    // What the rows at the other end are called, seen from this one.
    ZUVO_METHOD get_PathLabel(RelationshipRole from, BSTR* label) noexcept = 0;
    ZUVO_METHOD get_Table(RelationshipRole end, ITable** table) noexcept = 0;

    // E_INVALIDARG unless the row is of the table at that end.
    ZUVO_METHOD GetRelatedObjects(IRow* row, RelationshipRole from, IObjectSet** related) noexcept = 0;
};

// A relationship class that may serve the host's own bookkeeping, and is then not offered to the user.
ZUVO_INTERFACE(IInternalRelationship, "3367198B-5E81-4F54-ACD7-C13D8817C845");
struct IInternalRelationship : IUnknown
{
    ZUVO_METHOD get_IsInternal(VARIANT_BOOL* isInternal) noexcept = 0;
};

// How a host sets a relationship class up. Rows are related when their keys are equal and not null.
ZUVO_INTERFACE(IRelationshipAdmin, "46FD0504-38DB-4B2E-801C-0FCC3CB23675");
struct IRelationshipAdmin : IUnknown
{
    // Once for each end; E_INVALIDARG for an unknown field. The table lists the class for as long as that lives.
    ZUVO_METHOD DefineEnd(RelationshipRole end, ITable* table, const wchar_t* keyField,
                          const wchar_t* pathLabel) noexcept = 0;
    ZUVO_METHOD put_IsInternal(VARIANT_BOOL isInternal) noexcept = 0;

    // A copy of the origin in which each row also has the values of its first related row. It answers `IJoinedTable`.
    ZUVO_METHOD Join(ITable** joined) noexcept = 0;
};

// Answered by a table.
ZUVO_INTERFACE(IObjectClass, "6A0453E9-00E4-474E-B842-A0CA318667EA");
struct IObjectClass : IUnknown
{
    ZUVO_METHOD get_DisplayName(BSTR* name) noexcept = 0;

    // May be null when there are none.
    ZUVO_METHOD get_RelationshipClasses(RelationshipRole role, IObjectSet** classes) noexcept = 0;
};

// Answered by a map that keeps relationship classes.
ZUVO_INTERFACE(IMapRelationships, "7AD552F2-6BB1-4D0A-A943-B3DB01E189C0");
struct IMapRelationships : IUnknown
{
    // May be null when there are none.
    ZUVO_METHOD get_RelationshipClasses(IObjectClass* table, RelationshipRole role, IObjectSet** classes) noexcept = 0;
    ZUVO_METHOD AddRelationshipClass(IRelationshipClass* relationship) noexcept = 0;
};

// The rows of a joined table have the object identifiers of the table that it is joined from.
ZUVO_INTERFACE(IJoinedTable, "16DD33E7-6023-4185-A033-9ECC24543029");
struct IJoinedTable : IUnknown
{
    ZUVO_METHOD get_SourceTable(ITable** table) noexcept = 0;
};

ZUVO_INTERFACE(IJoinedRow, "D953157C-FDAA-488C-B227-B7142D40C9E3");
struct IJoinedRow : IUnknown
{
    ZUVO_METHOD get_SourceRow(IRow** row) noexcept = 0;
};

// Marks a row that stands for rows of other tables.
ZUVO_INTERFACE(IRowGroup, "E93474E9-0511-4797-94C6-C1A934CE9D21");
struct IRowGroup : IUnknown
{
};

ZUVO_INTERFACE(IRowGroupLister, "3789E9FA-6828-4193-97C1-6A8C807F69A2");
struct IRowGroupLister : IUnknown
{
    ZUVO_METHOD ListRows(IRowGroup* group, IObjectSet** rows) noexcept = 0;
};

// Answered by a table. A row is a group once it has a member.
ZUVO_INTERFACE(IRowGroupAdmin, "CBE5C559-D4FB-44D2-8286-BDDD5B100C2C");
struct IRowGroupAdmin : IUnknown
{
    // The table keeps the member's table alive, so groups must not lead back to it.
    ZUVO_METHOD AddGroupMember(long objectId, IRow* member) noexcept = 0;
};

// The layers, at any depth, and the tables of a map that show a table. False, and no array, when there are none.
bool FindTableInMap(IBasicMap* map, ITable* table, IArray** presenters);

// The field that names a row as a layer or table of the map presents it, or without one; `NoField` when none does.
long FindRowName(IBasicMap* map, IRow* row, IUnknown* presenter);

namespace zuvo
{

constexpr RelationshipRole OtherEnd(RelationshipRole end) noexcept
{
    return end == RelationshipRole::Origin ? RelationshipRole::Destination : RelationshipRole::Origin;
}

} // namespace zuvo
