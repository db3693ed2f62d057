#pragma once

#include "engine/data/Json.h"
#include "engine/services/Preferences.h"
#include "services/parents_center/wechat/QZWeChatLogger.h"

/// Reads and stores the WeChat module's records.
namespace QZWeChatDataUtils {

inline constexpr std::string_view CLASS_NAME = "QZWeChatDataUtils";
inline constexpr int NewFollowerDuration = 5; // minutes
inline constexpr std::string_view GameRewardString = "gameReward";

/// Replaces the record with one read from the JSON text. A text that holds no object, or one that cannot be read,
/// leaves the record as it is and answers false; the second is logged as an error.
template <class T> bool SetDataFromJSON(std::optional<T>& record, std::string_view json) {
    try {
        const Data data = Json::Parse(json);
        if (!data.IsMap()) return false;
        record = Decode<T>(data);
        return true;
    } catch (const std::exception& error) {
        QZWeChatLogger(CLASS_NAME).Error("Problem setting {} JSON data: {}", TypeOf<T>().Name(), error.what());
        return false;
    }
}

/// The stored text under the key, read into the record, which stays none when it cannot be read.
template <class T> std::string LoadDataFromJSON(std::string_view key, std::optional<T>& record) {
    const std::string json = Preferences::GetText(key);
    record.reset();
    if (!json.empty()) SetDataFromJSON(record, json);
    return json;
}

void SaveData(std::string_view json, std::string_view key);
bool IsGameReward(const std::optional<std::vector<std::string>>& rewards);
/// Whether the date, as the user back-end writes it, lies at most five minutes back.
bool IsFollowDateWithinRange(std::string_view date);

} // namespace QZWeChatDataUtils
