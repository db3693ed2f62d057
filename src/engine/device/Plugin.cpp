/*
 * Plays the part of a phone's plug-ins by answering calls from the device profile. Call records
 * the call, looks for the first answer that fits, and then throws, or queues the reply and
 * messages and returns the result. Replies and messages share one queue, which a step in each
 * frame empties in the order of sending.
 */
#include "engine/device/Plugin.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "engine/objects/Object.h"
#include "engine/timing/Time.h"

#include <algorithm>
#include <deque>

namespace {

constexpr size_t MaxRecordedCalls = 2048;

struct Delivery {
    Plugin::ReplyCallback callback;
    std::string text;
    std::int64_t frameSent;
};

// Calls are kept in memory and never logged: their arguments include keys and tokens.
constinit PerRun<std::deque<PluginCall>> calls;
constinit PerRun<std::deque<Delivery>> deliveries;

const FrameStep deliver(FramePhase::Services, [] {
    // Deliveries are queued in the order of their frames, so looking at the front is enough. One
    // that a callback adds carries the present frame and waits for the next, which also ends this
    // loop.
    while (!deliveries->empty() && deliveries->front().frameSent < Time::Frame()) {
        const Delivery delivery = std::move(deliveries->front());
        // Removed before the callback runs, since the callback may add to the queue.
        deliveries->pop_front();
        delivery.callback(delivery.text);
    }
});

const PluginAnswer* FindAnswer(const PluginCall& call) {
    for (const PluginAnswer& answer : Device::Profile().plugins) {
        // The range `when` must be used up by the match: {"a"} fits the arguments {"a", "b"} but
        // not {}, and an empty `when` fits any call. Narrow answers must therefore stand before
        // general ones in the profile.
        const bool argumentsFit = std::ranges::mismatch(answer.when, call.arguments).in1 == answer.when.end();
        if (answer.plugin == call.plugin && answer.method == call.method && argumentsFit) return &answer;
    }
    return nullptr;
}

} // namespace

std::string PluginResult::TextOr(std::string_view fallback) const {
    return text.value_or(std::string(fallback));
}

bool PluginResult::BoolOr(bool fallback) const {
    // Any text other than "true" is false, even "1"; the fallback serves only when there is no
    // text.
    return text ? EqualsIgnoringCase(*text, "true") : fallback;
}

int PluginResult::IntOr(int fallback) const {
    return ParseInt(TextOr()).value_or(fallback);
}

PluginResult Plugin::Call(std::string_view method, std::vector<std::string> arguments, ReplyCallback onReply) const {
    if (calls->size() == MaxRecordedCalls) calls->pop_front();
    // Recorded before the answer is sought, so calls that throw are listed too. The arguments move
    // into the record, which is why FindAnswer reads them from there.
    calls->push_back({std::string(name), std::string(method), std::move(arguments)});

    const PluginAnswer* answer = FindAnswer(calls->back());
    if (!answer) return {};
    // A failure goes before everything else in the answer: no reply or message is queued.
    if (answer->failure) throw Failure(*answer->failure);
    if (answer->reply) Reply(std::move(onReply), *answer->reply);
    for (const PluginMessage& message : answer->messages) Send(message);
    return {.isScripted = true, .text = answer->result};
}

void Plugin::Reply(ReplyCallback callback, std::string text) {
    deliveries->push_back({std::move(callback), std::move(text), Time::Frame()});
}

void Plugin::Send(PluginMessage message) {
    const auto handOver = [object = std::move(message.object),
                           method = std::move(message.method)](const std::string& text) {
        // The receiver is looked up on delivery, so an object that appears after the sending can
        // still take the message.
        const Ref<Object> receiver = Object::Find(object);
        if (!receiver || !receiver->Send(method, text)) Log::Warning("Nobody took the message {}.{}", object, method);
    };
    Reply({nullptr, handOver}, std::move(message.text));
}

std::vector<PluginCall> Plugin::Calls(std::string_view method) const {
    std::vector<PluginCall> found = AllCalls();
    std::erase_if(found, [&](const PluginCall& call) {
        return call.plugin != name || (!method.empty() && call.method != method);
    });
    return found;
}

std::vector<PluginCall> Plugin::AllCalls() {
    return {calls->begin(), calls->end()};
}
