#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "match/board/ItemDrop.h"
#include "match/stage/enums/ColorType.h"
#include "match/stage/enums/DROP_DIR.h"
#include "match/stage/enums/ItemType.h"

namespace engine {
struct Sprite;
class SpriteRenderer;
}  // namespace engine

class AbilityRunner;
class Board;
class EffectDispenser;
class InGameDisplay;
class MatchManager;

// Base of every piece standing in a cell. The cell drives it through the virtual operations below
// (kept in their designed order); every kind lives in the pieces layer and replaces what it needs.
// A piece is a pooled object: the creation hook runs once, `Init` every time the pool hands it out.
class Item : public engine::Component {
  public:
    using Complete = std::function<void()>;

    // A child component that follows the piece's sprite index (the blinking eyes); SetSprite tells it.
    class SpriteFollower {
      public:
        virtual ~SpriteFollower() = default;
        virtual void SetColor(int idx) = 0;
    };

    // Template configuration (per kind; these are the construction defaults).
    std::vector<const engine::Sprite*> List_KindSprite;  // look per colour, index colour - 1
    int CreateScore = 0;
    int DestoryScore = 0;
    bool Match = true;
    bool Switch = true;
    bool Drop = true;
    bool m_Brust = true;
    bool ArountBrust = false;
    bool HaveNextItem = false;

    // Run-time state.
    MatchManager* m_MatchMgr = nullptr;
    InGameDisplay* m_UIMgr = nullptr;
    EffectDispenser* m_EffectMgr = nullptr;
    AbilityRunner* m_AbilityMgr = nullptr;
    engine::SpriteRenderer* m_SpriteRender = nullptr;  // first sprite renderer among the children
    Board* m_Board = nullptr;                          // the cell holding the piece
    ItemType m_ItemType = ItemType::None;
    ColorType m_Color = ColorType::None;
    ItemType m_Conbinetype = ItemType::None;  // partner kind of the last combination
    ItemDrop m_ItemDrop;
    bool m_BrustEffect = true;
    bool m_BrustScore = true;
    bool m_BrustArround = true;
    bool m_BrustSound = true;
    bool m_CreateAnim = false;  // the creation scale-in runs; a fall waits for it
    int m_WarpPassCount = 0;
    float m_ItemDestoryTime = 0.25f;
    bool m_MissionApplied = false;

    // Class-wide touch and swap state; kept for the whole run (the pair abilities read the last swap).
    static inline std::vector<std::function<void(Item*)>> OnClickItem;
    static inline bool SwitchStart = false;
    static inline bool SwitchingTouch = false;
    static inline Item* Swap_A = nullptr;
    static inline Item* Swap_B = nullptr;
    static constexpr float SerialBrustDelay = 0.05f;
    // Where a jelly-monster drop goes; set by the jelly monster's kind.
    static inline std::function<void(Board*)> JellyMonDrop;
    // Starts the swap of the two pieces of a finished gesture; set by the match manager.
    static inline std::function<void(Item*, Item*)> OnSwitching;
    // Forgets pieces of a scene being torn down (tests, scene changes).
    static void ResetStatics();

    // The virtual operations, in their designed order.
    virtual int GetDestoryScore(bool combo);
    virtual void OnCreate();  // once, when the object is first made
    virtual void Init(Board* board, ItemType type, ColorType color);
    virtual void Copy(Item* item);
    virtual void Brust(Complete complete);  // the base never completes: every burstable kind replaces it
    virtual void Take(Complete complete);
    virtual bool CheckCombine(ItemType combinetype);
    virtual void CombineBrust(ItemType combinetype, Complete complete);
    virtual void MissionApply();
    virtual void Destroy();  // back to the pool
    virtual void SetSprite(int index);
    virtual void ResetSprite();
    virtual void SetColor(ColorType color);
    virtual void OnTouchUp();
    virtual void OnHide();  // the object was deactivated
    virtual void OnShow();  // the object was activated (live counters)

    void SetVisible(bool visible);
    void SetDestroyTime(float DestoryTime, bool bBust);
    void SetBrustSound(bool snd) { m_BrustSound = snd; }
    ColorType GetRandomColor();
    ColorType GetRandomOtherColor();
    void SetColorRandom() { SetColor(GetRandomColor()); }
    void SetColorRandomOther() { SetColor(GetRandomOtherColor()); }
    // True when `_item` stands on the side neighbour TOP, BOTTOM, LEFT or RIGHT of this piece's cell.
    bool CheackNeighbor(const Item* _item) const;
    // Starts the fall task towards `des` once the creation scale-in is over.
    void DropAnim(engine::Vec3 des, bool Create, bool side, Board* bd, std::function<void()> onComplete,
                  DROP_DIR drop_Dir);
    // The landing squash: 0.3 s in three steps, then the scale is exactly 1.
    void ListDropAnim(DROP_DIR drop_Dir);
    void ResetPosition();

    // Engine hooks mapped onto the designed ones.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerEnter(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override;

  protected:
    // Touches act only while the stage plays and waits for a move.
    bool TouchAllowed() const;

  private:
    engine::Task DropAnimTask(engine::Vec3 des, bool Create, bool side, Board* bd,
                              std::function<void()> onComplete, DROP_DIR drop_Dir);
};
