/*
 * Sets up a relationship between two tables from a short description of its two ends.
 */
#pragma once

#include "platform/relationships.h"

namespace zuvo::test
{

// The strings are borrowed, so they must stay valid until Relate has returned, as literals do.
struct RelationshipEnd
{
    ComPtr<ITable> table;
    const wchar_t* keyField;
    const wchar_t* pathLabel;
};

inline ComPtr<ITable> TableOf(IFeatureLayerInfo* layer)
{
    return Require(layer, &IFeatureLayerInfo::get_FeatureTable);
}

// The tables are related for as long as the caller keeps it.
inline ComPtr<IRelationshipAdmin> Relate(const RelationshipEnd& origin, const RelationshipEnd& destination)
{
    auto relationship = Create<IRelationshipAdmin>(CLSID_RelationshipClass);
    // A failure at either end throws, so the caller never receives a relationship with one end
    // defined.
    Check(relationship->DefineEnd(RelationshipRole::Origin, origin.table, origin.keyField, origin.pathLabel));
    Check(relationship->DefineEnd(RelationshipRole::Destination, destination.table, destination.keyField,
                                  destination.pathLabel));
    return relationship;
}

} // namespace zuvo::test
