#pragma once

#include "core/items/ItemDraggable.h"
#include "engine/drawing/Picture.h"

class VectorSprite;

/// The 26 capital letters in alphabetical order; a letter's name is its text.
NAMED_ENUM(LetterID, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z);

/// The faces of the letter cubes, each the picture `toystore-letters#LetterBox-X`.
namespace LetterBoxManager {

/// Without a picture for an id that is no letter.
Picture GetVisual(int id);

} // namespace LetterBoxManager

/// A toy cube with a letter on it. Cubes stack, each on the holding area on top of the one below, and a stack that
/// spells a name or a friend, read from the bottom up or the other way round, makes everyone in the place smile.
class ToyStoreLetterCube : public ItemDraggable {
public:
    static void Describe(Type<ToyStoreLetterCube>& type);

    void Initialize() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;
    void OnAttachedToArea(Ref<ActionArea> area) override;
    void OnDetachedFromArea(Ref<ActionArea> area) override;
    void OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;

    LetterID Letter() const { return letter; }
    /// The word of the stack that this cube is in, from its bottom cube up.
    std::string ReadStack() const;
    /// One of the listed words, forwards or backwards, in capitals.
    static bool IsName(std::string_view combo);

    /// Raised with the word whenever a stack spells one.
    Event<const std::string&> OnWordSpelled;

private:
    void ShowLetter();
    /// A stack has one shade on the floor, under its bottom cube: one standing on another casts none.
    void ShowShadow();
    void CheckStack();
    /// The cube standing on this one, if any.
    Ref<ToyStoreLetterCube> CubeOnTop() const;

    Ref<VectorSprite> svgRenderer;
    Ref<VectorSprite> shadow;
    LetterID letter = LetterID::A;
    /// The saved letter; one that names no letter is ignored and the cube keeps its own.
    int letterID = -1;
};
