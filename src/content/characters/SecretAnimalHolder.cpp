/*
 * Runs a hiding place in the scene: it finds the hidden animal, hints at it with an effect and
 * sounds, then lets it jump out and join the scene. Once the scene is initialized, CheckAnimal
 * picks the animal and ShowHint loops until StopHint cancels it. A touch or the ReleaseAnimal
 * action starts the JumpOut routine, which ends in AttachSecretAnimalToScene. They share
 * secretAnimal, which attaching clears. If the scene prepares a save while loading, a release
 * under way is cut short and settled at once.
 */
#include "content/characters/SecretAnimalHolder.h"

#include "common/drag/QZDrag2D.h"
#include "common/input/QZRaycastReceiver.h"
#include "content/characters/Animal.h"
#include "content/characters/AnimalLimpManager.h"
#include "content/characters/AnimalVisual.h"
#include "content/items/effects/EffectController.h"
#include "content/props/PropSound.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/camera/CameraController.h"
#include "core/camera/FocusOnObjectHelper.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/drawing/Camera.h"
#include "shell/game/loading/OddmereLoader.h"
#include "shell/game/services/OddmereGameSettings.h"

namespace {

constexpr float HintDelaySeconds = 2;
/// The camera counts as close from the first distance on, until it is beyond the second.
constexpr float NearDistance = 15;
constexpr float FarDistance = 30;

constexpr float JumpHeight = 5;
constexpr float JumpSeconds = 0.6f;
constexpr float LimelightScale = 1.3f;
constexpr float LimelightSeconds = 2;
constexpr float ScaleSeconds = 0.3f;

} // namespace

void SecretAnimalHolder::Describe(Type<SecretAnimalHolder>& type) {
    type.Base<Component>()
        .Required("holdAnimalArea", &SecretAnimalHolder::holdAnimalArea)
        .Required("jumpOutPoint", &SecretAnimalHolder::jumpOutPoint)
        .Required("knockEffect", &SecretAnimalHolder::knockEffect)
        .Derived("releaseButton", &SecretAnimalHolder::releaseButton)
        .Action("ReleaseAnimal", &SecretAnimalHolder::ReleaseAnimal)
        .Action("StopHint", &SecretAnimalHolder::StopHint)
        .Raises("OnReleased", &SecretAnimalHolder::OnReleased);
}

void SecretAnimalHolder::Initialize() {
    const auto scene = LocalSceneManager::Instance();
    scene->OnSceneInitialized.Bind(this, &SecretAnimalHolder::OnSceneInitialized);
    scene->OnScenePreparingSave.Bind(this, &SecretAnimalHolder::OnScenePreparingSave);
}

void SecretAnimalHolder::OnSceneInitialized() {
    CheckAnimal();
    if (secretAnimal) hint = StartRoutine(ShowHint());
    if (!releaseButton) return;
    // With nobody hiding, the button is switched off and leaves nothing to touch.
    releaseButton->Self()->SetActive(bool(secretAnimal));
    releaseButton->OnTouchAndRelease.Bind(this, &SecretAnimalHolder::HandleOnTouch);
}

// Takes the first hidden animal in the area and makes it inactive; the search ends there, so
// further hidden ones are left as they are.
void SecretAnimalHolder::CheckAnimal() {
    for (const auto& item : holdAnimalArea->PossessedItems()) {
        const auto animal = item.As<Animal>();
        if (!animal || !animal->IsHidden()) continue;
        secretAnimal = animal;
        return animal->ToggleObjectChecked(ObjectState::InActive, true);
    }
}

Routine SecretAnimalHolder::ShowHint() {
    co_await Seconds{HintDelaySeconds};
    knockEffect->Stop();
    knockEffect->Play();

    bool cameraCloseBy = false;
    float countdown = 0;
    float checkDistanceCountdown = 0;
    while (true) {
        if (countdown < 0) {
            PlayHintSound();
            countdown = Random::Range(7.f, 12.f);
        }
        if (checkDistanceCountdown < 0) {
            checkDistanceCountdown = 0.5f;
            // Two distances keep the state from flickering at one border: at 20 units a close
            // camera stays close, but a distant one does not become close.
            if (cameraCloseBy) {
                cameraCloseBy = CameraDistance() <= FarDistance;
            } else if (CameraDistance() < NearDistance) {
                cameraCloseBy = true;
                // This frame's delta takes the countdown below 0, so the first sound comes on the
                // next frame. The distance is then left alone for 5 seconds instead of 0.5.
                countdown = 0;
                checkDistanceCountdown = 5;
            }
        }
        checkDistanceCountdown -= Time::Delta();
        // Stands still while the camera is away, so the sounds play only near it.
        if (cameraCloseBy) countdown -= Time::Delta();
        co_await NextFrame{};
    }
}

float SecretAnimalHolder::CameraDistance() const {
    const auto camera = LocalSceneManager::Instance()->GetCameraController()->MainCamera();
    // Vec2 drops the depth, so how far the camera stands in front of the scene does not count.
    return glm::distance(Vec2(Self()->Position()), Vec2(camera->Self()->Position()));
}

void SecretAnimalHolder::PlayHintSound() {
    const auto player = PropSound::ScenePlayer();
    for (const std::string_view sound : {"General_Monster_Knock"_sound, "General_Monster_Hiding"_sound}) {
        player->Stop(sound);
        player->Play(sound, Self());
    }
}

void SecretAnimalHolder::StopHint() {
    hint.Cancel();
    knockEffect->Stop();
}

void SecretAnimalHolder::HandleOnTouch() {
    ReleaseAnimal(0);
}

void SecretAnimalHolder::ReleaseAnimal(float delay) {
    // A second touch during the jump ends here, since release still holds the running routine.
    if (!secretAnimal || release) return;
    if (releaseButton) releaseButton->Self()->SetActive(false);
    secretAnimal->Drag()->SetEnabled(false);
    StopHint();
    release = RunRoutine(this, JumpOut(delay));
    OnReleased.Raise();
}

Routine SecretAnimalHolder::JumpOut(float delay) {
    // Lets ReleaseAnimal raise OnReleased before anything below happens, even with a delay of 0.
    co_await EndOfFrame{};
    // Input stays off for the delay, the jump and the limelight: with a delay of 0, about 0.6 + 2
    // = 2.6 seconds.
    OddmereGameSettings::ToggleInput(false);
    co_await Seconds{delay};

    // Kept apart because attaching clears secretAnimal, while the last tween still needs the
    // object.
    const Ref<Object> animal = secretAnimal->Self();
    secretAnimal->SetIsHidden(false);
    FocusOnObjectHelper::Focus(secretAnimal);
    secretAnimal->GetAnimalLimpManager()->SetPose(AnimalPose::Normal);
    secretAnimal->GetAnimalVisual()->SetFace(AnimalFaceType::Happy, 1);
    secretAnimal->PlaySecretAnimalEffect();
    animal->SetParent({});
    PropSound::ScenePlayer()->Play("SharedStreet_Monster_Pop"_sound, Self());
    Tweens::Rotate(animal, Vec3(0), 0.5f);
    Tweens::Scale(animal, LimelightScale, ScaleSeconds);
    co_await Tweens::Jump(animal, jumpOutPoint->Position(), JumpHeight, 1, JumpSeconds);

    PropSound::ScenePlayer()->Play("General_Monster_Unlock"_sound, Self());
    co_await Seconds{LimelightSeconds};

    OddmereGameSettings::ToggleInput(true);
    AttachSecretAnimalToScene({});
    Tweens::Scale(animal, 1.f, ScaleSeconds);
}

void SecretAnimalHolder::AttachSecretAnimalToScene(const std::optional<Vec2>& desiredPosition) {
    // Clears the field before anything else, so a later ReleaseAnimal finds nobody to let out.
    const Ref<Animal> animal = std::exchange(secretAnimal, nullptr);
    FocusOnObjectHelper::CancelFocus();
    animal->Drag()->SetEnabled(true);
    animal->Drag()->ForceStopDragging();
    holdAnimalArea->InterruptAction(animal);
    animal->ToggleObjectChecked(ObjectState::Active, true);
    animal->TryToAttach({}, desiredPosition, !desiredPosition);
}

void SecretAnimalHolder::OnScenePreparingSave() {
    if (!OddmereLoader::IsLoading() || !release) return;
    release.Cancel();
    // Released but not yet out, it stays hidden for the next visit.
    if (secretAnimal->IsHidden()) return secretAnimal->Drag()->SetEnabled(true);

    // Already out: the tweens must be killed before the values are set, or they would go on
    // changing them. The animal gets the upright pose and normal size that the routine would have
    // ended with, at the jump's landing point.
    const Ref<Object> animal = secretAnimal->Self();
    Tweens::Kill(animal);
    animal->SetLocalScale(1);
    animal->SetEuler(Vec3(0));
    animal->SetPosition(jumpOutPoint->Position());
    AttachSecretAnimalToScene(Vec2(jumpOutPoint->Position()));
}
