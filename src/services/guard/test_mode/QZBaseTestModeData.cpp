#include "services/guard/test_mode/QZBaseTestModeData.h"

#include "engine/data/Json.h"
#include "engine/data/Type.h"
#include "engine/services/Preferences.h"
#include "shell/framework/QZBase.h"
#include "shell/game/family/OddmereGameName.h"

namespace {

constexpr std::string_view EnabledKey = "_isTestModeEnabled";
constexpr std::string_view TierKey = "_testModeTierType";
constexpr std::string_view RegionKey = "_testModeForcedRegion";
constexpr std::string_view FallbackProductName = "Oddmere";

/// The key of the scramble: the app's name as a player sees it in English, the same in every language.
std::string ProductName() {
    const std::string name = OddmereGameName::GetTitleText(QZBaseLanguage::English);
    return name.empty() ? std::string(FallbackProductName) : name;
}

std::string StoringKey() {
    return QZBaseTestModeDataManager::XORencrypt(QZBaseTestModeDataManager::PrefsStoringKey, ProductName());
}

/// The low bytes of the key's UTF-16 code units, which is what the stored records were scrambled with.
std::vector<std::uint8_t> KeyBytes(std::string_view key) {
    std::vector<std::uint8_t> units;
    for (size_t i = 0; i < key.size();) {
        const auto lead = std::uint8_t(key[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::uint32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < key.size(); ++k) point = point << 6 | (std::uint8_t(key[i + k]) & 0x3F);
        i += length;
        if (point < 0x10000) {
            units.push_back(std::uint8_t(point));
        } else {
            // A surrogate pair: the low bytes of 0xD800 + high ten bits and 0xDC00 + low ten bits.
            units.push_back(std::uint8_t((point - 0x10000) >> 10));
            units.push_back(std::uint8_t(point & 0xFF));
        }
    }
    return units;
}

std::string Scrambled(std::string_view bytes, std::string_view key) {
    const std::vector<std::uint8_t> mask = KeyBytes(key);
    if (mask.empty()) Fail("the test mode's record needs a key");
    std::string out(bytes);
    for (size_t i = 0; i < out.size(); ++i) out[i] = char(std::uint8_t(out[i]) ^ mask[i % mask.size()]);
    return out;
}

/// The stored form: the fields in order, the switch as a boolean and the choices as their numbers.
std::string ToJson(const QZBaseTestModeData& record) {
    return fmt::format(R"({{"{}":{},"{}":{},"{}":{}}})", EnabledKey, record.IsTestModeEnabled, TierKey,
                       int(record.TestModeTierType), RegionKey, int(record.TestModeForcedRegion));
}

template <NamedEnum E> bool ReadChoice(const Data& stored, std::string_view key, E& value) {
    const Data* found = stored.Find(key);
    if (!found) return true;
    if (found->GetKind() != Data::Kind::Integer || !IsNamedValue(E(found->AsInt()))) return false;
    value = E(found->AsInt());
    return true;
}

/// Nothing when the text is not such a record.
std::optional<QZBaseTestModeData> FromJson(std::string_view text) {
    const std::optional<Data> stored = Json::TryParse(text);
    if (!stored || !stored->IsMap()) return std::nullopt;
    QZBaseTestModeData record;
    if (const Data* enabled = stored->Find(EnabledKey)) {
        if (!enabled->IsBool()) return std::nullopt;
        record.IsTestModeEnabled = enabled->AsBool();
    }
    if (!ReadChoice(*stored, TierKey, record.TestModeTierType) ||
        !ReadChoice(*stored, RegionKey, record.TestModeForcedRegion))
        return std::nullopt;
    return record;
}

} // namespace

void QZBaseTestModeData::Describe(Type<QZBaseTestModeData>& type) {
    type.Optional(EnabledKey, &QZBaseTestModeData::IsTestModeEnabled)
        .Optional(TierKey, &QZBaseTestModeData::TestModeTierType)
        .Optional(RegionKey, &QZBaseTestModeData::TestModeForcedRegion);
}

bool QZBaseTestModeDataManager::IsForcedModeOn() {
    return QZBase::Instance()->RuntimeCoreData().baseInformationData.forceTestModeOn;
}

std::string QZBaseTestModeDataManager::XORencrypt(std::string_view text, std::string_view key) {
    return ToBase64(Scrambled(text, key));
}

std::optional<std::string> QZBaseTestModeDataManager::XORdecrypt(std::string_view text, std::string_view key) {
    const std::optional<std::string> bytes = FromBase64(text);
    return bytes ? std::optional(Scrambled(*bytes, key)) : std::nullopt;
}

QZBaseTestModeData QZBaseTestModeDataManager::LoadData() {
    const std::string key = StoringKey();
    if (!Preferences::Has(key)) return {};
    const auto text = XORdecrypt(Preferences::GetText(key), ProductName());
    const auto record = text ? FromJson(*text) : std::nullopt;
    if (!record) Log::Warning("The test mode's record cannot be read, so it starts anew.");
    return record.value_or(QZBaseTestModeData{});
}

void QZBaseTestModeDataManager::SaveData(const QZBaseTestModeData& record) {
    Preferences::SetText(StoringKey(), XORencrypt(ToJson(record), ProductName()));
    Preferences::Save();
}

void QZBaseTestModeDataManager::Initialize() {
    data = LoadData();
    if (!data.IsTestModeEnabled && IsForcedModeOn()) SetIsEnabled(true);
    if (!data.IsTestModeEnabled) SetTierType(QZBaseTestModeTierType::Production);
    if (!data.IsTestModeEnabled) SetForcedRegion(QZBaseTestModeForcedRegion::None);
}

void QZBaseTestModeDataManager::SetIsEnabled(bool isEnabled) {
    data.IsTestModeEnabled = isEnabled;
    SaveData(data);
}

void QZBaseTestModeDataManager::SetTierType(QZBaseTestModeTierType tier) {
    data.TestModeTierType = tier;
    SaveData(data);
}

void QZBaseTestModeDataManager::SetForcedRegion(QZBaseTestModeForcedRegion region) {
    data.TestModeForcedRegion = region;
    SaveData(data);
}
