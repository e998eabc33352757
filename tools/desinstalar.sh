#!/usr/bin/env bash
# Quita lo que puso «cmake --install build-release --prefix PREFIJO» (sin --prefix, /usr/local): el programa, su
# entrada en el menú del escritorio y su icono. No toca lo instalado bajo otro prefijo.
#   desinstalar.sh PREFIJO
# El prefijo se escribe como en --prefix, o tal cual aunque lleve espacios: las palabras sueltas se juntan con uno.
# Dice cada archivo que quita; sale con error si no puede quitar alguno o si bajo el prefijo no había ninguno.
set -uo pipefail
if [ -z "$*" ]; then
  echo "Uso: $0 PREFIJO   (el de cmake --install: /usr/local, ~/.local...)" >&2
  exit 2
fi
p=$*
p=${p%/}
archivos=("$p/bin/tolvan" "$p/share/applications/tolvan.desktop" "$p/share/icons/hicolor/32x32/apps/tolvan.png")
quitados=0
fallos=0
for a in "${archivos[@]}"; do
  if [ -e "$a" ] || [ -L "$a" ]; then
    if rm -f -- "$a"; then
      echo "Quitado: $a"
      quitados=$((quitados + 1))
    else
      fallos=$((fallos + 1))
    fi
  fi
done
if [ "$quitados" -eq 0 ] && [ "$fallos" -eq 0 ]; then
  echo "desinstalar: no hay nada de Tolvan instalado bajo «$p»" >&2
  exit 1
fi
[ "$fallos" -eq 0 ]
