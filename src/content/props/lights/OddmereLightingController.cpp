/*
 * Turns the state of a set of lamps into the alpha of dark overlays. A lamp's switch recomputes
 * the lit share and sets a new light target; ToggleDayNight sets the day target. OnFrame moves the
 * current values towards both, and UpdateLightValue writes the alphas from the current values
 * only.
 */
#include "content/props/lights/OddmereLightingController.h"

#include "content/props/lights/OddmereLight.h"
#include "engine/drawing/VectorSprite.h"

void OddmereLightingController::Describe(Type<OddmereLightingController>& type) {
    using Controller = OddmereLightingController;
    type.Base<SaveableObjectStatic>()
        .Optional("lights", &Controller::lights)
        .Optional("dayMaskArray", &Controller::dayMaskArray)
        .Optional("nightMaskArray", &Controller::nightMaskArray)
        .Optional("minLightValue", &Controller::minLightValue)
        .Optional("maxLightValue", &Controller::maxLightValue);
}

void OddmereLightingController::OnLoaded() {
    SaveableObjectStatic::OnLoaded();
    if (lights.empty()) lights = GetAllInChildren<OddmereLight>(Inactive::Include);
    if (lights.empty()) lights = Self()->Root()->GetAllInChildren<OddmereLight>(Inactive::Include);
}

void OddmereLightingController::Initialize() {
    SaveableObjectStatic::Initialize();
    // With the limits the wrong way round, the Lerp in SetLightValue would darken the room as more
    // lamps are lit.
    if (minLightValue > maxLightValue) std::swap(minLightValue, maxLightValue);
    for (const auto& lamp : lights) lamp->Initialize({this, [this] { SetLightValue(LitShare(), false); }});
    for (const auto& overlay : GetAllRenders()) overlay->SetEnabled(true);
    SetLightValue(LitShare(), true);
}

float OddmereLightingController::LitShare() const {
    float litWeight = 0, totalWeight = 0;
    for (const auto& lamp : lights) {
        const OddmereLightInfo info = lamp->Info();
        totalWeight += info.Weight;
        if (info.On) litWeight += info.Weight;
    }
    // With weights 1, 1 and 2 and the heaviest lamp out, the share is 2 / 4 = 0.5. No lamps, or no
    // weight, counts as fully lit and avoids dividing by zero.
    return totalWeight > 0 ? litWeight / totalWeight : 1;
}

void OddmereLightingController::SetLightValue(float value, bool immediately) {
    // With the default limits a share of 0.5 gives 0.3 + 0.5 * 0.7 = 0.65.
    targetLightValue = Lerp(minLightValue, maxLightValue, value);
    if (!immediately) return;
    currentLightValue = targetLightValue;
    UpdateLightValue();
}

void OddmereLightingController::ToggleDayNight(bool day, float duration) {
    targetDayValue = day ? 1 : 0;
    if (duration > 0) {
        // The speed covers only what is left, so a change begun midway still takes the full
        // duration: from 0.4 to 1 in 3 seconds is 0.2 a second.
        dayChangeSpeed = std::abs(targetDayValue - currentDayValue) / duration;
    } else {
        currentDayValue = targetDayValue;
        UpdateLightValue();
    }
}

std::vector<Ref<VectorSprite>> OddmereLightingController::GetAllRenders() const {
    auto overlays = dayMaskArray;
    overlays.insert(overlays.end(), nightMaskArray.begin(), nightMaskArray.end());
    return overlays;
}

void OddmereLightingController::OnFrame() {
    if (currentDayValue == targetDayValue && currentLightValue == targetLightValue) return;
    currentDayValue = MoveTowards(currentDayValue, targetDayValue, dayChangeSpeed * Time::Delta());
    currentLightValue = MoveTowards(currentLightValue, targetLightValue, Time::Delta());
    UpdateLightValue();
}

void OddmereLightingController::UpdateLightValue() {
    const float darkness = 1 - currentLightValue;
    // The two sets split one darkness: at 0.4 with a day value of 0.25, the day overlays get 0.1
    // and the night ones 0.3.
    for (const auto& overlay : dayMaskArray) overlay->SetAlpha(darkness * currentDayValue);
    for (const auto& overlay : nightMaskArray) overlay->SetAlpha(darkness * (1 - currentDayValue));
}
