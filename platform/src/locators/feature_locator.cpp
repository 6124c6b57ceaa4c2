/*
 * Finds places by comparing what the user typed with the field values of features. The first
 * search reads the features into memory with their values prepared as Spelling objects, and later
 * searches reuse them. FindCandidates splits the input into one text for each field, scores every
 * entry against these, and leaves ranking and packing to AnswerCandidates in the base class. Input
 * on a single line is offered only if the locator was made with a caption for it.
 */
#include "core/arrays.h"
#include "locators/locator_base.h"
#include "locators/spelling.h"

#include <sstream>

namespace zuvo::platform
{
namespace
{

class FeatureLocator final : public ComObject<LocatorBase, ISingleLineInput>
{
public:
    FeatureLocator(LocatorDefinition definition, std::vector<FieldDefinition> fields,
                   std::optional<std::wstring> singleLineCaption)
        : ComObject(std::move(definition)), m_fields(std::move(fields)),
          m_singleLineCaption(std::move(singleLineCaption))
    {
    }

    STDMETHODIMP get_InputFields(IArray** fields) noexcept override
    {
        return Answer(fields, [&] {
            std::vector<ComPtr<ILocatorField>> inputs;
            for (const FieldDefinition& field : m_fields)
                inputs.push_back(InputField(field.caption));
            return MakeArray(inputs);
        });
    }

    STDMETHODIMP get_SingleLineField(ILocatorField** field) noexcept override
    {
        // value() throws without a caption, but QueryOwnInterface withholds the interface in that
        // case.
        return Answer(field, [&] { return InputField(m_singleLineCaption.value()); });
    }

    STDMETHODIMP get_ResultFields(IArray** fields) noexcept override
    {
        return Answer(fields, [&] { return ResultFields(m_fields); });
    }

    STDMETHODIMP FindCandidates(IPropertySet* inputs, IArray** candidates) noexcept override
    {
        return AnswerCandidates(candidates, [&] {
            const std::vector<Spelling> typed = TypedValues(inputs);
            // An empty list counts as unread, so a search after a failed reading, or over data
            // without features, reads again.
            if (m_entries.empty())
                m_entries = ReadEntries();
            std::vector<Candidate> found;
            for (const Entry& entry : m_entries)
            {
                if (const long score = ScoreOf(entry, typed); score >= LowestListedScore)
                    found.push_back(CandidateOf(entry.feature, score));
            }
            return found;
        });
    }

private:
    struct Entry
    {
        ComPtr<IFeature> feature;
        std::vector<Spelling> values; // in step with the fields
    };

    HRESULT QueryOwnInterface(REFIID iid, void** result) noexcept override
    {
        // Clients learn from E_NOINTERFACE that this locator has no single line, though the class
        // always implements the interface.
        const bool withheld = iid == IidOf<ISingleLineInput>() && !m_singleLineCaption;
        return withheld ? E_NOINTERFACE : ComObject::QueryOwnInterface(iid, result);
    }

    std::vector<Entry> ReadEntries() const
    {
        std::vector<Entry> entries;
        for (const auto& feature : ReadFeatures())
        {
            Entry& entry = entries.emplace_back(Entry{feature, {}});
            // A value without a text form is stored as an empty spelling rather than left out, so
            // that values[i] still belongs to m_fields[i].
            for (const FieldDefinition& field : m_fields)
                entry.values.emplace_back(ToText(ValueOf(feature, field.key)).value_or(L""));
        }
        return entries;
    }

    // One for each field, from the single line or else from the field's own input.
    std::vector<Spelling> TypedValues(IPropertySet* inputs) const
    {
        // Without a caption the stream is empty, so each getline fails and the fields' own inputs
        // are used.
        std::wistringstream line(m_singleLineCaption ? InputText(inputs, *m_singleLineCaption) : L"");
        std::vector<Spelling> typed;
        for (const FieldDefinition& field : m_fields)
        {
            std::wstring part;
            // For two fields, "Main St, Springfield" gives "Main St" and " Springfield"; a third
            // field would find the line used up and take its own input. An empty part before a
            // comma is taken as it is, without turning to the field's input, and parts beyond the
            // last field are ignored.
            typed.emplace_back(std::getline(line, part, L',') ? part : InputText(inputs, field.caption));
        }
        return typed;
    }

    // The mean over the fields for which something was typed.
    static long ScoreOf(const Entry& entry, const std::vector<Spelling>& typed)
    {
        long total = 0;
        long count = 0;
        for (std::size_t i = 0; i < typed.size(); ++i)
        {
            if (typed[i].IsEmpty())
                continue;
            // Scores of 100 and 75 with a third field left blank give 175 / 2 = 87, as the
            // division drops the fraction.
            total += typed[i].ScoreFor(entry.values[i]);
            ++count;
        }
        return count > 0 ? total / count : 0;
    }

    Candidate CandidateOf(IFeature* feature, long score) const
    {
        // The shape is copied because the feature stays in m_entries and serves later searches
        // too.
        Candidate candidate{score, CopyOf(Require(feature, &IFeature::get_Shape).Get()), {}};
        // Keyed by field key, not by caption, to match the keys that get_ResultFields announces.
        for (const FieldDefinition& field : m_fields)
            candidate.values.emplace_back(field.key, ValueOf(feature, field.key));
        return candidate;
    }

    const std::vector<FieldDefinition> m_fields;
    const std::optional<std::wstring> m_singleLineCaption;
    std::vector<Entry> m_entries; // read at the first search
};

} // namespace

ComPtr<ILocator> MakeFeatureLocator(LocatorDefinition definition, std::vector<FieldDefinition> fields,
                                    std::optional<std::wstring> singleLineCaption)
{
    return Make<FeatureLocator>(std::move(definition), std::move(fields), std::move(singleLineCaption));
}

} // namespace zuvo::platform
