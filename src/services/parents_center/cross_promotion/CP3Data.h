#pragma once

#include "engine/Prelude.h"

namespace CP3IconFeatureType {
inline constexpr char None[] = "None";
inline constexpr char New[] = "New";
inline constexpr char Update[] = "Update";
inline constexpr char Sale[] = "Sale";
inline constexpr char AlwaysShow[] = "AlwaysShow";
} // namespace CP3IconFeatureType

/// One promoted app.
struct CP3IconData {
    static void Describe(Type<CP3IconData>& type);

    std::string appBundleId;
    /// One of CP3IconFeatureType.
    std::string featureType;
    std::string featureLabelText;
    bool isPremiumApp = false;
    std::string iconDownloadUrl;
    std::string appStoreUrl;

    bool operator==(const CP3IconData&) const = default;
};

struct CP3PanelConfigData {
    static void Describe(Type<CP3PanelConfigData>& type);

    int numberOfIconsToShow = 0;
    bool randomizeIcons = false;
};

/// The module's section of the backend's data. What it leaves out, or gives as null, takes the value here.
struct CP3Data {
    static void Describe(Type<CP3Data>& type);
    /// Throws when the text is no such section.
    static CP3Data Read(std::string_view json);

    CP3PanelConfigData panelConfigData;
    std::vector<CP3IconData> iconDatas;
};

struct CP3Icon {
    CP3IconData data;
    /// A PNG or JPEG file.
    std::string bytes;
};

/// In the order in which they are shown.
using CP3Icons = std::vector<CP3Icon>;

namespace CP3DataUtils {

/// At most `maxIcons` apps. An installed one is offered only for an update, a free sale or "AlwaysShow". Of entries
/// that name one app twice, the first counts.
std::vector<CP3IconData> GetIconDatasToProcess(const std::vector<CP3IconData>& iconDatas, int maxIcons, bool randomize);
/// The featured entries first, in their order, then plain ones at random; at most `maxIcons`.
void RandomizeIconDataList(std::vector<CP3IconData>& iconDatas, int maxIcons);
/// `count` of them, in a random order.
std::vector<CP3IconData> GetRandomElements(std::vector<CP3IconData> iconDatas, int count);

} // namespace CP3DataUtils
