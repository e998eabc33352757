// Ventana principal: el menú emergente repite el de "Unidades de medida" y cada entrada abre la misma ventana.
#include "Entorno.h"
#include "Menus.h"
#include "PruebaPrincipal.h"
#include "qt/MenusQt.h"
#include "shell/UnidadPresentacion.h"
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>
#include <memory>

namespace {

class Principal : public PruebaPrincipal {
protected:
    void SetUp() override {
        PruebaPrincipal::SetUp();
        // Cada ventana modal se anota y se cierra en el acto.
        Application->BucleModal = [this](TForm* f) {
            abiertas << f->Name;
            f->SetModalResult(mrCancel);
        };
    }
    // Lo que abre un ítem: el nombre de la ventana mostrada o el error presentado.
    QString Abre(TMenuItem* item) {
        abiertas.clear();
        EntornoPruebas::registro->Tomar();
        Despachar([item] { item->Click(); });
        QStringList r = abiertas;
        for (const auto& l : EntornoPruebas::registro->Tomar())
            if (l.startsWith(QLatin1String("excepcion"))) r << l;
        return r.join(QLatin1Char(';'));
    }
    QStringList abiertas;
};

QStringList Textos(const QMenu* m) {
    QStringList r;
    for (const QAction* a : m->actions()) r << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return r;
}

// El submenú de ese título dentro de un menú.
QMenu* Submenu(const QMenu* m, const char* titulo) {
    for (QMenu* sub : m->findChildren<QMenu*>())
        if (sub->title() == QString::fromUtf8(titulo)) return sub;
    return nullptr;
}

void Tecla(QWidget* w, int tecla) {
    QKeyEvent abajo(QEvent::KeyPress, tecla, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &abajo);
}

void Comparar(TMenuItem* emergente, TMenuItem* twin, const std::function<void(TMenuItem*, TMenuItem*)>& hoja) {
    ASSERT_EQ(emergente->Count(), twin->Count()) << emergente->Name.toStdString();
    for (int i = 0; i < emergente->Count(); ++i) {
        TMenuItem* a = emergente->Items(i);
        TMenuItem* b = twin->Items(i);
        QString esperado = b->Caption();
        if (b->Name == QLatin1String("Coordenadasgeogrficas1")) esperado += QLatin1Char(' ');
        EXPECT_EQ(a->Caption(), esperado) << a->Name.toStdString();
        EXPECT_EQ(a->Break, b->Break) << a->Name.toStdString();
        if (a->Count() > 0)
            Comparar(a, b, hoja);
        else if (!a->EsSeparador())
            hoja(a, b);
    }
}
}  // namespace

TEST_F(Principal, ElEmergenteRepiteUnidadesDeMedidaYAbreLasMismasVentanas) {
    int hojas = 0;
    Comparar(principal->PopupMenu1->Items(), principal->Otros1, [&](TMenuItem* a, TMenuItem* b) {
        ++hojas;
        const QString ventana = Abre(b);
        EXPECT_FALSE(ventana.isEmpty()) << b->Name.toStdString();
        EXPECT_EQ(Abre(a), ventana) << a->Name.toStdString() << " ~ " << b->Name.toStdString();
    });
    EXPECT_GT(hojas, 0);
}

TEST_F(Principal, ElEmergenteSoloSeAbrePorLaEtiqueta) {
    auto* reg = EntornoPruebas::registro;
    EXPECT_FALSE(principal->PopupMenu1->AutoPopup);
    const int antes = reg->menusAbiertos;
    principal->Label1->RatonAbajo(mbRight, TShiftState(), 3, 3);
    EXPECT_EQ(reg->menusAbiertos, antes + 1);
    const TPoint p = principal->PopupMenu1->PopupPoint;
    EXPECT_EQ(p.X, principal->Left() + principal->Panel2->Left() + principal->Panel2->Width() - 150);
    EXPECT_EQ(p.Y, principal->Top() + principal->Panel2->Top() + principal->Height() - principal->ClientHeight());
    principal->Panel1->RatonAbajo(mbRight, TShiftState(), 3, 3);
    EXPECT_EQ(reg->menusAbiertos, antes + 1);
}

TEST_F(Principal, MientrasHayUnaVentanaAbiertaLosMenusNoResponden) {
    QStringList dentro;
    Application->BucleModal = [&](TForm* f) {
        dentro << Abre(principal->Masa1);
        f->SetModalResult(mrCancel);
    };
    Despachar([this] { principal->Longitud1->Click(); });
    ASSERT_EQ(dentro.size(), 1);
    EXPECT_TRUE(dentro[0].isEmpty()) << dentro[0].toStdString();
}

// En "Unidades de medida", las flechas recorren la lista entera y pasan de una columna a otra; Intro elige.
TEST_F(Principal, LasFlechasPasanDeUnaColumnaAOtra) {
    auto* barra = WidgetQt(principal.get())->findChild<QMenuBar*>();
    ASSERT_NE(barra, nullptr);
    QAction* a = barra->actions().at(1);
    const QPoint p = barra->actionGeometry(a).center();
    QMouseEvent pulsar(QEvent::MouseButtonPress, p, barra->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QCoreApplication::sendEvent(barra, &pulsar);
    QMenu* unidades = a->menu();
    ASSERT_TRUE(unidades && unidades->isVisible());
    const QString datos = Abre(static_cast<TMenuItem*>(principal->FindComponent(QStringLiteral("Datos1"))));
    ASSERT_FALSE(datos.isEmpty());
    // Hacia arriba desde ninguno: el último ("Hierros"), y tres más arriba, "Datos", saltando los separadores.
    for (int i = 0; i < 4; ++i) Tecla(unidades, Qt::Key_Up);
    abiertas.clear();
    Tecla(unidades, Qt::Key_Return);
    EXPECT_EQ(abiertas, QStringList{datos});
    EXPECT_FALSE(unidades->isVisible());

    QCoreApplication::sendEvent(barra, &pulsar);
    ASSERT_TRUE(unidades->isVisible());
    for (int i = 0; i < 4; ++i) Tecla(unidades, Qt::Key_Up);
    // A la izquierda, la entrada de la primera columna a su altura: "Numeración", que abre su submenú.
    Tecla(unidades, Qt::Key_Left);
    Tecla(unidades, Qt::Key_Return);
    QMenu* numeracion = Submenu(unidades, "&Numeración");
    ASSERT_NE(numeracion, nullptr);
    EXPECT_TRUE(numeracion->isVisible());
    numeracion->hide();
    unidades->hide();
}

// Los menús de la barra se llenan al abrirse: con un clic en la barra y con las flechas se llega a un ítem, que abre
// su ventana; un cambio en los ítems se ve la próxima vez que se abre el menú. El salto de columna de "Datos" abre
// una segunda columna.
TEST_F(Principal, LaBarraMuestraLosItemsDeLaDefinicionAlAbrirSusMenus) {
    auto* barra = WidgetQt(principal.get())->findChild<QMenuBar*>();
    ASSERT_NE(barra, nullptr);
    QStringList arriba;
    for (const QAction* a : barra->actions()) arriba << a->text();
    EXPECT_EQ(arriba, (QStringList{"&Archivo", "Unidades de medida", "Divisas  ", "Ayuda"}));

    const auto abrir = [&](int i) {
        QAction* a = barra->actions().at(i);
        const QPoint p = barra->actionGeometry(a).center();
        QMouseEvent pulsar(QEvent::MouseButtonPress, p, barra->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
        QCoreApplication::sendEvent(barra, &pulsar);
        return a->menu();
    };
    QMenu* unidades = abrir(1);
    ASSERT_TRUE(unidades->isVisible());
    EXPECT_EQ(
        ColumnasDeMenu(unidades),
        (QList<QStringList>{{"&Numeración", "Geometría", "-", "&Lineales", "&Superficie", "&Volumen y capacidad",
                             "&Masa", "&Densidad", "Fuerza (&Peso)", "Momento (Torque)", "Presión", "Temperatura",
                             "Velocidad", "Fluidos", "Tiempo", "Energía", "Potencia", "Electricidad", "Iluminación"},
                            {"Datos", "-", "Salud", "-", "Medidas Antiguas", "-", "Hierros"}}));
    QMenu* numeracion = Submenu(unidades, "&Numeración");
    ASSERT_NE(numeracion, nullptr);
    EXPECT_TRUE(numeracion->actions().isEmpty());  // todavía no se ha abierto
    Tecla(unidades, Qt::Key_Down);
    Tecla(unidades, Qt::Key_Right);
    ASSERT_TRUE(numeracion->isVisible());
    EXPECT_EQ(Textos(numeracion), (QStringList{"Prefijos", "-", "Base de numeración", "Romanos", "A letras"}));

    abiertas.clear();
    // Abierto con el teclado, el primero ya está elegido; el separador no cuenta.
    for (int i = 0; i < 2; ++i) Tecla(numeracion, Qt::Key_Down);
    Tecla(numeracion, Qt::Key_Return);
    EXPECT_EQ(abiertas, QStringList{"FormRomanos"});

    static_cast<TMenuItem*>(principal->FindComponent(QStringLiteral("Romanos1")))
        ->SetCaption(QStringLiteral("Números romanos"));
    unidades = abrir(1);
    Tecla(unidades, Qt::Key_Down);
    Tecla(unidades, Qt::Key_Right);
    numeracion = Submenu(unidades, "&Numeración");
    EXPECT_EQ(Textos(numeracion), (QStringList{"Prefijos", "-", "Base de numeración", "Números romanos", "A letras"}));
    numeracion->hide();
    unidades->hide();
}
