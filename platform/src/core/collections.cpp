/*
 * Implements the basic containers, arrays of objects and of strings, a set and a property set,
 * along with a GUID holder. Indexes from callers pass through `At`, which rejects those out of
 * range. The set and the property set each keep two containers that must change together, so their
 * methods order the steps to keep both in line when memory runs out.
 */
#include "platform/collections.h"

#include "core/class_table.h"
#include "framework/scope.h"
#include "framework/text.h"

#include <algorithm>
#include <unordered_set>

namespace zuvo::platform
{
namespace
{

class ObjectArray final : public ComObject<IArray>
{
public:
    STDMETHODIMP get_Count(long* count) noexcept override { return AnswerWith(count, std::ssize(m_elements)); }
    STDMETHODIMP get_Element(long index, IUnknown** element) noexcept override
    {
        return Answer(element, [&] { return At(m_elements, index); });
    }
    STDMETHODIMP Add(IUnknown* element) noexcept override
    {
        return Guard([&] { m_elements.emplace_back(element); });
    }
    STDMETHODIMP RemoveAll() noexcept override
    {
        // The array is already empty when the old elements are released, so a destructor that
        // calls back sees a consistent state.
        std::exchange(m_elements, {});
        return S_OK;
    }

private:
    std::vector<ComPtr<IUnknown>> m_elements;
};

class StringArray final : public ComObject<IStringArray>
{
public:
    STDMETHODIMP get_Count(long* count) noexcept override { return AnswerWith(count, std::ssize(m_texts)); }
    STDMETHODIMP get_Element(long index, BSTR* text) noexcept override
    {
        return Answer(text, [&] { return At(m_texts, index); });
    }
    STDMETHODIMP Add(const wchar_t* text) noexcept override
    {
        return Guard([&] { m_texts.emplace_back(TextOf(text)); });
    }

private:
    std::vector<std::wstring> m_texts;
};

// Holds each object once, in order of insertion. `m_elements` owns the references and gives the
// order, and `m_members` answers quickly whether an object is present.
class ObjectSet final : public ComObject<IObjectSet>
{
public:
    STDMETHODIMP get_Count(long* count) noexcept override { return AnswerWith(count, std::ssize(m_elements)); }

    STDMETHODIMP Add(IUnknown* element) noexcept override
    {
        return Guard([&] {
            // COM gives one `IUnknown` pointer per object, so two interfaces of the same object
            // count as one element.
            const auto identity = As<IUnknown>(element);
            ThrowUnless(identity, E_POINTER);
            if (m_members.contains(identity))
                return S_FALSE;
            m_elements.push_back(identity);
            // If the insertion below throws, the element just added is taken out again.
            ScopeExit takeBack([&] { m_elements.pop_back(); });
            m_members.insert(identity);
            takeBack.Dismiss();
            return S_OK;
        });
    }

    STDMETHODIMP Remove(IUnknown* element) noexcept override
    {
        const auto identity = As<IUnknown>(element);
        if (m_members.erase(identity) == 0)
            return S_FALSE;
        const auto found = std::ranges::find(m_elements, identity.Get(), &ComPtr<IUnknown>::Get);
        // Keeps the enumeration in step. With A, B, C and `m_next` at 2, removing A moves it to 1,
        // so `Next` still gives C; otherwise C would be skipped.
        if (found - m_elements.begin() < m_next)
            --m_next;
        m_elements.erase(found);
        return S_OK;
    }

    STDMETHODIMP Reset() noexcept override
    {
        m_next = 0;
        return S_OK;
    }

    STDMETHODIMP Next(IUnknown** element) noexcept override { return AnswerNext(element, m_elements, m_next); }

private:
    std::vector<ComPtr<IUnknown>> m_elements;
    // Plain pointers, valid because `m_elements` holds a reference to each.
    std::unordered_set<IUnknown*> m_members;
    long m_next = 0;
};

class PropertySet final : public ComObject<IPropertySet>
{
public:
    STDMETHODIMP get_Count(long* count) noexcept override { return AnswerWith(count, std::ssize(m_names)); }

    STDMETHODIMP get_Value(const wchar_t* name, VARIANT* value) noexcept override
    {
        // An unknown name gives the count as its index, which `At` refuses with E_INVALIDARG.
        return Answer(value, [&] { return At(m_values, IndexOf(name)); });
    }

    STDMETHODIMP put_Value(const wchar_t* name, VARIANT value) noexcept override
    {
        return Guard([&] {
            // Copying can fail, so it happens before anything is changed.
            Variant copy(value);
            const long index = IndexOf(name);
            if (index == std::ssize(m_names))
            {
                // With the room reserved first, adding the empty value cannot fail once the name
                // is in, and both vectors keep the same length.
                m_values.reserve(m_values.size() + 1);
                m_names.emplace_back(TextOf(name));
                m_values.emplace_back();
            }
            m_values[index] = std::move(copy);
        });
    }

    STDMETHODIMP GetNamesAndValues(VARIANT* names, VARIANT* values) noexcept override
    {
        if (!names || !values)
            return E_POINTER;
        *values = {};
        return Answer(names, [&] {
            // The names stay in a local until the values are built, so a failure there frees them
            // and leaves `values` empty.
            Variant allNames = Variant::ArrayOf(m_names);
            *values = Variant::ArrayOf(m_values).Detach();
            return allNames;
        });
    }

private:
    // The count for an unknown name.
    long IndexOf(const wchar_t* name) const
    {
        // Names match without regard to case, so a value put under "Width" is also found as
        // "width".
        const auto matches = [&](const std::wstring& held) { return EqualsNoCase(held, TextOf(name)); };
        return std::ranges::find_if(m_names, matches) - m_names.begin();
    }

    // A name and its value share one index in these two vectors.
    std::vector<std::wstring> m_names;
    std::vector<Variant> m_values;
};

class Uid final : public ComObject<IUidValue, IUidGuid>
{
public:
    STDMETHODIMP put_Value(VARIANT text) noexcept override
    {
        GUID guid;
        // Only a string in GUID form is accepted; anything else leaves the held GUID unchanged.
        return text.vt == VT_BSTR && SUCCEEDED(IIDFromString(text.bstrVal, &guid)) ? SetGuid(guid) : E_INVALIDARG;
    }
    STDMETHODIMP GetGuid(GUID* guid) noexcept override { return AnswerWith(guid, m_guid); }
    STDMETHODIMP SetGuid(REFGUID guid) noexcept override
    {
        m_guid = guid;
        return S_OK;
    }

private:
    GUID m_guid{};
};

const PlatformClass arrayClass(CLSID_ObjectArray, CreateInstanceOf<ObjectArray>);
const PlatformClass stringArrayClass(CLSID_StringArray, CreateInstanceOf<StringArray>);
const PlatformClass setClass(CLSID_ObjectSet, CreateInstanceOf<ObjectSet>);
const PlatformClass propertySetClass(CLSID_PropertySet, CreateInstanceOf<PropertySet>);
const PlatformClass uidClass(CLSID_Uid, CreateInstanceOf<Uid>);

} // namespace
} // namespace zuvo::platform
