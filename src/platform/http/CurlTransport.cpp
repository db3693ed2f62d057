/*
 * Carries the game's HTTP requests over libcurl without blocking a frame. Open makes a connection
 * that joins one shared multi handle; Poll moves all transfers forward and hands each finished one
 * to its connection's Finish, which stores the answer until TakeResponse collects it. The multi
 * handle is made at the first request, and Poll does nothing before that. Connections must be
 * destroyed before their transport, because their destructors still use that handle.
 */
#include "platform/http/CurlTransport.h"

#include "engine/services/Url.h"
#include "platform/system/SharedLibrary.h"

#include <array>
#include <curl/curl.h>
#include <stdexcept>

namespace {

// A long because curl_easy_setopt takes variable arguments and reads this option as a long. The
// suffixes in 1L and 2L serve the same end.
constexpr long MaxRedirects = 8;

struct CurlFunctions {
    // Must stay the first member, since the functions below are looked up in it as they are
    // initialised.
    SharedLibrary library{"libcurl.so.4"};
    LIBRARY_FUNCTION(library, curl_easy_init);
    LIBRARY_FUNCTION(library, curl_easy_cleanup);
    LIBRARY_FUNCTION(library, curl_easy_setopt);
    LIBRARY_FUNCTION(library, curl_easy_getinfo);
    LIBRARY_FUNCTION(library, curl_easy_nextheader);
    LIBRARY_FUNCTION(library, curl_easy_strerror);
    LIBRARY_FUNCTION(library, curl_slist_append);
    LIBRARY_FUNCTION(library, curl_slist_free_all);
    LIBRARY_FUNCTION(library, curl_mime_init);
    LIBRARY_FUNCTION(library, curl_mime_free);
    LIBRARY_FUNCTION(library, curl_mime_addpart);
    LIBRARY_FUNCTION(library, curl_mime_name);
    LIBRARY_FUNCTION(library, curl_mime_data);
    LIBRARY_FUNCTION(library, curl_mime_filename);
    LIBRARY_FUNCTION(library, curl_mime_type);
    LIBRARY_FUNCTION(library, curl_multi_init);
    LIBRARY_FUNCTION(library, curl_multi_cleanup);
    LIBRARY_FUNCTION(library, curl_multi_add_handle);
    LIBRARY_FUNCTION(library, curl_multi_remove_handle);
    LIBRARY_FUNCTION(library, curl_multi_perform);
    LIBRARY_FUNCTION(library, curl_multi_poll);
    LIBRARY_FUNCTION(library, curl_multi_info_read);
};

const CurlFunctions& Curl() {
    static const CurlFunctions functions;
    return functions;
}

class CurlConnection : public HttpConnection {
public:
    CurlConnection(CURLM* multi, const HttpRequest& request)
        : multi(multi), easy(Curl().curl_easy_init()), maxResponseBytes(request.maxResponseBytes) {
        // The destructor does not run after this throw, but nothing has been allocated yet.
        if (!easy) throw std::runtime_error("cannot start a transfer");
        // Lets Poll find this object again from the bare curl handle.
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise aborting a request waits for its name look-up, and the game stands still.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_ERRORBUFFER, errorText.data());
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_WRITEFUNCTION, &CurlConnection::Receive);
        Set(CURLOPT_WRITEDATA, this);
        SetAddress(request.url);
        SetHeaders(request);
        if (request.method == HttpMethod::Post) SetUpload(request);
        // Comes last, when the handle has all its options. The request itself is not needed after
        // the constructor.
        Curl().curl_multi_add_handle(multi, easy);
    }

    ~CurlConnection() override {
        // Ends the transfer if it is still running. The form and headers are freed last, because
        // the curl handle refers to them until its own clean-up.
        Curl().curl_multi_remove_handle(multi, easy);
        Curl().curl_easy_cleanup(easy);
        Curl().curl_mime_free(form);
        Curl().curl_slist_free_all(headers);
    }

    // Curl holds pointers to this object and its error buffer, so it must stay where it was made.
    CurlConnection(const CurlConnection&) = delete;
    CurlConnection& operator=(const CurlConnection&) = delete;

    uint64_t BytesMoved() const override {
        return static_cast<uint64_t>(Get<curl_off_t>(CURLINFO_SIZE_UPLOAD_T) + Get<long>(CURLINFO_HEADER_SIZE) +
                                     Get<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T));
    }

    // Gives the answer out once; later calls return nothing.
    std::optional<HttpResponse> TakeResponse() override { return std::exchange(response, std::nullopt); }

    void Finish(CURLcode result) {
        // Only a failed transfer is a network error. A status such as 404 arrives here as CURLE_OK
        // and becomes an ordinary response.
        if (result != CURLE_OK) {
            response = HttpResponse::NetworkError(Describe(result));
            return;
        }
        response = {.status = static_cast<int>(Get<long>(CURLINFO_RESPONSE_CODE)), .body = std::move(body)};
        // Selects the headers of the last response, so those of the redirects on the way are left
        // out.
        constexpr int AfterLastRedirect = -1;
        for (curl_header* header = nullptr;
             (header = Curl().curl_easy_nextheader(easy, CURLH_HEADER, AfterLastRedirect, header));)
            response->headers.emplace_back(header->name, header->value);
    }

private:
    template <class Value> void Set(CURLoption option, Value value) { Curl().curl_easy_setopt(easy, option, value); }

    template <class Value> Value Get(CURLINFO info) const {
        Value value{};
        Curl().curl_easy_getinfo(easy, info, &value);
        return value;
    }

    void SetAddress(const std::string& url) {
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        // A request that began with https may not be redirected to plain http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, Url::Parse(url).scheme == "https" ? "https" : "http,https");
    }

    void SetHeaders(const HttpRequest& request) {
        // Curl reads "Name:" with nothing after it as an order to remove that header. "Name;"
        // sends it with an empty value.
        for (const auto& [name, value] : request.headers)
            AddHeader(value.empty() ? name + ";" : fmt::format("{}: {}", name, value));
        // For a form, curl writes the content type itself, with the boundary between the parts. A
        // Content-Type among the request's own headers wins over contentType.
        const bool hasRawBody = request.method == HttpMethod::Post && request.form.empty();
        if (hasRawBody && !request.contentType.empty() && !FindHeader(request.headers, "Content-Type"))
            AddHeader("Content-Type: " + request.contentType);
        // Curl keeps only the pointer, so the list must live as long as the handle.
        Set(CURLOPT_HTTPHEADER, headers);
    }

    void AddHeader(const std::string& line) { headers = Curl().curl_slist_append(headers, line.c_str()); }

    void SetUpload(const HttpRequest& request) {
        if (request.form.empty()) {
            // The size must be set before the body: curl copies that many bytes at once, and
            // without a size it would stop at the first zero byte.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
            return;
        }
        form = Curl().curl_mime_init(easy);
        for (const HttpFormSection& section : request.form) {
            curl_mimepart* part = Curl().curl_mime_addpart(form);
            Curl().curl_mime_name(part, section.name.c_str());
            Curl().curl_mime_data(part, section.data.data(), section.data.size());
            if (!section.fileName.empty()) Curl().curl_mime_filename(part, section.fileName.c_str());
            if (!section.contentType.empty()) Curl().curl_mime_type(part, section.contentType.c_str());
        }
        Set(CURLOPT_MIMEPOST, form);
    }

    // The unnamed parameter is the item size, which curl always passes as 1. With a limit of 1000
    // and 900 bytes held, 100 more are taken and 101 are refused. A refusal ends the transfer with
    // CURLE_WRITE_ERROR, which Describe puts into words.
    static size_t Receive(char* bytes, size_t, size_t count, void* connection) {
        auto& self = *static_cast<CurlConnection*>(connection);
        if (self.body.size() + count > self.maxResponseBytes) return CURL_WRITEFUNC_ERROR;
        self.body.append(bytes, count);
        return count;
    }

    std::string Describe(CURLcode result) const {
        if (result == CURLE_WRITE_ERROR) return "The answer is too large";
        // The buffer holds the more precise text when curl has written one; otherwise the general
        // text for the code is used.
        return errorText.front() ? errorText.data() : Curl().curl_easy_strerror(result);
    }

    CURLM* multi;
    CURL* easy;
    curl_slist* headers = nullptr;
    curl_mime* form = nullptr;
    size_t maxResponseBytes;
    std::array<char, CURL_ERROR_SIZE> errorText{};
    std::string body;
    std::optional<HttpResponse> response;
};

class CurlTransport : public HttpTransport {
public:
    explicit CurlTransport(std::chrono::milliseconds patience) : patience(patience) {}

    ~CurlTransport() override {
        if (multi) Curl().curl_multi_cleanup(multi);
    }

    std::unique_ptr<HttpConnection> Open(const HttpRequest& request) override {
        if (!multi) multi = Curl().curl_multi_init();
        return std::make_unique<CurlConnection>(multi, request);
    }

    void Poll() override {
        if (!multi) return;
        // Waits up to this long for network activity, so a simulation does not race ahead of its
        // servers. Zero skips the wait.
        if (patience.count() > 0)
            Curl().curl_multi_poll(multi, nullptr, 0, static_cast<int>(patience.count()), nullptr);
        int count = 0;
        Curl().curl_multi_perform(multi, &count);
        while (const CURLMsg* message = Curl().curl_multi_info_read(multi, &count)) {
            if (message->msg != CURLMSG_DONE) continue;
            // Curl hands the private pointer back as a char*, so it is read as one and then cast
            // to what the constructor stored.
            char* connection = nullptr;
            Curl().curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &connection);
            reinterpret_cast<CurlConnection*>(connection)->Finish(message->data.result);
        }
    }

private:
    std::chrono::milliseconds patience;
    CURLM* multi = nullptr;
};

} // namespace

std::unique_ptr<HttpTransport> MakeCurlTransport(std::chrono::milliseconds patience) {
    return std::make_unique<CurlTransport>(patience);
}
