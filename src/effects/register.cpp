/*
 * Describes the scene effect components to the type registry, so that scene data can fill their
 * fields and reach their methods by name. Each Add call gives a type, its base and its registered
 * name, and the Field and Method calls chained to it pair a string with a member pointer. The
 * compiler checks the pointer but not the string, so renaming a member leaves the string, and the
 * data written against it, as they were. The function keeps no state of its own; what matters is
 * the order, because a base has to be registered before the types built on it.
 */
#include "effects/register.h"

#include "effects/AwakeStartPos.h"
#include "effects/CharacterSampleAnim_idle.h"
#include "effects/Cloud2DMoveAnim.h"
#include "effects/EffectShow.h"
#include "effects/MoveOutScreen.h"
#include "effects/PL_RandomRotate.h"
#include "effects/ParticleDisplay.h"
#include "effects/ParticleLabDriver.h"
#include "effects/ParticleManager.h"
#include "effects/PathAnimation.h"
#include "effects/PathMove.h"
#include "effects/PositionZ20.h"
#include "effects/STypeParticle.h"
#include "effects/STypeParticleArray.h"
#include "platform/reflect/TypeRegistry.h"
#include "ui/UIInteractiveItem.h"

namespace seaside {

void RegisterEffects(sea::TypeRegistry& r) {
    // NamesTemplate belongs to the field added just before it, here particleArray, so a new Field
    // call must not slip in between the two.
    r.Add<ParticleManager, sea::Component>("ParticleManager")
        .Field("particleArray", &ParticleManager::particleArray).NamesTemplate()
        .Field("canvas", &ParticleManager::canvas)
        .Method("SmallSuccess", &ParticleManager::SmallSuccess)
        .Method("Test", &ParticleManager::Test);
    r.Add<STypeParticle, sea::Component>("STypeParticle")
        .Field("slot", &STypeParticle::slot)
        .Field("pos1", &STypeParticle::pos1)
        .Field("pos2", &STypeParticle::pos2)
        .Field("offsetX", &STypeParticle::offsetX)
        .Field("time", &STypeParticle::time)
        .Field("posOld", &STypeParticle::posOld)
        .Field("waveCount", &STypeParticle::waveCount)
        .Method("Play", &STypeParticle::Play)
        .Method("Reset", &STypeParticle::Reset)
        .Method("ParticlePlay", &STypeParticle::ParticlePlay);
    // Play is overloaded, so a bare &STypeParticleArray::Play would not tell the compiler which
    // one is meant; each cast picks one by its parameter list. Both go in under the same name, one
    // without an argument and one taking a node.
    r.Add<STypeParticleArray, sea::Component>("STypeParticleArray")
        .Method("Play", static_cast<void (STypeParticleArray::*)()>(&STypeParticleArray::Play))
        .Method("Play", static_cast<void (STypeParticleArray::*)(sea::Node*)>(&STypeParticleArray::Play));
    r.Add<EffectShow, sea::Component>("EffectShow")
        .Field("effectTemplate", &EffectShow::effectTemplate).NamesTemplate()
        .Method("Show", &EffectShow::Show);
    r.Add<Cloud2DMoveAnim, sea::Component>("Cloud2DMoveAnim")
        .Field("durationMin", &Cloud2DMoveAnim::durationMin)
        .Field("durationMax", &Cloud2DMoveAnim::durationMax)
        .Field("AutoStart", &Cloud2DMoveAnim::AutoStart)
        .Field("Left2Right", &Cloud2DMoveAnim::Left2Right)
        .Field("leftPos", &Cloud2DMoveAnim::leftPos)
        .Field("rightPos", &Cloud2DMoveAnim::rightPos)
        .Method("Play", &Cloud2DMoveAnim::Play);
    // The strings repeat the members' spelling exactly, including "origionY". Correcting the
    // spelling in a string alone would change the name that scene data has to use.
    r.Add<CharacterSampleAnim_idle, sea::Component>("CharacterSampleAnim_idle")
        .Field("sizeMin", &CharacterSampleAnim_idle::sizeMin)
        .Field("sizeMax", &CharacterSampleAnim_idle::sizeMax)
        .Field("timeMin", &CharacterSampleAnim_idle::timeMin)
        .Field("timeMax", &CharacterSampleAnim_idle::timeMax)
        .Field("height", &CharacterSampleAnim_idle::height)
        .Field("origionY", &CharacterSampleAnim_idle::origionY)
        .Method("Scale1", &CharacterSampleAnim_idle::Scale1)
        .Method("Scale2", &CharacterSampleAnim_idle::Scale2);
    r.Add<PL_RandomRotate, sea::Component>("PL_RandomRotate")
        .Field("rotTarget", &PL_RandomRotate::rotTarget)
        .Field("rotateEverySecond", &PL_RandomRotate::rotateEverySecond)
        .Method("randomRot", &PL_RandomRotate::randomRot);
    // Sequence steps: their base comes from the UI list, registered before this one.
    r.Add<MoveOutScreen, UIInteractiveItem>("MoveOutScreen")
        .Field("direction", &MoveOutScreen::direction)
        .Field("isOut", &MoveOutScreen::isOut);
    r.Add<ParticleDisplay, UIInteractiveItem>("ParticleDisplay")
        .Field("effectTemplate", &ParticleDisplay::effectTemplate).NamesTemplate();
    // Unlike the steps around it, this one sits directly on sea::Component, so its place in the
    // list does not depend on the UI types.
    r.Add<PathAnimation, sea::Component>("PathAnimation")
        .Field("wayPoints", &PathAnimation::wayPoints)
        .Field("duration", &PathAnimation::duration)
        .Field("curved", &PathAnimation::curved)
        .Field("autoPlay", &PathAnimation::autoPlay)
        .Field("raiseComplete", &PathAnimation::raiseComplete)
        .Field("onComplete", &PathAnimation::onComplete)
        .Method("Restart", &PathAnimation::Restart);
    r.Add<PathMove, UIInteractiveItem>("PathMove").Field("duration", &PathMove::duration);
    // With no fields or methods listed, the entry only makes the type known by name, together with
    // its base.
    r.Add<AwakeStartPos, sea::Component>("AwakeStartPos");
    r.Add<PositionZ20, sea::Component>("PositionZ20")
        .Method("Run", &PositionZ20::Run)
        .Method("Change", &PositionZ20::Change);
    r.Add<ParticleLabDriver, sea::Component>("ParticleLabDriver")
        .Field("names", &ParticleLabDriver::names)
        .Field("markers", &ParticleLabDriver::markers)
        .Field("interval", &ParticleLabDriver::interval)
        .Field("trail", &ParticleLabDriver::trail)
        .Field("trailInterval", &ParticleLabDriver::trailInterval)
        .Method("ShowNext", &ParticleLabDriver::ShowNext)
        .Method("PlayTrail", &ParticleLabDriver::PlayTrail);
}

}  // namespace seaside
