/*
 * Answers HTTP requests on the loopback address from a folder of templates, unless a route was set
 * for the exact path. A listener thread hands each request to a pool thread, which records it,
 * picks a reply and sends it with the delay or fault that the reply asks for. The mutex guards the
 * routes, the recorded requests and the ending flag, while the region is atomic because templates
 * are filled without the lock. Shutting down first wakes the replies that are waiting, then stops
 * and joins the listener.
 */
#include "server/LoopbackServer.h"

#include <httplib.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Fault = LoopbackServer::Reply::Fault;

namespace {

/// Silent and trickling answers each hold a thread until the server ends.
constexpr int Threads = 32;

/// Found through the link to the assets that lies beside every program.
fs::path ServerFolder() {
    // Resolving the link leads to the real assets folder, so its parent is the source tree: a link
    // to /src/assets gives /src/tools/server.
    return fs::canonical(fs::read_symlink("/proc/self/exe").parent_path() / "assets").parent_path() / "tools/server";
}

std::string ContentTypeOf(const fs::path& file) {
    const std::map<fs::path, std::string> types{{".json", "application/json"},
                                                {".html", "text/html; charset=utf-8"},
                                                {".css", "text/css"},
                                                {".png", "image/png"}};
    return types.contains(file.extension()) ? types.at(file.extension()) : "text/plain";
}

// Candidates in order of preference, relative to site. "/china/news" gives "/api/news.json",
// "/global/" loses its slash and gives "/api/data.json", and "/pages/a" is tried as it is and then
// as "/pages/a.html". A path with ".." gets no candidates, so it ends as a 404.
std::vector<std::string> FilesFor(std::string path) {
    if (path.find("..") != path.npos) return {};
    if (path.ends_with('/')) path.pop_back();
    for (const std::string region : {"/china", "/global"}) {
        if (path == region) return {"/api/data.json"};
        if (path.starts_with(region + "/")) return {"/api" + path.substr(region.size()) + ".json"};
    }
    return {path, path + ".html"};
}

} // namespace

struct LoopbackServer::State {
    /// False when the server is ending.
    bool Sleep(std::chrono::milliseconds time) {
        // The wait releases the mutex, so sleeping replies don't hold up other requests. The
        // predicate also covers an ending that began before the wait.
        std::unique_lock lock(mutex);
        return !ending.wait_for(lock, time, [this] { return isEnding; });
    }

    void Write(const Reply& reply, httplib::Response& response) {
        // The result is ignored: when the server ends, a silent reply stops waiting and goes out
        // at once, which frees its thread.
        Sleep(reply.fault == Fault::Silent ? 24h : std::chrono::milliseconds(reply.delayMilliseconds));
        response.status = reply.status;
        if (reply.fault == Fault::Truncated)
            response.set_content_provider(reply.body.size(), reply.contentType,
                                          [body = reply.body](size_t, size_t, httplib::DataSink& sink) {
                                              // The full length has been announced, so a body of
                                              // 10 bytes breaks off after 5 and the client sees
                                              // the connection fail. The body is captured by copy
                                              // because the provider runs after this method has
                                              // returned.
                                              sink.write(body.data(), body.size() / 2);
                                              return false;
                                          });
        else if (reply.fault == Fault::Trickling)
            response.set_chunked_content_provider(reply.contentType, [this](size_t, httplib::DataSink& sink) {
                // Goes on until the client is gone or the server ends.
                return sink.write(" ", 1) && Sleep(20ms);
            });
        else
            response.set_content(reply.body, reply.contentType);
    }

    const fs::path folder = ServerFolder();
    httplib::Server server;
    std::thread listener;
    int port = 0;
    std::atomic<Region> region = Region::Global;

    std::mutex mutex;
    std::condition_variable ending;
    bool isEnding = false;
    std::map<std::string, Route> routes;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(int port) : state(std::make_unique<State>()) {
    const auto handle = [this](const httplib::Request& received, httplib::Response& response) {
        Request request{received.method, received.path, received.target, {}, received.body};
        // Lower case makes lookups independent of how the client spells a name; of repeated
        // headers, the last one visited stays.
        for (const auto& [name, value] : received.headers) {
            std::string lowered = name;
            std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
            request.headers[lowered] = value;
        }
        state->Write(Answer(request), response);
    };
    httplib::Server& server = state->server;
    server.new_task_queue = [] { return new httplib::ThreadPool(Threads); };
    // One request per connection, so that idle clients don't keep pool threads busy.
    server.set_keep_alive_max_count(1).set_keep_alive_timeout(1).Get(".*", handle).Post(".*", handle);

    // Both ways of binding end in a port number or -1. Binding here, not in the listener thread,
    // lets a failure reach the caller and makes the port known to Address().
    state->port = port == 0 ? server.bind_to_any_port("127.0.0.1") : server.bind_to_port("127.0.0.1", port) ? port : -1;
    if (state->port < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
    state->listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
    {
        // Without the lock, the flag could change between a sleeper's check and its wait, and the
        // notification would be missed.
        const std::scoped_lock lock(state->mutex);
        state->isEnding = true;
    }
    state->ending.notify_all();
    state->server.stop();
    state->listener.join();
}

std::string LoopbackServer::Address(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state->port) + path;
}

std::string LoopbackServer::Config() const {
    return Filled(state->folder / "config.yaml");
}

std::string LoopbackServer::Sample(const std::string& file) const {
    // Joined as text because FilesFor gives names with a leading slash, which as a path of their
    // own would replace the folder.
    return Filled(state->folder / ("site/" + file));
}

std::string LoopbackServer::Filled(const fs::path& file) const {
    if (!fs::is_regular_file(file)) return {};
    std::ifstream stream(file, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(stream), {});
    if (file.extension() == ".png") return text;

    const bool isInChina = state->region == Region::China;
    const std::map<std::string, std::string> known{
        {"root", Address()}, {"region", isInChina ? "China" : "Global"}, {"country", isInChina ? "CN" : "US"}};
    // Unknown names without a section file stay as they are. Sections come back from Sample()
    // already filled, so they may nest, but not contain themselves. The 4 counts both pairs of
    // braces: "{{root}}" is 4 + 4 characters.
    for (size_t open = 0; (open = text.find("{{", open)) != text.npos; ++open) {
        const std::string name = text.substr(open + 2, text.find("}}", open) - open - 2);
        const std::string value = known.contains(name) ? known.at(name) : Sample("sections/" + name + ".json");
        if (!value.empty()) text.replace(open, name.size() + 4, value);
    }
    return text;
}

void LoopbackServer::PlacePlayerIn(Region region) {
    state->region = region;
}

void LoopbackServer::On(const std::string& path, Route route) {
    const std::scoped_lock lock(state->mutex);
    state->routes[path] = std::move(route);
}

void LoopbackServer::On(const std::string& path, const Reply& reply) {
    On(path, [reply](const Request&) { return reply; });
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& path) const {
    const std::scoped_lock lock(state->mutex);
    std::vector<Request> found = state->requests;
    std::erase_if(found, [&](const Request& request) { return !path.empty() && request.path != path; });
    return found;
}

LoopbackServer::Reply LoopbackServer::Answer(const Request& request) {
    std::unique_lock lock(state->mutex);
    state->requests.push_back(request);
    // Copied so that it can run unlocked: a route may then call On() or Requests() itself, or take
    // its time.
    const Route route = state->routes.contains(request.path) ? state->routes.at(request.path) : nullptr;
    lock.unlock();
    if (route) return route(request);

    for (const std::string& file : FilesFor(request.path))
        if (std::string body = Sample(file); !body.empty()) return {200, std::move(body), ContentTypeOf(file)};
    return {404, "Not found", "text/plain"};
}
