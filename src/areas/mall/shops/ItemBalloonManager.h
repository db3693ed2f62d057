#pragma once

#include "core/saving/records/areas/MallRecords.h"
#include "engine/drawing/Picture.h"

struct BalloonLevel {
    BalloonLevelEnum balloonLevel{};
    Picture svgNormal;
};

struct BalloonItemData {
    BalloonTypeEnum balloonType{};
    std::vector<BalloonLevel> balloonLevelData;
};

/// The balloons that the mall sells, a picture for each colour and size: `mall-balloons#Balloon-Red-Big`.
class ItemBalloonManager {
public:
    static const ItemBalloonManager& Instance();

    /// Null for a colour that it does not know.
    const BalloonItemData* GetBalloonItemData(BalloonTypeEnum type) const;
    /// Empty when the colour has no picture of that size.
    Picture GetBalloonItemSVGAsset(BalloonTypeEnum type, BalloonLevelEnum level) const;

    std::vector<BalloonItemData> listBalloonItemData;
};
