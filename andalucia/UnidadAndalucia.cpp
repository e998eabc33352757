// Ventana de las medidas antiguas de Andalucía. Cada rejilla muestra una unidad antigua por provincia;
// un edit métrico rehace su rejilla y una celda tecleada se convierte en el edit métrico.
#include "UnidadAndalucia.h"
#include "Numeros.h"
#include "Windows.h"
#include "fields/CamposNumericos.h"
#include <cmath>

REGISTRAR_VENTANA(TFormAndalucia);

namespace {

using namespace TablasAndalucia;

// Metros en una legua; kilogramos en una libra.
constexpr double kLegua = 5572.699;
constexpr double kLibra = 0.460093;

// Litros en una cántara, una arroba de aceite y media fanega, por provincia.
constexpr double kLitros3[3][8] = {
    {16.36, 15.844, 16.31, 16.42, 15.78, 16.04, 16.66, 15.66},
    {12.14, 12.52, 12.563, 12.563, 12.563, 14.24, 12.563, 12.563},
    {27.531, 27.272, 27.6, 27.35, 27.531, 27.37, 26.97, 27.35},
};

}  // namespace

const TablaPublicada& TFormAndalucia::Publicados() {
    using Clase = TFormAndalucia;
    static const TablaPublicada t = Publicar<Clase>("TFormAndalucia")
                                        .CAMPO(Panel1)
                                        .CAMPO(Panel2)
                                        .CAMPO(Panel3)
                                        .CAMPO(PageControl1)
                                        .CAMPO(PageControl2)
                                        .CAMPO(General)
                                        .CAMPO(TabSheet1)
                                        .CAMPO(TabSheet8)
                                        .CAMPO(TabSheet2)
                                        .CAMPO(TabSheet3)
                                        .CAMPO(TabSheet4)
                                        .CAMPO(TabSheet5)
                                        .CAMPO(TabSheet6)
                                        .CAMPO(TabSheet7)
                                        .CAMPO(Label1)
                                        .CAMPO(Label3)
                                        .CAMPO(Label4)
                                        .CAMPO(Label5)
                                        .CAMPO(Label6)
                                        .CAMPO(Label7)
                                        .CAMPO(Label8)
                                        .CAMPO(Label9)
                                        .CAMPO(Edit1)
                                        .CAMPO(Edit2)
                                        .CAMPO(Edit3)
                                        .CAMPO(Edit4)
                                        .CAMPO(Edit5)
                                        .CAMPO(Edit6)
                                        .CAMPO(Edit7)
                                        .CAMPO(Edit8)
                                        .CAMPO(Edit9)
                                        .CAMPO(Edit10)
                                        .CAMPO(Edit11)
                                        .CAMPO(Edit12)
                                        .CAMPO(Edit13)
                                        .CAMPO(Edit14)
                                        .CAMPO(StringGrid1)
                                        .CAMPO(StringGrid2)
                                        .CAMPO(StringGrid3)
                                        .CAMPO(StringGrid4)
                                        .CAMPO(StringGrid5)
                                        .CAMPO(StringGrid6)
                                        .CAMPO(StringGrid7)
                                        .CAMPO(StringGrid8)
                                        .CAMPO(StringGrid9)
                                        .CAMPO(StringGrid10)
                                        .CAMPO(StringGrid11)
                                        .CAMPO(SpeedButton1)
                                        .CAMPO(BitBtn1)
                                        .CAMPO(StatusBar1)
                                        .MANEJADOR(FormShow)
                                        .MANEJADOR(StringGrid1KeyPress)
                                        .MANEJADOR(StringGrid2KeyPress)
                                        .MANEJADOR(StringGrid3KeyPress)
                                        .MANEJADOR(StringGrid4KeyPress)
                                        .MANEJADOR(StringGrid5KeyPress)
                                        .MANEJADOR(Edit1KeyPress)
                                        .MANEJADOR(Edit1KeyDown)
                                        .MANEJADOR(StringGrid1KeyDown)
                                        .MANEJADOR(StringGrid2KeyDown)
                                        .MANEJADOR(StringGrid3KeyDown)
                                        .MANEJADOR(StringGrid4KeyDown)
                                        .MANEJADOR(StringGrid5KeyDown)
                                        .MANEJADOR(StringGrid1SetEditText)
                                        .MANEJADOR(StringGrid2SetEditText)
                                        .MANEJADOR(StringGrid3SetEditText)
                                        .MANEJADOR(StringGrid4SetEditText)
                                        .MANEJADOR(StringGrid5SetEditText)
                                        .MANEJADOR(Edit1Change)
                                        .MANEJADOR(Edit2Change)
                                        .MANEJADOR(Edit3Change)
                                        .MANEJADOR(TabSheet8Show)
                                        .MANEJADOR(Edit4Change)
                                        .MANEJADOR(Edit5Change)
                                        .MANEJADOR(TabSheet2Show)
                                        .MANEJADOR(TabSheet3Show)
                                        .MANEJADOR(TabSheet4Show)
                                        .MANEJADOR(TabSheet5Show)
                                        .MANEJADOR(TabSheet6Show)
                                        .MANEJADOR(TabSheet7Show)
                                        .MANEJADOR(Edit6Change)
                                        .MANEJADOR(Edit9Change)
                                        .MANEJADOR(Edit11Change)
                                        .MANEJADOR(Edit12Change)
                                        .MANEJADOR(Edit13Change)
                                        .MANEJADOR(Edit14Change)
                                        .MANEJADOR(StringGrid6KeyPress)
                                        .MANEJADOR(StringGrid7KeyPress)
                                        .MANEJADOR(StringGrid8KeyPress)
                                        .MANEJADOR(StringGrid9KeyPress)
                                        .MANEJADOR(StringGrid10KeyPress)
                                        .MANEJADOR(StringGrid11KeyPress)
                                        .MANEJADOR(StringGrid6KeyDown)
                                        .MANEJADOR(StringGrid7KeyDown)
                                        .MANEJADOR(StringGrid8KeyDown)
                                        .MANEJADOR(StringGrid9KeyDown)
                                        .MANEJADOR(StringGrid10KeyDown)
                                        .MANEJADOR(StringGrid11KeyDown)
                                        .MANEJADOR(StringGrid6SetEditText)
                                        .MANEJADOR(StringGrid7SetEditText)
                                        .MANEJADOR(StringGrid8SetEditText)
                                        .MANEJADOR(StringGrid9SetEditText)
                                        .MANEJADOR(StringGrid10SetEditText)
                                        .MANEJADOR(StringGrid11SetEditText)
                                        .MANEJADOR(SpeedButton1Click);
    return t;
}

TFormAndalucia::TFormAndalucia(TComponent* Owner) : TForm(Owner) {
    CargarDefinicion(this, QStringLiteral("UnidadAndalucia.dfm"), Publicados());
    SeparadorDecimal = LeerSeparadorDecimal();
}

bool TFormAndalucia::RechazarTahulla(int ACol, int ARow) {
    if (ACol != 2 || ARow < 2 || ARow > 8) return false;
    MessageBoxW(Handle(), QStringLiteral("Esta unidad de regadío sólo se ha definido para Almería."),
                QStringLiteral("Tahulla"), MB_OK | MB_ICONINFORMATION);
    StringGrid4->Cells[2][ARow] = QString();
    return true;
}

// ---- Ayudas ----

bool TFormAndalucia::TextoIncompleto(const UnicodeString& t) const {
    return t == QLatin1String("-") || t == QStringLiteral("-") + QChar(SeparadorDecimal);
}

bool TFormAndalucia::FueraDeRango(double v) { return !(std::fabs(v) <= 1e300); }

bool TFormAndalucia::Convertir(const UnicodeString& t, double& v, bool& fuera, bool conLimite) const {
    fuera = false;
    try {
        v = StrToFloat(t);
    } catch (const EOverflow&) {
        fuera = true;
        v = 0.0;
        return true;
    } catch (const EConvertError& e) {
        Application->ShowException(&e);
        return false;
    }
    fuera = conLimite && FueraDeRango(v);
    return true;
}

UnicodeString TFormAndalucia::TextoCelda(double x, double umbral) const {
    if (x > umbral) return FormatFloat(QStringLiteral("0.0000E+00"), x);
    return FloatToStr(RedondearDecimales(x, 6));
}

bool TFormAndalucia::ValorDeCelda(TEdit* e, double& v) const {
    if (!valorDeCelda_ || valorDeCelda_->edit != e) return false;
    v = valorDeCelda_->valor;
    return true;
}

void TFormAndalucia::EscribirEditDesdeCelda(TEdit* e, const UnicodeString& texto, double v,
                                            const std::function<void()>& cambio) {
    struct Fijado {
        std::optional<ValorFijado>& ref;
        ~Fijado() { ref.reset(); }
    } fijado{valorDeCelda_};
    valorDeCelda_ = ValorFijado{e, v};
    if (e->Text() != texto)
        e->SetText(texto);
    else
        cambio();
}

// ---- Ventana ----

void TFormAndalucia::FormShow(TObject*) {
    Rejilla1.RecalculoPermitido = true;
    StringGrid1->Cells[0][0] = QString();
    for (int r = 1; r <= 8; ++r) StringGrid1->Cells[0][r] = ProvinciaAndaluza(r);
    StringGrid1->Cells[1][0] = QStringLiteral("Vara");
    StringGrid1->Cells[2][0] = QStringLiteral("Legua");
    FactorColumna = 1.0 / kVaraComun;
    for (int r = 1; r <= 8; ++r) {
        if (r == 1)
            StringGrid1->Cells[1][r] = FormatFloat(QStringLiteral("0.00000"), 1.0 / kVaraAlmeria);
        else if (r == 6)
            StringGrid1->Cells[1][r] = FormatFloat(QStringLiteral("0.000000"), 1.0 / kVaraJaen);
        else
            StringGrid1->Cells[1][r] = FormatFloat(QStringLiteral("0.000000"), FactorColumna);
    }
    FactorColumna = 1.0 / kLegua;
    for (int r = 1; r <= 8; ++r) StringGrid1->Cells[2][r] = FormatFloat(QStringLiteral("0.000000"), FactorColumna);
    Rejilla1.RecalculoPermitido = false;
    CeldaActiva = 0;
    for (int r = 0; r < 8; ++r) {
        TablaFactores1[0][r] = r == 0 ? kVaraAlmeria : r == 5 ? kVaraJaen : kVaraComun;
        TablaFactores1[1][r] = kLegua;
    }
    StringGrid2->Cells[0][0] = QStringLiteral("Libra");
    Factor2 = kLibra;
    for (int r = 1; r <= 8; ++r) StringGrid2->Cells[0][r] = FloatToStr(RedondearDecimales(1.0 / Factor2, 6));
    StringGrid3->Cells[0][0] = QStringLiteral("Cántara (1)");
    StringGrid3->Cells[1][0] = QStringLiteral("Arroba aceite");
    StringGrid3->Cells[2][0] = QStringLiteral("1/2 Fanega");
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 8; ++r) TablaFactores3[c][r] = 1.0 / kLitros3[c][r];
    for (int c = 0; c < 3; ++c)
        for (int r = 1; r <= 8; ++r)
            StringGrid3->Cells[c][r] = FloatToStr(RedondearDecimales(TablaFactores3[c][r - 1], 6));
}

// ---- Teclas ----

WideChar TFormAndalucia::FiltrarTeclaCelda(const WideChar& Key, const UnicodeString& Texto) const {
    if (Key >= u'0' && Key <= u'9') return Key;
    if (Key == 8) return Key;
    if (Key == u',' || Key == u'.' || Key == SeparadorDecimal) {
        if (Texto.contains(QChar(SeparadorDecimal)) || Texto.contains(QLatin1Char('n'))) return 0;
        return SeparadorDecimal;
    }
    if (Key == u'-') {
        if (Texto.isEmpty() || Texto.endsWith(QLatin1Char('E'))) return u'-';
        return 0;
    }
    return 0;
}

void TFormAndalucia::MarcarCeldaPrincipal(TStringGrid* g, RejillaPrincipal& m) {
    m.RecalculoPermitido = false;
    CeldaActiva = ClaveCelda(g->Selection());
}

void TFormAndalucia::StringGrid1KeyPress(TObject*, WideChar& Key) {
    MarcarCeldaPrincipal(StringGrid1, Rejilla1);
    const TGridRect s = StringGrid1->Selection();
    Key = FiltrarTeclaCelda(Key, StringGrid1->Cells[s.Left][s.Top]);
}

void TFormAndalucia::StringGrid2KeyPress(TObject*, WideChar& Key) {
    MarcarCeldaPrincipal(StringGrid2, Rejilla2);
    const TGridRect s = StringGrid2->Selection();
    Key = FiltrarTeclaCelda(Key, StringGrid2->Cells[s.Left][s.Top]);
}

void TFormAndalucia::StringGrid3KeyPress(TObject*, WideChar& Key) {
    MarcarCeldaPrincipal(StringGrid3, Rejilla3);
    const TGridRect s = StringGrid3->Selection();
    Key = FiltrarTeclaCelda(Key, StringGrid3->Cells[s.Left][s.Top]);
}

void TFormAndalucia::StringGrid4KeyPress(TObject*, WideChar& Key) { TeclaPagina(Superficie(), Key); }
void TFormAndalucia::StringGrid5KeyPress(TObject*, WideChar& Key) { TeclaPagina(Volumen(), Key); }

void TFormAndalucia::StringGrid1KeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == VK_DELETE) MarcarCeldaPrincipal(StringGrid1, Rejilla1);
}

void TFormAndalucia::StringGrid2KeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == VK_DELETE) MarcarCeldaPrincipal(StringGrid2, Rejilla2);
}

void TFormAndalucia::StringGrid3KeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == VK_DELETE) MarcarCeldaPrincipal(StringGrid3, Rejilla3);
}

void TFormAndalucia::StringGrid4KeyDown(TObject*, WORD& Key, TShiftState) { SuprPagina(Superficie(), Key); }
void TFormAndalucia::StringGrid5KeyDown(TObject*, WORD& Key, TShiftState) { SuprPagina(Volumen(), Key); }

void TFormAndalucia::Edit1KeyPress(TObject* Sender, WideChar& Key) {
    CeldaActiva = 0;
    Rejilla1.RecalculoPermitido = true;
    Rejilla2.RecalculoPermitido = true;
    Rejilla3.RecalculoPermitido = true;
    DatosTecla datos;
    datos.Tecla = Key;
    datos.Edit = dynamic_cast<TCustomEdit*>(Sender);
    datos.SeparadorDecimal = LeerSeparadorDecimal();
    Key = FiltrarTeclaNumerica(datos);
}

void TFormAndalucia::Edit1KeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key != VK_DELETE) return;
    CeldaActiva = 0;
    Rejilla1.RecalculoPermitido = true;
    Rejilla2.RecalculoPermitido = true;
    Rejilla3.RecalculoPermitido = true;
}

// ---- Edición de celdas ----

void TFormAndalucia::EditarCeldaPrincipal(TStringGrid*, TEdit* e, RejillaPrincipal& m, const UnicodeString& reinicio,
                                          int ACol, int ARow, const UnicodeString& Value,
                                          const std::function<double(double)>& valor) {
    if (Value.isEmpty() || TextoIncompleto(Value)) return;
    if (CeldaActiva != ACol * 10 + ARow) return;
    const int guardada = CeldaActiva;
    double n = 0.0;
    bool fuera = false;
    if (!Convertir(Value, n, fuera)) return;
    m.RecalculoPermitido = true;
    const double v = fuera ? 0.0 : valor(n);
    if (fuera || FueraDeRango(v)) {
        // Como el edit ante un valor fuera de rango: su texto de reinicio y la rejilla en 0.
        if (e->Text() != reinicio)
            e->SetText(reinicio);
        else
            e->OnChange(e);
    } else {
        m.ValorBase = v;
        const UnicodeString texto = v > 1e8 ? FormatFloat(QStringLiteral("0.000000E+00"), v) : FloatToStr(v);
        EscribirEditDesdeCelda(e, texto, v, [e] { e->OnChange(e); });
    }
    m.RecalculoPermitido = false;
    CeldaActiva = guardada;
}

void TFormAndalucia::StringGrid1SetEditText(TObject*, int ACol, int ARow, const UnicodeString& Value) {
    EditarCeldaPrincipal(StringGrid1, Edit1, Rejilla1, FormatFloat(QStringLiteral("0.000000"), 0.0), ACol, ARow, Value,
                         [this, ACol, ARow](double n) {
                             return double(static_cast<long double>(n) * TablaFactores1[ACol - 1][ARow - 1]);
                         });
}

void TFormAndalucia::StringGrid2SetEditText(TObject*, int ACol, int ARow, const UnicodeString& Value) {
    EditarCeldaPrincipal(StringGrid2, Edit2, Rejilla2, QStringLiteral("0"), ACol, ARow, Value,
                         [this](double n) { return double(static_cast<long double>(n) * Factor2); });
}

void TFormAndalucia::StringGrid3SetEditText(TObject*, int ACol, int ARow, const UnicodeString& Value) {
    EditarCeldaPrincipal(
        StringGrid3, Edit3, Rejilla3, QStringLiteral("0"), ACol, ARow, Value,
        [this, ACol, ARow](double n) { return double(static_cast<long double>(n) / TablaFactores3[ACol][ARow - 1]); });
}

void TFormAndalucia::StringGrid4SetEditText(TObject*, int ACol, int ARow, const UnicodeString& Value) {
    EditarCeldaBloqueada(Superficie(), ACol, ARow, Value);
}

void TFormAndalucia::StringGrid5SetEditText(TObject*, int ACol, int ARow, const UnicodeString& Value) {
    EditarCeldaBloqueada(Volumen(), ACol, ARow, Value);
}

// ---- Longitud, peso y capacidad ----

bool TFormAndalucia::LeerEditPrincipal(TEdit* e, RejillaPrincipal& m, const UnicodeString& reinicio) {
    if (!m.RecalculoPermitido) return false;
    const UnicodeString t = e->Text();
    if (t.isEmpty() || TextoIncompleto(t)) return false;
    double v = 0.0;
    bool fuera = false;
    if (ValorDeCelda(e, v)) {
        fuera = FueraDeRango(v);
    } else if (!Convertir(t, v, fuera)) {
        return false;
    }
    if (!fuera) m.ValorBase = v;
    if (fuera) {
        // El reinicio vuelve a correr este manejador, que guarda 0 y escribe 0 en la rejilla.
        if (t != reinicio) e->SetText(reinicio);
        return false;
    }
    return true;
}

void TFormAndalucia::Edit1Change(TObject*) {
    if (!LeerEditPrincipal(Edit1, Rejilla1, FormatFloat(QStringLiteral("0.000000"), 0.0))) return;
    RefrescarRejilla1();
}

void TFormAndalucia::Edit2Change(TObject*) {
    if (!LeerEditPrincipal(Edit2, Rejilla2, QStringLiteral("0"))) return;
    RefrescarRejilla2();
}

void TFormAndalucia::Edit3Change(TObject*) {
    if (!LeerEditPrincipal(Edit3, Rejilla3, QStringLiteral("0"))) return;
    RefrescarRejilla3();
}

void TFormAndalucia::RefrescarRejilla1() {
    const double V = Rejilla1.ValorBase;
    FactorColumna = 1.0 / kVaraComun;
    for (int r = 1; r <= 8; ++r) {
        if (CeldaActiva == 10 + r) continue;
        const double x = r == 1 ? V / kVaraAlmeria : r == 6 ? V / kVaraJaen : V * FactorColumna;
        StringGrid1->Cells[1][r] = TextoCelda(x, 1000000.0);
    }
    FactorColumna = 1.0 / kLegua;
    for (int r = 1; r <= 8; ++r) {
        if (CeldaActiva == 20 + r) continue;
        StringGrid1->Cells[2][r] = TextoCelda(V * FactorColumna, 100000.0);
    }
}

void TFormAndalucia::RefrescarRejilla2() {
    const double V = Rejilla2.ValorBase;
    for (int r = 1; r <= 8; ++r) {
        if (CeldaActiva == r) continue;
        StringGrid2->Cells[0][r] = TextoCelda(V / kLibra, 1000000.0);
    }
}

void TFormAndalucia::RefrescarRejilla3() {
    const double V = Rejilla3.ValorBase;
    for (int c = 0; c < 3; ++c)
        for (int r = 1; r <= 8; ++r) {
            if (CeldaActiva == c * 10 + r) continue;
            StringGrid3->Cells[c][r] = TextoCelda(V * TablaFactores3[c][r - 1], 1000000.0);
        }
}

// ---- Superficie y volumen: una sola hoja para las dos rejillas ----

void TFormAndalucia::TabSheet8Show(TObject*) {
    MostrarPagina(Superficie());
    MostrarPagina(Volumen());
}

void TFormAndalucia::Edit4Change(TObject* Sender) { CambioPagina(Superficie(), Sender); }
void TFormAndalucia::Edit5Change(TObject* Sender) { CambioPagina(Volumen(), Sender); }

// ---- Páginas de magnitudes ----

void TFormAndalucia::TabSheet2Show(TObject*) { MostrarPagina(Longitud()); }
void TFormAndalucia::TabSheet3Show(TObject*) { MostrarPagina(Peso()); }
void TFormAndalucia::TabSheet4Show(TObject*) { MostrarPagina(Vinos()); }
void TFormAndalucia::TabSheet5Show(TObject*) { MostrarPagina(Aridos()); }
void TFormAndalucia::TabSheet6Show(TObject*) { MostrarPagina(Aceite()); }
void TFormAndalucia::TabSheet7Show(TObject*) { MostrarPagina(Agrarias()); }

void TFormAndalucia::Edit6Change(TObject* Sender) { CambioPagina(Longitud(), Sender); }
void TFormAndalucia::Edit9Change(TObject* Sender) { CambioPagina(Peso(), Sender); }
void TFormAndalucia::Edit11Change(TObject* Sender) { CambioPagina(Vinos(), Sender); }
void TFormAndalucia::Edit12Change(TObject* Sender) { CambioPagina(Aridos(), Sender); }
void TFormAndalucia::Edit13Change(TObject* Sender) { CambioPagina(Aceite(), Sender); }
void TFormAndalucia::Edit14Change(TObject* Sender) { CambioPagina(Agrarias(), Sender); }

void TFormAndalucia::StringGrid6KeyPress(TObject*, WideChar& Key) { TeclaPagina(Longitud(), Key); }
void TFormAndalucia::StringGrid7KeyPress(TObject*, WideChar& Key) { TeclaPagina(Peso(), Key); }
void TFormAndalucia::StringGrid8KeyPress(TObject*, WideChar& Key) { TeclaPagina(Vinos(), Key); }
void TFormAndalucia::StringGrid9KeyPress(TObject*, WideChar& Key) { TeclaPagina(Aridos(), Key); }
void TFormAndalucia::StringGrid10KeyPress(TObject*, WideChar& Key) { TeclaPagina(Aceite(), Key); }
void TFormAndalucia::StringGrid11KeyPress(TObject*, WideChar& Key) { TeclaPagina(Agrarias(), Key); }

void TFormAndalucia::StringGrid6KeyDown(TObject*, WORD& Key, TShiftState) { SuprPagina(Longitud(), Key); }
void TFormAndalucia::StringGrid7KeyDown(TObject*, WORD& Key, TShiftState) { SuprPagina(Peso(), Key); }
void TFormAndalucia::StringGrid8KeyDown(TObject*, WORD& Key, TShiftState) { SuprPagina(Vinos(), Key); }
void TFormAndalucia::StringGrid9KeyDown(TObject*, WORD& Key, TShiftState) { SuprPagina(Aridos(), Key); }
void TFormAndalucia::StringGrid10KeyDown(TObject*, WORD& Key, TShiftState) { SuprPagina(Aceite(), Key); }
void TFormAndalucia::StringGrid11KeyDown(TObject*, WORD& Key, TShiftState) { SuprPagina(Agrarias(), Key); }

void TFormAndalucia::StringGrid6SetEditText(TObject*, int ACol, int ARow, const UnicodeString& Value) {
    EditarCeldaBloqueada(Longitud(), ACol, ARow, Value);
}
void TFormAndalucia::StringGrid7SetEditText(TObject*, int ACol, int ARow, const UnicodeString& Value) {
    EditarCeldaBloqueada(Peso(), ACol, ARow, Value);
}
void TFormAndalucia::StringGrid8SetEditText(TObject*, int ACol, int ARow, const UnicodeString& Value) {
    EditarCeldaBloqueada(Vinos(), ACol, ARow, Value);
}
void TFormAndalucia::StringGrid9SetEditText(TObject*, int ACol, int ARow, const UnicodeString& Value) {
    EditarCeldaBloqueada(Aridos(), ACol, ARow, Value);
}
void TFormAndalucia::StringGrid10SetEditText(TObject*, int ACol, int ARow, const UnicodeString& Value) {
    EditarCeldaBloqueada(Aceite(), ACol, ARow, Value);
}
void TFormAndalucia::StringGrid11SetEditText(TObject*, int ACol, int ARow, const UnicodeString& Value) {
    EditarCeldaBloqueada(Agrarias(), ACol, ARow, Value);
}

void TFormAndalucia::SpeedButton1Click(TObject*) {
    MessageBoxW(Handle(),
                QStringLiteral("Fanega - Celemín - Cuartillo:\nSon medidas de capacidad para áridos.\nAquí significan: "
                               "espacio de tierra en que se siembra una fanega, celemín o cuartillo de trigo.\n\nNota "
                               "del autor:\nAunque resulta evidente la inconsistencia entre la Vara, como unidad de "
                               "longitud, y la Vara² que aquí se muestra, se han respetado las equivalencias "
                               "publicadas por la fuente."),
                QStringLiteral("Aclaración"), MB_OK | MB_ICONINFORMATION);
}
