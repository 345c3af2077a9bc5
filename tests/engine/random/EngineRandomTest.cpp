/*
 * Checks that an Engine seeded through its config gives two random streams, each equal to a
 * standalone Random with the same seed, even when their draws alternate.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/random/Random.h"

namespace {

TEST(RandomStreams, EngineSeedsBothStreamsAndKeepsThemApart) {
    engine::EngineConfig config;
    config.boardSeed = 1234;
    config.cosmeticSeed = 99;
    engine::Engine eng(std::make_unique<engine::HeadlessBackend>(1080, 1920), config);

    // Cosmetic draws in between (music picks, jitter) must not change the board's sequence.
    engine::Random reference(1234);
    engine::Random cosmeticReference(99);
    for (int i = 0; i < 40; ++i) {
        // Exact float equality is right here, as both sides run the same steps from the same seed.
        EXPECT_EQ(eng.CosmeticRandom().Range(0.0f, 1.0f), cosmeticReference.Range(0.0f, 1.0f));
        EXPECT_EQ(eng.BoardRandom().Range(0, 6), reference.Range(0, 6)) << "draw " << i;
    }
}

}  // namespace
