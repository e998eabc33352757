// Ventana de fuerza (peso): la libra como base, los grupos métrico y troy, límites por unidad y el
// reinicio del grano.
#include "PruebaVentana.h"
#include "mecanica/UnidadPeso.h"

namespace {

class Peso : public PruebaVentana {
protected:
    TFormPeso* p = nullptr;
    void Abre(QChar sep = QLatin1Char('.')) { p = Abrir<TFormPeso>("TFormPeso", sep); }
    const std::vector<int> todos = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18};
};

TEST_F(Peso, Definicion) {
    Abre();
    EXPECT_EQ(f->Caption(), QStringLiteral("Unidades de Fuerza (peso)"));
    EXPECT_EQ(f->Foco(), p->BitBtn1);
    EXPECT_FALSE(p->BitBtn1->Default);
    EXPECT_TRUE(p->BitBtn1->Cancel);
    EXPECT_EQ(p->BitBtn1->ModalResult, 1);
    EXPECT_EQ(p->Label3->Caption(), QStringLiteral("decanewton [daN]"));
    EXPECT_EQ(p->Label3->Font()->Color(), clBlue);
    EXPECT_EQ(p->Label12->Font()->Color(), clNavy);
    EXPECT_EQ(f->FindComponent(QStringLiteral("Edit16")), nullptr);
    for (int i : todos) EXPECT_TRUE(bool(E(i)->OnMouseEnter)) << i;
    EXPECT_TRUE(bool(p->Edit12->OnEnter));
}

TEST_F(Peso, UnaLibra) {
    Abre();
    Escribir(p->Edit8, QStringLiteral("1"));
    EXPECT_EQ(T(4), QStringLiteral("7000"));
    EXPECT_EQ(T(5), QStringLiteral("16"));
    EXPECT_EQ(T(3), QStringLiteral("453.59237"));
    EXPECT_EQ(T(13), QStringLiteral("453592.37"));
    EXPECT_EQ(T(2), QStringLiteral("0.453592"));
    EXPECT_EQ(T(1), QStringLiteral("0.0004536"));
    EXPECT_EQ(T(15), QStringLiteral("0.071429"));
    EXPECT_EQ(T(14), QStringLiteral("0.444822"));
    EXPECT_EQ(T(6), QStringLiteral("14.583333"));  // 1 / 0,068571428571
    EXPECT_EQ(T(7), QStringLiteral("1.215278"));   // la onza troy guardada / 12
    EXPECT_EQ(T(11), QStringLiteral("0.0005"));
    EXPECT_EQ(T(12), QStringLiteral("0.0004464"));
    EXPECT_EQ(T(8), QStringLiteral("1"));
}

// El refresco parte de la libra guardada con toda su precisión, no del texto redondeado.
TEST_F(Peso, LaLibraRefrescaDesdeElValorGuardado) {
    Abre();
    Escribir(p->Edit4, QStringLiteral("1"));
    EXPECT_EQ(T(8), QStringLiteral("0.000143"));
    EXPECT_EQ(T(5), QStringLiteral("0.002286"));  // 16 / 7000, no 16 · 0.000143
    Escribir(p->Edit4, QStringLiteral("0.001"));
    EXPECT_EQ(T(8), QStringLiteral("0"));
    EXPECT_EQ(T(13), QStringLiteral("0.06479891"));
    EXPECT_EQ(T(3), QStringLiteral("6.5E-5"));
}

TEST_F(Peso, GruposMetricoYTroy) {
    Abre();
    Escribir(p->Edit2, QStringLiteral("1"));
    EXPECT_EQ(T(3), QStringLiteral("1000"));
    EXPECT_EQ(T(1), QStringLiteral("0.001"));
    EXPECT_EQ(T(13), QStringLiteral("1000000"));
    EXPECT_EQ(T(8), QStringLiteral("2.204623"));
    EXPECT_EQ(T(5), QStringLiteral("35.273962"));  // 16 × 2,20462262..., no 16 × 2,204623
    Escribir(p->Edit2, QStringLiteral("0.0001"));
    EXPECT_EQ(T(1), QStringLiteral("0"));
    Escribir(p->Edit3, QStringLiteral("0.1"));
    EXPECT_EQ(T(1), QStringLiteral("1E-7"));
    EXPECT_EQ(T(2), QStringLiteral("0.0001"));
    EXPECT_EQ(T(13), QStringLiteral("100"));
    Escribir(p->Edit7, QStringLiteral("1"));
    EXPECT_EQ(T(8), QStringLiteral("0.8228571"));
    EXPECT_EQ(T(6), QStringLiteral("12"));
    Escribir(p->Edit13, QStringLiteral("1"));
    EXPECT_EQ(T(8), QStringLiteral("2.20462262184878E-6"));
    EXPECT_EQ(T(3), QStringLiteral("0.001"));
    EXPECT_EQ(T(2), QStringLiteral("1E-6"));
    EXPECT_EQ(T(1), QStringLiteral("0"));
}

TEST_F(Peso, Fuerzas) {
    Abre();
    Escribir(p->Edit14, QStringLiteral("1"));
    EXPECT_EQ(T(8), QStringLiteral("2.2480894387096"));
    EXPECT_EQ(T(17), QStringLiteral("10"));
    EXPECT_EQ(T(18), QStringLiteral("1000000"));
}

TEST_F(Peso, LimitesPorUnidad) {
    struct Caso {
        int edit;
        const char* pasa;
        const char* excede;
    };
    const Caso casos[] = {{14, "1E285", "2E285"}, {1, "1E285", "2E285"},  {17, "1E285", "2E285"},
                          {2, "1E290", "2E290"},  {13, "1E290", "2E290"}, {18, "1E300", "2E300"}};
    for (const Caso& c : casos) {
        Abre();
        Enfocar(E(c.edit));
        Pegar(QLatin1String(c.pasa));
        EXPECT_TRUE(Registro().isEmpty()) << c.pasa;
        const QString libra = T(8);
        Pegar(QLatin1String(c.excede));
        EXPECT_EQ(Registro(), QStringList{QStringLiteral("caja | Oh oh! | \"%1\"\\nno es un número válido. | error")
                                              .arg(QLatin1String(c.excede))})
            << c.edit;
        EXPECT_EQ(T(8), libra);
        EXPECT_EQ(static_cast<TCustomEdit*>(E(c.edit))->SelLength(), T(c.edit).size());
        delete f;
        f = nullptr;
    }
}

TEST_F(Peso, ReinicioDelGrano) {
    Abre();
    Escribir(p->Edit5, QStringLiteral("3"));
    Enfocar(p->Edit4);
    Pegar(QStringLiteral("2E300"));
    EXPECT_EQ(Registro(), (QStringList{QStringLiteral("caja | Es mucho... | ¿Dónde quieres llegar hoy...? | aviso"),
                                       QStringLiteral("pausa | 100")}));
    for (int i : todos) EXPECT_EQ(T(i), QString()) << i;
    EXPECT_EQ(f->Foco(), p->Edit1);
    AtenderEventos();
    EXPECT_EQ(T(1), QStringLiteral("1"));
    EXPECT_EQ(T(2), QStringLiteral("1000"));
    EXPECT_EQ(T(3), QStringLiteral("1000000"));
    EXPECT_EQ(T(13), QStringLiteral("1000000000"));
    EXPECT_EQ(T(8), QStringLiteral("2204.622622"));
    EXPECT_EQ(T(4), QStringLiteral("15432358.352941"));
}

TEST_F(Peso, VaciarConSupr) {
    Abre();
    Escribir(p->Edit9, QStringLiteral("2"));
    EXPECT_EQ(T(8), QStringLiteral("56"));
    // Supr en la libra tras un refresco: también vacía todo.
    Escribir(p->Edit8, QStringLiteral("25"));
    Tecla(Qt::Key_Home);
    Supr();
    EXPECT_EQ(T(8), QStringLiteral("5"));
    EXPECT_EQ(T(5), QStringLiteral("80"));
    Supr();
    for (int i : todos) EXPECT_EQ(T(i), QString()) << i;
    // Supr en el gramo justo después de teclear en el gramo.
    Escribir(p->Edit3, QStringLiteral("12"));
    Tecla(Qt::Key_Home);
    Supr();
    EXPECT_EQ(T(2), QStringLiteral("0.002"));
}

TEST_F(Peso, ElRatonSobreUnEditLoMarca) {
    Abre();
    Escribir(p->Edit5, QStringLiteral("56"));
    EXPECT_EQ(T(9), QStringLiteral("0.125"));
    QEvent entra(QEvent::Enter);
    QCoreApplication::sendEvent(WidgetQt(p->Edit9), &entra);
    // Texto puesto en el kilogramo sin tecla (como un pegado con el ratón): el aviso del kilogramo
    // muestra el edit activo, que ahora es el que tiene el ratón encima.
    Enfocar(p->Edit2);
    p->Edit2->SetText(QStringLiteral("2E290"));
    EXPECT_EQ(Registro(), QStringList{QStringLiteral("caja | Oh oh! | \"0.125\"\\nno es un número válido. | error")});
    EXPECT_EQ(p->Edit9->SelLength(), 5);
}

TEST_F(Peso, DesbordeNoAtrapadoLlegaALaPresentacion) {
    Abre();
    Enfocar(p->Edit12);
    Pegar(QStringLiteral("1E306"));  // 2,24E309 libras
    const QStringList r = Registro();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0], QStringLiteral("excepcion | Floating point overflow."));
}

}  // namespace
