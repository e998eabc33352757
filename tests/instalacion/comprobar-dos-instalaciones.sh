#!/usr/bin/env bash
# Las dos instalaciones del README desde la misma carpeta de compilación, en los dos órdenes: la de root (con sudo,
# en el sistema) y la de la persona dueña de la carpeta (en su casa), cada una bajo un prefijo con espacio. Cada una
# funciona haga lo que haga la otra antes, y tools/desinstalar.sh quita cada una sin tocar la otra. La carpeta de
# compilación de la persona (nobody) es una copia de la de las pruebas: sus cmake_install.cmake, con las rutas
# cambiadas a su copia, el programa y lo que la instalación y la quita leen de las fuentes. root hace de sudo. Sin
# root, sale saltada ($SALIDA_SALTADA).
#   [CMAKE=cmake] comprobar-dos-instalaciones.sh CARPETA_DE_COMPILACION CARPETA_DE_LAS_FUENTES
set -uo pipefail
B=$(cd "$1" && pwd)
fuentes=$(cd "$2" && pwd)
if [ "$(id -u)" -ne 0 ]; then
  echo "[ SALTADA  ] instalar como root y como otra persona pide root"
  exit "$SALIDA_SALTADA"
fi
# La persona tiene que poder llegar a su casa: si no puede pasar por la carpeta temporal de quien corre la prueba
# (la de root puede ser sólo suya), la carpeta de la prueba va en /tmp.
base=${TMPDIR:-/tmp}
setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups test -x "$base" 2> /dev/null || base=/tmp
T=$(mktemp -d -p "$base")
trap 'rm -rf "$T"' EXIT
chmod 755 "$T"
fallos=0
fallo() {
  echo "FALLO ($caso): $1"
  fallos=$((fallos + 1))
}

casa="$T/casa de Ana"
clon="$casa/la copia d'Ana"
D="$clon/build-release"
mkdir -p "$D"
while IFS= read -r -d '' f; do
  rel=${f#"$B"/}
  mkdir -p "$D/$(dirname "$rel")"
  contenido=$(< "$f")
  contenido=${contenido//"$B/"/"$D/"}
  printf '%s\n' "${contenido//"$fuentes/"/"$clon/"}" > "$D/$rel"
done < <(find "$B" -name cmake_install.cmake -print0)
cp --reflink=auto "$B/tolvan" "$D/tolvan"
# De las fuentes, lo que leen la instalación y la quita: la persona puede no poder leer las de las pruebas.
mkdir -p "$clon/tools"
cp -r "$fuentes/escritorio" "$clon/"
cp "$fuentes/tools/desinstalar.sh" "$clon/tools/"
chown -R nobody: "$casa"

como_root() { (cd "$clon" && "$@"); }
como_persona() { (cd "$clon" && setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups env HOME="$casa" "$@"); }
declare -A prefijo=([root]="$T/sistema local" [persona]="$casa/mis programas")
archivos=(bin/tolvan share/applications/tolvan.desktop share/icons/hicolor/32x32/apps/tolvan.png)

instalados() { # QUIÉN: los tres archivos, con el Exec de la entrada en su prefijo
  local a
  for a in "${archivos[@]}"; do
    [ -f "${prefijo[$1]}/$a" ] || fallo "falta ${prefijo[$1]}/$a"
  done
  grep -qxF "Exec=\"${prefijo[$1]}/bin/tolvan\"" "${prefijo[$1]}/share/applications/tolvan.desktop" 2> /dev/null ||
    fallo "la entrada de $1 no arranca ${prefijo[$1]}/bin/tolvan"
}
quitados() { # QUIÉN
  local a
  for a in "${archivos[@]}"; do
    [ ! -e "${prefijo[$1]}/$a" ] || fallo "sigue ${prefijo[$1]}/$a"
  done
}

# Cada fila: quién instala primero y quién después; se quitan en el mismo orden.
for caso in "root persona" "persona root"; do
  read -r primero segundo <<< "$caso"
  rm -rf "${prefijo[root]}" "${prefijo[persona]}" "$D/install_manifest.txt" "$D/tolvan.desktop"
  for quien in "$primero" "$segundo"; do
    salida=$("como_$quien" "${CMAKE:-cmake}" --install build-release --prefix "${prefijo[$quien]}" 2>&1)
    codigo=$?
    [ "$codigo" -eq 0 ] || fallo "la instalación de $quien sale con $codigo: $salida"
  done
  instalados "$primero"
  instalados "$segundo"
  entrada_segundo=$(< "${prefijo[$segundo]}/share/applications/tolvan.desktop")

  if [ "$primero" = root ]; then
    salida=$(como_persona bash tools/desinstalar.sh "${prefijo[root]}" 2>&1)
    codigo=$?
    [ "$codigo" -ne 0 ] || fallo "la persona «quita» la instalación de root y sale con 0: $salida"
    instalados root
  fi

  salida=$("como_$primero" bash tools/desinstalar.sh "${prefijo[$primero]}" 2>&1)
  codigo=$?
  [ "$codigo" -eq 0 ] || fallo "quitar la instalación de $primero sale con $codigo: $salida"
  quitados "$primero"
  instalados "$segundo"
  [ "$entrada_segundo" = "$(cat "${prefijo[$segundo]}/share/applications/tolvan.desktop" 2> /dev/null)" ] ||
    fallo "quitar la instalación de $primero cambia la entrada de $segundo"

  # El segundo prefijo, pegado sin comillas: con espacios, llega en palabras sueltas.
  read -ra palabras <<< "${prefijo[$segundo]}"
  salida=$("como_$segundo" bash tools/desinstalar.sh "${palabras[@]}" 2>&1)
  codigo=$?
  [ "$codigo" -eq 0 ] || fallo "quitar la instalación de $segundo sale con $codigo: $salida"
  quitados "$segundo"
done

# Quitar donde no hay nada lo dice y sale con error.
caso="nada que quitar"
salida=$(como_persona bash tools/desinstalar.sh "${prefijo[persona]}" 2>&1)
codigo=$?
[ "$codigo" -eq 1 ] && [ "$salida" = "desinstalar: no hay nada de Tolvan instalado bajo «${prefijo[persona]}»" ] ||
  fallo "sale con $codigo y dice: $salida"

# La persona puede borrar su carpeta de compilación aunque root instalara desde ella.
caso="borrar la compilación"
salida=$(como_persona rm -rf "$D" 2>&1) || fallo "la persona no puede borrar $D: $salida"

[ "$fallos" -eq 0 ] || exit 1
echo "Las dos instalaciones, en los dos órdenes, y su quita, bajo «${prefijo[root]}» y «${prefijo[persona]}»"
