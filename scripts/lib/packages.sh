# Debian package installs for the set-up scripts, sourced by scripts/setup and scripts/setup-web.
# Everything these functions print, the package tools' transcripts included, goes to standard
# error: a caller's standard output stays free for data.
#
#   install_missing TAG PACKAGE...   installs those of PACKAGE... that are missing, only those;
#                                    TAG prefixes the progress lines ("setup: installing ...")

# missing_packages PACKAGE...: prints, one a line, each PACKAGE that dpkg does not list as installed.
missing_packages() {
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
    done
}

install_missing() {
    local tag=$1 missing sudo=()
    shift
    mapfile -t missing < <(missing_packages "$@")
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
            sudo=(sudo)
        else
            echo "$tag: cannot install packages without root. Please run:" >&2
            echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
            return 1
        fi
    fi
    echo "$tag: installing ${missing[*]}" >&2
    # A fresh machine has no package lists yet: refresh them before the install when it fails.
    if ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "${missing[@]}" >&2; then
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q >&2
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
            "${missing[@]}" >&2
    fi
}
