// What the attribute pane remembers of each field, so that the next feature of a layer comes up the same way.
#pragma once

#include "identify/identify_helpers.h"

#include <map>

namespace zuvo
{

struct FieldState
{
    bool visible = true;
    UINT stateBits = 0; // LVIS_FOCUSED and LVIS_SELECTED
};

struct LessForUser
{
    bool operator()(const std::wstring& a, const std::wstring& b) const noexcept { return CompareForUser(a, b) < 0; }
};

// By the label that the list shows.
using TableFieldStates = std::map<std::wstring, FieldState, LessForUser>;

bool AllFieldsVisible(const TableFieldStates& states) noexcept;

// The states of every layer or table that has been shown. One that is renamed starts afresh.
class FieldMemory
{
public:
    // Both answer null for null.
    TableFieldStates* FindTableFieldStates(IUnknown* layerOrTable);
    TableFieldStates* AddTableFieldStates(IUnknown* layerOrTable);

    void Clear() noexcept { m_states.clear(); }

private:
    // The identity is held without a reference, and never followed.
    using TableKey = std::pair<const IUnknown*, std::wstring>;

    static TableKey KeyOf(IUnknown* layerOrTable);

    std::map<TableKey, TableFieldStates> m_states;
};

} // namespace zuvo
