/*
 * Puts the storage question in a native dialog and turns the reply into YES or NO. The manager
 * keeps the texts given to Initialize, and for each question creates a new receiver object,
 * subscribes to it and has it show the dialog. The reply reaches OnDialogPopUpCallBack as a
 * string, whether it comes from the plug-in, from the drawn dialog or from the failure path. From
 * there it goes through onPopupComplete and UserResponded to userResponseValue, where the owner of
 * the manager listens. Initialize therefore has to run before TriggerNativePopUp, or the dialog
 * has no texts.
 */
#include "shell/starter/android/QZAndroidNativePopUp.h"

#include "common/helpers/QZLogger.h"
#include "engine/device/Plugin.h"
#include "shell/localisation/QZBaseLanguageChecker.h"
#include "shell/ui/popups/QZNativePopup.h"

PopUpText QZAndroidNativePopUpLocalisation::GetPopUpLocalisation() {
    QZLogger::Log("trying to get the device language");
    // Each case lists heading, main text, yes label and no label, in the order of the fields of
    // PopUpText. The compiler cannot tell the four strings apart, so swapping the last two would
    // put the wrong label on each button while their meaning stayed the same.
    switch (QZBaseLanguageChecker::GetLanguage()) {
    case QZBaseLanguage::ChineseSimplified:
        return {
            "我们为什么需要该权限？",
            "此应用需要访问该权限才能从设备的存储中加载已下载的游戏数据。如果不允许访问该权限，则此应用可能无法运行。",
            "确定", "取消"};
    case QZBaseLanguage::ChineseTraditional:
        return {
            "我們需要這個權限的原因",
            "應用程式需要此權限，才能運行您的儲存空間中已下載的遊戲資料。如果不允許權限，此應用程式可能無法正常運作。",
            "OK", "取消"};
    case QZBaseLanguage::Danish:
        return {"Hvorfor har vi brug for denne tilladelse",
                "Denne app har brug for denne tilladelse, så den kan indlæse downloadede spildata fra enhedens "
                "opbevaring. Hvis denne tilladelse ikke gives, vil appen muligvis ikke fungere.",
                "OK", "Annuller"};
    case QZBaseLanguage::Dutch:
        return {"Waarom we toestemming vragen",
                "Deze app heeft toestemming nodig om game gegevens van de opslag van je apparaat te downloaden. Als "
                "deze toestemming niet gegeven wordt, kan het zijn dat de app niet werkt.",
                "OK", "Annuleren"};
    case QZBaseLanguage::French:
        return {"Pourquoi nous avons besoin de cette permission ",
                "Cette appli requiert cette autorisation pour charger les données du jeu téléchargé depuis l'espace de "
                "stockage de votre appareil. Sans cette autorisation, il se peut que cette appli ne puisse pas "
                "fonctionner. ",
                "OK", "Annuler"};
    case QZBaseLanguage::German:
        return {"Warum wir diese Berechtigung brauchen",
                "Diese App benötigt deine Erlaubnis, um heruntergeladene Spieledaten aus deinem Gerätespeicher zu "
                "laden. Wird diese Erlaubnis nicht erteilt, funktioniert die App womöglich nicht.",
                "OK", "Abbrechen"};
    case QZBaseLanguage::Indonesian:
        return {"Alasan kami perlu izin ini",
                "Aplikasi memerlukan izin ini agar bisa memuat data game yang diunduh dari penyimpanan peranti kamu. "
                "Jika izin ini tidak diberikan, aplikasi mungkin tidak akan berfungsi.",
                "Oke", "Batal"};
    case QZBaseLanguage::Italian:
        return {"Perché abbiamo bisogno di questo permesso",
                "L'app richiede questa autorizzazione per poter caricare i dati dei giochi scaricati dalla memoria del "
                "dispositivo. Senza tale autorizzazione, l'app potrebbe non funzionare correttamente.",
                "OK", "Annulla"};
    case QZBaseLanguage::Japanese:
        return {"この権限が必要な理由",
                "お手持ちのデバイスのストレージからゲームデータをダウンロードするために、アプリにこちらを許可していただ"
                "く必要があります。許可が与えられない場合には、アプリが機能しないことがあります。",
                "OK", "キャンセル"};
    case QZBaseLanguage::Korean:
        return {"이 권한이 필요한 이유",
                "이 앱은 기기의 저장 공간에서 게임 데이터를 다운 받기 위해 이 권한이 필요합니다. 이 권한이 주어지지 "
                "않으면 앱이 작동하지 못할 수도 있습니다.",
                "확인", "취소"};
    case QZBaseLanguage::Portuguese:
        return {"Para que precisamos desta permissão",
                "Este app precisa de permissão para carregar dados do jogo baixados para o disco de armazenamento do "
                "seu dispositivo. Se a permissão não for concedida, o app pode não funcionar.",
                "OK", "Cancelar"};
    case QZBaseLanguage::Russian:
        return {"Зачем нам нужны эти права доступа",
                "Это разрешение требуется приложению для загрузки скачанных игровых данных из памяти устройства. Если "
                "это разрешение не предоставить, приложение может не работать.",
                "OK", "Отмена"};
    case QZBaseLanguage::Spanish:
        return {"Por qué necesitamos este permiso",
                "Esta aplicación necesita este permiso para poder cargar datos del juego descargados desde el "
                "almacenamiento de tu dispositivo. Si no se concede este permiso, es posible que esta aplicación no "
                "funcione.",
                "OK", "Cancelar"};
    case QZBaseLanguage::Swedish:
        return {"Därför behöver vi denna behörighet",
                "Denna app behöver åtkomstbehörighet så att den kan ladda ner speldata från din enhets "
                "lagringsutrymme. Om denna behörighet inte ges kommer appen kanske inte att fungera.",
                "OK", "Avbryt"};
    case QZBaseLanguage::Turkish:
        return {"Bu izne ihtiyaç duymamızın sebebi",
                "Bu uygulamanın cihazının belleğinden indirilen oyun verilerini yükleyebilmesi için izne ihtiyacı var. "
                "Bu izin verilmezse, uygulama çalışamayabilir.",
                "Tamam", "İptal"};
    // A language without a case of its own gets the English texts, so the dialog still has a
    // heading and two button labels.
    default:
        return {"Why we need this permission",
                "This app needs this permission to access your device's storage so it can load downloaded game data, "
                "which may be required for this game to run properly.",
                "OK", "Cancel"};
    }
}

void QZAndroidNativePopUpManager::TriggerNativePopUp() {
    // A receiver serves one question and is destroyed with its answer, so a repeated question, as
    // after a denied permission, needs a new one.
    const Ref<QZAndroidNativePopUp> receiver = Object::Create("QZAndroidNativePopUp")->Add<QZAndroidNativePopUp>();
    // Subscribed before the dialog is shown, so the answer has a listener whichever way it comes.
    receiver->onPopupComplete.Add(this, &QZAndroidNativePopUpManager::UserResponded);
    receiver->CreateAndroidNativePopUp(texts);
}

void QZAndroidNativePopUpManager::UserResponded(UserResponse response) {
    QZLogger::Log(response == UserResponse::YES ? "Yes button pressed" : "No button pressed");
    userResponseValue.Raise(response);
}

void QZAndroidNativePopUp::Describe(Type<QZAndroidNativePopUp>& type) {
    // The quoted name is what gets registered, so renaming the method must leave this string as
    // the plug-in expects it.
    type.Base<Component>().Action("OnDialogPopUpCallBack", &QZAndroidNativePopUp::OnDialogPopUpCallBack);
}

void QZAndroidNativePopUp::CreateAndroidNativePopUp(const PopUpText& texts) {
    // The names are bound by position, not by field name, so a new order of the fields in
    // PopUpText would change what the dialog shows.
    const auto& [heading, mainText, yes, no] = texts;
    try {
        // A result marked isScripted ends the method here. Otherwise the drawn dialog below asks
        // the same question with the same four texts.
        if (Plugin(PluginName).Call("ShowDialogPopup", {heading, mainText, yes, no}).isScripted) return;
    } catch (const Failure& failure) {
        Log::Warning("{}", failure.what());
        // A failed call is still answered, through the same callback as a real button press.
        // Without this reply the flow would wait for good, since nothing else would raise
        // onPopupComplete or remove the receiver.
        return Plugin::Reply({this, &QZAndroidNativePopUp::OnDialogPopUpCallBack}, "");
    }
    // The drawn dialog answers with a bool, which is turned into the plug-in's button index so
    // that both share one callback: true becomes "0" and then YES, false becomes "1" and then NO.
    DrawnNativeDialog::Show(heading, mainText, yes, no,
                            {this, [this](bool isYes) { OnDialogPopUpCallBack(isYes ? "0" : "1"); }});
}

void QZAndroidNativePopUp::OnDialogPopUpCallBack(const std::string& buttonIndex) {
    // Inactive at once, so that the answer to a following dialog does not find this one by its name.
    Self()->SetActive(false);
    Self()->Destroy();
    // ParseInt gives an optional, and one without a value does not equal 0. So "0" is YES, while
    // "1" and text that is not a number are both NO.
    onPopupComplete.Raise(ParseInt(buttonIndex) == 0 ? UserResponse::YES : UserResponse::NO);
}
