#pragma once

#include "engine/web/Browser.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <sys/socket.h>

/// One end of the socket between the game and oddmere-browser. The page's picture does not go through it but through
/// a file in memory, which the browser writes only while the game is not reading.
class BrowserChannel {
public:
    // The descriptors that the browser is started with.
    static constexpr int SocketDescriptor = 3;
    static constexpr int PictureDescriptor = 4;
    static constexpr int BytesPerPixel = 4;
    static constexpr std::uint32_t MaxTextBytes = 16 * 1024 * 1024;

    explicit BrowserChannel(int socket) : socket(socket) {}

    /// False once the other end has gone or has talked nonsense.
    bool IsOpen() const { return isOpen; }

    void Send(const BrowserCommand& command) {
        Send({int(command.kind), command.x, command.y, command.a, command.b}, command.text, {});
    }
    void Send(const BrowserNotice& notice) {
        Send({int(notice.kind), 0, 0, notice.a, notice.b}, notice.text, notice.url);
    }

    std::optional<BrowserCommand> ReceiveCommand() {
        const auto packet = Receive();
        if (!packet) return {};
        const Head& head = packet->head;
        return BrowserCommand{BrowserCommand::Kind(head.kind), packet->text, head.x, head.y, head.a, head.b};
    }
    std::optional<BrowserNotice> ReceiveNotice() {
        const auto packet = Receive();
        if (!packet) return {};
        const Head& head = packet->head;
        return BrowserNotice{BrowserNotice::Kind(head.kind), packet->text, packet->url, head.a, head.b};
    }

private:
    struct Head {
        int kind, x, y, a, b;
        std::uint32_t textBytes = 0, urlBytes = 0;
    };
    struct Packet {
        Head head;
        std::string text, url;
    };

    void Send(Head head, std::string_view text, std::string_view url) {
        text = text.substr(0, MaxTextBytes);
        url = url.substr(0, MaxTextBytes);
        head.textBytes = text.size();
        head.urlBytes = url.size();
        outgoing.append(reinterpret_cast<const char*>(&head), sizeof head).append(text).append(url);
        Flush();
    }

    /// On a socket that does not block, the rest waits for the next call.
    void Flush() {
        while (!outgoing.empty()) {
            const ssize_t sent = ::send(socket, outgoing.data(), outgoing.size(), MSG_NOSIGNAL);
            if (sent < 0 && errno != EINTR) return;
            if (sent > 0) outgoing.erase(0, sent);
        }
    }

    bool Fill(size_t wanted) {
        while (isOpen && incoming.size() < wanted) {
            char buffer[16384];
            const ssize_t count = ::recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
            if (count < 0 && (errno == EAGAIN || errno == EINTR)) return false;
            if (count > 0)
                incoming.append(buffer, count);
            else
                isOpen = false;
        }
        return incoming.size() >= wanted;
    }

    std::optional<Packet> Receive() {
        Flush();
        Head head{};
        if (!Fill(sizeof head)) return {};
        std::memcpy(&head, incoming.data(), sizeof head);
        if (head.textBytes > MaxTextBytes || head.urlBytes > MaxTextBytes) isOpen = false;
        const size_t total = sizeof head + head.textBytes + head.urlBytes;
        if (!Fill(total)) return {};

        Packet packet{head, incoming.substr(sizeof head, head.textBytes),
                      incoming.substr(sizeof head + head.textBytes, head.urlBytes)};
        incoming.erase(0, total);
        return packet;
    }

    int socket;
    std::string incoming, outgoing;
    bool isOpen = true;
};
