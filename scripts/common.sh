# Shared by the scripts beside it: packages, the build, the Wine prefix and a virtual display.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build

# The prefix is the checkout's own, so the user's is left alone and two checkouts can run at once.
export WINEPREFIX=$build/wine WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe="
export LC_ALL=C.UTF-8

install_packages() {
    local package missing=() sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" dpkg --add-architecture i386
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        -o DPkg::Lock::Timeout=600 "${missing[@]}" >/dev/null
}

configure() {
    install_packages cmake ninja-build g++-mingw-w64-i686-posix googletest libboost1.81-dev nlohmann-json3-dev \
        wine wine32:i386 xvfb xdotool fonts-wine fonts-liberation fonts-unifont
    [[ -f $build/build.ninja ]] || (cd "$root" && cmake --preset default >/dev/null)
}

# Builds the given targets, or all.
build_targets() {
    configure
    cmake --build "$build" ${1:+--target} "$@"
}

# Ends with the script, together with everything that Wine runs on it.
start_virtual_display() {
    local pipe=$build/display.$$ number
    mkfifo "$pipe"
    Xvfb -displayfd 3 -screen 0 "${1:-1920x1200}x24" -nolisten tcp -noreset 3>"$pipe" >/dev/null 2>&1 &
    display_process=$!
    read -r number <"$pipe"
    rm "$pipe"
    export DISPLAY=:$number
    trap 'wineserver --kill 2>/dev/null || true; kill "$display_process"' EXIT
}

# Some virtual machines' kernels cannot run 32-bit programs. There Wine's loader runs under QEMU, and its server, from
# the 64-bit package, natively.
choose_wine() {
    if ! /usr/lib/wine/wine --version >/dev/null 2>&1; then
        echo "This kernel cannot run 32-bit programs: Wine runs under emulation, several times slower."
        install_packages qemu-user wine64 gcc
        gcc -m32 -O2 -shared -fPIC -nostdlib -fno-stack-protector "$root/scripts/emulated/shim.c" -o "$build/emulation_shim.so"
        export PATH=$root/scripts/emulated:$PATH
    fi
}

prepare_wine() {
    choose_wine
    if [[ ! -f $WINEPREFIX/ready ]]; then
        echo "Making the Wine prefix in $WINEPREFIX"
        wine wineboot --init >/dev/null 2>&1
        # A crash ends the program instead of waiting in a dialog.
        wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null
        # Wine draws caption buttons with this font, which Debian keeps where Wine does not look.
        cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
        wineserver --wait
        touch "$WINEPREFIX/ready"
    fi
    link_fonts
}

# Place names come in every script, and the interface fonts cover few. The faces that windows ask for are missing, so
# Wine draws with the first font of their link, the one it fell back on before, and takes from the fonts linked to that
# what it lacks. Unifont draws every script from one file. A prefix made before gets the links too: the marker holds
# the links that the prefix has.
link_fonts() {
    local key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink'
    local latin='LiberationSans-Regular.ttf,Liberation Sans' everything='unifont.otf,Unifont'
    local -A links=([Tahoma]="$latin\0$everything" [Microsoft Sans Serif]="$latin\0$everything"
        [MS UI Gothic]="$latin\0$everything" [Liberation Sans]=$everything)
    local marker=$WINEPREFIX/fonts-linked wanted face
    wanted=$(for face in "${!links[@]}"; do echo "$face=${links[$face]}"; done | sort)
    [[ -f $marker && $(<"$marker") == "$wanted" ]] && return
    for face in "${!links[@]}"; do
        wine reg add "$key" /v "$face" /t REG_MULTI_SZ /d "${links[$face]}" /f >/dev/null </dev/null
    done
    wineserver --wait
    echo "$wanted" >"$marker"
}

# A virtual display has no window manager, for which Wine would wait two seconds whenever it hides a window.
describe_display() {
    local managed=Y
    [[ -z ${display_process:-} ]] || managed=N
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d $managed /f >/dev/null 2>&1 </dev/null
}

# For a series of programs: the server stays between them, and none inherits the output of its services.
start_wine() {
    prepare_wine
    # One that an interrupted run has left is bound to a display that is gone.
    wineserver --kill 2>/dev/null || true
    wineserver --wait
    wineserver --persistent >/dev/null 2>&1
    describe_display
}
