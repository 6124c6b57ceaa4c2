#pragma once

#include "identify/identify_helpers.h"

#include <unordered_map>

namespace zuvo
{

// A results collection during a run, indexed so that the duplicate test takes no longer as the collection grows.
// Two results are the same when they are one object, or have one layer, one name and one place or identifier.
class ListedResults
{
public:
    explicit ListedResults(IIdentifyArray* results);

    // Also true for an object that is no identify result, which is never listed.
    bool IsAlreadyIdentified(IUnknown* object) const;

    // Lists a new result, found in that layer of that map. False for one that is already identified, or that the
    // collection could not take.
    bool AddIfNew(IUnknown* object, ILayer* layer, IBasicMap* map);

private:
    enum class Record
    {
        None,      // no property result
        Empty,     // without values
        Anonymous, // has values, but none under an identifier's name
        Named,
    };

    enum class Verdict
    {
        Different,
        Same,
        New, // whatever is listed later
    };

    struct Facts
    {
        explicit Facts(IUnknown* result);

        Verdict CompareWith(const Facts& listed) const;

        // Hashes: a result is filed under some, and searched for under those of every result that may decide on it.
        std::vector<std::size_t> Keys(bool filing) const;

        ComPtr<IUnknown> identity;
        ComPtr<IUnknown> layer;
        std::wstring name;
        bool isLocated = false;
        ComPtr<IPoint> location;
        bool isRow = false;
        std::optional<long> rowId;
        Record record = Record::None;
        std::optional<long> recordId;
    };

    bool Holds(const Facts& facts) const;
    void File(Facts facts);

    ComPtr<IIdentifyArray> m_results;
    std::vector<Facts> m_listed;
    std::unordered_map<std::size_t, std::vector<std::size_t>> m_positionsByKey;
};

} // namespace zuvo
