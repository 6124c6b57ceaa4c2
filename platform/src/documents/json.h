// Reading JSON, with failures that tell the user where and why.
#pragma once

#include "framework/automation.h"
#include "framework/error.h"
#include "framework/text.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace zuvo::platform
{

// Keeps the order of keys, which is the order of a table's fields.
using Json = nlohmann::ordered_json;

struct ReadFailure
{
    HRESULT code;
    std::wstring reason;
};

[[noreturn]] void Refuse(std::wstring reason);

// Valid only inside a catch block.
ReadFailure CurrentFailure();

// Runs one step of the reading. Whatever it throws goes on as a `ReadFailure` that begins with the place.
template <class Step> decltype(auto) Within(std::wstring_view place, Step&& step)
{
    try
    {
        return step();
    }
    catch (...)
    {
        const ReadFailure failure = CurrentFailure();
        throw ReadFailure{failure.code, std::wstring(place) + L": " + failure.reason};
    }
}

// The elements of the root's "features" go to `takeFeature` one by one and are left out of the answer, so that a
// large file is never held as a tree.
Json ParseFile(const std::filesystem::path& path, const std::function<void(const Json&)>& takeFeature);

// Each of these refuses a value of another type.
const Json& AsObject(const Json& value);
const Json& AsArray(const Json& value);
std::wstring AsText(const Json& value);
long AsLong(const Json& value);
VARIANT_BOOL AsFlag(const Json& value);

// Null, a boolean, an integer, a double or a text.
Variant AsVariant(const Json& value);

// Has `read` take the object's member, and refuses an object without it.
template <class Read> decltype(auto) ReadKey(const Json& object, const char* key, Read&& read)
{
    const auto member = AsObject(object).find(key);
    if (member == object.end())
        Refuse(L'"' + FromUtf8(key) + L"\" is missing");
    return Within(FromUtf8(key), [&]() -> decltype(auto) { return read(*member); });
}

// The same for a member that may be left out.
template <class Read> void IfKey(const Json& object, const char* key, Read&& read)
{
    if (AsObject(object).contains(key))
        ReadKey(object, key, read);
}

// `read` takes each member's name and value.
template <class Read> void ForEachMember(const Json& object, Read&& read)
{
    for (const auto& member : AsObject(object).items())
    {
        const std::wstring name = FromUtf8(member.key());
        Within(name, [&] { read(name, member.value()); });
    }
}

template <class Value> struct Choice
{
    std::wstring_view word;
    Value value;
};

template <class Value, std::size_t count> Value Choose(std::wstring_view word, const Choice<Value> (&choices)[count])
{
    std::wstring known;
    for (const auto& choice : choices)
    {
        if (choice.word == word)
            return choice.value;
        known.append(known.empty() ? L"" : L", ").append(choice.word);
    }
    Refuse(L'"' + std::wstring(word) + L"\" is none of " + known);
}

} // namespace zuvo::platform
