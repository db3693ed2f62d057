#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// A stand-in for the maker's services that only this computer can reach. It answers with the files under
/// tools/server/site, in which "{{root}}" stands for its own address, "{{region}}" and "{{country}}" for the player's,
/// and any other "{{NAME}}" for site/sections/NAME.json:
///
///     /china/PATH, /global/PATH   the two regions' APIs: site/api/PATH.json for any method, and data.json for the root
///     /pages/..., /pictures/...   as they are
///
/// So a new route is as a rule a new file. Any thread may use this.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        /// The path with its query, as it was sent.
        std::string target;
        /// Names are in lower case.
        std::map<std::string, std::string> headers;
        std::string body;
    };
    struct Reply {
        enum class Fault {
            None,
            Silent,    ///< never answers
            Truncated, ///< hangs up half way through the body
            Trickling, ///< sends a blank now and then, for ever
        };

        int status = 200;
        std::string body{};
        std::string contentType = "application/json";
        int delayMilliseconds = 0;
        Fault fault = Fault::None;
    };
    enum class Region { Global, China };
    using Route = std::function<Reply(const Request&)>;

    /// Port 0 takes any that is free. Throws when it cannot listen.
    explicit LoopbackServer(int port = 0);
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT", with `path` behind it.
    std::string Address(const std::string& path = {}) const;
    /// tools/server/config.yaml for this server: what `--config` needs to use it.
    std::string Config() const;
    /// A file under site/ as it would be served; empty when there is none.
    std::string Sample(const std::string& file) const;

    /// Where the answers say that the player is. Global at first.
    void PlacePlayerIn(Region region);
    /// From now on, in place of the files, for exactly this path.
    void On(const std::string& path, Route route);
    void On(const std::string& path, const Reply& reply);
    /// So far, oldest first: all, or those for exactly this path.
    std::vector<Request> Requests(const std::string& path = {}) const;

private:
    struct State;

    Reply Answer(const Request& request);
    std::string Filled(const std::filesystem::path& file) const;

    std::unique_ptr<State> state;
};
