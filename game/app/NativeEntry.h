// The native entry points the host activity calls. Each receives the host's environment and
// object pointers and ignores them; they must be called on the engine's thread.
#pragma once

// A launch starts with no host Back press remembered: a press of an earlier run in this process
// (tests and the soak launch many) must not pass for one of this frame.
void forgetHostBackPresses();

extern "C" {
// The player watched a rewarded video to the end: "isVideoCompleted" becomes true (flushed).
__attribute__((visibility("default"))) void Java_org_mirvane_cpp_AppActivity_callSetRewardedVideoCompleted(void* env,
                                                                                                           void* thiz);
// The host's Back key.
__attribute__((visibility("default"))) void Java_org_mirvane_cpp_AppActivity_callBackOnKeyBack(void* env, void* thiz);
// Does nothing; the host calls it.
__attribute__((visibility("default"))) void Java_org_mirvane_cpp_AppActivity_callScaleMyView(void* env, void* thiz);
}
