/*
 * Gives the sound tests a complete engine that needs no audio device and that they move forward
 * one frame at a time. SetUp clears the static state, opens the store, installs the log sink and
 * then loads the clips; TearDown puts the sink back before clearing the statics again. Playing
 * shows what sounds now, Requests what was asked of the backend since the engine was made, and
 * Logged what was written.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTestBytes.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Scene.h"
#include "foundation/core/Util.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/store/SecurityPlayerPrefs.h"
#include "foundation/store/StoreTestFixture.h"

// An engine with the silent audio backend, a settings store in a fresh temporary folder, the log gate
// open and captured, and a few clips in memory: "pop" (0.5 s), "loop" (1 s) and three tunes of 2 s.
class SoundTest : public ::testing::Test {
  protected:
    using Kind = engine::AudioRequest::Kind;

    void SetUp() override {
        ResetStatics();
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/threematch_sound_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        ASSERT_TRUE(eng.settings().Open(m_dir));
        ASSERT_EQ(SecurityPlayerPrefs::Configure(TestStoreSettings()), "");
        // Has to come after ResetStatics, which closes these switches.
        Util::Debug::bLogWarning = true;
        Util::Debug::bLogError = true;
        m_oldSink = engine::EngineLog::SetSink([this](engine::LogLevel level, std::string_view m) {
            // Info lines are left out, so a test that counts the captured lines sees only warnings
            // and errors.
            if (level >= engine::LogLevel::Warning)
                logged.emplace_back(m);
        });
        for (const auto& [name, seconds] :
             {std::pair{"pop", 0.5}, {"loop", 1.0}, {"tune_a", 2.0}, {"tune_b", 2.0}, {"tune_c", 2.0}}) {
            auto loaded = eng.audio().clips().Load(name, engine::audiotest::MakeWav(seconds));
            ASSERT_TRUE(loaded.clip) << loaded.error;
            // The engine's clip store has the clip by name already; this list is what MakeManager
            // gives to the manager.
            clips.push_back(loaded.clip);
        }
        eng.Step();
    }
    void TearDown() override {
        engine::EngineLog::SetSink(m_oldSink);
        ResetStatics();
        std::error_code ec;
        // The overload with an error code does not throw, so a failed clean-up cannot fail the
        // test.
        std::filesystem::remove_all(m_dir, ec);
    }
    // These statics outlive a fixture, so they are cleared at both ends of a test, along with the
    // files it mounted.
    static void ResetStatics() {
        SoundManager::ResetInstance();
        SecurityPlayerPrefs::ResetStatics();
        Util::Debug::ResetStatics();
        engine::Resources::UnmountAll();
    }

    // A manager as the scene builds it: the clip list is in place before it wakes.
    SoundManager* MakeManager() {
        // Holds back waking until the scope is left at the return, so the list can be set after
        // AddComponent and the caller still gets a manager that is awake.
        engine::Scene::BuildScope build(scene);
        auto* manager = scene.CreateGameObject("SoundManager")->AddComponent<SoundManager>();
        manager->m_soundList = clips;
        return manager;
    }
    // One step counts as 1/60 s, so 15 steps are 0.25 s.
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            eng.Step();
    }
    // Sources of the manager playing the clip, oldest in the in-use list first.
    std::vector<engine::AudioSource*> Playing(const SoundManager& m, const std::string& clip) const {
        std::vector<engine::AudioSource*> out;
        // Sources still listed as in use may already have stopped, so each is also asked whether
        // it is playing.
        for (engine::AudioSource* s : m.UsedAudioSources())
            if (s->IsPlaying() && s->Clip() && s->Clip()->Name() == clip)
                out.push_back(s);
        return out;
    }
    int Requests(Kind kind, const std::string& clip) {
        int n = 0;
        for (const auto& r : eng.audio().SilentRequests())
            n += r.kind == kind && r.clip == clip;
        return n;
    }
    bool Logged(const std::string& line) const {
        for (const auto& l : logged)
            if (l == line)
                return true;
        return false;
    }

    // Declared before scene, because members are initialised in declaration order and scene is
    // made from eng.
    engine::Engine eng{std::make_unique<engine::HeadlessBackend>(1080, 1920)};
    engine::Scene& scene = eng.CreateEmptyScene("t");
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
    std::vector<std::string> logged;

  private:
    std::filesystem::path m_dir;
    engine::EngineLog::Sink m_oldSink;
};
