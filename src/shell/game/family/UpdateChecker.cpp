/*
 * Compares the running version with the one that the remote settings give for the target store,
 * and offers an update in the device's language when the store is ahead. CheckForUpdate makes the
 * decision through VersionCompareHelper and leaves the dialog to ShowUpdateMessage, which can also
 * be called directly and then checks no version. Whatever cannot be found or read counts as no
 * update, so a broken version number does not bring up the dialog.
 */
#include "shell/game/family/UpdateChecker.h"

#include "core/scenes/LinkerGameGlobalManager.h"
#include "core/scenes/RemoteSettingsHelper.h"
#include "shell/framework/QZBase.h"
#include "shell/game/family/OddmereGameName.h"
#include "shell/localisation/QZBaseLanguageChecker.h"
#include "shell/ui/popups/QZNativePopup.h"

namespace {

// The views point at string literals, which live as long as the program, so the struct can be
// returned and copied freely.
struct UpdateTexts {
    std::string_view title, confirm, deny;
    /// With {} for the app's title.
    std::string_view message;
};

UpdateTexts TextsIn(QZBaseLanguage language) {
    // Shared by the English case and the default, which differ in their title.
    constexpr std::string_view EnglishMessage = "There's a new version of {} available. Update now to discover cool "
                                                "new features and to ensure everything keeps running smoothly.";
    using enum QZBaseLanguage;
    // Each message holds {} once, wherever the grammar wants the app's title: first in Korean and
    // Turkish, further on in Danish or French. A translation without it would still be shown, but
    // would not name the app.
    switch (language) {
    case ChineseSimplified:
        return {"更新！", "立即更新", "稍后",
                "{}有一个新版本可用。立即更新, 发现精彩的新功能, 并确保一切稳定流畅地运行。"};
    case ChineseTraditional:
        return {"最近更新！", "立即更新", "稍後", "新版本的{}現已登場。立即更新來發掘精彩新功能，並確保一切暢順運作。"};
    case Danish:
        return {"Ny opdatering!", "Opdater nu", "Senere",
                "Der er en ny version af {} til rådighed. Opdater nu, for at opdage smarte nye funktioner og for at "
                "sikre, at alt løber glat."};
    case Dutch:
        return {"Nieuwe Update!", "Nu updaten", "Later",
                "Er is een nieuwe versie van {} beschikbaar. Update nu om coole nieuwe functies te ontdekken en ervoor "
                "te zorgen dat alles soepel blijft draaien."};
    case French:
        return {"Mise à jour!", "Mets à jour maintenant", "Plus tard",
                "Une nouvelle version de {} est disponible. Mets à jour ton jeu dès maintenant pour découvrir de "
                "toutes nouvelles cool fonctionnalités et assure toi que tout continue de fonctionner correctement."};
    case German:
        return {"Neues Update!", "Jetzt aktualisieren", "Später",
                "Neue Version von {} verfügbar. Jetzt aktualisieren, um neue coole Funktionen zu entdecken und "
                "sicherzustellen, dass alles reibungslos läuft."};
    case Indonesian:
        return {"Pembaruan Terkini!", "Perbarui", "Nanti",
                "Ada game {} versi baru yang tersedia. Perbarui sekarang untuk menemukan fitur-fitur baru yang keren "
                "dan untuk memastikan semuanya berjalan lancar."};
    case Italian:
        return {"Nuovo aggiornamento!", "Aggiorna ora", "Più tardi",
                "C'è una nuova versione di {} disponibile. Aggiorna ora per scoprire nuove eccezionali funzionalità e "
                "per assicurarti che tutto funzioni correttamente."};
    case Japanese:
        // The adjacent literals of the message join into one string, with {} at the end of the
        // first.
        return {
            "新アップデート！", "今すぐアップデート", "後で",
            "新しいバージョンの{}"
            "を利用できます。ゲーム正常に実行できるように今すぐアップデートして、クールな新機能を試してみましょう。"};
    case Korean:
        return {"새로운 업데이트!", "지금 업데이트하기", "나중에",
                "{}의 새로운 버전이 나왔습니다. 지금 업데이트해 멋진 새로운 기능을 확인하고 모든 것이 원활하게 계속 "
                "실행되도록 하세요."};
    case Portuguese:
        return {"Nova atualização!", "Atualizar já", "Depois",
                "Há uma nova versão de {} disponível. Atualize agora para descobrir novidades legais e garantir que "
                "tudo funcione corretamente."};
    case Russian:
        return {"Обновление!", "Обновить", "Позже",
                "Вышла новая версия игры {}. Выполните обновление, чтобы получить доступ к интересным новым функциям и "
                "обеспечить более устойчивую работу приложения."};
    case Spanish:
        return {"¡Nueva actualización!", "Actualiza ya", "Más tarde",
                "Hay una nueva versión de {} disponible. Actualiza ahora para descubrir nuevas características "
                "fabulosas y para asegurarte de que todo siga funcionando con fluidez."};
    case Swedish:
        return {"Ny uppdatering!", "Uppdatera nu", "Senare",
                "Det finns en ny version av {}. Uppdatera nu för att upptäcka häftiga nya funktioner och se till att "
                "allt all programvara fungerar korrekt."};
    case Turkish:
        return {"Yeni Güncelleme!", "Şimdi Güncelle", "Daha Sonra",
                "{} oyununun yeni bir sürümü çıktı. Hemen güncelleyerek yeni ve süper özellikleri keşfet ve her şeyin "
                "sorunsuzca çalışmasını sağla."};
    case English: return {"New Update!", "Update Now", "Later", EnglishMessage};
    // A language without a case of its own gets the English texts, with the confirm text as title
    // too.
    default: return {"Update Now", "Update Now", "Later", EnglishMessage};
    }
}

} // namespace

// On false the callback has not been handed on, so the caller must carry on by itself. On true it
// went to the dialog.
bool UpdateChecker::CheckForUpdate(const Callback<bool>& updateMessageClosedCallback) {
    const auto live = RemoteSettingsHelper::TryGetAppStoreVersion(LinkerGameGlobalManager::TargetPlatform());
    // Without a live version for this platform there is nothing to compare.
    if (!live) return false;
    const std::string current = QZBase::Instance()->RuntimeCoreData().buildInformationData.bundleVersion;
    Log::Info("This application is running version {}, requesting to update to live version {}.", current, *live);
    if (!VersionCompareHelper::LowerThanLiveVersion(current, *live)) return false;
    ShowUpdateMessage(updateMessageClosedCallback);
    return true;
}

void UpdateChecker::ShowUpdateMessage(const Callback<bool>& updateMessageClosedCallback) {
    const QZBaseLanguage language = QZBaseLanguageChecker::GetLanguage();
    const UpdateTexts texts = TextsIn(language);
    // GetTitleText falls back to English by itself, so a translated sentence can carry an English
    // title.
    const std::string message = ReplaceAll(std::string(texts.message), "{}", OddmereGameName::GetTitleText(language));
    QZNativePopup::DisplayDialog(std::string(texts.title), message, std::string(texts.confirm), std::string(texts.deny),
                                 updateMessageClosedCallback);
}

// Vectors compare number by number from the left, as numbers and not as text: 1.9 is below 1.10,
// because 9 < 10. With two numbers counted, 2.3.1 and 2.3.9 both become {2, 3}, so no update is
// offered.
bool VersionCompareHelper::LowerThanLiveVersion(std::string_view currentVersion, std::string_view liveVersion) {
    // Both are parsed before either is tested, so two unreadable versions are both logged.
    const auto current = GetVersionNumber(currentVersion, CompareNumberCount);
    const auto live = GetVersionNumber(liveVersion, CompareNumberCount);
    return current && live && *current < *live;
}

// The result has exactly numberCount entries, which lets two results be compared directly. For a
// count of 2, "3" gives {3, 0} and "1.4.7" gives {1, 4}.
std::optional<std::vector<int>> VersionCompareHelper::GetVersionNumber(std::string_view version, int numberCount) {
    const std::vector<std::string> pieces = Split(version, '.');
    std::vector<int> numbers(numberCount, 0);
    // Pieces past numberCount are not looked at, so "1.4.beta" is readable for a count of 2. In a
    // piece made of digits alone the search finds nothing, and npos + 1 wraps to 0, which keeps
    // the whole piece.
    for (int i = 0; i < std::min(numberCount, Count(pieces)); ++i) {
        // Only the digits that stand right before the dot count: "v2" is 2, and "2b" is nothing.
        const std::optional<int> number = ParseInt(pieces[i].substr(pieces[i].find_last_not_of("0123456789") + 1));
        // One unreadable piece discards the numbers before it too, since a partly read version
        // could compare wrongly.
        if (!number) {
            Log::Info("Error parsing version number: '{}' in '{}' is no number", pieces[i], version);
            return {};
        }
        numbers[i] = *number;
    }
    return numbers;
}
