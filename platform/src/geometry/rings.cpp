/*
 * Untangles a ring that crosses itself into simple rings, and weighs sets of rings for their area
 * and centroid. RingGraph cuts the edges where they meet and relinks them at crossings, then
 * SplitAtReturns pinches each resulting loop wherever it revisits a place; the rings it emits
 * repeat their first vertex at the end. Area and centroid depend on how the rings nest, not on
 * their direction. They count on rings that do not cross, since a single probe decides whether one
 * lies in another.
 */
#include "geometry/rings.h"

#include <map>
#include <numeric>

namespace zuvo::platform
{
namespace
{

// Counted without the repeated closing vertex; two corners would only run out and back.
constexpr std::size_t FewestCorners = 3;

// An area with its first moments about the axes.
struct Mass
{
    double area = 0;
    double xMoment = 0;
    double yMoment = 0;

    void Add(const Mass& other, double sign) noexcept
    {
        area += sign * other.area;
        xMoment += sign * other.xMoment;
        yMoment += sign * other.yMoment;
    }
};

// Negative for a clockwise ring. It is summed in a fan from the first vertex, so that large coordinates cost no digits.
Mass MassOfRing(const Path& ring) noexcept
{
    Mass mass;
    // Fewer than three vertices have no mass. A repeated closing vertex adds a triangle of no
    // area, so open and closed rings weigh the same.
    for (std::size_t index = 2; index < ring.size(); ++index)
    {
        const Vertex &a = ring.front(), &b = ring[index - 1], &c = ring[index];
        const double area = Side(a, b, c) / 2;
        // A triangle's moment is its area times the mean of its corners. The square from (0,0) to
        // (4,4) sums to area 16 and x moment 32, which puts the centroid at x = 2.
        mass.Add({area, area * (a.x + b.x + c.x) / 3, area * (a.y + b.y + c.y) / 3}, 1);
    }
    return mass;
}

// Rings may touch, even at every vertex, so the first place of `inner` that is off `outer` decides.
bool LiesInside(const Path& inner, const Path& outer) noexcept
{
    // Corners are tried first, then the middles of edges. If every probe is on the boundary, the
    // answer is no.
    for (const double share : {0.0, 0.5})
        for (std::size_t index = 0; index < inner.size(); ++index)
        {
            const Vertex probe = Between(inner[index], inner[(index + 1) % inner.size()], share);
            if (const Location location = LocateInRing(probe, outer); location != Location::OnBoundary)
                return location == Location::Inside;
        }
    return false;
}

// A ring as linked nodes, with a node on both edges wherever two meet. At a crossing the two strands swap their
// continuations, which leaves loops that only touch.
class RingGraph
{
public:
    explicit RingGraph(Vertices ring) : m_nodes(ring.begin(), ring.end()), m_corners(ring.size())
    {
        // Must come before Link, which orders the cuts gathered here.
        FindMeetings();
        Link();
    }

    std::vector<Path> Loops() const
    {
        std::vector<Path> loops;
        std::vector<bool> visited(m_nodes.size());
        for (std::size_t start = 0; start < m_nodes.size(); ++start)
        {
            Path loop;
            // Each node has exactly one predecessor, also after the swaps, so a walk ends where it
            // began.
            for (std::size_t node = start; !visited[node]; node = m_next[node])
            {
                visited[node] = true;
                loop.push_back(m_nodes[node]);
            }
            if (!loop.empty())
                loops.push_back(std::move(loop));
        }
        return loops;
    }

private:
    // The order of the fields is the sort order: along the ring by edge, then by distance from the
    // edge's start.
    struct Cut
    {
        std::size_t edge;
        double distance;
        std::size_t node;

        auto operator<=>(const Cut&) const = default;
    };

    Vertex EndOf(std::size_t edge) const { return m_nodes[(edge + 1) % m_corners]; }

    // Sweeps from west to east, so that only edges side by side are compared.
    void FindMeetings()
    {
        std::vector<Bounds> bounds;
        for (std::size_t edge = 0; edge < m_corners; ++edge)
            bounds.push_back(Spanning(m_nodes[edge], EndOf(edge)));
        std::vector<std::size_t> edges(m_corners);
        std::iota(edges.begin(), edges.end(), 0);
        std::ranges::sort(edges, {}, [&](std::size_t edge) { return bounds[edge].xMin; });

        // With edges sorted by their western end, the first one that starts east of this edge ends
        // the search.
        for (auto one = edges.begin(); one != edges.end(); ++one)
            for (auto other = one + 1; other != edges.end() && bounds[*other].xMin <= bounds[*one].xMax; ++other)
                if (Overlap(bounds[*one], bounds[*other]))
                    Meet(*one, *other);
    }

    void Meet(std::size_t one, std::size_t other)
    {
        // Copies, because AddNode grows the vector they come from.
        const Vertex a = m_nodes[one], b = EndOf(one), c = m_nodes[other], d = EndOf(other);
        if (EdgesCross(a, b, c, d))
        {
            // Opposite signs keep the divisor from being 0. For (0,0)-(4,4) and (0,4)-(4,0) the
            // share is -16 / (-16 - 16) = 0.5, so they cross at (2,2). Both nodes get this same
            // position, which lets SplitAtReturns recognise the place.
            const Vertex crossing = Between(a, b, Side(c, d, a) / (Side(c, d, a) - Side(c, d, b)));
            const std::size_t first = AddNode(one, crossing);
            m_crossings.emplace_back(first, AddNode(other, crossing));
            return;
        }
        // A touch adds a node but no swap. Only the starts of the edges are tested, since each end
        // is the start of the next edge.
        if (OnEdge(c, a, b) && !SamePlace(c, a) && !SamePlace(c, b))
            AddNode(one, c);
        if (OnEdge(a, c, d) && !SamePlace(a, c) && !SamePlace(a, d))
            AddNode(other, a);
    }

    std::size_t AddNode(std::size_t edge, const Vertex& position)
    {
        m_cuts.push_back({edge, Separation(m_nodes[edge], position), m_nodes.size()});
        m_nodes.push_back(position);
        return m_cuts.back().node;
    }

    void Link()
    {
        // A corner heads its own edge: its distance is 0, and on a tie its lower node number puts
        // it first.
        for (std::size_t corner = 0; corner < m_corners; ++corner)
            m_cuts.push_back({corner, 0, corner});
        std::sort(m_cuts.begin(), m_cuts.end());

        m_next.resize(m_nodes.size());
        for (std::size_t index = 0; index < m_cuts.size(); ++index)
            m_next[m_cuts[index].node] = m_cuts[(index + 1) % m_cuts.size()].node;
        // Swaps need the finished chain. In (0,0), (4,4), (4,0), (0,4) the swap at (2,2) leaves
        // two triangles.
        for (const auto& [one, other] : m_crossings)
            std::swap(m_next[one], m_next[other]);
    }

    Path m_nodes; // the corners come first
    std::size_t m_corners;
    std::vector<std::size_t> m_next;
    std::vector<Cut> m_cuts;
    std::vector<std::pair<std::size_t, std::size_t>> m_crossings;
};

// Pinches off a ring wherever the loop comes back to a place; a repeated vertex is a ring too small to keep.
void SplitAtReturns(Path loop, std::vector<Path>& rings)
{
    // Repeating the first vertex makes the last ring close like any other return.
    loop.push_back(loop.front());
    Path open;
    std::map<std::pair<double, double>, std::size_t> places;
    for (const Vertex& vertex : loop)
    {
        const auto [place, isNew] = places.try_emplace({vertex.x, vertex.y}, open.size());
        if (isNew)
        {
            open.push_back(vertex);
            continue;
        }
        // In A B C D B E, the second B emits B C D B and leaves A B open; the closing A then emits
        // A B E A.
        if (open.size() - place->second >= FewestCorners)
            rings.emplace_back(open.begin() + place->second, open.end()).push_back(open[place->second]);
        // The pinched-off vertices are forgotten, so a later visit starts afresh; the meeting
        // place itself stays on the open path.
        for (; open.size() > place->second + 1; open.pop_back())
            places.erase({open.back().x, open.back().y});
    }
}

Mass MassOfRings(const std::vector<Path>& rings)
{
    // Every ring needs a vertex, as its bounds are read below without a check.
    std::vector<std::optional<Bounds>> bounds(rings.size());
    for (std::size_t index = 0; index < rings.size(); ++index)
        Grow(bounds[index], rings[index]);

    Mass total;
    for (std::size_t inner = 0; inner < rings.size(); ++inner)
    {
        bool hole = false;
        for (std::size_t outer = 0; outer < rings.size(); ++outer)
            if (outer != inner && Covers(*bounds[outer], *bounds[inner]) && LiesInside(rings[inner], rings[outer]))
                hole = !hole;
        const Mass ring = MassOfRing(rings[inner]);
        // Makes solid rings count as positive and holes as negative, whatever their direction: an
        // area of 4 inside one of 16 leaves 12.
        total.Add(ring, hole == (ring.area < 0) ? 1 : -1);
    }
    return total;
}

} // namespace

double AreaOfRings(const std::vector<Path>& rings)
{
    return MassOfRings(rings).area;
}

std::optional<Vertex> CentroidOfRings(const std::vector<Path>& rings)
{
    const Mass mass = MassOfRings(rings);
    // Without area there is nothing to divide by, and so no centroid.
    return mass.area > 0 ? std::optional(Vertex{mass.xMoment / mass.area, mass.yMoment / mass.area}) : std::nullopt;
}

std::vector<Path> SimpleRingsOf(Vertices ring)
{
    std::vector<Path> rings;
    for (Path& loop : RingGraph(ring).Loops())
        SplitAtReturns(std::move(loop), rings);
    return rings;
}

} // namespace zuvo::platform
