#!/usr/bin/env bash
# Installs the Debian packages the workstation and its tests need, and nothing
# when every one of them is already present. Runs as root on Debian 12.
set -euo pipefail

packages=(
  g++ cmake ninja-build make pkg-config git ca-certificates
  qt6-base-dev qt6-svg-dev libqcustomplot-dev libxlsxwriter-dev libminizip-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev llvm-14
  fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them once as root: sudo bash scripts/install-deps.sh (or: su -c 'bash scripts/install-deps.sh')," >&2
  echo "then build and run as yourself." >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
# Another package manager holding the lock (an unattended upgrade, say) is
# waited for rather than failing the install at once.
wait_for_lock=(-o DPkg::Lock::Timeout=600)
apt-get "${wait_for_lock[@]}" update
apt-get "${wait_for_lock[@]}" install -y --no-install-recommends "${missing[@]}"
