/*
 * Runs a monster from hungry to full, then through selection, flight, blast and rebirth. A tap on
 * a full monster selects it and switches the touch state; JellyMonDrop starts the flight, whose
 * end calls Land, and the blast's end calls BlastEnd, which destroys the old piece and generates a
 * new one. The selection and the flyer are class-wide, so one monster at a time can be either.
 * SyncAttempt and the attempt number carried by the callbacks keep state from one attempt out of
 * the next.
 */
#include "pieces/items/obstacles/JellyMon.h"

#include <string>

#include "engine/anim/SpriteAnimation.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/services/AbilityRunner.h"
#include "match/services/InGameDisplay.h"
#include "match/stage/enums/EnumTable.h"
#include "pieces/items/obstacles/ObstacleBurst.h"

namespace {

constexpr int kFullLook = 6;  // the full looks follow the six hungry ones

void Select(bool show) {
    if (InGameDisplay* display = InGameDisplay::Current())
        display->JellyMon_Select(show);
}

void SetTouch(TouchState state) {
    if (MatchManager* match = MatchManager::Instance())
        match->SetTouchState(state);
}

using piecefx::Attempt;

// The board atlas's frames of a colour: "item_JellyMon_<prefix><colour>_<n>" from 0 while they exist,
// ending on the hungry look so a finished animation rests on it.
JellyMon::Frames AtlasFrames(ColorType color, const char* prefix) {
    const std::string colour(EnumName(color));
    JellyMon::Frames frames;
    for (int n = 0;; ++n) {
        const engine::Sprite* s = engine::SpriteStore::Find("item_JellyMon_" + std::string(prefix) + colour +
                                                            "_" + std::to_string(n));
        if (!s)
            break;
        frames.push_back(s);
    }
    // Without numbered frames the list holds just this resting look; if that is missing too, it
    // stays empty.
    if (const engine::Sprite* rest = engine::SpriteStore::Find("item_JellyMon_" + colour))
        frames.push_back(rest);
    return frames;
}

}  // namespace

void JellyMon::ResetStatics() {
    m_BrustJellyMon = nullptr;
    JellyMon_Fly = false;
    m_FlyJellyMon = nullptr;
    s_attempt = Attempt();
}

// ResetStatics also records the current attempt number, so further calls within the same attempt
// change nothing.
void JellyMon::SyncAttempt() {
    if (s_attempt != Attempt())
        ResetStatics();
}

// Entry 0 belongs to RED and each next entry to the next colour value. The choice between template
// and atlas is made per colour, so a template may fill some lists and leave others empty.
std::vector<JellyMon::Frames> JellyMon::OwnFrames(bool fly) const {
    using List = Frames JellyMon::*;
    static constexpr List kEat[] = {&JellyMon::List_AnimSprite_1, &JellyMon::List_AnimSprite_2,
                                    &JellyMon::List_AnimSprite_3, &JellyMon::List_AnimSprite_4,
                                    &JellyMon::List_AnimSprite_5, &JellyMon::List_AnimSprite_6};
    static constexpr List kFly[] = {&JellyMon::List_FlyAnimSprite_1, &JellyMon::List_FlyAnimSprite_2,
                                    &JellyMon::List_FlyAnimSprite_3, &JellyMon::List_FlyAnimSprite_4,
                                    &JellyMon::List_FlyAnimSprite_5, &JellyMon::List_FlyAnimSprite_6};
    std::vector<Frames> table;
    int colour = static_cast<int>(ColorType::RED);
    for (List list : fly ? kFly : kEat) {
        const Frames& given = this->*list;
        table.push_back(given.empty() ? AtlasFrames(static_cast<ColorType>(colour), fly ? "Fly_" : "Eat_")
                                      : given);
        ++colour;
    }
    return table;
}

void JellyMon::OnCreate() {
    Item::OnCreate();
    if (List_FrameInfo.empty())
        List_FrameInfo = OwnFrames(false);
    if (List_FlyFrameInfo.empty())
        List_FlyFrameInfo = OwnFrames(true);
    // The template carries the frame player; without one the looks still change, unanimated.
    SpriteAnim = gameObject().GetComponentInChildren<engine::SpriteAnimation>(true);
    if (SpriteAnim) {
        SpriteAnim->playOnAwake = false;
        SpriteAnim->loop = false;
    }
    TouchEffect = gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
    for (engine::Transform* child : transform().Children())
        if (!TutorialEffect && child->gameObject().Name() == "TutorialEffect")
            TutorialEffect = &child->gameObject();
}

void JellyMon::Init(Board* board, ItemType type, ColorType color) {
    // Cleared before the base Init, so any SetSprite made during it picks the hungry look.
    m_EatCnt = 0;
    Item::Init(board, type, color);
    Item::JellyMonDrop = &JellyMon::JellyMonDrop;  // Item::ResetStatics forgets it
    // Must come before the selection test below, which would otherwise act on a monster selected
    // in an earlier attempt.
    SyncAttempt();
    // A pooled monster may come back mid-animation.
    Animation_Stop();
    // A selection waiting for a drop gives the board back; a flight only forgets it, its landing
    // restores the touch.
    if (m_BrustJellyMon && !JellyMon_Fly)
        Deselect();
    m_BrustJellyMon = nullptr;
    ShowHints(false);
    if (SpriteAnim)
        SpriteAnim->transform().SetLocalEulerAngles({0, 0, 0});
}

void JellyMon::Copy(Item* item) {
    if (auto* other = dynamic_cast<JellyMon*>(item))
        Copy(other->m_EatCnt);
}

// The copied count shows at once: 11 or more turns on the full look and hints, while 7 is only
// stored.
void JellyMon::Copy(int eatcnt) {
    m_EatCnt = eatcnt;
    FullCheck();
}

// The board never bursts a monster (its burst switch is off); should one be asked, it stays whole.
void JellyMon::Brust(Complete /*complete*/) {}

void JellyMon::FullCheck() {
    if (m_IsFull())
        SetFullSprite();
}

// The sprite and the frames use different indexes. A full monster given index 2 shows look 2 + 6 =
// 8, but its eating frames still come from entry 2, as there is one list per colour.
void JellyMon::SetSprite(int index) {
    Item::SetSprite(m_IsFull() ? index + kFullLook : index);
    if (SpriteAnim && index >= 0 && index < static_cast<int>(List_FrameInfo.size()))
        SpriteAnim->frames = List_FrameInfo[static_cast<size_t>(index)];
}

void JellyMon::ResetSprite() {
    Item::ResetSprite();
    if (SpriteAnim) {
        SpriteAnim->transform().SetLocalScale(engine::Vec3::One());
        SpriteAnim->transform().SetLocalEulerAngles({0, 0, 0});
    }
}

void JellyMon::ShowHints(bool show) {
    if (TutorialEffect)
        TutorialEffect->SetActive(show);
    if (TouchEffect) {
        TouchEffect->gameObject().SetActive(show);
        if (show)
            TouchEffect->Play();
        else
            TouchEffect->Stop(true);
    }
}

void JellyMon::SetFullSprite() {
    SetColor(m_Color);
    ShowHints(true);
}

void JellyMon::PlayFrames(const std::vector<Frames>& table, float fps, bool loop) {
    // Stopping clears animplay and restores the default speed and loop, so the new settings have
    // to follow it.
    Animation_Stop();
    animplay = true;
    // With no frame player animplay stays true, and the next Update ends the animation at once and
    // still runs FullCheck.
    if (!SpriteAnim)
        return;
    // Colour value 3 reads table entry 2. A colour outside the table keeps the frames already set.
    const int idx = static_cast<int>(m_Color) - 1;
    if (idx >= 0 && idx < static_cast<int>(table.size()))
        SpriteAnim->frames = table[static_cast<size_t>(idx)];
    SpriteAnim->framesPerSecond = fps;
    SpriteAnim->loop = loop;
    SpriteAnim->Play();
}

void JellyMon::Animation_play() {
    PlayFrames(List_FrameInfo, EatFramesPerSecond, false);
    obstacle::Sound("jellymon_eat");
}

void JellyMon::Animation_Fly() {
    PlayFrames(List_FlyFrameInfo, FlyFramesPerSecond, true);
}

void JellyMon::Animation_Stop() {
    // Cleared so that Update does not take a stopped animation for a finished one and run
    // FullCheck.
    animplay = false;
    if (!SpriteAnim)
        return;
    SpriteAnim->framesPerSecond = EatFramesPerSecond;
    SpriteAnim->loop = false;
    SpriteAnim->Stop();
}

// Polls for the end of an animation and runs FullCheck once for it, so a monster filled by its
// last bite gets its full look after the eating frames have played.
void JellyMon::Update() {
    if (!animplay || (SpriteAnim && SpriteAnim->IsPlaying()))
        return;
    animplay = false;
    FullCheck();
}

void JellyMon::Deselect() {
    Select(false);
    SetTouch(TouchState::Switching);
    m_BrustJellyMon = nullptr;
}

void JellyMon::OnTouchUp() {
    if (!TouchAllowed())
        return;
    SyncAttempt();
    Item::OnTouchUp();
    if (SwitchingTouch || !m_IsFull() || JellyMon_Fly)
        return;
    // Tapping any full monster while one is selected, the same or another, cancels the selection
    // instead of moving it.
    if (m_BrustJellyMon) {
        Deselect();
        return;
    }
    m_MatchMgr = MatchManager::Instance();
    m_MatchMgr->HintInit();
    Select(true);
    m_MatchMgr->SetTouchState(TouchState::JellyMonDrop);
    m_BrustJellyMon = this;
}

void JellyMon::OnHide() {
    // Back to the pool while selected or in the air: the board gets its touch and cover back and
    // no landing follows.
    if (m_FlyJellyMon == this) {
        // The tweens go first so that no landing is left to run. Clearing m_FlyJellyMon also makes
        // a blast that ends later return early from BlastEnd.
        engine::Tweens::KillTarget(this);
        m_FlyJellyMon = nullptr;
        JellyMon_Fly = false;
        Deselect();
    } else if (m_BrustJellyMon == this) {
        Deselect();
    }
}

void JellyMon::JellyMonDrop(Board* bd) {
    SyncAttempt();
    JellyMon* mon = m_BrustJellyMon;
    if (SwitchingTouch || JellyMon_Fly || !mon || !mon->m_Board || !bd || !bd->m_item || bd->IsEmptyPanel() ||
        bd->m_item->m_ItemType == ItemType::JellyMon)
        return;
    JellyMon_Fly = true;
    // Kept apart from the selection because Init of another monster clears m_BrustJellyMon, even
    // in mid-flight.
    m_FlyJellyMon = mon;
    mon->ShowHints(false);
    obstacle::Sound("jellymon_jump");
    Select(false);

    Board* from = mon->m_Board;
    // Start and goal get the same -1 offset in z, so the monster is already shifted when the move
    // begins.
    mon->transform().SetPosition(mon->transform().Position() + engine::Vec3{0, 0, -1});
    const engine::Vec3 goal = bd->GetBoardPos() + engine::Vec3{0, 0, -1};
    // Only a target with a smaller X keeps yaw 0: from X 5 to X 2 the sprite is unturned, while X
    // 5 (straight up or down) or X 7 mirrors it.
    if (mon->SpriteAnim)
        mon->SpriteAnim->transform().SetLocalEulerAngles(bd->X < from->X ? engine::Vec3{0, 0, 0}
                                                                         : engine::Vec3{0, MirrorYaw, 0});
    mon->Animation_Fly();

    engine::Tweens::KillTarget(mon);
    // Taken by value at take-off, so Land can tell whether the attempt has changed since.
    const int attempt = Attempt();
    // The scale rises to 1.5 in the first half second and returns to 1 in the second, while the
    // move takes the whole second, so the monster arrives at its normal size.
    engine::Tweens::Sequence()
        .Insert(0, engine::Tweens::Scale(mon, FlyScale, FlyScaleSeconds).SetEase(engine::Ease::OutCubic))
        .Insert(FlyScaleSeconds,
                engine::Tweens::Scale(mon, 1.f, FlyScaleSeconds).SetEase(engine::Ease::InCubic))
        .Insert(0, engine::Tweens::Move(mon, goal, FlySeconds).SetEase(engine::Ease::Linear))
        .SetLink(&mon->gameObject())
        .OnComplete([bd, from, attempt] { Land(bd, from, attempt); });
}

void JellyMon::Land(Board* bd, Board* from, int attempt) {
    JellyMon* mon = m_FlyJellyMon;
    if (Attempt() != attempt || !mon)
        return;  // the stage ended or restarted in the air
    // Only the flight flag ends here. m_FlyJellyMon stays set through the blast because BlastEnd
    // and OnHide still need to find the monster.
    JellyMon_Fly = false;
    // The board still waits for a move while the blast runs: no swap until the monster is made anew.
    SetTouch(TouchState::NotTouch);
    // Jam travels with the monster: leaving a jam cell spreads it to the landing cell.
    if (from->IsJamBoard)
        bd->JamPanelCreate(0);
    // Drawn once and passed on to BlastEnd, so the monster seen during the blast and the one
    // generated afterwards share a colour.
    const ColorType color = mon->GetRandomColor();
    mon->m_EatCnt = 0;
    mon->SetColor(color);
    auto blastEnd = [bd, color, attempt] { BlastEnd(bd, color, attempt); };
    // With no ability runner the end is called directly; otherwise the touch would stay blocked
    // and the old monster would never be replaced.
    if (AbilityRunner* abilities = mon->m_AbilityMgr ? mon->m_AbilityMgr : AbilityRunner::Current())
        abilities->Ability_JellyMon(bd, 1, blastEnd);
    else
        blastEnd();
}

void JellyMon::BlastEnd(Board* bd, ColorType color, int attempt) {
    JellyMon* mon = m_FlyJellyMon;
    if (Attempt() != attempt || !mon)
        return;
    // Both pointers are cleared before the piece is destroyed, so an OnHide during the destruction
    // matches neither and does not deselect again.
    m_FlyJellyMon = nullptr;
    m_BrustJellyMon = nullptr;
    SetTouch(TouchState::Switching);
    mon->Animation_Stop();
    // The home cell destroys the monster only while it still holds it; if the cell has another
    // item or none, the monster destroys itself and the cell is left alone.
    if (Board* home = mon->m_Board; home && home->m_item == mon)
        home->ItemDestroy();
    else
        mon->Destroy();
    bd->GenItem(ItemType::JellyMon, color, false, false);
}
