#pragma once

#include "core/items/ItemDraggable.h"
#include "core/saving/records/areas/MallRecords.h"

class VectorSprite;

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

    int type = int(MovieType::None);
    Ref<VectorSprite> tapeSvg;
    std::vector<Ref<VectorSprite>> svgs;
    int svgIndex = 0;
};
