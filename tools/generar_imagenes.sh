#!/usr/bin/env bash
# Genera las imágenes propias de Tolvan (dibujadas con ImageMagick) en forms/, y el icono del menú del escritorio en
# escritorio/.
# Uso: tools/generar_imagenes.sh [carpeta_destino [carpeta_del_icono_del_escritorio]]
set -euo pipefail

RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
DESTINO="${1:-$RAIZ/forms}"
ESCRITORIO="${2:-$RAIZ/escritorio}"
mkdir -p "$DESTINO" "$ESCRITORIO"

CONVERT="$(command -v convert || true)"
[ -n "$CONVERT" ] || { echo "Falta ImageMagick (convert)" >&2; exit 1; }

FUENTE="/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
FUENTE_NEGRITA="/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
for f in "$FUENTE" "$FUENTE_NEGRITA"; do
  [ -f "$f" ] || { echo "Falta la fuente $f" >&2; exit 1; }
done

TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT

# Sin metadatos variables (fechas), para que el resultado sea reproducible.
LIMPIO=(-strip -define png:exclude-chunks=date,time)

# ---------------------------------------------------------------------------
# Imagen principal: calibre con nonio sujetando una bola de latón, 454 x 330.
# ---------------------------------------------------------------------------
W=454; H=330
X0=92          # cara de medida de la mordaza fija (cero de la escala)
PX_MM=4        # píxeles por milímetro
LECTURA=110    # apertura en píxeles (27,5 mm)
XS=$((X0 + LECTURA))   # cara de medida de la corredera

# Escala principal (regla del calibre), marcas hacia abajo desde el canto superior.
ESCALA=""
for mm in $(seq 0 80); do
  x=$((X0 + mm * PX_MM))
  if   (( mm % 10 == 0 )); then l=16
  elif (( mm % 5  == 0 )); then l=11
  else l=7; fi
  ESCALA+="line $x,111 $x,$((111 + l)) "
done
NUMEROS=""
for cm in $(seq 0 8); do
  x=$((X0 + cm * 10 * PX_MM))
  NUMEROS+="text $((x - 3)),140 '$cm' "
done

# Nonio: 10 divisiones de 0,9 mm (3,6 px) sobre el bloque inferior de la corredera.
NONIO=""
for i in $(seq 0 10); do
  x=$(awk -v a="$XS" -v i="$i" 'BEGIN{printf "%.1f", a + i*3.6}')
  if (( i % 5 == 0 )); then l=8; else l=5; fi
  NONIO+="line $x,136 $x,$((136 + l)) "
done

# Fondo claro con un degradado suave.
"$CONVERT" -size ${W}x${H} gradient:'#FBFAF9'-'#E6ECF2' "$TMP/fondo.png"

# Regla amarilla al pie.
REGLA=""
for mm in $(seq 0 100); do
  x=$((27 + mm * 4))
  if   (( mm % 10 == 0 )); then l=12
  elif (( mm % 5  == 0 )); then l=8
  else l=5; fi
  REGLA+="line $x,291 $x,$((291 + l)) "
done

"$CONVERT" -size ${W}x${H} xc:none \
  -stroke '#8C6A1E' -strokewidth 1 -fill '#F3D36B' \
  -draw "roundrectangle 18,290 436,318 3,3" \
  -stroke '#6E5418' -strokewidth 1 -draw "$REGLA" \
  "$TMP/regla.png"

# Calibre sobre fondo transparente.
"$CONVERT" -size ${W}x${H} xc:none \
  -stroke '#5E6772' -strokewidth 1.5 -fill '#D7DCE2' \
  -draw "polygon 30,150 $X0,150 $X0,268 84,268 40,176 30,162" \
  -draw "polygon 62,110 $X0,110 $X0,70 85,70 62,101" \
  -draw "roundrectangle 26,110 428,150 3,3" \
  -stroke '#2F353C' -strokewidth 1 -draw "$ESCALA" \
  -stroke none -fill '#2F353C' -font "$FUENTE" -pointsize 9 -draw "$NUMEROS" \
  -fill '#2F353C' -pointsize 8 -draw "text 396,146 'mm'" \
  -stroke '#5E6772' -strokewidth 1.5 -fill '#C4CAD2' \
  -draw "polygon $XS,168 $XS,268 $((XS + 8)),268 $((XS + 60)),168" \
  -draw "polygon $XS,100 $XS,70 $((XS + 7)),70 $((XS + 30)),100" \
  -draw "rectangle $XS,100 $((XS + 72)),112" \
  -draw "rectangle $XS,136 $((XS + 72)),168" \
  -draw "rectangle $XS,100 $((XS + 3)),168" \
  -draw "rectangle $((XS + 69)),100 $((XS + 72)),168" \
  -fill '#A9B1BB' -draw "rectangle $((XS + 42)),88 $((XS + 56)),100" \
  -fill '#9AA3AE' -draw "circle $((XS + 49)),82 $((XS + 49)),74" \
  -stroke '#2F353C' -strokewidth 1 -draw "$NONIO" \
  -stroke '#8A6420' -strokewidth 1.5 -fill '#D4A03A' \
  -draw "circle $(( (X0 + XS) / 2 )),214 $(( (X0 + XS) / 2 )),159" \
  -stroke none -fill '#F2D48A' \
  -draw "ellipse $(( (X0 + XS) / 2 - 20 )),192 17,10 0,360" \
  "$TMP/calibre.png"

# Sombra difusa del calibre y de la regla.
"$CONVERT" "$TMP/calibre.png" "$TMP/regla.png" -composite \
  -alpha extract -background black -alpha shape \
  -channel A -evaluate multiply 0.22 +channel -blur 0x4 \
  -page +4+5 -background none -flatten "$TMP/sombra.png"

"$CONVERT" "$TMP/fondo.png" "$TMP/sombra.png" -composite \
  "$TMP/regla.png" -composite "$TMP/calibre.png" -composite \
  -stroke none -fill '#4A5563' -font "$FUENTE_NEGRITA" -pointsize 22 \
  -draw "text 26,44 'Tolvan'" \
  -fill '#7A8491' -font "$FUENTE" -pointsize 11 \
  -draw "text 28,62 'pesas y medidas'" \
  -quality 92 -sampling-factor 1x1 "${LIMPIO[@]}" \
  "$DESTINO/UnidadPresentacion_Image1.jpg"

# ---------------------------------------------------------------------------
# Botón de donación: amarillo redondeado con el texto "Donar".
# ---------------------------------------------------------------------------
boton() {   # boton ancho alto radio tamaño_letra fondo salida
  local w=$1 h=$2 r=$3 pt=$4 fondo=$5 salida=$6
  "$CONVERT" -size ${w}x${h} xc:"$fondo" \
    -stroke '#C98A00' -strokewidth 1 -fill '#FFC439' \
    -draw "roundrectangle 1,1 $((w - 2)),$((h - 2)) $r,$r" \
    -stroke none -fill '#FFD873' \
    -draw "roundrectangle 3,2 $((w - 4)),$((h / 2 - 1)) $((r - 1)),$((r - 1))" \
    -fill '#1F3A78' -font "$FUENTE_NEGRITA" -pointsize "$pt" \
    -gravity center -annotate +0+0 'Donar' \
    "$salida"
}

boton 128 47 12 18 none "$TMP/boton.png"
"$CONVERT" "$TMP/boton.png" "${LIMPIO[@]}" PNG32:"$DESTINO/UnidadPresentacion_Image3.png"

boton 80 26 8 11 white "$TMP/boton_peq.png"
"$CONVERT" "$TMP/boton_peq.png" -alpha off -type TrueColor "${LIMPIO[@]}" \
  BMP3:"$DESTINO/UnidadPresentacion_SpeedButton2.bmp"

# ---------------------------------------------------------------------------
# Calculadora de menú, 16 x 16.
# ---------------------------------------------------------------------------
"$CONVERT" -size 16x16 xc:white \
  -stroke '#3C4450' -strokewidth 1 -fill '#8E98A5' -draw "rectangle 2,0 13,15" \
  -stroke none -fill '#CFE8C4' -draw "rectangle 4,2 11,4" \
  -fill '#F4F6F8' \
  -draw "rectangle 4,7 5,8"   -draw "rectangle 7,7 8,8"   -draw "rectangle 10,7 11,8" \
  -draw "rectangle 4,10 5,11" -draw "rectangle 7,10 8,11" \
  -draw "rectangle 4,13 5,13" -draw "rectangle 7,13 8,13" \
  -fill '#E8862A' -draw "rectangle 10,10 11,13" \
  -alpha off -type TrueColor "${LIMPIO[@]}" \
  BMP3:"$DESTINO/UnidadPresentacion_Calculadora1.bmp"

# ---------------------------------------------------------------------------
# Icono 32 x 32 de 16 colores: calibre pequeño.
# ---------------------------------------------------------------------------
# Paleta estándar de 16 colores.
"$CONVERT" -size 1x1 \
  xc:'#000000' xc:'#800000' xc:'#008000' xc:'#808000' \
  xc:'#000080' xc:'#800080' xc:'#008080' xc:'#C0C0C0' \
  xc:'#808080' xc:'#FF0000' xc:'#00FF00' xc:'#FFFF00' \
  xc:'#0000FF' xc:'#FF00FF' xc:'#00FFFF' xc:'#FFFFFF' \
  +append "$TMP/paleta16.png"

MARCAS=""
for x in 8 11 14 17 20 23 26 29; do MARCAS+="line $x,7 $x,9 "; done
# Se dibuja sobre magenta (color de la paleta que no usa el dibujo) y luego se vuelve transparente.
"$CONVERT" -size 32x32 xc:'#FF00FF' +antialias \
  -stroke '#000000' -strokewidth 1 -fill '#C0C0C0' \
  -draw "rectangle 1,6 31,12" \
  -draw "polygon 1,12 7,12 7,29 5,29 1,17" \
  -draw "polygon 5,6 7,6 7,2 5,2" \
  -draw "rectangle 17,4 23,15" \
  -draw "polygon 17,15 17,29 19,29 23,15" \
  -draw "polygon 17,4 17,1 19,1 20,4" \
  -stroke '#000080' -draw "$MARCAS" \
  -stroke '#808000' -fill '#FFFF00' -draw "rectangle 8,18 16,26" \
  -stroke none -fill '#FFFFFF' -draw "rectangle 9,19 10,20" \
  +dither -remap "$TMP/paleta16.png" -transparent '#FF00FF' \
  "$TMP/icono.png"

# El fondo transparente queda en la máscara AND del formato ICO.
"$CONVERT" "$TMP/icono.png" -type PaletteAlpha "${LIMPIO[@]}" \
  "ICO:$DESTINO/UnidadPresentacion_Icono.ico"
cp "$DESTINO/UnidadPresentacion_Icono.ico" "$DESTINO/UnidadAbout_Image1.ico"
# El mismo icono en PNG para el menú del escritorio: fuera de forms/, que se embebe entero.
"$CONVERT" "ICO:$DESTINO/UnidadPresentacion_Icono.ico" "${LIMPIO[@]}" PNG32:"$ESCRITORIO/tolvan.png"

# ---------------------------------------------------------------------------
# Ventana de medidas de Valencia: icono 32 x 32 (vara graduada sobre un cántaro),
# glifo de "Volver" (flecha de vuelta, normal y apagada, 32 x 16) y signo de
# interrogación amarillo sobre gris plata, 16 x 16.
# ---------------------------------------------------------------------------
MARCAS_VARA=""
for x in 4 8 12 16 20 24 28; do MARCAS_VARA+="line $x,5 $x,8 "; done
"$CONVERT" -size 32x32 xc:none +antialias \
  -stroke '#6B3A12' -fill '#C8702F' \
  -draw "path 'M 10,14 C 6,18 6,27 11,30 L 21,30 C 26,27 26,18 22,14 Z'" \
  -draw "rectangle 12,10 20,14" \
  -stroke '#FFFFFF' -draw "line 11,18 13,16" \
  -stroke '#5E4A12' -fill '#F3D36B' -draw "rectangle 1,3 30,9" \
  -stroke '#5E4A12' -draw "$MARCAS_VARA" \
  "${LIMPIO[@]}" "$DESTINO/Unidadvalencia_Icono.png"

FLECHA="path 'M 2,8 L 7,3 L 7,6 L 11,6 C 14,6 14,12 11,12 L 9,12 L 9,10 L 11,10 C 12,10 12,8 11,8 L 7,8 L 7,13 Z'"
"$CONVERT" -size 16x16 xc:none -stroke '#0A5A14' -fill '#2EA043' -draw "$FLECHA" "$TMP/volver.png"
"$CONVERT" -size 16x16 xc:none -stroke '#808080' -fill '#C0C0C0' -draw "$FLECHA" "$TMP/volver_apagado.png"
"$CONVERT" "$TMP/volver.png" "$TMP/volver_apagado.png" +append "${LIMPIO[@]}" \
  "$DESTINO/Unidadvalencia_BitBtn1.png"

"$CONVERT" -size 16x16 xc:'#C0C0C0' -font "$FUENTE_NEGRITA" -pointsize 15 \
  -fill '#FFFF00' -stroke '#806000' -strokewidth 0.6 -gravity center -annotate +0+0 '?' \
  "${LIMPIO[@]}" "$DESTINO/Unidadvalencia_SpeedButton1.png"

# ---------------------------------------------------------------------------
# Ventana de código de colores: resistencia de cuerpo beige con sus dos patas, 550 x 148, sobre blanco. Los
# paneles de las bandas (41 x 85) se colocan sobre el cuerpo, entre y = 31 y y = 116.
# ---------------------------------------------------------------------------
"$CONVERT" -size 550x148 xc:'#FFFFFF' \
  -stroke '#6E6E78' -strokewidth 1 -fill '#B4B4BC' \
  -draw "rectangle 0,70 80,78" -draw "rectangle 470,70 549,78" \
  -stroke '#8C6A2E' -strokewidth 2 -fill '#E3C27E' \
  -draw "roundrectangle 60,22 170,126 36,36" -draw "roundrectangle 380,22 490,126 36,36" \
  -draw "rectangle 120,34 430,114" \
  -stroke none -fill '#E3C27E' -draw "rectangle 112,35 438,113" \
  -fill '#F3DEAE' -draw "roundrectangle 72,32 158,46 7,7" -draw "roundrectangle 392,32 478,46 7,7" \
  -draw "rectangle 112,40 438,50" \
  -fill '#C9A35C' -draw "rectangle 112,100 438,108" \
  "${LIMPIO[@]}" "$DESTINO/ColorOhm_Image1.png"

# Botón "Animar" de las funciones trigonométricas: flecha circular azul oscuro, 16 x 16.
"$CONVERT" -size 16x16 xc:none -fill none -stroke '#00008B' -strokewidth 2 -draw "arc 2,2 13,13 -20,290" \
  -stroke none -fill '#00008B' -draw "polygon 9,0 15,4 9,8" \
  "${LIMPIO[@]}" PNG32:"$DESTINO/U_trigonometricas_BitBtn1.png"

echo "Imágenes generadas en $DESTINO"
