#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "foundation/core/IBoardCell.h"
#include "match/stage/enums/ColorType.h"
#include "match/stage/enums/DROP_DIR.h"
#include "match/stage/enums/ItemType.h"
#include "match/stage/enums/PanelType.h"
#include "match/stage/enums/SQR_DIR.h"

namespace engine {
class GameObject;
}
class GravityDisplayer;
class Item;
class ItemMaker;
class MatchManager;
class Panel;
class Stage;

// One cell of the 9 x 9 board (index X + 9 * Y, local position (0.72 X, -0.72 Y, 0) in the game
// field). It holds at most one piece and a stack of panels (bottom first, top last), answers the
// rule queries every part of the match engine asks before it lets a piece match, swap, fall or burst,
// walks its neighbours and collects areas for the abilities. The 81 cells live for the whole scene
// and are bound to each stage by Init.
class Board : public engine::Component, public IBoardCell {
  public:
    static constexpr float kCellSize = 0.72f;
    static constexpr float kHalfCell = 0.36f;

    // Where a panel kind is drawn along the depth axis: behind the piece for positive kinds.
    static float PanelDepth(PanelType type);

    MatchManager* m_matchMgr = nullptr;
    ItemMaker* m_itemMgr = nullptr;
    int X = 0;
    int Y = 0;
    const Stage* m_stage = nullptr;   // the stage the cell was set up from; owned by the match manager
    Panel* m_defaultPanel = nullptr;  // the floor; outside the stack; null for a hole
    const engine::Prefab* m_maskTemplate = nullptr;  // edge-mask template (scene setting)
    engine::GameObject* m_maskX = nullptr;           // edge masks of an edge cell; plain copies, not pooled
    engine::GameObject* m_maskY = nullptr;
    std::vector<Panel*> m_listPanel;  // the stack: [0] bottom, back() top
    Item* m_item = nullptr;
    bool IsMatchingCheck = false;
    bool IsCreatorEmpty = false;
    bool IsCreatorFood = false;
    bool IsCreatorSprial = false;
    bool IsCreatorTimeBomb = false;
    bool IsCreatorFoodSprial = false;
    bool IsCreatorFoodTimeBomb = false;
    bool IsCreatorSprialTimeBomb = false;
    bool IsCreatorKey = false;
    bool IsCreatorKeyFood = false;
    bool IsCreatorKeyTimeBomb = false;
    bool IsWarpInBoard = false;
    bool IsWarpOutBoard = false;
    bool IsConveyerBeltBoard = false;
    bool IsCakeBoard = false;
    bool IsJamBoard = false;
    bool IsRingBoard = false;
    bool IsMatchBrust = false;
    bool IsItemBrusting = false;
    bool IsPanelBrusting = false;
    int PanelBrustingCount = 0;
    bool IsDropAnim = false;
    Board* m_warpInBoard = nullptr;   // on a warp exit: the entry's cell
    Board* m_warpOutBoard = nullptr;  // on a warp entry: the exit's cell
    Panel* m_warpInPanel = nullptr;   // outside the stack
    Panel* m_warpOutPanel = nullptr;
    ItemType m_NextItemType = ItemType::None;
    Item* CoveyerItem = nullptr;
    bool IsListDrop = false;
    std::vector<DROP_DIR> m_PossibleDropDirs;  // never holds List after Init
    int SeleteDropIndex = 0;                   // -1 after writing a side the cell does not have
    GravityDisplayer* m_GravityDisplayer = nullptr;
    std::vector<Board*> MatchItemList;
    std::vector<Board*> TempList;
    SQR_DIR Side_Dir = SQR_DIR::TOPLEFT;
    std::vector<Board*> m_AroundList;
    bool m_ScoreShowing = false;
    int m_BrustScore = 0;
    bool m_ItemScoreDelay = false;
    bool m_PanelScoreDelay = false;

    // Class-wide lists of the stage's special cells, refilled while the panels are built.
    static inline std::vector<Board*> ListMagicColorBoard;
    static inline std::vector<Panel*> ListWarpPanel;
    static inline std::vector<Panel*> ListFoodArvPanel;
    static inline std::vector<Panel*> ListBearStartPanel;
    static inline std::vector<Panel*> ListRingPanel;          // RingPanel
    static inline std::vector<Panel*> ListBottlePanel;        // BottleCagePanel
    static inline std::vector<Panel*> ListConveyerBeltPanel;  // ConveyerBeltPanel
    static inline std::vector<ColorType> ListSeed;
    static inline bool IsTutorialSeed = false;
    static inline int WarpCount = 0;
    // Empties every class-wide list without touching the panels (tests, scene changes).
    static void ResetStatics();

    int Index() const { return X + 9 * Y; }
    DROP_DIR DropDir() const;  // the side in use; an error (logged, U) after an unknown side was written
    void SetDropDir(DROP_DIR dir);
    engine::Vec3 GetBoardPos() const;

    // Neighbours; null across the board's edge.
    Board* Top() const;
    Board* Bottom() const;
    Board* Left() const;
    Board* Right() const;
    Board* TopLeft() const;
    Board* TopRight() const;
    Board* BottomLeft() const;
    Board* BottomRight() const;
    Board* operator[](SQR_DIR dir) const;
    Board* operator[](DROP_DIR dir) const;
    Board* operator[](int side) const;  // 0 Top, 1 Bottom, 2 Right, 3 Left

    // This cell, then each next one in `dir` to the edge; at most `rimit` cells when rimit > 0.
    std::vector<Board*> GetBoardDir(SQR_DIR dir, int rimit) const;
    // The square of side 2 range + 1 around the cell, row by row; its outer ring only with onlyboundary.
    std::vector<Board*> GetBoardAround(int range, bool onlyboundary) const;
    // The square of side 2 range + 2 around the 2 x 2 block whose top-left cell is this one.
    std::vector<Board*> GetBoardAround2X2(int range, bool onlyboundary) const;
    bool Equals(const Board* bd) const { return bd && bd->X == X && bd->Y == Y; }

    // Rule queries.
    bool IsItemExist() const { return m_item != nullptr; }
    bool IsItemMatch() const;
    bool IsItemSwitch() const;
    bool IsItemDrop() const;
    bool IsItemBrust() const;
    bool IsItemArountBrust() const;
    bool IsItemHaveNextItem() const;
    bool IsPanelItemExist() const;
    bool IsPanelItemDrop() const;
    bool IsPanelItemMatch() const;
    bool IsPanelItemSwitch() const;
    bool IsPanelItemBrust() const;
    bool IsPanelBrust() const;
    bool IsPanelDestory() const;
    bool IsPanelArountBrust() const;
    bool IsPanelTogetherMission() const;
    bool IsPanelFixed() const;
    bool IsPanelCage() const;
    bool IsPanelNeverMission() const;
    bool IsPanelBrustDestroy() const;
    bool IsNowPanelBrust() const;
    bool IsNowItemEmpty() const;
    bool IsNowItemMatch() const;
    bool IsNowItemSwitch() const;
    bool IsNowMatchSwitch() const;
    bool IsNowItemBrust() const;
    bool IsNowPanelBrustDestroy() const;
    bool IsNowBoardBrust() const;
    bool IsNowItemDrop() const;
    bool IsCondItemDrop() const;
    // Any stack panel is a hole.
    bool IsEmptyPanel() const;

    // Binds the cell to a stage: position, sides, flags; gives back its piece and panels.
    void Init(int x, int y, const Stage* stage);

    // Panel layers.
    void GenPanel(PanelType type, int def, int val, const std::string& addInfo);
    void DefaultPanel(PanelType type, int def, int val, const std::string& addInfo);
    void GenSpecialPanel(PanelType type, int def, int val, const std::string& addInfo);
    void MaskPanelX(float y);
    void MaskPanelY(float x);
    Panel* GetPanel(PanelType type) const;
    template <class T>
    T* GetPanel() const {
        for (Panel* p : m_listPanel)
            if (T* t = dynamic_cast<T*>(p))
                return t;
        return nullptr;
    }
    Panel* GetConveyerBeltPanel() const;
    void SetDropRotation(engine::GameObject* trans) const;
    engine::Vec3 GetDropPanelPostion(PanelType type, float margin) const;
    engine::Vec3 GetDropPanelPostion(PanelType type, float x, float y) const;
    void PanelDestroy(Panel* panel);
    void PanelDestroy(PanelType type);
    void PanelDestroy();
    static void Clear();
    static void SpecialPanelDestory();
    bool IsJamPanelPossible() const;
    void JamPanelCreate(float delay);
    bool JamPanelCreateCountinue(bool jam);

    // Pieces.
    // Puts a new piece of the kind on the cell (the old one reports its goal and goes); null for None.
    Item* GenItem(ItemType type, ColorType color, bool falling, bool score);
    // A piece of the kind set up for this cell and placed on it, without becoming the cell's piece.
    Item* CreateItem(ItemType type, ColorType color);
    // Gives the piece back and empties the cell.
    void ItemDestroy();

    // Bursts and panel hits.
    // Bursts the piece, or hits the top panel when the piece cannot burst now.
    void Brust(bool rangebrust, float delay, bool sound, bool comboscore);
    // Bursts the piece as part of a combination; `combinetype` is the partner's kind (None: consumed).
    void CombineBrust(ItemType combinetype);
    // Removes the piece without a burst (a food at its arrival cell).
    void Take();
    // Hits the four side neighbours.
    void AroundBrust();
    // Hits the panel stack; `arroundRoot` is the cell whose burst hit this one (null: a direct hit).
    void PanelBrust(Board* arroundRoot);
    // Starts gathering the score of this cell's burst and panel hit into one number.
    void ShowSore_Init(Board* db, ColorType Color);
    // Turns the mystery piece into a drawn outcome.
    void MysteryChange(ColorType color);

    // Pending work: bursts, hits, delays and falls scheduled on this cell and not yet ended. The board
    // has settled only when the sum over all cells is 0 (the busy flags alone miss delays).
    class Work {
      public:
        Work() = default;
        Work(Work&& o) noexcept : m_ledger(std::move(o.m_ledger)) {}
        Work& operator=(Work&& o) noexcept;
        Work(const Work&) = delete;
        Work& operator=(const Work&) = delete;
        ~Work() { Done(); }
        void Done();

      private:
        friend class Board;
        struct Ledger {
            int count = 0;
        };
        explicit Work(std::shared_ptr<Ledger> ledger);
        std::shared_ptr<Ledger> m_ledger;
    };
    Work BeginWork();
    int PendingWorkHere() const { return m_work ? m_work->count : 0; }
    // Pending work over every cell of the match manager.
    static int PendingWork();

    // Drops: the side a cell takes its pieces from and the refill.
    std::vector<Board*> Drops() const;                  // the neighbour of each possible side
    Board* Drop() const { return (*this)[DropDir()]; }  // the source
    std::vector<Board*> DropReference() const;          // the cells that take their pieces from here
    std::vector<Board*> GravityReference() const;       // the same for the gravity arrows
    Board* GetDropBoard() const;                        // whose piece this cell receives
    engine::Vec3 GetDropVector() const;                 // one unit towards the source
    engine::Vec3 GetWarpDropVector() const;             // one cell back on the source side
    Board* DropLeft() const;
    Board* DropRight() const;
    // Refills this cell and its supply; true when it holds or receives a piece that can move on.
    bool GravityDropItemRow(Board* pb);
    bool TopSpawnItem();
    bool CreatorSpawnItem(Board* top);
    bool CreatorSpawnItem_Side(Board* side);
    void WarpOutItemCreate(Board* top);
    void WarpInItemDestroy(Board* top);
    Board* SideDrop(Board* bd);
    bool IsCheckDropLine(Board* side) const;
    void ChangeDropDir(Board* drop);
    // No cell downstream waits empty, so a piece arriving here comes to rest.
    bool CheckLastDrop();
    static bool CheckLastDrop(Board* _dropReference, Board* _firstReference);
    // Moves the piece of `drop` into this cell and starts its fall.
    void ItemDrop(Board* drop, bool side);
    void ItemDropAnim(bool create, bool side);

    // Match finding.
    std::vector<Board*>& FindMatches_Dir_Recursive(ColorType color, std::vector<Board*>& countedItem,
                                                   SQR_DIR dir) const;
    std::vector<Board*>& FindMatchesHorizontal(std::vector<Board*>& list) const;
    std::vector<Board*>& FindMatchesVertical(std::vector<Board*>& list) const;
    bool FindMatches2X2(ColorType color, std::vector<Board*>& countedItem) const;
    bool FindMatches2X2(bool right, bool bottom, ColorType color, std::vector<Board*>& countedItem) const;
    std::vector<Board*>& FindMatches2X2(std::vector<Board*>& list) const;
    static bool FindMatches_Color_Check(ColorType color, const Board* board);
    // Every partner that makes a match with this cell's piece (the cell itself not included).
    std::vector<Board*>& FindMatchesAround();

    void Start() override;

    ~Board() override;

  private:
    engine::Task Co_Brust(float delay, bool sound, bool comboscore, Work work);
    engine::Task Co_BrustTimer(float delay, bool sound, bool comboscore, Work work);
    // Runs the piece's own burst (`run` hands it the completion) and, once it answers, the score,
    // optionally the hit on the cell's own panels, and the burst end.
    engine::Task Co_PieceBrust(Item* item, std::function<void(std::function<void()>)> run, bool comboscore,
                               bool ownPanels, Work work);
    engine::Task Co_ItemBrustComplete(Item* item, Work work);
    engine::Task Co_PanelBrust(Panel* target, Board* arroundRoot, Work work);
    engine::Task Co_PanelBrustComplete(Panel* panel, bool isbrust, bool destroy, Work work);
    engine::Task Co_ShowScore(Board* db, ColorType Color);
    engine::Task Co_Take(Item* item, Work work);
    void ResetWork();
    // Makes a piece for a spawn or a creator at this cell, falling in from the source side.
    bool SpawnFalling(ItemType type, ColorType color);
    std::shared_ptr<Work::Ledger> m_work;

    engine::GameObject* MakeMask(float x, float y);
    engine::Task Co_JamPanelCreate(float delay);
    Board* Neighbour(int dx, int dy) const;
    // First cell in stage order whose records hold `type` with `value`.
    Board* FindWarpPartner(PanelType type, int value) const;
};
