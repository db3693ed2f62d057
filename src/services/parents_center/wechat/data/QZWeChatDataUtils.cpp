/*
 * Stores JSON texts in the preferences, looks for the game reward in a list, and tells whether a
 * follow is recent.
 */
#include "services/parents_center/wechat/data/QZWeChatDataUtils.h"

#include "engine/base/Lists.h"
#include "engine/timing/Time.h"

#include <cstdio>

void QZWeChatDataUtils::SaveData(std::string_view json, std::string_view key) {
    Preferences::SetText(key, json);
}

bool QZWeChatDataUtils::IsGameReward(const std::optional<std::vector<std::string>>& rewards) {
    return rewards && Contains(*rewards, GameRewardString);
}

bool QZWeChatDataUtils::IsFollowDateWithinRange(std::string_view date) {
    constexpr double SecondsPerMinute = 60;
    DateTime moment;
    char separator = 0;
    const std::string text(date);
    // All seven fields must be read, so a date without a time is refused; text after the seconds
    // is ignored.
    const int read = std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d", &moment.year, &moment.month, &moment.day,
                                 &separator, &moment.hour, &moment.minute, &moment.second);
    if (read != 7 || (separator != 'T' && separator != ' ')) return false;
    // The limit is 5 * 60 = 300 seconds, and an age of exactly 300 still passes.
    return Time::UnixSeconds() - moment.ToUnixSeconds() <= NewFollowerDuration * SecondsPerMinute;
}
