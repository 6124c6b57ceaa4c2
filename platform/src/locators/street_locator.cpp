/*
 * Finds addresses and street crossings in a table of street lines. The first search reads the
 * features and merges those with the same name into one street, holding its rows of house numbers
 * and all its vertices; later searches reuse that map. A house search scores each street's name,
 * then picks the row and the place along its line. A crossing search scores pairs of streets and
 * looks for a vertex they share.
 */
#include "core/arrays.h"
#include "framework/text.h"
#include "geometry/measures.h"
#include "locators/locator_base.h"
#include "locators/spelling.h"
#include "platform/shape_points.h"

#include <cwchar>
#include <map>

namespace zuvo::platform
{
namespace
{

constexpr wchar_t NumberInput[] = L"House number";
constexpr wchar_t StreetInput[] = L"Street";
constexpr wchar_t CrossStreetInput[] = L"Cross street";
constexpr wchar_t AddressKey[] = L"Address";
constexpr wchar_t SideKey[] = L"Side";
constexpr wchar_t RangeKey[] = L"Range";

constexpr long NoNumberPenalty = 10;
constexpr long OtherNumberPenalty = 20;

// The houses on one side of one line: every second number from the first to the last, in either order.
struct HouseRow
{
    ComPtr<IVertexGeometry> line;
    bool left;
    long first;
    long last;

    // Limits the number to the row, then goes from the first house in steps of two, rounding
    // towards the first. In a row from 1 to 9, 6 gives 5 and 20 gives 9; in a row from 10 down to
    // 2, 5 gives 6.
    double Nearest(double number) const noexcept
    {
        const double within = std::clamp<double>(number, std::min(first, last), std::max(first, last));
        return first + 2 * std::trunc((within - first) / 2);
    }

    // Each house stands in the middle of its part of the line.
    double ShareAt(double number) const noexcept
    {
        // For a row from 1 to 9, house 1 stands at 1/10, house 5 at 5/10 and house 9 at 9/10. A
        // row of one house gives 1/2. The divisor is at least 2, and the share never reaches
        // either end of the line.
        return (std::abs(number - first) + 1) / (std::abs(static_cast<double>(last) - first) + 2);
    }
};

// All features of one name together. The rows may be empty when no numbers are recorded; such a
// street still takes part in crossings.
struct Street
{
    Spelling spelling;
    std::vector<HouseRow> rows = {};
    Path vertices = {};
    ComPtr<ISpatialReference> system = {};
};

struct TypedAddress
{
    std::optional<long> number;
    Spelling street;
};

// The house number may also stand before the street's name.
TypedAddress AddressOf(const std::wstring& numberText, const std::wstring& streetText)
{
    wchar_t* end = nullptr;
    // The end pointer moves only if digits were read, which tells a typed 0 from no number at all.
    if (const long number = std::wcstol(numberText.c_str(), &end, 10); end != numberText.c_str())
        return {number, Spelling(streetText)};
    // The number must be followed directly by a space: "12 Main Street" gives 12, while "5th
    // Avenue" stays a name.
    if (const long number = std::wcstol(streetText.c_str(), &end, 10); *end == L' ')
        return {number, Spelling(end)};
    return {std::nullopt, Spelling(streetText)};
}

class StreetLocator final : public ComObject<LocatorBase, IAlternateFields, IAlternateSearch>
{
public:
    StreetLocator(LocatorDefinition definition, double offset) : ComObject(std::move(definition)), m_offset(offset) {}

    STDMETHODIMP get_InputFields(IArray** fields) noexcept override
    {
        return Answer(fields, [] {
            return MakeArray(
                std::vector{InputField(NumberInput), InputField(StreetInput), InputField(CrossStreetInput)});
        });
    }

    STDMETHODIMP get_ResultFields(IArray** fields) noexcept override
    {
        return Answer(fields, [] {
            return ResultFields({{AddressKey, L"Address", 50},
                                 {SideKey, L"Side", 12},
                                 {RangeKey, L"Numbers", 22},
                                 {PercentAlongKey, L"% along", 18, FieldType::Double}});
        });
    }

    STDMETHODIMP FindCandidates(IPropertySet* inputs, IArray** candidates) noexcept override
    {
        return AnswerCandidates(candidates, [&] {
            const TypedAddress typed = AddressOf(InputText(inputs, NumberInput), InputText(inputs, StreetInput));
            std::vector<Candidate> houses;
            for (const auto& [name, street] : Streets())
            {
                const long score = typed.street.ScoreFor(street.spelling);
                // HouseOn needs at least one row. The limit applies to the name's score before any
                // penalty, so a street scoring 60 without a typed number leaves here with 50.
                if (score >= LowestListedScore && !street.rows.empty())
                    houses.push_back(HouseOn(name, street, typed.number, score));
            }
            return houses;
        });
    }

    STDMETHODIMP AppliesTo(IPropertySet* inputs, VARIANT_BOOL* applies) noexcept override
    {
        return Answer(applies, [&] { return !InputText(inputs, CrossStreetInput).empty(); });
    }

    STDMETHODIMP get_AlternateFields(IArray** fields) noexcept override
    {
        return Answer(fields, [] { return ResultFields({{AddressKey, L"Crossing", 80}}); });
    }

    STDMETHODIMP FindAnyCandidates(IPropertySet* inputs, IArray** candidates) noexcept override
    {
        if (!Get(this, &IAlternateFields::AppliesTo, inputs))
            return FindCandidates(inputs, candidates);
        return AnswerCandidates(candidates, [&] {
            // AddressOf serves to drop a house number typed before the street's name, which would
            // otherwise count as slips.
            return Crossings(AddressOf({}, InputText(inputs, StreetInput)).street,
                             Spelling(InputText(inputs, CrossStreetInput)));
        });
    }

private:
    using StreetsByName = std::map<std::wstring, Street>;

    // An empty map means not read yet, so a failed read or one without streets is tried again at
    // the next search. Once filled, the map is not replaced, and references into it stay valid
    // while Crossings loops over it twice.
    const StreetsByName& Streets()
    {
        if (m_streets.empty())
            m_streets = ReadStreets();
        return m_streets;
    }

    StreetsByName ReadStreets() const
    {
        StreetsByName streets;
        for (const auto& feature : ReadFeatures())
        {
            const auto line = As<IVertexGeometry>(Get(feature, &IFeature::get_Shape));
            const auto name = ToText(ValueOf(feature, L"NAME"));
            // Features that are no line of vertices or have no name are left out.
            if (!line || !name)
                continue;
            // An existing street is kept and extended. The match is on the exact text, so names
            // that differ only in case remain separate streets.
            Street& street = streets.try_emplace(*name, Street{Spelling(*name)}).first->second;
            street.system = Get(line, &IGeometry::get_SpatialReference);
            for (long i = 0; i < Get(line, &IVertexGeometry::get_VertexCount); ++i)
                street.vertices.push_back(Require(line, &IVertexGeometry::get_Vertex, i));
            for (const bool left : {true, false})
            {
                const auto first = ToLong(ValueOf(feature, left ? L"L_FROM" : L"R_FROM"));
                const auto last = ToLong(ValueOf(feature, left ? L"L_TO" : L"R_TO"));
                // A side counts only with both its numbers, so one line adds up to two rows, which
                // share its geometry.
                if (first && last)
                    street.rows.push_back({line, left, *first, *last});
            }
        }
        return streets;
    }

    // The house with the nearest number; without a number, the street's first.
    Candidate HouseOn(const std::wstring& name, const Street& street, std::optional<long> typed, long score) const
    {
        // Zero stands in for a missing number, which makes the row with the number closest to zero
        // win.
        const double wanted = typed.value_or(0);
        // The nearest number also decides the side: with rows 1-9 and 2-10, a typed 6 is 1 away
        // from the first and 0 from the second. In a tie the earlier row wins.
        const HouseRow& row = *std::ranges::min_element(
            street.rows, {}, [&](const HouseRow& houses) { return std::abs(houses.Nearest(wanted) - wanted); });
        const double number = row.Nearest(wanted);
        // With those rows a typed 40 ends at house 10 and loses 20 points.
        const long penalty = !typed ? NoNumberPenalty : number != wanted ? OtherNumberPenalty : 0;
        const double share = row.ShareAt(number);
        return {score - penalty,
                MakePoint(PositionBeside(row, share), street.system),
                {{AddressKey, Variant(Format(L"%.0f %s", number, name))},
                 {SideKey, Variant(row.left ? L"Left" : L"Right")},
                 {RangeKey, Variant(Format(L"%ld-%ld", row.first, row.last))},
                 {PercentAlongKey, Variant(100 * share)}}};
    }

    Vertex PositionBeside(const HouseRow& row, double share) const
    {
        // Two places close together give the line's direction.
        constexpr double Step = 1e-4;
        const auto along = [&](double at) {
            ComPtr<IPoint> point;
            Check(GetPointAlong(row.line, at, point.Put()));
            return Require(point, &IPoint::get_Position);
        };
        // The sign of the offset selects the side, negative for the left as seen along the line
        // from its start.
        return BesideEdge(along(share), along(share + Step), 0, row.left ? -m_offset : m_offset);
    }

    std::vector<Candidate> Crossings(const Spelling& typed, const Spelling& typedCross)
    {
        std::vector<Candidate> crossings;
        for (const auto& [name, street] : Streets())
        {
            const long streetScore = typed.ScoreFor(street.spelling);
            // Leaves early to spare the inner loop over all streets.
            if (streetScore < LowestListedScore)
                continue;
            for (const auto& [crossName, cross] : Streets())
            {
                // A crossing is only as good as its weaker name: 90 and 70 give 70.
                const long score = std::min(streetScore, typedCross.ScoreFor(cross.spelling));
                // A street shares every vertex with itself, so it must not be paired with itself.
                if (score < LowestListedScore || crossName == name)
                    continue;
                // Only a vertex present in both streets counts, not lines that merely intersect
                // between vertices. Streets that meet more than once give one candidate, at the
                // first shared vertex in this street's order.
                const auto shared = std::ranges::find_first_of(street.vertices, cross.vertices, SamePlace);
                if (shared != street.vertices.end())
                {
                    crossings.push_back({score,
                                         MakePoint(*shared, street.system),
                                         {{AddressKey, Variant(Format(L"%s & %s", name, crossName))}}});
                }
            }
        }
        return crossings;
    }

    const double m_offset;
    StreetsByName m_streets; // read at the first search
};

} // namespace

ComPtr<ILocator> MakeStreetLocator(LocatorDefinition definition, double offset)
{
    return Make<StreetLocator>(std::move(definition), offset);
}

} // namespace zuvo::platform
