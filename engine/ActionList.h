// The actions a node runs, in order of start, with empty slots where actions were stopped.
//
// The first slot lives in the list itself, and so in the node: most nodes run one action at a
// time, and a frame's stepping of such a node reads no memory beyond the node and the action.
// Further slots live on the heap. Slot 0 also remembers the timed action its next step goes to
// (Action::runningLeaf), so the frames on which that one does not end read nothing else.
//
// Only the action's pointer is needed here, so the node's header does not pull in the actions: the
// members that destroy or replace an action are in ActionListEdits.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class Action;
class IntervalAction;
using ActionPtr = std::unique_ptr<Action>;

class ActionList {
public:
    ActionList();
    ~ActionList();
    ActionList(const ActionList&) = delete;
    ActionList& operator=(const ActionList&) = delete;

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // Slot i (null where an action was taken out), i < size().
    ActionPtr& operator[](size_t i) { return i == 0 ? first_ : (*more_)[i - 1]; }
    const ActionPtr& operator[](size_t i) const { return i == 0 ? first_ : (*more_)[i - 1]; }

    // Takes the action out of slot i, which stays empty until compact().
    ActionPtr take(size_t i);
    void push_back(ActionPtr a);
    void clear();
    // Drops the empty slots, keeping the order of the others.
    void compact();

    // What slot 0's next step goes to, as the director last found it (null: step it in full;
    // always null while slot 0 is empty).
    IntervalAction* hot() const { return hot_; }
    void setHot(IntervalAction* leaf) { hot_ = leaf; }

    // Slots in order, for range-for.
    template <class List, class Slot>
    class Iter {
    public:
        Iter(List* list, size_t i) : list_(list), i_(i) {}
        Slot& operator*() const { return (*list_)[i_]; }
        Iter& operator++() {
            ++i_;
            return *this;
        }
        bool operator!=(const Iter& o) const { return i_ != o.i_; }

    private:
        List* list_;
        size_t i_;
    };
    Iter<ActionList, ActionPtr> begin() { return {this, 0}; }
    Iter<ActionList, ActionPtr> end() { return {this, count_}; }
    Iter<const ActionList, const ActionPtr> begin() const { return {this, 0}; }
    Iter<const ActionList, const ActionPtr> end() const { return {this, count_}; }

private:
    ActionPtr first_;                               // slot 0
    IntervalAction* hot_ = nullptr;                 // see hot()
    std::unique_ptr<std::vector<ActionPtr>> more_;  // slots 1 and on, once a node ran two at once
    uint32_t count_ = 0;                            // slots in all
};

}  // namespace eng
