#pragma once

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "ItemFixture.h"
#include "engine/audio/AudioTestBytes.h"
#include "foundation/sound/Sound.h"
#include "foundation/sound/SoundManager.h"
#include "match/board/MissionReport.h"
#include "pieces/panels/PanelFixture.h"

namespace obstacletest {

// Also records the single-piece bursts, each as its own code.
class ObstacleEffects : public itemtest::FakeEffects {
  public:
    static constexpr int kSpiral = -2;
    static constexpr int kDonut = -3;
    static constexpr int kTimeBomb = -100;  // minus the look index

    void SpiralEffect(engine::Vec3 pos) override { calls.push_back({pos, ColorType::None, kSpiral}); }
    void DonutEffect(engine::Vec3 pos) override { calls.push_back({pos, ColorType::None, kDonut}); }
    void TimeBombEffect(engine::Vec3 pos, int index) override {
        calls.push_back({pos, ColorType::None, kTimeBomb - index});
    }
};

// The piece fixture with the shipped templates, a look for every obstacle kind, the effects, a sound
// manager that knows every clip the obstacles play, and the goal reports recorded. The steps are
// dropped so a burst's own work is all that runs.
class ObstacleFixture : public itemtest::ItemFixture {
  protected:
    using Report = std::tuple<engine::GameObject*, MissionType, MissionKind>;
    static constexpr int kSecond = 60;
    static constexpr const char* kClips[] = {"defense_destroy", "spiral_destroy",   "combo1",
                                             "bear_destroy",    "timebomb_destroy", "timebomb_ticking",
                                             "object_down"};

    ObstacleFixture() {
        for (const char* kind : {"JellyBear", "TimeBomb", "Chameleon", "Key"})
            for (const char* colour : {"RED", "YELLOW", "GREEN", "BLUE", "PURPLE", "ORANGE"})
                itemtest::AddLook(std::string("item_") + kind + "_" + colour);
        for (const char* kind : {"Donut", "Spiral", "Misson_Food1", "Misson_Food2", "Misson_Food3",
                                 "Misson_Food4", "Misson_Food5", "Misson_Food6"})
            itemtest::AddLook(std::string("item_") + kind);
    }

    void SetUp() override {
        prefabs = ItemPrefabs::Build(paneltest::ShippedTemplates());  // the pieces' real switches
        ItemFixture::SetUp();
        match->m_DicStep.clear();
        SoundManager::ResetInstance();
        std::vector<std::shared_ptr<const engine::AudioClip>> clips;
        for (const char* name : {"defense_destroy", "spiral_destroy", "combo1", "bear_destroy",
                                 "timebomb_destroy", "timebomb_ticking", "object_down"}) {
            auto loaded = eng.audio().clips().Load(name, engine::audiotest::MakeWav(5));
            ASSERT_TRUE(loaded.clip) << loaded.error;
            clips.push_back(loaded.clip);
        }
        {
            engine::Scene::BuildScope build(scene);
            sound = scene.CreateGameObject("SoundManager")->AddComponent<SoundManager>();
            sound->m_soundList = clips;
        }
        sound->isEffect = true;
        effects = scene.CreateGameObject("Effects")->AddComponent<ObstacleEffects>();
        MissionReport::MissionApply = [this](engine::GameObject* obj, MissionType type, MissionKind kind) {
            reports.emplace_back(obj, type, kind);
        };
    }
    void TearDown() override { SoundManager::ResetInstance(); }

    // Engine time of the clip's last start (negative before the first): a clip starts at most once a
    // frame, so comparing it across a call tells whether the call started it.
    double LastStart(const std::string& clip) {
        const Sound* s = sound->FindSound(clip);
        return s ? s->m_playStartTime : -2;
    }
    std::vector<double> AllStarts() {
        std::vector<double> starts;
        for (const char* clip : kClips)
            starts.push_back(LastStart(clip));
        return starts;
    }

    SoundManager* sound = nullptr;
    ObstacleEffects* effects = nullptr;
    std::vector<Report> reports;
};

}  // namespace obstacletest
