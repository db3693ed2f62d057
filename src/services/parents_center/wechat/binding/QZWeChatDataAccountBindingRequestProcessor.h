#pragma once

#include "engine/Prelude.h"

/// Asks the maker's account API about the account's WeChat binding. Each request answers its own callback once,
/// with a failure for any fault, so that requests may overlap.
class QZWeChatDataAccountBindingRequestProcessor : public Tracked {
public:
    using Text = const std::string&;

    static constexpr std::string_view ClassName = "QZWeChatDataAccountBindingRequestProcessor";

    /// With whether the account is bound.
    void RequestGetWeChatBindingStatus(Text token, Callback<bool> onDone);
    /// With the expiry and the picture's bytes; 0 and no bytes for a failure.
    void RequestGetTempQRCode(Text token, Callback<std::int64_t, Text> onDone);
    /// With whether it succeeded, and the key of a message; see QZWeChatMessages.
    void RequestWeChatAccountBinding(Text weChatCode, Text accountToken, Callback<bool, Text> onDone);
    void RequestWeChatAccountUnBinding(Text accountToken, Callback<bool> onDone);

private:
    void RequestGetTempQRCodeImage(Text url, std::int64_t expiry, Callback<std::int64_t, Text> onDone);
};
