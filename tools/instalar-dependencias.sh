#!/usr/bin/env bash
# Instala en Debian 12 lo que falte para compilar, ejecutar y probar Tolvan.
set -euo pipefail
paquetes=(build-essential cmake qt6-base-dev qt6-base-dev-tools libqt6printsupport6 qt6-qpa-plugins
          libjpeg62-turbo-dev libpng-dev zlib1g-dev libfontconfig-dev libgtest-dev fonts-liberation fonts-dejavu-core
          fonts-comic-neue libx11-dev xvfb xauth locales clang-format qt6-translations-l10n util-linux acl attr
          e2fsprogs btrfs-progs xfsprogs mount poppler-utils)
faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  echo "Instalando: ${faltan[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${faltan[@]}"
fi

# Un locale con coma decimal para las pruebas que comprueban que las conversiones no dependen del de C.
if ! locale -a 2>/dev/null | grep -qi '^es_ES\.utf-\?8$'; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO sed -i 's/^# *es_ES.UTF-8 UTF-8/es_ES.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^es_ES.UTF-8 UTF-8' /etc/locale.gen || echo 'es_ES.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen > /dev/null
  $SUDO locale-gen > /dev/null
fi
