/*
 * Decides whether to invite the player to the collection app, then runs the pop-out from opening
 * to closing. TryToPopOut checks the settings, the remote configuration, the stored counts and the
 * session before it creates the object. Show animates the window but ignores input until
 * AcceptInput, and both a tap and Escape end in Close. What must outlast the object is kept in the
 * run's state and in the preferences.
 */
#include "shell/game/family/LinkPopOut.h"

#include "engine/data/Settings.h"
#include "engine/input/Input.h"
#include "engine/services/Preferences.h"
#include "shell/game/family/GrownUpScreens.h"
#include "shell/game/family/QZApplicationLinkerManager.h"
#include "shell/game/services/OddmereRemoteConfig.h"
#include "shell/game/timing/CoroutineExtentions.h"

namespace {

constexpr std::string_view ResourceLocation = "LinkToVasthelmPopOut";
constexpr std::string_view HasLinkedToVasthelmOncePref = "HasLinkedToVasthelmOncePref";
constexpr std::string_view ExpectedShowTimesKey = "ExpectedShowTimes";
constexpr std::string_view CachedExpectedShowTimesKey = "CachedExpectedShowTimes";
constexpr std::string_view IsFirstSessionKey = "IsFirstSession";

constexpr float WindowSeconds = 0.5f;
constexpr float ButtonSeconds = 0.3f;
constexpr float DeafSeconds = 3;

// Kept outside the component, since the session flag must survive the pop-out's destruction.
struct State {
    bool isOn = false;
    bool hasShowedOnceCurrentSession = false;
};

constinit PerRun<State> state;

/// A changed remote number restarts the count.
int GetExpectedShowTimes() {
    const int remote = OddmereRemoteConfig::Instance().GetExpectedPopOutShowTimes();
    // While the remote number is unchanged, the stored remainder counts. The fallback to the
    // remote number serves when no remainder has been stored yet.
    if (Preferences::Has(CachedExpectedShowTimesKey) && Preferences::GetInt(CachedExpectedShowTimesKey) == remote)
        return Preferences::GetInt(ExpectedShowTimesKey, remote);
    Preferences::SetInt(CachedExpectedShowTimesKey, remote);
    return remote;
}

/// True only the first time that it is asked.
bool IsFirstTimePlay() {
    const bool isFirst = !Preferences::Has(IsFirstSessionKey);
    // Only the presence of the key matters, not its value.
    Preferences::SetInt(IsFirstSessionKey, 0);
    return isFirst;
}

Tween PopIn(Ref<Object> object, float seconds) {
    object->SetLocalScale(0);
    return Tweens::Scale(object, 1.f, seconds).SetEase(Ease::OutBack);
}

} // namespace

void LinkPopOut::Describe(Type<LinkPopOut>& type) {
    type.Base<Component>()
        .Required("image", &LinkPopOut::image)
        .Required("playButton", &LinkPopOut::playButton)
        .Action("OnTap", &LinkPopOut::OnTap)
        .Action("Close", &LinkPopOut::Close);
}

void LinkPopOut::TryToPopOut() {
    if (!Settings::Get("title.crossLinkPopup").AsBool()) return;

    const OddmereRemoteConfig& remote = OddmereRemoteConfig::Instance();
    const int expected = GetExpectedShowTimes();
    Log::Info("expectedShowTimes = {}; shouldShowLinkToVastholmPopOut = {}；ShouldPlayFirstTime = {} ", expected,
              remote.ShouldShowLinkToVastholmPopOut(), remote.ShouldFirstSessionShowPopOut());
    if (expected < 1 || !remote.ShouldShowLinkToVastholmPopOut()) return;
    if (Preferences::Has(HasLinkedToVasthelmOncePref) || state->hasShowedOnceCurrentSession) return;
    // The order matters: IsFirstTimePlay uses up the first time when it is asked, so it is asked
    // only after every other condition has passed and only when the first session is barred.
    if (!remote.ShouldFirstSessionShowPopOut() && IsFirstTimePlay()) return;

    Template::Get(ResourceLocation).Instantiate<LinkPopOut>()->Show();
    // With a remote number of 3, the first showing stores 2, the next 1 and the third 0, after
    // which the check for less than 1 stops it.
    Preferences::SetInt(ExpectedShowTimesKey, expected - 1);
}

bool LinkPopOut::IsOn() {
    return state->isOn;
}

void LinkPopOut::Show() {
    state->hasShowedOnceCurrentSession = state->isOn = true;
    // The button stays invisible until AcceptInput, so it appears just when taps begin to count.
    playButton->SetLocalScale(0);
    PopIn(image, WindowSeconds);
    CoroutineExtentions::ExecuteDelay(this, DeafSeconds, {this, &LinkPopOut::AcceptInput});
}

void LinkPopOut::AcceptInput() {
    canInteract = true;
    PopIn(playButton, ButtonSeconds);
}

void LinkPopOut::OnTap() {
    if (!canInteract) return;
    const std::string collectionApp = OddmereApplicationLinkerHelper::GetAppURL(Games::Street);
    // Without the app the player is led to its store page. The preference is written only when the
    // app was really opened, so an invitation that led to the store can come again in a later
    // session.
    if (!QZApplicationLinkerManager::HasApplicationInstalled(collectionApp))
        GrownUpScreens::OpenStorePage(Games::Street);
    else if (QZApplicationLinkerManager::TryOpenApplication(collectionApp, 0))
        Preferences::SetInt(HasLinkedToVasthelmOncePref, 1);
    Close();
}

void LinkPopOut::Close() {
    if (!canInteract) return;
    // Clearing canInteract keeps a second tap or Escape from starting another closing while the
    // window shrinks. The object is destroyed only when that animation completes.
    canInteract = state->isOn = false;
    Tweens::Scale(image, 0.f, WindowSeconds).SetEase(Ease::InBack).OnComplete({this, [this] { Self()->Destroy(); }});
}

void LinkPopOut::OnFrame() {
    if (Input::WasReleased(Key::Escape)) Close();
}

void LinkPopOut::OnDestroyed() {
    // Covers an object that is destroyed without Close, which would otherwise leave IsOn true.
    state->isOn = false;
}
