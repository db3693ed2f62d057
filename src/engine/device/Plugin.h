#pragma once

#include "engine/base/Callback.h"
#include "engine/device/DeviceProfile.h"

/// One call that the game made to a plug-in.
struct PluginCall {
    std::string plugin{};
    std::string method{};
    std::vector<std::string> arguments{};

    bool operator==(const PluginCall&) const = default;
};

/// What a call returned. Where the profile says nothing, the caller's fallback is what this device answers.
struct PluginResult {
    /// The profile has an answer for the call, so the caller should not stand in for the plug-in.
    bool isScripted = false;
    std::optional<std::string> text{};

    std::string TextOr(std::string_view fallback = {}) const;
    bool BoolOr(bool fallback) const;
    int IntOr(int fallback) const;
};

/// A phone's plug-in or a vendor's SDK, by name. Every call is recorded and answered from the device profile.
///
///     const Plugin helper("com.example.PermissionHelper");
///     const bool has = helper.Call("hasPermission", {name}).BoolOr(Device::HasPermission(name));
///     if (!helper.Call("requestPermission", {name}, onAnswer).isScripted)
///         Plugin::Reply(onAnswer, Device::RequestPermission(name) ? "Authorized" : "Denied");
class Plugin {
public:
    using ReplyCallback = Callback<const std::string&>;

    constexpr explicit Plugin(std::string_view name) : name(name) {}

    /// A scripted reply goes to `onReply`. Throws when the profile scripts a failure.
    PluginResult Call(std::string_view method, std::vector<std::string> arguments = {},
                      ReplyCallback onReply = {}) const;

    // Both arrive in a later frame, in the order in which they were sent.
    static void Reply(ReplyCallback callback, std::string text);
    /// Calls the described action of that name, with the text, on the active object of that name.
    static void Send(PluginMessage message);

    /// The latest calls of this run, oldest first: of this plug-in (and one method), or of all.
    std::vector<PluginCall> Calls(std::string_view method = {}) const;
    static std::vector<PluginCall> AllCalls();

private:
    /// A literal, or a text that outlives this.
    std::string_view name;
};
