#!/usr/bin/env bash
# Installs the Debian packages that are missing, as root or through sudo.
#   install-deps.sh run      what building and running qx_grid needs
#   install-deps.sh package  that, and what building its Debian package needs
#   install-deps.sh test     all of that, and the tools the tests and benchmarks need
set -euo pipefail
run_packages=(g++ cmake make pkg-config libncurses-dev libcairo2-dev libcli11-dev
              nlohmann-json3-dev fonts-dejavu-core libboost-dev zlib1g-dev libbrotli-dev)
# dpkg-shlibdeps and dpkg-buildflags; file, with which CPack finds the programs.
package_packages=(dpkg-dev file)
test_packages=(clang clang-format libclang-rt-dev libgtest-dev libgmock-dev libbenchmark-dev libvterm-dev
               poppler-utils libxml2-dev hyperfine valgrind chromium wrk nodejs wamerican
               curl lintian systemd)
case "${1:-test}" in
  run) packages=("${run_packages[@]}") ;;
  package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}")
        # Some Node.js builds carry npm inside; Debian's comes as a package of its own.
        command -v npm > /dev/null || packages+=(npm) ;;
  *) echo "usage: $0 run|package|test" >&2; exit 2 ;;
esac
# The browser journey's driver, from npm into the repository (git-ignored).
install_journey_driver() {
  local web
  web="$(dirname "$0")/../tests/web"
  [ -f "$web/node_modules/playwright-core/package.json" ] && return 0
  (cd "$web" && npm ci --no-audit --no-fund --loglevel=error)
}
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
[ "${1:-test}" = test ] && install_journey_driver
exit 0
