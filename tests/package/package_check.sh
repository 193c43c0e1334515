#!/usr/bin/env bash
# Checks of the Debian package of Tarvek, one step at a time:
#
#   build     builds the package with CPack and unpacks it (dpkg -x)
#   contents  control fields, dependencies, files, menu entry, icons,
#             AppStream data, libraries
#   install   installs it with dpkg into a scratch root and removes it again
#   start     starts the unpacked program, under the offscreen platform and
#             under a virtual X display
#   lintian   runs lintian on it; errors fail
#
# package_check.sh STEP CPACK BUILD_DIR SOURCE_DIR WORK_DIR VERSION
set -euo pipefail

step=$1 cpack=$2 build_dir=$3 source_dir=$4 work=$5 version=$6
deb_dir=$work/deb
root=$work/root
desktop_id=org.example.tarvek
# What the program loads at run time beyond the libraries it links.
runtime_packages=(qt6-translations-l10n fonts-liberation fonts-comic-neue)

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
finish() {
    if ((failures)); then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "$step: all checks passed"
}

the_deb() {
    local debs=("$deb_dir"/tarvek_"$version"_*.deb)
    if ((${#debs[@]} != 1)) || [ ! -f "${debs[0]}" ]; then
        echo "no single package tarvek_${version}_*.deb in $deb_dir" >&2
        exit 1
    fi
    echo "${debs[0]}"
}

# The value of KEY in the [Desktop Entry] group of the installed menu entry.
desktop_value() {
    sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "$root/usr/share/applications/$desktop_id.desktop"
}

# The package that owns the file at PATH; with the merged /usr of Debian 12,
# dpkg may know it under /lib or /usr/lib, as a link or as its target.
package_owning() {
    local real candidate
    real=$(realpath "$1")
    for candidate in "$1" "/usr${1#/usr}" "${1#/usr}" "$real" "${real#/usr}"; do
        if dpkg -S "$candidate" >/dev/null 2>&1; then
            dpkg -S "$candidate" | head -n1 | cut -d: -f1
            return
        fi
    done
}

step_build() {
    rm -rf "$work"
    mkdir -p "$deb_dir" "$root"
    "$cpack" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$deb_dir"
    dpkg-deb -x "$(the_deb)" "$root"
    finish
}

step_contents() {
    local deb
    deb=$(the_deb)

    # Control fields.
    [ "$(dpkg-deb -f "$deb" Package)" = tarvek ] || fail "package name"
    [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version is not $version"
    [ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture"
    [ "$(dpkg-deb -f "$deb" Maintainer)" = "Tarvek Geliştiricileri <tarvek@example.org>" ] || fail "maintainer"
    [ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "section"

    # Dependencies: the run-time packages are named, every library the
    # program links directly comes from a named package, and all of them are
    # satisfied here (a Debian 12 machine), so apt can install the package.
    local depends names
    depends=$(dpkg-deb -f "$deb" Depends)
    names=" $(echo "$depends" | tr ',|' '\n\n' | sed 's/(.*)//; s/:.*//' | xargs) "
    for p in "${runtime_packages[@]}" libqt6core6 libqt6gui6 libqt6widgets6; do
        [[ $names == *" $p "* ]] || fail "Depends lacks $p: $depends"
    done
    local ldd_out
    ldd_out=$(ldd "$root/usr/bin/tarvek")
    if grep -q "not found" <<<"$ldd_out"; then
        fail "missing libraries: $(grep "not found" <<<"$ldd_out")"
    fi
    local lib path owner
    while read -r lib; do
        path=$(awk -v lib="$lib" '$1 == lib && $2 == "=>" { print $3 }' <<<"$ldd_out")
        owner=$(package_owning "$path")
        [ -n "$owner" ] || { fail "no package owns $lib ($path)"; continue; }
        [[ $names == *" $owner "* ]] || fail "$lib comes from $owner, which Depends does not name"
    done < <(readelf -d "$root/usr/bin/tarvek" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p')
    printf 'Source: probe\n\nPackage: probe\nArchitecture: any\n' >"$work/probe.control"
    dpkg-checkbuilddeps -d "$depends" "$work/probe.control" || fail "dependencies not satisfiable here: $depends"

    # The files, and nothing else.
    local expected actual
    expected=$(printf '%s\n' \
        usr/bin/tarvek \
        "usr/share/applications/$desktop_id.desktop" \
        usr/share/doc/tarvek/changelog.gz \
        usr/share/doc/tarvek/copyright \
        usr/share/icons/hicolor/48x48/apps/tarvek.png \
        usr/share/icons/hicolor/64x64/apps/tarvek.png \
        usr/share/icons/hicolor/128x128/apps/tarvek.png \
        usr/share/icons/hicolor/256x256/apps/tarvek.png \
        usr/share/icons/hicolor/scalable/apps/tarvek.svg \
        usr/share/man/man1/tarvek.1.gz \
        "usr/share/metainfo/$desktop_id.metainfo.xml" | sort)
    actual=$(cd "$root" && find . -mindepth 1 \( -type f -o -type l \) | sed 's|^\./||' | sort)
    [ "$expected" = "$actual" ] || fail "file list differs:"$'\n'"$(diff <(echo "$expected") <(echo "$actual") || true)"

    # Icons: each PNG has the size of its folder; the scalable one is SVG.
    local size info
    for size in 48 64 128 256; do
        info=$(file -b "$root/usr/share/icons/hicolor/${size}x$size/apps/tarvek.png")
        [[ $info == "PNG image data, $size x $size, "* ]] || fail "${size}x$size icon is: $info"
    done
    info=$(file -b "$root/usr/share/icons/hicolor/scalable/apps/tarvek.svg")
    [[ $info == SVG* ]] || fail "scalable icon is: $info"

    # The menu entry: valid, starts the installed program by name, shows
    # the installed icon, sits under Education and Math, and sets no
    # working folder, so that the program starts in the home folder.
    desktop-file-validate "$root/usr/share/applications/$desktop_id.desktop" || fail "desktop-file-validate"
    local exec_name
    exec_name=$(desktop_value Exec)
    [ -x "$root/usr/bin/$exec_name" ] || fail "Exec=$exec_name is not the installed program"
    [ -f "$root/usr/share/icons/hicolor/48x48/apps/$(desktop_value Icon).png" ] || fail "Icon=$(desktop_value Icon) not installed"
    [[ ";$(desktop_value Categories)" == *";Education;"* ]] || fail "not under Education"
    [[ ";$(desktop_value Categories)" == *";Math;"* ]] || fail "not under Math"
    [ -z "$(desktop_value Path)" ] || fail "the menu entry sets a working folder: $(desktop_value Path)"
    [ -n "$(desktop_value GenericName)" ] && [ -n "$(desktop_value Comment)" ] || fail "GenericName or Comment missing"

    # AppStream: valid, and pointing at what the package installs.
    local metainfo=$root/usr/share/metainfo/$desktop_id.metainfo.xml
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
    grep -q "<launchable type=\"desktop-id\">$desktop_id.desktop</launchable>" "$metainfo" || fail "launchable is not $desktop_id.desktop"
    grep -q "<binary>$exec_name</binary>" "$metainfo" || fail "provided binary is not $exec_name"
    grep -q "<release version=\"$version\"" "$metainfo" || fail "no release $version in the AppStream data"

    # Installed anywhere, the program needs nothing from the tree it was
    # built in.
    local tree
    for tree in "$build_dir" "$source_dir"; do
        if strings "$root/usr/bin/tarvek" | grep -qF "$tree"; then
            fail "the program names the path $tree"
        fi
    done
    finish
}

step_install() {
    local deb target=$work/dpkg-root
    deb=$(the_deb)
    rm -rf "$target"
    mkdir -p "$target/var/lib/dpkg/info" "$target/var/lib/dpkg/updates"
    touch "$target/var/lib/dpkg/status"
    # The libraries and fonts are this machine's, not the scratch root's.
    local dpkg=(env PATH="/usr/sbin:/sbin:$PATH" dpkg --root="$target" --force-not-root --force-depends)

    "${dpkg[@]}" --install "$deb" || fail "dpkg --install"
    local status
    status=$("${dpkg[@]}" --status tarvek | sed -n 's/^Status: //p')
    [ "$status" = "install ok installed" ] || fail "status after install: $status"
    [ -x "$target/usr/bin/tarvek" ] || fail "program not installed"

    "${dpkg[@]}" --purge tarvek || fail "dpkg --purge"
    local left
    left=$(cd "$target" && find . -mindepth 1 -not -path './var' -not -path './var/lib' -not -path './var/lib/dpkg*')
    [ -z "$left" ] || fail "left after removal:"$'\n'"$left"
    finish
}

# Runs the unpacked program from a fresh folder for a few seconds under
# the platform given; it must still be running when stopped, and must not
# have written into the folder it was started from.
start_offscreen() {
    local start=$work/start-offscreen home=$work/home-offscreen runtime=$work/runtime-offscreen
    rm -rf "$start" "$home" "$runtime"
    mkdir -p "$start" "$home" "$runtime"
    chmod 700 "$runtime"
    local rc=0
    (cd "$start" && HOME=$home XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=offscreen \
        timeout -k 5 5 "$root/usr/bin/tarvek") || rc=$?
    [ "$rc" -eq 124 ] || fail "under offscreen the program ended by itself (exit status $rc)"
    [ -z "$(ls -A "$start")" ] || fail "the program wrote into its start folder at start: $(ls -A "$start")"
}

# Under a virtual X display: the windows carry the program's icon and the
# window class the menu entry names, so desktops show them with it.
start_x11() {
    local home=$work/home-x11 runtime=$work/runtime-x11
    rm -rf "$home" "$runtime"
    mkdir -p "$home" "$runtime"
    chmod 700 "$runtime"
    local xvfb_pid program_pid display_fifo=$work/display-x11
    rm -f "$display_fifo"
    mkfifo "$display_fifo"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$display_fifo" >/dev/null 2>&1 &
    xvfb_pid=$!
    local display
    read -r -t 20 display <"$display_fifo" || true
    if [ -z "$display" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        fail "Xvfb did not start"
        return
    fi
    (cd "$home" && DISPLAY=:$display HOME=$home XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb \
        exec "$root/usr/bin/tarvek") >/dev/null 2>&1 &
    program_pid=$!
    local window=""
    window=$(DISPLAY=:$display timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" 2>/dev/null | head -n1) || true
    if [ -z "$window" ]; then
        fail "no window of the program appeared under X"
    else
        local wm_class icon
        wm_class=$(DISPLAY=:$display xprop -id "$window" WM_CLASS)
        [[ $wm_class == *"\"$(desktop_value StartupWMClass)\""* ]] || fail "window class $wm_class is not the menu entry's"
        icon=$(DISPLAY=:$display xprop -id "$window" _NET_WM_ICON | head -c 200)
        [[ $icon == *"Icon ("* ]] || fail "the window carries no icon: $icon"
    fi
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
}

step_start() {
    start_offscreen
    start_x11
    finish
}

step_lintian() {
    local deb
    deb=$(the_deb)
    lintian --fail-on error --display-level ">=info" "$deb" || fail "lintian reports errors"
    finish
}

case $step in
build | contents | install | start | lintian) "step_$step" ;;
*)
    echo "unknown step $step" >&2
    exit 2
    ;;
esac
