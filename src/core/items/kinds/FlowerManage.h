#pragma once

#include "core/items/kinds/FlowerTypeEnum.h"
#include "engine/drawing/Picture.h"

struct FlowerItemData {
    FlowerTypeEnum flowerType{};
    Picture svgNormal;
};

/// The catalogue of flowers: each kind is the picture `flowers#Kind`.
namespace FlowerManage {

/// Without a picture for a kind that has none.
inline FlowerItemData GetFlowerItemData(FlowerTypeEnum type) {
    return {type, Picture::Find("flowers#" + EnumName(type))};
}

} // namespace FlowerManage
