#!/usr/bin/env bash
# The desktop program on an X server (Xvfb): the lock panes as the X keyboard extension tells
# them, the dialogs on a screen of 640 x 480, and the screenshots of its windows and a print,
# written to build/screenshots/ to look at.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/ensure-packages.sh
ensure_packages xvfb xauth poppler-utils

shell_tests=${TORVANE_SHELL_TESTS:-build/tests/shell/shell_tests}
screenshots=$(dirname "$shell_tests")/../../screenshots
xvfb-run -a -s "-screen 0 1024x768x24" "$shell_tests" --gtest_filter='LockKeysOnX11.*:Screenshots.*'
# The dialogs on the smallest screen the program is meant for.
xvfb-run -a -s "-screen 0 640x480x24" "$shell_tests" --gtest_filter='*OpensWithinTheScreen*'
# The print's first page as a picture, beside the PDF.
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$screenshots/print-compare.pdf" "$screenshots/print-compare-page-1"
