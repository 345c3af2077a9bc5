#include "match/board/ItemDrop.h"

#include "match/board/ItemMaker.h"

namespace {

// The maker's construction values, for pieces made without a maker (tools, tests).
constexpr float kCreateStartSpeed = 7.4f;
constexpr float kExistStartSpeed = 0.6f;

}  // namespace

void ItemDrop::Init() {
    const ItemMaker* maker = ItemMaker::Current();
    C_Speed = maker ? maker->CreateStartSpeed : kCreateStartSpeed;
    E_Speed = maker ? maker->ExistStartSpeed : kExistStartSpeed;
    Accel = 0;
    CreateDrop = false;
    FirstBoardDrop = true;
}
