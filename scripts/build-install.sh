#!/usr/bin/env bash
# Builds the VST3 and the user guides in Release; installs "R958 Zerafine.vst3" into ~/.vst3 and
# the guides into "Kestrine Tavrel/R958 Zerafine/User Guides" of the documents folder.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

"$repo_root/scripts/setup.sh"

build_dir="$repo_root/build/release"
mkdir -p "$repo_root/build"
step "configure $build_dir"
configure "$build_dir" -DCMAKE_BUILD_TYPE=Release

step "build the VST3 and the user guides"
cmake --build "$build_dir" --target R958Zerafine_VST3 r958_user_guides -j "$njobs"

dest="${HOME:?HOME is not set}/.vst3"
mkdir -p "$dest"
rm -rf "$dest/R958 Zerafine.vst3"
cmake --install "$build_dir" --prefix "$dest" >/dev/null
[[ -f "$dest/R958 Zerafine.vst3/Contents/x86_64-linux/R958 Zerafine.so" ]] || {
    echo "build-install.sh: the bundle did not arrive in $dest" >&2
    exit 1
}
echo "installed: $dest/R958 Zerafine.vst3"

# The documents folder as the plug-in finds it: XDG_DOCUMENTS_DIR of ~/.config/user-dirs.dirs when
# that folder exists, else ~/Documents.
documents_folder() {
    local line dir
    if [[ -f "$HOME/.config/user-dirs.dirs" ]]; then
        while IFS= read -r line; do
            line="${line#"${line%%[![:space:]]*}"}"
            [[ "$line" == XDG_DOCUMENTS_DIR* ]] || continue
            dir="${line#*=}"
            dir="${dir//\$HOME/$HOME}"
            dir="${dir#\"}"
            dir="${dir%\"}"
            if [[ -d "$dir" ]]; then
                echo "$dir"
                return
            fi
        done <"$HOME/.config/user-dirs.dirs"
    fi
    echo "$HOME/Documents"
}

guides_dest="$(documents_folder)/Kestrine Tavrel/R958 Zerafine/User Guides"
mkdir -p "$guides_dest"
shopt -s nullglob
guides=("$build_dir/guides/"*.pdf)
shopt -u nullglob
((${#guides[@]} == 6)) || {
    echo "build-install.sh: expected 6 user guides in $build_dir/guides, found ${#guides[@]}" >&2
    exit 1
}
cp -f "${guides[@]}" "$guides_dest/"
echo "installed: ${#guides[@]} user guides in $guides_dest"
