#pragma once

#include "engine/data/Enum.h"

template <class T> class Type;

/// Which of the backend's environments the app talks to.
NAMED_ENUM(QZBaseTestModeTierType, Production, Preview, Staging);
/// The country that the backend is told to assume.
NAMED_ENUM(QZBaseTestModeForcedRegion, None, CN, US, GB, DE);

/// What a tester has chosen.
struct QZBaseTestModeData {
    static void Describe(Type<QZBaseTestModeData>& type);

    bool IsTestModeEnabled = false;
    QZBaseTestModeTierType TestModeTierType = QZBaseTestModeTierType::Production;
    QZBaseTestModeForcedRegion TestModeForcedRegion = QZBaseTestModeForcedRegion::None;
};

/// Keeps the tester's choices in the preferences, scrambled with the product's name. Each change is saved at once.
class QZBaseTestModeDataManager {
public:
    static constexpr std::string_view PrefsStoringKey = "TestModeData";

    /// This build always starts with the test mode on.
    static bool IsForcedModeOn();
    /// An unreadable record counts as none.
    static QZBaseTestModeData LoadData();
    static void SaveData(const QZBaseTestModeData& record);
    static std::string XORencrypt(std::string_view text, std::string_view key);
    /// Nothing when the text is not Base64.
    static std::optional<std::string> XORdecrypt(std::string_view text, std::string_view key);

    /// Loads the record. A start with the test mode off forgets the tier and the region.
    void Initialize();
    const QZBaseTestModeData& GetData() const { return data; }
    void SetIsEnabled(bool isEnabled);
    void SetTierType(QZBaseTestModeTierType tier);
    void SetForcedRegion(QZBaseTestModeForcedRegion region);

private:
    QZBaseTestModeData data;
};
