// The names of every key the game keeps in the settings store. Keys with %d are formed with
// eng::format from their integer arguments ("levelStar_%d" with 3 is "levelStar_3").
#pragma once

namespace key {

inline constexpr const char* isFirstTime = "isFirstTime";
inline constexpr const char* isFirstLoad = "isFirstLoad";
inline constexpr const char* AdScaleRatio = "AdScaleRatio";
inline constexpr const char* userEnterInGameCount = "userEnterInGameCount";
inline constexpr const char* isRateNever = "isRateNever";
inline constexpr const char* isTrackingPermissionShown = "isTrakingPermissionShown";
inline constexpr const char* isVideoCompleted = "isVideoCompleted";
inline constexpr const char* userCoin = "userCoin";
inline constexpr const char* collectStar = "collectStar";
inline constexpr const char* reachLevel = "reachLevel";
inline constexpr const char* levelStar = "levelStar_%d";
inline constexpr const char* isDemoPlay = "isDemoPlay_%d";
inline constexpr const char* unlockDecoItem = "unlockDecoItem_%d";
inline constexpr const char* whichItmUsedInDeco = "whichItmUsedInDeco_%d";
inline constexpr const char* isDecoThumbUnlock = "isDecoThumbUnlock_%d_%d";
inline constexpr const char* isDecoDemoPlay = "isDecoDemoPlay";
inline constexpr const char* isExtraWindowOpn = "isExtraWindowOpn";
inline constexpr const char* whichWindowItmUsed = "whichWindowItmUsed";
inline constexpr const char* isMenDressupToolLock = "isMenDressupToolLock_%d_%d";
inline constexpr const char* MakeupViewLock = "MakeupView_%d";
inline constexpr const char* DressupViewLock = "DressupView_%d";
inline constexpr const char* GajraLock = "Gajra_%d";
inline constexpr const char* HandOrnamentLock = "HandOrnament_%d";

}  // namespace key

// Writes that are flushed at once, as every write of the game is (the one exception, the
// unlock after a rewarded video, calls the store directly).
void storeBool(const char* key, bool value);
void storeInt(const char* key, int value);
void storeFloat(const char* key, float value);
