#!/usr/bin/env bash
# The set-up's install path on a machine that has none of the packages, on any machine: stand-ins
# for dpkg-query (nothing is installed), apt-get (prints a transcript on standard output and
# succeeds), sudo and emcmake come first on PATH. The web set-up's install step and the Makefile's
# configure step run against a small prepared library prefix; the prefix must reach CMake unharmed,
# a prefix that lacks a library must fail in one line naming it, and the native set-up must print
# nothing on standard output.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
T=$(mktemp -d "${TMPDIR:-/tmp}/vernolia-install-path.XXXXXX")
trap 'rm -rf "$T"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

mkdir -p "$T/bin"
cat >"$T/bin/dpkg-query" <<'STAND_IN'
#!/bin/sh
echo "dpkg-query: no packages found matching $3" >&2
exit 1
STAND_IN
cat >"$T/bin/apt-get" <<STAND_IN
#!/bin/sh
echo "apt-get \$*" >>"$T/apt.log"
echo "Get:1 http://deb.example.org/debian bookworm InRelease [151 kB]"
echo "Reading package lists... Done"
echo "Setting up chromium (1.0) ..."
STAND_IN
cat >"$T/bin/sudo" <<'STAND_IN'
#!/bin/sh
[ "$1" = -n ] && shift
exec "$@"
STAND_IN
cat >"$T/bin/emcmake" <<STAND_IN
#!/bin/sh
printf '%s\n' "\$@" >"$T/emcmake.args"
echo "configure: \$*"
STAND_IN
chmod +x "$T/bin/"*
export PATH="$T/bin:$PATH"

# The prepared prefix: the stamp of the recipe the script builds and one file for each library.
recipe=$(sed -n 's/^RECIPE=\([0-9]*\)$/\1/p' "$ROOT/scripts/setup-web")
export VERNOLIA_WEB_CACHE="$T/cache"
prefix="$VERNOLIA_WEB_CACHE/prefix"
for d in lib/cmake/SDL2 lib/cmake/SDL2_image lib/cmake/SDL2_mixer lib/cmake/SDL2_ttf lib/pkgconfig \
    include/freetype2 include/webp share/cmake/nlohmann_json; do
    mkdir -p "$prefix/$d"
done
for f in lib/libz.a lib/libfreetype.a include/freetype2/ft2build.h lib/libwebp.a include/webp/decode.h \
    lib/libsqlite3.a lib/pkgconfig/sqlite3.pc lib/pkgconfig/pugixml.pc ".recipe-$recipe"; do
    : >"$prefix/$f"
done

# The web set-up alone: its standard output is the prefix, its install step ran apt-get.
out=$("$ROOT/scripts/setup-web" 2>"$T/setup-web.err") || fail "scripts/setup-web failed: $(cat "$T/setup-web.err")"
[ "$out" = "$prefix" ] || fail "scripts/setup-web printed '$out' instead of the prefix '$prefix'"
grep -q "install .*emscripten" "$T/apt.log" 2>/dev/null || fail "the web set-up did not install the missing tools"
grep -q "Setting up chromium" "$T/setup-web.err" || fail "apt-get's transcript did not reach standard error"

# The Makefile's configure step hands CMake exactly that prefix.
make -s -C "$ROOT" web-configure WEB_BUILD="$T/build-web" >"$T/make.out" 2>"$T/make.err" ||
    fail "make web-configure failed: $(cat "$T/make.err")"
grep -qxF -- "-DVERNOLIA_WEB_PREFIX=$prefix" "$T/emcmake.args" 2>/dev/null ||
    fail "CMake got $(grep VERNOLIA_WEB_PREFIX "$T/emcmake.args" 2>/dev/null | head -c 300) instead of the prefix"

# A prefix without one of its libraries: one line that names it, and CMake is never started.
rm -rf "$prefix/lib/cmake/SDL2_image" "$T/emcmake.args"
if make -s -C "$ROOT" web-configure WEB_BUILD="$T/build-web" >"$T/make.out" 2>"$T/make.err"; then
    fail "make web-configure passed with a prefix that lacks SDL2_image"
fi
[ ! -e "$T/emcmake.args" ] || fail "CMake was started on a prefix that lacks SDL2_image"
lines=$(grep -c "lacks" "$T/make.err" || true)
grep -q "setup-web: .*lacks lib/cmake/SDL2_image" "$T/make.err" && [ "$lines" -eq 1 ] ||
    fail "the missing library was not one clear line: $(cat "$T/make.err")"

# The native set-up: nothing on standard output, its install ran, apt-get's lines on standard error.
: >"$T/apt.log"
out=$("$ROOT/scripts/setup" 2>"$T/setup.err") || fail "scripts/setup failed: $(cat "$T/setup.err")"
[ -z "$out" ] || fail "scripts/setup printed on standard output: $out"
grep -q "install .*libsdl2-dev" "$T/apt.log" || fail "scripts/setup did not install the missing packages"
grep -q "Reading package lists" "$T/setup.err" || fail "apt-get's transcript did not reach standard error"

[ "$failures" -eq 0 ] && echo "install path: all checks passed"
exit "$failures"
