#!/usr/bin/env bash
# Installs the build into a fresh prefix and starts the game from an unrelated folder.
# usage: installed-game.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
test -f "$prefix/share/applications/velmora.desktop"
test -f "$prefix/share/icons/hicolor/scalable/apps/velmora.svg"
grep -qx 'Exec=velmora' "$prefix/share/applications/velmora.desktop"
grep -qx 'Icon=velmora' "$prefix/share/applications/velmora.desktop"

cd /
version=$("$prefix/bin/velmora" --version)
[[ $version == *velmora* || $version == *Velmora* ]] || { echo "unexpected version line: $version"; exit 1; }
