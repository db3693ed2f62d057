#include "services/backend/requests/QZWebRequestUtils.h"

#include "engine/data/Json.h"

namespace {

constexpr std::string_view Mask = "***";
constexpr size_t MaxLoggedBodyBytes = 4096;
/// A run of letters and digits this long is taken for a token or an id, whatever it is called.
constexpr size_t ShortestOpaqueText = 16;

bool HasKey(const Url::Parameters& parameters, const std::string& key) {
    return std::ranges::any_of(parameters, [&](const auto& parameter) { return parameter.first == key; });
}

bool IsPrivateName(std::string_view key) {
    const std::string name = ToLower(key);
    if (name == "bundle-identifier") return false;
    for (const std::string_view word : {"token", "secret", "key", "sign", "auth", "pass", "session", "ticket", "nonce",
                                        "identifier", "idfa", "mail", "phone", "nick", "user"})
        if (ContainsText(name, word)) return true;
    return name.ends_with("id") || name.ends_with("ids");
}

bool IsOpaque(std::string_view text) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    return text.size() >= ShortestOpaqueText && text.find_first_of(" .,") == text.npos &&
           std::ranges::any_of(text, isDigit);
}

void MaskValues(Data& data) {
    for (Data& member : data) {
        std::string text = member.IsText() ? member.AsText() : "";
        // A number called "code" is a status; a text of that name is a login code.
        if (IsPrivateName(member.Key()) || (member.IsText() && member.Key() == "code") || IsOpaque(text))
            text = Mask;
        else if (ContainsText(text, "://"))
            text = QZWebRequestUtils::MaskUrl(text);
        else {
            MaskValues(member);
            continue;
        }
        member.Overlay(text);
    }
}

} // namespace

std::string QZWebRequestUtils::AddParametersToUrl(std::string_view url, const Url::Parameters& parameters) {
    if (parameters.empty()) return std::string(url);
    Url::Parameters all = parameters;
    for (auto& old : GetUrlParameters(url))
        if (!HasKey(all, old.first)) all.push_back(std::move(old));

    std::vector<std::string> parts;
    for (const auto& [key, value] : all)
        parts.push_back(Url::Escape(key) + "=" + (key == "q" ? value : Url::Escape(value)));
    Url result = Url::Parse(url);
    result.query = Join(parts, "&");
    return result.ToString();
}

Url::Parameters QZWebRequestUtils::GetUrlParameters(std::string_view url) {
    Url::Parameters parameters;
    for (auto& parameter : Url::Parse(url).QueryParameters())
        if (!HasKey(parameters, parameter.first)) parameters.push_back(std::move(parameter));
    return parameters;
}

std::string QZWebRequestUtils::DictionaryToJSONString(Data map) {
    if (!map.IsMap()) return "{}";
    for (Data& member : map)
        if (member.IsNull()) member.Overlay("");
    return Json::Write(map);
}

std::string QZWebRequestUtils::MaskUrl(std::string_view address) {
    Url url = Url::Parse(address);
    if (url.authority) url.authority->erase(0, url.authority->rfind('@') + 1);
    if (!url.fragment.empty()) url.fragment = Mask;

    std::vector<std::string> segments = Split(url.path, '/');
    for (std::string& segment : segments)
        if (IsOpaque(segment)) segment = Mask;
    url.path = Join(segments, "/");

    std::vector<std::string> parts = Split(url.query, '&');
    for (std::string& part : parts) {
        const size_t valueStart = part.find('=') + 1;
        const std::string key = Url::Unescape(part.substr(0, valueStart ? valueStart - 1 : 0));
        if (IsPrivateName(key) || key == "code" || IsOpaque(part.substr(valueStart)))
            part.replace(valueStart, part.npos, Mask);
    }
    url.query = Join(parts, "&");
    return url.ToString();
}

std::string QZWebRequestUtils::MaskBody(std::string_view body) {
    std::optional<Data> document = body.size() <= MaxLoggedBodyBytes ? Json::TryParse(body) : std::nullopt;
    if (!document || !document->IsMap()) return fmt::format("({} bytes)", body.size());
    MaskValues(*document);
    return Json::Write(*document);
}
