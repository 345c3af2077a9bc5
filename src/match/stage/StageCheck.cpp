/*
 * Validates the cross-references inside a stage and returns the first broken rule as a StageError,
 * or nothing when all of them hold. Check hands the stage to a Checker, whose Run goes from drop
 * directions and focus cells to the panel layers of each cell, then to belt links and drop loops.
 * The per-cell pass also collects the parsed belt records, so the link check can only follow it.
 * Every check reports through Fail, and the stored error doubles as the stop signal for the loops.
 * The stage itself is not changed.
 */
#include "match/stage/StageCheck.h"

#include <array>
#include <string>
#include <vector>

#include "match/stage/StageFile.h"
#include "match/stage/enums/SteleType.h"

namespace {

constexpr int kCells = Stage::kCells;

// Splits a cell index back into its column, the inverse of MatchDefine::Index: cell 23 is column
// 23 % 9 = 5 and row 23 / 9 = 2.
int CellX(int cell) {
    return cell % MatchDefine::MaxX;
}
int CellY(int cell) {
    return cell / MatchDefine::MaxX;
}
std::string CellText(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}
// Builds the path an error names, such as "panels[12].listinfo[0].defence"; an empty member leaves
// the path at the layer itself.
std::string PanelField(int cell, std::size_t layer, std::string_view member) {
    std::string field = "panels[" + std::to_string(cell) + "].listinfo[" + std::to_string(layer) + "]";
    return member.empty() ? field : field + "." + std::string(member);
}

// Returns the lowest layer of that kind, so a second one higher in the same cell is not seen
// through this call. The pointer leads into the stage and null means the cell has no such layer.
const PanelData* FindPanel(const Stage& stage, int cell, PanelType type) {
    for (const PanelData& panel : stage.panels[cell].listinfo)
        if (panel.paneltype == type)
            return &panel;
    return nullptr;
}

// Relies on the numeric order of PanelType: every value from Creator_Key_TimeBomb up to
// Creator_Food counts as a creator, and Creator_Empty is tested by name. A kind numbered into that
// range becomes a drop source for Source as well.
bool IsCreator(PanelType type) {
    const int v = static_cast<int>(type);
    return type == PanelType::Creator_Empty || (v <= static_cast<int>(PanelType::Creator_Food) &&
                                                v >= static_cast<int>(PanelType::Creator_Key_TimeBomb));
}

// Footprint of a stele shape, columns x rows; 0 x 0 for a value that is no shape.
std::array<int, 2> SteleSize(int shape) {
    switch (static_cast<SteleType>(shape)) {
        case SteleType::Stele_2X1:
            return {2, 1};
        case SteleType::Stele_1X2:
            return {1, 2};
        case SteleType::Stele_2X2:
            return {2, 2};
        case SteleType::Stele_3X2:
            return {3, 2};
        case SteleType::Stele_2X3:
            return {2, 3};
    }
    return {0, 0};
}

// A 2 x 2 panel whose quarters find their top-left part; `dx`, `dy` lead from a quarter to it.
struct Quarter {
    PanelType type;
    PanelType topLeft;
    int dx;
    int dy;
};
constexpr std::array<Quarter, 8> kQuarters{{
    {PanelType::Cake_A, PanelType::Cake_A, 0, 0},
    {PanelType::Cake_B, PanelType::Cake_A, -1, 0},
    {PanelType::Cake_C, PanelType::Cake_A, 0, -1},
    {PanelType::Cake_D, PanelType::Cake_A, -1, -1},
    {PanelType::JewelTree_A, PanelType::JewelTree_A, 0, 0},
    {PanelType::JewelTree_B, PanelType::JewelTree_A, -1, 0},
    {PanelType::JewelTree_C, PanelType::JewelTree_A, 0, -1},
    {PanelType::JewelTree_D, PanelType::JewelTree_A, -1, -1},
}};

// Grid step towards a side, with y growing downwards, so Top is -1. A value outside the four sides
// gives no step.
std::array<int, 2> BeltStep(ConveyerBeltDir dir) {
    switch (dir) {
        case ConveyerBeltDir::Left:
            return {-1, 0};
        case ConveyerBeltDir::Top:
            return {0, -1};
        case ConveyerBeltDir::Right:
            return {1, 0};
        case ConveyerBeltDir::Bottom:
            return {0, 1};
    }
    return {0, 0};
}
// Works only while the sides are numbered 0 to 3 with facing sides two apart; renumbering
// ConveyerBeltDir would break the belt link check.
ConveyerBeltDir Opposite(ConveyerBeltDir dir) {
    return static_cast<ConveyerBeltDir>((static_cast<int>(dir) + 2) % 4);
}

// Holds the state of one check: the first error and the belts found so far. It is built for a
// single Run, since neither is ever reset.
class Checker {
  public:
    explicit Checker(const Stage& stage) : m_stage(stage) {}

    std::optional<StageError> Run() {
        CheckDropDirs();
        CheckFocus();
        // Once an error is stored no further cell is looked at, so the error returned belongs to
        // the lowest failing cell index of this pass.
        for (int cell = 0; cell < kCells && !m_error; ++cell)
            CheckPanels(cell);
        if (!m_error)
            CheckBeltLinks();
        if (!m_error)
            CheckDropLoops();
        return m_error;
    }

  private:
    // Keeps the first error and drops later ones, so a check may call it without looking whether
    // one is already stored. Pass -1 as the cell when the problem belongs to no single cell.
    void Fail(std::string field, int cell, std::string problem) {
        if (!m_error)
            m_error = StageError{0, std::move(field), cell, std::move(problem)};
    }

    void CheckDropDirs() {
        const std::size_t n = m_stage.DropDirs.size();
        // Tested before the general length rule because an empty list is fine without gravity but
        // not with it. After both tests the list has 0 or 81 entries, and 0 only without gravity.
        if (m_stage.isUseGravity && n != kCells)
            return Fail("DropDirs", -1, "a stage with gravity needs 81 entries, found " + std::to_string(n));
        if (n != 0 && n != kCells)
            return Fail("DropDirs", -1, "expected 81 entries or none, found " + std::to_string(n));
        for (std::size_t i = 0; i < n && !m_error; ++i) {
            bool hasSide = false;
            for (DROP_DIR dir : m_stage.DropDirs[i])
                hasSide = hasSide || dir != DROP_DIR::List;
            // An empty entry fails here too, since the loop above then finds no side. Source takes
            // the first direction that is not List, so each entry must offer one.
            if (!hasSide)
                Fail("DropDirs[" + std::to_string(i) + "]", static_cast<int>(i),
                     "needs a direction other than List");
        }
    }

    void CheckFocus() {
        for (std::size_t i = 0; i < m_stage.focus.size() && !m_error; ++i)
            if (m_stage.focus[i] < 0 || m_stage.focus[i] >= kCells)
                Fail("focus[" + std::to_string(i) + "]", -1,
                     "cell index " + std::to_string(m_stage.focus[i]) + " is off the board");
    }

    void CheckPanels(int cell) {
        const auto& layers = m_stage.panels[cell].listinfo;
        // Layers are checked from the bottom up, and what a record's defence, value and addData
        // mean depends on its kind.
        for (std::size_t j = 0; j < layers.size() && !m_error; ++j) {
            const PanelData& panel = layers[j];
            switch (panel.paneltype) {
                case PanelType::Ring:
                case PanelType::Cracker:
                    // These two kinds keep a colour number in defence, so it must convert to a
                    // ColorType.
                    if (!EnumFromValue<ColorType>(panel.defence))
                        Fail(PanelField(cell, j, "defence"), cell,
                             "colour " + std::to_string(panel.defence) + " is no ColorType");
                    break;
                case PanelType::Stele:
                    CheckStele(cell, j, panel);
                    break;
                case PanelType::ConveyerBelt:
                    CheckBelt(cell, j, panel);
                    break;
                default:
                    // Every other kind ends up here; CheckQuarter does nothing for a kind missing
                    // from its table.
                    CheckQuarter(cell, j, panel.paneltype);
                    break;
            }
        }
    }

    // Every part of a stele stores the cell index of its anchor, the top-left part. The anchor
    // checks that all parts are present, and each other part checks that the anchor's shape
    // reaches it, so neither a gap nor a stray part passes.
    void CheckStele(int cell, std::size_t layer, const PanelData& panel) {
        const int anchor = panel.value;
        if (anchor < 0 || anchor >= kCells)
            return Fail(PanelField(cell, layer, "value"), cell,
                        "anchor cell index " + std::to_string(anchor) + " is off the board");
        // The range test above must come first, because the anchor is used as an index here. An
        // anchor has to name itself: a part pointing at another ordinary part is refused.
        const PanelData* anchorPanel = FindPanel(m_stage, anchor, PanelType::Stele);
        if (!anchorPanel || anchorPanel->value != anchor)
            return Fail(
                PanelField(cell, layer, "value"), cell,
                "anchor cell " + CellText(CellX(anchor), CellY(anchor)) + " holds no stele of its own");
        // The size comes from the anchor's defence even when another part is being checked.
        const auto [w, h] = SteleSize(anchorPanel->defence);
        if (anchor == cell) {
            if (w == 0)
                return Fail(PanelField(cell, layer, "defence"), cell,
                            "stele shape " + std::to_string(panel.defence) + " is no SteleType");
            // Testing the far corner is enough, as the footprint grows right and down from the
            // anchor. A stele three columns wide anchored in column 7 would reach 7 + 3 - 1 = 9,
            // one past the last column.
            if (!MatchDefine::OnBoard(CellX(cell) + w - 1, CellY(cell) + h - 1))
                return Fail(PanelField(cell, layer, "defence"), cell, "the stele runs off the board");
            for (int dy = 0; dy < h; ++dy)
                for (int dx = 0; dx < w; ++dx) {
                    const int part = MatchDefine::Index(CellX(cell) + dx, CellY(cell) + dy);
                    const PanelData* partPanel = FindPanel(m_stage, part, PanelType::Stele);
                    if (!partPanel || partPanel->value != anchor)
                        return Fail("panels[" + std::to_string(part) + "].listinfo", part,
                                    "lacks the Stele part of the stele anchored at " +
                                        CellText(CellX(anchor), CellY(anchor)));
                }
            return;
        }
        // Offset of this part from its anchor. For a 3 x 2 stele anchored at cell 40 (4, 4), cell
        // 51 is (6, 5), giving 2 and 1, which fits; cell 43 gives 3 and 0 and fails.
        const int dx = CellX(cell) - CellX(anchor);
        const int dy = CellY(cell) - CellY(anchor);
        if (w == 0 || dx < 0 || dy < 0 || dx >= w || dy >= h)
            Fail(PanelField(cell, layer, "value"), cell,
                 "the stele anchored at " + CellText(CellX(anchor), CellY(anchor)) +
                     " does not cover this cell");
    }

    void CheckQuarter(int cell, std::size_t layer, PanelType type) {
        for (const Quarter& quarter : kQuarters) {
            if (quarter.type != type)
                continue;
            // Moves to the top-left cell of the block: a Cake_D at (5, 3) leads to (4, 2). With
            // that cell and the one diagonally below it on the board, all four quarters are, so
            // the lookups below stay in range.
            const int x = CellX(cell) + quarter.dx;
            const int y = CellY(cell) + quarter.dy;
            const std::string name(EnumName(type));
            if (!MatchDefine::OnBoard(x, y) || !MatchDefine::OnBoard(x + 1, y + 1))
                return Fail(PanelField(cell, layer, "paneltype"), cell, name + " runs off the board");
            // Every part checks the one top-left part; that part checks the other three.
            for (const Quarter& other : kQuarters) {
                if (other.topLeft != quarter.topLeft ||
                    (quarter.type != quarter.topLeft && other.type != other.topLeft))
                    continue;
                // Subtracting the offset goes from the top-left cell out to the other quarter: for
                // Cake_B, x - (-1) is one column to the right.
                const int px = x - other.dx;
                const int py = y - other.dy;
                if (!FindPanel(m_stage, MatchDefine::Index(px, py), other.type))
                    return Fail(
                        PanelField(cell, layer, "paneltype"), cell,
                        name + " lacks its " + std::string(EnumName(other.type)) + " at " + CellText(px, py));
            }
            return;
        }
    }

    void CheckBelt(int cell, std::size_t layer, const PanelData& panel) {
        std::string member;
        std::string problem;
        std::optional<ConveyerBeltInfo> info = StageFile::ParseBeltInfo(panel.addData, member, problem);
        const std::string field = PanelField(cell, layer, "addData") + (member.empty() ? "" : "." + member);
        // Tested before the parse result so that a missing record gets its own message.
        if (panel.addData.empty())
            return Fail(field, cell, "a conveyor belt needs its belt record");
        if (!info)
            return Fail(field, cell, problem);
        if (info->Dir_In == info->Dir_Out)
            return Fail(field, cell, "Dir_In and Dir_Out are the same side");
        // CheckBeltLinks uses this number as an array index, so it must be in range before the
        // record is stored.
        if (info->WaropIndex < 0 || info->WaropIndex >= kCells)
            return Fail(field + ".WaropIndex", cell,
                        "belt start index " + std::to_string(info->WaropIndex) + " is off the board");
        if (m_belts[cell])
            return Fail(field, cell, "a second conveyor belt on one cell");
        // Stored only after passing every test above; the field path is kept so that a later link
        // error can name the same record.
        m_belts[cell] = info;
        m_beltField[cell] = field;
    }

    // The belt cell on `dir`'s side of `cell`, or null (off the board, no belt there).
    const std::optional<ConveyerBeltInfo>* BeltBeside(int cell, ConveyerBeltDir dir, int& x, int& y) const {
        const auto [dx, dy] = BeltStep(dir);
        // Set even when null is returned, because the caller prints the position, which may then
        // lie off the board.
        x = CellX(cell) + dx;
        y = CellY(cell) + dy;
        const auto* beside = MatchDefine::OnBoard(x, y) ? &m_belts[MatchDefine::Index(x, y)] : nullptr;
        return beside && *beside ? beside : nullptr;
    }

    // Every belt cell but the start takes its piece from a belt cell of its belt on its in side, never
    // from the end, and a belt has one start and one end. Each cell has one out side, so then every belt
    // is one path from its start to its end or a closed loop: no piece is handed on twice or left behind.
    void CheckBeltLinks() {
        // Counts per belt, indexed by WaropIndex. They are completed before any cell is judged,
        // since a cell's End may have a higher index than the cell.
        std::array<int, kCells> starts{};
        std::array<int, kCells> ends{};
        for (const auto& info : m_belts)
            if (info && info->Type != ConveyerBeltType::Mid)
                ++(info->Type == ConveyerBeltType::Start ? starts : ends)[info->WaropIndex];
        for (int cell = 0; cell < kCells && !m_error; ++cell) {
            const auto& info = m_belts[cell];
            if (!info)
                continue;
            const std::string belt = std::to_string(info->WaropIndex);
            if (info->Type == ConveyerBeltType::Start) {
                if (ends[info->WaropIndex] == 0)
                    Fail(m_beltField[cell], cell, "the belt has no End cell with the same WaropIndex");
                else if (starts[info->WaropIndex] > 1)
                    Fail(m_beltField[cell], cell, "belt " + belt + " has more than one Start cell");
                // A Start receives from no belt cell, so its in side is not tested.
                continue;
            }
            if (info->Type == ConveyerBeltType::End && ends[info->WaropIndex] > 1)
                Fail(m_beltField[cell], cell, "belt " + belt + " has more than one End cell");
            int x = 0;
            int y = 0;
            const auto* from = BeltBeside(cell, info->Dir_In, x, y);
            // The neighbour must hand over towards this cell: with Dir_In Left at (4, 4), the belt
            // cell at (3, 4) needs Dir_Out Right and the same WaropIndex.
            if (!from || (*from)->Dir_Out != Opposite(info->Dir_In) ||
                (*from)->WaropIndex != info->WaropIndex)
                Fail(m_beltField[cell], cell, "no cell of the same belt leads in from " + CellText(x, y));
            else if ((*from)->Type == ConveyerBeltType::End)
                Fail(m_beltField[cell], cell, "the belt's End at " + CellText(x, y) + " cannot lead on here");
        }
    }

    // The cell whose piece this one receives, or -1 where the chain ends.
    int Source(int cell, const std::vector<DROP_DIR>* dirs) const {
        // Creators and fixed blocks are tested first, so they end the chain even in a cell that
        // also holds a warp exit.
        for (const PanelData& panel : m_stage.panels[cell].listinfo)
            if (IsCreator(panel.paneltype) || panel.paneltype == PanelType::Fixed_Block)
                return -1;
        if (const PanelData* exit = FindPanel(m_stage, cell, PanelType::Warp_Out)) {
            // A warp exit receives from the entry with the same pair number instead of from a
            // neighbour. The lowest cell index wins if several match, and an exit without an entry
            // ends the chain.
            for (int other = 0; other < kCells; ++other)
                if (const PanelData* entry = FindPanel(m_stage, other, PanelType::Warp_In);
                    entry && entry->value == exit->value)
                    return other;
            return -1;
        }
        // Without a direction list each cell is fed from the one above; otherwise its first
        // direction other than List decides.
        DROP_DIR side = DROP_DIR::U;
        if (dirs)
            for (DROP_DIR dir : *dirs)
                if (dir != DROP_DIR::List) {
                    side = dir;
                    break;
                }
        int x = CellX(cell);
        int y = CellY(cell);
        switch (side) {
            case DROP_DIR::U:
                --y;
                break;
            case DROP_DIR::D:
                ++y;
                break;
            case DROP_DIR::L:
                --x;
                break;
            case DROP_DIR::R:
                ++x;
                break;
            case DROP_DIR::List:
                break;
        }
        return MatchDefine::OnBoard(x, y) ? MatchDefine::Index(x, y) : -1;
    }

    // Each cell has at most one source, so one pass over the cells finds every loop.
    void CheckDropLoops() {
        // Without gravity the stored directions are ignored, yet loops remain possible through
        // warps.
        const bool useDirs = m_stage.isUseGravity && m_stage.DropDirs.size() == kCells;
        std::array<int, kCells> next{};
        for (int cell = 0; cell < kCells; ++cell)
            next[cell] = Source(cell, useDirs ? &m_stage.DropDirs[cell] : nullptr);
        enum : char { Unseen, OnWalk, Done };
        std::array<char, kCells> state{};
        for (int start = 0; start < kCells && !m_error; ++start) {
            int cell = start;
            // Follows sources until the chain ends or meets a cell already visited. With no
            // directions, an exit at (2, 1) paired with an entry at (2, 5) goes (2, 1), (2, 5),
            // (2, 4), (2, 3), (2, 2) and back to (2, 1).
            while (cell >= 0 && state[cell] == Unseen) {
                state[cell] = OnWalk;
                cell = next[cell];
            }
            // OnWalk means the cell was met earlier on this same walk, which is a loop. Done means
            // an older walk already covered the rest, so two chains sharing a source are no error.
            if (cell >= 0 && state[cell] == OnWalk) {
                std::string chain = CellText(CellX(cell), CellY(cell));
                // Ends because the first cell met twice lies on the loop itself, even when the
                // walk began on a branch leading into it.
                for (int c = next[cell]; c != cell; c = next[c])
                    chain += " <- " + CellText(CellX(c), CellY(c));
                Fail("DropDirs[" + std::to_string(cell) + "]", cell,
                     "the drop chain loops: " + chain + " <- " + CellText(CellX(cell), CellY(cell)));
            }
            // Closes the walk before the next start; cells left at OnWalk would make a later chain
            // that joins them look like a loop.
            for (int c = start; c >= 0 && state[c] == OnWalk; c = next[c])
                state[c] = Done;
        }
    }

    // Held by reference, so the stage must outlive the checker.
    const Stage& m_stage;
    std::optional<StageError> m_error;
    // Belt record of each cell, filled by CheckBelt; an empty slot means no belt there.
    std::array<std::optional<ConveyerBeltInfo>, kCells> m_belts{};
    std::array<std::string, kCells> m_beltField{};
};

}  // namespace

// Each call uses a fresh Checker, so nothing carries over between stages. An empty result means
// that no rule was broken.
std::optional<StageError> StageCheck::Check(const Stage& stage) {
    return Checker(stage).Run();
}
