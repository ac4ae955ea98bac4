#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Zorvane need (only the missing ones).
set -euo pipefail
PACOTES=(
  build-essential cmake ninja-build ccache lld pkg-config
  qt6-base-dev libqt6sql6-psql qt6-charts-dev libqt6opengl6-dev libxkbcommon-dev qt6-svg-dev libgl-dev
  qt6-translations-l10n
  libpq-dev libcrypt-dev postgresql postgresql-contrib
  libgtest-dev libbenchmark-dev
  libxlsxwriter-dev libzint-dev libqrencode-dev libxmlsec1-dev libxml2-dev libssl-dev libcurl4-openssl-dev zlib1g-dev libminizip-dev
  xvfb xauth cups-client
  poppler-utils
  python3
)
faltam=()
for p in "${PACOTES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltam+=("$p")
done
[ ${#faltam[@]} -eq 0 ] && exit 0
echo "Instalando: ${faltam[*]}" >&2
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${faltam[@]}" >/dev/null
