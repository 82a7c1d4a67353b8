# Shared by build-install.sh and run-tests.sh (sourced, not run).

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
njobs="$(nproc 2>/dev/null || echo 4)"

generator_args=()
if command -v ninja >/dev/null 2>&1; then
    generator_args=(-G Ninja)
fi

launcher_args=()
if command -v ccache >/dev/null 2>&1 && [[ "${R958_NO_CCACHE:-0}" != 1 ]]; then
    launcher_args=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

# configure <build dir> [cmake args...]; reuses an existing build dir of the same generator.
configure() {
    local dir="$1"
    shift
    local gen_args=("${generator_args[@]}")
    if [[ -f "$dir/CMakeCache.txt" ]]; then
        gen_args=() # keep whatever generator the folder was made with
    fi
    cmake -S "$repo_root" -B "$dir" "${gen_args[@]}" "${launcher_args[@]}" "$@" >"$dir.configure.log" 2>&1 || {
        cat "$dir.configure.log" >&2
        echo "configuring $dir failed" >&2
        return 1
    }
}

step() {
    printf '\n==== %s\n' "$*"
}
