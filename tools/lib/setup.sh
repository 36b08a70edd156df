# Shared by the run and test scripts (sourced): installs missing Debian
# packages and runs the steps, stopping at the first failure with one clear
# line on standard error and a non-zero status.

script=$(basename "$0")
export DEBIAN_FRONTEND=noninteractive

fail() {
  echo "$script: $*" >&2
  exit 1
}

# step WHAT COMMAND...: runs one step; when it fails, says which and stops
# with the command's status.
step() {
  local what=$1 status=0
  shift
  echo "$script: $what"
  "$@" || status=$?
  if [ "$status" != 0 ]; then
    echo "$script: FAILED: $what (status $status); stopped here" >&2
    exit "$status"
  fi
}

# install_missing PACKAGE...: installs with apt-get (through sudo when not
# root) those of the packages that are not installed yet.
install_missing() {
  local package missing=()
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} = 0 ] && return 0
  command -v apt-get >/dev/null ||
    fail "needs the Debian packages ${missing[*]}, and there is no apt-get to install them"
  local sudo=()
  if [ "$(id -u)" != 0 ]; then
    command -v sudo >/dev/null ||
      fail "needs the Debian packages ${missing[*]}: run it as root, or install sudo"
    sudo=(sudo)
  fi
  step "reading the package lists" "${sudo[@]}" apt-get update -qq
  step "installing ${missing[*]}" "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What building the programs needs (SQLite and the Mustache templates: the
# contest database and the web site of zelkresults), and what the tests need
# beside (hamradio-files: the real country file and call list some tests read).
program_packages=(cmake g++ make libsqlite3-dev libkainjow-mustache-dev)
test_packages=("${program_packages[@]}" libgtest-dev hamradio-files)

# Build jobs: every processor, or JOBS when set.
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
