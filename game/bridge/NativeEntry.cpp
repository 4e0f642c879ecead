#include "game/bridge/NativeEntry.h"

extern "C" {

void Java_org_mirvane_cpp_AppActivity_callSetRewardedVideoCompleted(void*, void*) {}

void Java_org_mirvane_cpp_AppActivity_callBackOnKeyBack(void*, void*) {}

void Java_org_mirvane_cpp_AppActivity_callScaleMyView(void*, void*) {}
}
