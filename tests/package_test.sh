#!/usr/bin/env bash
# The Debian package as scripts/package.sh builds it, unpacked into a
# temporary root (never installed) and run from there: what it holds and
# needs, its version, a PDF sheet, a short serve, the sheets' fonts found
# through fontconfig where the usual folders hold none and the message
# where no font is found at all, its systemd unit and lintian's findings.
set -euo pipefail
cd "$(dirname "$0")/.."
fail() {
  echo "package test: $*" >&2
  exit 1
}

deb=$(scripts/package.sh)
root=$(mktemp -d /tmp/qx-package-XXXXXX)
server=
cleanup() {
  [ -z "$server" ] || kill "$server" 2> /dev/null || true
  rm -rf "$root"
}
trap cleanup EXIT
fs=$root/fs
dpkg-deb -x "$deb" "$fs"
bin=$fs/usr/bin/qx_grid

# What it holds and needs.
version=$(sed -n 's/^project(qx_grid VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
[ "$(dpkg-deb -f "$deb" Package)" = qx-grid ] || fail "the package is not named qx-grid"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not the project's $version"
[ "$(dpkg-parsechangelog -l packaging/changelog -S Version)" = "$version" ] ||
  fail "packaging/changelog has no entry for $version"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-dejavu-core libcairo2 libfontconfig1 libc6; do
  [[ ", $depends," == *", $needed "* || ", $depends," == *", $needed,"* ]] || fail "Depends lacks $needed: $depends"
done
for file in usr/bin/qx_grid usr/lib/systemd/system/qx-grid.service usr/share/doc/qx-grid/changelog.gz; do
  [ -f "$fs/$file" ] || fail "$file is not in the package"
done
zcat "$fs/usr/share/man/man1/qx_grid.1.gz" | grep -q '^\.TH QX_GRID 1 ' || fail "no compressed manual page qx_grid(1)"

# The unpacked programs.
[ "$("$bin" --version)" = "qx_grid $version" ] || fail "qx_grid --version is not qx_grid $version"
printf 'lion\ntiger\nbear\nzebra\n' > "$root/words.txt"
sheet=(make -w "$root/words.txt" -t Animals -s 7 --key -q)
"$bin" "${sheet[@]}" --pdf "$root/sheet.pdf" || fail "make --pdf failed"
pdfinfo "$root/sheet.pdf" | grep -qx 'Pages: *2' || fail "the sheet with its key is not two pages"
text=$(pdftotext "$root/sheet.pdf" -)
for word in Animals LION TIGER BEAR ZEBRA; do
  grep -qw "$word" <<< "$text" || fail "the PDF does not show $word"
done
pdffonts "$root/sheet.pdf" | grep -q DejaVuSans-Bold || fail "the PDF is not drawn in DejaVu Sans"
# Debian's folder holds the fonts: fontconfig, which knows none here, is
# not needed.
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' > "$root/no-fonts.conf"
FONTCONFIG_FILE=$root/no-fonts.conf "$bin" "${sheet[@]}" --pdf "$root/folder.pdf" || fail "make --pdf needed fontconfig"
cmp -s "$root/sheet.pdf" "$root/folder.pdf" || fail "the sheet differs without fontconfig"

"$bin" serve --listen 127.0.0.1:0 > "$root/serve.out" 2> "$root/serve.err" &
server=$!
for _ in $(seq 50); do
  address=$(sed -n 's|^Open \(http://[^ ]*/\) .*|\1|p' "$root/serve.out")
  [ -n "$address" ] && break
  sleep 0.1
done
[ -n "$address" ] || fail "serve named no address: $(cat "$root/serve.err")"
[[ $(readlink "/proc/$server/exe") == "$fs/usr/bin/"* ]] || fail "serve did not run the unpacked program"
curl -sSf "$address" | grep -q '<title>Qx_Grid' || fail "serve did not answer with the page"
answer=$(curl -sSf "${address}api/puzzle" -H 'Content-Type: application/json' -d '{"words":"lion tiger bear","seed":7}')
{ grep -q '"seed": 7' <<< "$answer" && grep -q '"svg":' <<< "$answer"; } || fail "/api/puzzle gave no puzzle: $answer"
kill -TERM "$server"
status=0
wait "$server" || status=$?
server=
[ "$status" -eq 0 ] || fail "serve ended with status $status on SIGTERM"

# Where the usual folders hold no font (covered here by empty folders, in
# a mount namespace of this test alone), fontconfig finds a copy elsewhere
# and the sheet comes out the same; where it knows none either, PDF and
# SVG outputs fail with status 3, name the package and write nothing.
fonts_hidden() {
  # shellcheck disable=SC2016 # the inner shell expands them
  unshare --mount bash -c '
    for folder in /usr/share/fonts /usr/local/share/fonts; do
      [ ! -d "$folder" ] || mount -t tmpfs none "$folder"
    done
    exec "$@"' fonts_hidden "$@"
}
if [ "$(id -u)" -eq 0 ] && unshare --mount true 2> /dev/null; then
  mkdir "$root/fonts"
  cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$root/fonts"
  printf '<?xml version="1.0"?>\n<fontconfig><dir>%s</dir><cachedir>%s</cachedir></fontconfig>\n' \
    "$root/fonts" "$root/fontconfig-cache" > "$root/fonts.conf"
  FONTCONFIG_FILE=$root/fonts.conf fonts_hidden "$bin" "${sheet[@]}" --pdf "$root/fontconfig.pdf" ||
    fail "make --pdf failed with the fonts known to fontconfig alone"
  cmp -s "$root/sheet.pdf" "$root/fontconfig.pdf" || fail "the sheet differs with the fonts found by fontconfig"
  for output in --pdf --svg; do
    status=0
    FONTCONFIG_FILE=$root/no-fonts.conf fonts_hidden "$bin" "${sheet[@]}" "$output" "$root/none" \
      2> "$root/none.err" || status=$?
    [ "$status" -eq 3 ] || fail "$output without fonts ended with status $status, not 3"
    grep -q 'install the package fonts-dejavu-core' "$root/none.err" ||
      fail "$output without fonts does not name fonts-dejavu-core: $(cat "$root/none.err")"
    [ ! -e "$root/none" ] || fail "$output without fonts wrote a file"
  done
else
  echo "package test: skipped the runs without fonts: hiding them needs root and mount namespaces" >&2
fi

# The systemd unit, checked on the unpacked program; systemd-analyze says
# nothing of a unit it finds sound.
unit=$fs/usr/lib/systemd/system/qx-grid.service
grep -qx 'ExecStart=/usr/bin/qx_grid serve --listen 127.0.0.1:8080' "$unit" || fail "the unit does not serve on 127.0.0.1:8080"
grep -qx 'DynamicUser=yes' "$unit" || fail "the unit does not run as a user of its own"
if command -v systemd-analyze > /dev/null; then
  sed "s|^ExecStart=/usr/bin/|ExecStart=$fs/usr/bin/|" "$unit" > "$root/qx-grid.service"
  said=$(systemd-analyze verify --man=no "$root/qx-grid.service" 2>&1) || fail "systemd-analyze verify failed: $said"
  [ -z "$said" ] || fail "systemd-analyze verify: $said"
else
  echo "package test: skipped systemd-analyze verify: systemd-analyze is not installed" >&2
fi

# lintian's errors and warnings fail, but one: the copyright file waits for
# the project's licence.
if command -v lintian > /dev/null; then
  said=$(lintian --fail-on none "$deb" 2>&1) || fail "lintian did not run: $said"
  findings=$(grep -E '^[EW]: ' <<< "$said" |
    grep -vxE 'E: qx-grid: no-copyright-file' || true)
  [ -z "$findings" ] || fail "lintian: $findings"
else
  echo "package test: skipped lintian: it is not installed" >&2
fi
echo "package test: $deb passed"
