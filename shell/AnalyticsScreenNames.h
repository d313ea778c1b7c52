// The screen names each set-up reports to analytics, one per screen class, letter for letter.
// Three of them differ in form on purpose (the home screen's has no blanks, two start with another
// word): the reports downstream are keyed by these exact texts.
#pragma once

namespace AnalyticsScreen {
inline constexpr const char* AchivementPopup = "Marbelquist : AchivementPopup";
inline constexpr const char* BoosterPopup = "Marbelquist : BoosterPopup";
inline constexpr const char* ButtonPanel = "Marbelquist : ButtonPanel";
inline constexpr const char* ClassicMode = "Marbelquist : ClassicMode";
inline constexpr const char* DailyChallengePopup = "Marbelquist : DailyChallengePopup";
inline constexpr const char* DesignLevel = "Marbelquist : DesignLevel";
inline constexpr const char* GameSetting = "Marbelquist : GameSetting";
inline constexpr const char* GridSelection = "Marbelquist : GridSelection";
inline constexpr const char* InsufficientDiamondPopup = "Hollowfen : InsufficientDiamondPopup";
inline constexpr const char* LevelCompletePopup = "Marbelquist : LevelCompletePopup";
inline constexpr const char* LevelFailedPopup = "Marbelquist : LevelFailedPopup";
inline constexpr const char* LevelSelection = "Marbelquist : LevelSelection";
inline constexpr const char* LoadingScreen = "Marbelquist : LoadingScreen";
inline constexpr const char* MainScreen = "Marbelquist:MainScreen";
inline constexpr const char* MainShop = "Marbelquist : MainShop";
inline constexpr const char* ModeSelection = "Marbelquist : ModeSelection";
inline constexpr const char* MoveMode = "Marbelquist : MoveMode";
inline constexpr const char* MultiLanguagePopup = "Marbelquist : MultiLanguagePopup";
inline constexpr const char* PausePopup = "Marbelquist : PausePopup";
inline constexpr const char* PowerUpJocker = "Marbelquist : PowerUpJocker";
inline constexpr const char* RewardPopup = "zeltrawinquorabendish : RewardPopup";
inline constexpr const char* RotationMode = "Marbelquist : RotationMode";
inline constexpr const char* SettingPopup = "Marbelquist : SettingPopup";
inline constexpr const char* StarMode = "Marbelquist : StarMode";
inline constexpr const char* SwipeClassicMode = "Marbelquist : SwipeClassicMode";
inline constexpr const char* SwipeRotationMode = "Marbelquist : SwipeRotationMode";
inline constexpr const char* SwipeStarMode = "Marbelquist : SwipeStarMode";
}  // namespace AnalyticsScreen
