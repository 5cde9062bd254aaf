#!/usr/bin/env bash
# The Linux package: builds the .deb with CPack from the main build, checks what it holds and
# what it depends on, and runs the programs it holds from an unpacked copy.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/ensure-packages.sh
# dpkg-shlibdeps for the dependencies, man to read the man page back.
ensure_packages dpkg-dev man-db

root=$PWD
build=${TORVANE_PACKAGE_BUILD_DIR:-$root/build}
work=$build/package-check
rm -rf "$work" && mkdir -p "$work"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cmake --build "$build" -j"$(nproc)" --target torvane torvane-cli torvane_cli_pages
(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log") || { cat "$work/cpack.log" >&2; exit 1; }
deb=$(compgen -G "$work/out/torvane_*.deb" | head -n 1)
[ -n "$deb" ] || { echo "FAIL: cpack wrote no .deb" >&2; exit 1; }

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/bin/torvane ./usr/bin/torvane-cli ./usr/share/man/man1/torvane-cli.1.gz \
  ./usr/share/bash-completion/completions/torvane-cli ./usr/share/doc/torvane/README.md \
  ./usr/share/doc/torvane/torvane.html; do
  grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done
# Never the test-only stand-in of the Forms library, nor anything of the tests.
if grep -qiE 'ifd2f60|_tests$|stand_in' <<<"$contents"; then fail "the package holds a test file"; fi
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc libpugixml1v5 'libqt[56]widgets'; do
  grep -qE "(^|, )$library" <<<"$depends" || fail "the package does not depend on $library: $depends"
done

dpkg-deb -x "$deb" "$work/root"
usr=$work/root/usr
# The command line, on copies of the samples.
cp -r "$root/samples" "$work/samples"
version=$(sed -n 's/^project(Torvane VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
"$usr/bin/torvane-cli" --version | grep -qF "$version" || fail "torvane-cli --version does not say $version"
status=0
(cd "$work/samples" && "$usr/bin/torvane-cli" compare --quiet --log compare.log ORDERS.fmb ORDERS_V2.fmb >/dev/null 2>&1) || status=$?
[ "$status" = 1 ] && [ -s "$work/samples/compare.log" ] || fail "the packaged torvane-cli compare: exit status $status"
status=0
(cd "$work/samples" && "$usr/bin/torvane-cli" find CUSTOMER --all --quiet --log find.log ./*.fmb ./*.pll >/dev/null 2>&1) || status=$?
[ "$status" = 0 ] && [ -s "$work/samples/find.log" ] || fail "the packaged torvane-cli find: exit status $status"

# The man page reads as one, and names every subcommand.
man_text=$(MANWIDTH=100 man -l "$usr/share/man/man1/torvane-cli.1.gz" 2>&1)
for subcommand in compare find replace destroy template names; do
  grep -qE "^ +$subcommand\$" <<<"$man_text" || fail "the man page has no section for $subcommand"
done

# The completion offers the subcommands, then a subcommand's options and a list's values.
complete_words() {
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _torvane_cli; echo "${COMPREPLY[*]}"' \
    _ "$usr/share/bash-completion/completions/torvane-cli" "$@"
}
[ "$(complete_words torvane-cli te)" = template ] || fail "completion of 'te': $(complete_words torvane-cli te)"
[ "$(complete_words torvane-cli destroy --dr)" = --dry-run ] || fail "completion of 'destroy --dr'"
[ "$(complete_words torvane-cli find --kinds alerts,trigger-t)" = alerts,trigger-text ] ||
  fail "completion of 'find --kinds alerts,trigger-t': $(complete_words torvane-cli find --kinds alerts,trigger-t)"

# The desktop program starts from the package (every library it needs is found) and stays up.
status=0
QT_QPA_PLATFORM=offscreen timeout 5 "$usr/bin/torvane" >"$work/torvane.log" 2>&1 || status=$?
[ "$status" = 124 ] || fail "the packaged torvane did not keep running: exit status $status, $(cat "$work/torvane.log")"

if [ "$failures" -ne 0 ]; then
  echo "debian-package: $failures failures" >&2
  exit 1
fi
echo "debian-package: all passed"
