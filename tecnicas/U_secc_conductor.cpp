#include "U_secc_conductor.h"
#include "Numeros.h"
#include "Windows.h"
#include "fields/AyudasCamino.h"
#include "tecnicas/DatosSecciones.h"

REGISTRAR_VENTANA(TFormSeeccCables);

namespace {

// Caída de tensión admitida, en tanto por ciento de la tensión.
constexpr double kCaidaAdmitida = 2.0;

const char16_t* const kNegativos = u"la tensión, la longitud y la intensidad de corriente no pueden ser negativas.";
const char16_t* const kNulos = u"la longitud o la intensidad de corriente  no pueden ser nulas.";
const char16_t* const kCaidaExcesiva =
    u"La caída de tensión reglamentaria excede la caída de tensión unitaria correspondiente al conductor de "
    u"mayor sección (240 mm2)";
const char16_t* const kCorrienteExcesiva =
    u"La intensidad de corriente de cálculo excede la capacidad del conductor de mayor sección (240 mm2)";

}  // namespace

const ListaPublicada& TFormSeeccCables::Publicados() {
    using Clase = TFormSeeccCables;
    static const ListaPublicada t = [] {
        Publicar<Clase> p("TFormSeeccCables");
        p.CAMPO(Label11)
            .CAMPO(Edit1)
            .CAMPO(Edit2)
            .CAMPO(Edit3)
            .CAMPO(Edit4)
            .MANEJADOR(Edit1KeyPress)
            .MANEJADOR(SpeedButton1Click);
        return p.Lista();
    }();
    return t;
}

TFormSeeccCables::TFormSeeccCables(TComponent* Owner) : TForm(Owner) {
    CargarDefinicion(this, QStringLiteral("U_secc_conductor.dfm"), Publicados());
    Label11->SetCaption(
        QStringLiteral("Cálculo simplificado del área mínima de un conductor eléctrico de cobre para "
                       "líneas en instalaciones domiciliarias."));
}

void TFormSeeccCables::Edit1KeyPress(TObject* Sender, WideChar& Key) { FiltrarTeclaConversor(Sender, Key); }

bool TFormSeeccCables::Leer(TEdit* edit, double& valor, bool& error) {
    valor = TextoADouble(edit->Text(), error);
    if (error) edit->SetText(UnicodeString());
    return !error;
}

void TFormSeeccCables::Avisar(const UnicodeString& texto) {
    MessageBoxW(Handle(), texto, QStringLiteral("Error"), MB_ICONINFORMATION);
}

void TFormSeeccCables::SpeedButton1Click(TObject*) {
    // Con el primer edit vacío no se calcula: se le devuelve el foco.
    if (!CompletoOVaciar(EstadoTextoDe(Edit1), [this] { Edit1->SetFocus(); })) return;
    bool error = false;
    double tension = 0, longitud = 0, corriente = 0;
    if (!Leer(Edit1, tension, error) || !Leer(Edit2, longitud, error) || !Leer(Edit3, corriente, error)) return;
    if (tension < 0 || longitud < 0 || corriente < 0) {
        Avisar(QString::fromUtf16(kNegativos));
        Edit4->SetText(UnicodeString());
        return;
    }
    const double caida = kCaidaAdmitida * tension / 100;
    const double km = longitud / 1000;
    if (km == 0 || corriente == 0) {
        Avisar(QString::fromUtf16(kNulos));
        return;
    }
    // Caída unitaria que hace falta, en voltios por amperio y kilómetro.
    const double requerida = caida / (km * corriente);
    const auto tabla = TablaConductores();
    const SeccionConductor& mayor = tabla.back();
    if (!(mayor.CaidaUnitaria <= requerida)) {
        Avisar(QString::fromUtf16(kCaidaExcesiva));
        Edit4->SetText(UnicodeString());
        return;
    }
    if (corriente > mayor.CorrienteMaxima) {
        Avisar(QString::fromUtf16(kCorrienteExcesiva));
        Edit4->SetText(UnicodeString());
        return;
    }
    for (const SeccionConductor& s : tabla)
        if (s.CaidaUnitaria <= requerida && s.CorrienteMaxima >= corriente) {
            Edit4->SetText(FloatToStr(s.Seccion));
            return;
        }
}
