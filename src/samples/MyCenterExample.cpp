/*
 * Offers sample entries to the parents' center by publishing events, and removes the newest again
 * on request. QZMyCenterExample builds an entry from a template, remembers its id in ids and wires
 * it to open the overlay with that id as its label. The center is shown when the framework has
 * launched, and unloaded when the sample is destroyed. A separate button component leads to
 * another scene.
 */
#include "common/events/FrameworkEvents.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UIGraphics.h"
#include "services/parents_center/center/QZMyCenter.h"
#include "shell/framework/QZBase.h"
#include "shell/game/loading/Loader.h"

namespace {

using Hub = QZBaseEventAggregator;

/// What an entry of the sample opens: its name, and a way back.
class ExampleServiceOverlay : public Component {
public:
    static void Describe(Type<ExampleServiceOverlay>& type) {
        type.Base<Component>()
            .Required("label", &ExampleServiceOverlay::label)
            .Action("Close", &ExampleServiceOverlay::Close);
    }

    void Show(const std::string& id) {
        label->SetText(id);
        Self()->SetActive(true);
    }
    void Close() { Self()->SetActive(false); }

private:
    Ref<UIText> label;
};

/// Shows how a service offers entries to the parents' center, and takes them away again.
class QZMyCenterExample : public Component {
public:
    static void Describe(Type<QZMyCenterExample>& type) {
        type.Base<Component>()
            .Required("overlay", &QZMyCenterExample::overlay)
            .Action("AddPrimaryService", &QZMyCenterExample::AddPrimaryService)
            .Action("AddSecondaryService", &QZMyCenterExample::AddSecondaryService)
            .Action("RemoveLastService", &QZMyCenterExample::RemoveLastService);
    }

    void OnCreated() override {
        // Hidden until an entry is opened, whatever state the scene left it in.
        overlay->Close();
        QZBase::Instance()->OnUtilitiesAndModulesLaunched.Add(this, [] { QZMyCenter::Instance().ShowMyCenter(); });
        QZBase::Instance()->LaunchUtilitiesAndModules();
    }
    void OnDestroyed() override { QZMyCenter::Instance().UnloadMyCenter(); }

    void AddPrimaryService() {
        // The counter only grows, so an id does not return: after two adds and a removal the next
        // one is number 3.
        const std::string id = fmt::format("Big Placeholder {}", ++made);
        // Taken before Entry runs, because Entry adds the id to ids and would raise the order by
        // one.
        const int order = NextOrder();
        Hub::GetEvent<OnPrimaryServiceInitialized>().Publish(id, order, Entry("sample-big-entry", id));
    }
    void AddSecondaryService() {
        const std::string id = fmt::format("Small Placeholder {}", ++made);
        const int order = NextOrder();
        const Ref<Object> entry = Entry("sample-small-entry", id);
        // A secondary service also hands over a callback of its own, beside the click wired up in
        // Entry.
        Hub::GetEvent<OnSecondaryServiceInitialized>().Publish(id, order, entry,
                                                               {this, [this, id] { overlay->Show(id); }});
    }
    void RemoveLastService() {
        if (ids.empty()) return;
        Hub::GetEvent<OnServiceRemovalRequested>().Publish(ids.back());
        ids.pop_back();
    }

private:
    // The first entry gets 90 and the third 92; a removal frees the last number for the next
    // entry.
    int NextOrder() const { return 90 + int(ids.size()); }
    Ref<Object> Entry(std::string_view kind, const std::string& id) {
        ids.push_back(id);
        const Ref<Object> entry = Template::Get(kind).Instantiate();
        entry->GetInChildren<UIText>()->SetText(id);
        // The button is optional in the template, unlike the text above.
        if (const Ref<UIButton> button = entry->GetInChildren<UIButton>())
            button->OnClick.Add(this, [this, id] { overlay->Show(id); });
        return entry;
    }

    Ref<ExampleServiceOverlay> overlay;
    std::vector<std::string> ids;
    int made = 0;
};

/// Tells whether a module covers the game, and goes to another scene.
class ExampleChangeSceneButton : public Component {
public:
    static void Describe(Type<ExampleChangeSceneButton>& type) {
        type.Base<Component>()
            .Optional("sceneName", &ExampleChangeSceneButton::sceneName)
            .Action("ChangeScene", &ExampleChangeSceneButton::ChangeScene);
    }

    void ChangeScene() {
        Log::Info("A module is on screen: {}", QZBase::IsOnScreen());
        Loader::LoadScene(sceneName);
    }

private:
    std::string sceneName;
};

} // namespace
