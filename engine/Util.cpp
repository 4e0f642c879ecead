/*
 * Holds process-wide helpers around one hidden UtilState: logging, text formatting, host
 * callbacks, random numbers and the writable folder. A log call formats its text with vformat and
 * passes it to logAt, which prints it and records it as an event. messageBox and vibrate go to the
 * handler the host installed; without one, the first prints to stderr and the second does nothing.
 * UtilState has no lock, so its users must not change it from several threads at once.
 */
#include "engine/Util.h"

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <random>

#include "engine/EventLog.h"

namespace eng {

namespace {
struct UtilState {
    bool quiet = false;               // the log does not go to stderr
    MessageBoxHandler messageBox;     // installed by the host
    VibrateHandler vibrate;           // installed by the host
    std::mt19937 random{5489u};       // the one uniform 32-bit source; fixed until seeded
    std::string writablePath = "./";  // ends with '/'
};

UtilState& state() {
    static UtilState s;
    return s;
}

std::string vformat(const char* fmt, va_list args) {
    va_list copy;
    // Measuring uses up an argument list, so it works on a copy and args stays fresh for the real
    // write.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0) return {};
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), fmt, args);
    out.resize(static_cast<size_t>(n));
    return out;
}
}  // namespace

std::string format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string s = vformat(fmt, args);
    va_end(args);
    return s;
}

namespace {
// The length of the valid UTF-8 sequence at the start of `s` (no overlong forms, surrogates or
// code points past U+10FFFF), its code point in `cp`; 0 when the first byte starts none.
size_t utf8Sequence(std::string_view s, uint32_t& cp) {
    const auto b = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
    const uint8_t lead = b(0);
    const size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || s.size() < n) return 0;
    // Keeps the lead byte's payload bits: for hex C3 A9 the mask is 1F, leaving 3, and the next
    // byte adds 29, giving E9.
    cp = n == 1 ? lead : lead & (0x7F >> n);
    for (size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i) & 0x3F);
    }
    // Smallest code point for each length: hex C0 AF decodes to 2F, below 80, so it is an overlong
    // form.
    constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}
}  // namespace

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        uint32_t cp = 0;
        const size_t n = utf8Sequence(text, cp);
        if (n == 0) {
            // Only one byte is dropped for a bad start, so valid text right after it is still
            // read.
            out += format("\\x%02x", static_cast<uint8_t>(text[0]));
        } else if (cp == '\\') {
            // Doubled so that a backslash in the text cannot be mistaken for an escape written
            // here.
            out += "\\\\";
        } else if (cp == '\n' || cp == '\t' || cp == '\r') {
            out += cp == '\n' ? "\\n" : cp == '\t' ? "\\t" : "\\r";
        } else if (cp < 0x20 || cp == 0x7F) {
            out += format("\\x%02x", static_cast<unsigned>(cp));
        } else if (cp >= 0x80 && cp < 0xA0) {
            out += format("\\u%04x", static_cast<unsigned>(cp));
        } else {
            out.append(text.substr(0, n));
        }
        text.remove_prefix(n == 0 ? 1 : n);
    }
    return out;
}

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void logAt(LogLevel level, const std::string& line) {
    if (!state().quiet) std::fprintf(stderr, "%s\n", line.c_str());
    EventLog::get().record("log", {{"text", line}, {"level", logLevelName(level)}});
}

// A macro, because va_start must run in the variadic function itself; that function must name its
// format fmt.
#define VERNOLIA_LOG_AT(level)                   \
    va_list args;                                \
    va_start(args, fmt);                         \
    const std::string line = vformat(fmt, args); \
    va_end(args);                                \
    logAt(level, line)

void log(const char* fmt, ...) { VERNOLIA_LOG_AT(LogLevel::Info); }
void logWarning(const char* fmt, ...) { VERNOLIA_LOG_AT(LogLevel::Warning); }
void logError(const char* fmt, ...) { VERNOLIA_LOG_AT(LogLevel::Error); }
#undef VERNOLIA_LOG_AT

void setLogQuiet(bool quiet) { state().quiet = quiet; }

void messageBox(const std::string& text, const std::string& title) {
    EventLog::get().record("messagebox", {{"title", title}, {"text", text}});
    if (state().messageBox)
        state().messageBox(text, title);
    else
        std::fprintf(stderr, "[%s] %s\n", title.c_str(), text.c_str());
}

void setMessageBoxHandler(MessageBoxHandler handler) { state().messageBox = std::move(handler); }

void vibrate(float seconds) {
    if (state().vibrate) state().vibrate(seconds);
}

void setVibrateHandler(VibrateHandler handler) { state().vibrate = std::move(handler); }

uint32_t random32() { return static_cast<uint32_t>(state().random()); }

void seedRandom(uint64_t seed) {
    // Both halves count: seeds 1 and 4294967297 share the low half 1 but differ in the high one, 0
    // and 1.
    std::seed_seq seq{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32)};
    state().random.seed(seq);
}

const std::string& getWritablePath() { return state().writablePath; }

void setWritablePath(const std::string& dir) {
    std::string d = dir.empty() ? "./" : dir;
    if (d.back() != '/') d += '/';
    std::error_code ec;
    std::filesystem::create_directories(d, ec);
    if (ec) logWarning("engine: cannot create the writable folder %s: %s", d.c_str(), ec.message().c_str());
    // Set even when the folder could not be created, after the warning.
    state().writablePath = d;
}

}  // namespace eng
