#!/usr/bin/env bash
# Lista las entradas de ctest que salieron saltadas en la última corrida de tools/probar.sh, cada una con su
# motivo: el de cada caso de GoogleTest saltado (lo que sigue a "Skipped" en su salida; si el caso es una tabla que
# anotó sus filas saltadas en líneas "[ SALTADA  ]", una fila por línea) o, si no lo hay, las líneas "[ SALTADA  ]" de
# la entrada. Lo lee del informe JUnit que escribe ctest.
#   listar-saltadas.sh [INFORME]   (por omisión build/Testing/resultados.xml)
set -euo pipefail
cd "$(dirname "$0")/.."
informe=${1:-build/Testing/resultados.xml}
[ -f "$informe" ] || { echo "listar-saltadas: no está $informe (lo escribe tools/probar.sh)" >&2; exit 1; }
awk '
function texto(s) {
  gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s); gsub(/&apos;/, "'\''", s)
  gsub(/&amp;/, "\\&", s)
  return s
}
function cerrar(   i) {
  if (!saltada) return
  ++n
  lista = lista "  " nombre "\n"
  if (casos != "") lista = lista casos
  else if (lineas != "") lista = lista lineas
  else lista = lista "    (la salida no dice el motivo)\n"
}
/<testcase / {
  match($0, /name="[^"]*"/); nombre = texto(substr($0, RSTART + 6, RLENGTH - 7))
  saltada = 0; salida = 0; casos = ""; lineas = ""; motivo = ""; enMotivo = 0; filas = ""; nfilas = 0
  next
}
/<skipped[ >\/]/ && !salida { saltada = 1; next }
/<system-out>/ { salida = 1; sub(/.*<system-out>/, "") }
/<\/testcase>/ { cerrar(); saltada = 0; next }
salida {
  fin = sub(/<\/system-out>.*/, "")
  l = texto($0)
  if (l ~ /^\[ RUN      \] /) { filas = ""; nfilas = 0 }
  else if (l ~ /: Skipped$/) { enMotivo = 1; motivo = "" }
  else if (enMotivo && l ~ /^\[  SKIPPED \] /) {
    caso = l; sub(/^\[  SKIPPED \] /, "", caso); sub(/ \([0-9]+ ms\)$/, "", caso)
    if (nfilas) casos = casos "    " caso " (" nfilas (nfilas == 1 ? " fila saltada" : " filas saltadas") "):\n" filas
    else casos = casos "    " caso ": " motivo "\n"
    enMotivo = 0
  } else if (enMotivo && l != "") motivo = motivo (motivo == "" ? "" : " ") l
  else if (l ~ /^\[ SALTADA  \] /) {
    sub(/^\[ SALTADA  \] /, "", l); lineas = lineas "    " l "\n"; filas = filas "      " l "\n"; ++nfilas
  }
  if (fin) salida = 0
}
END {
  if (n == 0) print "Entradas saltadas: ninguna."
  else printf "Entradas saltadas (%d):\n%s", n, lista
}
' "$informe"
