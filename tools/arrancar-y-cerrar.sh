#!/usr/bin/env bash
# Prueba de humo de la compilación release (build-release/, de tools/compilar-release.sh): arranca Tolvan en una
# pantalla Xvfb propia hasta que muestra su ventana principal y la cierra como el botón de cerrar del gestor de
# ventanas. Falla si la ventana no llega, si el programa no termina o si termina con error o por una señal.
set -euo pipefail
cd "$(dirname "$0")/.."
B=build-release
for p in "$B/tolvan" "$B/arranque/cerrar_ventana"; do
  [ -x "$p" ] || { echo "Falta $p: compila antes con tools/compilar-release.sh" >&2; exit 1; }
done
# El título de la ventana principal, de su definición.
TITULO=$(sed -n "s/^  Caption = '\(.*\)'\$/\1/p" forms/UnidadPresentacion.dfm | head -1)
[ -n "$TITULO" ] || { echo "No encuentro el título de la ventana principal en forms/UnidadPresentacion.dfm" >&2; exit 1; }

source tools/pantalla-propia.sh
"$B/arranque/cerrar_ventana" "$TITULO" "$B/tolvan"
