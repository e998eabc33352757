#!/usr/bin/env bash
# Mide el arranque de la versión release frente a una ventana de Qt vacía del tamaño de la principal, en una
# pantalla Xvfb propia, alternando los programas. No compila nada: usa build-release/ tal como está.
# Uso: tools/medir-arranque.sh [veces] [carpeta ...] (7 veces por omisión)
# Cada carpeta es la release de otra compilación (por ejemplo la de la versión anterior, en otro worktree): se
# alterna con las demás en la misma pasada y se da su mediana y la razón pareada de esta frente a ella.
set -euo pipefail
cd "$(dirname "$0")/.."
VECES="${1:-7}"
shift || true
B=build-release
OTRAS=()
for c in "$@"; do OTRAS+=("$(cd "$c" && pwd)"); done
for p in "$B/tolvan" "$B/arranque/ventana_vacia" "$B/arranque/cronometro_arranque"; do
  [ -x "$p" ] || { echo "Falta $p: compila antes con tools/compilar-release.sh" >&2; exit 1; }
done
for c in "${OTRAS[@]}"; do [ -x "$c/tolvan" ] || { echo "Falta $c/tolvan" >&2; exit 1; }; done
# Tamaño del área cliente de la ventana principal, de su definición.
ANCHO=$(sed -n 's/^  ClientWidth = \([0-9]*\)/\1/p' forms/UnidadPresentacion.dfm | head -1)
ALTO=$(sed -n 's/^  ClientHeight = \([0-9]*\)/\1/p' forms/UnidadPresentacion.dfm | head -1)

source tools/pantalla-propia.sh

CARGA_ANTES=$(cut -d' ' -f1-3 /proc/loadavg)
CRONO="$B/arranque/cronometro_arranque"
DATOS=$(mktemp)
trap 'rm -f "$DATOS"; cerrar_pantalla_propia' EXIT
# Cada programa es una columna de DATOS; una fila por vuelta.
PROGRAMAS=("$B/tolvan")
for c in "${OTRAS[@]}"; do PROGRAMAS+=("$c/tolvan"); done
for p in "${PROGRAMAS[@]}"; do "$CRONO" "$p" > /dev/null; done  # calienta cachés de disco y de fuentes
for _ in $(seq "$VECES"); do
  # En cada vuelta, un orden al azar: ninguno va siempre detrás de otro.
  N=$((${#PROGRAMAS[@]} + 1))
  FILA=()
  for k in $(shuf -i 0-$((N - 1))); do
    if [ "$k" -eq $((N - 1)) ]; then
      FILA[k]=$("$CRONO" "$B/arranque/ventana_vacia" "$ANCHO" "$ALTO")
    else
      FILA[k]=$("$CRONO" "${PROGRAMAS[k]}")
    fi
  done
  printf '%s\n' "${FILA[*]}" >> "$DATOS"
done
CARGA_DESPUES=$(cut -d' ' -f1-3 /proc/loadavg)

NOMBRES=("tolvan")
for c in "${OTRAS[@]}"; do NOMBRES+=("$c"); done
awk -v n="$VECES" -v a="$ANCHO" -v h="$ALTO" -v nombres="$(printf '%s\n' "${NOMBRES[@]}")" \
  -v antes="$CARGA_ANTES" -v despues="$CARGA_DESPUES" '
function mediana(v, m,   i, j, t, c) {
  for (i = 1; i <= m; i++) c[i] = v[i]
  for (i = 2; i <= m; i++) for (j = i; j > 1 && c[j - 1] > c[j]; j--) { t = c[j]; c[j] = c[j - 1]; c[j - 1] = t }
  return (m % 2) ? c[(m + 1) / 2] : (c[m / 2] + c[m / 2 + 1]) / 2
}
{ for (k = 1; k <= NF / 2; k++) { ms[k, NR] = $(2 * k - 1); kb[k, NR] = $(2 * k) } }
END {
  p = NF / 2  # programas, el último la ventana vacía
  split(nombres, nom, "\n")
  for (k = 1; k <= p; k++) {
    for (r = 1; r <= NR; r++) { x[r] = ms[k, r]; y[r] = kb[k, r] }
    t[k] = mediana(x, NR); m[k] = mediana(y, NR)
  }
  printf "Arranque hasta la ventana mostrada, mediana de %d (ventana vacía de %dx%d):\n", n, a, h
  printf "  tolvan:         %7.1f ms  %6.1f MB residentes\n", t[1], m[1] / 1024
  printf "  ventana vacía:  %7.1f ms  %6.1f MB residentes\n", t[p], m[p] / 1024
  printf "  razón:          %7.2f     %6.2f\n", t[1] / t[p], m[1] / m[p]
  for (k = 2; k < p; k++) {
    for (r = 1; r <= NR; r++) x[r] = ms[1, r] / ms[k, r]
    printf "  %s: %.1f ms (razón %.2f frente a la vacía); razón pareada de tolvan frente a ella: %.3f\n",
      nom[k], t[k], t[k] / t[p], mediana(x, NR)
  }
  printf "  carga de la máquina (1, 5 y 15 min): %s antes, %s después\n", antes, despues
}' "$DATOS"
