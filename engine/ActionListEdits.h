// The action list's members that destroy, move or replace its actions. They need the whole
// action, which the node's header does without; they stay inline for the director's stepping,
// so only the engine's files that change action lists include this.
#pragma once

#include <utility>

#include "engine/Action.h"
#include "engine/ActionList.h"

namespace eng {

inline ActionPtr ActionList::take(size_t i) {
    if (i == 0) hot_ = nullptr;
    return std::move((*this)[i]);
}

inline void ActionList::push_back(ActionPtr a) {
    if (count_ == 0) {
        first_ = std::move(a);
        hot_ = nullptr;
    } else {
        if (!more_) more_ = std::make_unique<std::vector<ActionPtr>>();
        more_->push_back(std::move(a));
    }
    ++count_;
}

inline void ActionList::clear() {
    first_.reset();
    hot_ = nullptr;
    if (more_) more_->clear();
    count_ = 0;
}

inline void ActionList::compact() {
    size_t out = 0;
    for (size_t i = 0; i < count_; ++i) {
        ActionPtr& a = (*this)[i];
        if (!a) continue;
        if (out != i) (*this)[out] = std::move(a);
        if (out == 0 && i != 0) hot_ = nullptr;
        ++out;
    }
    if (out == 0) {
        first_.reset();
        hot_ = nullptr;
    }
    if (more_) more_->resize(out > 0 ? out - 1 : 0);
    count_ = static_cast<uint32_t>(out);
}

}  // namespace eng
