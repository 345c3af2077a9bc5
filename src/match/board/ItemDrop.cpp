/*
 * Moves a piece frame by frame to its target and decides whether its speed carries over into the
 * next fall. Co_ItemDrop takes the speed from Advance and stops when Arrive reports the target
 * crossed or a distance limit is met. Speeds, Accel and the two flags outlive a single call, so a
 * piece dropping through several cells keeps gaining speed until Init resets them.
 */
#include "match/board/ItemDrop.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "foundation/sound/SoundManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/board/ItemMaker.h"

namespace {

// The maker's construction values, for pieces made without a maker (tools, tests).
constexpr float kCreateStartSpeed = 7.4f;
constexpr float kExistStartSpeed = 0.6f;
constexpr float kCreateAccel = 0.04f;
constexpr float kExistAccel = 0.07f;
constexpr float kMaxSpeed = 16;

struct Tuning {
    float createAccel, existAccel, maxSpeed;
};

// Read on every Advance, so a change to the maker's values affects falls already under way.
Tuning CurrentTuning() {
    const ItemMaker* maker = ItemMaker::Current();
    return maker ? Tuning{maker->CreateAccel, maker->ExistAccel, maker->MaxSpeed}
                 : Tuning{kCreateAccel, kExistAccel, kMaxSpeed};
}

float Length(engine::Vec3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

}  // namespace

void ItemDrop::Init() {
    const ItemMaker* maker = ItemMaker::Current();
    C_Speed = maker ? maker->CreateStartSpeed : kCreateStartSpeed;
    E_Speed = maker ? maker->ExistStartSpeed : kExistStartSpeed;
    Accel = 0;
    CreateDrop = false;
    FirstBoardDrop = true;
}

// Tests for crossing rather than equality, since a frame can step past the target: falling in
// direction U to y = 2, a piece at 1.9 has arrived and is then set back to 2.
bool ItemDrop::Arrive(DROP_DIR dir, engine::Vec3 pos, engine::Vec3 des) {
    switch (dir) {
        case DROP_DIR::U:
            return pos.y <= des.y;
        case DROP_DIR::D:
            return pos.y >= des.y;
        case DROP_DIR::L:
            return pos.x >= des.x;
        case DROP_DIR::R:
            return pos.x <= des.x;
        default:
            return false;
    }
}

float ItemDrop::Advance(bool side) {
    const Tuning t = CurrentTuning();
    const float diagonal = side ? kDiagonal : 1.f;
    if (CreateDrop) {
        // Accel itself grows with each call, once per frame. With the fallback values a created
        // piece goes from 7.4 to 7.44, 7.52 and 7.64.
        Accel += t.createAccel * diagonal;
        C_Speed = std::min(C_Speed + Accel, t.maxSpeed);
        return C_Speed;
    }
    if (FirstBoardDrop) {
        Accel += t.existAccel * diagonal;
        E_Speed = std::min(E_Speed + Accel, t.maxSpeed);
        return E_Speed;
    }
    // After the first cell the gain per frame is constant, and side no longer matters.
    E_Speed = std::min(E_Speed + t.existAccel, t.maxSpeed);
    return E_Speed;
}

engine::Task ItemDrop::Co_ItemDrop(Item* item, engine::Vec3 des, bool Create, bool side, Board* bd,
                                   std::function<void()> onComplete, DROP_DIR drop_Dir) {
    if (Create)
        CreateDrop = true;
    engine::Transform& tr = item->transform();
    const engine::Vec3 start = tr.Position();
    const engine::Vec3 delta = des - start;
    const float length = Length(delta);
    // A zero length would divide by zero, so the direction becomes zero.
    const engine::Vec3 dir = length > 0 ? delta * (1.f / length) : engine::Vec3{0, 0, 0};
    while (true) {
        const float speed = Advance(side);
        tr.SetPosition(tr.Position() + dir * (engine::Engine::Current().DeltaTime() * speed));
        const engine::Vec3 pos = tr.Position();
        const float away = Length(des - pos);
        // A zero-length fall has nothing to cross.
        if (length <= 0 || Arrive(drop_Dir, pos, des) || away > kLostDistance ||
            (!bd && away <= kWarpDistance))
            break;
        co_await engine::NextFrame{};
    }
    engine::Vec3 end = des;
    // A Rainbow piece keeps its own depth instead of taking the target's.
    if (item->m_ItemType == ItemType::Rainbow)
        end.z = tr.Position().z;
    tr.SetPosition(end);

    if (!bd) {
        Init();
    } else if (bd->CheckLastDrop()) {
        if (SoundManager* sound = SoundManager::Instance())
            sound->PlayEffect("drop", false, 0.5f, 3);
        item->ListDropAnim(drop_Dir);
        Init();
    } else {
        // The piece falls on, so its speed is kept. A created piece restarts from the initial
        // values if any cell it would move to next is occupied.
        FirstBoardDrop = false;
        if (CreateDrop) {
            const std::vector<Board*> next = bd->GravityReference();
            if (std::any_of(next.begin(), next.end(), [](const Board* b) { return b->m_item != nullptr; }))
                Init();
        }
    }
    // Called last, so a fall started from the callback finds the position and speeds already
    // settled.
    if (onComplete)
        onComplete();
}
