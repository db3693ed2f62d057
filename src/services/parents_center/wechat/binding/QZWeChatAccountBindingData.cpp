/*
 * Ties the fields of the account API's requests and answers to their structs, and works out two
 * values: the API's root address and the seconds part of a QR code's expiry. The fields are
 * declared optional, so the code that reads an answer has to check what came.
 */
#include "services/parents_center/wechat/binding/QZWeChatAccountBindingData.h"

#include "engine/data/Settings.h"
#include "engine/data/Type.h"
#include "shell/framework/data/QZBaseUIS.h"

std::string QZWeChatAPICalls::GetBasicURL() {
    // Trailing slashes go because the API paths begin with one: "host/api//" becomes "host/api",
    // ready for "/s/wechat/unbind".
    std::string root(Trim(Settings::Get("weChat.accountApi").TextOr()));
    while (root.ends_with('/')) root.pop_back();
    // A setting of nothing but blanks or slashes counts as unset too. The fallback address is
    // returned as it is, without the trimming above.
    return root.empty() ? QZBaseUIS::GetUrlBasedOnAccountType() : root;
}

void QZWeChatAccountBindingRequestData::Describe(Type<QZWeChatAccountBindingRequestData>& type) {
    type.Optional("code", &QZWeChatAccountBindingRequestData::code)
        .Optional("bundleId", &QZWeChatAccountBindingRequestData::bundleId)
        .Optional("platform", &QZWeChatAccountBindingRequestData::platform);
}

void QZWeChatAccountBindingResponseData::Describe(Type<QZWeChatAccountBindingResponseData>& type) {
    type.Optional("code", &QZWeChatAccountBindingResponseData::code)
        .Optional("message", &QZWeChatAccountBindingResponseData::message);
}

std::int64_t QZWeChatTempQRCodeData::ExpirySeconds() const {
    constexpr std::int64_t TicksPerSecond = 10'000'000;
    constexpr std::int64_t SecondsPerMinute = 60;
    // The last tick of the year 9999, as far as such a count goes.
    constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    // The kind is checked before the value is read, so a text made of digits gives 0 as well.
    if (expireAt.GetKind() != Data::Kind::Integer) return 0;
    const std::int64_t ticks = expireAt.AsLong();
    // For 1,250,000,000 ticks the division gives 125 seconds, and the remainder by 60 leaves 5. A
    // valid count can also give 0: 600,000,000 ticks are exactly 60 seconds.
    return ticks < 0 || ticks > MaxTicks ? 0 : ticks / TicksPerSecond % SecondsPerMinute;
}

void QZWeChatTempQRCodeData::Describe(Type<QZWeChatTempQRCodeData>& type) {
    type.Optional("expireAt", &QZWeChatTempQRCodeData::expireAt).Optional("url", &QZWeChatTempQRCodeData::url);
}

void QZWeChatGetTempQRCodeResponseData::Describe(Type<QZWeChatGetTempQRCodeResponseData>& type) {
    type.Optional("code", &QZWeChatGetTempQRCodeResponseData::code)
        .Optional("data", &QZWeChatGetTempQRCodeResponseData::data);
}

void QZWeChatGetWeChatBindingStatusResponseData::Describe(Type<QZWeChatGetWeChatBindingStatusResponseData>& type) {
    type.Optional("data", &QZWeChatGetWeChatBindingStatusResponseData::data)
        .Optional("code", &QZWeChatGetWeChatBindingStatusResponseData::code)
        .Optional("message", &QZWeChatGetWeChatBindingStatusResponseData::message);
}
