#include "engine/Director.h"

#include <algorithm>

#include "engine/ActionKinds.h"
#include "engine/ActionListEdits.h"
#include "engine/DirectorImpl.h"
#include "engine/EventLog.h"
#include "engine/Node.h"
#include "engine/NodeInternal.h"
#include "engine/Util.h"

namespace eng {

namespace {
constexpr float kTimeEpsilonSec = 1e-4f;  // a timer or fade this close to its end has reached it

// The class a scene is known by in the event log: its own, else that of its first game layer.
std::string sceneClass(const Scene* s) {
    if (!s) return "";
    if (!s->getClassName().empty()) return s->getClassName();
    for (const Node* c : s->getChildren())
        if (!c->getClassName().empty()) return c->getClassName();
    return s->typeName();
}

void recordScene(const char* op, const Scene* s, float fadeSec) {
    EventLog::get().record("scene", {{"op", op}, {"class", sceneClass(s)}, {"fade", fadeSec}});
}
}  // namespace

// ---- active set

void Director::Impl::activate(Node* n) {
    auto& in = n->internal();
    if (in.activeSlot >= 0) return;
    in.activeSlot = static_cast<int>(active.size());
    active.push_back(n);
    kinds.push_back(0);
}

void Director::Impl::mark(Node* n, Kind kind) {
    activate(n);
    const auto slot = static_cast<size_t>(n->internal().activeSlot);
    setKinds(slot, kinds[slot] | kind);
}

void Director::Impl::deactivate(Node* n) {
    auto& in = n->internal();
    if (in.activeSlot < 0) return;
    active[static_cast<size_t>(in.activeSlot)] = nullptr;
    setKinds(static_cast<size_t>(in.activeSlot), 0);
    in.activeSlot = -1;
    mayIdle = true;
    std::erase(withIncoming, n);
}

// ---- life

Director& Director::get() {
    static Director instance;
    return instance;
}

Director::Director() : impl_(std::make_unique<Impl>()) {}

Director::~Director() { reset(); }

void Director::reset() {
    dispatcher_.forgetAllTouches();
    Impl& im = *impl_;
    std::vector<Node*> roots(im.stack.begin(), im.stack.end());
    if (im.fade.outgoing) roots.push_back(im.fade.outgoing);
    for (const auto& p : im.pending)
        if (p.scene) roots.push_back(p.scene);
    roots.insert(roots.end(), im.doomed.begin(), im.doomed.end());
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());  // a scene asked for twice
    im.stack.clear();
    im.pending.clear();
    im.fade = {};
    im.doomed.clear();
    for (Node* n : roots) delete n;
    while (!im.orphans.empty()) delete *im.orphans.begin();  // each destructor leaves the pool
    im.graveyard.clear();
    im.active.clear();
    im.kinds.clear();
    im.updateSlots = im.timerSlots = 0;
    im.mayIdle = false;
    im.withIncoming.clear();
    frameSize_ = {768, 1024};
    designSize_ = {768, 1024};
    title_.clear();
    clearColor_ = {0, 0, 0, 255};
    animationIntervalSec_ = 1.0 / 60.0;
    paused_ = ended_ = stepping_ = false;
    totalTimeSec_ = 0.0;
    frames_ = 0;
    dispatcher_.setEnabled(true);
}

// ---- the view

void Director::setFrameSize(float widthPx, float heightPx) { frameSize_ = {widthPx, heightPx}; }

void Director::setDesignResolutionSize(float width, float height) { designSize_ = {width, height}; }

Vec2 Director::convertToGL(Vec2 viewPoint) const {
    if (frameSize_.width <= 0.f || frameSize_.height <= 0.f) return {};
    return {viewPoint.x * designSize_.width / frameSize_.width,
            designSize_.height - viewPoint.y * designSize_.height / frameSize_.height};
}

Vec2 Director::convertToUI(Vec2 glPoint) const {
    if (designSize_.width <= 0.f || designSize_.height <= 0.f) return {};
    return {glPoint.x * frameSize_.width / designSize_.width,
            (designSize_.height - glPoint.y) * frameSize_.height / designSize_.height};
}

// ---- scenes

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (!impl_->stack.empty()) {
        replaceScene(scene);
        return;
    }
    releaseOrphan(scene);
    impl_->stack.push_back(scene);
    scene->onEnter();
    recordScene("run", scene, 0.f);
}

void Director::replaceScene(Scene* scene, float fadeSec) {
    if (!scene) return;
    if (impl_->stack.empty() && impl_->pending.empty()) {
        runWithScene(scene);
        return;
    }
    releaseOrphan(scene);
    impl_->pending.push_back({Impl::Op::Replace, scene, std::max(0.f, fadeSec)});
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    releaseOrphan(scene);
    impl_->pending.push_back({Impl::Op::Push, scene, 0.f});
}

void Director::popScene() { impl_->pending.push_back({Impl::Op::Pop, nullptr, 0.f}); }

Scene* Director::getRunningScene() const { return impl_->stack.empty() ? nullptr : impl_->stack.back(); }

Scene* Director::getOutgoingScene() const { return impl_->fade.outgoing; }

bool Director::isTransitioning() const { return impl_->fade.durationSec > 0.f; }

uint8_t Director::getTransitionVeil() const {
    const Impl::Fade& f = impl_->fade;
    if (f.durationSec <= 0.f) return 0;
    const float half = f.durationSec * 0.5f;
    const float up = f.elapsedSec < half ? f.elapsedSec / half : 2.f - f.elapsedSec / half;
    return static_cast<uint8_t>(std::clamp(up, 0.f, 1.f) * 255.f);
}

int Director::getSceneStackDepth() const { return static_cast<int>(impl_->stack.size()); }

// Queues n for deletion at the end of the frame, once however often it is asked for.
static void doom(Director::Impl& im, Node* n) {
    if (std::find(im.doomed.begin(), im.doomed.end(), n) == im.doomed.end()) im.doomed.push_back(n);
}

// The old scene leaves: it stops hearing and stepping, and is deleted at the end of the frame.
static void retire(Director::Impl& im, Scene* s) {
    if (!s) return;
    s->onExit();
    doom(im, s);
}

static void finishFade(Director::Impl& im) {
    retire(im, im.fade.outgoing);
    im.fade = {};
}

static void applyChange(Director& d, Director::Impl& im, const Director::Impl::Pending& p) {
    if (p.scene &&
        (std::find(im.stack.begin(), im.stack.end(), p.scene) != im.stack.end() || p.scene == im.fade.outgoing)) {
        logWarning("engine: a scene that is already shown cannot be shown again; change ignored");
        return;
    }
    finishFade(im);  // a change during a fade ends the fade first
    d.getEventDispatcher().cancelAllTouches();
    using Op = Director::Impl::Op;
    switch (p.op) {
        case Op::Replace: {
            Scene* old = im.stack.empty() ? nullptr : im.stack.back();
            if (old) im.stack.pop_back();
            im.stack.push_back(p.scene);
            p.scene->onEnter();
            if (p.fadeSec > 0.f && old)
                im.fade = {old, 0.f, p.fadeSec};
            else
                retire(im, old);
            recordScene("replace", p.scene, p.fadeSec);
            break;
        }
        case Op::Push:
            im.stack.push_back(p.scene);
            p.scene->onEnter();
            recordScene("push", p.scene, 0.f);
            break;
        case Op::Pop:
            if (im.stack.empty()) break;
            recordScene("pop", im.stack.back(), 0.f);
            retire(im, im.stack.back());
            im.stack.pop_back();
            if (im.stack.empty()) d.end();  // popping the last scene ends the game
            break;
    }
}

// ---- running

void Director::pause() { paused_ = true; }
void Director::resume() { paused_ = false; }

// A node steps when it belongs to the running scene and is not paused; a covered scene, the
// outgoing scene of a fade and detached nodes stand still. (running is never null here.)
static bool steps(const Node* n, const Scene* running) { return n->steppingScene() == running; }

// Steps slot 0's remembered leaf alone when this step does not end it (true): every level above
// it would only hand it the whole time and return. Otherwise does nothing (false).
static bool stepHotLeaf(ActionList& acts, float dtSec) {
    IntervalAction* hot = acts.hot();
    if (!hot || !hot->keepsRunningOver(dtSec)) return false;
    hot->stepWithin(dtSec);
    return true;
}

// True when the node's action list ended empty (the settling then drops the node).
static bool stepActions(Node* n, float dtSec) {
    ActionList& acts = n->actionList();
    bool holes = false;  // a slot is empty: compact the list (most frames none is)
    for (size_t i = 0; i < acts.size(); ++i) {
        Action* a = acts[i].get();
        if (!a) {
            holes = true;
            continue;
        }
        if (i == 0) {
            if (stepHotLeaf(acts, dtSec)) continue;
            a->step(dtSec);
            if (!acts.empty() && acts[0].get() == a) acts.setHot(a->runningLeaf());
        } else {
            a->step(dtSec);
        }
        // The closure may have stopped this action or every action of the node; a slot it
        // emptied before this one is compacted by the next frame's pass.
        if (i < acts.size() && acts[i].get() == a && a->isDone()) {
            acts.take(i).reset();
            holes = true;
        }
    }
    if (holes) acts.compact();
    return acts.empty();
}

// Counts one call of the timer against its repeats; the last one cancels it.
static void countCall(Timer& t) {
    if (t.repeatsLeft == 0)
        t.cancelled = true;
    else if (t.repeatsLeft > 0)
        --t.repeatsLeft;
}

static void stepTimers(Node* n, float dtSec) {
    auto& timers = n->internal().timers;
    const size_t count = timers.size();  // timers scheduled by a callback start next frame
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<Timer> t = timers[i];  // kept alive while its callback runs
        if (t->cancelled || t->fresh) continue;
        t->elapsedSec += dtSec;
        if (!t->firstDone) {
            if (t->elapsedSec < t->delaySec - kTimeEpsilonSec) continue;
            t->elapsedSec = std::max(0.f, t->elapsedSec - t->delaySec);
            t->firstDone = true;
            countCall(*t);
            t->fn(t->delaySec);
            continue;
        }
        const float interval = t->intervalSec > 0.f ? t->intervalSec : t->elapsedSec;
        while (!t->cancelled && t->elapsedSec >= interval - kTimeEpsilonSec) {
            t->elapsedSec = t->intervalSec > 0.f ? std::max(0.f, t->elapsedSec - interval) : 0.f;
            countCall(*t);
            t->fn(interval);
            if (t->intervalSec <= 0.f) break;
        }
    }
}

void Director::mainLoop(float dtSec) {
    totalTimeSec_ += dtSec;
    ++frames_;
    Impl& im = *impl_;
    if (!paused_) {
        Scene* running = getRunningScene();
        stepping_ = true;
        const size_t count = im.active.size();  // nodes activated by callbacks start next frame
        if (running)
            for (size_t i = 0; i < count; ++i) {
                Node* n = im.active[i];
                if (!n || !steps(n, running)) continue;
                // Most frames of most nodes: one action, whose running leaf goes on.
                if (ActionList& acts = n->actionList(); acts.size() == 1 && stepHotLeaf(acts, dtSec)) continue;
                if (stepActions(n, dtSec)) im.mayIdle = true;
            }
        // A node's marks are read as each pass reaches it: an update or timer added by an earlier
        // callback of this frame is seen, as a full walk would see it. A pass with no node marked
        // for it is skipped.
        for (size_t i = 0; running && im.updateSlots > 0 && i < count; ++i)
            if (Node* n = im.active[i];
                (im.kinds[i] & Impl::kUpdates) && n && n->internal().updateScheduled && steps(n, running))
                n->update(dtSec);
        for (size_t i = 0; running && im.timerSlots > 0 && i < count; ++i)
            if (Node* n = im.active[i]; (im.kinds[i] & Impl::kTimers) && n && steps(n, running)) stepTimers(n, dtSec);
        stepping_ = false;
        advanceFade(dtSec);
    }
    settleActive();
    auto pending = std::move(im.pending);
    im.pending.clear();
    for (const auto& p : pending) applyChange(*this, im, p);
    collectGarbage();
}

void Director::advanceFade(float dtSec) {
    Impl::Fade& f = impl_->fade;
    if (f.durationSec <= 0.f) return;
    f.elapsedSec += dtSec;
    // At the middle the screen is black: the old scene has faded out and leaves.
    if (f.outgoing && f.elapsedSec >= f.durationSec * 0.5f - kTimeEpsilonSec) {
        retire(*impl_, f.outgoing);
        f.outgoing = nullptr;
    }
    if (f.elapsedSec >= f.durationSec - kTimeEpsilonSec) f = {};
}

// Drops the timers cancelled this frame; those scheduled during it count from now on.
static void settleTimers(Node::Internal& in) {
    std::erase_if(in.timers, [](const std::shared_ptr<Timer>& t) { return t->cancelled; });
    for (auto& t : in.timers) t->fresh = false;
}

// True while the node wants stepping at all.
static bool wantsStepping(Node* n) { return !n->actionList().empty() || n->internal().wantsSteppingBesidesActions(); }

static uint8_t kindsOf(const Node::Internal& in) {
    return static_cast<uint8_t>((in.updateScheduled ? Director::Impl::kUpdates : 0) |
                                (in.timers.empty() ? 0 : Director::Impl::kTimers));
}

void Director::settleActive() {
    Impl& im = *impl_;
    for (Node* n : im.withIncoming) {
        auto& in = n->internal();
        for (ActionPtr& a : in.incoming) n->actionList().push_back(std::move(a));
        in.incoming.clear();
    }
    im.withIncoming.clear();
    if (!im.mayIdle) {
        // No node lost its actions or update and none left: only timers can have ended, and only
        // nodes with timers need a look. Without a hole the list keeps its order and slots.
        for (size_t i = 0; im.timerSlots > 0 && i < im.active.size(); ++i) {
            if (!(im.kinds[i] & Impl::kTimers)) continue;
            Node* n = im.active[i];
            auto& in = n->internal();
            settleTimers(in);
            im.setKinds(i, kindsOf(in));
            if (!wantsStepping(n)) im.mayIdle = true;
        }
        if (!im.mayIdle) return;
    }
    im.mayIdle = false;
    size_t out = 0;
    im.updateSlots = im.timerSlots = 0;
    for (Node* n : im.active) {
        if (!n) continue;
        auto& in = n->internal();
        settleTimers(in);
        if (!wantsStepping(n)) {
            in.activeSlot = -1;
            continue;
        }
        in.activeSlot = static_cast<int>(out);
        im.kinds[out] = 0;
        im.setKinds(out, kindsOf(in));
        im.active[out++] = n;
    }
    im.active.resize(out);
    im.kinds.resize(out);
}

void Director::collectGarbage() {
    Impl& im = *impl_;
    im.graveyard.clear();
    // Deleting may let a destructor remove or create nodes; go until nothing is left to delete.
    for (int round = 0; round < 8 && (!im.doomed.empty() || !im.orphans.empty()); ++round) {
        auto doomed = std::move(im.doomed);
        im.doomed.clear();
        for (Node* n : doomed) delete n;
        std::vector<Node*> orphans(im.orphans.begin(), im.orphans.end());
        for (Node* n : orphans)
            if (im.orphans.count(n)) delete n;
    }
}

// ---- pools

void Director::adoptOrphan(Node* n) {
    if (n && !n->getParent()) impl_->orphans.insert(n);
}

void Director::releaseOrphan(Node* n) { impl_->orphans.erase(n); }

}  // namespace eng
