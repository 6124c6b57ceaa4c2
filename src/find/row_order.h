// The order of result rows by the texts of one column.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zuvo
{

struct CellKey
{
    explicit CellKey(std::wstring cellText);

    std::wstring text;
    std::optional<double> number; // when the whole text reads as one; 0 for the empty text
};

// Two numbers by value, anything else as texts without regard to case. This is no strict order: 9 < 10, "10" < "5a"
// and "5a" < "9". Never hand it to a sort of the standard library.
int CompareRows(const CellKey& a, const CellKey& b) noexcept;

// The indexes of the keys in sorted order; equal keys keep theirs.
std::vector<int> SortedOrder(std::span<const CellKey> keys, bool descending);

} // namespace zuvo
