// Localized texts, pictures and node pairs follow the app language when they start and on every
// language switch; the language buttons switch, tell everyone and reload the scene; the language
// panel settles the language on its first frame.
#include <gtest/gtest.h>

#include "ads/MyADManager.h"
#include "helpers/AdTestSupport.h"
#include "helpers/CanvasScene.h"
#include "helpers/RecordingPlugin.h"
#include "localization/LocalizationFixture.h"
#include "localization/MyAppLanguage.h"
#include "localization/MyChangeLanguageButton.h"
#include "localization/MyLanguageEvent.h"
#include "localization/MyLanguageSelectPack.h"
#include "localization/MyLocalizationTextItem.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/services/SettingsStore.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "platform/widgets/Button.h"
#include "shell/MySceneLoader.h"
#include "shell/ShellTestContent.h"

namespace {

using seaside::MyAppLanguage;
using seaside::MyAppLanguageType;
using seaside::MyLanguageEvent;

// The part of the key before the dot matches the table name given to WriteStrings.
const char* kStrings = R"({"Words.title": {"zh": "海边", "en": "Seaside"},
                           "Words.later": {"zh": "以后", "en": "Later"}})";

// Builds one node per case: text by key, text given inline, a disabled item, an inactive node, a
// picture, a pair of children of which one shows, and a bare node without the Text and Image its
// items need. Title sets only a Chinese font size and Inline only an English one, so the tests can
// see what an unset size does.
std::string Nodes() {
    return seatest::CanvasScene(R"(
        {"name": "Title", "components": [{"type": "Text", "fontSize": 30},
           {"type": "MyLocalizationTextItem", "key": "Words.title", "chineseFontSize": 60}]},
        {"name": "Inline", "components": [{"type": "Text", "fontSize": 30},
           {"type": "MyLocalizationTextItem", "chineseValue": "你好", "englishValue": "Hello", "englishFontSize": 24}]},
        {"name": "Quiet", "components": [{"type": "Text", "text": "as authored"},
           {"type": "MyLocalizationTextItem", "enabled": false, "chineseValue": "中", "englishValue": "En"}]},
        {"name": "Hidden", "active": false, "components": [{"type": "Text"},
           {"type": "MyLocalizationTextItem", "chineseValue": "藏", "englishValue": "Hidden"}]},
        {"name": "Flag", "components": [{"type": "Image"},
           {"type": "MyLocalizationImageItem", "chineseImg": "art/flag_zh.png", "englishImg": "art/flag_en.png"}]},
        {"name": "Pair", "components": [{"type": "MyLocalizationGOItem", "englishGO": "Canvas/Pair/En",
           "chineseGO": "Canvas/Pair/Zh"}],
         "children": [{"name": "En"}, {"name": "Zh"}]},
        {"name": "Bare", "components": [{"type": "MyLocalizationTextItem", "chineseValue": "空"},
           {"type": "MyLocalizationImageItem"}]})");
}

// Loads the string table before any scene, so that items with a key can resolve it when they
// start.
class LocalizedNodesTest : public l10ntest::LocalizationFixture {
  protected:
    void SetUp() override {
        LocalizationFixture::SetUp();
        WriteStrings("Words", kStrings);
    }
    std::string Picture(const std::string& path) { return Get<sea::UiImage>(path)->GetSprite().Path(); }
    int FontSize(const std::string& path) { return Get<sea::Text>(path)->FontSize(); }
    bool Active(const std::string& path) { return Find(path)->ActiveSelf(); }
    // Storing the language does not touch the nodes by itself; the broadcast makes them read it,
    // so it has to come second.
    void Switch(MyAppLanguageType to) {
        MyAppLanguage::Set(to);
        MyLanguageEvent::UpdateValue();
    }
};

// Walks one scene through Chinese, English and Chinese again, checking running nodes, a node
// activated late and one made by code.
TEST_F(LocalizedNodesTest, NodesStartInTheAppLanguageAndFollowEverySwitch) {
    // Must come before the first frame: the first read of the language takes it from the locale
    // and stores it, and later locale changes are ignored.
    SetLocale("zh_CN.UTF-8");
    ASSERT_TRUE(LoadSceneJson(Nodes()));
    Step();
    EXPECT_EQ(TextAt("Canvas/Title"), "海边");
    EXPECT_EQ(FontSize("Canvas/Title"), 60);
    EXPECT_EQ(TextAt("Canvas/Inline"), "你好");
    EXPECT_EQ(FontSize("Canvas/Inline"), 30);  // -1 keeps the text's own size
    EXPECT_EQ(Picture("Canvas/Flag"), "art/flag_zh.png");
    EXPECT_TRUE(Active("Canvas/Pair/Zh"));
    EXPECT_FALSE(Active("Canvas/Pair/En"));
    EXPECT_EQ(TextAt("Canvas/Quiet"), "as authored");  // a disabled item does nothing
    EXPECT_TRUE(Logs().Contains("MyLocalizationTextItem on 'Canvas/Bare': the node has no Text"));
    EXPECT_TRUE(Logs().Contains("MyLocalizationImageItem on 'Canvas/Bare': the node has no Image"));

    Switch(MyAppLanguageType::English);  // no frame passes: the event updates at once
    EXPECT_EQ(TextAt("Canvas/Title"), "Seaside");
    // Title has no English size, so the switch leaves the 60 set by Chinese in place rather than
    // going back to the authored 30.
    EXPECT_EQ(FontSize("Canvas/Title"), 60);
    EXPECT_EQ(TextAt("Canvas/Inline"), "Hello");
    EXPECT_EQ(FontSize("Canvas/Inline"), 24);
    EXPECT_EQ(Picture("Canvas/Flag"), "art/flag_en.png");
    EXPECT_TRUE(Active("Canvas/Pair/En"));
    EXPECT_FALSE(Active("Canvas/Pair/Zh"));
    EXPECT_EQ(TextAt("Canvas/Quiet"), "as authored");

    // Nodes that start after the switch come up in the new language.
    Find("Canvas/Hidden")->SetActive(true);
    // The node was inactive during the switch and missed the broadcast, so its item must read the
    // language when it starts in this frame.
    Step();
    EXPECT_EQ(TextAt("Canvas/Hidden"), "Hidden");
    sea::Node* made = Find("Canvas")->CreateChild("Made");
    made->AddComponent<sea::Text>();
    // The Text is added first because the item writes into the Text on its own node.
    seaside::MyLocalizationTextItem::Attach(*made, "Words.later");
    EXPECT_EQ(TextAt("Canvas/Made"), "Later");  // at once, not a frame later

    Switch(MyAppLanguageType::Chinese);
    // An item attached by code must also listen for later switches, not just fill in its text
    // once.
    EXPECT_EQ(TextAt("Canvas/Made"), "以后");
    EXPECT_EQ(TextAt("Canvas/Hidden"), "藏");
    EXPECT_TRUE(Active("Canvas/Pair/Zh"));
}

// Stores Chinese but sends an event with another name. The label stays "Hello", which shows that
// the event name, not the stored value, triggers an update.
TEST_F(LocalizedNodesTest, OnlyUpdateValueEventsUpdateButEveryEventIsLogged) {
    ASSERT_TRUE(LoadSceneJson(Nodes()));
    Step();
    // Drops the lines logged while the scene started, so the count below covers this event alone.
    Logs().Clear();
    MyAppLanguage::Set(MyAppLanguageType::Chinese);
    MyLanguageEvent::Trigger("Something");
    EXPECT_EQ(TextAt("Canvas/Inline"), "Hello");
    EXPECT_TRUE(Logs().Contains(" Receive message: Something"));
    EXPECT_EQ(ReceivedCount(), 0);
}

// A missing key must report the node and the key, and must not blank the text that was there
// before.
TEST_F(LocalizedNodesTest, AnUnknownKeyGivenByCodeIsLoggedAndLeavesTheText) {
    ASSERT_TRUE(LoadSceneJson(Nodes()));
    sea::Node* made = Find("Canvas")->CreateChild("Made");
    // A text set beforehand lets the test tell "left alone" from "cleared".
    made->AddComponent<sea::Text>()->SetText("before");
    seaside::MyLocalizationTextItem::Attach(*made, "Words.nothing");
    Step();
    EXPECT_TRUE(Logs().Contains("MyLocalizationTextItem on 'Canvas/Made': no string 'Words.nothing'"));
    EXPECT_EQ(TextAt("Canvas/Made"), "before");
}

// ---- the language buttons ----

class LanguageButtonTest : public l10ntest::LocalizationFixture {
  protected:
    // Resets the shell state and writes the loader template before the scene exists, because a
    // click on the button reloads the scene through the loader.
    void SetUp() override {
        LocalizationFixture::SetUp();
        shelltest::ResetShellState();
        WriteContent("templates/MySceneLoader_横屏.json", shelltest::LoaderTemplate("Landscape"));
        WriteStrings("Words", kStrings);
        ASSERT_TRUE(LoadSceneJson(seatest::CanvasScene(R"(
            {"name": "Label", "components": [{"type": "Text"}, {"type": "MyLocalizationTextItem", "key": "Words.title"}]},
            {"name": "Switch", "rect": {"size": [200, 200]},
             "components": [{"type": "Image"}, {"type": "Button"}, {"type": "MyChangeLanguageButton"}]})",
                                                      "", true)));
        Step();
    }
    void TearDown() override {
        // The shell state outlives a scene, so it is reset after the test as well as before it.
        shelltest::ResetShellState();
        LocalizationFixture::TearDown();
    }
    // Counts the scene events named "Test" in the trace since it was last cleared; a reload shows
    // up as a higher count.
    int Loads() {
        int n = 0;
        for (const auto& e : TraceEvents("scene")) n += e.value("name", "") == "Test";
        return n;
    }
};

// A button holds the language it switches away from: the Chinese button stores 0 and shows
// "Seaside", the English one stores 1 and shows "海边".
TEST_F(LanguageButtonTest, AClickSwitchesToTheOtherLanguageTellsEveryoneAndReloads) {
    const struct {
        MyAppLanguageType button;
        int stored;
        const char* label;
    } cases[] = {{MyAppLanguageType::Chinese, 0, "Seaside"}, {MyAppLanguageType::English, 1, "海边"}};
    // Starts in Chinese so that the first case is a real switch; it ends in English, which is
    // where the second case must begin.
    MyAppLanguage::Set(MyAppLanguageType::Chinese);
    MyLanguageEvent::UpdateValue();
    for (const auto& c : cases) {
        // Looked up anew in each round because the reload has replaced the node and its component.
        Get<seaside::MyChangeLanguageButton>("Canvas/Switch")->languageType = c.button;
        ClearTrace();
        Logs().Clear();
        const int before = Loads();
        Tap("Canvas/Switch");
        EXPECT_EQ(StoredLanguage(), c.stored);
        // Counts one because the scene has a single localized item listening.
        EXPECT_EQ(ReceivedCount(), 1);
        EXPECT_EQ(TextAt("Canvas/Label"), c.label);  // updated before the reload
        // The reload takes several frames, so the test steps until the trace shows it rather than
        // assuming a fixed number.
        ASSERT_TRUE(shelltest::StepUntil(*this, [&] { return Loads() > before; }));
        Step();
        EXPECT_EQ(TextAt("Canvas/Label"), c.label);  // and rebuilt in it
        StepSeconds(1);  // the fade back ends
    }
}

// Calls Play directly on both buttons and collects the language messages sent to a recording
// plugin, in order.
TEST_F(LanguageButtonTest, TheSwitchTellsThePluginTheNewLanguage) {
    seatest::RecordingPlugin& plugin = seatest::RecordingPlugin::Use();
    ASSERT_NE(seatest::AddAdManager(*this, [](seaside::MyADManager& a) { a.aDType = seaside::ADType::Oppo; }), nullptr);
    for (MyAppLanguageType button : {MyAppLanguageType::Chinese, MyAppLanguageType::English}) {
        Get<seaside::MyChangeLanguageButton>("Canvas/Switch")->languageType = button;
        Get<seaside::MyChangeLanguageButton>("Canvas/Switch")->Play();
        // Waits for the reload to finish, so that the next lookup finds the rebuilt button and its
        // Play does not run into a load in progress.
        ASSERT_TRUE(shelltest::StepUntil(*this, [] { return !seaside::MySceneLoader::Instance()->Loading; }));
    }
    std::vector<std::string> told;
    // Matches only at position 0, so this is a prefix test; calls to the plugin about other things
    // are left out.
    for (const auto& c : plugin.Calls())
        if (c.method.rfind("ChangeLanguage_", 0) == 0) told.push_back(c.method);
    // The Chinese button switches to English and so reports "en" first; the English button then
    // reports "cn".
    EXPECT_EQ(told, (std::vector<std::string>{"ChangeLanguage_en", "ChangeLanguage_cn"}));
    seatest::ResetAdState();
}

// The scene gives the button no language and the test sets none. The click must then store
// nothing, broadcast nothing and load nothing.
TEST_F(LanguageButtonTest, AButtonWithoutALanguageDoesNothingAtAll) {
    MyAppLanguage::Set(MyAppLanguageType::Chinese);
    ClearTrace();
    Logs().Clear();
    Tap("Canvas/Switch");
    // Long enough for a delayed reload to show up in the trace.
    StepSeconds(3);
    EXPECT_EQ(StoredLanguage(), 1);
    EXPECT_EQ(ReceivedCount(), 0);
    EXPECT_EQ(Loads(), 0);
}

// ---- the language panel ----

class LanguagePanelTest : public l10ntest::LocalizationFixture {
  protected:
    // Loads without stepping, so a test can look at the state before the first frame or change
    // settings that this frame will read.
    void Load() {
        ASSERT_TRUE(LoadSceneJson(seatest::CanvasScene(R"(
            {"name": "Pack", "components": [{"type": "MyLanguageSelectPack", "view": "Canvas/Panel",
               "showBtn": "Canvas/Open", "closeBtn": "Canvas/Panel/Close"}]},
            {"name": "Open", "rect": {"pos": [-300, 0], "size": [200, 200]}, "components": [{"type": "Image"}, {"type": "Button"}]},
            {"name": "Panel", "rect": {"size": [600, 400]}, "components": [{"type": "Image"}], "children": [
               {"name": "Close", "rect": {"pos": [200, 100], "size": [100, 100]}, "components": [{"type": "Image"}, {"type": "Button"}]}]},
            {"name": "Label", "components": [{"type": "Text"},
               {"type": "MyLocalizationTextItem", "chineseValue": "中", "englishValue": "En"}]})",
                                                      "", true)));
    }
};

// Checks that the panel is hidden before any frame runs, that the first frame stores the language
// from the locale, and that the two buttons toggle the view together with its flag.
TEST_F(LanguagePanelTest, TheFirstFrameSettlesTheLanguageAndTheButtonsOpenAndClose) {
    // A Hong Kong locale also counts as Chinese, so 1 is stored below.
    SetLocale("zh_HK.UTF-8");
    Load();
    EXPECT_FALSE(Find("Canvas/Panel")->ActiveSelf());  // hidden when created
    Step();
    EXPECT_EQ(StoredLanguage(), 1);
    EXPECT_EQ(ReceivedCount(), 1);  // the panel decided first and told the label
    EXPECT_EQ(TextAt("Canvas/Label"), "中");

    auto* pack = Get<seaside::MyLanguageSelectPack>("Canvas/Pack");
    Tap("Canvas/Open");
    EXPECT_TRUE(pack->isShowing);
    EXPECT_TRUE(Find("Canvas/Panel")->ActiveSelf());
    Tap("Canvas/Panel/Close");
    EXPECT_FALSE(pack->isShowing);
    EXPECT_FALSE(Find("Canvas/Panel")->ActiveSelf());
    EXPECT_GT(pack->lastClick, 0);
}

/// Stands in for the makers' own interstitial.
class OwnAdProbe : public sea::Component {
  public:
    // Static, so the count survives scene changes and has to be set to zero for each channel.
    static inline int shown = 0;
    void Show() { ++shown; }
};

// Repeats one run on three channels, each from empty settings and a new scene. It checks who
// settles the language on the first frame, and whether a long touch on the open panel shows the
// own ad.
TEST_F(LanguagePanelTest, OnHonorHaiWaiThePanelLeavesTheLanguageAndAHoldOpensTheOwnAd) {
    sea::TypeRegistry& r = sea::TypeRegistry::Instance();
    if (!r.Contains("TSInterAD")) r.Add<OwnAdProbe, sea::Component>("TSInterAD").Method("Show", &OwnAdProbe::Show);
    const struct {
        seaside::ADType channel;
        int shows;
    } cases[] = {{seaside::ADType::HonorHaiWai, 1}, {seaside::ADType::Honor, 1}, {seaside::ADType::Google, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.channel));
        seatest::ResetAdState();
        // Removes the language stored by the previous channel, which would otherwise count as a
        // choice already made.
        sea::SettingsStore::Instance().DeleteAll();
        OwnAdProbe::shown = 0;
        seatest::RecordingPlugin::Use();
        Load();
        GetEngine().ActiveScene()->CreateRoot("OwnAd")->AddComponent<OwnAdProbe>();
        ASSERT_NE(seatest::AddAdManager(*this, [&c](seaside::MyADManager& a) {
                      a.aDType = c.channel;
                      a.theNamesShowNativeAD.clear();
                  }),
                  nullptr);
        // Has to come after the ad manager is added and before the step, so that the first frame
        // finds no stored language and must decide.
        sea::SettingsStore::Instance().DeleteKey("MyAppLanguage");  // the overseas default
        Logs().Clear();
        Step();
        // Elsewhere the panel decides and tells the label; on HonorHaiWai the label's own read decides.
        EXPECT_EQ(ReceivedCount(), c.channel == seaside::ADType::HonorHaiWai ? 0 : 1);
        // The locale is still the English one from SetUp, so 0 is stored whichever side decides.
        EXPECT_EQ(StoredLanguage(), 0);
        // The view starts hidden, so it is opened before the touch begins.
        Get<seaside::MyLanguageSelectPack>("Canvas/Pack")->ShowView();
        // The middle of the 1280 x 720 screen, held for 5.1 s without moving.
        sea::Input::InjectTouch(0, sea::TouchPhase::Began, {640, 360});
        StepSeconds(5.1);
        sea::Input::InjectTouch(0, sea::TouchPhase::Ended, {640, 360});
        Step(2);
        EXPECT_EQ(OwnAdProbe::shown, c.shows);
        // Letting go must put the hold timer back to 0, or the next touch would start with time
        // already counted.
        EXPECT_EQ(Get<seaside::MyLanguageSelectPack>("Canvas/Pack")->touchTime, 0);
    }
    seatest::ResetAdState();
}

// The stored English and the Chinese locale disagree on purpose: had the panel decided again, 1
// would be stored and the label would read "中".
TEST_F(LanguagePanelTest, AStoredLanguageIsLeftAsItIs) {
    MyAppLanguage::Set(MyAppLanguageType::English);
    SetLocale("zh_CN.UTF-8");
    Load();
    Step();
    EXPECT_EQ(StoredLanguage(), 0);
    EXPECT_EQ(TextAt("Canvas/Label"), "En");
}

}  // namespace
