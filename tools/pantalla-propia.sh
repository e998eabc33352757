# Para source: una pantalla Xvfb propia (el primer número libre desde 90), como un escritorio, con carpeta de
# ejecución del usuario y bus de sesión propios. Sin bus, Tolvan no se conecta a ninguno y el arranque mediría menos
# de lo que cuesta en una sesión de escritorio. Deja DISPLAY y QT_QPA_PLATFORM=xcb
# exportados y al salir del guion cierra lo que abrió.
N=90
while [ -e "/tmp/.X11-unix/X$N" ] || [ -e "/tmp/.X$N-lock" ]; do N=$((N + 1)); done
Xvfb ":$N" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
PANTALLA_XVFB=$!
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
cerrar_pantalla_propia() {
  if [ -s "$XDG_RUNTIME_DIR/bus.pid" ]; then kill "$(cat "$XDG_RUNTIME_DIR/bus.pid")" 2> /dev/null || true; fi
  kill "$PANTALLA_XVFB" 2> /dev/null || true
  rm -rf "$XDG_RUNTIME_DIR"
}
trap cerrar_pantalla_propia EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$N" ] && break; sleep 0.1; done
[ -e "/tmp/.X11-unix/X$N" ] || { echo "Xvfb no abrió la pantalla :$N" >&2; exit 1; }
export DISPLAY=":$N" QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORM_PLUGIN_PATH
if command -v dbus-daemon > /dev/null; then
  DBUS_SESSION_BUS_ADDRESS=$(dbus-daemon --session --fork --print-address=1 --print-pid=3 3> "$XDG_RUNTIME_DIR/bus.pid")
  export DBUS_SESSION_BUS_ADDRESS
fi
