#include "TablaDatos.h"

const double BitsPorUnidad[22] = {
    0,  // bit (base)
    4,
    8,
    16,
    32,
    4096,  // nibble, byte, word, double word, block
    1024,
    8192,
    1048576,
    8388608,  // kibibit, kibibyte, mebibit, mebibyte
    1073741824,
    8589934592.0,  // gibibit, gibibyte
    1099511627776.0,
    8796093022208.0,  // tebibit, tebibyte
    1000,
    8000,
    1000000,
    8000000,  // kilobit, kilobyte, megabit, megabyte
    1000000000,
    8000000000.0,  // gigabit, gigabyte
    1000000000000.0,
    8000000000000.0,  // terabit, terabyte
};

namespace {

// Se vuelve a empezar con un bit; el refresco sigue y deja las demás unidades en cero.
constexpr Paso kPasosBits[] = {Paso::Avisar, Paso::ProcesarMensajes, Paso::ValorACero, Paso::Activar,
                               Paso::Vaciar, Paso::Enfocar,          Paso::Teclear};
const Reinicio kReinicioBits{
    {Aviso::Caja, "Son muchos bits...!", "Epa!", IconoAviso::Advertencia}, 9, kPasosBits, 200, "1", true};
const Tope kTopeBits{1e+300, &kReinicioBits};

// Una unidad de datos: su edit y su etiqueta (Tag) en la tabla de bits. El refresco escribe sin comprobar:
// dividir entre cuatro o más no desborda.
FilaUnidad Unidad(int n, int tag) {
    return {.n = n, .aBase = Por(BitsPorUnidad[tag]), .desde = Entre(BitsPorUnidad[tag]), .sinComprobar = true};
}

// En el orden del refresco del bit (Edit9, la base).
const FilaUnidad kFilas[] = {
    {.n = 9},       Unidad(10, 1),  Unidad(11, 2), Unidad(12, 3), Unidad(13, 4),  Unidad(14, 5),
    Unidad(15, 6),  Unidad(16, 7),  Unidad(17, 8), Unidad(18, 9), Unidad(19, 10), Unidad(20, 11),
    Unidad(21, 12), Unidad(22, 13), Unidad(1, 14), Unidad(2, 15), Unidad(3, 16),  Unidad(4, 17),
    Unidad(5, 18),  Unidad(6, 19),  Unidad(7, 20), Unidad(8, 21),
};

}  // namespace

// Manejador compartido sólo con el foco en la unidad que cambia; sus avisos son los de la ventana.
const TablaConversor& TablaDatos() {
    static const TablaConversor t{.base = 9,
                                  .filas = kFilas,
                                  .lectura = Lectura::StrToFloatCaptura,
                                  .manejo = Manejo::Compartido,
                                  .captura = Captura::AvisoPropio,
                                  .limiteBase = &kTopeBits,
                                  .compartidoSoloConFoco = true,
                                  .compartidoEscribeBaseSiempre = true,
                                  .compartidoUmbral = 1.5e+287,
                                  .compartidoTitulo = "Número muy grande.",
                                  .compartidoDespedida = "Graciasss."};
    return t;
}
