// Whether every resource file is in place yet. The desktop has them all from the start; the web
// page downloads only what the title needs before the game starts and fetches the rest while the
// title shows, telling the engine how far it has come. A scene change that needs the rest waits.
#pragma once

namespace eng {

class ResourceArrival {
public:
    static ResourceArrival& get();
    // True once every resource file is there (always, unless a host said some are on their way).
    bool arrived() const { return arrived_; }
    // How much of what is on its way has come, 0 to 1 (1 once arrived).
    double fraction() const { return arrived_ ? 1.0 : fraction_; }
    // True while the last try to fetch the rest failed and the host tries again.
    bool failing() const { return failing_; }
    // The host has more to fetch: nothing of it has come yet.
    void expectMore();
    // Some of the rest has come (0 to 1); a failed try that goes on again is no longer failing.
    void setFraction(double fraction);
    // The last try failed; the host tries again.
    void setFailing();
    // Everything is there.
    void setArrived();

private:
    bool arrived_ = true;    // every resource file is in place
    double fraction_ = 1.0;  // of the rest, 0 to 1
    bool failing_ = false;   // the last try to fetch the rest failed
};

}  // namespace eng
