#!/usr/bin/env bash
# Installs the release build (build/, made by tools/test.sh) into a staging folder, plays one
# headless scenario with the installed game from outside the source tree, validates the desktop
# entry and the AppStream metainfo, and builds the .deb and checks what it holds.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage" cmake --install "$build" >/dev/null
prefix=$(cmake -L -N "$build" | sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p')
root="$stage$prefix"
app=org.silkstrike.Silkstrike

# The installed game, run from an empty folder: it must find the content it installed.
mkdir "$stage/run"
summary=$(cd "$stage/run" && "$root/bin/silkstrike" --headless --scenario match-flow | tail -n 1)
echo "installed game: ${summary:0:120}..."
case "$summary" in
  *'"scenario":"match-flow"'*'"ok":true'*) ;;
  *) echo "the installed game's match-flow scenario did not pass" >&2; exit 1 ;;
esac
content=$(cd "$stage/run" && "$root/bin/silkstrike" --catalogue | sed -n 's/.*"contentRoot": "\(.*\)".*/\1/p')
[ "$content" = "$root/share/silkstrike/content" ] || { echo "content read from $content" >&2; exit 1; }

desktop-file-validate "$root/share/applications/$app.desktop"
appstreamcli validate --no-net "$root/share/metainfo/$app.metainfo.xml"
echo
[ -s "$root/share/icons/hicolor/scalable/apps/$app.svg" ]

# The .deb: built by CPack from the same install rules.
(cd "$build" && cpack -G DEB >"$stage/cpack.log" 2>&1) || { cat "$stage/cpack.log" >&2; exit 1; }
deb=$(ls -t "$build"/silkstrike_*.deb | head -n 1)
listing=$(dpkg-deb -c "$deb")
for f in bin/silkstrike share/silkstrike/content/physics.json "share/applications/$app.desktop" \
  "share/metainfo/$app.metainfo.xml"; do
  grep -q " \./usr/$f\$" <<<"$listing" || { echo "$deb lacks /usr/$f" >&2; exit 1; }
done
echo "package check: the staged install runs and validates; $(basename "$deb") holds the game"
