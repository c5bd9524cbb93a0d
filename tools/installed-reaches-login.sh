#!/usr/bin/env bash
# Installs the build into a folder of its own and starts the installed app as reaches-login.sh does, so that
# the install rules are checked too. Run by CTest with the label app:
#
#     installed-reaches-login.sh CMAKE BUILD ASSETS NODE
set -euo pipefail

cmake=$1 build=$2 assets=$3 node=$4
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
"$(dirname "${BASH_SOURCE[0]}")/reaches-login.sh" "$prefix/bin/parlour" "$assets" "$node"
