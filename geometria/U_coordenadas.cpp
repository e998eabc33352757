#include "U_coordenadas.h"
#include "Numeros.h"
#include "Windows.h"
#include "fields/AyudasCamino.h"
#include <QUrl>
#include <QUrlQuery>
#include <cmath>

REGISTRAR_VENTANA(TCoordenadas);

namespace {

const UnicodeString kAvisoLatitud =
    QStringLiteral("Este cálculo de coordenadas UTM es válido para latitudes en el intervalo [-80; 84]");
const UnicodeString kAvisoLongitud =
    QStringLiteral("El cálculo de las coordenadas UTM es válido para longitudes en el intervalo [-180; 180.0)");

// Límites de Y (los del norte desplazados por el falso norte) y avisos de cada hemisferio.
struct RangoHemisferio {
    double YMinimo, YMaximo;
    UnicodeString AvisoX, AvisoY;
};
const RangoHemisferio kRangos[2] = {
    {-9100000, 9600000, QStringLiteral("Para el hemisferio Norte, el valor de X debe estar en [0; 1000000] metros"),
     QStringLiteral("Para el hemisferio Norte, el valor de Y debe estar en [-9100000; 9600000] metros")},
    {900000, 19600000, QStringLiteral("Para el hemisferio Sur, el valor de X debe estar en [0; 1000000] metros"),
     QStringLiteral("Para el hemisferio Sur, el valor de Y debe estar en [900000; 19600000] metros")},
};

bool LatitudEnRango(double v) { return v >= -80 && v <= 84; }
bool LongitudEnRango(double v) { return v >= -180 && v < 180; }

// Mapa web: la consulta lleva el punto en "ll" y en "q".
const char* const kMapaWeb = "https://maps.google.com/maps";

// Coordenada con seis cifras significativas y cuatro decimales, con punto decimal.
UnicodeString CoordenadaEnlace(double v, WideChar separador) {
    UnicodeString t = FloatToStrF(v, ffFixed, 6, 4);
    const int i = t.indexOf(QChar(separador));
    if (i >= 0) t[i] = QLatin1Char('.');
    return t;
}

}  // namespace

const ListaPublicada& TCoordenadas::Publicados() {
    using Clase = TCoordenadas;
    static const ListaPublicada t = [] {
        Publicar<Clase> p("TCoordenadas");
        p.CAMPO(Label1)
            .CAMPO(Edit1)
            .CAMPO(Edit2)
            .CAMPO(Label3)
            .CAMPO(Edit3)
            .CAMPO(Edit5)
            .CAMPO(Edit6)
            .CAMPO(Edit4)
            .CAMPO(Edit7)
            .CAMPO(Edit8)
            .CAMPO(Edit10)
            .CAMPO(Edit12)
            .CAMPO(Edit9)
            .CAMPO(RadioGroup1)
            .CAMPO(StatusBar1)
            .MANEJADOR(Edit1KeyPress)
            .MANEJADOR(Label18Click)
            .MANEJADOR(Edit1Change)
            .MANEJADOR(Edit8Change)
            .MANEJADOR(Edit9Change)
            .MANEJADOR(RadioGroup1Click);
        return p.Lista();
    }();
    return t;
}

TCoordenadas::TCoordenadas(TComponent* Owner) : TForm(Owner) {
    CargarDefinicion(this, QStringLiteral("U_coordenadas.dfm"), Publicados());
    Latitud = 0.0;
    Longitud = 0.0;
    ResultadoUTM = std::make_unique<PuntoUTM>();
    ErrorConversion = false;
    EditActivo = nullptr;
}

TCoordenadas::~TCoordenadas() = default;

void TCoordenadas::Edit1KeyPress(TObject* Sender, WideChar& Key) {
    EditActivo = EditDe(Sender);
    FiltrarTeclaConversor(Sender, Key);
}

void TCoordenadas::Label18Click(TObject*) {
    const WideChar separador = LeerSeparadorDecimal();
    const UnicodeString punto =
        CoordenadaEnlace(Latitud, separador) + QLatin1Char(',') + CoordenadaEnlace(Longitud, separador);
    QUrlQuery consulta;
    consulta.setQueryItems({{QStringLiteral("ll"), punto},
                            {QStringLiteral("spn"), QStringLiteral("0.01,0.01")},
                            {QStringLiteral("t"), QStringLiteral("h")},
                            {QStringLiteral("q"), punto}});
    QUrl direccion(QString::fromLatin1(kMapaWeb));
    direccion.setQuery(consulta);
    ShellExecuteW(Handle(), QStringLiteral("open"), direccion.toString(QUrl::FullyEncoded), UnicodeString(),
                  UnicodeString(), SW_SHOW);
}

bool TCoordenadas::EsDeGrupo(const GrupoGeografico& g) const {
    return EditActivo &&
           (EditActivo == g.Decimal || EditActivo == g.Grados || EditActivo == g.Minutos || EditActivo == g.Segundos);
}

void TCoordenadas::EscribirGMS(const GrupoGeografico& g, double v, MilesSegundos orden, const char* imagenSegundos) {
    const TextosGMS t = TextosDeGMS(DividirEnGMS(v, orden), imagenSegundos);
    g.Grados->SetText(t.Grados);
    g.Minutos->SetText(t.Minutos);
    g.Segundos->SetText(t.Segundos);
}

bool TCoordenadas::LeerGMS(const GrupoGeografico& g) {
    const double D = TextoADouble(g.Grados->Text(), ErrorConversion);
    if (ErrorConversion) return false;
    const double M = TextoADouble(g.Minutos->Text(), ErrorConversion);
    if (ErrorConversion) return false;
    const double S = TextoADouble(g.Segundos->Text(), ErrorConversion);
    if (ErrorConversion) return false;
    // El signo de los grados ("-0" incluido) vale para toda la suma; minutos y segundos sin cota.
    double v = ComprobarDouble(std::fabs(D) + M / 60 + S / 3600);
    if (std::signbit(D)) v = -v;
    EditActivo = nullptr;
    g.Decimal->SetText(FloatToStr(v));
    g.Valor = TextoADouble(g.Decimal->Text(), ErrorConversion);
    return !ErrorConversion;
}

void TCoordenadas::RefrescarSiEnRango(bool primeroLatitud) {
    const bool latitudBien = LatitudEnRango(Latitud), longitudBien = LongitudEnRango(Longitud);
    const UnicodeString* aviso = nullptr;
    if (primeroLatitud)
        aviso = !latitudBien ? &kAvisoLatitud : !longitudBien ? &kAvisoLongitud : nullptr;
    else
        aviso = !longitudBien ? &kAvisoLongitud : !latitudBien ? &kAvisoLatitud : nullptr;
    if (aviso)
        StatusBar1->SetSimpleText(*aviso);
    else
        MostrarUTM();
}

void TCoordenadas::Edit1Change(TObject* Sender) {
    const GrupoGeografico g{Edit1, Edit3, Edit4, Edit5, Latitud};
    if (!EsDeGrupo(g)) return;
    if (EstadoTextoDe(Sender) != TextoCompleto) return;
    ErrorConversion = false;
    StatusBar1->SetSimpleText(UnicodeString());
    if (EditActivo == Edit1) {
        Latitud = TextoADouble(Edit1->Text(), ErrorConversion);
        EditActivo = nullptr;
        EscribirGMS(g, Latitud, MilesSegundos::AlFinal, "00.####");
        if (ErrorConversion) return;
    } else if (!LeerGMS(g)) {
        return;
    }
    RefrescarSiEnRango(true);
}

void TCoordenadas::Edit8Change(TObject* Sender) {
    const GrupoGeografico g{Edit2, Edit6, Edit7, Edit8, Longitud};
    if (!EsDeGrupo(g)) return;
    if (EstadoTextoDe(Sender) != TextoCompleto) return;
    if (EditActivo->Text().isEmpty()) return;
    ErrorConversion = false;
    StatusBar1->SetSimpleText(UnicodeString());
    if (EditActivo == Edit2) {
        Longitud = TextoADouble(Edit2->Text(), ErrorConversion);
        if (ErrorConversion) {
            // Como en la latitud: los grados, minutos y segundos del 0 guardado.
            EditActivo = nullptr;
            EscribirGMS(g, Longitud, MilesSegundos::AlFinal, "00.####");
            StatusBar1->SetSimpleText(QStringLiteral("Número inválido"));
            return;
        }
        EditActivo = nullptr;
        EscribirGMS(g, Longitud, MilesSegundos::AlFinal, "00.####");
    } else if (!LeerGMS(g)) {
        return;
    }
    RefrescarSiEnRango(false);
}

void TCoordenadas::MostrarUTM() {
    const ProyeccionUTM p = ProyectarUTM(Latitud, Longitud);
    *ResultadoUTM = p.Punto;
    Edit12->SetText(TextoRedondeado(ResultadoUTM->X, 3));
    Edit10->SetText(TextoRedondeado(ResultadoUTM->Y, 3));
    Edit9->SetText(FloatToStr(p.Huso));
    RadioGroup1->SetItemIndex(Latitud < 0 ? 1 : 0);
}

void TCoordenadas::Edit9Change(TObject* Sender) {
    if (EditActivo != Edit9 && EditActivo != Edit10 && EditActivo != Edit12) return;
    if (EstadoTextoDe(Sender) != TextoCompleto) return;
    if (EditActivo->Text().isEmpty()) return;
    ErrorConversion = false;
    StatusBar1->SetSimpleText(UnicodeString());
    const double X = TextoADouble(Edit12->Text(), ErrorConversion);
    if (ErrorConversion) return;
    const double Y = TextoADouble(Edit10->Text(), ErrorConversion);
    if (ErrorConversion) return;
    const double Z = TextoADouble(Edit9->Text(), ErrorConversion);
    if (ErrorConversion) return;

    const double z = HusoEscrito(Z);
    if (z < 1 || z > 60) {
        StatusBar1->SetSimpleText(QStringLiteral("El Huso debe estar comprendido en el intervalo [1; 60]"));
        return;
    }
    const bool sur = RadioGroup1->ItemIndex() == 1;
    const RangoHemisferio& r = kRangos[sur ? 1 : 0];
    if (X < 0 || X > 1000000) {
        StatusBar1->SetSimpleText(r.AvisoX);
        return;
    }
    if (Y < r.YMinimo || Y > r.YMaximo) {
        StatusBar1->SetSimpleText(r.AvisoY);
        return;
    }

    const CoordenadasGrados c = GradosDesdeUTM(Z, X, Y, sur);
    Latitud = c.Latitud;
    Longitud = c.Longitud;
    Edit1->SetText(FormatFloat(QStringLiteral("0.#######"), Latitud));
    EscribirGMS({Edit1, Edit3, Edit4, Edit5, Latitud}, Latitud, MilesSegundos::Primero, "00.###");
    Edit2->SetText(FormatFloat(QStringLiteral("0.#######"), Longitud));
    EscribirGMS({Edit2, Edit6, Edit7, Edit8, Longitud}, Longitud, MilesSegundos::Primero, "00.###");
}

void TCoordenadas::RadioGroup1Click(TObject*) {
    EditActivo = Edit9;
    Edit9Change(Edit9);
}
