// Órdenes del menú principal que abren ventanas: cada ítem abre su clase, modal, y la destruye al cerrarse; una
// clase aún no construida da la excepción de clase no encontrada.
#include "Entorno.h"
#include "Formularios.h"
#include "Menus.h"
#include "shell/UnidadPresentacion.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Orden {
    const char* item;
    const char* clase;
};
const Orden kOrdenes[] = {
    {"Prefijos1", "TFormPrefijos"},
    {"Basedenumeracin2", "TFormBase"},
    {"Romanos1", "TFormRomanos"},
    {"Aletras1", "TFormLetras"},
    {"ngulosplanos1", "TFormAngulo"},
    {"FuncionesTrigonomtricas1", "TForm_Trigonometricas"},
    {"Coordenadas1", "TCoordenadas"},
    {"Longitud1", "TForm3"},
    {"Fraccindepulgada1", "TForm1"},
    {"Piesacm1", "TFormPie"},
    {"Grficas1", "TFormGraf"},
    {"Zapatos2", "TFZapatos"},
    {"Superficie1", "TFormSup"},
    {"Volumenycapacidad1", "TFormVol"},
    {"Masa1", "TFormMasa"},
    {"Densidad1", "TFormDensidad"},
    {"Peso1", "TFormPeso"},
    {"MomentoTorque1", "TFormTorque"},
    {"P1", "TFormPresion"},
    {"Unidades1", "TFormTemp"},
    {"SensacinTrmica1", "TForm4"},
    {"Velocidad1", "TFormVel"},
    {"Caudal1", "TFormCaudal"},
    {"VelocidaddeFiltrado1", "TForm_filtrado"},
    {"Tiempo1", "TFormTiempo"},
    {"Energa1", "TFormEnergia"},
    {"Potencia", "TFormPotencia"},
    {"CdigoResistencias1", "TForm_resistencias"},
    {"Cables1", "TFormCables"},
    {"ClculodeConductores1", "TFormSeeccCables"},
    {"Iluminacin1", "TFIlum"},
    {"Datos1", "TFormDatos"},
    {"Cnicas1", "TFormClinic"},
    {"ndicedeMasaCorporal1", "TForm_BMI"},
    {"MedidasantiguasdeAndaluca1", "TFormAndalucia"},
    {"MedidasantiguasdeValencia1", "TFormValencia"},
    {"Redondos1", "TFormHierros"},
    {"Mallas1", "TFormMallas"},
    {"Lame1", "TFLeame"},
    {"Acercade2", "TFormAbout"},
};

// Nombre de la ventana que crea una clase (el de su definición).
QString NombreDeVentana(const QString& clase) {
    std::unique_ptr<TForm> v(CrearVentana(clase, nullptr));
    return v->Name;
}

TEST(OrdenesVentana, CadaItemAbreSuClaseModalYLaDestruyeAlCerrarse) {
    EntornoPruebas::Reiniciar();
    auto principal = std::make_unique<TFormPrincipal>(Application);
    Application->SetMainForm(principal.get());
    principal->Show();
    QStringList abiertas;
    Application->BucleModal = [&](TForm* f) {
        abiertas << f->Name;
        EXPECT_TRUE(f->EsModal());
        EXPECT_EQ(f->Owner(), principal.get());
        f->SetModalResult(mrCancel);
    };
    const int propios = principal->ComponentCount();
    const QStringList registradas = VentanasRegistradas();
    for (const Orden& o : kOrdenes) {
        SCOPED_TRACE(o.item);
        auto* item = dynamic_cast<TMenuItem*>(principal->FindComponent(QLatin1String(o.item)));
        ASSERT_NE(item, nullptr);
        const QString clase = QLatin1String(o.clase);
        abiertas.clear();
        EntornoPruebas::registro->Tomar();
        Despachar([item] { item->Click(); });
        if (registradas.contains(clase)) {
            EXPECT_EQ(abiertas, QStringList{NombreDeVentana(clase)});
            EXPECT_EQ(EntornoPruebas::registro->Tomar(), QStringList());
        } else {
            EXPECT_EQ(abiertas, QStringList());
            EXPECT_EQ(EntornoPruebas::registro->Tomar(),
                      QStringList{QStringLiteral("excepcion | Class %1 not found.").arg(clase)});
        }
        EXPECT_EQ(principal->ComponentCount(), propios);
    }
    Application->BucleModal = nullptr;
    principal.reset();
    Application->SetMainForm(nullptr);
}

}  // namespace
