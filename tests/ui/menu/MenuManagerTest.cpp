/*
 * Checks the option menu: how its buttons fold out and in over time, how the music and effects
 * switches change the sound state, and which stage the start button asks for. Each test receives a
 * menu object that is still inactive and wakes it by activating it. Presses are direct calls to
 * the menu's methods, and their results are read back from the sound flags, the player record, the
 * stored preferences, the log of requests and the audio request list. Timed moves advance only
 * while engine frames are stepped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../UiFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/store/SecurityPlayerPrefs.h"
#include "ui/StageItemManager.h"
#include "ui/kit/UiKit.h"
#include "ui/menu/MenuManager.h"

namespace {

constexpr int kFps = 60;

// A menu of four buttons, the last two carrying the marks of the music and effects switches.
class MenuManagerTest : public uitest::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        sound = scene.CreateGameObject("SoundManager")->AddComponent<SoundManager>();
        engine::GameObject* go = scene.CreateGameObject("Menu");
        go->SetActive(false);  // filled in as the scene fills it, then woken
        menu = go->AddComponent<MenuManager>();
        for (int i = 0; i < 4; ++i)
            menu->m_OptionObjs.push_back(scene.CreateGameObject("Button" + std::to_string(i), go));
        for (const char* name : {"MusicOff", "EffectsOff"})
            menu->m_OptionCoverObjs.push_back(scene.CreateGameObject(name, go));
        for (const char* name : {"MusicOn", "EffectsOn"})
            menu->m_OptionCoverObjs2.push_back(scene.CreateGameObject(name, go));
    }
    // Rounds to the nearest whole number of frames: 0.12 s gives 7.2, so 7 steps, just past the
    // 0.1 s of button 1; 0.35 s gives 21 steps, past the 0.3 s of the last button.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * kFps + 0.5f); ++i)
            eng.Step();
    }
    std::vector<float> Heights() const {
        std::vector<float> out;
        for (const engine::GameObject* b : menu->m_OptionObjs)
            out.push_back(b->transform().LocalPosition().y);
        return out;
    }
    // Off and on marks of a switch (0 music, 1 effects).
    std::pair<bool, bool> Marks(int i) const {
        return {menu->m_OptionCoverObjs[i]->ActiveSelf(), menu->m_OptionCoverObjs2[i]->ActiveSelf()};
    }
    // Counts the play requests still in the list, so a caller must clear it first to count those
    // of a single press.
    int Plays(const std::string& clip) {
        const auto& r = eng.audio().SilentRequests();
        return static_cast<int>(std::count_if(r.begin(), r.end(), [&](const engine::AudioRequest& q) {
            return q.kind == engine::AudioRequest::Kind::Play && q.clip == clip;
        }));
    }

    SoundManager* sound = nullptr;
    MenuManager* menu = nullptr;
};

TEST_F(MenuManagerTest, ButtonsFoldOutOneStepApartAndFoldBackIn) {
    menu->gameObject().SetActive(true);
    menu->moveToOption();
    EXPECT_TRUE(menu->isOpen);
    // The first button is there at once; button i arrives after 0.1 * i s.
    EXPECT_FLOAT_EQ(Heights()[0], 120);
    EXPECT_LT(Heights()[1], 240);
    Run(0.12f);
    EXPECT_FLOAT_EQ(Heights()[1], 240);
    EXPECT_LT(Heights()[3], 480);
    // 7 + 12 frames come to about 0.32 s, past the 0.3 s that button 3 needs. Button i ends at 120
    // * (i + 1).
    Run(0.2f);
    EXPECT_EQ(Heights(), (std::vector<float>{120, 240, 360, 480}));

    menu->moveToOption();
    EXPECT_FALSE(menu->isOpen);
    EXPECT_FLOAT_EQ(Heights()[0], 0);
    Run(0.35f);
    EXPECT_EQ(Heights(), (std::vector<float>(4, 0)));

    // Re-enabling folds an open menu in.
    menu->moveToOption();
    Run(0.35f);
    menu->gameObject().SetActive(false);
    menu->gameObject().SetActive(true);
    // The flag must be down before any frame runs; the heights are compared only once the last
    // button has had time to arrive.
    EXPECT_FALSE(menu->isOpen);
    Run(0.35f);
    EXPECT_EQ(Heights(), (std::vector<float>(4, 0)));
}

// The flags are set before activation because waking is what copies them to the marks. One off and
// one on shows that each switch drives its own pair.
TEST_F(MenuManagerTest, MarksFollowTheSwitchesWhenTheMenuWakes) {
    sound->isBGM = false;
    sound->isEffect = true;
    menu->gameObject().SetActive(true);
    EXPECT_EQ(Marks(0), std::make_pair(true, false));
    EXPECT_EQ(Marks(1), std::make_pair(false, true));
}

TEST_F(MenuManagerTest, SwitchesStoreTheirKeyAndClickOnlyWhenHeard) {
    menu->gameObject().SetActive(true);
    struct Case {
        bool music;  // else the effects switch
        bool wasOn;
        int clicks;  // "button_click" starts
        int tunes;   // "intro_bgm" requests
    };
    const Case cases[] = {
        {false, true, 0, 0},  // effects off: silence, not even the click
        {false, false, 1, 0},
        {true, true, 1, 0},
        {true, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.music ? "music" : "effects") + (c.wasOn ? " on->off" : " off->on"));
        // The switch under test starts at wasOn while the other stays on, so a press of the music
        // switch is heard even when the music itself is off.
        sound->isEffect = c.music || c.wasOn;
        sound->isBGM = !c.music || c.wasOn;
        (c.music ? record().Bg_Snd : record().Effect_Snd) = c.wasOn;
        eng.audio().ClearSilentRequests();
        if (c.music)
            menu->BGSoundSetting();
        else
            menu->EffectSoundSetting();
        eng.Step();
        const bool nowOn = !c.wasOn;
        EXPECT_EQ(c.music ? sound->isBGM : sound->isEffect, nowOn);
        EXPECT_EQ(c.music ? record().Bg_Snd : record().Effect_Snd, nowOn);
        // The default of -1 tells a key that was never written from a stored 0.
        EXPECT_EQ(SecurityPlayerPrefs::GetInt(c.music ? "isBGM" : "isEffect", -1), nowOn ? 1 : 0);
        EXPECT_EQ(Marks(c.music ? 0 : 1), std::make_pair(!nowOn, nowOn));
        // The new effects state decides whether the click is heard: turning effects off gives 0
        // clicks, turning them on gives 1.
        EXPECT_EQ(Plays("button_click"), c.clicks);
        EXPECT_EQ(Plays("intro_bgm"), c.tunes);
    }
}

TEST_F(MenuManagerTest, StartPlaysTheNewestStageUnlessAllAreCleared) {
    auto* stages = scene.CreateGameObject("Stages")->AddComponent<StageItemManager>();
    menu->gameObject().SetActive(true);
    stages->TotalnowStage = 4;
    // TotalnowStage counts from 0 and the request from 1, so 4 asks for stage 5. No frame is
    // stepped, so only what is asked during the call itself is compared.
    menu->StartBtn();
    EXPECT_EQ(asked, (std::vector<std::string>{"background:5"}));
    asked.clear();
    stages->TotalnowStage = stages->LastStage;
    menu->StartBtn();
    EXPECT_TRUE(asked.empty());
}

}  // namespace
