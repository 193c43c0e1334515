#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts or stops the CUPS server of the printing tests: a server of its own
# (own folders, own socket, so that it meets no other server on the machine)
# with the cups-pdf printer "PDF" as its default destination. It also leaves
# in FOLDER/ppd the drivers of two printers that the tests add when they
# need them, whose every job ends while the server takes it, before
# anything prints: with aborts-every-job.ppd the server aborts the job (its
# only filter takes no document larger than one byte), with
# stops-every-job.ppd it stops the job (its only filter is not installed).
# The print filters run as the user lp, which must reach the server's own
# folders and the documents spooled there; a build tree in a home folder
# that others may not enter (root's, on a fresh Debian) would make every
# job fail. Those folders are made afresh under /tmp; FOLDER keeps the
# configuration, the logs, the socket's name and where the rest is.
#   test_cups_server.sh start FOLDER   -- writes FOLDER/cupsd.pid, or
#                                         FOLDER/unavailable with the reason
#   test_cups_server.sh stop FOLDER
#   test_cups_server.sh reset FOLDER   -- undoes what a test changed: the
#       server runs (started again if it was stopped, woken if it was
#       frozen), "PDF" is its only queue and its default, takes jobs and is
#       enabled, and no job is pending
set -u
action=$1
dir=$2
export CUPS_SERVER="$dir/cups.sock"

stop() {
  if [ -f "$dir/cupsd.pid" ]; then
    pid=$(cat "$dir/cupsd.pid")
    kill "$pid" 2>/dev/null
    kill -CONT "$pid" 2>/dev/null
    i=0
    while kill -0 "$pid" 2>/dev/null && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
    kill -9 "$pid" 2>/dev/null
    rm -f "$dir/cupsd.pid"
  fi
  if [ -f "$dir/server-folder" ]; then
    case $(cat "$dir/server-folder") in
      /tmp/tarvek-test-cups.*) rm -rf "$(cat "$dir/server-folder")" ;;
    esac
    rm -f "$dir/server-folder"
  fi
}

unavailable() {
  echo "$1" > "$dir/unavailable"
  echo "Test printer unavailable: $1"
  exit 0
}

# Adds the printer "PDF" and makes it the default. A server that has just
# started may still turn administration away: try for a few seconds before
# giving up.
add_pdf_printer() {
  i=0
  until lpadmin -p PDF -E -v cups-pdf:/ -P "$dir/ppd/PDF-with-margins.ppd" 2>"$dir/log/lpadmin.err" &&
        lpadmin -d PDF 2>>"$dir/log/lpadmin.err"; do
    i=$((i + 1))
    if [ $i -gt 50 ]; then
      stop
      unavailable "the PDF printer could not be set up: $(tr '\n' ' ' < "$dir/log/lpadmin.err")"
    fi
    sleep 0.1
  done
}

running() {
  [ -f "$dir/cupsd.pid" ] && kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null
}

if [ "$action" = stop ]; then
  stop
  exit 0
fi

if [ "$action" = reset ] && running; then
  kill -CONT "$(cat "$dir/cupsd.pid")"
  i=0
  until lpstat -r >/dev/null 2>&1; do
    i=$((i + 1))
    [ $i -gt 100 ] && { echo "the test CUPS server does not answer" >&2; exit 1; }
    sleep 0.1
  done
  cancel -a 2>/dev/null
  for queue in $(lpstat -e); do
    [ "$queue" = PDF ] || lpadmin -x "$queue"
  done
  lpstat -e | grep -qx PDF || add_pdf_printer
  cupsenable PDF && cupsaccept PDF && lpadmin -d PDF
  exit
fi

mkdir -p "$dir"
stop
rm -rf "$dir/log" "$dir/ppd" "$dir/unavailable" "$dir/cups.sock"
[ "$(id -u)" -eq 0 ] || unavailable "the cups-pdf printer needs a CUPS server started by root"
[ -x /usr/sbin/cupsd ] || unavailable "/usr/sbin/cupsd is not installed"
[ -x /usr/lib/cups/backend/cups-pdf ] || unavailable "printer-driver-cups-pdf is not installed"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -f "$ppd" ] || unavailable "$ppd is missing"
mkdir -p "$dir/log" "$dir/ppd"
server=$(mktemp -d /tmp/tarvek-test-cups.XXXXXX) || unavailable "no folder for the server could be made in /tmp"
echo "$server" > "$dir/server-folder"
chmod 755 "$server"
mkdir -p "$server/spool" "$server/cache" "$server/state"
ln -s "$server/cups.sock" "$dir/cups.sock"

cat > "$dir/cups-files.conf" <<CONF
ServerRoot $server
RequestRoot $server/spool
CacheDir $server/cache
StateDir $server/state
ServerBin /usr/lib/cups
DataDir /usr/share/cups
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
SystemGroup root
User lp
Group lp
CONF
cat > "$dir/cupsd.conf" <<CONF
Listen $server/cups.sock
LogLevel warn
Browsing Off
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
CONF
# cups-pdf names its files after the job number, and the test servers of
# every build tree on the machine write into the same folder, often
# started in the same second: start at a random number, far from the
# numbers of any other server, so that the tests find their own files.
echo "NextJobId $(( $(od -An -N4 -tu4 /dev/urandom) % 2000000000 + 1000 ))" > "$server/cache/job.cache"

/usr/sbin/cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" </dev/null >"$dir/log/cupsd.out" 2>&1 &
echo $! > "$dir/cupsd.pid"
i=0
until lpstat -r >/dev/null 2>&1; do
  i=$((i + 1))
  if [ $i -gt 100 ] || ! kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null; then
    stop
    unavailable "cupsd did not start: $(tail -n 3 "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null | tr '\n' ' ')"
  fi
  sleep 0.1
done
# Real printers cannot print to the paper's edge: give the PDF printer the
# margins of one (a sixth of an inch), so that the tests see the program
# print the whole sheet all the same.
awk '/^\*ImageableArea / && match($0, /"0 0 [0-9.]+ [0-9.]+"/) {
       split(substr($0, RSTART + 1, RLENGTH - 2), a, " ")
       $0 = substr($0, 1, RSTART - 1) "\"12 12 " (a[3] - 12) " " (a[4] - 12) "\"" }
     { print }' "$ppd" > "$dir/ppd/PDF-with-margins.ppd"
# Both are decided by the server as soon as the document is complete, so
# that a program which asks at once what became of its job hears it.
{ cat "$dir/ppd/PDF-with-margins.ppd"
  echo '*cupsFilter2: "application/pdf application/vnd.cups-pdf 0 maxsize(1) -"'
} > "$dir/ppd/aborts-every-job.ppd"
{ cat "$dir/ppd/PDF-with-margins.ppd"
  echo "*cupsFilter2: \"application/pdf application/vnd.cups-pdf 0 $dir/filter-not-installed\""
} > "$dir/ppd/stops-every-job.ppd"
add_pdf_printer
echo "Test CUPS server running, PID $(cat "$dir/cupsd.pid"), socket $CUPS_SERVER"
