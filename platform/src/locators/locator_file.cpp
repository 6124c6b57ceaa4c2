/*
 * Turns a JSON locator file into a working locator. A name object holds only the file's path;
 * opening it parses the file, fills a definition and lets the "style" key pick the reader that
 * builds the locator. The feature data is not read then: the definition carries a function that
 * reads it when called.
 */
#include "locators/locator_file.h"

#include "documents/geojson.h"
#include "locators/locator_base.h"
#include "platform/object_browser.h"

namespace zuvo::platform
{
namespace
{

constexpr long ValueLength = 40;

ComPtr<ILocator> ReadFeatureStyle(const Json& root, LocatorDefinition definition)
{
    std::vector<FieldDefinition> fields;
    ForEachMember(ReadKey(root, "fields", AsObject), [&](const std::wstring& field, const Json& caption) {
        // The type is left at its default, so these fields are text.
        fields.push_back({field, AsText(caption), ValueLength});
    });
    // Without the key this stays empty, and the locator gets no single-line input.
    std::optional<std::wstring> singleLine;
    IfKey(root, "singleLine", [&](const Json& caption) { singleLine = AsText(caption); });
    return MakeFeatureLocator(std::move(definition), std::move(fields), std::move(singleLine));
}

ComPtr<ILocator> ReadStreetStyle(const Json& root, LocatorDefinition definition)
{
    return MakeStreetLocator(std::move(definition), root.value("offset", 0.0));
}

// The element type comes from the first reader, so a further style needs a reader with the same
// signature.
constexpr Choice<decltype(&ReadFeatureStyle)> Styles[] = {{L"features", ReadFeatureStyle},
                                                          {L"streets", ReadStreetStyle}};

ComPtr<IFeatureTable> ReadData(const std::filesystem::path& file)
{
    GeoJsonReader reader;
    return Within(file.native(), [&] { return reader.Finish(reader.Parse(file), file.stem().native(), {}).front(); });
}

ComPtr<ILocator> ReadLocator(const std::filesystem::path& file, ILocatorName* name)
{
    const Json root = ParseFile(file, [](const Json&) {});
    // Kind and minimum score keep the definition's defaults unless the keys below replace them.
    LocatorDefinition definition{name, ReadKey(root, "name", AsText)};
    IfKey(root, "kind", [&](const Json& kind) { definition.kind = AsText(kind); });
    IfKey(root, "minimumScore", [&](const Json& score) { definition.minimumScore = AsLong(score); });
    // A relative data path counts from the locator file's folder, not from the current directory.
    definition.readFeatures = std::bind_front(ReadData, file.parent_path() / ReadKey(root, "features", AsText));
    return Choose(ReadKey(root, "style", AsText), Styles)(root, std::move(definition));
}

class LocatorFileName final : public ComObject<ILocatorName, IFileItem>
{
public:
    explicit LocatorFileName(std::filesystem::path file) noexcept : m_file(std::move(file)) {}

    STDMETHODIMP get_Path(BSTR* path) noexcept override { return AnswerWith(path, m_file.native()); }

    STDMETHODIMP get_Name(BSTR* name) noexcept override
    {
        return Answer(name, [&] { return m_file.stem().wstring(); });
    }

    STDMETHODIMP Open(IUnknown** locator) noexcept override
    {
        return Answer(locator, [&] {
            try
            {
                return ReadLocator(m_file, this);
            }
            catch (...)
            {
                // Only the failure's code goes into the new throw.
                Throw(CurrentFailure().code);
            }
        });
    }

private:
    const std::filesystem::path m_file;
};

} // namespace

ComPtr<ILocatorName> NameOfLocatorFile(const std::filesystem::path& file)
{
    // Made absolute now, so a later change of the current directory cannot redirect the name.
    // Normalizing works on the text alone, which is why the file need not exist.
    return Make<LocatorFileName>(std::filesystem::absolute(file).lexically_normal());
}

std::filesystem::path FileOfLocatorName(ILocatorName* name)
{
    return Require(As<IFileItem>(name), &IFileItem::get_Path);
}

} // namespace zuvo::platform
