# Sourced by the scripts: where the project is, and the Debian 12 packages that each job needs.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

build_packages=(cmake ninja-build g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix googletest)
wine_packages=(wine wine64 wine32:i386 xvfb xauth fonts-liberation g++-mingw-w64-x86-64-posix)
test_packages=(g++ clang libclang-rt-14-dev clang-format python3)

say() { printf '== %s\n' "$*" >&2; }

fail() {
    printf '%s: %s\n' "${0##*/}" "$*" >&2
    exit 1
}

is_installed() { [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$1" 2>/dev/null) == installed* ]]; }

# Installs those of the named packages that are missing.
need_packages() {
    command -v dpkg-query >/dev/null || fail "this needs Debian 12"
    local package missing=()
    for package in $(printf '%s\n' "$@" | sort -u); do is_installed "$package" || missing+=("$package"); done
    ((${#missing[@]})) || return 0

    local install="apt-get update -qq && apt-get install -y -qq --no-install-recommends ${missing[*]}"
    [[ ${missing[*]} != *:i386* ]] || install="dpkg --add-architecture i386 && $install"

    local as_root=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null && { sudo -n true 2>/dev/null || sudo -v; } ||
            fail "packages are missing. Install them as root, then try again:"$'\n'"  $install"
        as_root=(sudo)
    fi
    say "Installing ${missing[*]}"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive sh -c "$install" >&2 || fail "could not install ${missing[*]}"
}

# Starts the script again, with these arguments, without address randomisation where the system allows that. Debian's
# Wine has no preloader to reserve its fixed addresses, so about one start in a thousand would find the heap on them;
# and the sanitizers of these compilers cannot cope with the wider randomisation of some kernels.
restart_with_fixed_layout() {
    if [[ ! ${QM_FIXED_LAYOUT:-} ]] && setarch --addr-no-randomize true 2>/dev/null; then
        QM_FIXED_LAYOUT=1 exec setarch --addr-no-randomize "$BASH" "$0" "$@"
    fi
}

# build_preset <preset> [<target>...]
build_preset() {
    local preset=$1
    shift
    say "Building $preset"
    (
        cd "$root"
        [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --no-warn-unused-cli >/dev/null || exit
        cmake --build --preset "$preset" ${1:+--target "$@"}
    )
}
