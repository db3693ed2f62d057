#pragma once

#include "engine/data/Data.h"

#include <cstdint>
#include <optional>
#include <string>

template <class T> class Type;

/// The paths of the maker's account API for WeChat.
namespace QZWeChatAPICalls {

inline constexpr std::string_view GetWeChatAccountBindingStatusAPICall = "/s/wechat/bind/status";
inline constexpr std::string_view GetTempQRCodeAPICall = "/s/wechat/tempQRCode";
inline constexpr std::string_view GetTempQRCodeAPICallParameters = "?bundleId=";
inline constexpr std::string_view WeChatAccountBindingAPICall = "/s/wechat/bindByApp";
inline constexpr std::string_view WeChatAccountUnbindingAPICall = "/s/wechat/unbind";

/// The API's root for the signed-in account: the setting weChat.accountApi where it is set. Empty when there is
/// none, and then no call is made.
std::string GetBasicURL();

} // namespace QZWeChatAPICalls

// Every answer's `code` is none when the answer has none, which is never a success.

struct QZWeChatAccountBindingRequestData {
    static void Describe(Type<QZWeChatAccountBindingRequestData>& type);

    /// WeChat's authorization code.
    std::string code;
    std::string bundleId;
    std::string platform;
};

struct QZWeChatAccountBindingResponseData {
    static void Describe(Type<QZWeChatAccountBindingResponseData>& type);

    std::optional<int> code;
    std::string message;
};

struct QZWeChatTempQRCodeData {
    static void Describe(Type<QZWeChatTempQRCodeData>& type);

    /// Read as a count of 100-nanosecond ticks, of which the account pages get the seconds part.
    Data expireAt;
    /// Of the QR code's picture.
    std::string url;

    /// 0 to 59; 0 for what is no such count.
    std::int64_t ExpirySeconds() const;
};

struct QZWeChatGetTempQRCodeResponseData {
    static void Describe(Type<QZWeChatGetTempQRCodeResponseData>& type);

    std::optional<int> code;
    std::optional<QZWeChatTempQRCodeData> data;
};

struct QZWeChatGetWeChatBindingStatusResponseData {
    static void Describe(Type<QZWeChatGetWeChatBindingStatusResponseData>& type);

    /// Whether the account is bound.
    bool data = false;
    std::optional<int> code;
    std::string message;
};
