#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/UILabel.h"
#include "foundation/startup/GameEvent.h"

// Shows one text id in the current language on a label, and again whenever ChangeCall is raised.
class TextLocalization : public engine::Component {
  public:
    engine::Ref<engine::UILabel> Text;  // found on the same object when not set
    int TextIndex = 0;                  // text id (set per label)

    // Raised by the language window after a change; every enabled TextLocalization listens.
    static inline GameEvent ChangeCall;

    void OnEnable() override;
    void OnDisable() override { Unsubscribe(); }
    void OnDestroy() override { Unsubscribe(); }
    // Shows the text again and re-applies the font when the object carries a FontManager.
    void Change();

    // Drops every listener (tests).
    static void ResetStatics() { ChangeCall.Clear(); }

  private:
    void Show();
    void Unsubscribe();

    GameEvent::Token m_token = 0;  // 0 while not listening
};
