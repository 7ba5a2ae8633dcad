# Shared by ./run, ./test and the other scripts. Source it from the repository's root.

# Installs those of packages.txt that are missing.
install_packages() {
  local wanted installed missing
  wanted=$(grep -E '^[a-z]' packages.txt | sort -u)
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: install your system's counterparts of packages.txt yourself." >&2
    return
  fi
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
    sed -n 's/^installed //p' | sort -u) || true
  missing=$(comm -23 <(echo "$wanted") <(echo "$installed"))
  [ -n "$missing" ] || return 0

  local as_root=(env DEBIAN_FRONTEND=noninteractive)
  [ "$(id -u)" = 0 ] || as_root=(sudo "${as_root[@]}")
  echo "Installing:" $missing >&2
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends $missing >&2
}

# build PRESET [TARGET]...: everything, unless targets are named.
build() {
  local preset=$1 folder=build/$1
  shift
  [ "$preset" != release ] || folder=build
  [ -f "$folder/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >&2
  CCACHE_BASEDIR=$PWD ninja -C "$folder" "$@" >&2
}
