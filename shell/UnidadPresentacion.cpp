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

namespace {
// Órdenes del menú principal que abren una ventana: el manejador que nombra la definición (en el menú y en su gemelo
// del emergente) y la clase de la ventana. Una clase que aún no está registrada da "Class ... not found.".
struct OrdenVentana {
    const char* manejador;
    const char* clase;
};
constexpr OrdenVentana kOrdenesVentana[] = {
    {"Prefijos1Click", "TFormPrefijos"},
    {"Basedenumeracin2Click", "TFormBase"},
    {"Romanos1Click", "TFormRomanos"},
    {"Aletras1Click", "TFormLetras"},
    {"ngulosplanos1Click", "TFormAngulo"},
    {"FuncionesTrigonomtricas1Click", "TForm_Trigonometricas"},
    {"Coordenadas1Click", "TCoordenadas"},
    {"Longitud1Click", "TForm3"},
    {"Fraccindepulgada1Click", "TForm1"},
    {"Piesacm1Click", "TFormPie"},
    {"Grficas1Click", "TFormGraf"},
    {"Zapatos2Click", "TFZapatos"},
    {"Superficie1Click", "TFormSup"},
    {"Volumenycapacidad1Click", "TFormVol"},
    {"Masa1Click", "TFormMasa"},
    {"Densidad1Click", "TFormDensidad"},
    {"Peso1Click", "TFormPeso"},
    {"MomentoTorque1Click", "TFormTorque"},
    {"P1Click", "TFormPresion"},
    {"Unidades1Click", "TFormTemp"},
    {"SensacinTrmica1Click", "TForm4"},
    {"Velocidad1Click", "TFormVel"},
    {"Caudal1Click", "TFormCaudal"},
    {"VelocidaddeFiltrado1Click", "TForm_filtrado"},
    {"Tiempo1Click", "TFormTiempo"},
    {"Energa1Click", "TFormEnergia"},
    {"PotenciaClick", "TFormPotencia"},
    {"CdigoResistencias1Click", "TForm_resistencias"},
    {"Cables1Click", "TFormCables"},
    {"ClculodeConductores1Click", "TFormSeeccCables"},
    {"Iluminacin1Click", "TFIlum"},
    {"Datos1Click", "TFormDatos"},
    {"Cnicas1Click", "TFormClinic"},
    {"ndicedeMasaCorporal1Click", "TForm_BMI"},
    {"MedidasantiguasdeAndaluca1Click", "TFormAndalucia"},
    {"MedidasantiguasdeValencia1Click", "TFormValencia"},
    {"Redondos1Click", "TFormHierros"},
    {"Mallas1Click", "TFormMallas"},
    {"Lame1Click", "TFLeame"},
    {"Acercade2Click", "TFormAbout"},
};
}  // namespace

const ListaPublicada& TFormPrincipal::Publicados() {
    using Clase = TFormPrincipal;
    static const ListaPublicada t = [] {
        auto p = Publicar<Clase>("TFormPrincipal")
                     .CAMPO(Donaciones1)
                     .CAMPO(Cmopersonalizar2)
                     .CAMPO(Otros1)
                     .CAMPO(Longitud1)
                     .CAMPO(Masa1)
                     .CAMPO(Conversoronline1)
                     .CAMPO(Calculadora1)
                     .CAMPO(Donaciones2)
                     .CAMPO(Cmopersonalizar1)
                     .CAMPO(PopupMenu1)
                     .CAMPO(Panel1)
                     .CAMPO(Panel2)
                     .CAMPO(Label1)
                     .CAMPO(Label2)
                     .CAMPO(Label3)
                     .CAMPO(Label4)
                     .CAMPO(Image3)
                     .CAMPO(SpeedButton1)
                     .CAMPO(SpeedButton2)
                     .MANEJADOR(Label1MouseDown)
                     .MANEJADOR(Label3MouseDown)
                     .MANEJADOR(Salir1Click)
                     .MANEJADOR(Calculadora1Click)
                     .MANEJADOR(Conversoronline1Click)
                     .MANEJADOR(Label2Click)
                     .MANEJADOR(Donaciones1Click)
                     .MANEJADOR(Donaciones2Click)
                     .MANEJADOR(Cmopersonalizar1Click)
                     .MANEJADOR(Cmopersonalizar2Click)
                     .MANEJADOR(SpeedButton2Click);
        for (const OrdenVentana& o : kOrdenesVentana)
            p.Orden(o.manejador, [clase = QLatin1String(o.clase)](Clase* f) { f->AbrirVentana(clase); });
        return p.Lista();
    }();
    return t;
}

TFormPrincipal::TFormPrincipal(TComponent* Owner) : TForm(Owner) {
    CargarDefinicion(this, QLatin1String(kDefinicion), Publicados());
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
