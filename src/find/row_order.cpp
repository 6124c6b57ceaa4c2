/*
 * Sorts result rows by the cell texts of one column and answers indexes, leaving the keys where
 * they are. Each key reads its text as a number once, when it is built, so the many comparisons of
 * a sort don't parse again. The sort merges neighbouring runs of doubling length between two index
 * buffers.
 */
#include "find/row_order.h"

#include <algorithm>
#include <cwchar>
#include <numeric>

namespace zuvo
{

CellKey::CellKey(std::wstring cellText) : text(std::move(cellText))
{
    // The member is read here, since the parameter has already been moved from.
    wchar_t* end = nullptr;
    const double value = std::wcstod(text.c_str(), &end);
    // A number must use up the whole text: "12" counts as one, "12 m" stops at the blank and stays
    // a text.
    if (*end == L'\0')
        number = value;
}

int CompareRows(const CellKey& a, const CellKey& b) noexcept
{
    // Gives -1, 0 or 1: for 9 and 10 it is 0 - 1 = -1. A NaN ties with every number.
    if (a.number && b.number)
        return (*a.number > *b.number) - (*a.number < *b.number);
    return _wcsicmp(a.text.c_str(), b.text.c_str());
}

// A merge sort, whose every step is bounded by its runs and not by what the comparison answers.
std::vector<int> SortedOrder(std::span<const CellKey> keys, bool descending)
{
    const std::size_t count = keys.size();
    std::vector<int> order(count);
    std::vector<int> merged(count);
    std::iota(order.begin(), order.end(), 0);
    // A tie counts as in order both ways, so equal keys keep their order when descending too.
    // Reversing an ascending result would turn them round.
    const auto inOrder = [&](int first, int second) {
        const int comparison = CompareRows(keys[first], keys[second]);
        return descending ? comparison >= 0 : comparison <= 0;
    };

    for (std::size_t run = 1; run < count; run *= 2)
    {
        for (std::size_t start = 0; start < count; start += 2 * run)
        {
            // Both bounds are cut to the count. With 5 keys and runs of 2, the second pair starts
            // at 4 and has middle and end at 5, so its lone index is just copied.
            const std::size_t middle = std::min(start + run, count);
            const std::size_t end = std::min(middle + run, count);
            for (std::size_t left = start, right = middle, out = start; out < end; ++out)
            {
                // The test for an exhausted right run comes first, because order[right] may lie
                // past the end of the vector then.
                const bool takeLeft = right == end || (left < middle && inOrder(order[left], order[right]));
                merged[out] = order[takeLeft ? left++ : right++];
            }
        }
        order.swap(merged);
    }
    return order;
}

} // namespace zuvo
