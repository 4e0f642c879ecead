// Calls into the host: a registry of static host methods looked up by class path, name and
// signature (the way a phone host's native interface finds them). The host registers what it
// offers; the game looks a method up at the moment of the call and skips it when not found.
// Every call and failed lookup is written to the event log (kind "host").
#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace eng {

using HostArgs = std::vector<std::string>;

// A looked-up method; valid until the host removes its class.
struct HostMethodInfo {
    std::string classPath;
    std::string name;
    std::string signature;
    const void* method = nullptr;  // registry entry; nullptr when not found
};

class HostCalls {
public:
    static HostCalls& get();

    using VoidMethod = std::function<void(const HostArgs&)>;
    using BoolMethod = std::function<bool(const HostArgs&)>;
    void registerVoid(const std::string& classPath, const std::string& name, const std::string& signature,
                      VoidMethod fn);
    void registerBool(const std::string& classPath, const std::string& name, const std::string& signature,
                      BoolMethod fn);
    // Removes every method of the class (the `--no-host` case removes all).
    void removeClass(const std::string& classPath);
    void clear();

    // True when found; a failed lookup is logged as a host event with found = false.
    bool getStaticMethodInfo(HostMethodInfo& info, const std::string& classPath, const std::string& name,
                             const std::string& signature);
    void callStaticVoidMethod(const HostMethodInfo& info, const HostArgs& args = {});
    // False when the method is not a bool method.
    bool callStaticBooleanMethod(const HostMethodInfo& info, const HostArgs& args = {});

private:
    struct Entry {
        VoidMethod voidFn;
        BoolMethod boolFn;
    };
    using Key = std::tuple<std::string, std::string, std::string>;
    std::map<Key, Entry> methods_;
};

}  // namespace eng
