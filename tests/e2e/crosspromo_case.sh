#!/usr/bin/env bash
# Cross promotion end to end: the real program, headless, over one data folder, against a
# document and pictures served on the loopback interface, then with the server gone. The
# screenshots are kept beside the test as crosspromo-FILE.png.
# Run 1 stores the document and its pictures; run 2, a restart with the server up, leaves the
# equal document alone and skips the Menu's popup once, showing it on the next visit; run 3
# has the server gone.
# usage: crosspromo_case.sh BINARY SERVER PICTURE_DIR SCRIPT_DIR
set -u
binary=$1 server=$2 pictures=$3 scripts=$4
artefacts=$PWD
work=$(mktemp -d)
trap 'exec 3>&-; rm -rf "$work"' EXIT
cd "$work" || exit 1
mkfifo hold
"$server" "$work" "$pictures" <hold &
server_pid=$!
exec 3>hold
for _ in $(seq 100); do [[ -s base.txt ]] && break; sleep 0.05; done
[[ -s base.txt ]] || { echo "the server did not start" >&2; exit 1; }
base=$(cat base.txt)
failed=0
fail() { echo "$1" >&2; failed=1; }
count() { grep -cF -- "$2" "$1"; }

"$binary" --headless --data-dir data --script "$scripts/crosspromo_first_run.json" --frames 3000 \
  --log-level info --crosspromo-base "$base" >run1.txt 2>&1 || { cat run1.txt >&2; fail "run 1 failed"; }
[[ $(count run1.txt "open url: https://posyvale.example/games/teddy") -eq 1 ]] || fail "the first icon did not open once"
[[ $(count run1.txt "open url: ") -eq 1 ]] || fail "an address opened without the right answer"
cmp -s data/crosspromo.txt served.json || fail "crosspromo.txt is not the served document"
for name in teddy_bear.png camera.png house.png gift.png; do
  [[ -f data/crosspromo/$name ]] || fail "crosspromo/$name is missing"
done
hashed=$(find data/crosspromo -name '????????????????.png' | wc -l)
[[ $hashed -eq 1 ]] || fail "the hostile picture is not under a hashed name ($hashed)"
[[ $(find data/crosspromo -type f | wc -l) -eq 5 ]] || fail "crosspromo/ holds other files"
[[ -z $(find "$work" -name 'evil.png') ]] || fail "a picture was written outside crosspromo/"

stored=$(stat -c %Y data/crosspromo.txt)
"$binary" --headless --data-dir data --script "$scripts/crosspromo_popup_run.json" --frames 3000 \
  --log-level info --crosspromo-base "$base" >run2.txt 2>&1 || { cat run2.txt >&2; fail "run 2 failed"; }
[[ $(count run2.txt "cross promo : refresh stored json") -eq 0 ]] || fail "an equal document was stored again"
[[ $(stat -c %Y data/crosspromo.txt) == "$stored" ]] || fail "crosspromo.txt was rewritten"

exec 3>&-
wait "$server_pid"
"$binary" --headless --data-dir data --script "$scripts/crosspromo_offline_run.json" --frames 3000 \
  --log-level info --crosspromo-base "$base" >run3.txt 2>&1 || { cat run3.txt >&2; fail "run 3 failed"; }
[[ $(count run3.txt "cross promo : Load Failed") -ge 1 ]] || fail "the failed fetch is not logged"
cmp -s data/crosspromo.txt served.json || fail "the stored document changed with the server down"

for png in *.png; do
  [[ -e $png ]] && cp "$png" "$artefacts/crosspromo-$png"
done
if [[ $failed -ne 0 ]]; then
  cat run1.txt run2.txt run3.txt >&2
  exit 1
fi
exit 0
