// The game's host calls and the host's methods agree: every BridgeClass operation reaches a method
// the host offers, under the class path, name and signature a phone host has them.
#include <functional>

#include "game/bridge/BridgeClass.h"
#include "host/HostActivity.h"
#include "tests/host/HostFixture.h"

namespace {

using hosttest::DemoSession;
namespace fs = std::filesystem;

// Runs the table's calls in order in one session, and finds what a call did by looking at the
// events it added to the session's log. The closing checks read what the rows left behind, so the
// row that starts the rewarded video comes last: no later row can change whether it shows.
TEST_F(DemoSession, EveryBridgeCallReachesTheHostMethodOfItsName) {
    const std::string activity = "org/mirvane/cpp/AppActivity";
    // The same picture name reaches the host in two forms: shareImage gets the bare name,
    // saveToGallery this full path. The row's lambda captures the string by reference, so it has
    // to outlive the loop.
    const std::string gallery = (saveDir / "imageNameToSave.png").string();
    // Method names are spelled out because the host's may differ in case from the bridge's:
    // showFullScreenAd must arrive as ShowFullScreenAd. Signatures are in JNI form:
    // "(Ljava/lang/String;)V" takes one string and returns nothing, "()Z" returns a boolean.
    const struct {
        std::function<void()> call;
        std::string classPath, method, signature;
        std::vector<std::string> args;
    } rows[] = {
        {BridgeClass::showBannerAd, activity, "showBannerAd", "()V", {}},
        {BridgeClass::hideBannerAd, activity, "hideBannerAd", "()V", {}},
        {BridgeClass::showFullScreenAd, activity, "ShowFullScreenAd", "()V", {}},
        {BridgeClass::requestFullScreenAd, activity, "requestFullScreenAd", "()V", {}},
        {BridgeClass::requestRewardedVideo, activity, "requestRewardedVideo", "()V", {}},
        {BridgeClass::shareImage, activity, "shareImage", "(Ljava/lang/String;)V", {"imageNameToSave.png"}},
        {[&] { BridgeClass::saveToGallery(gallery.c_str()); },
         activity,
         "saveToGallery",
         "(Ljava/lang/String;)V",
         {gallery}},
        {BridgeClass::moreApps, activity, "moreApps", "()V", {}},
        {BridgeClass::rateUs, activity, "rateUs", "()V", {}},
        {BridgeClass::exitGameAdPopup, activity, "exitGameAdPopup", "()V", {}},
        {BridgeClass::openShare, activity, "openShare", "()V", {}},
        {[] { BridgeClass::isConnectedToInternet(); },
         "org/mirvane/cpp/Connectivity",
         "isConnectedToInternet",
         "()Z",
         {}},
        {BridgeClass::showRewardedVideo, activity, "ShowRewardedVideo", "()V", {}},
    };
    for (const auto& row : rows) {
        // The log still holds the events of earlier rows; its length here marks where this row's
        // begin.
        const size_t before = session->events().size();
        row.call();
        std::vector<nlohmann::json> calls;
        const std::vector<nlohmann::json> events = session->events();
        for (size_t i = before; i < events.size(); ++i) {
            // Events of other kinds are passed over, so they do not upset the count below.
            if (events[i]["kind"] == "host") calls.push_back(events[i]);
        }
        // Exactly one: a missing call and a doubled one both fail, and the assertion stops the
        // test before calls[0] is read from an empty vector.
        ASSERT_EQ(calls.size(), 1u) << row.method;
        EXPECT_EQ(calls[0]["class"], row.classPath) << row.method;
        EXPECT_EQ(calls[0]["method"], row.method);
        EXPECT_EQ(calls[0]["signature"], row.signature) << row.method;
        // The vector converts to a JSON array, so a call without arguments must log an empty array
        // rather than null.
        EXPECT_EQ(calls[0]["args"], row.args) << row.method;
        EXPECT_EQ(calls[0]["found"], true) << row.method;
    }
    // The host did what each call asks: the picture was shared and saved, the video shows.
    EXPECT_TRUE(fs::exists(saveDir / "share" / host::kSharedPictureName));
    EXPECT_TRUE(fs::exists(saveDir / "gallery" / "Vernolia.png"));
    EXPECT_TRUE(session->hostActivity().isVideoShowing());
}

}  // namespace
