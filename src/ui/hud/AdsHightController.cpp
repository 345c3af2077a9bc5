/*
 * Lowers its object by the banner height when enabled; the offset is 0 with IsAds off, ads removed
 * or no AdManager.
 */
#include "ui/hud/AdsHightController.h"

#include "engine/scene/GameObject.h"
#include "services/AdManager.h"
#include "ui/windows/WindowAds.h"

float AdsHightController::Offset() const {
    if (!IsAds || WindowAds::AdsRemoved())
        return 0;
    const AdManager* ads = AdManager::Instance();
    return ads ? ads->Banner_Height() : 0;
}

void AdsHightController::UpdateHight() {
    transform().SetLocalPosition({0, -Offset(), 0});
}
