/*
 * Moves one mole through its states: up, a bobbing stay at the top, down, and then either hiding
 * until the next rise while the machine runs or idle when it does not. A hit breaks into this with
 * a dizzy pause before the fall. Timed steps share currentInvoke, vertical travel uses move, and
 * the bob at the top uses sequence. The machine hears of each rest and each counted hit, and its
 * running state decides whether a mole can be hit.
 */
#include "areas/mall/arcade/MallArcadeMoleMachineItemMole.h"

#include "areas/mall/arcade/MallArcadeMoleMachine.h"
#include "common/sound/SoundName.h"
#include "common/sound/SoundPlayer.h"
#include "content/props/animation/SVGFrameAnimatorHelper.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/tweens/Tweens.h"

namespace {

constexpr float RiseSeconds = 0.5f;
constexpr float StaySeconds = 1.5f;
constexpr float FallSeconds = 0.3f;
constexpr float DizzySeconds = 1.8f;
// OnTop strings four of these steps together, 1.2 s in all, which leaves 0.3 s of laughing before
// StaySeconds runs out. MoveDown does not stop the bob, so a bob longer than the stay would pull
// against the fall.
constexpr float BobSeconds = 0.3f;
constexpr float BobDepth = 0.1f;
constexpr float BobStretch = 1.05f;

Ref<SoundPlayer> ScenePlayer() {
    const auto scene = LocalSceneManager::Find();
    return scene ? scene->GetSoundPlayer() : nullptr;
}

} // namespace

void MallArcadeMoleMachineItemMole::Describe(Type<MallArcadeMoleMachineItemMole>& type) {
    type.Base<ObjectInitializer>()
        .Required("parent", &MallArcadeMoleMachineItemMole::parent)
        .Required("frameAnimator", &MallArcadeMoleMachineItemMole::frameAnimator)
        .Optional("effectList", &MallArcadeMoleMachineItemMole::effectList)
        .Optional("minInterval", &MallArcadeMoleMachineItemMole::minInterval)
        .Optional("maxInterval", &MallArcadeMoleMachineItemMole::maxInterval);
}

void MallArcadeMoleMachineItemMole::Initialize() {
    ObjectInitializer::Initialize();
    // The position set in the scene is taken as the raised one, and the other two heights are
    // measured down from it. It must be read before OnSceneInitialized lowers the mole.
    topY = Self()->Position().y;
    bottomY = topY - HoleDepth;
    hitCheckY = topY - HitDepth;
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Bind(this, &MallArcadeMoleMachineItemMole::OnSceneInitialized);
}

void MallArcadeMoleMachineItemMole::OnSceneInitialized() {
    // Unbinding makes this run once, so a later raise of the event cannot drop the mole into its
    // hole in mid-game.
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Remove(this, &MallArcadeMoleMachineItemMole::OnSceneInitialized);
    Vec3 position = Self()->Position();
    position.y = bottomY;
    Self()->SetPosition(position);
}

bool MallArcadeMoleMachineItemMole::IsMachineRunning() const {
    return parent && parent->IsRuning();
}

float MallArcadeMoleMachineItemMole::RandomWait() const {
    return Random::Range(minInterval, maxInterval);
}

void MallArcadeMoleMachineItemMole::Schedule(float seconds, Callback<> call) {
    // One slot for all timed steps means that a new step replaces the waiting one, so a rise and a
    // fall are not both pending.
    currentInvoke.Cancel();
    currentInvoke = CallLater("Mole", seconds, std::move(call));
}

void MallArcadeMoleMachineItemMole::SetFrame(Frame frame) {
    // The enum's values are used as frame indices, so their order has to match the animator's
    // frames.
    frameAnimator->SetFrameIndex(static_cast<int>(frame));
}

void MallArcadeMoleMachineItemMole::StartMoving() {
    // A mole that is moving, staying or dizzy keeps to its course. The state does not change
    // during the wait, so the machine still counts an Idle mole with a rise pending as resting.
    if (currentState != ItemMoleState::Idle && currentState != ItemMoleState::Hiding) return;
    Schedule(RandomWait(), {this, &MallArcadeMoleMachineItemMole::MoveUp});
}

void MallArcadeMoleMachineItemMole::MoveUp() {
    // A mole that rises for the show between games keeps canBeHit false. One that rises during a
    // game stays hittable until it is hit or reaches the bottom, even if the time runs out
    // meanwhile.
    if (IsMachineRunning()) canBeHit = true;
    SetFrame(Frame::Normal);
    move.Kill();
    move = Tweens::Move(Self(), Axis::Y, topY, RiseSeconds)
               .SetEase(Ease::Linear)
               .SetOwner(this)
               .OnComplete({this, &MallArcadeMoleMachineItemMole::OnTop});
    currentState = ItemMoleState::MovingUp;
}

void MallArcadeMoleMachineItemMole::OnTop() {
    currentState = ItemMoleState::Stay;
    const Ref<Object> self = Self();
    // These helpers capture locals by reference, so they must be called before OnTop returns; the
    // callbacks below run later and capture just this.
    const auto dip = [&] { return Tweens::Move(self, Axis::Y, topY - BobDepth, BobSeconds).SetEase(Ease::Linear); };
    const auto rise = [&] { return Tweens::Move(self, Axis::Y, topY, BobSeconds).SetEase(Ease::Linear); };
    const auto stretch = [&](float x) { return Tweens::Scale(self, Axis::X, x, BobSeconds).SetEase(Ease::Linear); };
    sequence.Kill();
    // Each joined stretch runs alongside the move before it: the mole widens by 5% as it dips and
    // narrows again as it rises.
    sequence = Tweens::Sequence(this)
                   .Append(dip())
                   .Join(stretch(BobStretch))
                   .AppendCallback({this, [this] { SetFrame(Frame::Blink); }})
                   .Append(rise())
                   .Join(stretch(1))
                   .AppendCallback({this, [this] { SetFrame(Frame::Normal); }})
                   .Append(dip())
                   .Join(stretch(BobStretch))
                   .Append(rise())
                   .Join(stretch(1))
                   .AppendCallback({this, &MallArcadeMoleMachineItemMole::Laugh});
    Schedule(StaySeconds, {this, &MallArcadeMoleMachineItemMole::MoveDown});
}

void MallArcadeMoleMachineItemMole::Laugh() {
    SetFrame(Frame::Laugh);
    // Between games the mole makes its laughing face without the sound.
    if (!IsMachineRunning()) return;
    laugh.Play(ScenePlayer(), "WhackAMole_Mole_Miss"_sound, Self());
}

void MallArcadeMoleMachineItemMole::MoveDown() {
    laugh = {};
    move.Kill();
    // The fall takes FallSeconds from whatever height the mole is at, since Reset or a hit can
    // send it down before it has reached the top.
    move = Tweens::Move(Self(), Axis::Y, bottomY, FallSeconds)
               .SetEase(Ease::Linear)
               .SetOwner(this)
               .OnComplete({this, &MallArcadeMoleMachineItemMole::OnBottom});
    currentState = ItemMoleState::MovingDown;
}

void MallArcadeMoleMachineItemMole::OnBottom() {
    canBeHit = false;
    // Back in its hole it looks out, wide-eyed, over the rim.
    SetFrame(Frame::Normal);
    if (!IsMachineRunning()) {
        // The state is set before the report because AllMolesIdle reads it during that call. The
        // report can start a game and schedule this mole's next rise, so the code must return
        // without scheduling another.
        currentState = ItemMoleState::Idle;
        if (parent) parent->OnMoleRested(this);
        return;
    }
    Schedule(RandomWait(), {this, &MallArcadeMoleMachineItemMole::MoveUp});
    currentState = ItemMoleState::Hiding;
}

void MallArcadeMoleMachineItemMole::StopMoving() {
    // A mole above ground is left to finish; the machine is no longer running when it lands, so
    // OnBottom reports its rest instead.
    if (currentState != ItemMoleState::Hiding) return;
    currentInvoke.Cancel();
    currentState = ItemMoleState::Idle;
    if (parent) parent->OnMoleRested(this);
}

void MallArcadeMoleMachineItemMole::Reset() {
    if (currentState == ItemMoleState::Idle) {
        // A mole resting in its hole may still be due to pop up for the show: it stays down.
        currentInvoke.Cancel();
        if (parent) parent->OnMoleRested(this);
        return;
    }
    // A hiding mole is already down, so it can report at once without another fall.
    if (currentState == ItemMoleState::Hiding) return StopMoving();
    currentInvoke.Cancel();
    // Stopping the bob may leave the mole stretched, so its scale is put back by hand. The move
    // needs no kill here, as MoveDown replaces it.
    sequence.Kill();
    Self()->SetLocalScale(Vec3(1));
    MoveDown();
}

bool MallArcadeMoleMachineItemMole::CanSelfBeHit() const {
    // A mole partly out of its hole counts from hitCheckY upwards, on the way up and on the way
    // down alike.
    return canBeHit && Self()->Position().y >= hitCheckY;
}

void MallArcadeMoleMachineItemMole::OnHit() {
    if (!CanSelfBeHit()) return;
    // Both tweens stop, so the mole stays dizzy at the height where it was struck. Killing move
    // also keeps OnTop or OnBottom from running.
    sequence.Kill();
    move.Kill();
    Self()->SetLocalScale(Vec3(1));
    // Cleared until the next rise in a game, so one appearance scores once at most.
    canBeHit = false;
    currentState = ItemMoleState::Dizziness;
    SetFrame(Frame::Dizzy);
    for (const auto& effect : effectList)
        if (effect) effect->Restart();
    // This replaces the fall that OnTop may have scheduled, so the dizzy pause lasts its full 1.8
    // s.
    Schedule(DizzySeconds, {this, &MallArcadeMoleMachineItemMole::MoveDown});
    // The hit is counted before the sound player is looked up, so the score does not depend on
    // there being one.
    if (parent) parent->OnMoleBeHit();
    const auto player = ScenePlayer();
    if (!player) return;
    laugh.Stop();
    player->Play("WhackAMole_Mole_Hit"_sound, Self());
}
