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

# Pantalla propia: el primer número libre desde 90.
N=90
while [ -e "/tmp/.X11-unix/X$N" ] || [ -e "/tmp/.X$N-lock" ]; do N=$((N + 1)); done
Xvfb ":$N" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
XVFB=$!
trap 'kill "$XVFB" 2> /dev/null || true' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$N" ] && break; sleep 0.1; done
export DISPLAY=":$N" QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORM_PLUGIN_PATH
# Como en un escritorio: carpeta de ejecución del usuario y bus de sesión propios. Sin bus, Tolvan no se conecta a
# ninguno y el arranque mediría menos de lo que cuesta en una sesión de escritorio.
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
trap 'kill "$XVFB" 2> /dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
if command -v dbus-daemon > /dev/null; then
  DBUS_SESSION_BUS_ADDRESS=$(dbus-daemon --session --fork --print-address=1 --print-pid=3 3> "$XDG_RUNTIME_DIR/bus.pid")
  export DBUS_SESSION_BUS_ADDRESS
  trap 'kill "$XVFB" "$(cat "$XDG_RUNTIME_DIR/bus.pid")" 2> /dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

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
