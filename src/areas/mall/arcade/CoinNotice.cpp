/*
 * Cycles an arrow and a coin effect between shown and hidden, with one pending call holding
 * whichever step is due next. ToggleActive(true) schedules ShowNotice, which schedules
 * HideNotice(true), which schedules ShowNotice again after a random pause. Cancelling that call
 * and hiding without a rewind ends the chain, which is what ToggleActive(false) does.
 */
#include "areas/mall/arcade/CoinNotice.h"

#include "content/items/effects/EffectController.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/tweens/Tweens.h"

namespace {

constexpr float FirstShowSeconds = 1;
constexpr float ArrowTravel = 0.5f;
constexpr float ArrowSeconds = 0.75f;

} // namespace

void CoinNotice::Describe(Type<CoinNotice>& type) {
    type.Base<ObjectInitializer>().Required("arrow", &CoinNotice::arrow).Required("coin", &CoinNotice::coin);
}

void CoinNotice::Initialize() {
    ObjectInitializer::Initialize();
    arrowPosition = arrow->Self()->LocalPosition();
}

bool CoinNotice::IsShown() const {
    return arrow->Self()->IsActiveInScene();
}

void CoinNotice::ToggleActive(bool active) {
    curInvoke.Cancel();
    if (active)
        curInvoke = CallLater("ShowNotice", FirstShowSeconds, {this, &CoinNotice::ShowNotice});
    else
        HideNotice(false);
}

void CoinNotice::ShowNotice() {
    const Ref<Object> object = arrow->Self();
    // The last loop was killed partway, leaving the arrow shifted and faded, so position and tint
    // are put back first.
    object->SetLocalPosition(arrowPosition);
    arrow->SetTint(Color::White());
    object->SetActive(true);
    arrowSequence.Kill();
    // Each pass moves the arrow 0.5 along X while it fades out over 0.75 s. With displayTime at 1
    // s, HideNotice cuts the loop off a third of the way into its second pass.
    arrowSequence = Tweens::Sequence(this)
                        .Append(Tweens::Move(object, Axis::X, arrowPosition.x + ArrowTravel, ArrowSeconds, Space::Local)
                                    .SetEase(Ease::Linear))
                        .Join(arrow->FadeTo(0, ArrowSeconds).SetEase(Ease::Linear))
                        .SetLoops(-1);
    coin->Self()->SetActive(true);
    coin->Play();
    curInvoke.Cancel();
    curInvoke = CallLater("HideNotice", displayTime, {this, [this] { HideNotice(true); }});
}

void CoinNotice::HideNotice(bool rewind) {
    arrowSequence.Kill();
    arrow->Self()->SetActive(false);
    coin->Stop();
    coin->Self()->SetActive(false);
    if (rewind)
        curInvoke = CallLater("ShowNotice", Random::Range(minInterval, maxInterval), {this, &CoinNotice::ShowNotice});
}
