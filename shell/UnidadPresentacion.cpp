#include "UnidadPresentacion.h"
#include "Windows.h"
#include <ctime>
#include <memory>

const QStringList Lemas = {
    QStringLiteral("Ser agradecido atrae la buena suerte"),
    QStringLiteral("Arriba las manos, esto es un asalto"),
    QStringLiteral("Convida un café al programador"),
    QStringLiteral("Dona $1.99, y pide un deseo"),
    QStringLiteral("Dona $4, y pide tres deseos"),
    QStringLiteral("Hermoso día para donar $5"),
    QStringLiteral("Al agradecido, más de lo pedido"),
    QStringLiteral("Donando $3 puedes pedir un consejo"),
    QStringLiteral("¿Quién invita el café hoy?"),
    QStringLiteral("¡Salud!"),
    QStringLiteral("A voluntad"),
    QStringLiteral("Lo que importa es el gesto"),
    QStringLiteral("¡Muchas gracias!"),
    QStringLiteral("Hoy por ti y mañana por mí"),
    QStringLiteral("Deja, hoy invito yo"),
};

REGISTRAR_VENTANA(TFormPrincipal);

const TablaPublicada& TFormPrincipal::Publicados() {
    using Clase = TFormPrincipal;
    static const TablaPublicada t = Publicar<Clase>("TFormPrincipal")
                                        .CAMPO(Menu)
                                        .CAMPO(Archivo1)
                                        .CAMPO(Donaciones1)
                                        .CAMPO(Cmopersonalizar2)
                                        .CAMPO(Salir1)
                                        .CAMPO(Otros1)
                                        .CAMPO(Numeracin1)
                                        .CAMPO(Prefijos1)
                                        .CAMPO(N1)
                                        .CAMPO(Basedenumeracin2)
                                        .CAMPO(Romanos1)
                                        .CAMPO(Aletras1)
                                        .CAMPO(ngulo1)
                                        .CAMPO(ngulosplanos1)
                                        .CAMPO(FuncionesTrigonomtricas1)
                                        .CAMPO(Coordenadasgeogrficas1)
                                        .CAMPO(N2)
                                        .CAMPO(Ms1)
                                        .CAMPO(Longitud1)
                                        .CAMPO(Fraccindepulgada1)
                                        .CAMPO(Piesacm1)
                                        .CAMPO(Grficas1)
                                        .CAMPO(Zapatos2)
                                        .CAMPO(Superficie1)
                                        .CAMPO(Volumenycapacidad1)
                                        .CAMPO(Masa1)
                                        .CAMPO(Densidad1)
                                        .CAMPO(Peso1)
                                        .CAMPO(MomentoTorque1)
                                        .CAMPO(P1)
                                        .CAMPO(Temperatura1)
                                        .CAMPO(Unidades1)
                                        .CAMPO(SensacinTrmica1)
                                        .CAMPO(Velocidad1)
                                        .CAMPO(Fluidos1)
                                        .CAMPO(Caudal1)
                                        .CAMPO(VelocidaddeFiltrado1)
                                        .CAMPO(Tiempo1)
                                        .CAMPO(Energa1)
                                        .CAMPO(Potencia)
                                        .CAMPO(Electricidad1)
                                        .CAMPO(CdigoResistencias1)
                                        .CAMPO(Cables1)
                                        .CAMPO(ClculodeConductores1)
                                        .CAMPO(Iluminacin1)
                                        .CAMPO(Datos1)
                                        .CAMPO(N5)
                                        .CAMPO(Biolgicas1)
                                        .CAMPO(Cnicas1)
                                        .CAMPO(ndicedeMasaCorporal1)
                                        .CAMPO(N4)
                                        .CAMPO(MedidasAntiguas1)
                                        .CAMPO(MedidasantiguasdeAndaluca1)
                                        .CAMPO(MedidasantiguasdeValencia1)
                                        .CAMPO(N6)
                                        .CAMPO(Hierros1)
                                        .CAMPO(Redondos1)
                                        .CAMPO(Mallas1)
                                        .CAMPO(Divisasonline1)
                                        .CAMPO(Conversoronline1)
                                        .CAMPO(Calculadora1)
                                        .CAMPO(Acercade1)
                                        .CAMPO(Donaciones2)
                                        .CAMPO(Cmopersonalizar1)
                                        .CAMPO(Lame1)
                                        .CAMPO(Acercade2)
                                        .CAMPO(PopupMenu1)
                                        .CAMPO(Numeracin2)
                                        .CAMPO(Prefijos2)
                                        .CAMPO(N3)
                                        .CAMPO(Basedenumeracin1)
                                        .CAMPO(Romanos2)
                                        .CAMPO(Aletras2)
                                        .CAMPO(Geometra1)
                                        .CAMPO(ngulosplanos2)
                                        .CAMPO(FuncionesTrigonomtricas2)
                                        .CAMPO(Coordenadas1)
                                        .CAMPO(N7)
                                        .CAMPO(Lineales1)
                                        .CAMPO(Longitud2)
                                        .CAMPO(Pulgadayfraccin1)
                                        .CAMPO(Piesypulgadas1)
                                        .CAMPO(Grficas2)
                                        .CAMPO(Zapatos1)
                                        .CAMPO(Superficie2)
                                        .CAMPO(Volumenycapacidad2)
                                        .CAMPO(Masa2)
                                        .CAMPO(Densidad2)
                                        .CAMPO(Peso2)
                                        .CAMPO(MomentoTorque2)
                                        .CAMPO(Presin1)
                                        .CAMPO(emperatura1)
                                        .CAMPO(Unidades2)
                                        .CAMPO(SensacinTrmica2)
                                        .CAMPO(Velocidad2)
                                        .CAMPO(Fluidos2)
                                        .CAMPO(Caudal2)
                                        .CAMPO(VelocidaddeFiltrado2)
                                        .CAMPO(iempo1)
                                        .CAMPO(Energa2)
                                        .CAMPO(Potencia1)
                                        .CAMPO(Electricidad2)
                                        .CAMPO(Resistenciaselctricas1)
                                        .CAMPO(EquivAWGIEC602281)
                                        .CAMPO(ClculodeConductores2)
                                        .CAMPO(Iluminacin2)
                                        .CAMPO(Datos2)
                                        .CAMPO(N8)
                                        .CAMPO(Salud1)
                                        .CAMPO(DatosClnicos1)
                                        .CAMPO(ndicedeMasaCorporal2)
                                        .CAMPO(N9)
                                        .CAMPO(MedidasAntiguas2)
                                        .CAMPO(MedidasantiguasdeAndaluca2)
                                        .CAMPO(MedidasantiguasdeValencia2)
                                        .CAMPO(N10)
                                        .CAMPO(Hierros2)
                                        .CAMPO(Redondos2)
                                        .CAMPO(Mallas2)
                                        .CAMPO(Panel1)
                                        .CAMPO(Panel2)
                                        .CAMPO(Panel3)
                                        .CAMPO(Panel4)
                                        .CAMPO(Label1)
                                        .CAMPO(Label2)
                                        .CAMPO(Label3)
                                        .CAMPO(Label4)
                                        .CAMPO(Image1)
                                        .CAMPO(Image3)
                                        .CAMPO(Bevel1)
                                        .CAMPO(Bevel2)
                                        .CAMPO(SpeedButton1)
                                        .CAMPO(SpeedButton2)
                                        .MANEJADOR(Label1MouseDown)
                                        .MANEJADOR(Label3MouseDown)
                                        .MANEJADOR(Salir1Click)
                                        .MANEJADOR(Prefijos1Click)
                                        .MANEJADOR(Basedenumeracin2Click)
                                        .MANEJADOR(Romanos1Click)
                                        .MANEJADOR(Aletras1Click)
                                        .MANEJADOR(ngulosplanos1Click)
                                        .MANEJADOR(FuncionesTrigonomtricas1Click)
                                        .MANEJADOR(Coordenadas1Click)
                                        .MANEJADOR(Longitud1Click)
                                        .MANEJADOR(Fraccindepulgada1Click)
                                        .MANEJADOR(Piesacm1Click)
                                        .MANEJADOR(Grficas1Click)
                                        .MANEJADOR(Zapatos2Click)
                                        .MANEJADOR(Superficie1Click)
                                        .MANEJADOR(Volumenycapacidad1Click)
                                        .MANEJADOR(Masa1Click)
                                        .MANEJADOR(Densidad1Click)
                                        .MANEJADOR(Peso1Click)
                                        .MANEJADOR(MomentoTorque1Click)
                                        .MANEJADOR(P1Click)
                                        .MANEJADOR(Unidades1Click)
                                        .MANEJADOR(SensacinTrmica1Click)
                                        .MANEJADOR(Velocidad1Click)
                                        .MANEJADOR(Caudal1Click)
                                        .MANEJADOR(VelocidaddeFiltrado1Click)
                                        .MANEJADOR(Tiempo1Click)
                                        .MANEJADOR(Energa1Click)
                                        .MANEJADOR(PotenciaClick)
                                        .MANEJADOR(CdigoResistencias1Click)
                                        .MANEJADOR(Cables1Click)
                                        .MANEJADOR(ClculodeConductores1Click)
                                        .MANEJADOR(Iluminacin1Click)
                                        .MANEJADOR(Datos1Click)
                                        .MANEJADOR(Cnicas1Click)
                                        .MANEJADOR(ndicedeMasaCorporal1Click)
                                        .MANEJADOR(MedidasantiguasdeAndaluca1Click)
                                        .MANEJADOR(MedidasantiguasdeValencia1Click)
                                        .MANEJADOR(Redondos1Click)
                                        .MANEJADOR(Mallas1Click)
                                        .MANEJADOR(Lame1Click)
                                        .MANEJADOR(Acercade2Click)
                                        .MANEJADOR(Calculadora1Click)
                                        .MANEJADOR(Conversoronline1Click)
                                        .MANEJADOR(Label2Click)
                                        .MANEJADOR(Donaciones1Click)
                                        .MANEJADOR(Donaciones2Click)
                                        .MANEJADOR(Cmopersonalizar1Click)
                                        .MANEJADOR(Cmopersonalizar2Click)
                                        .MANEJADOR(SpeedButton2Click);
    return t;
}

TFormPrincipal::TFormPrincipal(TComponent* Owner) : TForm(Owner) {
    CargarDefinicion(this, QStringLiteral("UnidadPresentacion.dfm"), Publicados());
    LineasPagina = nullptr;
    ArchivoPersonalizar.clear();
    ProgramaCalculadora = BuscarCalculadora();
    if (!ProgramaCalculadora.isEmpty()) Calculadora1->SetVisible(true);
    SetColor(RGB(0xF8, 0xF6, 0xF7));
    Label1->Font()->SetColor(RGB(0x04, 0x06, 0x03));
    GetTempPathW(260, RutaTemporal);
    Srand(unsigned(std::time(nullptr)));
    Label3->SetCaption(Lemas[Rand() % Lemas.size()]);
}

TFormPrincipal::~TFormPrincipal() = default;

void TFormPrincipal::Label1MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    const int x = Left() + Panel2->Left() + Panel2->Width() - 150;
    const int y = Top() + Panel2->Top() + (Height() - ClientHeight());
    PopupMenu1->Popup(x, y);
}

void TFormPrincipal::Label3MouseDown(TObject*, TMouseButton, TShiftState Shift, int, int) {
    if (Shift.Contains(ssCtrl)) Label3->SetCaption(Lemas[Rand() % Lemas.size()]);
}

void TFormPrincipal::Salir1Click(TObject*) { Close(); }

void TFormPrincipal::AbrirVentana(const QString& clase) {
    std::unique_ptr<TForm> ventana(CrearVentana(clase, this));
    ventana->ShowModal();
}

void TFormPrincipal::Prefijos1Click(TObject*) { AbrirVentana(QStringLiteral("TFormPrefijos")); }
void TFormPrincipal::Basedenumeracin2Click(TObject*) { AbrirVentana(QStringLiteral("TFormBase")); }
void TFormPrincipal::Romanos1Click(TObject*) { AbrirVentana(QStringLiteral("TFormRomanos")); }
void TFormPrincipal::Aletras1Click(TObject*) { AbrirVentana(QStringLiteral("TFormLetras")); }
void TFormPrincipal::ngulosplanos1Click(TObject*) { AbrirVentana(QStringLiteral("TFormAngulo")); }
void TFormPrincipal::FuncionesTrigonomtricas1Click(TObject*) { AbrirVentana(QStringLiteral("TForm_Trigonometricas")); }
void TFormPrincipal::Coordenadas1Click(TObject*) { AbrirVentana(QStringLiteral("TCoordenadas")); }
void TFormPrincipal::Longitud1Click(TObject*) { AbrirVentana(QStringLiteral("TForm3")); }
void TFormPrincipal::Fraccindepulgada1Click(TObject*) { AbrirVentana(QStringLiteral("TForm1")); }
void TFormPrincipal::Piesacm1Click(TObject*) { AbrirVentana(QStringLiteral("TFormPie")); }
void TFormPrincipal::Grficas1Click(TObject*) { AbrirVentana(QStringLiteral("TFormGraf")); }
void TFormPrincipal::Zapatos2Click(TObject*) { AbrirVentana(QStringLiteral("TFZapatos")); }
void TFormPrincipal::Superficie1Click(TObject*) { AbrirVentana(QStringLiteral("TFormSup")); }
void TFormPrincipal::Volumenycapacidad1Click(TObject*) { AbrirVentana(QStringLiteral("TFormVol")); }
void TFormPrincipal::Masa1Click(TObject*) { AbrirVentana(QStringLiteral("TFormMasa")); }
void TFormPrincipal::Densidad1Click(TObject*) { AbrirVentana(QStringLiteral("TFormDensidad")); }
void TFormPrincipal::Peso1Click(TObject*) { AbrirVentana(QStringLiteral("TFormPeso")); }
void TFormPrincipal::MomentoTorque1Click(TObject*) { AbrirVentana(QStringLiteral("TFormTorque")); }
void TFormPrincipal::P1Click(TObject*) { AbrirVentana(QStringLiteral("TFormPresion")); }
void TFormPrincipal::Unidades1Click(TObject*) { AbrirVentana(QStringLiteral("TFormTemp")); }
void TFormPrincipal::SensacinTrmica1Click(TObject*) { AbrirVentana(QStringLiteral("TForm4")); }
void TFormPrincipal::Velocidad1Click(TObject*) { AbrirVentana(QStringLiteral("TFormVel")); }
void TFormPrincipal::Caudal1Click(TObject*) { AbrirVentana(QStringLiteral("TFormCaudal")); }
void TFormPrincipal::VelocidaddeFiltrado1Click(TObject*) { AbrirVentana(QStringLiteral("TForm_filtrado")); }
void TFormPrincipal::Tiempo1Click(TObject*) { AbrirVentana(QStringLiteral("TFormTiempo")); }
void TFormPrincipal::Energa1Click(TObject*) { AbrirVentana(QStringLiteral("TFormEnergia")); }
void TFormPrincipal::PotenciaClick(TObject*) { AbrirVentana(QStringLiteral("TFormPotencia")); }
void TFormPrincipal::CdigoResistencias1Click(TObject*) { AbrirVentana(QStringLiteral("TForm_resistencias")); }
void TFormPrincipal::Cables1Click(TObject*) { AbrirVentana(QStringLiteral("TFormCables")); }
void TFormPrincipal::ClculodeConductores1Click(TObject*) { AbrirVentana(QStringLiteral("TFormSeeccCables")); }
void TFormPrincipal::Iluminacin1Click(TObject*) { AbrirVentana(QStringLiteral("TFIlum")); }
void TFormPrincipal::Datos1Click(TObject*) { AbrirVentana(QStringLiteral("TFormDatos")); }
void TFormPrincipal::Cnicas1Click(TObject*) { AbrirVentana(QStringLiteral("TFormClinic")); }
void TFormPrincipal::ndicedeMasaCorporal1Click(TObject*) { AbrirVentana(QStringLiteral("TForm_BMI")); }
void TFormPrincipal::MedidasantiguasdeAndaluca1Click(TObject*) { AbrirVentana(QStringLiteral("TFormAndalucia")); }
void TFormPrincipal::MedidasantiguasdeValencia1Click(TObject*) { AbrirVentana(QStringLiteral("TFormValencia")); }
void TFormPrincipal::Redondos1Click(TObject*) { AbrirVentana(QStringLiteral("TFormHierros")); }
void TFormPrincipal::Mallas1Click(TObject*) { AbrirVentana(QStringLiteral("TFormMallas")); }
void TFormPrincipal::Lame1Click(TObject*) { AbrirVentana(QStringLiteral("TFLeame")); }
void TFormPrincipal::Acercade2Click(TObject*) { AbrirVentana(QStringLiteral("TFormAbout")); }
