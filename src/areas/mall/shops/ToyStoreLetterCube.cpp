/*
 * Shows a letter on each cube and looks for a word whenever a cube joins or leaves a stack. The
 * stack is not stored anywhere: `ReadStack` finds it afresh through the parents below and the
 * holding areas above, so a check may start from whichever cube has changed. `CheckStack` then
 * compares the whole text with the word list, and a match sets the faces, plays the sound and
 * raises the event.
 */
#include "areas/mall/shops/ToyStoreLetterCube.h"

#include "content/characters/Animal.h"
#include "content/characters/AnimalVisual.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/items/ItemSoundManager.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/base/Log.h"
#include "engine/drawing/VectorSprite.h"

#include <algorithm>
#include <array>

namespace {

constexpr int LetterCount = 26;
/// How long a spelled word keeps everyone smiling.
constexpr float SmileSeconds = 2;
/// A stack never grows this tall; the limit only guards against a loop of parents.
constexpr int TallestStack = 64;

// The names of the place's friends, and the word itself. Each is also accepted spelled backwards.
constexpr std::array Words{"ANNA",  "TOM",   "MIA",  "LEO",  "EMMA",   "NOAH",   "LILY",   "SAM",
                           "ZOE",   "MAX",   "BEN",  "LUCY", "JACK",   "ELLA",   "RUBY",   "FINN",
                           "OSCAR", "GRACE", "HUGO", "IVY",  "OLIVER", "SOPHIE", "FRIEND", "FRIENDS"};

} // namespace

Picture LetterBoxManager::GetVisual(int id) {
    // Checked before the cast, as ids from 26 up and the unset -1 have no name to build a picture
    // from.
    if (id < 0 || id >= LetterCount) return {};
    return Picture::Find("toystore-letters#LetterBox-" + EnumName(static_cast<LetterID>(id)));
}

void ToyStoreLetterCube::Describe(Type<ToyStoreLetterCube>& type) {
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Core.LetterBoxSaveData")
        .Saved("letterID", &ToyStoreLetterCube::letterID)
        .Optional("Letter", &ToyStoreLetterCube::letter)
        .Optional("letterID", &ToyStoreLetterCube::letterID)
        .Required("svgRenderer", &ToyStoreLetterCube::svgRenderer)
        .Optional("shadow", &ToyStoreLetterCube::shadow)
        .Raises("OnWordSpelled", &ToyStoreLetterCube::OnWordSpelled);
}

void ToyStoreLetterCube::Initialize() {
    ItemDraggable::Initialize();
    ShowLetter();
    ShowShadow();
}

void ToyStoreLetterCube::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(std::move(data));
    ShowLetter();
    ShowShadow();
}

void ToyStoreLetterCube::ShowLetter() {
    // A valid number wins over `letter`: 2 makes the cube a C. With -1 and the letter D, the
    // number becomes 3 instead, so both fields agree afterwards.
    if (letterID >= 0 && letterID < LetterCount)
        letter = static_cast<LetterID>(letterID);
    else
        letterID = static_cast<int>(letter);
    svgRenderer->SetPicture(LetterBoxManager::GetVisual(letterID));
}

void ToyStoreLetterCube::ShowShadow() {
    // The direct parent is enough to decide, because a cube in a stack is a child of the one below
    // it.
    if (shadow) shadow->SetEnabled(!Parent().As<ToyStoreLetterCube>());
}

void ToyStoreLetterCube::OnAttachedToArea(Ref<ActionArea> area) {
    ItemDraggable::OnAttachedToArea(area);
    ShowShadow();
    CheckStack();
}

void ToyStoreLetterCube::OnDetachedFromArea(Ref<ActionArea> area) {
    ItemDraggable::OnDetachedFromArea(area);
    ShowShadow();
}

void ToyStoreLetterCube::OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemDetachedFromOwnedArea(area, item);
    // Taking a cube away can also leave a word: FRIENDS without its top S is FRIEND.
    CheckStack();
}

Ref<ToyStoreLetterCube> ToyStoreLetterCube::CubeOnTop() const {
    const std::vector<Ref<ActionAreaAttach>> areas = GetSaveableAreas();
    // A cube without a holding area ends the stack, and so does an item on top that is not a cube.
    if (areas.empty()) return {};
    const std::vector<Ref<ItemDraggable>> held = areas.front()->PossessedItems();
    return held.empty() ? Ref<ToyStoreLetterCube>() : held.front().As<ToyStoreLetterCube>();
}

std::string ToyStoreLetterCube::ReadStack() const {
    Ref<ToyStoreLetterCube> bottom(const_cast<ToyStoreLetterCube*>(this));
    // Goes down to the bottom cube first, so that the text is the same from whichever cube the
    // reading starts.
    for (int depth = 0; depth < TallestStack; ++depth) {
        const Ref<ToyStoreLetterCube> below = bottom->Parent().As<ToyStoreLetterCube>();
        if (!below) break;
        bottom = below;
    }
    std::string word;
    // The length limit ends this climb too if the cubes form a loop.
    for (Ref<ToyStoreLetterCube> cube = bottom; cube && Count(word) < TallestStack; cube = cube->CubeOnTop())
        word += EnumName(cube->letter);
    return word;
}

bool ToyStoreLetterCube::IsName(std::string_view combo) {
    // M, O, T from the bottom up reads MOT, which matches TOM once reversed. The whole stack has
    // to match, so XTOM does not count.
    const std::string backwards(combo.rbegin(), combo.rend());
    return std::ranges::any_of(Words, [&](std::string_view word) { return word == combo || word == backwards; });
}

void ToyStoreLetterCube::CheckStack() {
    const std::string word = ReadStack();
    if (!IsName(word)) return;
    Log::Info("FAME!!!");
    // Without a scene manager the faces are skipped, but the sound and the event still follow.
    if (const Ref<LocalSceneManager> scene = LocalSceneManager::Find())
        for (const Ref<ItemBase>& item : scene->ActiveItems())
            if (const Ref<Animal> animal = item.As<Animal>())
                if (const Ref<AnimalVisual> visual = animal->GetAnimalVisual())
                    visual->SetFace(AnimalFaceType::Happy, SmileSeconds);
    ItemSoundManager::Instance()->PlayCustomItemSound("Fame", Self());
    OnWordSpelled.Raise(word);
}
