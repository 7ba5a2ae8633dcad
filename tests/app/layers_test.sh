#!/usr/bin/env bash
# The layer check must refuse each kind of wrong include.
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# with FILE INCLUDED [FILE INCLUDED]...: runs the check on a tree of just these includes.
with() {
  rm -rf "${tree:?}"/*
  while [ $# -gt 0 ]; do
    mkdir -p "$(dirname "$tree/$1")"
    echo "#include \"$2\"" >>"$tree/$1"
    shift 2
  done
  "$check" "$tree" 2>/dev/null
}
refused() { if with "$@"; then echo "not refused: $*" && exit 1; fi; }

with screens/a/x.h gameplay/b/y.h gameplay/b/y.h monetisation/game_glue/z.h
refused engine/core/x.h platform/y.h
refused gameplay/a/x.h sdk_core/y.h
refused screens/a/x.h monetisation/facade/y.h
refused engine/a/x.h engine/b/y.h engine/b/deep/z.h engine/a/w.h
refused engine/a/x.h engine/a/y.h engine/a/y.h engine/a/x.h
