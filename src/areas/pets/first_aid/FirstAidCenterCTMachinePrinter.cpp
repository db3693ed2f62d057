/*
 * Scans whoever lies on standArea and prints a film of them from the blank ones attached to this
 * area. A patient put in position picks the film type and starts the screen with its moving line;
 * leaving switches it off. The button then prints: the first blank gets the type noted, slides out
 * and is let go when the slide ends. With a patient but no blank, a red notice shows for a moment.
 * The line and the print run on separate tweens, so a film already sliding out finishes even if
 * the patient leaves.
 */
#include "areas/pets/first_aid/FirstAidCenterCTMachinePrinter.h"

#include "areas/holiday/forest/ItemWildAnimal.h"
#include "areas/mall/pet_model/ItemPet.h"
#include "areas/mall/pet_model/PetVisual.h"
#include "common/sound/SoundPlayer.h"
#include "content/characters/Animal.h"
#include "content/items/effects/EffectController.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/areas/ActionAreaAttachSlot.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/base/Strings.h"

namespace {

constexpr float LinePause = 0.2f;
constexpr float LineSeconds = 1.5f;
constexpr float PrintSeconds = 1;
constexpr float NoticeSeconds = 1;
constexpr std::string_view HideNoticeCall = "HidePrintFailNotice";

Ref<SoundPlayer> ScenePlayer() {
    return LocalSceneManager::Instance()->GetSoundPlayer();
}

} // namespace

void FirstAidCenterCTMachinePrinter::Describe(Type<FirstAidCenterCTMachinePrinter>& type) {
    type.Base<ActionAreaAttach>()
        .Required("standArea", &FirstAidCenterCTMachinePrinter::standArea)
        .Required("screenON", &FirstAidCenterCTMachinePrinter::screenON)
        .Required("buttonOn", &FirstAidCenterCTMachinePrinter::buttonOn)
        .Required("line", &FirstAidCenterCTMachinePrinter::line)
        .Required("lineStartPoint", &FirstAidCenterCTMachinePrinter::lineStartPoint)
        .Required("lineEndPoint", &FirstAidCenterCTMachinePrinter::lineEndPoint)
        .Required("printStartPoint", &FirstAidCenterCTMachinePrinter::printStartPoint)
        .Required("printEndPoint", &FirstAidCenterCTMachinePrinter::printEndPoint)
        .Required("animalAnimator", &FirstAidCenterCTMachinePrinter::animalAnimator)
        .Required("petAnimator", &FirstAidCenterCTMachinePrinter::petAnimator)
        .Required("failEffect", &FirstAidCenterCTMachinePrinter::failEffect)
        .Required("redNotice", &FirstAidCenterCTMachinePrinter::redNotice)
        .Action("OnTouch", &FirstAidCenterCTMachinePrinter::OnTouch);
}

void FirstAidCenterCTMachinePrinter::Initialize() {
    ActionAreaAttach::Initialize();
    // Without a scene the stand is not listened to, so the screen, whose sounds need the scene's
    // player, is not started by it.
    if (!LocalSceneManager::Find()) return;
    standArea->OnItemInPosition.Bind(this, &FirstAidCenterCTMachinePrinter::OnItemInStandArea);
    standArea->OnItemDetached.Bind(this, &FirstAidCenterCTMachinePrinter::OnItemLeave);
}

// Blank films wait unseen, out of reach of a finger.
void FirstAidCenterCTMachinePrinter::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttach::OnItemPositioned(item);
    item->ToggleObjectChecked(ObjectState::InActiveAndHiding, true);
}

// Sorts a patient by class first: a character, then a wild animal, then a pet by the name of its
// kind. Anything else gives no type, and the stand then ignores it.
std::optional<FilmType> FirstAidCenterCTMachinePrinter::FilmTypeOf(Ref<ItemDraggable> item) {
    if (item.Is<Animal>()) return FilmType::Animal;
    if (const auto wild = item.As<ItemWildAnimal>()) {
        switch (wild->WildAnimalType()) {
        case WildAnimalTypes::Cockatoo:
        case WildAnimalTypes::Woodpecker:
        case WildAnimalTypes::Owl: return FilmType::Bird;
        default: return FilmType::Pet;
        }
    }
    const auto pet = item.As<ItemPet>();
    if (!pet) return std::nullopt;
    // The kind is matched by a part of its lower-case name, so a kind whose name merely contains
    // "Snake" still gets the snake film. The first match in the table wins, and a name with no
    // match gets the common pet film.
    const std::string kind = ToLower(EnumName(pet->GetPetVisual()->GetPetType()));
    const std::pair<std::string_view, FilmType> kinds[] = {
        {"bird", FilmType::Bird},       {"chicken", FilmType::Chicken}, {"wibbet", FilmType::Unicorn},
        {"unicorn", FilmType::Unicorn}, {"dragon", FilmType::Dragon},   {"snake", FilmType::Snake},
        {"crab", FilmType::Crab}};
    for (const auto& [part, film] : kinds)
        if (kind.find(part) != std::string::npos) return film;
    return FilmType::Pet;
}

void FirstAidCenterCTMachinePrinter::OnItemInStandArea(Ref<ActionAreaAttach>, Ref<ItemDraggable> item) {
    // A wrapped item on the stand starts no scan and leaves the noted type as it was.
    if (item->IsWrapped()) return;
    const auto film = FilmTypeOf(item);
    if (!film) return;
    ToggleScreen(true, *film == FilmType::Animal);
    // The type is kept for the button, which may be pressed much later; leaving the stand does not
    // clear it.
    filmType = *film;
}

void FirstAidCenterCTMachinePrinter::OnItemLeave(Ref<ActionAreaAttach>, Ref<ItemDraggable>) {
    ToggleScreen(false, false);
}

void FirstAidCenterCTMachinePrinter::ToggleScreen(bool isOn, bool isAnimal) {
    if (isOn) {
        const Ref<StreetSVGAnimator> running = isAnimal ? animalAnimator : petAnimator;
        running->Restart();
        // Exactly one of the two animators is shown, the one just restarted.
        animalAnimator->Self()->SetActive(isAnimal);
        petAnimator->Self()->SetActive(!isAnimal);
        Vec3 at = line->Position();
        // Only the height is reset, so a new scan starts its line at the top of the sequence and
        // not where the last one stopped it. This is a world position, while the tweens below run
        // in local space.
        at.y = lineStartPoint->Position().y;
        line->SetPosition(at);
        // The sequence loops without end, so an old one has to be killed before another takes the
        // line over.
        lineSequence.Kill();
        lineSequence =
            Tweens::Sequence(this)
                .AppendInterval(LinePause)
                .Append(Tweens::Move(line, Axis::Y, lineEndPoint->LocalPosition().y, LineSeconds, Space::Local)
                            .SetEase(Ease::Linear))
                .AppendInterval(LinePause)
                .Append(Tweens::Move(line, Axis::Y, lineStartPoint->LocalPosition().y, LineSeconds, Space::Local)
                            .SetEase(Ease::Linear))
                .SetLoops(Tween::Endless);
    } else {
        lineSequence.Kill();
        lineSequence = {};
        // A notice still on show goes away together with the patient.
        HidePrintFailNotice();
    }
    screenON->SetActive(isOn);
    if (isOn) {
        ScenePlayer()->Play("FirstAidCenter_CTMachine_Running_Loop"_sound, Self());
    } else {
        ScenePlayer()->Stop("FirstAidCenter_CTMachine_Running_Loop"_sound);
        ScenePlayer()->Play("FirstAidCenter_CTMachine_Off"_sound, Self());
    }
}

void FirstAidCenterCTMachinePrinter::OnTouch() {
    if (standArea->IsSlotTaken())
        PrintFilm();
    else
        // Nobody to scan: a small "nope", so that the button is not taken for broken.
        ScenePlayer()->Play("FirstAidCenter_CTMachine_Empty"_sound, Self());
}

void FirstAidCenterCTMachinePrinter::PrintFilm() {
    // A press during a print does nothing; otherwise a second tween would move the same film,
    // which stays attached here until it is out.
    if (printTween.IsActive()) return;
    if (const Ref<ItemDraggable> item = FirstItem()) {
        if (const auto film = item.As<FirstAidCenterCTFilm>()) film->SetType(filmType);
        // While it slides, the film is InActive and no longer InActiveAndHiding; it becomes Active
        // only in OnPrintFinished.
        item->ToggleObjectChecked(ObjectState::InActive, true);
        Vec3 at = item->Self()->Position();
        // The film jumps to the start height but keeps its x and depth, so the slide is straight
        // along y.
        at.y = printStartPoint->Position().y;
        item->Self()->SetPosition(at);
        // The film is captured by the callback, so the end of the tween handles the same film that
        // started it, whatever comes first in the area by then.
        printTween = Tweens::Move(item->Self(), Axis::Y, printEndPoint->Position().y, PrintSeconds)
                         .SetEase(Ease::Linear)
                         .SetOwner(this)
                         .OnComplete({this, [this, item] { OnPrintFinished(item); }});
        buttonOn->SetActive(true);
        ScenePlayer()->Play("FirstAidCenter_CTMachine_On"_sound, Self());
        return;
    }
    // Presses while the fail effect plays are ignored, so the notice's time is not stretched by
    // tapping.
    if (failEffect->IsPlaying()) return;
    failEffect->Play();
    redNotice->SetActive(true);
    ScenePlayer()->Play("FirstAidCenter_CTMachine_Empty"_sound, Self());
    CancelCalls(HideNoticeCall);
    CallLater(HideNoticeCall, NoticeSeconds, {this, &FirstAidCenterCTMachinePrinter::HidePrintFailNotice});
}

void FirstAidCenterCTMachinePrinter::HidePrintFailNotice() {
    // Reached from the timer and from ToggleScreen; cancelling first means an early hide leaves no
    // call behind that could cut a later notice short.
    CancelCalls(HideNoticeCall);
    failEffect->Stop();
    redNotice->SetActive(false);
}

void FirstAidCenterCTMachinePrinter::OnPrintFinished(Ref<ItemDraggable> item) {
    buttonOn->SetActive(false);
    // In the second of printing the film may have vanished or left this area; then only the button
    // light is put out.
    if (!item || !Holds(item)) return;
    // The area releases the film before it looks for a place of its own, and it becomes active
    // last, once it has been through that.
    InterruptAction(item);
    item->TryToAttach({}, std::nullopt, true);
    item->ToggleObjectChecked(ObjectState::Active, true);
}

void FirstAidCenterCTMachinePrinter::OnObjectDestroyed() {
    ActionAreaAttach::OnObjectDestroyed();
    // The line's loop would not end by itself, and the print calls back into this object, so both
    // are stopped with it.
    lineSequence.Kill();
    printTween.Kill();
}
