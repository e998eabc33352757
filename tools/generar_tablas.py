#!/usr/bin/env python3
"""Genera las definiciones de las dos ventanas hechas de paneles en rejilla:

- forms/UnidadHierros.dfm: la tabla de barras de acero (166 celdas). Diámetros y pesos se leen de
  tecnicas/DatosBarras.cpp; cada sección es n·π·d²/400 cm² con tres decimales.
- forms/U_cables.dfm: la tabla de alambres AWG y secciones IEC 60228 (39 filas).

Se ejecuta una vez desde la raíz del repositorio y el resultado se guarda en git:
    python3 tools/generar_tablas.py
"""
import math
import pathlib
import re

RAIZ = pathlib.Path(__file__).resolve().parent.parent


def texto(s):
    """Una cadena de la definición: entre comillas simples, con la comilla doblada."""
    return "'" + s.replace("'", "''") + "'"


class Definicion:
    def __init__(self):
        self.lineas = []
        self.nivel = 0

    def abrir(self, nombre, clase):
        self.linea(f"object {nombre}: {clase}")
        self.nivel += 1

    def cerrar(self):
        self.nivel -= 1
        self.linea("end")

    def linea(self, s):
        self.lineas.append("  " * self.nivel + s)

    def props(self, **p):
        for k, v in p.items():
            self.linea(f"{k.replace('_', '.')} = {v}")

    def escribir(self, ruta):
        (RAIZ / ruta).write_text("\n".join(self.lineas) + "\n", encoding="utf-8")


# ---- Barras de acero ----

def barras():
    fuente = (RAIZ / "tecnicas/DatosBarras.cpp").read_text(encoding="utf-8")
    filas = re.findall(r"\{(\d+), (\d+\.\d\d)\}", fuente)
    assert len(filas) == 13, filas
    return [(int(d), p) for d, p in filas]


def coma(s):
    return s.replace(".", ",")


def celda(d, nombre, izq, arriba, ancho, caption, orden):
    d.abrir(nombre, "TPanel")
    d.props(Left=izq, Top=arriba, Width=ancho, Height=20, BevelOuter="bvLowered", Caption=texto(caption),
            Color="clWhite", Font_Color="clWindowText", Font_Height=-13,
            Font_Name="'Arial'", Font_Style="[]", ParentBackground="False", ParentFont="False",
            PopupMenu="PopupMenu1", TabOrder=orden, TabStop="True", OnClick="Panel6Click",
            OnContextPopup="Panel6ContextPopup", OnEnter="Panel6Click")
    d.cerrar()


def cabecera(d, nombre, izq, arriba, ancho, alto, caption, orden, negrita=True, alto_fuente=-13, **mas):
    d.abrir(nombre, "TPanel")
    d.props(Left=izq, Top=arriba, Width=ancho, Height=alto, Caption=texto(caption), 
            Font_Color="clWindowText", Font_Height=alto_fuente, Font_Name="'Arial'",
            Font_Style="[fsBold]" if negrita else "[]", ParentFont="False", TabOrder=orden, **mas)


def hierros():
    filas = barras()
    x0, y0 = 44, 20
    xd, xp, xs = x0, x0 + 20, x0 + 60  # diámetro, peso, secciones
    ys = y0 + 62                        # primera fila de diámetros
    d = Definicion()
    d.abrir("FormHierros", "TFormHierros")
    d.props(Left=0, Top=0, BorderIcons="[biSystemMenu]", BorderStyle="bsSingle", Caption=texto("Barras de acero"),
            ClientHeight=410, ClientWidth=668, Color=16117735, 
            Font_Color="clWindowText", Font_Height=-12, Font_Name="'Segoe UI'", Font_Style="[]",
            KeyPreview="True", Position="poMainFormCenter")
    d.abrir("Bevel1", "TBevel")
    d.props(Left=x0 - 8, Top=y0 - 8, Width=580 + 16, Height=ys + 13 * 20 - y0 + 16)
    d.cerrar()
    # Orden de tabulación: Panel5, los números de barras, las filas y al final títulos y el botón.
    orden = 0
    cabecera(d, "Panel5", xs, y0 + 22, 520, 20, "Sección en cm² según número de barras", orden, TabStop="True")
    d.cerrar()
    orden += 1
    for n in range(1, 11):
        nombre = "Panel4" if n == 1 else f"Panel{45 + n}"
        celda(d, nombre, xs + 52 * (n - 1), y0 + 42, 52, str(n), orden)
        orden += 1
    for r, (diam, peso) in enumerate(filas):
        y = ys + 20 * r
        celda(d, f"Panel{19 + r}", xd, y, 20, str(diam), orden)
        celda(d, f"Panel{32 + r}", xp, y, 40, coma(peso), orden + 1)
        orden += 2
        for n in range(1, 11):
            nombre = f"Panel{6 + r}" if n == 1 else f"Panel{57 + 13 * (n - 2) + r}"
            seccion = "%.3f" % (n * math.pi * diam * diam / 400)
            celda(d, nombre, xs + 52 * (n - 1), y, 52, coma(seccion), orden)
            orden += 1
    cabecera(d, "Panel1", x0, y0, 580, 22, "Barras de acero corrugado para hormigón armado.", orden)
    d.cerrar()
    cabecera(d, "Panel2", xd, y0 + 22, 20, 40, "ϕ", orden + 1, alto_fuente=-16)
    d.cerrar()
    cabecera(d, "Panel3", xp, y0 + 22, 40, 40, "", orden + 2)
    for nombre, arriba, caption, o in (("Panel45", 3, "Peso", 0), ("Panel46", 20, "kg/m", 1)):
        cabecera(d, nombre, 1, arriba, 38, 16, caption, o, negrita=False, BevelOuter="bvNone")
        d.cerrar()
    d.cerrar()
    d.abrir("Label1", "TLabel")
    d.props(Left=x0, Top=ys + 13 * 20 + 16, Width=220, Height=15,
            Caption=texto(" ϕ: diámetro de la barra en milímetros."))
    d.cerrar()
    d.abrir("BitBtn1", "TBitBtn")
    d.props(Left=x0 + 580 - 75, Top=ys + 13 * 20 + 26, Width=75, Height=30, Caption=texto("Volver"),
            Glyph_Archivo=texto("UnidadLongitud_BitBtn1.png"), Kind="bkOK",
            TabOrder=orden + 3)
    d.cerrar()
    d.abrir("PopupMenu1", "TPopupMenu")
    d.props(Left=600, Top=16)
    d.abrir("Copiar1", "TMenuItem")
    d.props(Caption=texto("Copiar"), Default="True", OnClick="Copiar1Click")
    d.cerrar()
    d.cerrar()
    d.cerrar()
    d.escribir("forms/UnidadHierros.dfm")


# ---- Alambres AWG y cables IEC 60228 ----

# Calibre AWG: panel, etiquetas, texto del calibre, sección nominal en mm² y alto de la fila.
FILAS_AWG = [
    ("Panel5", "Label5", "Label6", "0000 (4/0]", "107.0", 46),
    ("Panel7", "Label7", "Label8", "000 (3/0)", "85.0", 43),
    ("Panel9", "Label9", "Label10", "00 (2/0]", "67.4", 41),
    ("Panel13", "Label24", "Label25", "0 (1/0)", "53.5", 35),
    ("Panel26", "Label46", "Label47", "1", "42.4", 33),
    ("Panel27", "Label48", "Label49", "2", "33.6", 31),
    ("Panel28", "Label50", "Label51", "3", "26.7", 29),
    ("Panel29", "Label52", "Label53", "4", "21.2", 28),
    ("Panel30", "Label54", "Label55", "5", "16.8", 24),
    ("Panel31", "Label56", "Label57", "6", "13.3", 22),
    ("Panel32", "Label58", "Label59", "7", "10.5", 21),
    ("Panel33", "Label60", "Label61", "8", "8.37", 20),
    ("Panel34", "Label62", "Label63", "9", "6.63", 19),
    ("Panel35", "Label64", "Label65", "10", "5.26", 20),
    ("Panel36", "Label66", "Label67", "11", "4.17", 18),
    ("Panel37", "Label68", "Label69", "12", "3.31", 17),
    ("Panel38", "Label70", "Label71", "13", "2.62", 18),
    ("Panel39", "Label72", "Label73", "14", "2.08", 17),
    ("Panel40", "Label74", "Label75", "15", "1.65", 17),
    ("Panel41", "Label76", "Label77", "16", "1.31", 15),
    ("Panel42", "Label78", "Label79", "17", "1.04", 16),
    ("Panel43", "Label80", "Label81", "18", "0.823", 18),
    ("Panel44", "Label82", "Label83", "19", "0.653", 18),
    ("Panel45", "Label84", "Label85", "20", None, 18),
]

# Sección IEC 60228: panel, etiquetas, texto de la sección y alto de la fila; la corriente sale de la tabla de
# secciones del programa.
FILAS_IEC = [
    ("Panel6", "Label14", "Label15", "120.00", 58),
    ("Panel8", "Label16", "Label17", "95.00", 58),
    ("Panel11", "Label20", "Label21", "70.00", 55),
    ("Panel10", "Label18", "Label19", "50.00", 54),
    ("Panel12", "Label22", "Label23", "35.00", 51),
    ("Panel15", "Label28", "Label29", "25.00", 48),
    ("Panel16", "Label30", "Label31", "16.00", 46),
    ("Panel14", "Label26", "Label27", "10.00", 43),
    ("Panel17", "Label32", "Label33", "6.00", 39),
    ("Panel18", "Label34", "Label35", "4.00", 36),
    ("Panel19", "Label36", "Label37", "2.5", 32),
    ("Panel21", "Label38", "Label39", "1.50", 30),
    ("Panel22", "Label40", "Label41", "1.00", 27),
    ("Panel23", "Label42", "Label43", "0.75", 22),
    ("Panel24", "Label44", "Label45", "0.50", 19),
]

COLOR_FILA = 16250868  # $00F7F7F4


def corrientes():
    """Corriente máxima de cada sección, de la tabla de secciones del programa."""
    fuente = (RAIZ / "tecnicas/DatosSecciones.cpp").read_text(encoding="utf-8")
    return {float(s): c for s, c in re.findall(r"\{([\d.]+), (\d+), [\d.]+\}", fuente)}


def seccion_awg(n):
    """Sección nominal en mm² del calibre n (ASTM B258), con tres decimales."""
    d = 0.127 * 92 ** ((36 - n) / 39)
    return "%.3f" % (math.pi / 4 * d * d)


def etiqueta(d, nombre, izq, arriba, caption, negrita=False):
    d.abrir(nombre, "TLabel")
    d.props(Left=izq, Top=arriba, Width=max(8, 7 * len(caption)), Height=15, Caption=texto(caption),
            Font_Color="clWindowText", Font_Height=-12, Font_Name="'Segoe UI'",
            Font_Style="[fsBold]" if negrita else "[]", ParentFont="False")


def fila(d, panel, etiquetas, textos, posiciones, arriba, ancho, alto, tag, orden):
    d.abrir(panel, "TPanel")
    d.props(Left=0, Top=arriba, Width=ancho, Height=alto, Align="alTop", BevelOuter="bvNone",
            Color=COLOR_FILA, ParentBackground="False", TabOrder=orden, Tag=tag, OnClick="Panel5Click")
    for nombre, caption, izq in zip(etiquetas, textos, posiciones):
        etiqueta(d, nombre, izq, (alto - 15) // 2, caption)
        d.props(OnClick="Label5Click")
        d.cerrar()
    d.cerrar()


def cables():
    corriente = corrientes()
    d = Definicion()
    d.abrir("FormCables", "TFormCables")
    d.props(Left=500, Top=-3, BorderIcons="[biSystemMenu]", BorderStyle="bsSingle",
            Caption=texto("Cables Eléctricos"), ClientHeight=705, ClientWidth=368, Color="clSkyBlue",
            Font_Color="clWindowText", Font_Height=-12, Font_Name="'Segoe UI'", Font_Style="[]")
    d.abrir("Panel20", "TPanel")
    d.props(Left=0, Top=0, Width=368, Height=30, Align="alTop", BevelKind="bkSoft",
            Caption=texto("Equivalencias aproximadas entre Alambres AWG y Cables IEC 60228"), Color="clSkyBlue",
            Font_Color="clWindowText", Font_Height=-12, Font_Name="'Segoe UI'", Font_Style="[]",
            ParentBackground="False", ParentFont="False", TabOrder=0)
    d.cerrar()
    for columna, izq, ancho, orden in (("Panel1", 0, 183, 1), ("Panel2", 183, 185, 2)):
        d.abrir(columna, "TPanel")
        d.props(Left=izq, Top=30, Width=ancho, Height=675, Align="alLeft", BevelOuter="bvNone", Color="clSkyBlue",
                ParentBackground="False", TabOrder=orden)
        cabecera = "Panel3" if columna == "Panel1" else "Panel4"
        d.abrir(cabecera, "TPanel")
        d.props(Left=0, Top=0, Width=ancho, Height=55, Align="alTop", BevelKind="bkSoft", Color="clSkyBlue",
                ParentBackground="False", TabOrder=0)
        if columna == "Panel1":
            etiquetas = (("Label1", 12, 3, " American Wire Gauge (AWG)", True),
                         ("Label2", 40, 19, "(Brown && Sharpe)", False),
                         ("Label3", 20, 36, "Calibre", True), ("Label4", 100, 36, "Sección [mm²]", True))
        else:
            etiquetas = (("Label11", 60, 3, "IEC 60228", True), ("Label12", 20, 36, "Sección [mm²]", True),
                         ("Label13", 110, 36, "I Máx [amp]", True))
        for nombre, x, y, caption, negrita in etiquetas:
            etiqueta(d, nombre, x, y, caption, negrita)
            d.cerrar()
        d.cerrar()
        arriba, orden_fila = 55, 1
        if columna == "Panel1":
            d.abrir("Panel25", "TPanel")
            d.props(Left=0, Top=arriba, Width=ancho, Height=35, Align="alTop", BevelOuter="bvNone",
                    Color=COLOR_FILA, ParentBackground="False", TabOrder=orden_fila)
            d.cerrar()
            arriba, orden_fila = arriba + 35, orden_fila + 1
            for tag, (panel, l1, l2, calibre, seccion, alto) in enumerate(FILAS_AWG, start=1):
                seccion = seccion or seccion_awg(20)
                fila(d, panel, (l1, l2), (calibre, seccion), (20, 127), arriba, ancho, alto, tag, orden_fila)
                arriba, orden_fila = arriba + alto, orden_fila + 1
        else:
            for tag, (panel, l1, l2, seccion, alto) in enumerate(FILAS_IEC, start=25):
                amperios = "%d" % int(corriente[float(seccion)])
                fila(d, panel, (l1, l2), (seccion, amperios), (20, 120), arriba, ancho, alto, tag, orden_fila)
                arriba, orden_fila = arriba + alto, orden_fila + 1
        d.cerrar()
    d.cerrar()
    d.escribir("forms/U_cables.dfm")


if __name__ == "__main__":
    hierros()
    cables()
