/*
 * Runs the dance as a chain of tweens in which the end of each jump starts the next. Jump2Next
 * advances index, moves the node under that position and jumps there, and its completion calls
 * Jump2Next again; past the last position JumpRestart begins a new round. The arms swing on
 * endless loops of their own, which ArmShake replaces on every restart, and each jump adds a
 * single wave of the left arm.
 */
#include "levels/level1/Lv1MeiMeiVictory.h"

#include "core/MyPlaySound.h"
#include "effects/ParticleManager.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/Tweens.h"

namespace seaside {

namespace {

// A swing between two angles, `seconds` each way, repeated for ever.
sea::TweenRef Swing(sea::Node& arm, float first, float second, float seconds) {
    sea::SequenceRef seq = sea::Tweens::MakeSequence();
    seq.Append(sea::NodeTweens::DoLocalRotate(arm, {0, 0, first}, seconds));
    seq.Append(sea::NodeTweens::DoLocalRotate(arm, {0, 0, second}, seconds));
    seq.SetTarget(arm.GetHandle());
    // One loop holds both rotations, so 0.125 s each way makes 0.25 s a loop, or four loops a
    // second.
    return sea::TweenRef(seq).SetLoops(-1);
}

}  // namespace

void Lv1MeiMeiVictory::Register(sea::TypeRegistry& r) {
    r.Add<Lv1MeiMeiVictory, sea::Component>("Lv1MeiMeiVictory")
        .Field("posList", &Lv1MeiMeiVictory::posList)
        .Field("armLeft", &Lv1MeiMeiVictory::armLeft)
        .Field("armRight", &Lv1MeiMeiVictory::armRight)
        .Field("index", &Lv1MeiMeiVictory::index)
        .Field("power", &Lv1MeiMeiVictory::power)
        .Field("duration", &Lv1MeiMeiVictory::duration)
        .Method("Play", &Lv1MeiMeiVictory::Play)
        .Method("JumpRestart", &Lv1MeiMeiVictory::JumpRestart)
        .Method("Jump2Next", &Lv1MeiMeiVictory::Jump2Next)
        .Method("ArmShake", &Lv1MeiMeiVictory::ArmShake);
}

void Lv1MeiMeiVictory::Play() {
    ArmShake();
    // Jump2Next increments before it reads the list, so -1 leads to position 0.
    index = -1;
    ArmShake();
    Jump2Next();
    MyPlaySound::Play("笑声");
}

void Lv1MeiMeiVictory::JumpRestart() {
    index = -1;
    ArmShake();
    Jump2Next();
}

void Lv1MeiMeiVictory::Jump2Next() {
    if (posList.empty()) {
        // Nowhere to jump to: she only waves (a round without positions would never end).
        if (!warnedEmpty_) sea::Log::Error("Lv1MeiMeiVictory on '" + GetNode().Path() + "': posList is empty");
        // Keeps the error to one log entry, however often the dance is started.
        warnedEmpty_ = true;
        return;
    }
    index += 1;
    // With three positions, index 3 ends up here; JumpRestart sets it to -1 and calls back, and
    // that call takes position 0.
    if (index >= int(posList.size())) {
        JumpRestart();
        return;
    }
    sea::Node* spot = posList[size_t(index)].Get();
    // No jump starts in this case, so nothing calls Jump2Next again: the jumping stops while the
    // arms swing on.
    if (!spot) {
        sea::Log::Error("Lv1MeiMeiVictory on '" + GetNode().Path() + "': dance position " + std::to_string(index) +
                        " is gone");
        return;
    }
    sea::Node& self = GetNode();
    self.SetParent(spot, true);
    sea::Ref<Lv1MeiMeiVictory> me(this);
    // The callback holds a reference instead of a bare pointer, so a jump that completes after the
    // component is gone does nothing.
    jump_ = sea::NodeTweens::DoJump(self, spot->Position(), power, 1, duration).OnComplete([me] {
        if (Lv1MeiMeiVictory* m = me.Get()) m->Jump2Next();
    });
    if (ParticleManager* particles = ParticleManager::Instance()) particles->Show(self.Position(), "Star", nullptr, true);
    if (sea::Node* arm = armLeft.Get()) {
        // The wave is timed to fill the jump: with a duration of 1, it takes 0.5 s to reach 5
        // degrees and 0.5 s to reach -25. The previous wave is killed first so that two never turn
        // the arm at once.
        leftWave_.Kill();
        sea::SequenceRef wave = sea::Tweens::MakeSequence();
        wave.Append(sea::NodeTweens::DoLocalRotate(*arm, {0, 0, 5}, duration * 0.5f));
        wave.Append(sea::NodeTweens::DoLocalRotate(*arm, {0, 0, -25}, duration * 0.5f));
        leftWave_ = wave;
    }
}

void Lv1MeiMeiVictory::ArmShake() {
    // A restart replaces the swing: the swings never pile up however often the round restarts.
    leftShake_.Kill();
    rightShake_.Kill();
    if (sea::Node* arm = armLeft.Get()) leftShake_ = Swing(*arm, 5, -25, kSwing);
    if (sea::Node* arm = armRight.Get()) rightShake_ = Swing(*arm, -12, 25, kSwing);
}

}  // namespace seaside
