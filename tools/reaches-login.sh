#!/usr/bin/env bash
# Starts the real app under a virtual display against a sandbox of its own and waits until it has opened
# the login scene with all of its art. Run by CTest with the label app:
#
#     reaches-login.sh PARLOUR ASSETS NODE
set -euo pipefail

parlour=$1 assets=$2 node=$3
sandbox_script=$(dirname "${BASH_SOURCE[0]}")/../sandbox/main.mjs
scene=LoginRegister.trelo
limit=60

folder=$(mktemp -d)
sandbox= app=
finish() {
    # The app runs in a process group of its own, with the display server that xvfb-run started for it.
    if [[ -n $app ]]; then
        kill -TERM -- "-$app" 2>/dev/null || true
        for _ in {1..50}; do
            kill -0 -- "-$app" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL -- "-$app" 2>/dev/null || true
    fi
    [[ -z $sandbox ]] || kill -TERM "$sandbox" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$folder"
}
trap finish EXIT
trap 'exit 1' INT TERM

verdict() {
    echo "$1"
    if [[ -s $folder/app.log ]]; then
        echo "The app's last lines:"
        tail -n 30 "$folder/app.log"
    fi
    exit "$2"
}

"$node" "$sandbox_script" --settings "$folder/settings.json" --assets "$assets" --port 0 \
    >"$folder/sandbox.log" 2>&1 &
sandbox=$!
until [[ -s $folder/settings.json ]]; do
    kill -0 "$sandbox" 2>/dev/null || { cat "$folder/sandbox.log"; verdict "The sandbox did not start." 1; }
    ((SECONDS < limit)) || verdict "The sandbox wrote no settings within $limit s." 1
    sleep 0.1
done

PARLOUR_CONFIG=$folder/settings.json PARLOUR_DATA=$folder/data QSG_RENDER_LOOP=basic \
    setsid xvfb-run -a -s '-screen 0 1600x900x24' "$parlour" >"$folder/app.log" 2>&1 &
app=$!

while ! grep -qxF "parlour: Opened scene: $scene" "$folder/app.log"; do
    if grep -qF "Failed to load scene: $scene" "$folder/app.log"; then
        verdict "The app could not load $scene." 1
    fi
    if ! kill -0 "$app" 2>/dev/null; then
        wait "$app" && status=0 || status=$?
        verdict "The app ended with status $status before it opened $scene." 1
    fi
    ((SECONDS < limit)) || verdict "The app did not open $scene within $limit s." 1
    sleep 0.2
done
# An app that lacks its pictures, sounds or fonts still gets this far, so it says so on its way.
if grep -E "Cannot open: |Could not read the sound|No fonts found in" "$folder/app.log" >"$folder/missing"; then
    head -n 5 "$folder/missing"
    verdict "The app opened $scene without some of its art." 1
fi
echo "The app opened $scene after $SECONDS s."
