#!/usr/bin/env bash
# Corre una prueba en una pantalla Xvfb propia, sin gestor de ventanas (tools/pantalla-propia.sh):
#   en-pantalla-propia.sh PRUEBA [ARGUMENTOS...] | --saltar MOTIVO
# Lo que no puede correr (sin Xvfb, o --saltar) lo dice y sale con $SALIDA_SALTADA, que ctest muestra saltado.
set -uo pipefail
saltar() {
  echo "[ SALTADA  ] $1"
  exit "$SALIDA_SALTADA"
}
[ "$1" = --saltar ] && saltar "$2"
command -v Xvfb > /dev/null || saltar "falta Xvfb en PATH (xvfb, tools/instalar-dependencias.sh pruebas)"
source "$(dirname "$0")/../../tools/pantalla-propia.sh"
"$@"
