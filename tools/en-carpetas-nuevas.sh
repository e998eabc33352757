#!/usr/bin/env bash
# Corre una orden con una casa, una carpeta temporal y una de ejecución recién hechas y vacías, sin las variables de
# XDG que una persona no suele tener (su configuración, estado, caché y datos salen de la casa), y comprueba al acabar
# que las tres siguen vacías: lo que quede es lo que la orden habría dejado en las de quien la corre.
#   en-carpetas-nuevas.sh ORDEN [ARGUMENTOS...]
# Sale con el código de la orden; si algo quedó, lo lista y sale con 1 (o con el de la orden, si ya falló).
set -uo pipefail
raiz=$(mktemp -d) || exit 1
trap 'rm -rf "$raiz"' EXIT
# Como las de una persona: casa y ejecución sólo suyas; la temporal, común con el bit pegajoso, como /tmp (las
# pruebas de root que pasan a otro usuario escriben en ella).
chmod 0755 "$raiz"
mkdir -m 0700 "$raiz/casa" "$raiz/ejecucion" && mkdir -m 1777 "$raiz/tmp" || exit 1
env -u XDG_CONFIG_HOME -u XDG_STATE_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME \
  HOME="$raiz/casa" TMPDIR="$raiz/tmp" XDG_RUNTIME_DIR="$raiz/ejecucion" "$@"
codigo=$?
quedan=$(cd "$raiz" && find casa tmp ejecucion -mindepth 1 \( -type d -printf '%p/\n' -o -printf '%p\n' \) | sort)
if [ -n "$quedan" ]; then
  echo
  echo "Quedó detrás, en la casa (casa), la carpeta temporal (tmp) o la de ejecución (ejecucion):"
  echo "$quedan" | sed 's/^/  /'
  [ "$codigo" -ne 0 ] || codigo=1
fi
exit "$codigo"
