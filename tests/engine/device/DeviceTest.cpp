/*
 * Checks the simulated device: how its profile is read from YAML, and how locale, addresses,
 * permissions, screen turns and plugin calls follow from it. Tests write a profile to a temporary
 * file, make it the device's current one where needed, and ask the device as a game would. Turns
 * and plugin answers arrive a frame after the request, so those tests check before and after a
 * step.
 */
#include "engine/device/Device.h"

#include "engine/device/Plugin.h"
#include "support/EngineTest.h"

namespace {

class DeviceTest : public EngineTest {
protected:
    DeviceProfile Load(std::string_view yaml) { return DeviceProfile::Load(folder.Write("phone.yaml", yaml)); }
};

struct PluginListener : Component {
    // Registering the method under its name lets a profile's message reach it; the profile below
    // names it as text.
    static void Describe(Type<PluginListener>& type) { type.Base<Component>().Action("Hear", &PluginListener::Hear); }
    void Hear(const std::string& text) { heard.push_back(text); }

    std::vector<std::string> heard;
};

TEST_F(DeviceTest, ABadProfileNamesItsFileAndLine) {
    for (const char* line :
         {"platform: Toaster", "modle: X", "dpi: -1", "dpi: many", "locale: Klingon", "safeArea: {top: -3}",
          "orientation: AutoRotation", "permissions: {CAMERA: Maybe}", "plugins: [{plugin: A}]", "model: a: b"}) {
        try {
            Load(std::string("store: Google\n") + line);
            ADD_FAILURE() << line;
        } catch (const Failure& failure) {
            EXPECT_TRUE(ContainsText(failure.what(), "phone.yaml:2")) << failure.what();
        }
    }
}

TEST_F(DeviceTest, TheLocaleGivesLanguageAndCountry) {
    struct Case {
        const char *text, *locale, *country;
    };
    // The encoding and the part after it are dropped, dashes become underscores and the country is
    // put in capitals. Without a country it is US, and C or an empty text counts as en_US.
    for (const Case& expected : {Case{"de_DE.UTF-8@euro", "de_DE", "DE"}, Case{"zh-Hant-hk", "zh_Hant_HK", "HK"},
                                 Case{"fr", "fr", "US"}, Case{"C.UTF-8", "en_US", "US"}, Case{"", "en_US", "US"}}) {
        DeviceProfile profile;
        profile.SetLocale(expected.text);
        EXPECT_EQ(profile.locale, expected.locale);
        EXPECT_EQ(profile.country, expected.country);
    }
    // A country given outright wins over the GB of the locale.
    EXPECT_EQ(Load("{locale: en_GB, country: CN}").country, "CN");
}

TEST_F(DeviceTest, OnlyWebAndStoreAddressesOpen) {
    const std::vector<std::string> good{"https://a.test/?q=$(x)", "market://details?id=a.b"};
    for (const std::string& address : good) EXPECT_TRUE(Device::OpenAddress(address));
    for (const char* address :
         {"", "file:///etc/passwd", "javascript:alert(1)", "--manual", "/bin/sh", "http:x", "https://a.test/\nx"})
        EXPECT_FALSE(Device::OpenAddress(address)) << address;
    // Opened addresses are kept unchanged and in order, and refused ones leave no trace.
    EXPECT_EQ(Device::OpenedAddresses(), good);
}

TEST_F(DeviceTest, PermissionsAreAnsweredAsTheProfileSays) {
    Device::Profile() = Load("permissions: {CAMERA: WillDeny, RECORD_AUDIO: DeniedForGood}");
    // A permission that the profile does not mention is not held at first, but is granted when
    // asked for.
    EXPECT_FALSE(Device::HasPermission("PhotoLibrary"));
    EXPECT_TRUE(Device::RequestPermission("PhotoLibrary"));
    EXPECT_FALSE(Device::RequestPermission("CAMERA"));
    // An ordinary refusal may be asked about again; one for good is closed before it was ever
    // asked.
    EXPECT_TRUE(Device::CanRequestPermission("CAMERA"));
    EXPECT_FALSE(Device::CanRequestPermission("RECORD_AUDIO"));
}

TEST_F(DeviceTest, TheScreenTurnsAFrameLaterAndOnlyWhereAllowed) {
    Device::SetOrientation(ScreenOrientation::Portrait);
    // The turn has been asked for but waits for the next frame.
    EXPECT_EQ(Device::Orientation(), ScreenOrientation::LandscapeLeft);
    Step();
    EXPECT_EQ(Device::Orientation(), ScreenOrientation::Portrait);
    Device::AllowedOrientations().landscapeLeft = false;
    Device::SetOrientation(ScreenOrientation::AutoRotation);
    Step();
    // With the left landscape ruled out, automatic rotation settles on the right one.
    EXPECT_EQ(Device::Orientation(), ScreenOrientation::LandscapeRight);
}

TEST_F(DeviceTest, PluginCallsAreRecordedAndAnsweredFromTheProfile) {
    Device::Profile() = Load(R"(
plugins:
  - {plugin: Helper, method: has, when: [camera], result: true}
  - {plugin: Helper, method: ask, reply: Denied, messages: {object: Listener, method: Hear, text: 0}}
  - {plugin: Helper, method: crash, failure: no such class}
)");
    const auto listener = Object::Create("Listener")->Add<PluginListener>();
    const Plugin helper("Helper");

    // The profile lists the leading arguments only, so a further one does not spoil the match.
    // Another argument, or another plugin, finds no script.
    EXPECT_TRUE(helper.Call("has", {"camera", "more"}).BoolOr(false));
    EXPECT_FALSE(helper.Call("has", {"storage"}).isScripted);
    EXPECT_FALSE(Plugin("Other").Call("has", {"camera"}).isScripted);
    EXPECT_THROW(helper.Call("crash"), Failure);
    helper.Call("ask", {}, {listener, &PluginListener::Hear});

    // Nothing may arrive within the call itself. A step later the reply to the callback comes
    // first, then the message, whose 0 arrives as text.
    EXPECT_TRUE(listener->heard.empty());
    Step();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Denied", "0"}));
    // The call that no script answered is recorded too.
    EXPECT_EQ(helper.Calls("has").size(), 2u);
}

} // namespace
