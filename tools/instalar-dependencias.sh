#!/usr/bin/env bash
# Instala en Debian 12 lo que falte para compilar y ejecutar Tolvan; con «pruebas», también lo que sólo usan las
# pruebas, el formato y la prueba de humo (tools/probar.sh, .ci/run).
#   instalar-dependencias.sh [pruebas]
# Instalar pide ser root: si no lo es y no hay sudo, o sudo no le deja, dice qué falta y cómo instalarlo, y sale con
# error.
set -euo pipefail
# Quien lo corre con «su -c» de Debian, sin guion, conserva el PATH del usuario, sin las carpetas sbin donde están
# locale-gen y lo que llama dpkg.
case ":$PATH:" in
  *:/usr/sbin:*) ;;
  *) PATH="$PATH:/usr/local/sbin:/usr/sbin:/sbin" ;;
esac
# libxkbcommon-dev: sin ella, configurar avisa «Could NOT find XKB» (Qt la busca; Tolvan no la usa).
paquetes=(build-essential cmake qt6-base-dev qt6-base-dev-tools libqt6printsupport6 qt6-qpa-plugins
          libjpeg62-turbo-dev libpng-dev zlib1g-dev libfontconfig-dev libx11-dev libxkbcommon-dev
          qt6-translations-l10n fonts-liberation fonts-dejavu-core fonts-comic-neue)
pruebas=(libgtest-dev xvfb xauth locales clang-format util-linux mount acl attr e2fsprogs btrfs-progs xfsprogs
         poppler-utils desktop-file-utils)
case "${1:-}" in
  "") ;;
  pruebas) paquetes+=("${pruebas[@]}") ;;
  *) echo "Uso: $0 [pruebas]" >&2; exit 2 ;;
esac

faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
# Un locale con coma decimal para las pruebas que comprueban que las conversiones no dependen del de C.
falta_locale=0
if [ "${1:-}" = pruebas ] && ! locale -a 2>/dev/null | grep -qi '^es_ES\.utf-\?8$'; then
  falta_locale=1
fi
[ ${#faltan[@]} -gt 0 ] || [ "$falta_locale" -eq 1 ] || exit 0

# Entre comillas simples para la shell, si hace falta.
citar() {
  if [[ $1 =~ ^[A-Za-z0-9_./:=+-]+$ ]]; then
    printf '%s' "$1"
  else
    printf "'%s'" "${1//\'/\'\\\'\'}"
  fi
}

# Sin root ni sudo que deje: qué falta y la línea que lo instala como root. «su -» da a root su PATH (no el de la
# persona, que puede tener otros apt-get o sed delante) y su carpeta: la ruta del guion va entera.
consejo() {
  {
    echo "instalar-dependencias: instalar lo que falta pide ser root, y $1."
    if [ ${#faltan[@]} -eq 1 ]; then
      echo "  Falta este paquete de Debian: ${faltan[*]}"
    elif [ ${#faltan[@]} -gt 1 ]; then
      echo "  Faltan estos paquetes de Debian: ${faltan[*]}"
    fi
    [ "$falta_locale" -eq 0 ] || echo "  Falta el locale es_ES.UTF-8 (de /etc/locale.gen, con locale-gen)."
    if [ $((${#faltan[@]} + falta_locale)) -eq 1 ]; then
      echo "  Instálalo como root y vuelve a lanzar la orden:"
    else
      echo "  Instálalos como root y vuelve a lanzar la orden:"
    fi
    orden="bash $(citar "$(cd "$(dirname "$0")" && pwd)/instalar-dependencias.sh")${argumento:+ $argumento}"
    echo "    su - -c $(citar "$orden")"
  } >&2
  exit 1
}
argumento=${1:-}

# Cada paso como root. Con sudo se hace dos veces: primero «comprobar», que pregunta a sudo por cada orden con
# «sudo -l» (sale con 1, sin decir nada, si sudoers no la permite: quien sólo puede correr algunas órdenes pasa
# «sudo -v»), y luego «hacer». Así, si sudo no deja alguna, nada queda a medias y sale el consejo; y un fallo de
# apt-get es el suyo, con su mensaje.
modo=hacer
como_root() {
  case $modo in
    comprobar) sudo -l "$@" > /dev/null || consejo "sudo no te deja correr «$*»" ;;
    hacer) "${SUDO[@]}" "$@" ;;
  esac
}
pasos() {
  if [ ${#faltan[@]} -gt 0 ]; then
    [ "$modo" = comprobar ] || echo "Instalando: ${faltan[*]}"
    como_root apt-get update -qq
    como_root apt-get -c "$sin_preguntas/apt.conf" -o "Dir::Bin::dpkg=$sin_preguntas/dpkg" install -y -qq \
      --no-install-recommends -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold \
      "${faltan[@]}" < /dev/null
  fi
  if [ "$falta_locale" -eq 1 ]; then
    como_root sed -i 's/^# *es_ES.UTF-8 UTF-8/es_ES.UTF-8 UTF-8/' /etc/locale.gen
    # Si no estaba ni comentada, se añade.
    grep -q '^\(# *\)\?es_ES.UTF-8 UTF-8' /etc/locale.gen ||
      como_root tee -a /etc/locale.gen <<< 'es_ES.UTF-8 UTF-8' > /dev/null
    como_root locale-gen > /dev/null
  fi
}

# apt-get sin preguntas, también cuando sudo sólo deja apt-get (y no pasar DEBIAN_FRONTEND): dpkg corre por un
# envoltorio que la pone, y sin el paso previo de debconf, que preguntaría por /dev/tty; los archivos de configuración
# que haya se quedan.
sin_preguntas=$(mktemp -d)
trap 'rm -rf "$sin_preguntas"' EXIT
echo '#clear DPkg::Pre-Install-Pkgs;' > "$sin_preguntas/apt.conf"
printf '#!/bin/sh\nDEBIAN_FRONTEND=noninteractive exec /usr/bin/dpkg "$@"\n' > "$sin_preguntas/dpkg"
chmod +x "$sin_preguntas/dpkg"

SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo > /dev/null || consejo "no lo eres ni hay sudo"
  # sudo pide la contraseña una vez; si no deja (la persona no está en sudoers), ya ha dicho por qué.
  sudo -v || consejo "sudo no te deja"
  SUDO=(sudo)
  modo=comprobar
  pasos
  modo=hacer
fi
pasos
