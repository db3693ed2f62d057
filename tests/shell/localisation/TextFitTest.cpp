/*
 * Measures whether translated texts fit the labels of the grown-ups' screens. For two window sizes
 * it builds each screen from its template, collects the labels with the English texts they can
 * show, and puts the translation of each text into its label, language by language. The texts come
 * from two places: what a label with a snippet says in its template, and the Fillings() table for
 * what code writes later. A text that code puts into a label is therefore measured only if it is
 * listed in that table, and a screen only if it is in Screens.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/drawing/Screen.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIGraphics.h"
#include "shell/localisation/QZBaseLanguageFileReader.h"
#include "shell/localisation/QZBaseLanguageTagToName.h"
#include "shell/localisation/QZBaseLanguageTextSnippet.h"
#include "support/EngineTest.h"

namespace {

/// The grown-ups' screens: the consent, the gates, the settings, the parents' center, the permissions, the
/// analytics' privacy screen, the quit question, the invitation and the popups.
constexpr std::string_view Screens[] = {
    "QZPrivacyPolicyPopupUI",
    "QZParentsLock_Global",
    "QZParentsLock_CN_Easy",
    "QZParentsLock_CN_Hard",
    "QZGameSettingsOverlay_Landscape",
    "QZGameSettingsOverlay_Portrait",
    "QZMyCenterUI_Landscape",
    "QZMyCenterUI_Portrait",
    "AboutUsOverlay_Landscape",
    "AboutUsOverlay_Portrait",
    "QZAnalyticsPrivacyOverlayLandscape",
    "QZAnalyticsPrivacyOverlayPortrait",
    "QZPermissionEditorAppSettingsPopUp",
    "QZPermissionEditorRequestPopUp",
    "QuitGameConfirmWindow",
    "LinkToVasthelmPopOut",
    "CP3GooglePanel",
    "QZGenericPopup",
    "QZGenericPopupFixedSize",
    "DrawnNativeDialog",
    // Pieces that the screens above are given as they open.
    "QZGameSettingsToggleButton",
    "AboutUsButtonContent",
    "MyCenterSupportButtonContent",
    "QZGameSettingsButtonContent",
};

/// Texts that the code puts into a label, beside what the label says in its template.
struct Filling {
    // The screen has to be spelled as in Screens. The label is the end of the object's path, and
    // the module is the folder under text/ that holds the translations. The views don't own their
    // characters, so they must point at literals or other text that outlives the table.
    std::string_view screen, label, module;
    std::vector<std::string_view> sources;
};

// The table is built at the first call and kept, so the reference stays valid for the whole run.
const std::vector<Filling>& Fillings() {
    static const std::vector<Filling> fillings = [] {
        const std::vector<std::string_view> hints = {"Please type the year you were born.",
                                                     "Slide all the way to the end.", "Tap the answer."};
        const std::vector<std::string_view> connection = {
            "We encountered a problem connecting to our Kestova servers. Try again?",
            // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one text, too long for a line
            "Error connecting to server. Please open the <a href=opensettings>Settings app</a> to check the app's "
            "Internet access permissions and try again.",
            "We encountered a problem connecting to the internet. Try again?",
            "There was a problem connecting to the internet and the app will need to close. Please restart the app to "
            "try again.",
            "There was a problem connecting to some online services, you can continue playing or restart the app to "
            "try again.",
            "A new version is available. Do you want to update now?"};
        const std::vector<std::string_view> buttons = {"Try Again", "Play Offline", "Cancel", "OK", "Yes", "No"};
        const std::vector<std::string_view> rationales = {"PermissionCamera", "PermissionMicrophone",
                                                          "PermissionStorageWrite", "PermissionStorageRead"};
        std::vector<Filling> all;
        // Each gate is measured with all three hints, so the table needn't know which gate shows
        // which.
        for (const std::string_view gate : {"QZParentsLock_Global", "QZParentsLock_CN_Easy", "QZParentsLock_CN_Hard"})
            all.push_back({gate, "Hint", "QZBase", hints});
        all.push_back({"QZPermissionEditorRequestPopUp",
                       "Permission",
                       "QZPermissions",
                       {"Camera", "Microphone", "ExternalStorage", "PhotoLibrary", "Notifications"}});
        all.push_back({"QZGameSettingsToggleButton", "Title", "QZGameSettings", {"Sounds", "Music"}});
        // Either popup can carry any of these messages, and either button any of the words, so all
        // combinations are listed: 6 + 1 messages and 2 * (6 + 2) button texts make 23 texts for
        // each popup.
        for (const std::string_view popup : {"QZGenericPopup", "QZGenericPopupFixedSize"}) {
            all.push_back({popup, "Message", "QZBase", connection});
            all.push_back({popup, "Message", "QuitGameConfirm", {"Are you sure you want to exit the app?"}});
            // The button's name is part of the label, since "Label" alone would match both
            // buttons.
            for (const std::string_view button : {"LeftButton/Label", "RightButton/Label"}) {
                all.push_back({popup, button, "QZBase", buttons});
                // "Yes" and "No" are listed again for this module because each module has its own
                // file and is looked up separately.
                all.push_back({popup, button, "QuitGameConfirm", {"Yes", "No"}});
            }
        }
        all.push_back({"DrawnNativeDialog", "Message", "QZPermissions", rationales});
        for (const std::string_view button : {"NoButton/Label", "YesButton/Label"}) {
            all.push_back({"DrawnNativeDialog", button, "QZPermissions", {"OK", "Cancel"}});
            all.push_back({"DrawnNativeDialog", button, "QZBase", {"Yes", "No"}});
        }
        return all;
    }();
    return fillings;
}

/// Every language's texts of one module, by their English source.
const LanguageDictionary& Texts(std::string_view module, QZBaseLanguage language) {
    // Keeps each parsed file, as the same module and language come up again for every screen and
    // window size. References into a std::map survive later insertions, so callers may hold on to
    // what they get.
    static std::map<std::pair<std::string, QZBaseLanguage>, LanguageDictionary> texts;
    const auto key = std::pair(std::string(module), language);
    // A file that can't be read counts as empty. The failure then shows at the lookup in the test,
    // which names the module and the text.
    if (!texts.contains(key))
        texts[key] = QZBaseLanguageFileReader::Parse(
            Assets::ReadText(fmt::format("text/{}/Language/{}.po", module, EnumName(language))).value_or(""));
    return texts[key];
}

// A label with everything it may have to show. The strings are copies, because the test overwrites
// the label's own text while it goes through them.
struct Box {
    Ref<UIText> label;
    /// Each with its module.
    std::vector<std::pair<std::string, std::string>> sources;
};

// Parts that a template leaves hidden until they are needed have labels too. Everything is
// switched on, parent before child, so that those are laid out and measured as well.
void ActivateAll(const Ref<Object>& object) {
    object->SetActive(true);
    for (const Ref<Object>& child : object->Children()) ActivateAll(child);
}

/// The screen's labels that show translated texts, with the English texts that each shows.
std::vector<Box> BoxesOf(std::string_view screen, const Ref<Object>& made) {
    // This has to run before the first translation is put in, because the label's present text is
    // taken as the English source to look up.
    std::vector<Box> boxes;
    for (const Ref<UIText>& label : made->GetAllInChildren<UIText>(Inactive::Include)) {
        const std::string path = label->Self()->Path();
        Box box{label, {}};
        if (const auto snippet = label->Get<QZBaseLanguageTextSnippet>(); snippet && !label->Text().empty())
            box.sources.emplace_back(snippet->GetModuleKey(), label->Text());
        // The fillings add to the template's text and don't replace it, so one label can have
        // both. The slash before the name makes it match a whole path element: "Hint" fits
        // ".../Hint" but not ".../LongHint".
        for (const Filling& filling : Fillings())
            if (filling.screen == screen && path.ends_with("/" + std::string(filling.label)))
                for (const std::string_view source : filling.sources) box.sources.emplace_back(filling.module, source);
        // Labels without any source show nothing that is translated, and are left out.
        if (!box.sources.empty()) boxes.push_back(std::move(box));
    }
    return boxes;
}

} // namespace

using TextFitTest = EngineTest;

// A label gets smaller, down to half its size, to take a long text: past that it would break a word, or the text
// would run out of it.
TEST_F(TextFitTest, EveryLanguageFitsTheGrownUpsScreensAtEverySize) {
    int measured = 0;
    for (const Vec2& window : {Vec2(1024, 768), Vec2(1280, 720)}) {
        // The window gets its size before the screen is built, so that the screen is laid out for
        // it from the start.
        Screen::SetSize(window);
        for (const std::string_view screen : Screens) {
            const Ref<Object> made = Template::Get(screen).Instantiate();
            ActivateAll(made);
            Step(2);
            const std::vector<Box> boxes = BoxesOf(screen, made);
            // A screen without a single box would otherwise pass unmeasured, for instance after
            // its labels were renamed.
            EXPECT_FALSE(boxes.empty()) << screen;
            for (const QZBaseLanguage language : EnumValues<QZBaseLanguage>()) {
                const std::string_view tag = QZBaseLanguageTagToName::Of(language);
                if (tag.empty()) continue;
                // The language is set for UIText as a whole, not for one label, so it is set once
                // before all boxes are measured.
                UIText::SetLanguage(std::string(tag));
                for (const Box& box : boxes) {
                    for (const auto& [module, source] : box.sources) {
                        const LanguageDictionary& texts = Texts(module, language);
                        const auto found = texts.find(source);
                        // The entry is dereferenced below, so a missing text has to end the test
                        // here.
                        ASSERT_NE(found, texts.end()) << module << ": " << source;
                        box.label->SetText(found->second);
                        // A lambda, because GoogleTest evaluates a streamed message only on
                        // failure. The thousands of texts that fit never pay for the formatting.
                        const auto where = [&] {
                            return fmt::format("{} in {} at {}x{}: {}", EnumName(language), box.label->Self()->Path(),
                                               window.x, window.y, found->second);
                        };
                        // The room is read after the text is set, as a label that grows may change
                        // its box with its text.
                        const Vec2 room = box.label->GetRect()->Size();
                        ASSERT_GT(room.x, 0) << where();
                        const Vec2 size = box.label->Layout().Size();
                        // One unit of slack absorbs rounding: in a box 300 wide, a text of 300.8
                        // passes and one of 301.5 fails.
                        EXPECT_LE(size.x, room.x + 1) << where();
                        EXPECT_FALSE(box.label->BreaksAWord()) << where();
                        // A fixed label must hold the text in its height as well. For one that
                        // grows, that comparison would say nothing, so the bounds of its parent on
                        // the screen are checked instead.
                        if (!box.label->GrowsToFit()) {
                            EXPECT_LE(size.y, room.y + 1) << where();
                        } else {
                            // The card grows with the text, and must stay on the screen.
                            Step();
                            // Read after the Step() above, which gives the layout a frame to pass
                            // the new text height on to the parent.
                            const Rect shown = box.label->Self()->Parent()->Get<UIRect>()->ScreenRect();
                            EXPECT_TRUE(shown.min.y >= -1 && shown.max.y <= window.y + 1) << where();
                        }
                        ++measured;
                    }
                }
            }
            // The screen is removed, and a frame passes, before the next one is built, so that no
            // two screens are up together.
            made->Destroy();
            Step();
        }
    }
    // Guards against loops that run but measure next to nothing, for example when the languages
    // lose their tags.
    EXPECT_GT(measured, 1000);
}
