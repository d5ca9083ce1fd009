#!/usr/bin/env bash
# The house's order, as doc/architecture.md states it: each of its grep
# lines names a room and the rooms it must not include, and prints nothing
# while the order holds. Run from the source tree given.
set -uo pipefail
cd "$1" || exit 2
mapfile -t checks < <(sed -n 's/^    \(grep -rns.*\)$/\1/p' doc/architecture.md)
if [ ${#checks[@]} -lt 10 ]; then
  echo "doc/architecture.md holds ${#checks[@]} checks; its grep lines were not found" >&2
  exit 2
fi
failed=0
for check in "${checks[@]}"; do
  found=$(bash -c "$check")
  if [ -n "$found" ]; then
    echo "breaks the order: $check" >&2
    echo "$found" >&2
    failed=1
  fi
done
exit $failed
