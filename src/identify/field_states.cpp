/*
 * Remembers field states for each layer or table in a map keyed by object identity and name.
 * Finding only looks, whereas adding creates an empty entry on first use and gives back the same
 * one afterwards.
 */
#include "identify/field_states.h"

#include <algorithm>

namespace zuvo
{

bool AllFieldsVisible(const TableFieldStates& states) noexcept
{
    // Also true when nothing is remembered yet.
    return std::ranges::all_of(states, [](const auto& entry) { return entry.second.visible; });
}

TableFieldStates* FieldMemory::FindTableFieldStates(IUnknown* layerOrTable)
{
    const auto found = m_states.find(KeyOf(layerOrTable));
    return found != m_states.end() ? &found->second : nullptr;
}

TableFieldStates* FieldMemory::AddTableFieldStates(IUnknown* layerOrTable)
{
    return layerOrTable ? &m_states[KeyOf(layerOrTable)] : nullptr;
}

FieldMemory::TableKey FieldMemory::KeyOf(IUnknown* layerOrTable)
{
    const auto layer = As<ILayer>(layerOrTable);
    return {IdentityOf(layerOrTable),
            layer ? Get(layer, &ILayer::get_Name) : Get(As<IDataset>(layerOrTable), &IDataset::get_Name)};
}

} // namespace zuvo
