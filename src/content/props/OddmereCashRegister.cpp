/*
 * Runs a toy till with a scanner, a price display and a coin drawer. Items over or in the scan
 * area add random prices to the total. Coins hovering over the coin area open the drawer, and a
 * countdown ticked in OnFrame closes it. Once it has closed, any coins inside vanish and the total
 * returns to zero, which ends the purchase.
 */
#include "content/props/OddmereCashRegister.h"

#include "content/items/effects/EffectController.h"
#include "content/props/PropSound.h"
#include "core/areas/ActionAreaDestroy.h"
#include "core/items/ItemDraggable.h"
#include "core/scenes/touch/QZTapChecker.h"
#include "engine/drawing/VectorSprite.h"

namespace {

constexpr float StrokeSeconds = 0.5f;
constexpr float OpenAfterHoverSeconds = 0.5f;
constexpr float OpenAfterCoinSeconds = 0.7f;
constexpr float ScanPauseSeconds = 0.25f;
constexpr float CarrySeconds = 1;

/// True in the frame after the countdown has run out, which also clears it.
bool RunsOut(std::optional<float>& countdown) {
    if (!countdown) return false;
    // A value that drops to zero or below stays set until the next frame, so 0 still counts as
    // running. Hovering that sets it anew before then keeps it from ending.
    if (*countdown > 0)
        *countdown -= Time::Delta();
    else
        countdown.reset();
    return !countdown;
}

} // namespace

void OddmereCashRegister::Display::Describe(Type<Display>& type) {
    type.Optional("numberAssets", &Display::numberAssets)
        .Optional("numberRenders", &Display::numberRenders)
        .Optional("dot", &Display::dot);
}

Vec3 OddmereCashRegister::Display::GetDotOffset() const {
    // Sideways, half the digit's width plus 1.4 times half the dot's; upwards, the height
    // difference that the scene gives them. Needs at least one digit, which Show checks first.
    const auto digit = numberRenders.front();
    return {digit->WorldBounds().Extents().x + 1.4f * dot->WorldBounds().Extents().x,
            dot->Self()->Position().y - digit->Self()->Position().y, 0};
}

void OddmereCashRegister::Display::Show(float number) {
    const int places = Count(numberRenders);
    if (places == 0) return;
    // Measured once, before the code below first moves the dot away from where the scene put it.
    if (dot && !dotOffset) dotOffset = GetDotOffset();

    // Four places allow at most 9999, and 12.5 is split into "12" and "50".
    const auto parts = Split(fmt::format("{:.2f}", Clamp(double(number), 0.0, std::pow(10.0, places) - 1)), '.');
    // With a dot, the decimals fill what room is left: on four places 123.45 becomes 12345 and is
    // cut to 1234, read as 123.4. Without a dot only the whole part is shown.
    const std::string digits = (dot ? parts[0] + parts[1] : parts[0]).substr(0, places);
    // Digits are aligned to the right: 5.00 gives "500", so the first of four places stays blank.
    const int blanks = places - Count(digits);
    for (int place = 0; place < places; ++place)
        numberRenders[place]->SetPicture(place < blanks ? Picture() : numberAssets.at(digits[place - blanks] - '0'));

    if (!dot) return;
    // The dot follows the last whole digit: for 5.00 on four places that is 1 + 1 - 1 = 1, the
    // second place. After the last place no decimals are visible, so there the dot is hidden.
    const int dotPlace = blanks + Count(parts[0]) - 1;
    dot->SetEnabled(dotPlace < places - 1);
    dot->Self()->SetPosition(numberRenders[dotPlace]->Self()->Position() + *dotOffset);
}

void OddmereCashRegister::Describe(Type<OddmereCashRegister>& type) {
    type.Base<Component>()
        .Optional("display", &OddmereCashRegister::display)
        .Optional("coinArea", &OddmereCashRegister::coinArea)
        .Optional("scanArea", &OddmereCashRegister::scanArea)
        .Optional("drawerTapCollider", &OddmereCashRegister::drawerTapCollider)
        .Derived("disappearEffect", &OddmereCashRegister::disappearEffect)
        .Derived("scanEffect", &OddmereCashRegister::scanEffect)
        .Optional("drawer", &OddmereCashRegister::drawer)
        .Optional("itemMoveTarget", &OddmereCashRegister::itemMoveTarget)
        .Optional("drawerOpenOffset", &OddmereCashRegister::drawerOpenOffset);
}

void OddmereCashRegister::Initialize() {
    if (coinArea) {
        coinArea->OnItemIsHovering.Bind(this, &OddmereCashRegister::OnItemHoveringCoinArea);
        coinArea->OnItemAttached.Bind(this, &OddmereCashRegister::OnItemTriggerCoinArea);
    }
    if (scanArea) {
        scanArea->OnItemIsHovering.Bind(this, &OddmereCashRegister::OnItemHoveringScanArea);
        scanArea->OnItemInPosition.Bind(this, &OddmereCashRegister::OnItemPositionInScanArea);
        scanArea->OnItemDetached.Bind(this, &OddmereCashRegister::OnItemLeftScanArea);
    }
    ResetPrice();
    // The drawer has to be closed at this moment, as both its open and closed positions are
    // reckoned from this height.
    if (drawer) drawerClosedY = drawer->LocalPosition().y;
    if (drawerTapCollider) drawerTapCollider->OnTap.Bind(this, &OddmereCashRegister::OnTap);
}

void OddmereCashRegister::OnFrame() {
    if (RunsOut(closeDrawerCountdown)) CloseDrawer();
    // The result is not needed: an empty scanCountdown is itself what lets the next hover scan
    // again.
    RunsOut(scanCountdown);
}

void OddmereCashRegister::ResetPrice() {
    currentPrice = 0;
    display.Show(currentPrice);
}

void OddmereCashRegister::AddPrice(float price) {
    currentPrice += price;
    display.Show(currentPrice);
}

void OddmereCashRegister::OnItemHoveringScanArea() {
    // Only the first hover scans. Each further one renews the pause, so an item held over the
    // scanner is not charged again until hovering has ceased for about a quarter of a second.
    if (!scanCountdown) TriggerScanFuncion();
    scanCountdown = ScanPauseSeconds;
}

void OddmereCashRegister::OnItemPositionInScanArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    if (!area->Holds(item)) return;
    if (itemMoveTarget) MoveItem(item);
    TriggerScanFuncion();
}

void OddmereCashRegister::OnItemLeftScanArea(Ref<ActionAreaAttach>, Ref<ItemDraggable> item) {
    // Otherwise the move begun in MoveItem would go on pulling an item that has already left the
    // area.
    if (itemMoveTarget) Tweens::Kill(item->Self());
}

void OddmereCashRegister::MoveItem(Ref<ItemDraggable> item) {
    const auto putDown = [this, item] {
        // The scan area lets go before the item looks for a new place at the end of its ride.
        scanArea->InterruptAction(item);
        item->TryToAttach({}, std::nullopt, true);
    };
    Tweens::Move(item->Self(), itemMoveTarget->Position(), CarrySeconds).SetOwner(this).OnComplete({this, putDown});
}

void OddmereCashRegister::TriggerScanFuncion() {
    Scan();
    // Drawn in hundredths, so that 10 becomes 0.10 and 999 becomes 9.99.
    AddPrice(float(Random::Range(10, 1000)) / 100);
}

void OddmereCashRegister::Scan() {
    // While the effect still plays, neither it nor the sound starts again; TriggerScanFuncion adds
    // a price all the same.
    if (!scanEffect || scanEffect->IsPlaying()) return;
    scanEffect->Play();
    PropSound::PlayOnce(SoundInfo::Find("General_Scanner"_sound), Self());
}

void OddmereCashRegister::OnItemHoveringCoinArea() {
    // The drawer is told to open only when no countdown is running; further hovering just puts off
    // the closing.
    if (!closeDrawerCountdown) ToggleDrawer(true);
    closeDrawerCountdown = OpenAfterHoverSeconds;
}

void OddmereCashRegister::OnItemTriggerCoinArea() {
    // Replaces the hover's countdown with a slightly longer one, so that the coin can be seen in
    // the drawer before it closes.
    closeDrawerCountdown = OpenAfterCoinSeconds;
}

void OddmereCashRegister::OnTap() {
    // Opening by tap sets no countdown, so the drawer can stay open until the next tap or until a
    // coin starts one.
    drawerOpenned ? CloseDrawer() : ToggleDrawer(true);
}

void OddmereCashRegister::CloseDrawer() {
    // The coins are handed over as a callback so that they vanish behind a closed drawer, not in
    // sight.
    ToggleDrawer(false, {this, &OddmereCashRegister::TryRecycleCoinsInDrawer});
}

void OddmereCashRegister::ToggleDrawer(bool open, const Callback<>& callback) {
    drawerOpenned = open;
    // Without a drawer there is nothing to wait for, and the callback runs at once, so coins are
    // still cleared.
    if (!drawer) return callback();
    Tweens::Kill(drawer);
    const float targetY = drawerClosedY + (open ? drawerOpenOffset : 0);
    // The time shrinks with the distance left, which keeps the speed the same: a drawer stopped
    // halfway needs 0.5 of 0.5 seconds, that is 0.25. An offset of zero would divide by zero,
    // hence the separate case.
    const float share = drawerOpenOffset == 0 ? 0 : std::abs((drawer->LocalPosition().y - targetY) / drawerOpenOffset);
    Tweens::Move(drawer, Axis::Y, targetY, share * StrokeSeconds, Space::Local).OnComplete(callback);
    PropSound::PlayOnce(SoundInfo::Find(open ? "General_CashRegister_Open"_sound : "General_CashRegister_Close"_sound),
                        Self());
}

void OddmereCashRegister::TryRecycleCoinsInDrawer() {
    // Closing an empty drawer keeps the total, so scanning can go on; only coins inside reset it.
    if (!coinArea || coinArea->IsEmpty()) return;
    ResetPrice();
    if (disappearEffect) disappearEffect->Play();
    for (const auto& coin : coinArea->PossessedItems()) {
        coin->ToggleObjectChecked(ObjectState::Active, true);
        // The coins are switched off here, not destroyed, and then released so that the area is
        // free for the next ones.
        coin->Self()->SetActive(false);
        coinArea->InterruptAction(coin);
        OrphanStack(coin);
    }
}
