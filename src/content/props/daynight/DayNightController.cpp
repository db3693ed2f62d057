/*
 * Switches a location between day and night through Toggle, which records the new state and then
 * turns the wheel, cross-fades two sets of renderers and informs the room lights and the music.
 * Those sets are gathered once, on loading. SetTimeState must come before any touch or camera
 * movement is handled, as it fetches the camera controller and applies the first state without a
 * tween. Ambient sound and the position that follows the camera wait until the scene reports
 * itself initialized.
 */
#include "content/props/daynight/DayNightController.h"

#include "content/props/PropSound.h"
#include "content/props/lights/OddmereLightingController.h"
#include "core/camera/CameraController.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Renderer.h"
#include "engine/drawing/VectorSprite.h"
#include "shell/game/services/OddmereMusicPlayer.h"

namespace {

constexpr float TransitionSeconds = 2;
constexpr float FadeDelaySeconds = 0.2f;
/// Without a night list, the night's artwork is found by its name.
constexpr std::string_view NightEnding = "Night";

// Inactive children are included because the list is not gathered again when they are switched on
// later.
std::vector<Ref<Renderer>> RenderersUnder(const std::vector<Ref<Object>>& objects) {
    std::vector<Ref<Renderer>> renderers;
    for (const auto& object : objects)
        for (const auto& renderer : object->GetAllInChildren<Renderer>(Inactive::Include))
            renderers.push_back(renderer);
    return renderers;
}

/// What is named `Night` or ends so, in the tree of `object`, but for `skip` and what lies under those found.
void NamedForTheNight(Object& object, const Object& skip, std::vector<Ref<Object>>& found) {
    for (const Ref<Object>& child : object.Children()) {
        if (child.Get() == &skip) continue;
        // The search stops at a match, since RenderersUnder takes in everything below it: with
        // `LampNight` inside `HouseNight`, only `HouseNight` is listed.
        if (child->Name().ends_with(NightEnding))
            found.push_back(child);
        else
            NamedForTheNight(*child, skip, found);
    }
}

/// The day picture that `night` is drawn over, at its place and of its shape: hidden once night has come, so that
/// its soft edge does not show round the night one's as a light hairline.
Ref<Renderer> CoveredBy(const Ref<Renderer>& night) {
    const auto twin = night.As<VectorSprite>();
    const auto parent = twin ? twin->Self()->Parent() : nullptr;
    const auto day = parent ? parent->Get<VectorSprite>() : nullptr;
    // Both must show the same picture, or parts of the day one could stick out and would be missed
    // when hidden.
    if (!day || day->GetPicture().IsEmpty() || day->GetPicture() != twin->GetPicture()) return nullptr;
    const Object& object = *twin->Self();
    // Any offset, scale or turn against the parent means that the night picture does not cover it
    // exactly.
    if (object.LocalPosition() != Vec3() || object.LocalScale() != Vec3(1, 1, 1) || object.LocalEuler() != Vec3())
        return nullptr;
    return day;
}

} // namespace

void DayNightController::Describe(Type<DayNightController>& type) {
    using Controller = DayNightController;
    type.Base<SaveableObjectStatic>()
        .Optional("dayList", &Controller::dayList)
        .Optional("nightList", &Controller::nightList)
        .Optional("dayShowGameobject", &Controller::dayShowGameobject)
        .Optional("nightShowGameobject", &Controller::nightShowGameobject)
        .Optional("lightingControllers", &Controller::lightingControllers)
        .Required("worldCenter", &Controller::worldCenter)
        .Optional("minPercent", &Controller::minPercent)
        .Optional("maxPercent", &Controller::maxPercent)
        .Optional("worldPath", &Controller::worldPath)
        .Optional("daySound", &Controller::daySound)
        .Optional("nightSound", &Controller::nightSound)
        .Optional("shadesThings", &Controller::shadesThings)
        .Action("OnTouch", &Controller::OnTouch);
}

void DayNightController::OnLoaded() {
    SaveableObjectStatic::OnLoaded();
    // The controller's own object is skipped, so nothing on its wheel is taken for night artwork
    // by its name. An authored night list rules out the search.
    if (const auto scene = GetInParents<LocalSceneManager>(); nightList.empty() && scene)
        NamedForTheNight(*scene->Self(), *Self(), nightList);
    dayArtwork = RenderersUnder(dayList);
    nightArtwork = RenderersUnder(nightList);
}

void DayNightController::SetTimeState(TimeState timeState) {
    const auto scene = LocalSceneManager::Instance();
    cameraController = scene->GetCameraController();
    // Must be filled before Toggle, which tells each of these rooms the state.
    if (lightingControllers.empty())
        lightingControllers = scene->GetAllInChildren<OddmereLightingController>(Inactive::Include);
    Toggle(timeState == TimeState::Day, false);
    SaveableObjectStatic::Initialize();
    scene->OnSceneInitialized.Bind(this, &DayNightController::OnSceneInitialized);
}

void DayNightController::OnSceneInitialized() {
    isSceneInit = true;
    PlayBGM();
    UpdateSunPosition();
}

void DayNightController::OnTouch() {
    // The fade is the tween to ask, as it ends last: 0.2 s of delay plus 2 s, against 2 s for the
    // turn.
    if (!changeAlphaTween) Toggle(!isDay, true);
}

void DayNightController::Toggle(bool day, bool withTween) {
    // Without a tween an unchanged state is still applied. `isDay` starts out true, so a location
    // saved by day would otherwise never get its first setup.
    if (withTween && day == isDay) return;
    isDay = day;
    ToggleRotate(withTween);
    ToggleAlpha(withTween);
    for (const auto& room : lightingControllers)
        if (room) room->ToggleDayNight(isDay, withTween ? TransitionSeconds : 0);
    if (const auto music = OddmereMusicPlayer::Instance()) music->ToggleDayNight(isDay);
}

void DayNightController::ToggleRotate(bool withTween) {
    // A turn that is cut short would leave the sun and the moon askew for good.
    rotateTween.Kill(true);
    // Each change adds -180, from 0 to -180 to -360, so the wheel keeps turning the same way
    // instead of swinging back.
    if (withTween)
        rotateTween = Tweens::Rotate(worldCenter, {0, 0, -180}, TransitionSeconds, Turn::Additive, Space::Local)
                          .SetEase(Ease::Linear);
    else
        worldCenter->SetLocalEuler({0, 0, isDay ? 0 : 180});
}

void DayNightController::ToggleAlpha(bool withTween) {
    changeAlphaTween.Kill();
    const float endBlend = isDay ? 0 : 1;
    // Runs once the fade is over. The outgoing side stays enabled until then, as it is still
    // partly visible.
    const auto finish = [this] {
        ShowSide(!isDay, false);
        if (!isDay) HideCoveredDay();
        PlayBGM();
    };
    // The incoming side has to be enabled before its alpha rises, and day pictures hidden under
    // night ones must be back before those fade.
    ShowSide(isDay, true);
    ShowCoveredDay();
    if (withTween) {
        const auto blendTo = [this](float blend) { UpdateAlpha(blend); };
        // Towards night this runs from 0 to 1, towards day from 1 to 0.
        changeAlphaTween = Tweens::Value(this, 1 - endBlend, endBlend, TransitionSeconds, blendTo)
                               .SetDelay(FadeDelaySeconds)
                               .SetEase(Ease::Linear)
                               .OnComplete({this, finish});
    } else {
        // The alpha comes first, because HideCoveredDay in `finish` passes over night pictures
        // that are not yet opaque.
        UpdateAlpha(endBlend);
        finish();
    }
}

void DayNightController::UpdateAlpha(float blend) {
    nightBlend = blend;
    for (const auto& artwork : dayArtwork)
        if (artwork) artwork->SetAlpha(1 - blend);
    for (const auto& artwork : nightArtwork)
        if (artwork) artwork->SetAlpha(blend);
}

void DayNightController::ShowSide(bool daySide, bool on) {
    for (const auto& artwork : daySide ? dayArtwork : nightArtwork)
        if (artwork) artwork->SetEnabled(on);
    // These objects do not fade: they switch on as a change starts and off when it ends.
    for (const auto& object : daySide ? dayShowGameobject : nightShowGameobject)
        if (object) object->SetActive(on);
}

void DayNightController::HideCoveredDay() {
    for (const auto& artwork : nightArtwork) {
        // A night picture that is hidden or see-through covers nothing, so the day one below must
        // stay.
        if (!artwork || !artwork->IsShown() || artwork->Alpha() < 1) continue;
        const auto day = CoveredBy(artwork);
        // Artwork from the day list has alpha 0 by now and drops out here, which leaves day
        // pictures that do not fade. One already invisible is not recorded, so ShowCoveredDay will
        // not reveal what something else has hidden.
        if (!day || !day->IsVisible() || day->Alpha() < 1) continue;
        day->SetVisible(false);
        coveredDay.push_back(day);
    }
}

void DayNightController::ShowCoveredDay() {
    for (const auto& day : coveredDay)
        if (day) day->SetVisible(true);
    // The next night collects its own set, as other pictures may be covered by then.
    coveredDay.clear();
}

void DayNightController::PlayBGM() {
    // SetTimeState gets here before the scene is initialized; OnSceneInitialized calls again to
    // start the sound.
    if (!isSceneInit) return;
    ambience.Replace(isDay ? daySound : nightSound, {});
}

void DayNightController::OnLateFrame() {
    if (!isSceneInit) return;
    const float cameraX = cameraController->Self()->Position().x;
    // The last position starts at 0, so a camera standing at 0 would never count as moved;
    // OnSceneInitialized therefore places the object once itself.
    if (std::exchange(lastCameraPositionX, cameraX) != cameraX) UpdateSunPosition();
}

void DayNightController::UpdateSunPosition() {
    const float pan = cameraController->GetCameraCurrentPercent();
    // A `worldPath` of (2, 6) at pan 0.25 gives x = 3. Without one, 0.2 and 0.25 at pan 0.5 give
    // 0.225 of the view's width, converted to a world position.
    const float x = worldPath
                        ? Lerp(worldPath->x, worldPath->y, pan)
                        : cameraController->MainCamera()->ViewportToWorld(Vec2(Lerp(minPercent, maxPercent, pan), 0)).x;
    Self()->SetPosition(Vec3(x, Self()->Position().y, 0));
}
