# Sourced by test.sh and run.sh: installs the Debian packages that are missing.
# Works as root, and through sudo otherwise.

torvane_sudo() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

torvane_apt_updated=no

# ensure_packages PACKAGE...: installs those that are not installed yet.
ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  if [ "$torvane_apt_updated" = no ]; then
    torvane_sudo apt-get update -qq
    torvane_apt_updated=yes
  fi
  torvane_sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What building the program and its tests needs.
TORVANE_BUILD_PACKAGES=(
  cmake g++ make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libpugixml-dev libcli11-dev libicu-dev libdtl-dev nlohmann-json3-dev libacl1-dev libattr1-dev
  qt6-base-dev qtbase5-dev libx11-dev
  clang-format poppler-utils fonts-dejavu-core git python3-jsonschema
  chromium xvfb xauth
)
