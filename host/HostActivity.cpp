/*
 * Answers the calls a game makes on its phone host, and shows the outcome as cards, notices and
 * copied pictures. A registered call runs a handler from the method table. Handlers that need the
 * player push a card, which stays until a button, the Back key or the video timer in update()
 * removes it and the hooks bring the application back. Card state is shared: the last entry of
 * cards_ is the one on top, and pressed_ indexes that card's buttons, so closing a card also
 * clears pressed_. registerMethods() has to run before the registry can reach this object.
 */
#include "host/HostActivity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/FileWrite.h"
#include "engine/Util.h"
#include "host/CardText.h"

namespace fs = std::filesystem;

namespace host {

namespace {

// JNI method descriptors: no argument, or one Java string, and no result.
constexpr const char* kVoid = "()V";
constexpr const char* kStringVoid = "(Ljava/lang/String;)V";
// The most gallery names tried before giving up.
constexpr int kMaxGalleryTries = 10000;

// The advertisement's close button works from 2 s on.
bool adIsClosable(const Card& c) { return c.ageSec >= kAdClosableAfterSec - kTimeSlackSec; }

// A call without arguments yields an empty name, which the picture handlers turn into a "nothing
// to" notice.
std::string firstArg(const eng::HostArgs& args) { return args.empty() ? std::string() : args[0]; }

}  // namespace

// Each void method of the activity and what it does.
struct HostMethodTable {
    // The lambdas capture nothing, so plain function pointers can hold them; the activity comes in
    // as a parameter. The activity befriends this struct, which lets the rows call its private
    // handlers.
    struct Row {
        const char* name;
        const char* signature;
        void (*call)(HostActivity& host, const eng::HostArgs& args);
    };
    static const std::vector<Row>& rows();
};

const std::vector<HostMethodTable::Row>& HostMethodTable::rows() {
    static const std::vector<Row> table = {
        {"showBannerAd", kVoid, [](HostActivity& h, const eng::HostArgs&) { h.setBanner(true); }},
        {"hideBannerAd", kVoid, [](HostActivity& h, const eng::HostArgs&) { h.setBanner(false); }},
        {"ShowFullScreenAd", kVoid, [](HostActivity& h, const eng::HostArgs&) { h.showFullScreenAd(); }},
        {"requestFullScreenAd", kVoid, [](HostActivity& h, const eng::HostArgs&) { h.adLoaded_ = true; }},
        {"requestRewardedVideo", kVoid, [](HostActivity& h, const eng::HostArgs&) { h.videoLoaded_ = true; }},
        {"ShowRewardedVideo", kVoid, [](HostActivity& h, const eng::HostArgs&) { h.showRewardedVideo(); }},
        {"shareImage", kStringVoid, [](HostActivity& h, const eng::HostArgs& a) { h.sharePicture(firstArg(a)); }},
        {"openShare", kVoid, [](HostActivity& h, const eng::HostArgs&) { h.sharePicture(kSharedPictureName); }},
        {"saveToGallery", kStringVoid, [](HostActivity& h, const eng::HostArgs& a) { h.saveToGallery(firstArg(a)); }},
        {"moreApps", kVoid,
         [](HostActivity& h, const eng::HostArgs&) {
             h.notify("More games would open in the store (no network here)");
         }},
        {"rateUs", kVoid,
         [](HostActivity& h, const eng::HostArgs&) {
             h.notify("The store's rating page would open here (no network here)");
         }},
        {"exitGameAdPopup", kVoid, [](HostActivity& h, const eng::HostArgs&) { h.showExitDialog(); }},
    };
    return table;
}

HostActivity::HostActivity(HostConfig config, HostHooks hooks)
    : config_(std::move(config)), hooks_(std::move(hooks)), online_(config_.online) {}

// The stored closures hold this, so the activity must stay alive and at the same address for as
// long as the registry can call them.
void HostActivity::registerMethods() {
    eng::HostCalls& calls = eng::HostCalls::get();
    for (const HostMethodTable::Row& row : HostMethodTable::rows()) {
        auto call = row.call;
        calls.registerVoid(kActivityClass, row.name, row.signature,
                           [this, call](const eng::HostArgs& args) { call(*this, args); });
    }
    // This query sits under its own class path and reads online_ at call time, so a later
    // setOnline() changes the next answer.
    calls.registerBool(kConnectivityClass, "isConnectedToInternet", "()Z",
                       [this](const eng::HostArgs&) { return online_; });
}

void HostActivity::setOnline(bool on) {
    record(on ? "online on" : "online off");
    online_ = on;
}

void HostActivity::record(const std::string& line) {
    if (hooks_.record) hooks_.record(line);
}

void HostActivity::showFullScreenAd() {
    if (!config_.interactive) return;  // headless: recorded by the registry and closed at once
    // An advertisement never stacks on another card or on a video, so its background and
    // foreground calls can't nest inside theirs.
    if (videoShowing_ || isModal()) {
        eng::logWarning("host: an advertisement was asked for while a card shows; skipped");
        return;
    }
    adLoaded_ = false;
    cards_.push_back({CardKind::FullScreenAd, "Advertisement", "A full-screen advertisement plays here."});
    // A replay's host closes advertisements at once: the time away is part of the play.
    record("background");
    if (hooks_.enterBackground) hooks_.enterBackground();
}

// Unlike the full-screen advertisement, this runs headless too. With no card there to time it, the
// video then stays up until videoComplete() or videoClose() is called. Interactive, update() ends
// it by the card's age.
void HostActivity::showRewardedVideo() {
    if (videoShowing_) {
        eng::logWarning("host: a rewarded video is already showing");
        return;
    }
    videoShowing_ = true;
    videoLoaded_ = false;
    if (config_.interactive) {
        cards_.push_back({CardKind::RewardedVideo, "Rewarded video", "Watch to the end for your reward"});
    }
    if (hooks_.enterBackground) hooks_.enterBackground();
}

void HostActivity::videoComplete() {
    record("video-complete");
    // The game is told of the completion while it still counts as being in the background;
    // endVideo() brings it back afterwards. With no video up the entry point is still called, but
    // the foreground hook is not.
    if (hooks_.entries.videoCompleted) hooks_.entries.videoCompleted(nullptr, nullptr);
    if (videoShowing_) endVideo();
}

void HostActivity::videoClose() {
    if (!videoShowing_) {
        eng::logWarning("host: no rewarded video is showing");
        return;
    }
    record("video-close");
    endVideo();
}

void HostActivity::endVideo() {
    // Cleared before the hook runs, so a hook that asks isVideoShowing() already gets false.
    videoShowing_ = false;
    // Searched by kind rather than popped, because a message box or exit dialog may have been
    // pushed on top of the video. Headless there is no such card and nothing is erased.
    std::erase_if(cards_, [](const Card& c) { return c.kind == CardKind::RewardedVideo; });
    pressed_ = -1;
    if (hooks_.enterForeground) hooks_.enterForeground();
}

// Passes Back on to the game, whereas backKey() acts on the top card.
void HostActivity::hostBack() {
    record("host-back");
    if (hooks_.entries.backKey) hooks_.entries.backKey(nullptr, nullptr);
}

void HostActivity::showExitDialog() {
    if (!config_.interactive) return;  // headless: only recorded; the game goes on
    // Both answers close the card; only Yes goes on to the endGame hook, in press().
    cards_.push_back({CardKind::ExitDialog, "Leave Vernolia?",
                      config_.page ? "Your progress is saved. Leave the game for its title screen?"
                                   : "Do you want to exit the game?"});
}

void HostActivity::showMessageBox(const std::string& text, const std::string& title) {
    if (!config_.interactive) return;  // the engine records it in the event log
    cards_.push_back({CardKind::MessageBox, title, text});
}

void HostActivity::notify(const std::string& text, eng::LogLevel level) {
    eng::logAt(level, "host: " + text);
    // Headless the text goes to the log alone, so notices_ stays empty.
    if (config_.interactive) notices_.push_back({text});
}

void HostActivity::setBanner(bool shown) { banner_ = shown; }

// ---- desktop cards

void HostActivity::update(float dtSec) {
    // Covered cards age too, so a video under a dialog still runs to its end.
    for (Card& c : cards_) c.ageSec += dtSec;
    for (Notice& n : notices_) n.leftSec -= dtSec;
    std::erase_if(notices_, [](const Notice& n) { return n.leftSec <= 0.f; });
    const bool videoDone = std::any_of(cards_.begin(), cards_.end(), [](const Card& c) {
        return c.kind == CardKind::RewardedVideo && c.ageSec >= kVideoLengthSec - kTimeSlackSec;
    });
    // Called only after the scan, since it erases from cards_ and would invalidate the iterators.
    if (videoDone) videoComplete();
}

bool HostActivity::holdsBackground() const {
    // The flag covers a headless video, which has no card.
    return videoShowing_ ||
           std::any_of(cards_.begin(), cards_.end(), [](const Card& c) { return c.kind == CardKind::FullScreenAd; });
}

// Any card takes the touch, even when it lands beside the buttons, so nothing reaches the game
// underneath. A disabled button leaves pressed_ at -1, and the matching touchEnded() then does
// nothing.
bool HostActivity::touchBegan(eng::Vec2 px, eng::Size windowPx) {
    if (cards_.empty()) return false;
    pressed_ = -1;
    const CardLayout layout = layoutCard(cards_.back(), windowPx);
    for (size_t i = 0; i < layout.buttons.size(); ++i) {
        if (layout.buttons[i].enabled && layout.buttons[i].rect.containsPoint(px)) pressed_ = static_cast<int>(i);
    }
    return true;
}

void HostActivity::touchEnded(eng::Vec2 px, eng::Size windowPx) {
    if (cards_.empty() || pressed_ < 0) return;
    // Laid out afresh because the window or the top card may have changed since the touch began.
    // If No (index 1) was pressed and a message box with one button now lies on top, the size
    // check below drops the touch. A press counts only when it ends on the button it began on.
    const CardLayout layout = layoutCard(cards_.back(), windowPx);
    const int index = pressed_;
    pressed_ = -1;
    if (index >= static_cast<int>(layout.buttons.size())) return;
    const CardLayout::Button& b = layout.buttons[static_cast<size_t>(index)];
    if (b.enabled && b.rect.containsPoint(px)) press(b.id);
}

bool HostActivity::backKey() {
    if (cards_.empty()) return false;
    switch (cards_.back().kind) {
        case CardKind::FullScreenAd:
            // Before the advertisement can be closed, Back does nothing here but is still reported
            // as taken.
            if (adIsClosable(cards_.back())) press(CardButton::Close);
            break;
        case CardKind::RewardedVideo:
            press(CardButton::Close);
            break;
        case CardKind::ExitDialog:
            press(CardButton::No);
            break;
        case CardKind::MessageBox:
            press(CardButton::Ok);
            break;
    }
    return true;
}

// Needs at least one card; both callers check. The kind is copied first because closing destroys
// the card. A video leaves through videoClose(), which removes its own card, so closeTopCard()
// must not run for it as well. For the others the card is gone before the hooks run, so isModal()
// no longer counts it.
void HostActivity::press(CardButton button) {
    const CardKind kind = cards_.back().kind;
    if (kind == CardKind::RewardedVideo) return videoClose();
    closeTopCard();
    if (kind == CardKind::FullScreenAd) record("foreground");
    if (kind == CardKind::FullScreenAd && hooks_.enterForeground) hooks_.enterForeground();
    if (kind == CardKind::ExitDialog && button == CardButton::Yes && hooks_.endGame) hooks_.endGame();
}

void HostActivity::closeTopCard() {
    cards_.pop_back();
    pressed_ = -1;
}

namespace {

// The card's size in a 768-point square, which larger windows scale up.
constexpr float kCardWidthPx = 640.f, kCardHeightPx = 420.f, kButtonWidthPx = 220.f;
constexpr float kDesignSidePx = 768.f;
// Shares of the card's short height: from its top to the text's first line, from the text's
// last line to its bottom (the buttons; a rewarded video's bar and countdown too), the text's size.
constexpr float kTextFromTop = 0.285f, kTextToBottom = 0.28f, kTextToBottomVideo = 0.6f, kTextSize = 0.06f;
// The text is made smaller only down to this share of its size.
constexpr float kSmallestText = 0.6f;
// The card grows up to this share of the window's height.
constexpr float kTallestCard = 0.92f;

}  // namespace

CardLayout layoutCard(const Card& card, eng::Size windowPx) {
    const float w = windowPx.width, h = windowPx.height;
    // Small windows keep scale 1 and are limited by the window shares instead. A 1280 by 960
    // window gives scale 1.25, a width of min(1075.2, 800) = 800 and a unit of min(480, 525) =
    // 480.
    const float scale = std::max(1.f, std::min(w, h) / kDesignSidePx);
    const float pw = std::min(w * 0.84f, kCardWidthPx * scale), unit = std::min(h * 0.5f, kCardHeightPx * scale);
    CardLayout l;
    l.unitPx = unit;
    const float lead = unit * kTextFromTop;
    const float tail = unit * (card.kind == CardKind::RewardedVideo ? kTextToBottomVideo : kTextToBottom);
    const float room = pw - 2.f * std::max(24.f, pw * 0.05f);
    // At least the unit, so the clamp below never gets a lower bound above its upper one.
    const float tallest = std::max(unit, h * kTallestCard);
    const FittedText body = fitText(card.text, unit * kTextSize, unit * kTextSize * kSmallestText, room,
                                    std::max(0.f, tallest - lead - tail));
    // In the same window lead is 136.8 and tail 134.4 for a card without a video bar. Text 100
    // high needs 371.2 and is raised to the unit, 480; text 300 high makes the card 571.2, under
    // the limit of 883.2.
    const float ph = std::clamp(lead + body.heightPx + tail, unit, tallest);
    l.panel = eng::Rect((w - pw) * 0.5f, (h - ph) * 0.5f, pw, ph);
    l.body = eng::Rect(l.panel.getMidX() - room * 0.5f, l.panel.getMaxY() - lead - body.heightPx, room, body.heightPx);
    l.bodySizePx = body.sizePx;
    // At most 0.4 of the card's width, while Yes and No are centred 0.5 of it apart, so a gap of
    // at least a tenth remains between them. The height doesn't drop below 44 pixels.
    const float bw = std::min(pw * 0.4f, kButtonWidthPx * scale), bh = std::max(44.f, unit * 0.14f);
    const float by = l.panel.getMinY() + unit * 0.08f;
    auto centred = [&](float cx, CardButton id, std::string label, bool enabled) {
        l.buttons.push_back({id, eng::Rect(cx - bw * 0.5f, by, bw, bh), std::move(label), enabled});
    };
    const float mid = l.panel.getMidX();
    switch (card.kind) {
        case CardKind::FullScreenAd: {
            const bool open = adIsClosable(card);
            // Rounded up so the countdown doesn't reach 0 while the button is still off: at age
            // 0.5 the label says 2 s, at 1.5 it says 1 s.
            const int left = static_cast<int>(std::ceil(kAdClosableAfterSec - card.ageSec));
            centred(mid, CardButton::Close, open ? "Close" : "Close in " + std::to_string(left) + " s", open);
            break;
        }
        case CardKind::RewardedVideo:
            centred(mid, CardButton::Close, "Close (no reward)", true);
            break;
        case CardKind::ExitDialog:
            centred(mid - pw * 0.25f, CardButton::Yes, "Yes", true);
            centred(mid + pw * 0.25f, CardButton::No, "No", true);
            break;
        case CardKind::MessageBox:
            centred(mid, CardButton::Ok, "OK", true);
            break;
    }
    return l;
}

// Seven hundredths of the height, but at least 50 pixels: 70 in a window 1000 high, 50 in one 600
// high.
eng::Rect bannerRect(eng::Size windowPx) {
    return eng::Rect(0.f, 0.f, windowPx.width, std::max(50.f, windowPx.height * 0.07f));
}

eng::Rect gameViewRect(eng::Size windowPx, float viewAspect, bool banner) {
    // Capped at the window's height; in a window lower than the strip no room is left and the view
    // comes back empty.
    const float bottom = banner ? std::min(bannerRect(windowPx).getMaxY(), windowPx.height) : 0.f;
    const float roomW = windowPx.width, roomH = windowPx.height - bottom;
    if (roomW <= 0.f || roomH <= 0.f || viewAspect <= 0.f) return {0.f, bottom, 0.f, 0.f};
    // Width is limited by the room or by the height times the shape. With the banner in a 1600 by
    // 1000 window and shape 1, the room is 1600 by 930, so the view is 930 square at x 335, y 70.
    const float w = std::min(roomW, roomH * viewAspect), h = w / viewAspect;
    return {(roomW - w) * 0.5f, bottom + (roomH - h) * 0.5f, w, h};
}

// ---- pictures

std::string HostActivity::fileInWritableDir(const std::string& path) const {
    std::error_code ec;
    const fs::path dir = fs::weakly_canonical(config_.writableDir, ec);
    fs::path file = fs::path(path).is_absolute() ? fs::path(path) : fs::path(config_.writableDir) / path;
    // Resolving links and ".." first makes the folder test below compare real locations.
    file = fs::weakly_canonical(file, ec);
    if (ec || !fs::is_regular_file(file, ec)) return "";
    // Only pictures the game wrote into its own folder leave it.
    const auto [d, f] = std::mismatch(dir.begin(), dir.end(), file.begin(), file.end());
    // The comparison goes by path component, not by character: for a folder /data/game,
    // /data/game2/a.png fails at "game2", and "../a.png" resolves to /data/a.png and fails too.
    if (d != dir.end()) return "";
    return file.string();
}

namespace {

bool readWhole(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    // The iterators read the buffer directly and leave the stream's state alone, so a file that
    // can't be opened yields false and an empty one yields true with no bytes.
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return static_cast<bool>(in) || in.eof();
}

// Opens the share or gallery folder, making it (and the folders above it) when missing; -1 with
// the reason. The folder itself must not be a link: pictures never leave through one.
int openPictureFolder(const std::string& dir, std::string& why) {
    std::error_code ec;
    const fs::path parent = fs::path(dir).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    return eng::openFolderNoLink(dir, why);
}

}  // namespace

void HostActivity::dropPageSource(const std::string& source) const {
    // The game writes its picture anew before each share or save: in the page the copy it handed
    // over would only sit in the browser's storage.
    if (config_.page) std::remove(source.c_str());
}

std::string HostActivity::sharePicture(const std::string& name) {
    // Only a bare file name passes: "a/b.png" and "/b.png" differ from their last component and
    // are refused. saveToGallery() takes paths as well.
    const bool plainName = !name.empty() && fs::path(name).filename() == fs::path(name);
    const std::string source = plainName ? fileInWritableDir(name) : std::string();
    std::string bytes, why;
    if (source.empty() || !readWhole(source, bytes)) {
        notify("Nothing to share: '" + eng::printable(name) + "' is not a picture in the game's folder",
               eng::LogLevel::Error);
        return "";
    }
    const int dir = openPictureFolder(config_.shareDir, why);
    // A download takes a name of its own: the game's picture file keeps the same name every time.
    const std::string file = config_.page && config_.galleryStem ? config_.galleryStem() + "_shared.png"
                                                                 : fs::path(source).filename().string();
    const std::string target = (fs::path(config_.shareDir) / file).string();
    struct stat st {};
    // Looks at the entry itself rather than at what it points to. A link sets the reason and falls
    // through to the shared failure path, which closes the folder.
    if (dir >= 0 && ::fstatat(dir, file.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
        why = target + " is a link";
    } else if (dir >= 0 && eng::replaceInFolder(dir, file, bytes, why)) {
        ::close(dir);
        notify(config_.page ? "Shared picture downloaded as " + file : "Shared picture copied to " + target);
        // Dropped only once the copy is written, so a failed share keeps the game's picture.
        dropPageSource(source);
        if (pictureListener_) pictureListener_(target);
        return target;
    } else if (dir < 0) {
        why = config_.shareDir + ": " + why;
    }
    if (dir >= 0) ::close(dir);
    notify("Could not share the picture: " + why, eng::LogLevel::Error);
    return "";
}

std::string HostActivity::saveToGallery(const std::string& path) {
    const std::string source = fileInWritableDir(path);
    std::string bytes, why;
    if (source.empty() || !readWhole(source, bytes)) {
        notify("Nothing to save: '" + eng::printable(path) + "' is not a picture in the game's folder",
               eng::LogLevel::Error);
        return "";
    }
    const int dir = openPictureFolder(config_.galleryDir, why);
    if (dir < 0) {
        notify("Could not save the picture: " + config_.galleryDir + ": " + why, eng::LogLevel::Error);
        return "";
    }
    const std::string stem = config_.galleryStem ? config_.galleryStem() : std::string("Vernolia");
    bool taken = true;
    // Tries stem.png, stem_2.png and so on up to stem_10000.png. taken starts true to let the
    // first round in; a failure for another reason clears it, which ends the loop and makes the
    // message below give that reason.
    for (int i = 1; i <= kMaxGalleryTries && taken; ++i) {
        const std::string name = i == 1 ? stem + ".png" : stem + "_" + std::to_string(i) + ".png";
        // A name that is taken, by a link as much as by a picture, is passed over: nothing is
        // ever overwritten or written through.
        if (eng::createInFolder(dir, name, bytes, why, taken)) {
            ::close(dir);
            const std::string target = (fs::path(config_.galleryDir) / name).string();
            notify(config_.page ? "Picture downloaded as " + name : "Picture saved to " + target);
            dropPageSource(source);
            if (pictureListener_) pictureListener_(target);
            return target;
        }
    }
    ::close(dir);
    notify("Could not save the picture: " + (taken ? std::string("no free name") : why), eng::LogLevel::Error);
    return "";
}

}  // namespace host
