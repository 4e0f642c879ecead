/*
 * Keeps host functions in one process-wide map keyed by class path, name and signature, and runs
 * them on request. A caller first fills a HostMethodInfo through getStaticMethodInfo, then passes
 * it to the void or the boolean call, which searches the map afresh with the strings in it. Failed
 * lookups and both kinds of call go through recordCall, before any host function runs.
 */
#include "engine/HostCalls.h"

#include "engine/EventLog.h"

namespace eng {

namespace {
void recordCall(const std::string& cls, const std::string& name, const std::string& sig, const HostArgs& args,
                bool found) {
    EventLog::get().record("host",
                           {{"class", cls}, {"method", name}, {"signature", sig}, {"args", args}, {"found", found}});
}
}  // namespace

HostCalls& HostCalls::get() {
    static HostCalls calls;
    return calls;
}

void HostCalls::registerVoid(const std::string& classPath, const std::string& name, const std::string& signature,
                             VoidMethod fn) {
    // Assigning a whole Entry replaces an earlier registration under the same key, so an entry
    // holds at most one kind of function: a void method registered over a bool one drops the bool
    // one.
    methods_[{classPath, name, signature}] = Entry{std::move(fn), nullptr};
}

void HostCalls::registerBool(const std::string& classPath, const std::string& name, const std::string& signature,
                             BoolMethod fn) {
    methods_[{classPath, name, signature}] = Entry{nullptr, std::move(fn)};
}

void HostCalls::removeClass(const std::string& classPath) {
    std::erase_if(methods_, [&](const auto& kv) { return std::get<0>(kv.first) == classPath; });
}

void HostCalls::clear() { methods_.clear(); }

bool HostCalls::getStaticMethodInfo(HostMethodInfo& info, const std::string& classPath, const std::string& name,
                                    const std::string& signature) {
    info.classPath = classPath;
    info.name = name;
    info.signature = signature;
    auto it = methods_.find({classPath, name, signature});
    // The calls below only test this pointer for null and never read through it, so an info
    // without a successful lookup is refused even if its strings match.
    info.method = it == methods_.end() ? nullptr : &it->second;
    if (!info.method) recordCall(classPath, name, signature, {}, false);
    return info.method != nullptr;
}

// The method is found again by its key at each call, so a class removed since the lookup makes
// the call fail cleanly instead of reaching a stale entry.
void HostCalls::callStaticVoidMethod(const HostMethodInfo& info, const HostArgs& args) {
    auto it = methods_.find({info.classPath, info.name, info.signature});
    const bool found = info.method && it != methods_.end();
    recordCall(info.classPath, info.name, info.signature, args, found);
    if (!found) return;
    // Copies: the host method may register or remove methods while it runs.
    const Entry entry = it->second;
    if (entry.voidFn)
        entry.voidFn(args);
    else if (entry.boolFn)
        entry.boolFn(args);
}

bool HostCalls::callStaticBooleanMethod(const HostMethodInfo& info, const HostArgs& args) {
    auto it = methods_.find({info.classPath, info.name, info.signature});
    // A method registered with registerVoid has no boolFn, so it counts as not found here, is
    // logged that way and gives false.
    const bool found = info.method && it != methods_.end() && it->second.boolFn;
    recordCall(info.classPath, info.name, info.signature, args, found);
    if (!found) return false;
    const BoolMethod fn = it->second.boolFn;
    return fn(args);
}

}  // namespace eng
