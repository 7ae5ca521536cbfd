# Shared by ./play and ./check: installs what is missing and builds. Sourced from the repository's root.

needed_packages() {
  grep -vE '^\s*(#|$)' packages.txt
}

is_debian_12() {
  [ -r /etc/os-release ] && (. /etc/os-release && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ])
}

install_missing_packages() {
  if ! is_debian_12; then
    echo "This is not Debian 12, so nothing is installed for you. The build needs the equivalents of:"
    needed_packages | xargs | fold -sw 100
    return
  fi
  local missing=() package as_root=()
  for package in $(needed_packages); do
    dpkg-query -Wf '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -q
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1 options=()
  shift
  [ "${CI:-}" != true ] || options=(-DLEXIVO_WERROR=ON)
  # Lets the compiler cache serve every checkout on this machine.
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
  cmake --preset "$preset" --log-level=WARNING "${options[@]}" >/dev/null
  cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"}
}
