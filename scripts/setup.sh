#!/usr/bin/env bash
# Installs the build dependencies that are missing and unpacks JUCE's module
# sources into the cache folder. A second run only checks and downloads nothing.
#
#   R958_CACHE_DIR   cache folder (default: <repo>/.cache)
#
# The stamp file <cache>/juce-<version>/stamp holds three lines: the version,
# the folder with JUCE's CMake helpers and the JUCE modules folder. CMake reads it.
set -euo pipefail

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cache_dir="${R958_CACHE_DIR:-$repo_root/.cache}"

juce_version="8.0.6+ds-2"
juce_upstream="8.0.6"
juce_packages=(juce-modules-source juce-modules-source-data)
juce_suite="trixie"

die() {
    echo "setup.sh: error: $*" >&2
    exit 1
}

note() {
    echo "setup.sh: $*" >&2
}

# ---------------------------------------------------------------- build deps
build_deps=(
    g++ cmake ninja-build pkg-config
    libgtest-dev googletest libbenchmark-dev
    clang-14 libclang-rt-14-dev
    libx11-dev libxrandr-dev libxinerama-dev libxcursor-dev libxext-dev libxcomposite-dev
    libasound2-dev libfreetype-dev libfontconfig1-dev libgl-dev
    libflac-dev libvorbis-dev libogg-dev zlib1g-dev libpng-dev libjpeg-dev
    xvfb xauth
    fonts-dejavu-core
    python3-reportlab fonts-ipafont-gothic poppler-utils
    debian-archive-keyring
    zam-plugins    # the peer equaliser the idle-cost benchmark measures against (ZamEQ2.vst3)
)

command -v dpkg-query >/dev/null 2>&1 || die "dpkg-query not found: this script needs a Debian 12 (bookworm) system."
command -v apt-get >/dev/null 2>&1 || die "apt-get not found: this script needs a Debian 12 (bookworm) system."

missing=()
for pkg in "${build_deps[@]}"; do
    status="$(dpkg-query -W -f='${db:Status-Abbrev}' "$pkg" 2>/dev/null || true)"
    [[ "$status" == ii* ]] || missing+=("$pkg")
done

if ((${#missing[@]})); then
    if [[ "$(id -u)" == 0 ]]; then
        sudo_cmd=()
    elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
        sudo_cmd=(sudo -n)
    else
        die "missing packages: ${missing[*]}
Run this as root, then run setup again:
  apt-get update && apt-get install -y ${missing[*]}"
    fi
    note "installing: ${missing[*]}"
    if ! "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq ||
        ! "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null; then
        die "installing the build dependencies failed. Run as root and read apt's message:
  apt-get update && apt-get install -y ${missing[*]}"
    fi
fi

# ---------------------------------------------------------------- JUCE
juce_dir="$cache_dir/juce-$juce_version"
stamp="$juce_dir/stamp"

find_in_tree() { # $1: -name pattern, $2: -type
    find "$juce_dir/root" -name "$1" -type "$2" -print -quit 2>/dev/null || true
}

stamp_ok() {
    [[ -f "$stamp" ]] && [[ "$(sed -n 1p "$stamp")" == "$juce_version" ]] &&
        [[ -f "$(sed -n 2p "$stamp")/JUCEUtils.cmake" ]] && [[ -f "$(sed -n 3p "$stamp")/juce_core/juce_core.h" ]]
}

if stamp_ok; then
    exit 0
fi

mkdir -p "$cache_dir"
exec 9>"$cache_dir/.setup.lock"
if command -v flock >/dev/null 2>&1; then
    flock 9
fi
if stamp_ok; then # another run finished while we waited
    exit 0
fi

for tool in dpkg-deb dpkg; do
    command -v "$tool" >/dev/null 2>&1 || die "$tool not found: install the dpkg package (apt-get install dpkg)."
done

# The archive URI comes from the machine's own bookworm entry, so that the same
# mirror (or proxy) serves the trixie packages.
debian_uri() {
    local f uri
    for f in /etc/apt/sources.list.d/*.sources; do
        [[ -f "$f" ]] || continue
        uri="$(awk '
            BEGIN { RS = ""; FS = "\n" }
            {
                uris = ""; ok = 0; deb = 0
                for (i = 1; i <= NF; i++) {
                    line = $i
                    if (line ~ /^[ \t]*#/) continue
                    if (line ~ /^URIs:/)   { sub(/^URIs:[ \t]*/, "", line); uris = line }
                    if (line ~ /^Types:/ && line ~ /[ \t]deb([ \t]|$)/) deb = 1
                    if (line ~ /^Suites:/ && line ~ /[ \t]bookworm([ \t]|$)/) ok = 1
                }
                if (ok && deb && uris != "") { split(uris, u, /[ \t]+/); print u[1]; exit }
            }' "$f")"
        if [[ -n "$uri" ]]; then
            echo "$uri"
            return 0
        fi
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ -f "$f" ]] || continue
        uri="$(awk '
            $1 == "deb" {
                i = 2
                if ($i ~ /^\[/) { while ($i !~ /\]$/ && i < NF) i++; i++ }
                if ($(i + 1) == "bookworm") { print $i; exit }
            }' "$f")"
        if [[ -n "$uri" ]]; then
            echo "$uri"
            return 0
        fi
    done
    return 1
}

uri="$(debian_uri)" || die "no Debian bookworm entry found in /etc/apt/sources.list or /etc/apt/sources.list.d/*.sources, so the archive to take JUCE $juce_version from is unknown. Add the Debian archive for bookworm to apt's sources."

keyring=/usr/share/keyrings/debian-archive-keyring.gpg
[[ -f "$keyring" ]] || die "$keyring is missing: apt-get install debian-archive-keyring"
# The trixie release keys ship in bookworm's keyring from 2023.3+deb12u1 on; apt
# checks the Release signature itself, this only gives a clearer message.
if ! dpkg --compare-versions "$(dpkg-query -W -f='${Version}' debian-archive-keyring 2>/dev/null || echo 0)" ge 2023.3+deb12u1; then
    die "debian-archive-keyring is too old to verify $juce_suite. Update it: apt-get update && apt-get install -y debian-archive-keyring"
fi

apt_dir="$cache_dir/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/etc/preferences.d"
printf 'deb [signed-by=%s] %s %s main\n' "$keyring" "$uri" "$juce_suite" >"$apt_dir/sources.list"
: >"$apt_dir/status"

apt_opts=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=$apt_dir/etc/none"
    -o "Dir::Etc::Preferences=$apt_dir/etc/preferences"
    -o "Dir::Etc::PreferencesParts=$apt_dir/etc/preferences.d"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::State::status=$apt_dir/status"
    -o "Dir::Cache=$apt_dir/cache"
    -o "Acquire::Languages=none"
    -o "APT::Get::List-Cleanup=true"
)
if [[ "$(id -u)" != 0 ]]; then
    apt_opts+=(-o "APT::Sandbox::User=$(id -un)")
fi

note "fetching the $juce_suite package index (private apt state in $apt_dir)"
if ! apt-get "${apt_opts[@]}" -qq update >"$apt_dir/update.log" 2>&1 || grep -qE '^(E:|W: (GPG|The repository|Failed))' "$apt_dir/update.log"; then
    cat "$apt_dir/update.log" >&2
    die "could not fetch or verify the $juce_suite package index from $uri. Check the network and that debian-archive-keyring is current, then run setup again."
fi

work="$(mktemp -d "$cache_dir/.juce-XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/debs" "$work/root"

for pkg in "${juce_packages[@]}"; do
    want="$juce_version"
    if ! apt-cache "${apt_opts[@]}" show "$pkg=$want" >/dev/null 2>&1; then
        # The archive keeps only the newest revision: accept another packaging
        # revision of the same upstream release.
        want="$(apt-cache "${apt_opts[@]}" policy "$pkg" | awk '/Candidate:/ { print $2 }')"
        case "$want" in
            "$juce_upstream"+*) note "$pkg $juce_version is gone from $juce_suite; using $want" ;;
            *) die "$pkg $juce_version (or another $juce_upstream revision) is not in $juce_suite at $uri (found: ${want:-none})." ;;
        esac
    fi
    note "downloading $pkg=$want"
    if ! (cd "$work/debs" && apt-get "${apt_opts[@]}" -qq download "$pkg=$want" >"$work/download.log" 2>&1); then
        cat "$work/download.log" >&2
        die "downloading $pkg=$want failed. Check the network, then run setup again."
    fi
done

for deb in "$work"/debs/*.deb; do
    version="$(dpkg-deb -f "$deb" Version)"
    case "$version" in
        "$juce_upstream"+*) ;;
        *) die "$(basename "$deb") has version $version, expected $juce_version." ;;
    esac
    dpkg -x "$deb" "$work/root"
done

rm -rf "$juce_dir"
mkdir -p "$juce_dir"
mv "$work/root" "$juce_dir/root"
mv "$work/debs" "$juce_dir/debs"
utils="$(find_in_tree JUCEUtils.cmake f)"
core="$(find_in_tree juce_core d)"
[[ -n "$utils" && -f "$(dirname "$utils")/JUCEModuleSupport.cmake" ]] ||
    die "the unpacked JUCE packages hold no JUCEUtils.cmake + JUCEModuleSupport.cmake (looked in $juce_dir/root)."
[[ -n "$core" && -f "$core/juce_core.h" ]] || die "the unpacked JUCE packages hold no juce_core module (looked in $juce_dir/root)."
printf '%s\n%s\n%s\n' "$juce_version" "$(dirname "$utils")" "$(dirname "$core")" >"$stamp"
note "JUCE $juce_version ready in $juce_dir"
