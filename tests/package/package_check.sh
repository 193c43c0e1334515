#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of the Debian package of Tarvek, one step at a time:
#
#   build     builds the package with CPack and unpacks it (dpkg -x)
#   contents  control fields, dependencies, files, menu entry, icons,
#             AppStream data, libraries
#   install   installs it with dpkg into a scratch root and removes it again
#   start     starts the unpacked program, under the offscreen platform and
#             under a virtual X display
#   print     prints a fraction sheet with it on a CUPS server of its own
#             (as root only; 77, skipped, otherwise)
#   lintian   runs lintian on it; errors fail
#   copyright lintian reads the copyright file in the machine-readable
#             format; any error or warning about it fails
#
# package_check.sh STEP CPACK BUILD_DIR SOURCE_DIR WORK_DIR VERSION
set -euo pipefail

step=$1 cpack=$2 build_dir=$3 source_dir=$4 work=$5 version=$6
deb_dir=$work/deb
root=$work/root
desktop_id=org.example.tarvek
# What the program loads at run time beyond the libraries it links.
runtime_packages=(qt6-translations-l10n fonts-liberation fonts-comic-neue fonts-quicksand fonts-inconsolata)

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
    for p in "${runtime_packages[@]}" libqt6core6 libqt6gui6 libqt6widgets6 libcups2 libjpeg62-turbo; do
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
    mkdir -p "$target/var/lib/dpkg/info" "$target/var/lib/dpkg/updates" "$target/var/log"
    touch "$target/var/lib/dpkg/status"
    # The libraries and fonts are this machine's, not the scratch root's.
    local dpkg=(env PATH="/usr/sbin:/sbin:$PATH" dpkg --root="$target" --log="$target/var/log/dpkg.log"
        --force-not-root --force-depends)

    "${dpkg[@]}" --install "$deb" || fail "dpkg --install"
    local status
    status=$("${dpkg[@]}" --status tarvek | sed -n 's/^Status: //p')
    [ "$status" = "install ok installed" ] || fail "status after install: $status"
    [ -x "$target/usr/bin/tarvek" ] || fail "program not installed"

    "${dpkg[@]}" --purge tarvek || fail "dpkg --purge"
    local left
    left=$(cd "$target" && find . -mindepth 1 -not -path './var' -not -path './var/lib' -not -path './var/lib/dpkg*' \
        -not -path './var/log*')
    [ -z "$left" ] || fail "left after removal:"$'\n'"$left"
    finish
}

# Processes started by a step, stopped (last first) when it ends.
started=()
stop_started() {
    local i
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        kill "${started[i]}" 2>/dev/null || true
        wait "${started[i]}" 2>/dev/null || true
    done
}
trap stop_started EXIT

# A fresh folder NAME under the work folder, or with "private" one only
# its owner may enter (for XDG_RUNTIME_DIR).
fresh_folder() {
    rm -rf "${work:?}/$1"
    mkdir -p "$work/$1"
    if [ "${2:-}" = private ]; then chmod 700 "$work/$1"; fi
    echo "$work/$1"
}

# Starts a virtual X display on a free number; sets display.
start_xvfb() {
    local fifo=$work/display-$1
    rm -f "$fifo"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    started+=($!)
    display=""
    read -r -t 60 display <"$fifo" || true
    [ -n "$display" ] || { fail "Xvfb did not start"; finish; }
    display=:$display
}

# The first visible window whose caption matches the pattern, waiting up
# to 20 s for it.
window_named() {
    DISPLAY=$display timeout 60 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n1 || true
}

# Runs the unpacked program from a fresh folder for a few seconds under the
# offscreen platform: it must still be running when stopped, and must not
# have written into the folder it was started from.
start_offscreen() {
    local start home runtime rc=0
    start=$(fresh_folder start-offscreen)
    home=$(fresh_folder home-offscreen)
    runtime=$(fresh_folder runtime-offscreen private)
    (cd "$start" && HOME=$home XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=offscreen \
        timeout -k 5 5 "$root/usr/bin/tarvek") || rc=$?
    [ "$rc" -eq 124 ] || fail "under offscreen the program ended by itself (exit status $rc)"
    [ -z "$(ls -A "$start")" ] || fail "the program wrote into its start folder at start: $(ls -A "$start")"
}

# Under a virtual X display: the windows carry the program's icon and the
# window class the menu entry names, so desktops show them with it.
start_x11() {
    local home runtime
    home=$(fresh_folder home-x11)
    runtime=$(fresh_folder runtime-x11 private)
    start_xvfb x11
    (cd "$home" && DISPLAY=$display HOME=$home XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb \
        exec "$root/usr/bin/tarvek") >/dev/null 2>&1 &
    started+=($!)
    local window
    window=$(DISPLAY=$display timeout 60 xdotool search --sync --onlyvisible --pid "${started[-1]}" 2>/dev/null | head -n1) || true
    if [ -z "$window" ]; then
        fail "no window of the program appeared under X"
        return
    fi
    local wm_class icon
    wm_class=$(DISPLAY=$display xprop -id "$window" WM_CLASS)
    [[ $wm_class == *"\"$(desktop_value StartupWMClass)\""* ]] || fail "window class $wm_class is not the menu entry's"
    # Read whole: cut short by a pipe, xprop could die of SIGPIPE and, under
    # pipefail, end the check without a word.
    icon=$(DISPLAY=$display xprop -id "$window" _NET_WM_ICON)
    [[ $icon == *"Icon ("* ]] || fail "the window carries no icon: ${icon:0:200}"
}

step_start() {
    start_offscreen
    start_x11
    finish
}

# A CUPS server of the test's own, on a socket in the work folder, with one
# default queue whose backend keeps every job's data as a file in
# $cups/out; sets cups.
start_cups() {
    cups=$(fresh_folder cups)
    mkdir -p "$cups"/{spool,cache,state,log,tmp,ppd,out,bin/backend}
    ln -s /usr/lib/cups/daemon "$cups/bin/daemon"
    ln -s /usr/lib/cups/filter "$cups/bin/filter"
    cat >"$cups/bin/backend/keep" <<BACKEND
#!/bin/sh
if [ \$# -eq 0 ]; then echo 'direct keep "Unknown" "Keep"'; exit 0; fi
cat "\${6:--}" >"$cups/out/job-\$1"
BACKEND
    chmod 700 "$cups/bin/backend/keep"
    cat >"$cups/cupsd.conf" <<CONF
Listen $cups/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
<Location />
  Order deny,allow
</Location>
CONF
    cat >"$cups/cups-files.conf" <<CONF
ServerRoot $cups
ServerBin $cups/bin
RequestRoot $cups/spool
CacheDir $cups/cache
StateDir $cups/state
TempDir $cups/tmp
ErrorLog $cups/log/error_log
AccessLog $cups/log/access_log
PageLog $cups/log/page_log
SystemGroup root
CONF
    /usr/sbin/cupsd -f -c "$cups/cupsd.conf" -s "$cups/cups-files.conf" &
    started+=($!)
    export CUPS_SERVER=$cups/cups.sock
    local i
    for ((i = 0; i < 100; i++)); do
        lpstat -r >/dev/null 2>&1 && break
        sleep 0.1
    done
    # A server that has just started may still turn administration away.
    for ((i = 0; i < 50; i++)); do
        lpadmin -p Tarvek -E -v keep:/ -m raw 2>/dev/null && lpadmin -d Tarvek 2>/dev/null && return
        sleep 0.1
    done
    fail "no default test printer"
    finish
}

# Clicks at X, Y inside WINDOW, and lets the program answer.
click_in() {
    DISPLAY=$display xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 1
}

# Picks the first entry of the drop-down list at X, Y inside WINDOW.
pick_first() {
    click_in "$@"
    DISPLAY=$display xdotool key Down
    sleep 0.5
    DISPLAY=$display xdotool key Return
    sleep 1
}

# The teacher's way to a printed sheet, with the installed program started
# as from the menu (in the home folder): the fraction window, its three
# lists, "Yeni Hazırla", "Yazdır". One A4 page must reach the default
# printer, with the header and footer pictures and the pupil line on it.
step_print() {
    if [ "$(id -u)" -ne 0 ]; then
        echo "print: the test's own CUPS server needs root; skipped"
        exit 77
    fi
    start_cups
    local home runtime
    home=$(fresh_folder home-print)
    runtime=$(fresh_folder runtime-print private)
    start_xvfb print
    (cd "$home" && DISPLAY=$display HOME=$home XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb \
        exec "$root/usr/bin/tarvek") >"$work/print.log" 2>&1 &
    started+=($!)

    # The update reminder comes first; then the launcher.
    local reminder launcher fractions
    reminder=$(window_named '^Tarvek$')
    [ -z "$reminder" ] || DISPLAY=$display xdotool windowfocus --sync "$reminder" key Return
    launcher=$(window_named '^Tarvek [0-9]')
    [ -n "$launcher" ] || { fail "no launcher"; finish; }
    click_in "$launcher" 56 116 # "Kesirler"
    fractions=$(window_named '^Tarvek Kesir$')
    [ -n "$fractions" ] || { fail "no fraction window"; finish; }
    pick_first "$fractions" 123 58  # İşlem
    pick_first "$fractions" 123 82  # Tam/Basit
    pick_first "$fractions" 123 106 # Payda
    click_in "$fractions" 42 188    # "Yeni Hazırla"
    click_in "$fractions" 168 188   # "Yazdır"

    local job="" i
    for ((i = 0; i < 300; i++)); do
        job=$(find "$cups/out" -type f -size +0 | head -n1)
        [ -n "$job" ] && [ -z "$(lpstat -o Tarvek 2>/dev/null)" ] && break
        sleep 0.1
    done
    if [ -z "$job" ]; then
        DISPLAY=$display import -window root "$work/print-screen.png" 2>/dev/null || true
        fail "no print job arrived; the screen is in $work/print-screen.png"
        finish
    fi
    [ "$(find "$cups/out" -type f | wc -l)" -eq 1 ] || fail "more than one print job"
    local info images text
    info=$(pdfinfo "$job" 2>&1) || fail "the job is not a PDF: $(file -b "$job")"
    [[ $info == *"Pages:"*" 1"$'\n'* ]] || fail "not one page: $info"
    [[ $info == *"(A4)"* ]] || fail "not on A4: $info"
    images=$(pdfimages -list "$job" | tail -n +3 | wc -l)
    [ "$images" -eq 2 ] || fail "$images pictures on the page, not the header and the footer"
    text=$(pdftotext "$job" -)
    [[ $text == *"Adı Soyadı"* ]] || fail "no pupil line on the page"
    finish
}

step_lintian() {
    local deb
    deb=$(the_deb)
    lintian --fail-on error --display-level ">=info" "$deb" || fail "lintian reports errors"
    finish
}

# lintian checks a copyright file against the machine-readable format (its
# syntax, the licence of every Files paragraph, every pattern matching a
# file) only in a source package: the program's sources, with just enough
# of a debian/ folder around the package's copyright file.
step_copyright() {
    local tree=$work/source/tarvek-$version out
    rm -rf "$work/source"
    mkdir -p "$tree"
    tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$tree" -xf -
    mkdir -p "$tree/debian/source"
    cp "$source_dir/packaging/copyright" "$tree/debian/copyright"
    echo "3.0 (native)" >"$tree/debian/source/format"
    printf 'Source: tarvek\nMaintainer: Tarvek Geliştiricileri <tarvek@example.org>\n\nPackage: tarvek\nArchitecture: any\nDescription: x\n x\n' \
        >"$tree/debian/control"
    printf 'tarvek (%s) unstable; urgency=medium\n\n  * x\n\n -- Tarvek Geliştiricileri <tarvek@example.org>  Tue, 22 Dec 2026 00:00:00 +0000\n' \
        "$version" >"$tree/debian/changelog"
    printf '#!/usr/bin/make -f\n%%:\n\ttrue\n' >"$tree/debian/rules"
    chmod +x "$tree/debian/rules"
    (cd "$work/source" && dpkg-source -b "tarvek-$version" >/dev/null) || {
        fail "dpkg-source cannot make the source package"
        finish
    }
    out=$(lintian --display-level ">=warning" "$work/source/tarvek_$version.dsc" 2>&1 |
        grep -E '^[EW]: .*(copyright|dep5)' || true)
    [ -z "$out" ] || fail "lintian on the copyright file:"$'\n'"$out"
    finish
}

case $step in
build | contents | install | start | print | lintian | copyright) "step_$step" ;;
*)
    echo "unknown step $step" >&2
    exit 2
    ;;
esac
