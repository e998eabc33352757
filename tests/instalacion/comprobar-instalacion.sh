#!/usr/bin/env bash
# Instala una compilación en prefijos de usar y tirar (cmake --install --prefix) y comprueba lo que pone: el
# programa, su entrada del menú del escritorio, línea a línea, y su icono. Con desktop-file-validate, la entrada pasa
# su validación; sin él, todo lo demás se comprueba y la prueba sale saltada ($SALIDA_SALTADA) diciéndolo.
#   [CMAKE=cmake] comprobar-instalacion.sh CARPETA_DE_COMPILACION
set -uo pipefail
B=$1
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fallos=0
fallo() {
  echo "FALLO ($caso): $1"
  fallos=$((fallos + 1))
}
validador=$(command -v desktop-file-validate)

# Cada caso: carpeta del prefijo (bajo $T) | línea Exec esperada ($T se sustituye).
CASOS=(
  'usr|Exec=$T/usr/bin/tolvan'
  'Mis programas|Exec="$T/Mis programas/bin/tolvan"'
  'precio "100%" `$x`|Exec="$T/precio \\"100%%\\" \\`\\$x\\`/bin/tolvan"'
)
for fila in "${CASOS[@]}"; do
  caso=${fila%%|*}
  exec_esperado=${fila#*|}
  exec_esperado=${exec_esperado//\$T/$T}
  P="$T/$caso"
  if ! salida=$("${CMAKE:-cmake}" --install "$B" --prefix "$P" 2>&1); then
    fallo "cmake --install falló:"
    echo "$salida"
    continue
  fi

  [ -x "$P/bin/tolvan" ] || fallo "no está el ejecutable $P/bin/tolvan"
  cabecera=$(od -An -tx1 -N4 "$P/bin/tolvan" 2>/dev/null | tr -s ' ')
  [ "$cabecera" = " 7f 45 4c 46" ] || fallo "bin/tolvan no es un ejecutable ELF (empieza por '$cabecera')"

  entrada="$P/share/applications/tolvan.desktop"
  esperada=$(printf '%s\n' '[Desktop Entry]' 'Type=Application' 'Name=Tolvan' \
             'Comment=Conversor de unidades de pesas y medidas' "$exec_esperado" 'Icon=tolvan' 'Terminal=false' \
             'Categories=Utility;Calculator;')
  if [ ! -f "$entrada" ]; then
    fallo "no está la entrada del menú $entrada"
  elif ! diferencia=$(diff <(echo "$esperada") "$entrada"); then
    fallo "la entrada del menú no es la esperada (< esperada, > instalada):"
    echo "$diferencia"
  elif [ -n "$validador" ]; then
    validacion=$("$validador" "$entrada" 2>&1)
    codigo=$?
    if [ "$codigo" -ne 0 ] || [ -n "$validacion" ]; then
      fallo "desktop-file-validate no acepta la entrada (sale con $codigo):"
      echo "$validacion"
    fi
  fi

  # PNG de 32 x 32: la firma, y el ancho y el alto de su cabecera IHDR.
  icono="$P/share/icons/hicolor/32x32/apps/tolvan.png"
  cabecera=$(od -An -tx1 -N24 "$icono" 2>/dev/null | tr -s ' \n' '  ')
  [ "$cabecera" = " 89 50 4e 47 0d 0a 1a 0a 00 00 00 0d 49 48 44 52 00 00 00 20 00 00 00 20 " ] ||
    fallo "el icono $icono no es un PNG de 32 x 32 (cabecera '$cabecera')"
done

[ "$fallos" -eq 0 ] || exit 1
if [ -z "$validador" ]; then
  echo "[ SALTADA  ] falta desktop-file-validate (desktop-file-utils, tools/instalar-dependencias.sh pruebas):" \
       "la entrada del menú no se validó"
  exit "$SALIDA_SALTADA"
fi
echo "Instalación comprobada en ${#CASOS[@]} prefijos"
