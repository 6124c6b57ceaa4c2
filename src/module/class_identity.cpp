#include "module/class_identity.h"

#include "module/registration.h"

namespace zuvo
{
namespace
{

// Hosts expect E_INVALIDARG here for a null out-argument, where other interfaces answer E_POINTER.
class ClassIdentity final : public TearOff<IClassID>
{
public:
    ClassIdentity(IUnknown* owner, REFCLSID clsid) noexcept : TearOff(owner), m_clsid(clsid) {}

    STDMETHODIMP get_CLSID(GUID* clsid) noexcept override { return clsid ? AnswerWith(clsid, m_clsid) : E_INVALIDARG; }

    STDMETHODIMP get_ProgID(BSTR* progId) noexcept override
    {
        if (!progId)
            return E_INVALIDARG;
        return Answer(progId, [&] {
            std::wstring registered = RegisteredProgId(m_clsid);
            ThrowUnless(!registered.empty(), REGDB_E_CLASSNOTREG);
            return registered;
        });
    }

private:
    const CLSID m_clsid;
};

} // namespace

HRESULT CreateClassIdentity(IUnknown* owner, REFCLSID clsid, void** result) noexcept
{
    return Guard([&] { *result = static_cast<IClassID*>(new ClassIdentity(owner, clsid)); });
}

} // namespace zuvo
