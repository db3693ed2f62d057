#pragma once

#include "core/items/ItemDraggable.h"

class VectorSprite;

/// The kind of film on a reel. Only "none" has a name; the others are plain numbers.
NAMED_ENUM(MovieType, None = -1);

/// A film reel: it keeps the film that it carries, whose picture is one of `svgs`.
class CinemaMovieTape : public ItemDraggable {
public:
    static void Describe(Type<CinemaMovieTape>& type);

    void OnLoaded() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;

    int FilmType() const { return type; }
    void SetType(int newType);

private:
    void UpdateVisual();

    int type = -1;
    Ref<VectorSprite> tapeSvg;
    std::vector<Ref<VectorSprite>> svgs;
    int svgIndex = 0;
};
