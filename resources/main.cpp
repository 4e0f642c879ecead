// resgen: draws, synthesizes and copies every registered resource into the output folder.
//   resgen --out DIR --manifest DIR [--contact-sheet DIR] [--only FAMILY] [-j N]
// A file is written only when its bytes changed. After a complete run a stamp records the
// generator and the manifest; the next run with both unchanged (and every file present) does
// nothing. Mismatches between the manifest and the registry are warnings: the build goes on and
// the resource tests fail.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "resources/ContactSheet.h"
#include "resources/Encode.h"
#include "resources/Families.h"
#include "resources/Manifest.h"

namespace fs = std::filesystem;

namespace {

// Empty strings and a zero job count mean "not given", and parseArgs, upToDate and generate branch
// on those values, so a new default here changes their decisions.
struct Options {
    std::string outDir;           // where the resources go
    std::string manifestDir;      // resources/manifest
    std::string contactSheetDir;  // empty: no contact sheet
    std::string only;             // empty: every family
    int jobs = 0;                 // 0: one per core
};

// One unit of work for the pool.
struct Task {
    std::string family;  // registering family
    // collectTasks sets exactly one of these three pointers. They point into the registries
    // without owning them, so the registries must outlive the task list and stay unmodified while
    // it is in use.
    const res::Picture* picture = nullptr;
    const res::Sound* sound = nullptr;
    const res::File* file = nullptr;
    // With failed unset this text is printed as a warning and the file is still written; with
    // failed set it is printed as an error and the run returns 1.
    std::string message;   // warning or error produced by the task
    bool failed = false;   // the entry could not be produced
    bool written = false;  // the file's bytes changed
};

// Returns 2 so that a bad command line can be told apart from a failed generation, which exits
// with 1.
int usage(const char* why) {
    std::fprintf(stderr,
                 "resgen: %s\nusage: resgen --out DIR --manifest DIR [--contact-sheet DIR] "
                 "[--only FAMILY] [-j N]\n",
                 why);
    return 2;
}

// Success is judged by why still being empty at the end, so the caller must pass in an empty
// string. The final checks overwrite one another, so only the last problem found is reported.
bool parseArgs(int argc, char** argv, Options& o, std::string& why) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Each option takes a value, so a flag in last place is rejected here before its name is
        // even looked at.
        if (i + 1 >= argc) {
            why = "missing value after " + a;
            return false;
        }
        // Advancing i here consumes the value: for "--out build" the flag is read at i = 1, the
        // value at 2, and the loop continues at 3.
        std::string v = argv[++i];
        if (a == "--out")
            o.outDir = v;
        else if (a == "--manifest")
            o.manifestDir = v;
        else if (a == "--contact-sheet")
            o.contactSheetDir = v;
        else if (a == "--only")
            o.only = v;
        else if (a == "-j")
            o.jobs = std::atoi(v.c_str());
        else {
            why = "unknown option " + a;
            return false;
        }
    }
    if (o.outDir.empty() || o.manifestDir.empty()) why = "--out and --manifest are required";
    if (o.jobs < 0 || o.jobs > 256) why = "-j wants 1 to 256";
    // Checked up front because registerFamilies would simply match nothing for an unknown name and
    // produce an empty run.
    if (!o.only.empty() && !res::findFamily(o.only)) why = "no family called " + o.only;
    return why.empty();
}

// A file that cannot be opened yields an empty vector, the same result as an empty file. stampText
// and upToDate rely on this instead of handling an error.
std::vector<uint8_t> readFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Writes through a temporary and a rename, and only when the bytes differ.
bool writeIfChanged(const fs::path& p, const std::vector<uint8_t>& bytes, bool& written, std::string& error) {
    written = false;
    std::error_code ec;
    // The size comparison comes first so that a file of a different length is never read back. An
    // unchanged file returns success with written still false and keeps its modification time.
    if (fs::exists(p, ec) && fs::file_size(p, ec) == bytes.size() && readFile(p) == bytes) return true;
    // The temporary sits beside its target, so the rename stays within one directory and a
    // half-written file never appears under the final name.
    fs::path tmp = p;
    tmp += ".tmp";
    {
        // The inner scope closes the stream before the rename, so buffered bytes reach the
        // temporary first.
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!f) {
            error = "cannot write " + tmp.string();
            return false;
        }
    }
    fs::rename(tmp, p, ec);
    if (ec) {
        error = "cannot rename to " + p.string() + ": " + ec.message();
        return false;
    }
    written = true;
    return true;
}

// Turns a task into encoded bytes without touching the disk. An error sets failed and replaces the
// message, while a length outside the declared range leaves only a warning beside usable bytes.
std::vector<uint8_t> produce(Task& t) {
    std::string error;
    std::vector<uint8_t> bytes;
    if (t.picture) {
        bytes = res::encodePicture(*t.picture, error);
    } else if (t.sound) {
        double len = 0;
        bytes = res::encodeSound(*t.sound, len, error);
        // Both ends of the range are accepted: with 0.05 to 0.4 s, a sound of exactly 0.4 s
        // passes. The length is checked only after a successful encode, since len is meaningless
        // otherwise.
        if (error.empty() && (len < t.sound->minSec || len > t.sound->maxSec)) {
            char buf[160];
            std::snprintf(buf, sizeof buf, "%.3f s is outside its range %.3f-%.3f s", len, t.sound->minSec,
                          t.sound->maxSec);
            t.message = buf;
        }
    } else if (t.file) {
        // A missing callback is turned into an empty result, so it fails through the same check as
        // a callback that returned nothing.
        bytes = t.file->bytes ? t.file->bytes() : std::vector<uint8_t>{};
        if (bytes.empty()) error = "produced no bytes";
    }
    if (!error.empty()) {
        t.failed = true;
        t.message = error;
    }
    return bytes;
}

// Needs one of the three pointers to be set, because the last branch dereferences file unchecked.
// The reference returned belongs to the registry entry, not to the task.
const std::string& taskName(const Task& t) {
    return t.picture ? t.picture->name : t.sound ? t.sound->name : t.file->name;
}

// Failures are recorded in the task instead of being thrown or printed, so the pool carries on and
// generate reports them afterwards in task order.
void runTask(Task& t, const fs::path& outDir) {
    std::vector<uint8_t> bytes = produce(t);
    if (t.failed) return;
    std::string error;
    if (!writeIfChanged(outDir / taskName(t), bytes, t.written, error)) {
        t.failed = true;
        t.message = error;
    }
}

void runPool(std::vector<Task>& tasks, const fs::path& outDir, int jobs) {
    // Each fetch of this counter hands out a distinct index, so no two threads touch the same Task
    // and the tasks need no lock. The vector must not grow while the pool runs.
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i = next++; i < tasks.size(); i = next++) runTask(tasks[i], outDir);
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too: jobs = 4 creates three threads, and jobs =
    // 1 creates none.
    for (int i = 1; i < jobs; ++i) pool.emplace_back(worker);
    worker();
    for (std::thread& th : pool) th.join();
}

std::vector<Task> collectTasks(const std::vector<std::pair<std::string, res::Registry>>& regs) {
    std::vector<Task> tasks;
    // The returned reference is valid only until the next emplace_back, so each caller below sets
    // its pointer at once and lets go.
    auto add = [&](const std::string& family) -> Task& {
        tasks.emplace_back();
        tasks.back().family = family;
        return tasks.back();
    };
    for (const auto& [family, reg] : regs) {
        for (const res::Picture& p : reg.pictures) add(family).picture = &p;
        for (const res::Sound& s : reg.sounds) add(family).sound = &s;
        for (const res::File& f : reg.files) add(family).file = &f;
    }
    return tasks;
}

// Every difference between the manifest and what the generator registers.
std::vector<std::string> compare(const res::Manifest& m, const std::vector<Task>& tasks, const std::string& only) {
    std::vector<std::string> out;
    std::map<std::string, const Task*> produced;
    for (const Task& t : tasks) {
        // On a duplicate name emplace keeps the first task, and the manifest entry is then
        // compared with that one.
        if (!produced.emplace(taskName(t), &t).second) out.push_back(taskName(t) + ": registered twice");
    }
    std::map<std::string, int> listed;
    for (const res::ManifestEntry& e : m.entries) {
        // Entries of other families were not registered in a restricted run and would all be
        // reported as not produced.
        if (!only.empty() && e.family != only) continue;
        // The count is 0 on first sight, so the message appears from the second entry of that name
        // onwards.
        if (listed[e.name]++) out.push_back(e.name + ": listed twice in the manifest");
        auto it = produced.find(e.name);
        if (it == produced.end()) {
            out.push_back(e.family + ".txt:" + std::to_string(e.line) + ": " + e.name +
                          " is not produced by the generator");
            continue;
        }
        const Task& t = *it->second;
        if (t.picture && (t.picture->width != e.width || t.picture->height != e.height)) {
            out.push_back(e.name + ": manifest says " + std::to_string(e.width) + "x" + std::to_string(e.height) +
                          ", generator draws " + std::to_string(t.picture->width) + "x" +
                          std::to_string(t.picture->height));
        }
        // The ranges are floats that may come from parsed text, so they are compared with a
        // tolerance instead of for equality.
        if (t.sound && (std::abs(t.sound->minSec - e.minSec) > 1e-4f || std::abs(t.sound->maxSec - e.maxSec) > 1e-4f)) {
            out.push_back(e.name + ": the manifest's length range differs from the generator's");
        }
    }
    for (const Task& t : tasks) {
        if (!listed.count(taskName(t))) out.push_back(taskName(t) + ": produced but not in the manifest");
    }
    return out;
}

// Takes the running hash and returns the new one, so calls can be chained over several buffers. A
// length of zero returns h unchanged.
uint64_t fnv1a(uint64_t h, const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    return h;
}

// A fingerprint of the generator binary and every manifest file.
std::string stampText(const Options& o) {
    uint64_t h = 0xcbf29ce484222325ull;
    std::vector<uint8_t> exe = readFile("/proc/self/exe");
    h = fnv1a(h, exe.data(), exe.size());
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(o.manifestDir, ec), end; !ec && it != end; it.increment(ec))
        files.push_back(it->path());
    // Directory order is unspecified; without sorting, the same files could give a different stamp
    // on the next run.
    std::sort(files.begin(), files.end());
    for (const fs::path& p : files) {
        std::string name = p.filename().string();
        std::vector<uint8_t> b = readFile(p);
        // The name is hashed as well as the content, so renaming a manifest file also invalidates
        // the stamp.
        h = fnv1a(fnv1a(h, name.data(), name.size()), b.data(), b.size());
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%016llx\n", static_cast<unsigned long long>(h));
    // If the executable could not be read the stamp is empty, which makes upToDate return false
    // and keeps generate from writing one.
    return exe.empty() ? "" : buf;
}

bool upToDate(const Options& o, const res::Manifest& m, const std::string& stamp) {
    // A restricted run covers one family only, so it neither trusts the stamp nor, in generate,
    // writes it.
    if (stamp.empty() || !o.only.empty()) return false;
    std::vector<uint8_t> old = readFile(fs::path(o.outDir) / ".resgen-stamp");
    if (std::string(old.begin(), old.end()) != stamp) return false;
    std::error_code ec;
    for (const res::ManifestEntry& e : m.entries) {
        // Only presence is tested here; the content of an existing output is not compared.
        if (!fs::exists(fs::path(o.outDir) / e.name, ec)) return false;
    }
    return true;
}

// The registries are returned by value and are complete before collectTasks takes pointers into
// them. Taking those pointers inside this loop would break when the vector grows.
std::vector<std::pair<std::string, res::Registry>> registerFamilies(const std::string& only) {
    std::vector<std::pair<std::string, res::Registry>> regs;
    for (const res::Family& f : res::families()) {
        if (!only.empty() && only != f.name) continue;
        regs.emplace_back(f.name, res::Registry{});
        f.registerFn(regs.back().second);
    }
    return regs;
}

int generate(const Options& o, const res::Manifest& m, const std::string& stamp,
             const std::vector<std::pair<std::string, res::Registry>>& regs) {
    std::vector<Task> tasks = collectTasks(regs);
    // hardware_concurrency may return 0 when the count is unknown, hence the minimum of one.
    int jobs = o.jobs > 0 ? o.jobs : std::max(1u, std::thread::hardware_concurrency());
    runPool(tasks, o.outDir, jobs);
    int failed = 0, written = 0;
    for (const Task& t : tasks) {
        if (!t.message.empty())
            std::fprintf(stderr, "resgen: %s: %s %s\n", t.failed ? "error" : "warning", taskName(t).c_str(),
                         t.message.c_str());
        failed += t.failed;
        written += t.written;
    }
    for (const std::string& w : compare(m, tasks, o.only)) std::fprintf(stderr, "resgen: warning: %s\n", w.c_str());
    std::printf("resgen: %zu resources, %d written, %d failed\n", tasks.size(), written, failed);
    // Leaving before the stamp is written makes the next full run try again. Manifest warnings do
    // not count as failures and do not hold the stamp back.
    if (failed) return 1;
    if (o.only.empty() && !stamp.empty()) {
        bool stampWritten = false;
        std::string error;
        if (!writeIfChanged(fs::path(o.outDir) / ".resgen-stamp", std::vector<uint8_t>(stamp.begin(), stamp.end()),
                            stampWritten, error))
            std::fprintf(stderr, "resgen: warning: %s\n", error.c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    std::string why;
    if (!parseArgs(argc, argv, o, why)) return usage(why.c_str());
    std::error_code ec;
    fs::create_directories(o.outDir, ec);
    if (ec) {
        std::fprintf(stderr, "resgen: cannot create %s: %s\n", o.outDir.c_str(), ec.message().c_str());
        return 1;
    }
    res::Manifest m = res::loadManifest(o.manifestDir);
    for (const std::string& e : m.errors) std::fprintf(stderr, "resgen: warning: %s\n", e.c_str());
    std::string stamp = stampText(o);
    // Registration happens even when nothing needs generating, because the contact sheet below is
    // drawn from these registries.
    const auto regs = registerFamilies(o.only);
    int rc = 0;
    if (upToDate(o, m, stamp)) {
        std::printf("resgen: up to date\n");
    } else {
        // A full run that stops half way must not leave a stamp that claims the set is complete.
        if (o.only.empty()) fs::remove(fs::path(o.outDir) / ".resgen-stamp", ec);
        rc = generate(o, m, stamp, regs);
    }
    if (rc == 0 && !o.contactSheetDir.empty())
        rc = res::writeContactSheet(regs, o.contactSheetDir, o.jobs > 0 ? o.jobs : 2);
    return rc;
}
