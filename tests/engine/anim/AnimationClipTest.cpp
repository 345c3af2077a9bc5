/*
 * Checks how clips are built, parsed and stored, starting from single tracks and working up to
 * files. Clips made in code pin down key interpolation, event order and length; the same rules are
 * then met through JSON, where a parse returns either a clip or an error text naming the faulty
 * place. The last test goes through the clip store, which is reached by static calls and so
 * outlives a test. It therefore clears the store before and after its work and unmounts its text
 * files at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationClipStore.h"
#include "engine/resource/Resources.h"

namespace engine {
namespace {

// Keys appear in both accepted forms, pairs and time/value objects. The alpha keys and the events
// are out of time order on purpose, so the loading test can tell that parsing sorts them.
constexpr const char* kPopupClose = R"({
  "name": "Popup_close", "length": 0.4, "loop": false,
  "tracks": [
    {"path": "panel", "property": "scale", "keys": [[0, 1], [0.3, 1.1], [0.4, 0]]},
    {"property": "alpha", "interpolation": "step", "keys": [{"time": 0.2, "value": 0}, {"time": 0, "value": 1}]},
    {"property": "rotation.z", "keys": [[0, 0]]}
  ],
  "events": [{"time": 0.4, "name": "Popup_pop"}, {"time": 0.1, "name": "Popup_sound"}]
})";

TEST(AnimationClipTest, TrackKeysInterpolateLinearlyOrStepAndHoldOutsideTheirRange) {
    AnimationTrack track(AnimatedProperty::PositionX);
    EXPECT_FLOAT_EQ(track.Evaluate(1), 0.0f) << "no keys";
    // Four calls leave three keys, sorted by time: 0 gives 0, 1 gives 20 and 2 gives 0.
    track.Key(1, 10).Key(0, 0).Key(2, 0).Key(1, 20);  // the second key at 1 replaces the first
    ASSERT_EQ(track.Keys().size(), 3u);
    struct Case {
        float t, linear, step;
    };
    // At 0.25 linear gives 0.25 * 20 = 5, while step still holds the key at 0. At 1.5 linear is
    // halfway from 20 down to 0, so 10, and step holds 20. Times -1 and 9 lie outside the keys and
    // take the first and last value.
    for (const Case c :
         {Case{-1, 0, 0}, Case{0.25f, 5, 0}, Case{1, 20, 20}, Case{1.5f, 10, 20}, Case{9, 0, 0}}) {
        // The mode is read at evaluation, so one track can be switched back and forth without
        // adding its keys again.
        track.interpolation = Interpolation::Linear;
        EXPECT_FLOAT_EQ(track.Evaluate(c.t), c.linear) << "linear at " << c.t;
        track.interpolation = Interpolation::Step;
        EXPECT_FLOAT_EQ(track.Evaluate(c.t), c.step) << "step at " << c.t;
    }
}

TEST(AnimationClipTest, LengthIsTheSetOneOrTheLastKeyOrEvent) {
    AnimationClip clip("c");
    clip.AddTrack(AnimatedProperty::ScaleX).Key(0, 0).Key(0.5f, 1);
    EXPECT_FLOAT_EQ(clip.Length(), 0.5f);
    // The latest event, at 0.8, lies past the last key at 0.5 and so decides the length. Two
    // events share that time to show that sorting is stable.
    clip.AddEvent(0.8f, "late").AddEvent(0.2f, "early").AddEvent(0.8f, "later");
    EXPECT_FLOAT_EQ(clip.Length(), 0.8f);
    ASSERT_EQ(clip.Events().size(), 3u);
    EXPECT_EQ(clip.Events()[0].name, "early");
    EXPECT_EQ(clip.Events()[1].name, "late");
    EXPECT_EQ(clip.Events()[2].name, "later") << "equal times keep the order added";
    // An explicit length wins over the derived 0.8.
    clip.SetLength(2);
    EXPECT_FLOAT_EQ(clip.Length(), 2.0f);
}

TEST(AnimationClipTest, LoadsAClipFromJson) {
    std::string error;
    const auto clip = AnimationClip::FromJson(kPopupClose, &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->Name(), "Popup_close");
    EXPECT_FLOAT_EQ(clip->Length(), 0.4f);
    EXPECT_FALSE(clip->Loop());
    ASSERT_EQ(clip->Tracks().size(), 3u);

    const AnimationTrack& scale = clip->Tracks()[0];
    EXPECT_EQ(scale.property, AnimatedProperty::Scale);
    EXPECT_EQ(scale.path, "panel");
    // 0.35 is halfway between the keys at 0.3 and 0.4, so the value is halfway from 1.1 to 0,
    // which is 0.55.
    EXPECT_NEAR(scale.Evaluate(0.35f), 0.55f, 1e-5f);

    const AnimationTrack& alpha = clip->Tracks()[1];
    // A property name that is not one of the built-in transform ones still loads. It becomes a
    // Float track and keeps its name, by which a target can be found at play time.
    EXPECT_EQ(alpha.property, AnimatedProperty::Float);
    EXPECT_EQ(alpha.name, "alpha");
    EXPECT_EQ(alpha.interpolation, Interpolation::Step);
    // Time 0.1 lies before the key at 0.2, so step holds the 1 set at time 0. If the keys stayed
    // in file order, the 0 would come first.
    EXPECT_FLOAT_EQ(alpha.Evaluate(0.1f), 1.0f) << "keys given out of order are sorted";
    EXPECT_EQ(clip->Tracks()[2].property, AnimatedProperty::RotationZ);

    ASSERT_EQ(clip->Events().size(), 2u);
    EXPECT_EQ(clip->Events()[0].name, "Popup_sound");
    EXPECT_FLOAT_EQ(clip->Events()[1].time, 0.4f);
}

// Each text breaks one rule, and the error must contain the given fragment, not match it whole.
// Wording can change freely as long as the path to the bad element, such as tracks[0].keys, stays
// in the message.
TEST(AnimationClipTest, MalformedJsonGivesAnErrorNamingThePlace) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    // The cases run from broken syntax through clip fields and tracks to events. Two are less
    // plain: an event at 0.6 in a clip of set length 0.5 is refused rather than cut off, and 1e300
    // is a valid JSON number but too large for a float key value.
    const Case cases[] = {
        {"", "invalid JSON"},
        {R"({"name": "a", "tracks": [)", "invalid JSON"},
        {R"([1, 2])", "expected an object"},
        {R"({"length": 1})", "\"name\""},
        {R"({"name": ""})", "\"name\""},
        {R"({"name": "a", "length": -1})", "a'.length"},
        {R"({"name": "a", "length": "long"})", "a'.length"},
        {R"({"name": "a", "loop": 1})", "loop"},
        {R"({"name": "a", "tracks": {}})", "tracks"},
        {R"({"name": "a", "tracks": [{"keys": [[0, 1]]}]})", "tracks[0]: \"property\""},
        {R"({"name": "a", "tracks": [{"property": "scale"}]})", "tracks[0].keys"},
        {R"({"name": "a", "tracks": [{"property": "scale", "keys": []}]})", "tracks[0].keys"},
        {R"({"name": "a", "tracks": [{"property": "scale", "keys": [[0, 1], [1]]}]})", "keys[1]"},
        {R"({"name": "a", "tracks": [{"property": "scale", "keys": [["0", 1]]}]})", "keys[0][0]"},
        {R"({"name": "a", "tracks": [{"property": "scale", "keys": [[-0.5, 1]]}]})", "keys[0][0]"},
        {R"({"name": "a", "tracks": [{"property": "x", "keys": [{"time": 0}]}]})", "keys[0]"},
        {R"({"name": "a", "tracks": [{"property": "x", "interpolation": "cubic", "keys": [[0, 1]]}]})",
         "interpolation"},
        {R"({"name": "a", "tracks": [{"property": "x", "path": 3, "keys": [[0, 1]]}]})", "path"},
        {R"({"name": "a", "events": [{"time": 0.1}]})", "events[0]: \"name\""},
        {R"({"name": "a", "events": [{"name": "e"}]})", "events[0]"},
        {R"({"name": "a", "events": "e"})", "events"},
        {R"({"name": "a", "length": 0.5, "events": [{"time": 0.6, "name": "late"}]})", "past the length"},
        {R"({"name": "a", "tracks": [{"property": "x", "keys": [[0, 1e300]]}]})", "keys[0][1]"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AnimationClip::FromJson(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.text << " -> " << error;
    }
    // The error pointer is optional, so a failing parse must not write through null.
    EXPECT_FALSE(AnimationClip::FromJson("{", nullptr)) << "no error string wanted";
}

TEST(AnimationClipTest, ListFromJsonTakesAClipsArrayOrOneClip) {
    std::string error;
    const auto list = AnimationClip::ListFromJson(
        R"({"clips": [{"name": "open", "events": [{"time": 0, "name": "o"}]}, {"name": "idle", "loop": true}]})",
        &error);
    ASSERT_TRUE(list) << error;
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].Events().size(), 1u);
    EXPECT_TRUE((*list)[1].Loop());

    // A document without a "clips" array is read as one clip and comes back as a list holding it.
    const auto single = AnimationClip::ListFromJson(kPopupClose, &error);
    ASSERT_TRUE(single) << error;
    EXPECT_EQ(single->front().Name(), "Popup_close");

    // The first entry is valid, but the second has no name, so the whole list is refused and the
    // error gives the index of the bad entry.
    EXPECT_FALSE(AnimationClip::ListFromJson(R"({"clips": [{"name": "ok"}, {"loop": true}]})", &error));
    EXPECT_NE(error.find("clips[1]"), std::string::npos) << error;
    EXPECT_FALSE(AnimationClip::ListFromJson(R"({"clips": 4})", &error));
}

TEST(AnimationClipTest, StoreLoadsFilesAllOrNothing) {
    AnimationClipStore::Clear();
    // The two adjacent literals join into one JSON text with two clips.
    Resources::MountText("anim/popup.json", R"({"clips": [{"name": "Popup_open"}, )"
                                            R"({"name": "Popup_close", "length": 0.4}]})");
    // The good clip comes before the bad one, so a loader that stored clips while parsing would
    // leave Broken_ok behind.
    Resources::MountText("anim/broken.json", R"({"clips": [{"name": "Broken_ok"}, {"name": 5}]})");
    std::string error;
    EXPECT_TRUE(AnimationClipStore::LoadFile("anim/popup.json", &error)) << error;
    ASSERT_TRUE(AnimationClipStore::Find("Popup_close"));
    EXPECT_FLOAT_EQ(AnimationClipStore::Find("Popup_close")->Length(), 0.4f);

    EXPECT_FALSE(AnimationClipStore::LoadFile("anim/broken.json", &error));
    EXPECT_NE(error.find("anim/broken.json"), std::string::npos) << error;
    EXPECT_FALSE(AnimationClipStore::Find("Broken_ok")) << "a bad file adds nothing";
    EXPECT_FALSE(AnimationClipStore::LoadFile("anim/missing.json", &error));

    // The handle taken here must keep the clip alive by itself, since Clear drops the store's own
    // hold on it. Code that is still playing a clip can rely on this.
    const auto held = AnimationClipStore::Find("Popup_open");
    AnimationClipStore::Clear();
    EXPECT_FALSE(AnimationClipStore::Find("Popup_open"));
    EXPECT_EQ(held->Name(), "Popup_open") << "a clip handed out outlives the store entry";
    Resources::UnmountAll();
}

}  // namespace
}  // namespace engine
