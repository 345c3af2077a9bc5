/*
 * Turns the playable cells of a board into one triangle mesh that outlines them. The cells are
 * marked in a grid and labelled by region; the empty cells are then labelled the same way to find
 * the holes. Each label found goes through the same chain: a marching squares walk gives its
 * closed contour, the points are moved to world positions, right-angled corners are cut, and the
 * path becomes a textured strip appended to the common mesh. The steps share the grid's Label
 * fields, so those must be 0 before each labelling, and the grid must be filled row by row.
 */
#include "match/border/Border.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace {

// A contour walk longer than this has lost its way (it cannot happen on a labelled grid); it is
// abandoned instead of looping.
constexpr size_t kMaxContourSteps = 4096;
// Corners sharper than this would throw the strip's side out of sight; the offset is held there.
constexpr float kMinSin = 0.1f;

// The direction of the last contour move in grid terms: rows grow along +y, so Up lowers y and
// Down raises it.
enum class Step { None, Left, Up, Right, Down };

// A strip numbers its vertices from 0, so its indices are shifted by the vertices already present:
// appended after 10 vertices, index 3 becomes 13.
void Append(engine::Mesh& into, const engine::Mesh& strip) {
    const auto base = static_cast<uint32_t>(into.vertices.size());
    into.vertices.insert(into.vertices.end(), strip.vertices.begin(), strip.vertices.end());
    into.uvs.insert(into.uvs.end(), strip.uvs.begin(), strip.uvs.end());
    for (uint32_t i : strip.indices)
        into.indices.push_back(base + i);
}

// Traces, places, smooths and strips one label.
void AddContour(engine::Mesh& out, const ListMeshInfo& grid, int label, float blockSize, float round,
                float lineWidth, float uvScale, bool isHole) {
    const std::vector<Point> contour = Border::DetectingMarchingSquares(grid, label);
    // Normal for a label number that was merged into a lower one during labelling: no cell carries
    // it any more.
    if (contour.empty())
        return;
    // Contour points name 2 x 2 windows by their upper left cell, while cells are centred on whole
    // multiples of blockSize. Half a block moves the point to the corner where the window's four
    // cells meet.
    const engine::Vec3 half{blockSize / 2, blockSize / 2, 0};
    std::vector<engine::Vec3> placed;
    placed.reserve(contour.size());
    for (const Point& p : contour)
        placed.push_back(
            engine::Vec3{static_cast<float>(p.x) * blockSize, static_cast<float>(p.y) * blockSize, 0} + half);
    Append(out, Border::CreateLineMesh(Border::MakeRound(placed, round), lineWidth, uvScale, false, true,
                                       isHole, Border::LineOffset::Centered));
}

}  // namespace

// Sizes are converted from hundredths to world units here, so a round of 7 becomes 0.07;
// lineUVScale is a plain factor. Empty data still reaches the renderer as an empty mesh, which
// removes the previous outline.
void Border::SetBorderMesh(const std::vector<Point>& data) {
    mesh.reset();  // only one outline at a time
    mesh = CreateBorderMesh(data, BlockPixel * 0.01f, round * 0.01f, lineWidth * 0.01f, lineUVScale);
    engine::MeshRenderer* renderer =
        m_renderer ? m_renderer : gameObject().GetComponent<engine::MeshRenderer>();
    if (renderer)
        renderer->mesh = *mesh;
}

engine::Mesh Border::CreateBorderMesh(const std::vector<Point>& data, float blockSize, float round,
                                      float lineWidth, float lineUVScale) {
    engine::Mesh out;
    if (data.empty())
        return out;  // no playable cell: no outline
    // Columns start at 0 whatever the data holds, while rows start at the lowest y used. A cell
    // with a negative x would find no grid entry and be left out.
    int maxX = 0, minY = data.front().y, maxY = data.front().y;
    for (const Point& p : data) {
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    ListMeshInfo grid;
    for (int y = minY; y <= maxY; ++y)
        for (int x = 0; x <= maxX; ++x)
            grid.cells.push_back({x, y, false, 0});
    for (const Point& p : data)
        if (MeshInfo* m = grid(p.x, p.y))
            m->Exist = true;

    // Regions join across corners too, so two cells touching only diagonally share one outline.
    const int regions = ConnectedComponentLabeling(grid, true);
    for (int label = 1; label <= regions; ++label)
        AddContour(out, grid, label, blockSize, round, lineWidth, lineUVScale, false);

    // Second pass with the marks inverted. Old labels must be cleared, as the labelling would take
    // them for neighbours already visited in this sweep.
    for (MeshInfo& m : grid.cells) {
        m.Label = 0;
        m.Exist = true;
    }
    for (const Point& p : data)
        if (MeshInfo* m = grid(p.x, p.y))
            m->Exist = false;
    // Empty cells join only along sides: a diagonal gap between two playable cells is closed by
    // their shared outline, so it must not link a hole to the outside.
    const int holes = ConnectedComponentLabeling(grid, false);
    std::set<int> candidates;
    for (int l = 1; l <= holes; ++l)
        candidates.insert(l);
    // An empty area touching the grid's edge is open to the outside and is no hole. Playable cells
    // have label 0 here, which is never a candidate. In a 3 x 3 ring only the centre's label
    // survives.
    auto dropEdge = [&](int x, int y) {
        if (const MeshInfo* m = grid(x, y))
            candidates.erase(m->Label);
    };
    for (int y = minY; y <= maxY; ++y) {
        dropEdge(0, y);
        dropEdge(maxX, y);
    }
    for (int x = 0; x <= maxX; ++x) {
        dropEdge(x, minY);
        dropEdge(x, maxY);
    }
    for (int label : candidates)
        AddContour(out, grid, label, blockSize, round, lineWidth, lineUVScale, true);
    return out;
}

// Expects cells in row order with Label 0. The result is the highest label in use, not a count:
// labels 1 and 3 can remain after 2 was merged into 1.
int Border::ConnectedComponentLabeling(ListMeshInfo& data, bool dir8) {
    // Equivalences are resolved with a union-find: a single sweep over the table can leave one region
    // under two labels when its equivalences chain backwards, which would draw it twice.
    std::vector<int> parent{0};
    // Follows the parents to the root and shortens the chain on the way.
    auto find = [&parent](int l) {
        while (parent[static_cast<size_t>(l)] != l)
            l = parent[static_cast<size_t>(l)] = parent[static_cast<size_t>(parent[static_cast<size_t>(l)])];
        return l;
    };
    // The lower root wins, so parents never point to a higher number and the search in find ends.
    auto unite = [&](int a, int b) {
        a = find(a);
        b = find(b);
        if (a != b)
            parent[static_cast<size_t>(std::max(a, b))] = std::min(a, b);
    };
    for (MeshInfo& cell : data.cells) {
        if (!cell.Exist)
            continue;
        std::vector<int> found;
        auto look = [&](int x, int y) {
            if (const MeshInfo* n = data(x, y); n && n->Label != 0)
                found.push_back(n->Label);
        };
        // Only neighbours that the row order has already visited can have a label; the later ones
        // will look back at this cell.
        look(cell.x, cell.y - 1);
        look(cell.x - 1, cell.y);
        if (dir8) {
            look(cell.x + 1, cell.y - 1);
            look(cell.x - 1, cell.y - 1);
        }
        if (found.empty()) {
            cell.Label = static_cast<int>(parent.size());
            parent.push_back(cell.Label);
            continue;
        }
        // In a U shape the two arms start as 1 and 2. The cell joining them sees both, takes 1 and
        // records that 2 belongs to 1.
        cell.Label = *std::min_element(found.begin(), found.end());
        for (int l : found)
            unite(cell.Label, l);
    }
    int largest = 0;
    // Cells labelled before a merge still hold the old number, so each is replaced by its root.
    for (MeshInfo& cell : data.cells)
        if (cell.Label != 0) {
            cell.Label = find(cell.Label);
            largest = std::max(largest, cell.Label);
        }
    return largest;
}

// Packs the window whose upper left cell is (x, y) into four bits, clockwise from that cell. Cells
// outside the grid count as unset, so contours can run around the border.
int Border::CheckMarchingSquare(const ListMeshInfo& data, int x, int y, int label) {
    auto has = [&](int cx, int cy) {
        const MeshInfo* m = data(cx, cy);
        return m && m->Label == label;
    };
    return (has(x, y) ? 1 : 0) + (has(x + 1, y) ? 2 : 0) + (has(x + 1, y + 1) ? 4 : 0) +
           (has(x, y + 1) ? 8 : 0);
}

std::vector<Point> Border::DetectingMarchingSquares(const ListMeshInfo& data, int label) {
    const auto start = std::find_if(data.cells.begin(), data.cells.end(),
                                    [label](const MeshInfo& m) { return m.Label == label; });
    if (start == data.cells.end())
        return {};
    // The first cell in row order has nothing of its label above or to the left, so this window
    // reads 4. The walk thus starts at a true corner, which it passes only once per round.
    const Point first{start->x - 1, start->y - 1};
    Point p = first;
    std::vector<Point> contour{first};
    Step previous = Step::None;
    for (size_t steps = 0; steps < kMaxContourSteps; ++steps) {
        Step step = Step::None;
        // Each move keeps the labelled cells on its right-hand side. A lone cell gives 4, 8, 1, 2:
        // Right, Down, Left, Up, back at the start with five points.
        switch (CheckMarchingSquare(data, p.x, p.y, label)) {
            case 1:
            case 3:
            case 7:
                step = Step::Left;
                break;
            case 2:
            case 6:
            case 14:
                step = Step::Up;
                break;
            case 4:
            case 12:
            case 13:
                step = Step::Right;
                break;
            case 8:
            case 9:
            case 11:
                step = Step::Down;
                break;
            // Two cells touching only at this corner: the way in decides the way out, so the line
            // passes from one cell to the other and encloses both. Case 10 mirrors this.
            case 5:
                step = previous == Step::Down ? Step::Right : Step::Left;
                break;
            case 10:
                step = previous == Step::Left ? Step::Down : Step::Up;
                break;
            default:
                return {};  // 0 or 15: not on a contour
        }
        p.x += step == Step::Left ? -1 : step == Step::Right ? 1 : 0;
        p.y += step == Step::Up ? -1 : step == Step::Down ? 1 : 0;
        previous = step;
        contour.push_back(p);
        if (p == first)
            return contour;
    }
    return {};
}

// Expects a closed path whose last point repeats the first.
std::vector<engine::Vec3> Border::MakeRound(const std::vector<engine::Vec3>& vec, float radius) {
    std::vector<engine::Vec3> out;
    const size_t n = vec.size();
    if (n < 3)
        return vec;
    for (size_t i = 0; i < n; ++i) {
        if (i == n - 1) {
            out.push_back(out.front());
            break;
        }
        // The last point duplicates the first, so the one before it is the true predecessor of
        // point 0.
        const size_t prev = i == 0 ? n - 2 : i - 1;
        const engine::Vec3 d1 = engine::Vec3::Normalize(vec[prev] - vec[i]);
        const engine::Vec3 d2 = engine::Vec3::Normalize(vec[i + 1] - vec[i]);
        // Near zero means a right angle; points on a straight run give -1 and stay as they are.
        if (std::fabs(engine::Vec3::Dot(d1, d2)) >= 0.1f) {
            out.push_back(vec[i]);
            continue;
        }
        // The corner becomes three points. With radius 0.07 and sides along +x and +y they lie at
        // (0.07, 0), (0.021, 0.021) and (0, 0.07) from it.
        out.push_back(vec[i] + d1 * radius);
        out.push_back(vec[i] + (d1 + d2) * (radius * 0.3f));
        out.push_back(vec[i] + d2 * radius);
    }
    return out;
}

engine::Mesh Border::CreateLineMesh(const std::vector<engine::Vec3>& pos, float lineWidth, float uvScale,
                                    bool flipY, bool closed, bool isHole, LineOffset Loffset) {
    engine::Mesh m;
    const size_t n = pos.size();
    if (n < 2)
        return m;
    // Two vertices per point and one quad per segment: 5 points give 10 vertices and 4 quads.
    for (size_t k = 0; k + 3 < 2 * n; k += 2) {
        const auto a = static_cast<uint32_t>(k);
        m.indices.insert(m.indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    std::vector<float> d(n, 0);
    for (size_t i = 1; i < n; ++i)
        d[i] = d[i - 1] + engine::Vec3::Distance(pos[i], pos[i - 1]);
    const float total = d[n - 1];
    // The length is rounded to whole repeats so the texture meets itself where the loop closes:
    // 3.6 units with uvScale 3 end at u = 12.
    const float repeats = std::floor(total + 0.5f);
    for (float& v : d)
        v = total > 0 ? repeats * uvScale * v / total : 0;

    auto normal = [](engine::Vec3 s) { return engine::Vec3::Normalize(engine::Vec3::Cross(s, {0, 0, -1})); };
    engine::Vec3 prevNormal = closed ? normal(pos[n - 1] - pos[n - 2]) : engine::Vec3{};
    for (size_t i = 0; i < n; ++i) {
        // On a closed path the last point equals the first, so its outgoing segment leads to
        // pos[1] and both ends of the strip get the same vertices.
        const engine::Vec3 next = i + 1 < n ? pos[i + 1] : pos[1];
        const engine::Vec3 s = next - pos[i];
        const engine::Vec3 N = normal(s);
        engine::Vec3 A = engine::Vec3::Normalize(prevNormal + N);
        if (A.Length() == 0)
            A = N;  // a turn back on itself
        engine::Vec3 lo, hi;
        switch (Loffset) {
            case LineOffset::Centered: {
                const float sLen = s.Length();
                // Dividing by the sine keeps the line's width through a bend: a width of 0.15
                // needs 0.075 on a straight run but about 0.106 at a right angle.
                float sine = sLen > 0 ? engine::Vec3::Cross(s, A).Length() / sLen : 1;
                sine = std::max(sine, kMinSin);
                const engine::Vec3 offset = A * (lineWidth * 0.5f / sine);
                lo = pos[i] - offset;
                hi = pos[i] + offset;
                // A points into the labelled area, which for a hole is the empty side. Swapping
                // keeps v = 0 facing away from the playable cells in both cases.
                if (isHole)
                    std::swap(lo, hi);
                break;
            }
            case LineOffset::Inner:
                lo = pos[i] - A * lineWidth;
                hi = pos[i];
                break;
            case LineOffset::Outer:
                lo = pos[i];
                hi = pos[i] + A * lineWidth;
                break;
        }
        m.vertices.push_back({lo.x, lo.y});
        m.vertices.push_back({hi.x, hi.y});
        m.uvs.push_back({d[i], flipY ? 1.0f : 0.0f});
        m.uvs.push_back({d[i], flipY ? 0.0f : 1.0f});
        prevNormal = N;
    }
    return m;
}
