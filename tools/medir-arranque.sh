#!/usr/bin/env bash
# Mide el arranque de la versión release frente a una ventana de Qt vacía del tamaño de la principal, en una
# pantalla Xvfb propia, alternando los dos programas. No compila nada: usa build-release/ tal como está.
# Uso: tools/medir-arranque.sh [veces] (7 por omisión)
set -euo pipefail
cd "$(dirname "$0")/.."
VECES="${1:-7}"
B=build-release
for p in "$B/tolvan" "$B/arranque/ventana_vacia" "$B/arranque/cronometro_arranque"; do
  [ -x "$p" ] || { echo "Falta $p: compila antes con tools/compilar-release.sh" >&2; exit 1; }
done
# Tamaño del área cliente de la ventana principal, de su definición.
ANCHO=$(sed -n 's/^  ClientWidth = \([0-9]*\)/\1/p' forms/UnidadPresentacion.dfm | head -1)
ALTO=$(sed -n 's/^  ClientHeight = \([0-9]*\)/\1/p' forms/UnidadPresentacion.dfm | head -1)

source tools/pantalla-propia.sh

TOLVAN=(); VACIA=()
"$B/arranque/cronometro_arranque" "$B/tolvan" > /dev/null  # calienta cachés de disco y de fuentes
for i in $(seq "$VECES"); do
  TOLVAN+=("$("$B/arranque/cronometro_arranque" "$B/tolvan")")
  VACIA+=("$("$B/arranque/cronometro_arranque" "$B/arranque/ventana_vacia" "$ANCHO" "$ALTO")")
done

mediana() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
T_TOLVAN=$(printf '%s\n' "${TOLVAN[@]}" | cut -d' ' -f1 | mediana)
M_TOLVAN=$(printf '%s\n' "${TOLVAN[@]}" | cut -d' ' -f2 | mediana)
T_VACIA=$(printf '%s\n' "${VACIA[@]}" | cut -d' ' -f1 | mediana)
M_VACIA=$(printf '%s\n' "${VACIA[@]}" | cut -d' ' -f2 | mediana)
awk -v tt="$T_TOLVAN" -v mt="$M_TOLVAN" -v tv="$T_VACIA" -v mv="$M_VACIA" -v n="$VECES" -v a="$ANCHO" -v h="$ALTO" 'BEGIN {
  printf "Arranque hasta la ventana mostrada, mediana de %d (ventana vacía de %dx%d):\n", n, a, h
  printf "  tolvan:         %7.1f ms  %6.1f MB residentes\n", tt, mt / 1024
  printf "  ventana vacía:  %7.1f ms  %6.1f MB residentes\n", tv, mv / 1024
  printf "  razón:          %7.2f     %6.2f\n", tt / tv, mt / mv
}'
