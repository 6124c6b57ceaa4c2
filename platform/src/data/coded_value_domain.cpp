/*
 * Publishes a COM class that keeps a list of codes, each with a name. AddCode appends to the list,
 * and the other methods read it by position, so codes come back in the order they were added.
 */
#include "core/class_table.h"
#include "platform/subtypes.h"

namespace zuvo::platform
{
namespace
{

class CodedValueDomain final : public ComObject<ICodedValueDomain>
{
public:
    STDMETHODIMP get_CodeCount(long* count) noexcept override { return AnswerWith(count, std::ssize(m_codes)); }

    STDMETHODIMP get_Code(long index, VARIANT* code) noexcept override
    {
        return Answer(code, [&] { return At(m_codes, index).value; });
    }

    STDMETHODIMP get_CodeName(long index, BSTR* name) noexcept override
    {
        return Answer(name, [&] { return At(m_codes, index).name; });
    }

    STDMETHODIMP AddCode(VARIANT code, const wchar_t* name) noexcept override
    {
        // The new code is not compared with those already held: adding one twice gives it two
        // positions.
        return Guard([&] { m_codes.push_back({code, std::wstring(TextOf(name))}); });
    }

private:
    struct Code
    {
        Variant value;
        std::wstring name;
    };

    std::vector<Code> m_codes;
};

const PlatformClass domainClass(CLSID_CodedValueDomain, CreateInstanceOf<CodedValueDomain>);

} // namespace
} // namespace zuvo::platform
