/*
 * Parses JSON files and checks and converts their values. A value of the wrong type ends in an
 * exception, either from Refuse or from the JSON library, and CurrentFailure brings both, like any
 * other exception, into the one form that Within passes on with the place in front.
 */
#include "documents/json.h"

#include "data/files.h"

#include <limits>

namespace zuvo::platform
{
namespace
{

// Copying and printing a value recurse, so a file could otherwise exhaust the stack.
constexpr int DeepestNesting = 100;

constexpr HRESULT InvalidData = HRESULT_FROM_WIN32(ERROR_INVALID_DATA);

// The comparison is made in double, which holds all 32-bit integers exactly, so 3000000000 is
// turned down here instead of being cut short by a conversion.
bool FitsLong(const Json& value)
{
    return value.is_number_integer() && value.get<double>() >= std::numeric_limits<long>::min() &&
           value.get<double>() <= std::numeric_limits<long>::max();
}

} // namespace

void Refuse(std::wstring reason)
{
    throw ReadFailure{InvalidData, std::move(reason)};
}

ReadFailure CurrentFailure()
{
    try
    {
        // Throws the exception being handled once more, so that the handlers below can sort it by
        // type.
        throw;
    }
    catch (const ReadFailure& failure)
    {
        return failure;
    }
    catch (const Json::exception& error)
    {
        // The text begins with the parser's own error number, in brackets.
        const std::string_view text = error.what();
        // Where there is no bracket, npos + 1 wraps to 0 and the whole text is kept.
        return {InvalidData, std::wstring(Trim(FromUtf8(text.substr(text.find(']') + 1))))};
    }
    catch (...)
    {
        const HRESULT code = ResultOfCurrentException();
        return {code, SystemErrorText(code)};
    }
}

Json ParseFile(const std::filesystem::path& path, const std::function<void(const Json&)>& takeFeature)
{
    bool inFeatures = false;
    return Json::parse(ReadWholeFile(path.c_str()), [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth > DeepestNesting)
            Refuse(L"values are nested too deeply");
        // The root is at depth 0 and its keys are reported at depth 1, so a "features" key further
        // down doesn't change the flag. The next key of the root switches it off again.
        if (depth == 1 && event == Json::parse_event_t::key)
            inFeatures = parsed == "features";
        if (!inFeatures || depth != 2 || event != Json::parse_event_t::object_end)
            return true;
        takeFeature(parsed);
        // Answering false makes the parser drop the object that was just handed over.
        return false;
    });
}

const Json& AsObject(const Json& value)
{
    if (!value.is_object())
        Refuse(L"an object was expected");
    return value;
}

const Json& AsArray(const Json& value)
{
    if (!value.is_array())
        Refuse(L"an array was expected");
    return value;
}

std::wstring AsText(const Json& value)
{
    if (!value.is_string())
        Refuse(L"a text was expected");
    return FromUtf8(value.get_ref<const std::string&>());
}

long AsLong(const Json& value)
{
    if (!FitsLong(value))
        Refuse(L"a 32-bit integer was expected");
    return value.get<long>();
}

VARIANT_BOOL AsFlag(const Json& value)
{
    // For anything but a boolean the library throws, and CurrentFailure translates that.
    return ToVariantBool(value.get<bool>());
}

Variant AsVariant(const Json& value)
{
    if (value.is_null())
        return Variant::Null();
    if (value.is_boolean())
        return Variant(value.get<bool>());
    // Tried before the double, so 3 stays an integer while 3000000000 becomes a double. Arrays and
    // objects reach AsText, which refuses them.
    if (FitsLong(value))
        return Variant(value.get<long>());
    return value.is_number() ? Variant(value.get<double>()) : Variant(AsText(value));
}

} // namespace zuvo::platform
