// Ventana de las medidas antiguas de Andalucía. Cada rejilla muestra una unidad antigua por provincia;
// un edit métrico rehace su rejilla y una celda tecleada se convierte en el edit métrico.
#include "UnidadAndalucia.h"
#include "Numeros.h"
#include "Windows.h"
#include "fields/CamposNumericos.h"
#include <cmath>

REGISTRAR_VENTANA(TFormAndalucia);

namespace {

const char* const kProvincias[8] = {"Almería", "Cádiz", "Córdoba", "Granada", "Huelva", "Jaén", "Málaga", "Sevilla"};

// Metros en una vara y en una legua; kilogramos en una libra.
constexpr double kVaraAlmeria = 0.833, kVaraJaen = 0.839, kVaraComun = 0.835905, kLegua = 5572.699;
constexpr double kLibra = 0.460093;

// Litros en una cántara, una arroba de aceite y media fanega, por provincia.
constexpr double kLitros3[3][8] = {
    {16.36, 15.844, 16.31, 16.42, 15.78, 16.04, 16.66, 15.66},
    {12.14, 12.52, 12.563, 12.563, 12.563, 14.24, 12.563, 12.563},
    {27.531, 27.272, 27.6, 27.35, 27.531, 27.37, 26.97, 27.35},
};

// Fanegas, tahullas y varas² por metro cuadrado; -1: la provincia no define la unidad.
constexpr double kFactores4[3][8] = {
    {0.0001552900719935644, 0.0001552900719935644, 0.00016336589417088762, 0.0001552900719935644,
     0.00027105175643842114, 0.00015967346903321482, 0.00016564274328831753, 0.00016821636554142927},
    {0.000894267530505254, -1, -1, -1, -1, -1, -1, -1},
    {1.4411526915688246, 1.4311532924395227, 1.4311532924395227, 1.4311532924395227, 1.4311532924395227,
     1.4206139609416397, 1.4311532924395227, 1.4311532924395227},
};

UnicodeString Provincia(int fila) { return QString::fromUtf8(kProvincias[fila - 1]); }

double Redondeo6(double x) { return std::floor(x * 1000000.0 + 0.5) / 1000000.0; }

int Clave(const TGridRect& s) { return s.Left * 10 + s.Top; }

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
                                        .CAMPO(StringGrid1)
                                        .CAMPO(StringGrid2)
                                        .CAMPO(StringGrid3)
                                        .CAMPO(StringGrid4)
                                        .CAMPO(StringGrid5)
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
                                        .MANEJADOR(Edit5Change);
    return t;
}

TFormAndalucia::TFormAndalucia(TComponent* Owner) : TForm(Owner) {
    CargarDefinicion(this, QStringLiteral("UnidadAndalucia.dfm"), Publicados());
    SeparadorDecimal = LeerSeparadorDecimal();
    celdas4_ = DescripcionCeldas{StringGrid4,
                                 Edit4,
                                 &Rejilla4,
                                 1,
                                 false,
                                 ReglaEdit::A,
                                 [this](int ACol, int ARow) { return RechazarTahulla(ACol, ARow); },
                                 [this] { Edit4Change(Edit4); }};
    celdas5_ = DescripcionCeldas{StringGrid5, Edit5,        &Rejilla5, 0,
                                 true,        ReglaEdit::A, nullptr,   [this] { Edit5Change(Edit5); }};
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

bool TFormAndalucia::Convertir(const UnicodeString& t, double& v, bool& fuera) const {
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
    fuera = FueraDeRango(v);
    return true;
}

UnicodeString TFormAndalucia::TextoCelda(double x, double umbral) const {
    if (x > umbral) return FormatFloat(QStringLiteral("0.0000E+00"), x);
    return FloatToStr(Redondeo6(x));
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
    for (int r = 1; r <= 8; ++r) StringGrid1->Cells[0][r] = Provincia(r);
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
    for (int r = 1; r <= 8; ++r) StringGrid2->Cells[0][r] = FloatToStr(Redondeo6(1.0 / Factor2));
    StringGrid3->Cells[0][0] = QStringLiteral("Cántara (1)");
    StringGrid3->Cells[1][0] = QStringLiteral("Arroba aceite");
    StringGrid3->Cells[2][0] = QStringLiteral("1/2 Fanega");
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 8; ++r) TablaFactores3[c][r] = 1.0 / kLitros3[c][r];
    for (int c = 0; c < 3; ++c)
        for (int r = 1; r <= 8; ++r) StringGrid3->Cells[c][r] = FloatToStr(Redondeo6(TablaFactores3[c][r - 1]));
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
    CeldaActiva = Clave(g->Selection());
}

UnicodeString TFormAndalucia::MarcarCeldaBloqueada(TStringGrid* g, TEdit* e, RejillaBloqueada& m) {
    m.BloqueoRecalculo = false;
    CeldaActiva = 0;
    if (e->Focused()) return e->Text();
    const TGridRect s = g->Selection();
    CeldaActiva = Clave(s);
    return g->Cells[s.Left][s.Top];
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

void TFormAndalucia::StringGrid4KeyPress(TObject*, WideChar& Key) {
    const UnicodeString t = MarcarCeldaBloqueada(StringGrid4, Edit4, Rejilla4);
    Key = FiltrarTeclaCelda(Key, t);
}

void TFormAndalucia::StringGrid5KeyPress(TObject*, WideChar& Key) {
    const UnicodeString t = MarcarCeldaBloqueada(StringGrid5, Edit5, Rejilla5);
    Key = FiltrarTeclaCelda(Key, t);
}

void TFormAndalucia::StringGrid1KeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == VK_DELETE) MarcarCeldaPrincipal(StringGrid1, Rejilla1);
}

void TFormAndalucia::StringGrid2KeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == VK_DELETE) MarcarCeldaPrincipal(StringGrid2, Rejilla2);
}

void TFormAndalucia::StringGrid3KeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == VK_DELETE) MarcarCeldaPrincipal(StringGrid3, Rejilla3);
}

void TFormAndalucia::StringGrid4KeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == VK_DELETE) MarcarCeldaBloqueada(StringGrid4, Edit4, Rejilla4);
}

void TFormAndalucia::StringGrid5KeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == VK_DELETE) MarcarCeldaBloqueada(StringGrid5, Edit5, Rejilla5);
}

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
        m.ValorMetrico = v;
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

void TFormAndalucia::EditarCeldaBloqueada(const DescripcionCeldas& d, int ACol, int ARow, const UnicodeString& Value) {
    if (Value.isEmpty() || TextoIncompleto(Value)) return;
    if (d.Rechazar && d.Rechazar(ACol, ARow)) return;
    RejillaBloqueada& m = *d.Modelo;
    if (m.BloqueoRecalculo) return;
    const double factor = m.TablaFactores[size_t(d.FactorDeLaFila ? 0 : ACol - d.PrimeraColumna)][size_t(ARow - 1)];
    double n = 0.0;
    bool fuera = false;
    if (!Convertir(Value, n, fuera)) return;
    const double v = fuera ? 0.0 : double(static_cast<long double>(n) / factor);
    if (fuera || FueraDeRango(v)) {
        // Fuera de rango: el edit a "0" y la rejilla rehecha desde 0, también si el edit ya mostraba "0".
        if (d.Edit->Text() != QLatin1String("0")) {
            d.Edit->SetText(QStringLiteral("0"));
        } else {
            valorDeCelda_ = ValorFijado{d.Edit, 0.0};
            d.CambioEdit();
            valorDeCelda_.reset();
        }
        return;
    }
    m.ValorMetrico = v;
    UnicodeString texto;
    const bool exponente = v > 1e8 || (d.Regla == ReglaEdit::B && v != 0.0 && v <= 0.0001);
    texto = exponente ? FormatFloat(QStringLiteral("0.000000E+00"), v) : FloatToStr(v);
    EscribirEditDesdeCelda(d.Edit, texto, v, d.CambioEdit);
    CeldaActiva = 0;
}

void TFormAndalucia::StringGrid4SetEditText(TObject*, int ACol, int ARow, const UnicodeString& Value) {
    EditarCeldaBloqueada(celdas4_, ACol, ARow, Value);
}

void TFormAndalucia::StringGrid5SetEditText(TObject*, int ACol, int ARow, const UnicodeString& Value) {
    EditarCeldaBloqueada(celdas5_, ACol, ARow, Value);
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
    if (!fuera) m.ValorMetrico = v;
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
    const double V = Rejilla1.ValorMetrico;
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
    const double V = Rejilla2.ValorMetrico;
    for (int r = 1; r <= 8; ++r) {
        if (CeldaActiva == r) continue;
        StringGrid2->Cells[0][r] = TextoCelda(V / kLibra, 1000000.0);
    }
}

void TFormAndalucia::RefrescarRejilla3() {
    const double V = Rejilla3.ValorMetrico;
    for (int c = 0; c < 3; ++c)
        for (int r = 1; r <= 8; ++r) {
            if (CeldaActiva == c * 10 + r) continue;
            StringGrid3->Cells[c][r] = TextoCelda(V * TablaFactores3[c][r - 1], 1000000.0);
        }
}

// ---- Superficie y volumen ----

void TFormAndalucia::TabSheet8Show(TObject*) {
    for (int r = 1; r <= 8; ++r) StringGrid4->Cells[0][r] = Provincia(r);
    StringGrid4->Cells[1][0] = QStringLiteral("Fanega");
    StringGrid4->Cells[2][0] = QStringLiteral("Tahulla (1)");
    StringGrid4->Cells[3][0] = QStringLiteral("Vara²");
    Edit4->SetText(QStringLiteral("1"));
    Rejilla4.BloqueoRecalculo = true;
    Rejilla4.TablaFactores.assign(3, {});
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 8; ++r) Rejilla4.TablaFactores[size_t(c)][size_t(r)] = kFactores4[c][r];
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 8; ++r) {
            const double f = Rejilla4.TablaFactores[size_t(c - 1)][size_t(r - 1)];
            StringGrid4->Cells[c][r] = f > 0 ? FloatToStr(Redondeo6(f)) : QString();
        }
    Edit5->SetText(QStringLiteral("1"));
    Rejilla5.BloqueoRecalculo = true;
    StringGrid5->Cells[0][0] = QStringLiteral("Vara³");
    Rejilla5.TablaFactores.assign(1, {});
    for (int r = 0; r < 8; ++r) {
        const double vara = r == 0 ? kVaraAlmeria : r == 5 ? kVaraJaen : kVaraComun;
        Rejilla5.TablaFactores[0][size_t(r)] = kFactores4[2][r] / vara;
    }
    for (int r = 1; r <= 8; ++r) {
        const double f = Rejilla5.TablaFactores[0][size_t(r - 1)];
        StringGrid5->Cells[0][r] = f > 0 ? FloatToStr(Redondeo6(f)) : QString();
    }
}

void TFormAndalucia::CambioBloqueado(TEdit* e, RejillaBloqueada& m, const std::function<void()>& refrescar) {
    if (m.BloqueoRecalculo) return;
    m.BloqueoRecalculo = true;
    const UnicodeString t = e->Text();
    if (t.isEmpty() || TextoIncompleto(t)) return;
    double v = 0.0;
    bool fuera = false;
    if (ValorDeCelda(e, v)) {
        fuera = FueraDeRango(v);
    } else if (!Convertir(t, v, fuera)) {
        return;
    }
    if (fuera) {
        // El edit a "0", el valor a 0 y la rejilla rehecha desde 0.
        e->SetText(QStringLiteral("0"));
        m.ValorMetrico = 0.0;
        refrescar();
        return;
    }
    m.ValorMetrico = v;
    refrescar();
}

void TFormAndalucia::Edit4Change(TObject*) {
    CambioBloqueado(Edit4, Rejilla4, [this] { RefrescarRejilla4(); });
}

void TFormAndalucia::Edit5Change(TObject*) {
    CambioBloqueado(Edit5, Rejilla5, [this] { RefrescarRejilla5(); });
}

void TFormAndalucia::RefrescarRejilla4() {
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 8; ++r) {
            if (CeldaActiva == c * 10 + r) continue;
            const double f = Rejilla4.TablaFactores[size_t(c - 1)][size_t(r - 1)];
            if (!(f > 0)) continue;
            StringGrid4->Cells[c][r] = TextoCelda(f * Rejilla4.ValorMetrico, 1000000.0);
        }
}

void TFormAndalucia::RefrescarRejilla5() {
    for (int r = 1; r <= 8; ++r) {
        if (CeldaActiva == r) continue;
        StringGrid5->Cells[0][r] =
            TextoCelda(Rejilla5.TablaFactores[0][size_t(r - 1)] * Rejilla5.ValorMetrico, 1000000.0);
    }
}
