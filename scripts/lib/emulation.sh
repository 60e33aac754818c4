# Sourced by scripts/wine: runs Wine's 32-bit half under qemu-i386, for kernels that cannot run i386 code.

needs_emulation() { [[ ${QM_EMULATE:-0} != 0 ]] || ! /lib/ld-linux.so.2 --version &>/dev/null; }

# Debian 12's own qemu 7.2 hands one thread another's data, so take the one from backports. It is a single static
# file, fetched with a private package list: the machine's own sources stay as they are.
fetch_qemu() {
    local target=$1 work=$1.download mirror
    say "Fetching qemu-i386"
    rm -rf "$work"
    mkdir -p "$work/lists/partial" "$work/cache"
    mirror=$(apt-get indextargets --no-release-info --format '$(REPO_URI)' 'Release: bookworm' | sed -n 1p)
    [[ $mirror ]] || fail "found no Debian 12 mirror among this machine's package sources"
    echo "deb [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror bookworm-backports main" \
        >"$work/sources.list"
    local apt=(apt-get -qq -o "Dir::Etc::SourceList=$work/sources.list" -o Dir::Etc::SourceParts=-
        -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache" -o "APT::Sandbox::User=$(id -un)")
    (cd "$work" && "${apt[@]}" update && "${apt[@]}" download qemu-user/bookworm-backports) >&2 ||
        fail "could not download qemu-user from bookworm-backports"
    dpkg-deb --fsys-tarfile "$work"/qemu-user_*.deb | tar -x -C "$work" ./usr/bin/qemu-i386
    mv "$work/usr/bin/qemu-i386" "$target"
    rm -rf "$work"
}

# Wine starts the 32-bit loader that lies beside the running 64-bit one. So lay out a private Wine under $1 whose
# 32-bit loader is a script that calls the emulator.
make_emulating_wine() {
    local top=$1 loaders=$1/lib/wine
    mkdir -p "$loaders"
    [[ -x $loaders/qemu-i386 ]] || fetch_qemu "$loaders/qemu-i386"
    cp /usr/lib/wine/wine "$loaders/wine-i386"
    ln -sfn /usr/lib/wine/wineserver "$loaders/wineserver"
    ln -sfn /usr/lib/x86_64-linux-gnu "$top/lib/x86_64-linux-gnu"
    ln -sfn /usr/lib/i386-linux-gnu "$top/lib/i386-linux-gnu"
    ln -sfn /usr/share "$top/share"
    cat >"$loaders/wine" <<'LOADER'
#!/bin/sh
WINELOADERNOEXEC=1 exec "${0%/*}/qemu-i386" "${0%/*}/wine-i386" "$@"
LOADER
    chmod +x "$loaders/wine"
    # Last, since it marks the folder as complete.
    cp /usr/lib/wine/wine64 "$loaders/wine64"
}
