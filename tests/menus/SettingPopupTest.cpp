// The settings popup driven by real taps: its switches and their set-up when a flag is off, the
// sign-in button and label, the tab swap, the support pages and their site, and taps that must not
// reach the screen below, also while it closes.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/SystemServices.h"
#include "menus/SettingPopup.h"
#include "shell/AndroidJNI.h"
#include "shell/GameGlobals.h"
#include "shell/ScreenHelpers.h"
#include "shell/SupportSiteSetting.h"
#include "tests/menus/PopupFixture.h"

namespace menutest {
namespace {

// Tests compare the play count of this sound before and after a tap, to tell buttons that click
// from the switches, which stay silent.
constexpr const char* kTapSound = "ui tap (common).mp3";

class SettingPopupTest : public PopupTest {
protected:
    // The environment belongs to the whole process, so a site set by one test would still be there
    // for the next one if it were not removed here.
    void TearDown() override {
        ::unsetenv(kSupportSiteVariable);
        PopupTest::TearDown();
    }
    /// Past every pop-in of the Setting panel (the last ends at 1.2 s).
    SettingPopup* openAndWait() {
        SettingPopup* popup = open<SettingPopup>();
        advanceSeconds(1.5);
        return popup;
    }
    const std::vector<std::string>& openedURLs() { return engine().system().getOpenedURLs(); }
};

// One switch described by pointers: flag points at the global itself, while the member pointers
// are applied to whichever popup is open. This lets the same loop check both switches, and a
// further switch needs only another row.
struct SwitchRow {
    std::string name;
    int32_t* flag;
    engine::ImageNode* SettingPopup::*button;
    engine::ImageNode* SettingPopup::*icon;
    engine::Label* SettingPopup::*state;
    float (engine::Audio::*volume)() const;
};

const std::vector<SwitchRow> kSwitches = {
    {"music", &music, &SettingPopup::musicSwitch, &SettingPopup::musicIcon, &SettingPopup::musicStateLabel,
     &engine::Audio::getMusicVolume},
    {"sound", &effects, &SettingPopup::soundSwitch, &SettingPopup::soundIcon, &SettingPopup::soundStateLabel,
     &engine::Audio::getEffectsVolume},
};

TEST_F(SettingPopupTest, EachSwitchFlipsItsFlagVolumePictureIconAndWordWithoutATapSound) {
    SettingPopup* popup = openAndWait();
    for (const SwitchRow& row : kSwitches) {
        SCOPED_TRACE(row.name);
        engine::ImageNode* button = popup->*row.button;
        // The label names the position that a tap would lead to, so it reads "Off" while the flag
        // is 1 and "On" while it is 0.
        EXPECT_EQ((popup->*row.state)->getString(), MultiLanguage("Off")) << "the word of the other position";
        // The label starts at height 54 when the popup opens with the flag on. After a switch off
        // and on again it stands at 57, so the two checks of the "Off" position differ on purpose.
        EXPECT_EQ((popup->*row.state)->getPosition(), engine::Vec2(128, 54));
        const int tapSounds = played(kTapSound);
        tap(worldCentre(button));
        // The icon and label are compared with exact end positions, so time has to pass after the
        // tap before they are read.
        advanceSeconds(0.25);
        EXPECT_EQ(*row.flag, 0);
        EXPECT_EQ((engine().audio().*row.volume)(), 0.0f);
        EXPECT_EQ(button->getPictureName(), "Setting_OffButton.png");
        EXPECT_EQ((popup->*row.icon)->getPosition(), engine::Vec2(138, 43));
        EXPECT_EQ((popup->*row.state)->getString(), MultiLanguage("On"));
        EXPECT_EQ((popup->*row.state)->getPosition(), engine::Vec2(52, 57));
        tap(worldCentre(button));
        advanceSeconds(0.25);
        EXPECT_EQ(*row.flag, 1);
        EXPECT_EQ((engine().audio().*row.volume)(), 1.0f);
        EXPECT_EQ(button->getPictureName(), "Setting_OnButton.png");
        EXPECT_EQ((popup->*row.icon)->getPosition(), engine::Vec2(46, 43));
        EXPECT_EQ((popup->*row.state)->getString(), MultiLanguage("Off"));
        EXPECT_EQ((popup->*row.state)->getPosition(), engine::Vec2(128, 57)) << "57 after a switch";
        // Two taps on the switch must leave the count where it was before the first one.
        EXPECT_EQ(played(kTapSound), tapSounds);
    }
    EXPECT_EQ(touchesBelow, 0);
}

TEST_F(SettingPopupTest, FlagsAtZeroShowTheOffPositionsAtSetUpAndMuteAgain) {
    music = 0;
    effects = 0;
    // The volumes are raised although the flags are 0, so a volume of zero after opening can only
    // come from the popup's own set-up.
    engine().audio().setMusicVolume(1);
    engine().audio().setEffectsVolume(1);
    SettingPopup* popup = openAndWait();
    for (const SwitchRow& row : kSwitches) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ((engine().audio().*row.volume)(), 0.0f);
        EXPECT_EQ((popup->*row.button)->getPictureName(), "Setting_OffButton.png");
        EXPECT_EQ((popup->*row.icon)->getPosition(), engine::Vec2(138, 43));
        EXPECT_EQ((popup->*row.state)->getString(), MultiLanguage("On"));
        // With the flag off, the label is already at height 57 at set-up, the same place a tap
        // would bring it to. Only the set-up with the flag on uses 54.
        EXPECT_EQ((popup->*row.state)->getPosition(), engine::Vec2(52, 57));
    }
}

TEST_F(SettingPopupTest, TheSignButtonAsksByIsSignInAndItsLabelFollowsTheFlagOnTheSettingPanelOnly) {
    SettingPopup* popup = openAndWait();
    EXPECT_EQ(popup->signInLabel->getString(), MultiLanguage("Sign In"));
    tap(worldCentre(popup->signInButton));
    EXPECT_EQ(javaCallsOf("signin"), 1);
    // Plays the host's answer to the request. The tap alone only sends "signin"; the label changes
    // once the flag is set and a frame has run.
    AndroidJNI::SignInSuccessfully();
    stepFrames(1);
    EXPECT_EQ(popup->signInLabel->getString(), MultiLanguage("Sign Out"));
    advanceSeconds(0.5);
    tap(worldCentre(popup->signInButton));
    EXPECT_EQ(javaCallsOf("signout"), 1);
    // Still one, so the second tap sent "signout" instead of another "signin": the button chooses
    // by the flag at the time of the tap.
    EXPECT_EQ(javaCallsOf("signin"), 1);

    tap(worldCentre(popup->tabB));
    // The flag changes while the Support panel is showing. The label is brought up to date only on
    // the Setting panel, so two more frames leave the old word in place.
    isSignIn = false;
    stepFrames(2);
    EXPECT_EQ(popup->signInLabel->getString(), MultiLanguage("Sign Out")) << "not on the Support panel";
}

TEST_F(SettingPopupTest, TabBSwapsTheSettingAndSupportPanelsAndNamesThePanelLeft) {
    SettingPopup* popup = openAndWait();
    // What one tap on the tab must lead to. The tag and the word on the tab both stand for the
    // panel just left, which is where the next tap goes, while the title names the panel now
    // shown.
    struct Step {
        SettingPopupPanel shown;
        int tabTag;
        std::string tabWord, title;
    };
    const std::vector<Step> steps = {{PANEL_SUPPORT, PANEL_SETTING, "Setting", "Support"},
                                     {PANEL_SETTING, PANEL_SUPPORT, "Support", "Setting"}};
    // The steps depend on their order: the second tap starts from the Support panel that the first
    // one opened and brings the Setting panel back.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.title);
        const int taps = played(kTapSound);
        tap(worldCentre(popup->tabB));
        advanceSeconds(1.0);
        EXPECT_EQ(played(kTapSound), taps + 1);
        EXPECT_EQ(popup->getCurrentPanel(), step.shown);
        EXPECT_EQ(popup->tabB->getTag(), step.tabTag);
        EXPECT_EQ(popup->tabBLabel->getString(), MultiLanguage(step.tabWord));
        EXPECT_EQ(popup->titleLabel->getString(), MultiLanguage(step.title));
        // Panels are not removed or hidden when they are swapped. The one shown stands at (0, 0)
        // and the other is parked far off screen at (100000, 100000), where the community panel
        // stays in both steps.
        const bool support = step.shown == PANEL_SUPPORT;
        EXPECT_EQ(popup->supportLayer->getPosition(), support ? engine::Vec2(0, 0) : engine::Vec2(100000, 100000));
        EXPECT_EQ(popup->settingLayer->getPosition(), support ? engine::Vec2(100000, 100000) : engine::Vec2(0, 0));
        EXPECT_EQ(popup->communityLayer->getPosition(), engine::Vec2(100000, 100000));
    }
}

TEST_F(SettingPopupTest, TheOffScreenItemsKeepTheirEnglishWordsInEveryLanguage) {
    // Chosen before the popup is opened, so that its labels are built in this language.
    LanguageID = 3;
    open<SettingPopup>();
    std::vector<std::string> texts;
    for (engine::Label* label : findAll<engine::Label>()) texts.push_back(label->getString());
    for (const std::string word : {"More Apps", "Rate Us"}) {
        SCOPED_TRACE(word);
        // Guards the test itself: if the translation equalled the English word, finding that word
        // among the labels would prove nothing.
        EXPECT_NE(MultiLanguage(word), word) << "the word has a translation to leave out";
        EXPECT_EQ(std::count(texts.begin(), texts.end(), word), 1);
    }
    EXPECT_EQ(std::count(texts.begin(), texts.end(), MultiLanguage("Sign In")), 1) << "the sign label is translated";
}

TEST_F(SettingPopupTest, SupportButtonsOpenTheirPagesOnTheConfiguredSite) {
    ::setenv(kSupportSiteVariable, "https://help.example.org", 1);
    SettingPopup* popup = openAndWait();
    tap(worldCentre(popup->tabB));
    advanceSeconds(1.0);
    // The buttons are tapped in the same order as the expected pages, because the list of opened
    // addresses is compared as a whole, order included.
    for (engine::ImageNode* button : {popup->contactButton, popup->privacyButton, popup->termsButton}) {
        tap(worldCentre(button));
        advanceSeconds(0.5);
    }
    const std::vector<std::string> expected = {"https://help.example.org/2018/05/contact-us.html",
                                               "https://help.example.org/2018/05/privacy-policy.html",
                                               "https://help.example.org/2018/10/terms-of-use.html"};
    EXPECT_EQ(openedURLs(), expected);
}

TEST_F(SettingPopupTest, ASiteThatIsNotHttpsAndAHostNameOpensNothingButTheButtonStillAnswers) {
    // Each entry departs from a plain https host name, for example by a path, a query, a user
    // name, a space, a port or another scheme.
    const std::vector<std::string> sites = {"https://example.org/path", "https://example.org?q=1",
                                            "https://user@example.org", "https://exa mple.org", " https://example.org",
                                            "http://example.org",       "https://example.org:8080", ""};
    for (const std::string& site : sites) {
        SCOPED_TRACE('"' + site + '"');
        ::setenv(kSupportSiteVariable, site.c_str(), 1);
        SettingPopup* popup = openAndWait();
        tap(worldCentre(popup->tabB));
        advanceSeconds(1.0);
        // Sound and log counts are taken just before the tap, so the opening of the popup and the
        // tab change do not count.
        const int taps = played(kTapSound);
        const std::size_t logLines = engineLog().size();
        tap(worldCentre(popup->contactButton));
        EXPECT_EQ(played(kTapSound), taps + 1);
        EXPECT_GT(popup->contactButton->getNumberOfRunningActions(), 0u) << "its tap effect";
        EXPECT_TRUE(openedURLs().empty());
        // Exactly one new log line is required. Being an ASSERT, it also stops the test before
        // back() could be called on an empty log.
        ASSERT_EQ(engineLog().size(), logLines + 1);
        EXPECT_NE(engineLog().back().find("support site"), std::string::npos) << engineLog().back();
        // Takes the popup away together with its parent, so that the next site is tried on a newly
        // opened one and not underneath an old one.
        popup->getParent()->removeFromParent();
    }
}

TEST_F(SettingPopupTest, NoTapReachesTheLayerBelowAlsoInTheMomentAfterClose) {
    SettingPopup* popup = openAndWait();
    // A point near the corner, away from the buttons: the popup must hold back touches that hit
    // nothing of its own.
    tap({20, 20});
    EXPECT_EQ(touchesBelow, 0);
    tap(worldCentre(popup->closeButton));
    EXPECT_TRUE(popup->getInput().areTouchesHeld());
    // At 0.1 s after Close the popup is still there. Both taps must vanish: the one on the music
    // switch may not change the flag, and the other may not reach the layer below.
    advanceSeconds(0.1);
    tap(worldCentre(popup->musicSwitch));
    tap({20, 20});
    EXPECT_EQ(touchesBelow, 0);
    EXPECT_EQ(music, 1) << "no tap acts after Close";
    // By 0.35 s after Close the popup is gone, and the same corner tap that was held back twice
    // now arrives below.
    advanceSeconds(0.25);
    EXPECT_EQ(find<SettingPopup>(), nullptr);
    tap({20, 20});
    EXPECT_EQ(touchesBelow, 1);
}

}  // namespace
}  // namespace menutest
