/*
 * Reduces texts to a plain comparable form and scores how closely a typed one fits a name. The
 * constructor does the reduction once, so each comparison works on finished letters; the score
 * comes from an edit distance set against the longer length.
 */
#include "locators/spelling.h"

#include "framework/compiler.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace zuvo::platform
{
namespace
{

constexpr long FullScore = 100;
constexpr long BeginningScore = 90;
constexpr std::size_t ShortestBeginning = 3;

std::wstring Decomposed(std::wstring_view text)
{
    const int length = static_cast<int>(text.size());
    // The first call only measures. An empty text gives 0 and so an empty result.
    std::wstring parts(FoldStringW(MAP_COMPOSITE, text.data(), length, nullptr, 0), L'\0');
    FoldStringW(MAP_COMPOSITE, text.data(), length, parts.data(), static_cast<int>(parts.size()));
    return parts;
}

constexpr bool IsAccent(wchar_t letter) noexcept
{
    return letter >= L'\u0300' && letter <= L'\u036F';
}

// A slip is a letter too many, too few or wrong, or two neighbours swapped.
std::size_t SlipsBetween(std::wstring_view a, std::wstring_view b)
{
    std::vector<std::size_t> older(b.size() + 1);
    std::vector<std::size_t> previous(b.size() + 1);
    std::vector<std::size_t> current(b.size() + 1);
    // Row zero: reaching the first j letters of b from nothing takes j insertions.
    std::iota(current.begin(), current.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i)
    {
        // The order of the swaps matters: row i-2 ends in older, row i-1 in previous, and current
        // gets a spent row that is wholly overwritten.
        older.swap(previous);
        previous.swap(current);
        current[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j)
        {
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] != b[j - 1])});
            // Two swapped neighbours cost one slip, so "mian" is 1 away from "main", not 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                current[j] = std::min(current[j], older[j - 2] + 1);
        }
    }
    return current.back();
}

// The slips never exceed the longer length, so the result stays between 0 and best. "main" against
// "maine" gives 100 * (5 - 1) / 5 = 80.
long Likeness(std::wstring_view a, std::wstring_view b, long best)
{
    const std::size_t length = std::max(a.size(), b.size());
    return length == 0 ? 0 : static_cast<long>(best * (length - SlipsBetween(a, b)) / length);
}

} // namespace

Spelling::Spelling(std::wstring_view text)
{
    for (const wchar_t letter : Decomposed(text))
    {
        // Skipped before the test below, or an accent would split its word with a space.
        if (IsAccent(letter))
            continue;
        if (IsCharAlphaNumericW(letter))
            m_letters += letter;
        else if (!m_letters.empty() && m_letters.back() != L' ')
            m_letters += L' ';
    }
    if (m_letters.ends_with(L' '))
        m_letters.pop_back();
    CharLowerBuffW(m_letters.data(), static_cast<DWORD>(m_letters.size()));
}

long Spelling::ScoreFor(const Spelling& name) const
{
    const long whole = Likeness(m_letters, name.m_letters, FullScore);
    if (m_letters.size() < ShortestBeginning)
        return whole;
    // "main" against "main street" scores 100 * 4 / 11 = 36 as a whole but 90 as a beginning, so
    // 90 counts.
    return std::max(whole,
                    Likeness(m_letters, std::wstring_view(name.m_letters).substr(0, m_letters.size()), BeginningScore));
}

} // namespace zuvo::platform
