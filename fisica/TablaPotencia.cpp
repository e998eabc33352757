#include "TablaPotencia.h"

using namespace FactoresPotencia;

namespace {

// atm.cm³/hora va primero y es la que tiene límite (salvo cuando se teclea en ella).
constexpr Paso kPasosAtmCm3Hora[] = {Paso::Avisar, Paso::VaciarTodas};
const Reinicio kReinicioAtmCm3Hora{
    {Aviso::Caja, "Demasiada potencia... guapo", "Vaya!", IconoAviso::Advertencia}, 1, kPasosAtmCm3Hora};
const Tope kTopeAtmCm3Hora{Limite, &kReinicioAtmCm3Hora};

#define F(expr) Con([](double v) { return expr; })

// En el orden del refresco del vatio (Edit1, la base); las unidades por minuto y por segundo salen de las
// de la hora. Las fórmulas hacia el vatio van de izquierda a derecha.
const FilaUnidad kFilas[] = {
    {.n = 1},
    {.n = 18, .aBase = Por(AtmCm3Hora), .desde = Entre(AtmCm3Hora), .limiteRefresco = &kTopeAtmCm3Hora},
    {.n = 2, .aBase = Por(Kilo), .desde = Entre(Kilo)},
    {.n = 3, .aBase = Por(1000000), .desde = Entre(1000), .origen = 2},
    {.n = 4, .aBase = Entre(Hora), .desde = Por(Hora)},
    {.n = 5, .aBase = Entre(Minuto), .desde = Por(Minuto)},
    {.n = 6},
    {.n = 7, .aBase = F(v * Gravedad / Hora), .desde = Entre(Gravedad), .origen = 4},
    {.n = 8, .aBase = F(v * Gravedad / Minuto), .desde = Entre(Minuto), .origen = 7},
    {.n = 9, .aBase = Por(Gravedad), .desde = Entre(Minuto), .origen = 8},
    {.n = 10, .aBase = Por(HP), .desde = Entre(HP)},
    {.n = 11, .aBase = F(v * KgfCV * Gravedad), .desde = Entre(CVPorKgmMin), .origen = 8},
    {.n = 12, .aBase = F(v * LibraPulgada / Hora), .desde = Entre(LibraPulgada), .origen = 4},
    {.n = 13, .aBase = F(v * LibraPulgada / Minuto), .desde = Entre(Minuto), .origen = 12},
    {.n = 14, .aBase = Por(LibraPulgada), .desde = Entre(Minuto), .origen = 13},
    {.n = 15, .aBase = F(v * LibraPulgada / Hora * PulgadasPie), .desde = Entre(PulgadasPie), .origen = 12},
    {.n = 16, .aBase = F(v * LibraPulgada / Minuto * PulgadasPie), .desde = Entre(Minuto), .origen = 15},
    {.n = 17, .aBase = F(v * LibraPulgada * PulgadasPie), .desde = Entre(Minuto), .origen = 16},
    {.n = 20, .aBase = Por(AtmCm3), .desde = Por(AtmCm3SegPorWatt)},
    {.n = 19, .aBase = F(v * AtmCm3 / Minuto), .desde = F(v / AtmCm3Hora / Minuto)},
    {.n = 21, .aBase = F(v * Kcal / Hora), .desde = F(v / Kcal * Hora)},
    {.n = 22, .aBase = F(v * Kcal / Minuto), .desde = Entre(Minuto), .origen = 21},
    {.n = 23, .aBase = Por(Kcal), .desde = Entre(Minuto), .origen = 22},
    {.n = 24, .aBase = F(v * BTU / Hora), .desde = F(v / BTU * Hora)},
    {.n = 25, .aBase = F(v * BTU / Minuto), .desde = F(v / BTU * Minuto)},
    {.n = 26, .aBase = Por(BTU), .desde = Entre(BTU)},
};

#undef F

}  // namespace

// El manejador compartido escribe el vatio si no es el activo y no hay un refresco en curso, fuera de su
// captura.
const TablaConversor& TablaPotencia() {
    static const TablaConversor t{.base = 1,
                                  .filas = kFilas,
                                  .lectura = Lectura::StrToFloatCaptura,
                                  .manejo = Manejo::Compartido,
                                  .captura = Captura::NumeroNoValido,
                                  .compartidoMiraActivaYBloqueo = true,
                                  .compartidoBaseEnCaptura = false};
    return t;
}
