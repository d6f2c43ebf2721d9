/*
 * Init hooks the click and calls DisplayUpdate, which turns the audio manager's music flag into
 * the effects master volume and the button's sprite. Each click flips that flag and passes through
 * DisplayUpdate again. The flag itself lives in the audio manager, so this component holds no
 * on/off state of its own and reads it afresh each time. The two Toggle methods write to the
 * manager alone, and the display catches up at the next DisplayUpdate.
 */
#include "core/MusicBtnScript.h"

#include "core/AudioManager.h"
#include "core/EffectPlayer.h"
#include "core/MyPlaySound.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/UiImage.h"
#include "platform/widgets/Button.h"

namespace seaside {

namespace {

/// The image a button shows: its target graphic when that is an image, else the image on its node.
sea::UiImage* ButtonImage(sea::Button& button) {
    if (auto* image = dynamic_cast<sea::UiImage*>(button.TargetGraphic())) return image;
    return button.GetNode().GetComponent<sea::UiImage>();
}

}  // namespace

void MusicBtnScript::OnFirstFrame() {
    sea::Engine::Get().Invoke(*this, "Init", 0.5f);
}

void MusicBtnScript::OnDestroyed() {
    // listener_ is an id on the button in listened_, not on btn, which is public and may point
    // elsewhere by now.
    if (sea::Button* b = listened_.Get()) b->onClick.RemoveListener(listener_);
    listened_.Reset();
}

void MusicBtnScript::Init() {
    sea::Button* button = btn.Get();
    if (!button) {
        // A missing button is only a warning: DisplayUpdate below still applies the music flag to
        // the effects volume.
        sea::Log::Warning("MusicBtnScript on '" + GetNode().Path() + "': no button set in btn");
    } else if (listened_.Get() != button) {
        // Init is public and may be reached again by a message: a second listener would undo
        // every click.
        if (sea::Button* old = listened_.Get()) old->onClick.RemoveListener(listener_);
        // The button can outlive this component, so the listener holds a Ref and checks it at each
        // click instead of capturing `this`.
        sea::Ref<MusicBtnScript> self(this);
        listener_ = button->onClick.AddListener([self] {
            if (MusicBtnScript* s = self.Get(); s && !s->IsDestroying()) s->OnClick();
        });
        listened_ = button;
    }
    DisplayUpdate();
}

void MusicBtnScript::OnClick() {
    MyPlaySound::Play("dianji");
    if (AudioManager* audio = AudioManager::Instance()) audio->SetMusicOn(!audio->IsMusicOn());
    DisplayUpdate();
}

void MusicBtnScript::DisplayUpdate() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    const bool on = audio->IsMusicOn();
    // Set before the button is looked up, so the effects volume follows the music flag even when
    // there is no button to redraw.
    EffectPlayer::SetMasterVolume(on ? 1.0f : 0.0f);
    sea::Button* button = btn.Get();
    if (!button) return;
    if (sea::UiImage* image = ButtonImage(*button)) image->SetSprite(on ? openSprite : closeSprite);
}

void MusicBtnScript::ToggleBGMusic(bool flag) {
    if (AudioManager* audio = AudioManager::Instance()) audio->SetMusicOn(flag);
}

void MusicBtnScript::ToggleSoundFx(bool flag) {
    if (AudioManager* audio = AudioManager::Instance()) audio->SetEffectsOn(flag);
}

void MusicBtnScript::Register(sea::TypeRegistry& r) {
    r.Add<MusicBtnScript, sea::Component>("MusicBtnScript")
        .Field("btn", &MusicBtnScript::btn)
        .Field("openSprite", &MusicBtnScript::openSprite)
        .Field("closeSprite", &MusicBtnScript::closeSprite)
        .Method("Init", &MusicBtnScript::Init)
        .Method("DisplayUpdate", &MusicBtnScript::DisplayUpdate)
        .Method("ToggleBGMusic", &MusicBtnScript::ToggleBGMusic)
        .Method("ToggleSoundFx", &MusicBtnScript::ToggleSoundFx);
}

}  // namespace seaside
