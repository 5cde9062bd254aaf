#!/usr/bin/env bash
# The README's recipe for git, run in a real repository: the diff driver (git diff), the
# textconv (git log -p, git grep, git blame, git cat-file), and git difftool -d, over a commit that changes
# a trigger, adds a program unit, deletes a form and renames one only in case.
# Usage: git-recipe.sh TORVANE_CLI SAMPLES_DIR
set -euo pipefail

cli=$1
samples=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/home" "$work/repo"
ln -s "$cli" "$work/bin/torvane-cli"
export PATH="$work/bin:$PATH" HOME="$work/home" GIT_CONFIG_NOSYSTEM=1 GIT_PAGER=cat PAGER=cat
unset FORMS60_PATH
failures=0
passes=0

check() {  # check WHAT OUTPUT TEXT: the output holds the text
  if grep -qF -- "$3" <<<"$2"; then
    passes=$((passes + 1))
  else
    failures=$((failures + 1))
    printf 'FAILED: %s: no line %s in\n%s\n' "$1" "$3" "$2"
  fi
}

check_not() {  # check_not WHAT OUTPUT TEXT: the output does not hold the text
  if grep -qF -- "$3" <<<"$2"; then
    failures=$((failures + 1))
    printf 'FAILED: %s: %s in\n%s\n' "$1" "$3" "$2"
  else
    passes=$((passes + 1))
  fi
}

cd "$work/repo"
git init -q
git config user.email ci@example.invalid
git config user.name CI
# The recipe, as the README gives it.
cat >.gitattributes <<'ATTRIBUTES'
*_fmb.xml diff=torvane
*_pll.xml diff=torvane
*.fmb diff=torvane
*.pll diff=torvane
ATTRIBUTES
git config diff.torvane.command 'torvane-cli git-diff'
git config diff.torvane.textconv 'torvane-cli show'
git config difftool.torvane.cmd 'torvane-cli compare --full --log - "$LOCAL" "$REMOTE"'

mkdir forms libs
cp "$samples/ORDERS.fmb" forms/ORDERS_fmb.xml
cp "$samples/ORDERS.fmb" forms/ORDERS_OLD_fmb.xml
cp "$samples/CUSTOMERS.fmb" forms/customers_fmb.xml
cp "$samples/TEMPLATE.fmb" libs/TEMPLATE_fmb.xml  # the parent of CUSTOMERS, in another folder
cp "$samples/ORDERS_LIB.pll" libs/ORDERS_LIB_pll.xml
git add -A
git commit -qm "Forms as exported"

cp "$samples/ORDERS_V2.fmb" forms/ORDERS_fmb.xml  # a trigger changed, a program unit added
git rm -q forms/ORDERS_OLD_fmb.xml
git mv forms/customers_fmb.xml forms/CUSTOMERS_fmb.xml
git add -A
git commit -qm "Orders checked on validation"

diff=$(git diff HEAD~1 HEAD)
check "git diff" "$diff" "Form A: forms/ORDERS_fmb.xml"
check "git diff" "$diff" "TRIGGER ORDERS.ORDER_TOTAL.WHEN-VALIDATE-ITEM *** CHANGED ***"
check "git diff" "$diff" "+         5  check_order;"
check "git diff" "$diff" "PROGRAM UNIT (FUNCTION) ORDER_COUNT *** NEW ***"
check "git diff" "$diff" "+         1  FUNCTION order_count(p_customer_id NUMBER) RETURN NUMBER IS"
check "git diff" "$diff" "Form A: forms/ORDERS_OLD_fmb.xml"
check "git diff" "$diff" "Note: Form B is empty: every object is DELETED."
check "git diff" "$diff" $'Form A: forms/customers_fmb.xml\nForm B: forms/CUSTOMERS_fmb.xml'
check_not "git diff names no temporary file" "$diff" "/tmp/"
check_not "git diff finds the parent in the work tree" "$diff" "was not found"

# A changed work tree, a module that does not load: git goes on to the next path.
printf 'not a module' >forms/ORDERS_OLD_fmb.xml
cp "$samples/ORDERS.fmb" forms/ORDERS_fmb.xml
git add -N forms/ORDERS_OLD_fmb.xml
status=0
worktree=$(git diff) || status=$?
check "git diff of the work tree exits 0" "status $status" "status 0"
check "git diff of the work tree" "$worktree" "Not compared: forms/ORDERS_OLD_fmb.xml: Could not Load Form forms/ORDERS_OLD_fmb.xml"
check "git diff of the work tree" "$worktree" "PROGRAM UNIT (FUNCTION) ORDER_COUNT *** DELETED ***"
git checkout -q -- forms/ORDERS_fmb.xml
git rm -q --cached forms/ORDERS_OLD_fmb.xml
rm forms/ORDERS_OLD_fmb.xml

log=$(git log -p -1)
check "git log -p" "$log" "+PROGRAM UNIT (FUNCTION) ORDER_COUNT"
check "git log -p" "$log" "+        FUNCTION order_count(p_customer_id NUMBER) RETURN NUMBER IS"
check "git log -p" "$log" "-ALERT SAVE_ALERT"
check "git log -p" "$log" "rename from forms/customers_fmb.xml"

textconv=$(git cat-file --textconv HEAD:forms/ORDERS_fmb.xml)
check "textconv" "$textconv" "PROGRAM UNIT (FUNCTION) ORDER_COUNT"
if [[ "$textconv" == "$(torvane-cli show forms/ORDERS_fmb.xml)" ]]; then passes=$((passes + 1)); else
  failures=$((failures + 1)); echo "FAILED: textconv differs from show"; fi
blame=$(git blame HEAD -- forms/ORDERS_fmb.xml)
check "git blame" "$blame" "$(git rev-parse --short=8 HEAD)"
check "git blame" "$blame" "PROGRAM UNIT (FUNCTION) ORDER_COUNT"
grep=$(git grep --textconv -n "check_order" HEAD -- forms)
check "git grep --textconv" "$grep" "HEAD:forms/ORDERS_fmb.xml:"

status=0
difftool=$(git difftool -d --no-symlinks --tool=torvane HEAD~1 HEAD 2>&1) || status=$?
check "git difftool -d" "$difftool" "TRIGGER ORDERS.ORDER_TOTAL.WHEN-VALIDATE-ITEM *** CHANGED ***"
check "git difftool -d" "$difftool" "PROGRAM UNIT (FUNCTION) ORDER_COUNT *** NEW ***"
check "git difftool -d" "$difftool" "Only in Form A: "
check "git difftool -d" "$difftool" "forms/ORDERS_OLD_fmb.xml"

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
