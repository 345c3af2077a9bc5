/*
 * Plays tween sequences by passing chosen time steps straight to the tween manager, then compares
 * object transforms and a log of fired callbacks. Each test builds a timeline from tweens,
 * intervals, callbacks or nested sequences, and the steps are picked to land inside a part,
 * exactly on a boundary or far past the end. Together they pin three things: where parts sit on
 * the timeline, when a part reads its start value, and which callbacks fire, in what order and how
 * often, under loops, jumps, completion and kills.
 */
#include "TweenFixture.h"

namespace engine {
namespace {

using SequenceTest = TweenFixture;
using Log = std::vector<std::string>;

// Linear easing makes the position proportional to elapsed time, so the expected mid-way values
// can be worked out by hand.
TweenHandle LinearX(GameObject* go, float x, float duration) {
    return Tweens::MoveX(go, x, duration).SetEase(Ease::Linear);
}

TEST_F(SequenceTest, InsertedCallbacksFireInTimeOrderEvenInOneBigStep) {
    Tweens::Sequence()
        .InsertCallback(0.3f, Logger("c"))
        .InsertCallback(0.1f, Logger("a"))
        .InsertCallback(0.2f, Logger("b"))
        .InsertCallback(0.0f, Logger("zero"))
        .OnComplete(Logger("complete"));
    tweens.Update(0.5f);
    EXPECT_EQ(log, (Log{"zero", "a", "b", "c", "complete"}));
}

// Steps of 0.25 are exact in binary, so the second update ends precisely on 0.5 and the third
// starts there. The callback must belong to just one of those two steps, or each loop would log it
// twice.
TEST_F(SequenceTest, CallbacksFireOnceWhenFramesLandExactlyOnThem) {
    SequenceHandle s = Tweens::Sequence().InsertCallback(0.5f, Logger("half")).AppendInterval(0.5f);
    s.SetLoops(2);
    for (int i = 0; i < 8; ++i)
        tweens.Update(0.25f);
    EXPECT_EQ(log, (Log{"half", "half"}));
}

// The second move starts from (10, 0, 0), where the first one landed, so at 1.5 s it is half done
// with y at 5. The next step runs 0.5 s past the end, and the position must still equal the target
// exactly.
TEST_F(SequenceTest, AppendedMovesChainFromWhereThePreviousEnded) {
    GameObject* go = Make();
    SequenceHandle s = Tweens::Sequence()
                           .Append(Tweens::Move(go, {10, 0, 0}, 1).SetEase(Ease::Linear))
                           .Append(Tweens::Move(go, {10, 10, 0}, 1).SetEase(Ease::Linear));
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
    tweens.Update(1.5f);
    ExpectNear(go->transform().Position(), {10, 5, 0});
    tweens.Update(1.0f);
    EXPECT_EQ(go->transform().Position(), Vec3(10, 10, 0));
    EXPECT_FALSE(s.IsActive());
}

// A single step has to land each part before the next one reads its start value. The relative move
// adds (10, 10, 0) to the first move's end, giving (20, 10, 0); read too early, it would start
// from the origin.
TEST_F(SequenceTest, OneStepOverTheWholeSequenceStillChains) {
    GameObject* go = Make();
    Tweens::Sequence()
        .Append(Tweens::Move(go, {10, 0, 0}, 1))
        .Append(Tweens::Move(go, {10, 10, 0}, 1).SetRelative())
        .Append(Tweens::Scale(go, 2.0f, 1));
    tweens.Update(10.0f);
    ExpectNear(go->transform().Position(), {20, 10, 0});
    EXPECT_EQ(go->transform().LocalScale(), Vec3(2, 2, 2));
}

TEST_F(SequenceTest, ChildTakesItsStartValueWhenTheSequenceReachesIt) {
    GameObject* go = Make();
    Tweens::Sequence().AppendInterval(1).Append(LinearX(go, 10, 1));
    tweens.Update(0.5f);
    // The object is moved while the interval is still running. The tween starts at 1 s from x = 4,
    // so half-way through, at 1.5 s, x is 4 + (10 - 4) / 2 = 7.
    go->transform().SetPosition({4, 0, 0});
    tweens.Update(1.0f);
    EXPECT_NEAR(go->transform().Position().x, 7, 1e-5f);
}

// Each prepend shifts whatever is already placed by 0.25 s, so times given earlier in the chain
// end up 0.5 s later. The insert at 0.25 becomes 0.75, and the callback appended at 1.5 becomes
// 2.0, which is also the total duration.
TEST_F(SequenceTest, PlacementsJoinInsertIntervalsAndPrepend) {
    GameObject* go = Make();
    GameObject* other = Make();
    SequenceHandle s = Tweens::Sequence()
                           .Append(LinearX(go, 10, 1))  // 0.5 .. 1.5 after prepends
                           .Join(Tweens::Scale(go, 3.0f, 1).SetEase(Ease::Linear))  // with it
                           .AppendInterval(0.5f)
                           .AppendCallback(Logger("after interval"))  // at 2.0
                           .Insert(0.25f, LinearX(other, 1, 0.25f))   // 0.75 .. 1.0
                           .PrependInterval(0.25f)
                           .Prepend(Tweens::MoveY(go, 2, 0.25f).SetEase(Ease::Linear));  // 0 .. 0.25
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
    tweens.Update(0.25f);
    EXPECT_EQ(go->transform().Position().y, 2.0f);
    EXPECT_EQ(go->transform().Position().x, 0.0f);
    tweens.Update(0.75f);  // t = 1.0
    // At 1.0 s the joined move and scale, which span 0.5 to 1.5, are half done: x is 5 and the
    // scale, going from 1 to 3, is 2. The inserted move has just ended on its target.
    EXPECT_NEAR(go->transform().Position().x, 5, 1e-5f);
    EXPECT_NEAR(go->transform().LocalScale().x, 2, 1e-5f);
    EXPECT_EQ(other->transform().Position().x, 1.0f);
    EXPECT_TRUE(log.empty());
    tweens.Update(0.99f);
    EXPECT_TRUE(log.empty());
    tweens.Update(0.01f);
    EXPECT_EQ(log, Log{"after interval"});
}

TEST_F(SequenceTest, ChildNoLongerRunsOnItsOwn) {
    GameObject* go = Make();
    TweenHandle child = LinearX(go, 10, 1);
    SequenceHandle s = Tweens::Sequence().Append(child);
    // With the parent paused, Play on the child must not move it. The later value of 5 after 0.5 s
    // of play shows that the child gained no time of its own meanwhile.
    s.Pause();
    child.Play();
    child.Kill();  // owned by the sequence: ignored
    tweens.Update(0.5f);
    EXPECT_EQ(go->transform().Position().x, 0.0f);
    EXPECT_TRUE(child.IsActive());
    s.Play();
    tweens.Update(0.5f);
    EXPECT_NEAR(go->transform().Position().x, 5, 1e-5f);
}

TEST_F(SequenceTest, StartedOrPlayingPartsCannotBeAdded) {
    GameObject* go = Make();
    TweenHandle running = LinearX(go, 10, 1);
    SequenceHandle s = Tweens::Sequence().AppendInterval(1);
    // This step puts both the free tween and the sequence s into play, which is what makes the
    // additions below refused. A refusal shows up as an unchanged duration.
    tweens.Update(0.1f);
    SequenceHandle fresh = Tweens::Sequence().Append(running);  // already playing on its own
    EXPECT_EQ(fresh.Duration(), 0.0f);
    s.Append(LinearX(go, 0, 5));  // s has started
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    SequenceHandle outer = Tweens::Sequence();
    SequenceHandle inner = Tweens::Sequence().AppendInterval(1);
    outer.Append(inner).Append(inner);  // the second is refused: inner already belongs to outer
    EXPECT_FLOAT_EQ(outer.Duration(), 1.0f);
    inner.AppendInterval(5);  // nested: locked
    EXPECT_FLOAT_EQ(inner.Duration(), 1.0f);
}

// The first move spans 0 to 1, the scale 1 to 2 and the second move 2 to 3, with callbacks at 0.1,
// 1, 1.5 and 3. The kill at 0.5 s must run the rest in timeline order, skip the callback that has
// already fired, and report the kill last. A second kill on the finished handle adds nothing.
TEST_F(SequenceTest, KillWithCompleteLandsEveryChildAndFiresTheRestOfTheCallbacksOnce) {
    GameObject* a = Make();
    GameObject* b = Make();
    int completes = 0;
    SequenceHandle s = Tweens::Sequence()
                           .Append(LinearX(a, 5, 1))
                           .InsertCallback(0.1f, Logger("early"))
                           .AppendCallback(Logger("first"))
                           .Append(Tweens::Scale(b, 3.0f, 1))
                           .Append(Tweens::Move(a, {5, 5, 0}, 1))
                           .InsertCallback(1.5f, Logger("second"))
                           .AppendCallback(Logger("last"))
                           .OnComplete([&] { ++completes; })
                           .OnKill(Logger("kill"));
    tweens.Update(0.5f);
    EXPECT_EQ(log, Log{"early"});
    s.Kill(true);
    ExpectNear(a->transform().Position(), {5, 5, 0});
    EXPECT_EQ(b->transform().LocalScale(), Vec3(3, 3, 3));
    EXPECT_EQ(log, (Log{"early", "first", "second", "last", "kill"}));
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(s.IsActive());
    s.Kill(true);
    tweens.Update(5.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(log.size(), 5u);
}

// Completing skips the 3 s delay but still plays the parts in order: x goes to 5, then the
// relative move takes 5 off again, giving 0. Treated as absolute, the second move would leave x at
// -5.
TEST_F(SequenceTest, CompleteBeforeTheFirstUpdateStillRunsEverything) {
    GameObject* a = Make();
    SequenceHandle s = Tweens::Sequence()
                           .InsertCallback(0, Logger("zero"))
                           .Append(LinearX(a, 5, 1))
                           .Append(LinearX(a, -5, 1).SetRelative())
                           .AppendCallback(Logger("end"))
                           .SetDelay(3);
    s.Complete();
    EXPECT_EQ(a->transform().Position().x, 0.0f);
    EXPECT_EQ(log, (Log{"zero", "end"}));
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheStartValues) {
    GameObject* go = Make();
    // Chained moves on one object: a new loop must show the first move's start, not the second's.
    SequenceHandle s = Tweens::Sequence()
                           .Append(Tweens::Move(go, {10, 0, 0}, 1).SetEase(Ease::Linear))
                           .Append(Tweens::Move(go, {10, 10, 0}, 1).SetEase(Ease::Linear))
                           .InsertCallback(0.5f, Logger("mid"))
                           .OnStepComplete(Logger("loop"))
                           .OnComplete(Logger("complete"));
    s.SetLoops(3, LoopType::Restart);
    EXPECT_FLOAT_EQ(s.Duration(), 6.0f);
    // 2.5 s is 0.5 s into the second loop, so the first move is half done at x = 5. A y of 0 shows
    // that the second move's effect from the first loop was undone.
    tweens.Update(2.5f);
    ExpectNear(go->transform().Position(), {5, 0, 0});
    tweens.Update(10.0f);
    EXPECT_EQ(go->transform().Position(), Vec3(10, 10, 0));
    EXPECT_EQ(log, (Log{"mid", "loop", "mid", "loop", "mid", "loop", "complete"}));
}

TEST_F(SequenceTest, YoyoLoopsPlayBackwardsAndCallbacksFireOnEachPass) {
    GameObject* go = Make();
    SequenceHandle s = Tweens::Sequence()
                           .Append(LinearX(go, 10, 1))
                           .Append(Tweens::Scale(go, 2.0f, 1).SetEase(Ease::Linear))
                           .InsertCallback(0.5f, Logger("a"))
                           .InsertCallback(1.5f, Logger("b"));
    s.SetLoops(2, LoopType::Yoyo);
    // One pass lasts 2 s, so 2.75 s is 0.75 s into the way back, at 2 - 0.75 = 1.25. The scale is
    // a quarter of the way from 1 to 2, and the first move has not begun to reverse. The callback
    // at 1.5 has been crossed twice and the one at 0.5 once.
    tweens.Update(2.75f);  // back at 1.25 of the timeline
    EXPECT_EQ(go->transform().Position().x, 10.0f);
    EXPECT_NEAR(go->transform().LocalScale().x, 1.25f, 1e-5f);
    EXPECT_EQ(log, (Log{"a", "b", "b"}));
    tweens.Update(1.25f);
    EXPECT_EQ(go->transform().Position().x, 0.0f);
    EXPECT_EQ(go->transform().LocalScale().x, 1.0f);
    EXPECT_EQ(log, (Log{"a", "b", "b", "a"}));
    EXPECT_FALSE(s.IsActive());
}

// Every MoveBy adds its own change to the position instead of writing an absolute value, so
// overlapping ones sum. After 0.25 s the three joined moves have added 0.5 in x, 1 in y and 3 in
// x. The shorter one ends at 0.5 s and its full 6 stays in the total, giving x = 1 + 2 + 6 = 9.
TEST_F(SequenceTest, MoveByTweensInOneSequenceAddUp) {
    GameObject* go = Make({1, 1, 0});
    Tweens::Sequence()
        .Append(Tweens::MoveBy(go, {2, 0, 0}, 1).SetEase(Ease::Linear))
        .Join(Tweens::MoveBy(go, {0, 4, 0}, 1).SetEase(Ease::Linear))
        .Join(Tweens::MoveBy(go, {6, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::MoveBy(go, {-1, -1, 0}, 1).SetEase(Ease::Linear));
    tweens.Update(0.25f);
    ExpectNear(go->transform().Position(), {1 + 0.5f + 3, 1 + 1, 0});
    tweens.Update(0.75f);
    ExpectNear(go->transform().Position(), {9, 5, 0});
    tweens.Update(1.0f);
    ExpectNear(go->transform().Position(), {8, 4, 0});
}

// These are three free tweens, not a sequence. The plain move must leave z alone, so the two
// offsets of 1.5 each survive beside x = 5.
TEST_F(SequenceTest, MoveByBlendsWithAPlainMoveRunningAlongside) {
    GameObject* go = Make();
    Tweens::MoveX(go, 10, 1).SetEase(Ease::Linear);
    Tweens::MoveBy(go, {0, 0, 3}, 1).SetEase(Ease::Linear);
    Tweens::MoveBy(go, {0, 0, 3}, 1).SetEase(Ease::Linear);
    tweens.Update(0.5f);
    ExpectNear(go->transform().Position(), {5, 0, 3});
}

// The inner sequence occupies 0.5 to 1.5 on the outer timeline, so at 1.0 s its move is half done.
// Its last callback and its completion both come before the outer callback placed at the same
// moment.
TEST_F(SequenceTest, NestedSequencePlaysInsideItsParent) {
    GameObject* go = Make();
    SequenceHandle inner = Tweens::Sequence()
                               .Append(LinearX(go, 4, 1))
                               .AppendCallback(Logger("inner end"))
                               .OnComplete(Logger("inner complete"));
    SequenceHandle outer = Tweens::Sequence()
                               .AppendCallback(Logger("outer start"))
                               .AppendInterval(0.5f)
                               .Append(inner)
                               .AppendCallback(Logger("outer end"));
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    tweens.Update(1.0f);
    EXPECT_NEAR(go->transform().Position().x, 2, 1e-5f);
    EXPECT_EQ(log, Log{"outer start"});
    tweens.Update(1.0f);
    EXPECT_EQ(go->transform().Position().x, 4.0f);
    EXPECT_EQ(log, (Log{"outer start", "inner end", "inner complete", "outer end"}));
    EXPECT_FALSE(inner.IsActive());
}

// The child's delay counts towards the length of the sequence, 0.5 + 1 = 1.5 s, and OnStart waits
// until that delay has passed. At 1.0 s the move itself has run for 0.5 s, hence x = 5.
TEST_F(SequenceTest, ChildCallbacksAndDelayInsideASequence) {
    GameObject* go = Make();
    SequenceHandle s = Tweens::Sequence().Append(
        LinearX(go, 10, 1).SetDelay(0.5f).OnStart(Logger("start")).OnComplete(Logger("child complete")));
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    tweens.Update(0.25f);
    EXPECT_TRUE(log.empty());
    tweens.Update(0.75f);
    EXPECT_NEAR(go->transform().Position().x, 5, 1e-5f);
    EXPECT_EQ(log, Log{"start"});
    tweens.Update(0.5f);
    EXPECT_EQ(log, (Log{"start", "child complete"}));
}

TEST_F(SequenceTest, CallbackMayKillItsOwnSequence) {
    GameObject* go = Make();
    // Declared before it is assigned so that the callback, which captures by reference, finds the
    // finished handle when it runs.
    SequenceHandle s;
    s = Tweens::Sequence()
            .Append(LinearX(go, 10, 1))
            .InsertCallback(0.5f,
                            [&] {
                                log.push_back("stop");
                                s.Kill();
                            })
            .InsertCallback(0.6f, Logger("never"))
            .OnComplete(Logger("never complete"));
    // One step covers both callbacks, so the kill at 0.5 has to stop the walk along the timeline
    // before it reaches 0.6. A plain kill does not count as completion.
    tweens.Update(1.0f);
    EXPECT_EQ(log, Log{"stop"});
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(SequenceTest, RestartAndGotoMoveTheWholeTimeline) {
    GameObject* go = Make();
    SequenceHandle s = Tweens::Sequence()
                           .Append(LinearX(go, 10, 1))
                           .Append(LinearX(go, 20, 1))
                           .InsertCallback(0, Logger("zero"));
    tweens.Update(1.5f);
    EXPECT_NEAR(go->transform().Position().x, 15, 1e-5f);
    // Jumping back from the second move to 0.5 s must undo that move and show the first one half
    // done. The log ends with just two entries, one from the first run and one after Restart, so
    // the jump itself fired nothing.
    s.Goto(0.5f);
    EXPECT_NEAR(go->transform().Position().x, 5, 1e-5f);
    s.Restart();
    EXPECT_EQ(go->transform().Position().x, 0.0f);
    tweens.Update(0.5f);
    EXPECT_NEAR(go->transform().Position().x, 5, 1e-5f);
    EXPECT_EQ(log, (Log{"zero", "zero"}));
}

}  // namespace
}  // namespace engine
