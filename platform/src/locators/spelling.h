#pragma once

#include <string>
#include <string_view>

namespace zuvo::platform
{

// A text as locators compare it: without case, accents or punctuation.
class Spelling
{
public:
    explicit Spelling(std::wstring_view text);

    bool IsEmpty() const noexcept { return m_letters.empty(); }

    // How well this, the typed text, fits a name: 100 for the same spelling, less for each slip of the fingers, and a
    // little less for the name's beginning alone.
    long ScoreFor(const Spelling& name) const;

private:
    std::wstring m_letters;
};

} // namespace zuvo::platform
