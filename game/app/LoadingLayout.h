// What the two loading screens share: the loading picture with its blinking dots and message
// label, the target number and the advertisement flag, and the call of the layer's own remove
// operation 1 s after it was built. Neither registers a listener: touches and the Back key do
// nothing while a loading screen shows.
#pragma once

#include "engine/Node.h"

namespace eng {
class Label;
}

class LoadingLayout : public eng::Layer {
public:
    bool init() override;
    void setMessage(const char* text);
    void setTarget(int target) { target_ = target; }
    void setWithAd(bool withAd) { withAd_ = withAd; }
    bool withAd() const { return withAd_; }
    int target() const { return target_; }
    eng::Label* label() const { return label_; }

protected:
    explicit LoadingLayout(const char* className);
    // Runs 1 s after init: the advertisement or video, then the switch.
    virtual void removeLayout() = 0;
    // The screen's advertisement or video, and the request of the next one.
    virtual void showAd() = 0;
    virtual void requestNextAd() = 0;
    // With an advertisement it shows and every child hides; the label shrinks away; after the
    // wait (0.08 s with an advertisement, else 1 s) the banner shows and the next advertisement
    // is requested (with one), then `then` runs.
    void finishThen(void (*then)(LoadingLayout*));

private:
    void addDots();

    eng::Label* label_ = nullptr;  // the message above the loading word
    int target_ = 0;               // what to show next
    bool withAd_ = false;          // an advertisement or video is shown before the switch
};
