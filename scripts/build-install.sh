#!/usr/bin/env bash
# Builds the VST3 in Release and installs "R958 Zerafine.vst3" into ~/.vst3.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

"$repo_root/scripts/setup.sh"

build_dir="$repo_root/build/release"
mkdir -p "$repo_root/build"
step "configure $build_dir"
configure "$build_dir" -DCMAKE_BUILD_TYPE=Release

step "build the VST3"
cmake --build "$build_dir" --target R958Zerafine_VST3 -j "$njobs"

dest="${HOME:?HOME is not set}/.vst3"
mkdir -p "$dest"
rm -rf "$dest/R958 Zerafine.vst3"
cmake --install "$build_dir" --prefix "$dest" >/dev/null
[[ -f "$dest/R958 Zerafine.vst3/Contents/x86_64-linux/R958 Zerafine.so" ]] || {
    echo "build-install.sh: the bundle did not arrive in $dest" >&2
    exit 1
}
echo "installed: $dest/R958 Zerafine.vst3"
