/*
 * Hides the listed parts when the hub is opened with its first-open flag set, and lets them grow
 * back after two seconds. With the flag cleared, they keep their scale.
 */
#include "core/scenes/ui/NewIslandInShareMap.h"

#include "core/scenes/LinkerGameGlobalManager.h"
#include "shell/game/services/OddmerePlayerPrefsHelper.h"

namespace {

constexpr float DelaySeconds = 2;
constexpr float GrowSeconds = 1;

} // namespace

void NewIslandInShareMap::Describe(Type<NewIslandInShareMap>& type) {
    type.Base<Component>().Optional("islandParts", &NewIslandInShareMap::islandParts);
}

void NewIslandInShareMap::OnCreated() {
    LinkerGameGlobalManager::UpdateHolidayAtlantisAndDesertState();
}

void NewIslandInShareMap::OnFirstFrame() {
    if (!OddmerePlayerPrefsHelper::Instance().firstlyOpenShareMap) return;
    for (const Ref<Object>& part : islandParts) {
        // The target scale is read here, before the line below zeroes it; in the other order the
        // part would grow to nothing. The flag is cleared only on completion, so leaving earlier
        // keeps the growth for the next visit.
        Tweens::Scale(part, part->LocalScale(), GrowSeconds)
            .SetDelay(DelaySeconds)
            .OnComplete({this, [] { OddmerePlayerPrefsHelper::Instance().SaveFirstlyOpenShareMap(false); }});
        part->SetLocalScale(0);
    }
}
