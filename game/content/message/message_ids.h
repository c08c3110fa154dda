/*
 * Names the interface texts with compile-time integers, so that screens ask for a text by constant
 * and not by bare number. After the shared words, which start at 1, each block of constants starts
 * at a multiple of 100. Five runs (worlds, tutorials, stats, skin kinds, rarities) are reached by
 * adding an enum value to a base number, so their order and spacing must follow the enum. The kAll
 * array at the end repeats the names by hand for table checks; a new id has to be entered there as
 * well.
 */
#pragma once
// The numbers of the interface texts in the message tables
// (assets/AssetBundles/InApp/Message/JP_msg_text.txt and US_msg_text.txt;
// both hold every id below). Placeholders are user codes filled by
// MessegeManagerUtility::ToMessage: "[%0000]" is the first text given,
// "[%0001]" the second. Numbers are grouped by screen; never reuse one.
#include <cstdint>

namespace Orvane::MessageId {

// Shared words
inline constexpr int32_t OK = 1;
// Shared words take 1 to 23 and the title screen begins at 100, so this block can grow without
// moving another one.
inline constexpr int32_t Close = 2;
inline constexpr int32_t Next = 3;
inline constexpr int32_t NoThanks = 4;
inline constexpr int32_t Back = 5;
inline constexpr int32_t Home = 6;
inline constexpr int32_t Claim = 7;
inline constexpr int32_t Free = 8;
inline constexpr int32_t Get = 9;
inline constexpr int32_t WatchVideo = 10;
inline constexpr int32_t Loading = 11;
inline constexpr int32_t Coins = 12;
inline constexpr int32_t Keys = 13;
inline constexpr int32_t New = 14;
inline constexpr int32_t Locked = 15;
inline constexpr int32_t Owned = 16;
inline constexpr int32_t Equipped = 17;
inline constexpr int32_t Equip = 18;
inline constexpr int32_t Unlock = 19;
inline constexpr int32_t Buy = 20;
inline constexpr int32_t LevelShort = 21;  // "Lv"
inline constexpr int32_t Max = 22;
// Its own entry beside Coins (12), because this text has a slot for the multiplier.
inline constexpr int32_t CoinsTimes = 23;  // [%0000]: the multiplier

// Title screen
inline constexpr int32_t TapToStart = 100;
inline constexpr int32_t Sound = 101;
inline constexpr int32_t Vibration = 102;
inline constexpr int32_t On = 103;
inline constexpr int32_t Off = 104;
inline constexpr int32_t Shop = 105;
inline constexpr int32_t Skins = 106;
inline constexpr int32_t Gallery = 107;
inline constexpr int32_t Settings = 108;
inline constexpr int32_t NoAds = 109;
// The HUD has a separate numbered text, LevelNumber (200), so rewording one leaves the other as it
// is.
inline constexpr int32_t StageNumber = 110;  // [%0000]: the stage number
inline constexpr int32_t Upgrade = 111;

// In-game HUD
inline constexpr int32_t LevelNumber = 200;  // [%0000]: the level number
inline constexpr int32_t Boss = 201;
inline constexpr int32_t BonusStage = 202;
inline constexpr int32_t SkillReady = 203;
inline constexpr int32_t TapToUseSkill = 204;
inline constexpr int32_t Slash = 205;
inline constexpr int32_t BonusUp = 206;
inline constexpr int32_t Goal = 207;
inline constexpr int32_t Hits = 208;
inline constexpr int32_t BossBattle = 209;
inline constexpr int32_t FinishBamboo = 210;
inline constexpr int32_t FinishConnect = 211;
inline constexpr int32_t FinishFirewood = 212;
inline constexpr int32_t DrawALine = 213;

// Result screen
inline constexpr int32_t ResultComplete = 300;
inline constexpr int32_t ResultFailed = 301;
inline constexpr int32_t ResultWin = 302;
inline constexpr int32_t ResultLose = 303;
inline constexpr int32_t ResultBonus = 304;
inline constexpr int32_t Combo = 305;
inline constexpr int32_t CommentNice = 306;
inline constexpr int32_t CommentGreat = 307;
inline constexpr int32_t CommentExcellent = 308;
inline constexpr int32_t CommentAwesome = 309;
inline constexpr int32_t NewSkin = 310;
inline constexpr int32_t Continue = 311;
inline constexpr int32_t Retry = 312;

// Worlds
inline constexpr int32_t WorldSelect = 400;
inline constexpr int32_t WorldClear = 401;
inline constexpr int32_t WorldRewards = 402;
inline constexpr int32_t NextWorld = 403;
inline constexpr int32_t ChooseNextWorld = 404;
// World 3 gives 405 + 3 = 408, WorldCity. For a stage, the world is environment_skin_id minus 16,
// so skin 19 leads to the same text. The run is closed in at its end: id 7 would give 412, which
// is GorgeousReward, so an eighth world name cannot simply be appended.
inline constexpr int32_t WorldStandard = 405;  // world names, by eWorldId: 405 + id
inline constexpr int32_t WorldJapan = 406;
inline constexpr int32_t WorldBeach = 407;
inline constexpr int32_t WorldCity = 408;
inline constexpr int32_t WorldWestern = 409;
inline constexpr int32_t WorldKitchen = 410;
inline constexpr int32_t WorldWinter = 411;
inline constexpr int32_t GorgeousReward = 412;
inline constexpr int32_t WorldNumber = 413;  // [%0000]: the world number

// Tutorial prompts, by Item_Tutorial::eTutorialKind: 500 + kind
inline constexpr int32_t TutorialNormalBullet = 500;
inline constexpr int32_t TutorialBomb = 501;
inline constexpr int32_t TutorialBomb2 = 502;
inline constexpr int32_t TutorialBossSword = 503;
inline constexpr int32_t TutorialBlockingBarrier = 504;
inline constexpr int32_t TutorialObstacleSplash = 505;

// Stat upgrades, by eStats: 600 + stat
inline constexpr int32_t StatHealth = 600;
// Inserting or reordering a stat would put the wrong name on every stat after it. The run ends at
// 604; a sixth stat would come out as 605, which is LevelUp.
inline constexpr int32_t StatPower = 601;
inline constexpr int32_t StatSkillGaugeSpeed = 602;
inline constexpr int32_t StatReactionRate = 603;
inline constexpr int32_t StatOfflineEarning = 604;
inline constexpr int32_t LevelUp = 605;
inline constexpr int32_t PerHour = 606;  // [%0000]: coins

// Skin list
inline constexpr int32_t SkinSlashEffect = 700;  // skin kinds, by eSkinType: 700 + type
// Type 4 gives 704, SkinWeapon, the last of the five kinds. The rarities follow at once, so a type
// of 5 would show the text of RareCommon.
inline constexpr int32_t SkinSpecialSkill = 701;
inline constexpr int32_t SkinEnvironment = 702;
inline constexpr int32_t SkinCharacter = 703;
inline constexpr int32_t SkinWeapon = 704;
// Rarity 2 gives 707, RareLegend. A fourth rarity would land on 708, UnlockWithCoins, so it would
// need the run moved to unused numbers and the base changed wherever it is added.
inline constexpr int32_t RareCommon = 705;  // rarities, by eSkinRare: 705 + rarity
inline constexpr int32_t RareRare = 706;
inline constexpr int32_t RareLegend = 707;
inline constexpr int32_t UnlockWithCoins = 708;
inline constexpr int32_t UnlockWithVideo = 709;
inline constexpr int32_t UnlockInChestRoom = 710;
inline constexpr int32_t UnlockFromFillBox = 711;
inline constexpr int32_t UnlockWithLoginBonus = 712;
inline constexpr int32_t UnlockByWorldClear = 713;
inline constexpr int32_t UnlockLegendarySkill = 714;
inline constexpr int32_t SkinPower = 715;
inline constexpr int32_t SkinCharge = 716;
inline constexpr int32_t SkinEarnings = 717;
inline constexpr int32_t RandomUnlock = 718;

// Chest room
inline constexpr int32_t ChestRoom = 800;
inline constexpr int32_t PickAChest = 801;
inline constexpr int32_t BestPrize = 802;
inline constexpr int32_t GetMoreKeys = 803;
inline constexpr int32_t KeysLeft = 804;  // [%0000]: keys
inline constexpr int32_t YouGotNewSkin = 805;
inline constexpr int32_t CollectKeysHint = 806;

// Login bonus
inline constexpr int32_t LoginBonus = 900;
// The day is put in as a text given by the caller, so whether counting starts at 0 or 1 is settled
// there.
inline constexpr int32_t LoginBonusDay = 901;  // [%0000]: the day
inline constexpr int32_t ComeBackTomorrow = 902;
inline constexpr int32_t GetTriple = 903;
inline constexpr int32_t TomorrowsPrize = 904;
inline constexpr int32_t Claimed = 905;
inline constexpr int32_t LoginBonusHint = 906;
inline constexpr int32_t LoginBonusBigPrize = 907;

// Fill box
inline constexpr int32_t FillBox = 1000;
inline constexpr int32_t FillBoxComplete = 1001;
inline constexpr int32_t FillBoxNewSkin = 1002;
inline constexpr int32_t FillBoxCoins = 1003;
inline constexpr int32_t FillBoxHint = 1004;

// Come-back bonus
inline constexpr int32_t WelcomeBack = 1100;
inline constexpr int32_t EarnedWhileAway = 1101;
inline constexpr int32_t ComeBackTriple = 1102;
inline constexpr int32_t OfflineLimitHint = 1103;

// Small dialogs
inline constexpr int32_t NetworkErrorTitle = 1200;
// Title and text are separate entries, so the dialog needs both ids; the same goes for ReviewTitle
// and ReviewText.
inline constexpr int32_t NetworkErrorText = 1201;
inline constexpr int32_t ReviewTitle = 1202;
inline constexpr int32_t ReviewText = 1203;
inline constexpr int32_t ReviewRate = 1204;
inline constexpr int32_t ReviewLater = 1205;
inline constexpr int32_t VideoUnavailable = 1206;

// In-game shop
inline constexpr int32_t ShopOffer = 1300;
inline constexpr int32_t ShopOfferText = 1301;
inline constexpr int32_t ShopWatchToUnlock = 1302;

// Gallery
inline constexpr int32_t GalleryTitle = 1400;
inline constexpr int32_t GalleryLockText = 1401;
inline constexpr int32_t GalleryUnlockedElsewhere = 1402;
inline constexpr int32_t GalleryUpgrade = 1403;
inline constexpr int32_t GalleryGold = 1404;
inline constexpr int32_t GalleryRegular = 1405;
// The one id here noted with two placeholders. The order of the texts given matters: for page 2 of
// 5 pass "2", then "5". The slots are numbered, so each language may place them in its own order.
// A constant added after this one but left out of kAll still compiles, and the checks that walk
// kAll would pass over it.
inline constexpr int32_t GalleryPage = 1406;  // [%0000]: page, [%0001]: pages

// Every id above, for checks of the tables.
inline constexpr int32_t kAll[] = {
    OK, Close, Next, NoThanks, Back, Home, Claim, Free, Get, WatchVideo, Loading, Coins, Keys, New, Locked, Owned,
    Equipped, Equip, Unlock, Buy, LevelShort, Max, CoinsTimes, TapToStart, Sound, Vibration, On, Off, Shop, Skins,
    Gallery, Settings, NoAds, StageNumber, Upgrade, LevelNumber, Boss, BonusStage, SkillReady, TapToUseSkill, Slash,
    BonusUp, Goal, Hits, BossBattle, FinishBamboo, FinishConnect, FinishFirewood, DrawALine, ResultComplete,
    ResultFailed, ResultWin, ResultLose, ResultBonus, Combo, CommentNice, CommentGreat, CommentExcellent,
    CommentAwesome, NewSkin, Continue, Retry, WorldSelect, WorldClear, WorldRewards, NextWorld, ChooseNextWorld,
    WorldStandard, WorldJapan, WorldBeach, WorldCity, WorldWestern, WorldKitchen, WorldWinter, GorgeousReward,
    WorldNumber, TutorialNormalBullet, TutorialBomb, TutorialBomb2, TutorialBossSword, TutorialBlockingBarrier,
    TutorialObstacleSplash, StatHealth, StatPower, StatSkillGaugeSpeed, StatReactionRate, StatOfflineEarning, LevelUp,
    PerHour, SkinSlashEffect, SkinSpecialSkill, SkinEnvironment, SkinCharacter, SkinWeapon, RareCommon, RareRare,
    RareLegend, UnlockWithCoins, UnlockWithVideo, UnlockInChestRoom, UnlockFromFillBox, UnlockWithLoginBonus,
    UnlockByWorldClear, UnlockLegendarySkill, SkinPower, SkinCharge, SkinEarnings, RandomUnlock, ChestRoom,
    PickAChest, BestPrize, GetMoreKeys, KeysLeft, YouGotNewSkin, CollectKeysHint, LoginBonus, LoginBonusDay,
    ComeBackTomorrow, GetTriple, TomorrowsPrize, Claimed, LoginBonusHint, LoginBonusBigPrize, FillBox, FillBoxComplete,
    FillBoxNewSkin, FillBoxCoins, FillBoxHint, WelcomeBack, EarnedWhileAway, ComeBackTriple, OfflineLimitHint, NetworkErrorTitle, NetworkErrorText,
    ReviewTitle, ReviewText, ReviewRate, ReviewLater, VideoUnavailable, ShopOffer, ShopOfferText, ShopWatchToUnlock,
    GalleryTitle, GalleryLockText, GalleryUnlockedElsewhere, GalleryUpgrade, GalleryGold, GalleryRegular, GalleryPage,
};

}  // namespace Orvane::MessageId
