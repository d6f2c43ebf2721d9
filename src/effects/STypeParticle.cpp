/*
 * Lays one vertical tween and a chain of horizontal ones over the same slot, so it traces an S
 * while falling. Play first clears the routines and tweens of an earlier run, then calls Reset,
 * which has to precede the moves because the swings read posOld and offsetX. Two routines control
 * emission, one starting it on the next frame and one stopping it later.
 */
#include "effects/STypeParticle.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/tween/NodeTweens.h"

namespace seaside {

void STypeParticle::OnCreated() {
    if (slot) sea::ParticleSystem::StopAllUnder(*slot, true);
}

void STypeParticle::OnFirstFrame() {
    // Systems below may play on their own activation, which comes after this node's creation.
    if (!played_ && slot) sea::ParticleSystem::StopAllUnder(*slot, true);
}

void STypeParticle::Play() {
    if (!slot || !pos1 || !pos2) {
        sea::Log::Error("STypeParticle on '" + GetNode().Path() + "': slot, pos1 and pos2 are required");
        return;
    }
    // Tells OnFirstFrame to leave the systems alone when Play was called before it.
    played_ = true;
    // A replay starts over: the previous moves and the pending stop would fight the new ones.
    sea::Engine::Get().StopRoutines(*this);
    sea::NodeTweens::DoKill(*slot);
    ParticlePlay(false);  // emission restarts on the next frame, from pos1
    Reset();
    ToBottom(time, 0);
    if (waveCount > 0) {
        // Each swing lasts h, so that all of them together fill the descent: a time of 2 with 2
        // waves gives h = 0.5 and swings starting at 0, 0.5, 1 and 1.5 s.
        const float h = time * 0.5f / float(waveCount);
        for (int i = 0; i < waveCount; ++i) {
            ToRight(h, float(2 * i) * h);
            ToLeft(h, float(2 * i + 1) * h);
        }
    }
    // With a time of 2 the slot arrives after 2 s and emission ends after 4 s.
    sea::StartRoutine(*this, StopAfter(2 * time));
}

void STypeParticle::Reset() {
    if (!slot || !pos1 || !pos2) return;
    posOld = pos1->Position();
    // Keeps its sign: with pos2 to the left of pos1, ToRight swings left first, and with equal x
    // there is no swing.
    offsetX = pos2->Position().x - pos1->Position().x;
    slot->SetPosition(posOld);
    sea::StartRoutine(*this, StartNextFrame());
}

sea::Routine STypeParticle::StartNextFrame() {
    co_await sea::NextFrame{};
    ParticlePlay(true);
}

sea::Routine STypeParticle::StopAfter(float seconds) {
    co_await sea::WaitSeconds{seconds};
    ParticlePlay(false);
}

void STypeParticle::MoveY(float y, float seconds, float delay) {
    if (!slot) return;
    sea::NodeTweens::DoMoveY(*slot, y, seconds).SetDelay(delay).SetEase(sea::Ease::Linear);
}

void STypeParticle::ToBottom(float seconds, float delay) {
    if (pos2) MoveY(pos2->Position().y, seconds, delay);
}

void STypeParticle::ToTop(float seconds, float delay) {
    if (pos1) MoveY(pos1->Position().y, seconds, delay);
}

void STypeParticle::Swing(float toX, float seconds, float delay) {
    if (!slot) return;
    const float half = seconds * 0.5f;
    // Slowing down outward and speeding up on the way back puts the turn at zero speed and makes
    // successive swings pass the middle equally fast.
    sea::NodeTweens::DoMoveX(*slot, toX, half).SetDelay(delay).SetEase(sea::Ease::OutQuad);
    sea::NodeTweens::DoMoveX(*slot, posOld.x, half).SetDelay(delay + half).SetEase(sea::Ease::InQuad);
}

void STypeParticle::ToRight(float seconds, float delay) {
    Swing(posOld.x + offsetX, seconds, delay);
}

void STypeParticle::ToLeft(float seconds, float delay) {
    Swing(posOld.x - offsetX, seconds, delay);
}

void STypeParticle::ParticlePlay(bool value) {
    if (!slot) return;
    for (auto* ps : slot->GetComponentsInChildren<sea::ParticleSystem>(true)) {
        if (value) {
            ps->GetNode().SetActive(true);
            ps->Play();
        } else {
            ps->Stop();
        }
    }
}

}  // namespace seaside
