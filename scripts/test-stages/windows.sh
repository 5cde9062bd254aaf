#!/usr/bin/env bash
# The Windows build: cross-builds torvane-cli.exe and the test-only stand-in ifd2f60.dll for
# 32-bit Windows, runs them under Wine on the samples and expects what the Linux build gives:
# the same log (CR LF read as LF), the same exit status and the same module files.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/ensure-packages.sh

root=$PWD
# Both may be overridden, to run this stage beside another build.
work=${TORVANE_WINDOWS_BUILD_DIR:-$root/build-windows}
linux_cli=${TORVANE_LINUX_CLI:-$root/build/src/cli/torvane-cli}
cross=$work/cross

# wine32 is an i386 package: the architecture comes first, then a fresh package list.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  torvane_sudo dpkg --add-architecture i386
  torvane_apt_updated=no
fi
ensure_packages g++-mingw-w64-i686-posix dpkg-dev wine wine32:i386
# The desktop program's windows on an X server, with the fonts its templates name; xwd and
# ImageMagick turn the screen into a PNG.
ensure_packages fonts-wine xvfb xauth x11-apps imagemagick python3
# The desktop program's tests build GoogleTest from its source for the cross toolchain; CPack
# builds the installer with NSIS.
ensure_packages googletest nsis

# pugixml.cpp for the stand-in's module store comes from Debian's source package, since no
# MinGW build of it is packaged. The source entries mirror the binary ones: same archives,
# suites, components and keys.
add_deb_src_entries() {
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      torvane_sudo tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
  else
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | torvane_sudo tee /etc/apt/sources.list.d/debian-src.list >/dev/null
  fi
  torvane_sudo apt-get update -qq
}
fetch_pugixml_source() {
  apt-get source --print-uris -qq pugixml >/dev/null 2>&1 || add_deb_src_entries
  mkdir -p "$work/pugixml"
  (cd "$work/pugixml" && apt-get source -qq pugixml >source.log 2>&1) || cat "$work/pugixml/source.log" >&2
}
pugixml_source() { compgen -G "$work/pugixml/pugixml-*/src/pugixml.cpp" | head -n 1; }
[ -n "$(pugixml_source)" ] || fetch_pugixml_source
pugixml_cpp=$(pugixml_source)
[ -n "$pugixml_cpp" ] || { echo "FAIL: no pugixml source from apt-get source pugixml" >&2; exit 1; }

# Wine without a display or dialogs, its prefix inside the build directory.
export WINEPREFIX=$work/wine-prefix WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$WINEPREFIX"
wineserver -p
trap 'wineserver -k || true' EXIT
# The prefix is made once, here, so that no run's messages carry Wine's own.
wine wineboot --init >"$work/wineboot.log" 2>&1

if [ ! -x "$linux_cli" ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTORVANE_WERROR=ON >/dev/null
  cmake --build build -j"$(nproc)" --target torvane-cli
fi

echo "-- Cross-building torvane-cli.exe and the stand-in ifd2f60.dll"
# dtl is header-only, so the cross build takes Debian's headers, which the MinGW root lacks.
cmake -S . -B "$cross" -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i686-w64-mingw32.cmake \
  -DCMAKE_BUILD_TYPE=Release -DTORVANE_WERROR=ON \
  -DTORVANE_BUILD_SHELL=OFF -DTORVANE_BUILD_TESTS=OFF -DTORVANE_BUILD_BENCH=OFF \
  -DTORVANE_BUILD_FORMS_STAND_IN=ON -DTORVANE_PUGIXML_SOURCE_DIR="$(dirname "$pugixml_cpp")" \
  -DTORVANE_DTL_INCLUDE_DIR=/usr/include \
  -DCMAKE_CROSSCOMPILING_EMULATOR=wine >/dev/null
cmake --build "$cross" -j"$(nproc)" --target torvane-cli torvane torvane_stand_in_complete torvane_stand_in_incomplete \
  torvane_stand_in_other-convention torvane_stand_in_dependent torvane_stand_in_64_bit \
  ordinal_record_check binding_check resource_check console_output_check desktop_tests

# The program beside each stand-in (the one that lacks an operation, the one of the other
# calling convention, one that is not the Forms library and needs another library, which is
# beside it or missing, and a 64-bit one), and alone.
stand_ins=$cross/tests/windows
for variant in complete incomplete other-convention unrelated missing-dependency 64-bit alone; do
  rm -rf "${work:?}/bin-$variant"
  mkdir -p "$work/bin-$variant"
  cp "$cross/src/cli/torvane-cli.exe" "$work/bin-$variant/"
  case $variant in
    alone) ;;
    unrelated) cp "$stand_ins/dependent/ifd2f60.dll" "$stand_ins/dependent/torvane-needed.dll" "$work/bin-$variant/" ;;
    missing-dependency) cp "$stand_ins/dependent/ifd2f60.dll" "$work/bin-$variant/" ;;
    *) cp "$stand_ins/$variant/ifd2f60.dll" "$work/bin-$variant/" ;;
  esac
done
cp "$cross/tests/windows/binding_check.exe" "$work/bin-complete/"
windows_path() { winepath -w "$1" 2>/dev/null; }

record=$work/ordinal-record.txt
rm -f "$record"
export TORVANE_STAND_IN_RECORD=$record

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Runs one command line in a directory with each build; leaves status, output and log files.
windows_cli=$work/bin-complete/torvane-cli.exe
run_one() {
  local dir=$1 label=$2
  shift 2
  local status=0
  if [ "$label" = linux ]; then
    (cd "$dir" && "$linux_cli" "$@" >"$dir/.stdout" 2>"$dir/.stderr") || status=$?
  else
    (cd "$dir" && wine "$windows_cli" "$@" >"$dir/.stdout" 2>"$dir/.stderr") || status=$?
  fi
  echo "$status" >"$dir/.status"
}

# scenario NAME: a fresh copy of the samples for each build, in which the steps run.
scenario_dir=
scenario() {
  scenario_dir=$work/runs/$1
  rm -rf "$scenario_dir"
  mkdir -p "$scenario_dir/linux" "$scenario_dir/windows"
  cp "$root"/samples/* "$scenario_dir/linux/"
  cp "$root"/samples/* "$scenario_dir/windows/"
}

# step SUBCOMMAND ARGS...: both builds run it; the logs, statuses and module files must agree.
step() {
  local linux=$scenario_dir/linux windows=$scenario_dir/windows
  local shown="$*"
  run_one "$linux" linux "$1" --quiet --log run.log "${@:2}"
  run_one "$windows" windows "$1" --quiet --log run.log "${@:2}"
  if [ "$(cat "$linux/.status")" != "$(cat "$windows/.status")" ]; then
    fail "$shown: exit status $(cat "$windows/.status") on Windows, $(cat "$linux/.status") on Linux"
  fi
  if [ -f "$linux/run.log" ] || [ -f "$windows/run.log" ]; then
    if ! sed 's/\r$//' "$windows/run.log" | cmp -s - "$linux/run.log"; then
      fail "$shown: the logs differ (Windows <, Linux >)"
      sed 's/\r$//' "$windows/run.log" | diff - "$linux/run.log" | head -n 20 >&2 || true
    elif grep -q $'[^\r]$\|^$' "$windows/run.log"; then
      fail "$shown: the Windows log has a line that does not end in CR LF"
    fi
  fi
  if ! sed 's/\r$//' "$windows/.stderr" | cmp -s - "$linux/.stderr"; then
    fail "$shown: the messages differ"
    sed 's/\r$//' "$windows/.stderr" | diff - "$linux/.stderr" | head -n 10 >&2 || true
  fi
  local module
  for module in "$linux"/*.fmb "$linux"/*.pll; do
    cmp -s "$module" "$windows/$(basename "$module")" || fail "$shown: $(basename "$module") differs after the run"
  done
  echo "ok: $shown (exit status $(cat "$linux/.status"))"
}

echo "-- torvane-cli.exe under Wine against the stand-in, beside the Linux build"
scenario compare
step compare ORDERS.fmb ORDERS_V2.fmb
step compare ORDERS_V2.fmb ORDERS.fmb
step compare ORDERS.fmb ORDERS.fmb
step compare ORDERS_LIB.pll ORDERS_LIB_V2.pll
step compare ORDERS.fmb ORDERS_LIB.pll

# full_step NOTES FORM_A FORM_B: the full comparison on both builds. Windows reads the modules
# through the Forms API alone, so its report says NOTES times (once for a form, never for a
# library) what that leaves out, may take an object's properties in another order, and
# otherwise holds the Linux report's lines.
full_note="Note: Graphics, boilerplate text and the coordinate system were not compared: the Forms library has no kind for them."
full_step() {
  local expected=$1
  shift
  local linux=$scenario_dir/linux windows=$scenario_dir/windows shown="compare --full $*"
  run_one "$linux" linux compare --full --quiet --log full.log "$@"
  run_one "$windows" windows compare --full --quiet --log full.log "$@"
  if [ "$(cat "$linux/.status")" != "$(cat "$windows/.status")" ]; then
    fail "$shown: exit status $(cat "$windows/.status") on Windows, $(cat "$linux/.status") on Linux"
  fi
  local notes
  notes=$(sed 's/\r$//' "$windows/full.log" | grep -cxF "$full_note" || true)
  [ "$notes" = "$expected" ] || fail "$shown: the Windows report says $notes times what it did not compare"
  if ! diff <(sed 's/\r$//' "$windows/full.log" | grep -vxF "$full_note" | sort) <(sort "$linux/full.log") >&2; then
    fail "$shown: the reports hold different lines (Windows <, Linux >)"
  fi
  echo "ok: $shown (exit status $(cat "$linux/.status"))"
}
full_step 1 ORDERS.fmb ORDERS_V2.fmb
full_step 0 ORDERS_LIB.pll ORDERS_LIB_V2.pll

scenario find
step find customer --all CUSTOMERS.fmb ORDERS.fmb ORDERS_V2.fmb TEMPLATE.fmb ORDERS_LIB.pll ORDERS_LIB_V2.pll
step find error --kinds pu-name,pu-text,trigger-name,trigger-text --plsql-code --referenced ORDERS.fmb \
  ORDERS_V2.fmb TEMPLATE.fmb ORDERS_LIB.pll
step find NOTHING_LIKE_THIS --all ORDERS.fmb

scenario destroy
step destroy --yes --type ALERT --name DELETE_ALERT ORDERS.fmb ORDERS_V2.fmb CUSTOMERS.fmb
step destroy --yes --type trigger --name post-query TEMPLATE.fmb ORDERS.fmb ORDERS_V2.fmb
step destroy --yes --type library --name COMMON_LIB ORDERS.fmb TEMPLATE.fmb
step destroy --yes --type block --name NO_SUCH_BLOCK ORDERS.fmb

scenario template
step template --template TEMPLATE.fmb --type "program unit" --name show_error ORDERS.fmb CUSTOMERS.fmb
step template --template TEMPLATE.fmb --type alert --name error_alert --reference --overwrite ORDERS.fmb \
  ORDERS_V2.fmb CUSTOMERS.fmb
step template --template TEMPLATE.fmb --type library --name COMMON_LIB CUSTOMERS.fmb
step template --template TEMPLATE.fmb --type trigger --name on-error --reference ORDERS_V2.fmb CUSTOMERS.fmb
step template --template TEMPLATE.fmb --type "object group" --name standard_objects --overwrite ORDERS.fmb
# What the references left behind, read back through the subclass questions.
step find error --all --referenced ORDERS.fmb ORDERS_V2.fmb CUSTOMERS.fmb
step compare ORDERS.fmb ORDERS_V2.fmb

echo "-- The log never overwrites a module; Find and Compare print from memory with --log -"
log_dir=$work/runs/log
rm -rf "$log_dir" && mkdir -p "$log_dir" && cp "$root"/samples/* "$log_dir/"
status=0
(cd "$log_dir" && wine "$work/bin-complete/torvane-cli.exe" find ORDER --all --log ORDERS.fmb ORDERS.fmb \
  >"$log_dir/.stdout" 2>"$log_dir/.stderr") || status=$?
if [ "$status" != 2 ] || [ "$(sed 's/\r$//' "$log_dir/.stderr")" != "Error: Cannot Use Module 'ORDERS.fmb' As Log File" ]; then
  fail "a log naming a module: exit status $status, messages: $(cat "$log_dir/.stderr")"
elif ! cmp -s "$log_dir/ORDERS.fmb" "$root/samples/ORDERS.fmb"; then
  fail "a log naming a module: the module was written over"
else
  echo "ok: a log naming a module is refused"
fi
status=0
(cd "$log_dir" && wine "$work/bin-complete/torvane-cli.exe" compare --log - ORDERS.fmb ORDERS_V2.fmb \
  >"$log_dir/.stdout" 2>"$log_dir/.stderr") || status=$?
if [ "$status" != 1 ] || ! sed 's/\r$//' "$log_dir/.stdout" | cmp -s - "$root/tests/cli/golden/compare-orders.log" ||
  [ -e "$log_dir/Torvane.log" ] || [ -e "$log_dir/-" ]; then
  fail "compare --log -: exit status $status, or its report differs, or a log file was written"
else
  echo "ok: compare --log - prints the report and writes no file"
fi

echo "-- The command line as a Windows user meets it"
# run_pair DIR ARGS...: each build in its own copy DIR/linux and DIR/windows, made by the caller.
run_pair() {
  local dir=$1
  shift
  run_one "$dir/linux" linux "$@"
  run_one "$dir/windows" windows "$@"
}
# same_log DIR WHAT LOG STATUS: both builds exited with STATUS and wrote the same LOG.
same_log() {
  local dir=$1 what=$2 log=$3 expected=$4
  if [ "$(cat "$dir/windows/.status")" != "$expected" ] || [ "$(cat "$dir/linux/.status")" != "$expected" ]; then
    fail "$what: exit status $(cat "$dir/windows/.status") on Windows, $(cat "$dir/linux/.status") on Linux"
  elif [ ! -f "$dir/windows/$log" ] || ! sed 's/\r$//' "$dir/windows/$log" | cmp -s - "$dir/linux/$log"; then
    fail "$what: the Windows log $log is missing or differs: $(cat "$dir/windows/.stderr")"
  else
    echo "ok: $what"
  fi
}
fresh_pair() {
  rm -rf "$1" && mkdir -p "$1/linux" "$1/windows"
  cp "$root"/samples/* "$1/linux/" && cp "$root"/samples/* "$1/windows/"
}

# A current directory with an accented name: the default log is written there.
accented=$work/runs/accented/Übersicht
fresh_pair "$accented"
run_pair "$accented" compare --quiet ORDERS.fmb ORDERS_V2.fmb
same_log "$accented" "the default log in a directory with an accented name" Torvane.log 1
# Directories and a module with accented names, listed and compared.
for side in linux windows; do
  mkdir -p "$accented/$side/Ältere" "$accented/$side/Neuere"
  cp "$root/samples/ORDERS.fmb" "$accented/$side/Ältere/ÜBERSICHT.fmb"
  cp "$root/samples/ORDERS_V2.fmb" "$accented/$side/Neuere/ÜBERSICHT.fmb"
  cp "$root/samples/CUSTOMERS.fmb" "$accented/$side/Ältere/KUNDEN.fmb"
done
run_pair "$accented" compare --full --quiet --log full.log Ältere Neuere
if [ "$(cat "$accented/windows/.status")" != "$(cat "$accented/linux/.status")" ] ||
  ! diff <(iconv -f CP1252 -t UTF-8 "$accented/windows/full.log" | sed 's/\r$//; s|\\|/|g' | grep -vxF "$full_note" |
    sort) <(sort "$accented/linux/full.log") >&2; then
  fail "compare --full of directories with accented names: exit status $(cat "$accented/windows/.status"), or the reports differ"
else
  echo "ok: compare --full of directories with accented names"
fi

# Arguments that start with / are paths, not switches.
slashes=$work/runs/slashes
fresh_pair "$slashes"
run_one "$slashes/linux" linux compare --quiet --log run.log "$slashes/linux/ORDERS.fmb" "$slashes/linux/ORDERS_V2.fmb"
run_one "$slashes/windows" windows compare --quiet --log run.log "$slashes/windows/ORDERS.fmb" "$slashes/windows/ORDERS_V2.fmb"
same_log "$slashes" "compare /path/A.fmb /path/B.fmb" run.log 1

# The empty side of a full comparison: /dev/null as git passes it, as on Linux, and NUL in any
# case, as /dev/null on Windows.
run_one "$slashes/linux" linux compare --full --quiet --log empty.log /dev/null ORDERS.fmb
run_one "$slashes/windows" windows compare --full --quiet --log empty.log /dev/null ORDERS.fmb
if [ "$(cat "$slashes/windows/.status")" != "$(cat "$slashes/linux/.status")" ]; then
  fail "compare --full /dev/null ORDERS.fmb: exit status $(cat "$slashes/windows/.status") on Windows"
else
  echo "ok: compare --full /dev/null ORDERS.fmb"
fi
mv "$slashes/windows/empty.log" "$slashes/windows/dev-null.log"
for empty in NUL nul; do
  run_one "$slashes/windows" windows compare --full --quiet --log empty.log "$empty" ORDERS.fmb
  if [ "$(cat "$slashes/windows/.status")" != "$(cat "$slashes/linux/.status")" ] ||
    ! diff <(grep -v '^Form A: ' "$slashes/windows/empty.log") <(grep -v '^Form A: ' "$slashes/windows/dev-null.log") >&2; then
    fail "compare --full $empty ORDERS.fmb: exit status $(cat "$slashes/windows/.status"), or not the report of /dev/null"
  else
    echo "ok: compare --full $empty ORDERS.fmb"
  fi
done

# A log named as a directory with either separator.
for log in 'logs/' 'logs\'; do
  mkdir -p "$slashes/linux/logs" "$slashes/windows/logs"
  rm -f "$slashes/linux/logs/Torvane.Log" "$slashes/windows/logs/Torvane.Log"
  run_one "$slashes/linux" linux find ORDERS --all --quiet --log logs/ ORDERS.fmb
  run_one "$slashes/windows" windows find ORDERS --all --quiet --log "$log" ORDERS.fmb
  same_log "$slashes" "find --log $log" logs/Torvane.Log 0
done

# Replace is refused with the Forms 6.0 library, a dry run too, before any module is loaded.
for dry_run in "" --dry-run; do
  status=0
  (cd "$slashes/windows" && wine "$work/bin-complete/torvane-cli.exe" replace ORDER ORDRE --all --yes $dry_run --log replace.log \
    ORDERS.fmb >"$slashes/windows/.stdout" 2>"$slashes/windows/.stderr") || status=$?
  if [ "$status" != 2 ] || [ -e "$slashes/windows/replace.log" ] ||
    ! sed 's/\r$//' "$slashes/windows/.stderr" | grep -qxF "Information: Replace Is Not Available With the Forms 6.0 Library" ||
    ! cmp -s "$slashes/windows/ORDERS.fmb" "$root/samples/ORDERS.fmb"; then
    fail "replace $dry_run: exit status $status, messages: $(cat "$slashes/windows/.stderr")"
  else
    echo "ok: replace ${dry_run:-without --dry-run} is refused"
  fi
done

# The manifest and the version information, as Windows reads them.
version=$(sed -n 's/^project(Torvane VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
wine "$cross/tests/windows/resource_check.exe" "$work/bin-complete/torvane-cli.exe" "$version" || fail "the resource check"
# What a console in another code page than the ANSI one is given.
wine "$cross/tests/windows/console_output_check.exe" || fail "the console's code page conversion"

echo "-- The library: where it is looked for, and what is wrong with it"
# expect_refusal VARIANT MESSAGE: the program beside that stand-in refuses to start, and writes no log.
expect_refusal() {
  local variant=$1 expected=$2 status=0
  local dir=$work/runs/refusal-$variant
  rm -rf "$dir" && mkdir -p "$dir" && cp "$root/samples/ORDERS.fmb" "$dir/"
  (cd "$dir" && wine "$work/bin-$variant/torvane-cli.exe" find X --all ORDERS.fmb >"$dir/.stdout" 2>"$dir/.stderr") ||
    status=$?
  if [ "$status" != 2 ] || [ "$(sed 's/\r$//' "$dir/.stderr")" != "$expected" ]; then
    fail "library $variant: exit status $status, messages: $(cat "$dir/.stderr")"
  elif [ -e "$dir/Torvane.log" ]; then
    fail "library $variant: a log was written"
  else
    echo "ok: $variant: $expected"
  fi
}
library_in() { echo "$(windows_path "$work/bin-$1")\\ifd2f60.dll"; }
expect_refusal alone "Error: Cannot find the Forms API library ifd2f60.dll in the program's directory or on PATH"
expect_refusal incomplete \
  "Error: The Forms API library $(library_in incomplete) has no operation 702, so it is not the Forms 6.0 library"
first_ordinal=$(sed -n 's/^  [^ ]* @\([0-9]*\) NONAME$/\1/p' "$stand_ins/ifd2f60-complete.def" | head -n 1)
expect_refusal unrelated \
  "Error: The Forms API library $(library_in unrelated) has no operation $first_ordinal, so it is not the Forms 6.0 library"
expect_refusal missing-dependency \
  "Error: Cannot load the Forms API library $(library_in missing-dependency): a library that it needs is missing (system error 126)"
expect_refusal 64-bit \
  "Error: Cannot load the Forms API library $(library_in 64-bit): it is not a 32-bit Windows library (system error 193)"
built_convention=$(sed -n 's/^TORVANE_FORMS_CALLING_CONVENTION:STRING=//p' "$cross/CMakeCache.txt")
other_convention=$([ "$built_convention" = stdcall ] && echo cdecl || echo stdcall)
expect_refusal other-convention \
  "Error: The Forms API library $(library_in other-convention) uses the $other_convention calling convention, but this program calls it as $built_convention (TORVANE_FORMS_CALLING_CONVENTION)"

# search_row WHAT PROGRAM_VARIANT WINEPATH [FOLDER_STAND_IN]: the program runs from a folder of
# forms (holding that stand-in when one is named) with WINEPATH added to PATH, and must work.
search_row() {
  local what=$1 variant=$2 path=$3 folder=${4:-} status=0
  local dir=$work/runs/search
  rm -rf "$dir" && mkdir -p "$dir" && cp "$root/samples/ORDERS.fmb" "$dir/"
  [ -z "$folder" ] || cp "$stand_ins/$folder/ifd2f60.dll" "$dir/"
  (cd "$dir" && WINEPATH=$path wine "$work/bin-$variant/torvane-cli.exe" find ORDERS --all --quiet ORDERS.fmb \
    >"$dir/.stdout" 2>"$dir/.stderr") || status=$?
  if [ "$status" != 0 ] || [ ! -s "$dir/Torvane.log" ]; then
    fail "$what: exit status $status, messages: $(cat "$dir/.stderr")"
  else
    echo "ok: $what"
  fi
}
search_row "the library is found on PATH, not in a folder of forms that holds another" alone \
  "$(windows_path "$work/bin-complete")" incomplete
search_row "the library beside the program comes before the one on PATH" complete \
  "$(windows_path "$work/bin-incomplete")"

echo "-- The operations the library does not offer for a kind"
binding_dir=$work/runs/binding
rm -rf "$binding_dir" && mkdir -p "$binding_dir" && cp "$root/samples/ORDERS.fmb" "$binding_dir/"
(cd "$binding_dir" && wine "$work/bin-complete/binding_check.exe" ORDERS.fmb) || fail "the binding check"

echo "-- Every ordinal called is the one the table lists for that operation and kind"
wine "$cross/tests/windows/ordinal_record_check.exe" "$record" || fail "the ordinal record check"

echo "-- The installer, silently under Wine"
# install_check WHAT TEST: one line of the installer's checks.
install_check() {
  if eval "$2"; then echo "ok: $1"; else fail "$1"; fi
}
(cd "$cross" && cpack -G NSIS >"$work/cpack.log" 2>&1) || fail "cpack -G NSIS: $(tail -n 20 "$work/cpack.log")"
installer=$(compgen -G "$cross/torvane-*-win32.exe" | head -n 1 || true)
installed=$WINEPREFIX/drive_c/Torvane
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Torvane"
rm -rf "$installed"
if [ -n "$installer" ] && wine "$installer" /S '/D=C:\Torvane' >"$work/install.log" 2>&1; then
  install_check "the installer puts both programs, the help page and the README in place" \
    '[ -f "$installed/bin/torvane.exe" ] && [ -f "$installed/bin/torvane-cli.exe" ] &&
     [ -f "$installed/bin/torvane.html" ] && [ -f "$installed/share/doc/torvane/README.md" ] &&
     [ -f "$menu/Torvane.lnk" ]'
  install_check "the installer puts no ifd2f60.dll" \
    '[ -z "$(find "$installed" -iname ifd2f60.dll)" ]'
  # The installed program finds the stand-in on PATH, as it finds Oracle's library.
  windows_cli=$installed/bin/torvane-cli.exe
  export WINEPATH
  WINEPATH=$(windows_path "$stand_ins/complete")
  scenario installed
  step compare ORDERS.fmb ORDERS_V2.fmb
  step find customer --all CUSTOMERS.fmb ORDERS.fmb ORDERS_LIB.pll
  step destroy --yes --type ALERT --name DELETE_ALERT ORDERS.fmb CUSTOMERS.fmb
  unset WINEPATH
  windows_cli=$work/bin-complete/torvane-cli.exe
  # The uninstaller runs a copy of itself from a temporary directory and returns at once.
  wine "$installed/Uninstall.exe" /S >"$work/uninstall.log" 2>&1 || true
  for _ in $(seq 60); do
    [ -e "$installed" ] || [ -e "$menu" ] || break
    sleep 1
  done
  install_check "the uninstaller removes the programs and the Start-menu entries" \
    '[ ! -e "$installed" ] && [ ! -e "$menu" ]'
else
  fail "the installer ${installer:-(none built)} did not run: $(cat "$work/install.log" 2>/dev/null)"
fi

echo "-- The desktop program on an X server"
# Debian's Wine does not take the fonts-wine package's fonts by itself: "MS Sans Serif" and the
# rest are copied into the prefix, so that the templates' dialog units are those of Windows.
cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
screenshots=${TORVANE_SCREENSHOT_DIR:-$root/build/screenshots}
mkdir -p "$screenshots"
# The desktop program beside the complete stand-in, which it loads at start-up as the command line does.
cp "$cross/src/win32/torvane.exe" "$work/bin-complete/"

# Each page filled and its button pressed, every dialog answered by a script, against the log
# that torvane-cli.exe beside it writes on the same inputs.
cp "$cross/tests/win32/desktop_tests.exe" "$work/bin-complete/"
samples_path=$(windows_path "$root/samples")
screenshots_path=$(windows_path "$screenshots")
# A Wine server started without a display keeps its desktop without one: each X session gets a
# server of its own.
wineserver -k || true
rm -f "$screenshots"/windows-*.bmp "$screenshots"/windows-*.png
# The suite also takes each page and the results window, as the screen shows them, as BMP files.
if TORVANE_SAMPLES_DIR=$samples_path TORVANE_SCREENSHOT_DIR=$screenshots_path \
  xvfb-run -a -s "-screen 0 1024x768x24" \
  wine "$work/bin-complete/desktop_tests.exe" >"$work/desktop-tests.log" 2>&1; then
  echo "ok: the desktop program's pages ($(grep -c '^\[       OK \]' "$work/desktop-tests.log") tests)"
else
  fail "the desktop program's tests: $(grep -v '^\[ *\(RUN\|OK\) *\]' "$work/desktop-tests.log")"
fi
# shoot_desktop PNG: starts torvane.exe, takes the screen once its window stands, and ends it.
shoot_desktop() {
  local png=$1
  wineserver -k || true
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    wine "$1/bin-complete/torvane.exe" & program=$!
    sleep 10
    xwd -root -silent >"$2.xwd"
    kill "$program"
  ' _ "$work" "$png" >"$work/desktop.log" 2>&1 || true
  [ -s "$png.xwd" ] && /usr/bin/convert "$png.xwd" -trim "$png" && rm -f "$png.xwd"
}
# shows_something PNG: the picture exists and is not of one colour or nearly so, as a screen
# with no window, or a window not painted, is.
shows_something() {
  [ -s "$1" ] && [ "$(/usr/bin/identify -format '%k' "$1")" -ge 16 ]
}
if shoot_desktop "$screenshots/windows-main.png" && shows_something "$screenshots/windows-main.png"; then
  echo "ok: the desktop program's main window, in $screenshots/windows-main.png"
else
  fail "the desktop program's main window did not show: $(cat "$work/desktop.log")"
fi
for shown in find replace template destroy compare settings results; do
  picture=$screenshots/windows-$shown.png
  if [ -s "${picture%.png}.bmp" ] && /usr/bin/convert "${picture%.png}.bmp" "$picture" && shows_something "$picture"; then
    rm -f "${picture%.png}.bmp"
    echo "ok: the picture of the desktop program's $shown window, in $picture"
  else
    fail "the picture of the desktop program's $shown window: missing, or blank"
  fi
done

if [ "$failures" -ne 0 ]; then
  echo "windows: $failures failures" >&2
  exit 1
fi
echo "windows: all passed"
