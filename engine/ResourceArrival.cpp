#include "engine/ResourceArrival.h"

#include <algorithm>

namespace eng {

ResourceArrival& ResourceArrival::get() {
    static ResourceArrival arrival;
    return arrival;
}

void ResourceArrival::expectMore() {
    arrived_ = false;
    fraction_ = 0.0;
    failing_ = false;
}

void ResourceArrival::setFraction(double fraction) {
    // A NaN from a host's sum stays at what had come.
    if (fraction >= 0.0) fraction_ = std::min(fraction, 1.0);
    failing_ = false;
}

void ResourceArrival::setFailing() { failing_ = true; }

void ResourceArrival::setArrived() {
    arrived_ = true;
    fraction_ = 1.0;
    failing_ = false;
}

}  // namespace eng
