/*
 * Turns the backend's JSON text into game facts and one event for each known section. A worker
 * parses the text and writes the sections out again, working on an Answer of its own; the delivery
 * afterwards changes the shared runtime data and publishes. The game facts are stored before the
 * first event goes out, so a handler can already read them. Sections travel as compact JSON text,
 * and the whole answer is kept for LatestBackendData.
 */
#include "shell/framework/data/QZModulesDataServices.h"

#include "common/events/FrameworkEvents.h"
#include "engine/data/Json.h"
#include "engine/services/WorkerPool.h"
#include "shell/framework/QZBase.h"

namespace {

using Hub = QZBaseEventAggregator;

constexpr std::string_view GameDataKey = "gameData";
constexpr std::string_view CountryCodeKey = "countryCode";
constexpr std::string_view CurrentRegionKey = "region";
constexpr std::string_view RegionsEndpointsKey = "regionsEndpoints";
constexpr std::string_view StoreUrlKey = "storeURL";
constexpr std::string_view ReviewModeKey = "reviewMode";
constexpr std::string_view CustomGameDataKey = "customGameData";
constexpr std::string_view UpdaterDataKey = "updaterData";
constexpr std::string_view MyCenterDataKey = "myCenterData";
constexpr std::string_view CrossPromotionDataKey = "crosspromotionData";
constexpr std::string_view CrossPromotion3DataKey = "crosspromotion3Data";
constexpr std::string_view WeChatDataKey = "wechatData";
constexpr std::string_view ReferralDataKey = "referralData";
constexpr std::string_view PartnerDataKey = "partnerData";
constexpr std::string_view ParentsLockDataKey = "parentsLockData";

// Written by Distribute alone, so an answer that is refused leaves the previous one in place.
PerRun<std::string> latestBackendData;

/// What the worker makes of an answer.
struct Answer {
    std::string indented;
    // Copied without a check of its kind; Distribute uses it only when it is a map.
    Data gameData;
    /// The compact JSON of each member that is not null.
    std::map<std::string, std::string, std::less<>> sections;
};

std::optional<Answer> SplitAnswer(std::string_view text) {
    const std::optional<Data> root = Json::TryParse(text);
    if (!root || !root->IsMap()) return std::nullopt;
    Answer answer{Json::Write(*root, Json::Layout::Indented), (*root)[GameDataKey]};
    // Leaving nulls out makes them count as absent later. From {"updaterData": null,
    // "partnerData": {}} only partnerData remains, with the text {}, and the updater's event is
    // not published.
    for (const Data& member : *root)
        if (!member.IsNull()) answer.sections[member.Key()] = Json::Write(member);
    return answer;
}

/// A newer backend may know countries and regions that this build does not.
template <NamedEnum E> E ParseOrUnknown(const Data& name) {
    // A value that is no text gives Unknown silently; only a text that names no known value is
    // logged.
    if (!name.IsText()) return E::Unknown;
    const std::optional<E> value = ParseEnum<E>(name.AsText(), true);
    if (!value) Log::Warning("QZModulesDataServices: unknown {} '{}'", name.Key(), name.AsText());
    return value.value_or(E::Unknown);
}

std::vector<RegionData> TryParseRegionsEndpoints(const Data& list) {
    std::vector<RegionData> endpoints;
    if (list.IsList())
        for (const Data& entry : list)
            if (entry["region"].IsText() && entry["url"].IsText())
                endpoints.push_back({entry["region"].AsText(), entry["url"].AsText()});
    // An absent list passes without a warning. Of three entries with one lacking its url, two are
    // kept, and as 3 differs from 2 the warning follows. A value that is no list gives no
    // endpoints and the same warning.
    if (!list.IsNull() && (!list.IsList() || list.Size() != Count(endpoints)))
        Log::Warning("QZModulesDataServices: skipping malformed regionsEndpoints");
    return endpoints;
}

// Overwrites all five facts, so nothing carries over from an earlier answer: without a region the
// player's region goes back to Unknown, and without reviewMode the flag goes back to false.
void TryParseGameData(const Data& gameData, GameInformationData& game) {
    game.countryCode = ParseOrUnknown<QZBaseCountryCode>(gameData[CountryCodeKey]);
    game.region = ParseOrUnknown<QZBaseRegion>(gameData[CurrentRegionKey]);
    game.regionsEndpoints = TryParseRegionsEndpoints(gameData[RegionsEndpointsKey]);
    game.storeURL = gameData[StoreUrlKey].IsText() ? gameData[StoreUrlKey].AsText() : "";
    game.reviewMode = gameData[ReviewModeKey].IsBool() && gameData[ReviewModeKey].AsBool();
}

template <class SectionEvent> void TryGetModuleDataAndSendToModule(const Answer& answer, std::string_view key) {
    if (const auto section = answer.sections.find(key); section != answer.sections.end())
        Hub::GetEvent<SectionEvent>().Publish(section->second);
}

void Distribute(const Answer& answer) {
    *latestBackendData = answer.indented;
    GameInformationData& game = QZBase::Instance()->RuntimeCoreData().gameInformationData;
    // Unlike the facts below, the custom data of an earlier answer stays when this one has no such
    // section. It is stored as JSON, so a plain text keeps its quotes.
    if (const auto custom = answer.sections.find(CustomGameDataKey); custom != answer.sections.end())
        game.customGameData = custom->second;
    // Without a gameData object the former facts stay and their event is left out, but the
    // sections below are still handed on.
    if (answer.gameData.IsMap()) {
        TryParseGameData(answer.gameData, game);
        Hub::GetEvent<OnGameDataReceivedEvent>().Publish();
    }
    TryGetModuleDataAndSendToModule<OnUpdaterReceiveDataEvent>(answer, UpdaterDataKey);
    TryGetModuleDataAndSendToModule<OnMyCenterDataReceivedEvent>(answer, MyCenterDataKey);
    TryGetModuleDataAndSendToModule<OnCPReceiveDataEvent>(answer, CrossPromotionDataKey);
    TryGetModuleDataAndSendToModule<OnCP3ReceiveDataEvent>(answer, CrossPromotion3DataKey);
    TryGetModuleDataAndSendToModule<OnWeChatReceiveDataEvent>(answer, WeChatDataKey);
    TryGetModuleDataAndSendToModule<OnReferralReceiveDataEvent>(answer, ReferralDataKey);
    TryGetModuleDataAndSendToModule<OnPartnerReceiveDataEvent>(answer, PartnerDataKey);
    TryGetModuleDataAndSendToModule<OnParentsLockDataEvent>(answer, ParentsLockDataKey);
    TryGetModuleDataAndSendToModule<OnCustomGameReceiveDataEvent>(answer, CustomGameDataKey);
    // Published for an empty object too, so listeners can wait for it whichever sections came.
    Hub::GetEvent<OnAllDataReceivedEvent>().Publish();
}

} // namespace

void QZModulesDataServices::ParseAndSendToModules(std::string jsonBackEndData) {
    // The link between the two lambdas: the worker writes it and deliver reads it. Both share
    // ownership, so it outlives this call, and it stays empty when SplitAnswer refuses the text.
    const auto answer = std::make_shared<std::optional<Answer>>();
    const auto deliver = [answer] {
        if (!*answer) return Log::Warning("QZModulesDataServices: the backend's answer is no JSON object");
        Distribute(**answer);
    };
    WorkerPool::Run([answer, text = std::move(jsonBackEndData)] { *answer = SplitAnswer(text); }, {nullptr, deliver});
}

// The reference leads to the stored text itself, which the next answer replaces; copy it to keep
// it.
const std::string& QZModulesDataServices::LatestBackendData() {
    return *latestBackendData;
}
