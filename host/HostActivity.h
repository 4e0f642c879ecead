// The host activity stand-in: every host method the game looks up exists under the class paths
// the game uses, and does what a phone host would. On the desktop it shows cards, dialogs and
// notices over the game (drawn by HostOverlay); headless it only records (the engine's host-call
// registry logs every call) and keeps the state a script can act on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/HostCalls.h"
#include "engine/Types.h"
#include "engine/Util.h"

namespace host {

// The host activity's class path and the connectivity class's.
inline constexpr const char* kActivityClass = "org/mirvane/cpp/AppActivity";
inline constexpr const char* kConnectivityClass = "org/mirvane/cpp/Connectivity";
// The picture the game writes into its writable directory for sharing.
inline constexpr const char* kSharedPictureName = "imageNameToSave.png";
// Desktop timings: the advertisement can be closed after this long; the video lasts this long.
inline constexpr float kAdClosableAfterSec = 2.f;
inline constexpr float kVideoLengthSec = 5.f;
// A timer that is this close to its end counts as ended (sums of frame times round).
inline constexpr float kTimeSlackSec = 1e-4f;
// How long a notice stays up.
inline constexpr float kNoticeSec = 3.f;

// The native entry points the host calls (the game's, or the demo's).
struct NativeEntries {
    void (*videoCompleted)(void* env, void* thiz) = nullptr;
    void (*backKey)(void* env, void* thiz) = nullptr;
};

// What the host activity needs from the program around it.
struct HostHooks {
    std::function<void()> enterBackground;  // the application goes to the background
    std::function<void()> enterForeground;  // ... and comes back
    std::function<void()> endGame;          // end the game cleanly
    // Told, as a script line, of each answer the host gives the game (a video's end, the
    // connectivity, an advertisement sending the game away and back), for the play's recording.
    std::function<void(const std::string& line)> record;
    NativeEntries entries;
};

struct HostConfig {
    bool interactive = false;  // desktop: show cards and dialogs; headless: record and act at once
    bool online = true;        // the connectivity query's first answer
    std::string writableDir;   // where the game's picture is (ends with '/')
    std::string shareDir;      // where shared pictures are copied
    std::string galleryDir;    // where gallery copies go (never overwritten)
    // Stem of a new gallery name; "" = "Vernolia" (headless names count up from there).
    std::function<std::string()> galleryStem;
    // The web page: each picture is offered as a download named by the stem and then dropped (the
    // notices name the download, not a path in the page's memory), and leaving the game goes back
    // to its title, as the exit dialog says.
    bool page = false;
};

enum class CardKind { FullScreenAd, RewardedVideo, ExitDialog, MessageBox };
enum class CardButton { Close, Yes, No, Ok };

// A host card or dialog over the game (desktop only).
struct Card {
    CardKind kind;
    std::string title;   // heading
    std::string text;    // body
    float ageSec = 0.f;  // how long it has been up
};

// A short notice at the top of the window (desktop only).
struct Notice {
    std::string text;
    float leftSec = kNoticeSec;  // until it goes
};

// Where a card, its text and its buttons sit, in window pixels with y up (the overlay's space).
// The card grows with a long text, up to most of the window's height.
struct CardLayout {
    eng::Rect panel;
    float unitPx = 0.f;  // the card's height for a short text: its title, bar and buttons follow it
    eng::Rect body;      // the text's box: its lines wrapped inside, from the top
    float bodySizePx = 0.f;
    struct Button {
        CardButton id;
        eng::Rect rect;
        std::string label;
        bool enabled;
    };
    std::vector<Button> buttons;
};
CardLayout layoutCard(const Card& card, eng::Size windowPx);
// The banner strip along the bottom.
eng::Rect bannerRect(eng::Size windowPx);
// Where the game's view lies in a window of windowPx pixels (y up): the largest rectangle of the
// game's shape (width / height) that fits above the banner strip while the banner shows (in the
// whole window otherwise), centred, so that the banner never covers the game.
eng::Rect gameViewRect(eng::Size windowPx, float viewAspect, bool banner);

class HostActivity {
public:
    HostActivity(HostConfig config, HostHooks hooks);
    // Registers every host method in the engine's registry.
    void registerMethods();

    // ---- connectivity
    void setOnline(bool on);
    bool isOnline() const { return online_; }

    // ---- the rewarded video
    bool isVideoShowing() const { return videoShowing_; }
    // Watched to the end: the completion entry point, then back from the background.
    void videoComplete();
    // Closed early: back from the background, no reward.
    void videoClose();
    // The host's Back key entry point.
    void hostBack();

    // ---- the message box (the engine's handler)
    void showMessageBox(const std::string& text, const std::string& title);

    // ---- desktop
    // Advances cards and notices by real seconds.
    void update(float dtSec);
    // True while a card or dialog takes every touch from the game.
    bool isModal() const { return !cards_.empty(); }
    // True while the host keeps the game in the background (an advertisement or a video shows).
    bool holdsBackground() const;
    // A touch in window pixels, y up. Began returns true when the host takes the touch.
    bool touchBegan(eng::Vec2 px, eng::Size windowPx);
    void touchEnded(eng::Vec2 px, eng::Size windowPx);
    // The Back key while a card shows: the card's way out (close when allowed, No, OK).
    bool backKey();
    // A notice to the player (a strip on the desktop) and its log line: information, or an error
    // for a failure the player is told about.
    void notify(const std::string& text, eng::LogLevel level = eng::LogLevel::Info);
    bool isBannerShown() const { return banner_; }
    const std::vector<Card>& cards() const { return cards_; }
    const std::vector<Notice>& notices() const { return notices_; }

    // ---- pictures
    // Copies the named picture of the writable directory into the share folder; the copy's path
    // or "" (with a log line) when there is nothing to share.
    std::string sharePicture(const std::string& name);
    // Copies the file into the gallery under a new name; never overwrites.
    std::string saveToGallery(const std::string& path);
    // Told the path of every shared or gallery copy once it is written (the web page offers it
    // as a download).
    void setPictureListener(std::function<void(const std::string&)> listener) {
        pictureListener_ = std::move(listener);
    }

private:
    friend struct HostMethodTable;  // the table of host methods calls the handlers below
    void setBanner(bool shown);
    void showFullScreenAd();
    void showRewardedVideo();
    // The video goes: its card closes and the application comes back from the background.
    void endVideo();
    void showExitDialog();
    // The page drops the game's picture once its copy is made.
    void dropPageSource(const std::string& source) const;
    void press(CardButton button);
    // Tells the recording hook of an answer given to the game.
    void record(const std::string& line);
    void closeTopCard();
    // Resolves a file the game names to a regular file inside the writable directory, or "".
    std::string fileInWritableDir(const std::string& path) const;

    HostConfig config_;
    HostHooks hooks_;
    bool online_ = true;                                       // connectivity answer
    bool banner_ = false;                                      // banner strip shown
    bool adLoaded_ = false;                                    // a full-screen advertisement was requested
    bool videoLoaded_ = false;                                 // a rewarded video was requested
    bool videoShowing_ = false;                                // the game is in the background for a video
    std::vector<Card> cards_;                                  // shown cards, top last
    std::vector<Notice> notices_;                              // shown notices, oldest first
    int pressed_ = -1;                                         // index of the button a touch began on, -1 none
    std::function<void(const std::string&)> pictureListener_;  // told of each copy, may be empty
};

}  // namespace host
