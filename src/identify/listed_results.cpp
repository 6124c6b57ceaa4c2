/*
 * Keeps a results collection free of duplicates while a run adds to it. Each listed result is
 * reduced to its Facts and filed by File under several hashes; Holds looks a candidate up under
 * matching hashes and lets CompareWith decide on each hit. AddIfNew joins the two and also adds to
 * the collection itself, so during a run new results have to go through it, or the index falls
 * behind.
 */
#include "identify/listed_results.h"

#include "platform/find.h"

namespace zuvo
{
namespace
{

enum class KeyKind
{
    Location,
    RowId,
    RecordId,
    AnyRecord,
    AnonymousRecord,
};

// The order of the values counts, and overflow just wraps. Two different results may share a hash;
// that costs one comparison more, because CompareWith has the last word.
template <class... Values> std::size_t HashOf(const Values&... values) noexcept
{
    constexpr std::size_t Prime = 16777619;
    std::size_t hash = 0;
    ((hash = hash * Prime + std::hash<Values>()(values)), ...);
    return hash;
}

} // namespace

// COM gives one object the same IUnknown pointer whichever interface is asked, so identity and
// layer can be compared as pointers.
ListedResults::Facts::Facts(IUnknown* result)
    : identity(As<IUnknown>(result)),
      layer(As<IUnknown>(Get(As<IIdentifyTarget>(result), &IIdentifyTarget::get_Layer))),
      name(GetSingleLineText(result))
{
    if (const auto located = As<ILocatedResult>(result))
    {
        isLocated = true;
        location = Get(located, &ILocatedResult::get_Location);
    }
    if (const auto rowResult = As<IRowResult>(result))
    {
        isRow = true;
        // A row without an object id leaves rowId empty, and then equals no other row, not even
        // one that lacks an id as well.
        if (const auto row = Get(rowResult, &IRowResult::get_Row); Get(row, &IRow::get_HasObjectId))
            rowId = Get(row, &IRow::get_ObjectId);
    }
    if (const auto propertyResult = As<IPropertyResult>(result))
    {
        const auto properties = Get(propertyResult, &IPropertyResult::get_Properties);
        Variant id;
        // OBJECTID is read just when OID fails, so OID wins where both are present.
        if (Get(properties, &IPropertySet::get_Count) <= 0)
            record = Record::Empty;
        else if (FAILED(properties->get_Value(L"OID", id.Put())) &&
                 FAILED(properties->get_Value(L"OBJECTID", id.Put())))
            record = Record::Anonymous;
        else
        {
            record = Record::Named;
            recordId = ToLong(id);
        }
    }
}

ListedResults::Verdict ListedResults::Facts::CompareWith(const Facts& listed) const
{
    const auto sameIf = [](bool same) { return same ? Verdict::Same : Verdict::Different; };
    if (identity == listed.identity)
        return Verdict::Same;
    if (layer != listed.layer || name != listed.name || isLocated != listed.isLocated)
        return Verdict::Different;
    // A location settles the matter by itself; row and record identifiers are not looked at after
    // it.
    if (location)
    {
        long order = 0;
        return sameIf(listed.location && SUCCEEDED(listed.location->Compare(location, &order)) && order == 0);
    }
    if (isRow && listed.isRow)
        return sameIf(rowId && rowId == listed.rowId);
    if (record == Record::None || listed.record == Record::None)
        return Verdict::Different;
    // An anonymous record cannot be told from others, so it counts as new and ends the search.
    // With an anonymous record at position 0 and OID 5 at position 1, another OID 5 is added
    // again; with the two in the opposite order it is found to be the same.
    if (record == Record::Anonymous || listed.record == Record::Anonymous)
        return Verdict::New;
    return sameIf(recordId && recordId == listed.recordId);
}

std::vector<std::size_t> ListedResults::Facts::Keys(bool filing) const
{
    const std::size_t namesakes = HashOf(layer.Get(), name, isLocated);
    std::vector<std::size_t> keys{HashOf(identity.Get())};
    // A point without a position is hashed as a default Vertex, in filing and searching alike, so
    // it can still be found.
    if (location)
    {
        const Vertex position = PositionOf(location).value_or(Vertex());
        keys.push_back(HashOf(namesakes, KeyKind::Location, position.x, position.y));
    }
    if (rowId)
        keys.push_back(HashOf(namesakes, KeyKind::RowId, *rowId));
    if (recordId)
        keys.push_back(HashOf(namesakes, KeyKind::RecordId, *recordId));

    // Any record meets the anonymous ones, and an anonymous one meets them all.
    if (record != Record::None)
        keys.push_back(HashOf(namesakes, filing ? KeyKind::AnyRecord : KeyKind::AnonymousRecord));
    if (record == Record::Anonymous)
        keys.push_back(HashOf(namesakes, filing ? KeyKind::AnonymousRecord : KeyKind::AnyRecord));
    return keys;
}

// Entries that are no identify results are skipped, so positions count within m_listed and need
// not match those in the collection.
ListedResults::ListedResults(IIdentifyArray* results) : m_results(results)
{
    for (long i = 0, count = Get(results, &IIdentifyArray::get_Count); i < count; ++i)
    {
        if (const auto result = As<IIdentifyTarget>(ResultAt(results, i)))
            File(Facts(result));
    }
}

bool ListedResults::IsAlreadyIdentified(IUnknown* object) const
{
    return !Is<IIdentifyTarget>(object) || Holds(Facts(object));
}

bool ListedResults::AddIfNew(IUnknown* object, ILayer* layer, IBasicMap* map)
{
    const auto result = As<IIdentifyTarget>(object);
    if (!result)
        return false;
    Facts facts(result);
    // This test uses the facts as the result arrived; the facts that are filed may have been read
    // again below.
    if (Holds(facts))
        return false;

    // Knowing its map may change what a result says of itself.
    if (const auto mapAware = As<IFindResultMap>(result))
    {
        mapAware->putref_Map(map);
        facts = Facts(result);
    }
    // A collection that cannot grow loses this one result, and the run goes on with the next.
    if (FAILED(m_results->Add(result, layer)))
        return false;
    // Filed after the collection has taken it, so a failed Add leaves nothing in the index and the
    // same result can be offered again.
    File(std::move(facts));
    return true;
}

// The earliest listed result that is not just different decides.
bool ListedResults::Holds(const Facts& facts) const
{
    // The size stands for "none found yet", as it lies beyond every position.
    std::size_t deciding = m_listed.size();
    Verdict answer = Verdict::New;
    for (const std::size_t key : facts.Keys(false))
    {
        const auto found = m_positionsByKey.find(key);
        if (found == m_positionsByKey.end())
            continue;
        for (const std::size_t position : found->second)
        {
            // File appends growing positions, so the rest of this list cannot come earlier either.
            if (position >= deciding)
                break;
            if (const Verdict verdict = facts.CompareWith(m_listed[position]); verdict != Verdict::Different)
            {
                deciding = position;
                answer = verdict;
            }
        }
    }
    return answer == Verdict::Same;
}

void ListedResults::File(Facts facts)
{
    // The parameter is empty after the move, so the keys are read from the stored copy.
    m_listed.push_back(std::move(facts));
    for (const std::size_t key : m_listed.back().Keys(true))
        m_positionsByKey[key].push_back(m_listed.size() - 1);
}

} // namespace zuvo
