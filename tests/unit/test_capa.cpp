// Pruebas de la capa de clases: eventos de cambio, excepciones, camino de teclas, foco y botones de diálogo.
#include "Buttons.h"
#include "Entorno.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "Windows.h"
#include <QAction>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <memory>

// Ventana de prueba leída de su definición (tests/soporte/PruebaCapa.dfm).
class TFormPruebaCapa : public TForm {
public:
    explicit TFormPruebaCapa(TComponent* Owner) : TForm(Owner) {
        CargarDefinicion(this, QStringLiteral("PruebaCapa.dfm"), Publicados());
    }
    static const ListaPublicada& Publicados() {
        using Clase = TFormPruebaCapa;
        static const ListaPublicada t = Publicar<Clase>("TFormPruebaCapa")
                                            .CAMPO(Edit1)
                                            .CAMPO(Memo1)
                                            .CAMPO(CheckBox1)
                                            .CAMPO(RadioButton1)
                                            .MANEJADOR(FormCreate)
                                            .MANEJADOR(Edit1Change)
                                            .MANEJADOR(Memo1Change)
                                            .MANEJADOR(CheckBox1Click)
                                            .MANEJADOR(RadioButton1Click);
        return t;
    }
    TEdit* Edit1 = nullptr;
    TMemo* Memo1 = nullptr;
    TCheckBox* CheckBox1 = nullptr;
    TRadioButton* RadioButton1 = nullptr;
    QStringList eventos;
    void FormCreate(TObject*) { eventos << QStringLiteral("FormCreate"); }
    void Edit1Change(TObject*) { eventos << QStringLiteral("Edit1Change"); }
    void Memo1Change(TObject*) { eventos << QStringLiteral("Memo1Change"); }
    void CheckBox1Click(TObject*) { eventos << QStringLiteral("CheckBox1Click"); }
    void RadioButton1Click(TObject*) { eventos << QStringLiteral("RadioButton1Click"); }
};
REGISTRAR_VENTANA(TFormPruebaCapa);

namespace {

// Una pulsación de persona (tecla abajo con su carácter, tecla arriba) al control enfocado de la ventana.
void Pulsar(TForm* f, int tecla, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& texto = QString()) {
    TWinControl* destino = f->Foco() ? f->Foco() : f;
    QKeyEvent abajo(QEvent::KeyPress, tecla, mods, texto);
    QCoreApplication::sendEvent(WidgetQt(destino), &abajo);
    QKeyEvent arriba(QEvent::KeyRelease, tecla, mods, texto);
    QCoreApplication::sendEvent(WidgetQt(destino), &arriba);
}

void Teclear(TForm* f, const QString& s) {
    for (QChar c : s) Pulsar(f, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

class Capa : public ::testing::Test {
protected:
    void SetUp() override {
        EntornoPruebas::Reiniciar();
        f = new TForm(nullptr);
        f->SetCaption(QStringLiteral("Prueba"));
    }
    void TearDown() override {
        Application->BucleModal = nullptr;
        delete f;
        AtenderEventos();
    }
    template <class T>
    T* Nuevo(const char* nombre, TForm* dueno = nullptr) {
        TForm* d = dueno ? dueno : f;
        auto* c = new T(d);
        c->Name = QLatin1String(nombre);
        c->SetParent(d);
        return c;
    }
    QStringList Registro() { return EntornoPruebas::registro->Tomar(); }
    TForm* f = nullptr;
};

TEST_F(Capa, UnCambioCorreSoloSiElTextoDifiereEnElActoYAnidado) {
    auto* e1 = Nuevo<TEdit>("Edit1");
    auto* e2 = Nuevo<TEdit>("Edit2");
    auto* m = Nuevo<TMemo>("Memo1");
    QStringList log;
    e1->OnChange = [&](TObject*) {
        log << QStringLiteral("e1 ") + e1->Text();
        e2->SetText(e1->Text() + QStringLiteral("!"));
        log << QStringLiteral("e1 fin");
    };
    e2->OnChange = [&](TObject*) {
        log << QStringLiteral("e2 ") + e2->Text();
        m->SetText(e2->Text());
    };
    m->OnChange = [&](TObject*) { log << QStringLiteral("m ") + m->Text(); };

    e1->SetText(QStringLiteral("a"));
    log << QStringLiteral("vuelta");
    EXPECT_EQ(log, (QStringList{"e1 a", "e2 a!", "m a!", "e1 fin", "vuelta"}));

    // Escribir el mismo texto no ejecuta nada, por ninguna de las propiedades.
    log.clear();
    e1->SetText(QStringLiteral("a"));
    e1->SetCaption(QStringLiteral("a"));
    e2->SetText(QStringLiteral("a!"));
    m->SetText(QStringLiteral("a!"));
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char(',')).toStdString();

    // Una tecla que no cambia el texto tampoco.
    e2->OnChange = nullptr;
    f->Show();
    e1->SetFocus();
    e1->SetSelStart(1);
    Pulsar(f, Qt::Key_Delete);
    EXPECT_TRUE(log.isEmpty());
    Pulsar(f, Qt::Key_Backspace);
    EXPECT_EQ(log, (QStringList{"e1 ", "e1 fin"}));
    log.clear();
    Pulsar(f, Qt::Key_Backspace);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(Capa, NingunEventoDeCambioMientrasSeLeeUnaDefinicion) {
    std::unique_ptr<TForm> v(CrearVentana(QStringLiteral("TFormPruebaCapa"), nullptr));
    auto* p = dynamic_cast<TFormPruebaCapa*>(v.get());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->eventos, QStringList{"FormCreate"});
    EXPECT_EQ(p->Edit1->Text(), QStringLiteral("inicial"));
    EXPECT_EQ(p->Memo1->Text(), QStringLiteral("uno\r\ndos"));
    EXPECT_TRUE(p->CheckBox1->Checked());
    EXPECT_TRUE(p->RadioButton1->Checked());

    // Los manejadores quedaron enlazados: después de leer sí corren.
    p->eventos.clear();
    p->Edit1->SetText(QStringLiteral("otro"));
    p->Memo1->SetText(QStringLiteral("tres"));
    p->CheckBox1->SetChecked(false);
    EXPECT_EQ(p->eventos, (QStringList{"Edit1Change", "Memo1Change", "CheckBox1Click"}));
}

TEST_F(Capa, UnaExcepcionEnUnManejadorAnidadoLlegaAlQueEscribio) {
    auto* e1 = Nuevo<TEdit>("Edit1");
    auto* e2 = Nuevo<TEdit>("Edit2");
    e2->OnChange = [&](TObject*) {
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(e2->Text()));
    };

    // Escritura desde código: la excepción viaja al que escribió, que puede atraparla.
    QString atrapada;
    e1->OnChange = [&](TObject*) {
        try {
            e2->SetText(e1->Text());
        } catch (const EConvertError& e) {
            atrapada = e.Message;
        }
    };
    e1->SetText(QStringLiteral("x"));
    EXPECT_EQ(atrapada, QStringLiteral("'x' is not a valid floating point value"));
    EXPECT_TRUE(Registro().isEmpty());

    // Desde una tecla: cruza el manejador exterior sin que siga y la muestra el despacho exterior.
    bool siguio = false;
    e1->OnChange = [&](TObject*) {
        e2->SetText(e1->Text());
        siguio = true;
    };
    f->Show();
    e1->SetFocus();
    Teclear(f, QStringLiteral("5"));
    EXPECT_FALSE(siguio);
    EXPECT_EQ(e1->Text(), QStringLiteral("5"));
    EXPECT_EQ(Registro(), QStringList{"excepcion | '5' is not a valid floating point value."});

    // El programa sigue atendiendo teclas.
    e2->OnChange = nullptr;
    Teclear(f, QStringLiteral("6"));
    EXPECT_TRUE(siguio);
    EXPECT_EQ(e2->Text(), QStringLiteral("56"));
    EXPECT_TRUE(Registro().isEmpty());
}

TEST_F(Capa, UnaTeclaDePegarTragadaNoPegaYElMenuSi) {
    auto* e1 = Nuevo<TEdit>("Edit1");
    f->Show();
    struct Caso {
        const char* como;
        std::function<void()> pegar;
        bool pegaTragado;
    };
    SistemaRegistro* menu = EntornoPruebas::registro;
    menu->ordenMenu = QStringLiteral("&Pegar");
    const Caso casos[] = {
        {"Ctrl+V", [&] { Pulsar(f, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16")); }, false},
        {"Mayus+Insert", [&] { Pulsar(f, Qt::Key_Insert, Qt::ShiftModifier); }, false},
        {"menu contextual",
         [&] {
             QWidget* w = WidgetQt(e1);
             QContextMenuEvent e(QContextMenuEvent::Mouse, w->rect().center(), w->mapToGlobal(w->rect().center()));
             QCoreApplication::sendEvent(w, &e);
         },
         true},
    };
    for (const Caso& c : casos) {
        for (bool tragar : {true, false}) {
            SCOPED_TRACE(std::string(c.como) + (tragar ? " tragado" : " normal"));
            e1->OnKeyPress = nullptr;
            e1->OnChange = nullptr;
            e1->SetText(QString());
            e1->SetFocus();
            menu->portapapeles = QStringLiteral("123");
            QList<int> vistas;
            int cambios = 0;
            e1->OnKeyPress = [&](TObject*, WideChar& k) {
                vistas << int(k);
                if (tragar && k == 22) k = 0;
            };
            e1->OnChange = [&](TObject*) { ++cambios; };
            c.pegar();
            // Las teclas tragadas no pegan; el menú pega aunque su tecla se trague.
            const bool pega = !tragar || c.pegaTragado;
            EXPECT_EQ(vistas, QList<int>{22});
            EXPECT_EQ(e1->Text(), pega ? QStringLiteral("123") : QString());
            EXPECT_EQ(cambios, pega ? 1 : 0);
        }
    }
    e1->OnKeyPress = nullptr;
    e1->OnChange = nullptr;
}

// Intro y Esc en una ventana modal con botones por defecto y de cancelación.
TEST_F(Capa, IntroYEscSoloPulsanSuBoton) {
    enum Botones { Ambos, SoloDefault, SoloCancel, AmbosBitBtn };
    struct Caso {
        const char* nombre;
        Botones botones;
        bool focoEnCancelar;
        int tecla;
        TModalResult esperado;
        const char* pulsado;
    };
    const Caso casos[] = {
        {"Intro pulsa el Default y no el Cancel", Ambos, false, Qt::Key_Return, mrOk, "Aceptar"},
        {"Esc pulsa el Cancel", Ambos, false, Qt::Key_Escape, mrCancel, "Cancelar"},
        {"Esc sin Cancel no cierra", SoloDefault, false, Qt::Key_Escape, mrNone, ""},
        {"Intro sin Default no cierra", SoloCancel, false, Qt::Key_Return, mrNone, ""},
        {"Intro con bkOK y bkCancel", AmbosBitBtn, false, Qt::Key_Return, mrOk, "Aceptar"},
        {"Esc con bkOK y bkCancel", AmbosBitBtn, false, Qt::Key_Escape, mrCancel, "Cancelar"},
        {"Intro en el botón enfocado lo pulsa", Ambos, true, Qt::Key_Return, mrCancel, "Cancelar"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::unique_ptr<TForm> v(new TForm(nullptr));
        auto* edit = Nuevo<TEdit>("Edit1", v.get());
        QStringList pulsados;
        TButton* cancelar = nullptr;
        TButton* aceptar = nullptr;
        // El de cancelar va primero: Intro no debe tomar el primer botón que encuentre.
        if (c.botones == AmbosBitBtn) {
            auto* b1 = Nuevo<TBitBtn>("BitBtn2", v.get());
            b1->SetKind(bkCancel);
            auto* b2 = Nuevo<TBitBtn>("BitBtn1", v.get());
            b2->SetKind(bkOK);
            cancelar = b1;
            aceptar = b2;
        } else {
            if (c.botones != SoloDefault) {
                cancelar = Nuevo<TButton>("Button2", v.get());
                cancelar->Cancel = true;
                cancelar->ModalResult = mrCancel;
            }
            if (c.botones != SoloCancel) {
                aceptar = Nuevo<TButton>("Button1", v.get());
                aceptar->Default = true;
                aceptar->ModalResult = mrOk;
            }
        }
        if (cancelar) cancelar->OnClick = [&](TObject*) { pulsados << QStringLiteral("Cancelar"); };
        if (aceptar) aceptar->OnClick = [&](TObject*) { pulsados << QStringLiteral("Aceptar"); };

        TModalResult dentro = -1;
        Application->BucleModal = [&](TForm* m) {
            ASSERT_EQ(m, v.get());
            EXPECT_EQ(m->Foco(), edit);
            if (c.focoEnCancelar) m->CambiarFoco(cancelar, false);
            Pulsar(m, c.tecla);
            dentro = m->ModalResult();
        };
        const TModalResult r = v->ShowModal();
        Application->BucleModal = nullptr;
        EXPECT_EQ(dentro, c.esperado);
        EXPECT_EQ(r, c.esperado == mrNone ? mrCancel : c.esperado);
        EXPECT_EQ(pulsados, c.pulsado[0] ? QStringList{QLatin1String(c.pulsado)} : QStringList());
    }
}

TEST_F(Capa, OnEnterNoCorreAlReactivarseLaVentana) {
    auto* e1 = Nuevo<TEdit>("Edit1");
    auto* e2 = Nuevo<TEdit>("Edit2");
    int entradas = 0;
    e1->OnEnter = [&](TObject*) { ++entradas; };
    f->Show();
    ASSERT_EQ(f->Foco(), e1);
    EXPECT_EQ(entradas, 1);

    // Otra ventana toma la activación y luego vuelve la primera.
    std::unique_ptr<TForm> otra(new TForm(nullptr));
    Nuevo<TEdit>("Edit1", otra.get());
    otra->Show();
    EXPECT_FALSE(e1->Focused());
    f->Show();
    QFocusEvent foco(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(WidgetQt(e1), &foco);
    // Una caja de mensaje tampoco cuenta como salida y entrada.
    MessageBoxW(f->Handle(), QStringLiteral("Aviso"), QStringLiteral("Prueba"), MB_OK);
    AtenderEventos();
    EXPECT_EQ(EntornoPruebas::registro->Tomar(), QStringList{QStringLiteral("caja | Prueba | Aviso | ninguno")});
    EXPECT_EQ(entradas, 1);
    EXPECT_TRUE(e1->Focused());

    // Salir y volver sí es entrar.
    e2->SetFocus();
    e1->SetFocus();
    EXPECT_EQ(entradas, 2);
}

TEST_F(Capa, LasTeclasSintetizadasLleganAlEditEnfocadoAlVolverElManejador) {
    auto* e1 = Nuevo<TEdit>("Edit1");
    auto* e2 = Nuevo<TEdit>("Edit2");
    f->Show();
    ASSERT_EQ(f->Foco(), e1);
    QString textoAlVolver;
    e1->OnKeyPress = [&](TObject*, WideChar& k) {
        if (k == u'.') {
            // El punto se cambia por la tecla de la coma.
            k = 0;
            keybd_event(VK_OEM_COMMA, 0, 0, 0);
            keybd_event(VK_OEM_COMMA, 0, KEYEVENTF_KEYUP, 0);
            textoAlVolver = e1->Text();
        } else if (k == u'x') {
            // La tecla sintetizada llega a quien tenga el foco cuando se entrega.
            k = 0;
            keybd_event('7', 0, 0, 0);
            keybd_event('7', 0, KEYEVENTF_KEYUP, 0);
            e2->SetFocus();
        }
    };
    Teclear(f, QStringLiteral("1."));
    EXPECT_EQ(textoAlVolver, QStringLiteral("1"));
    EXPECT_EQ(e1->Text(), QStringLiteral("1"));
    AtenderEventos();
    EXPECT_EQ(e1->Text(), QStringLiteral("1,"));

    Teclear(f, QStringLiteral("x"));
    EXPECT_EQ(e2->Text(), QString());
    AtenderEventos();
    EXPECT_EQ(e1->Text(), QStringLiteral("1,"));
    EXPECT_EQ(e2->Text(), QStringLiteral("7"));
}

TEST_F(Capa, MaxLengthSoloLimitaLoTecleadoYPegado) {
    auto* e1 = Nuevo<TEdit>("Edit1");
    f->Show();
    struct Caso {
        const char* nombre;
        QString inicial;
        std::function<void()> accion;
        QString esperado;
    };
    const Caso casos[] = {
        {"SetText desde código", QString(), [&] { e1->SetText(QStringLiteral("12345")); }, QStringLiteral("12345")},
        {"SelText desde código", QStringLiteral("12"),
         [&] {
             e1->SetSelStart(2);
             e1->SetSelText(QStringLiteral("345"));
         },
         QStringLiteral("12345")},
        {"tecleado", QStringLiteral("12"),
         [&] {
             e1->SetSelStart(2);
             Teclear(f, QStringLiteral("345"));
         },
         QStringLiteral("123")},
        {"tecleado con el texto ya largo", QStringLiteral("12345"),
         [&] {
             e1->SetSelStart(5);
             Teclear(f, QStringLiteral("6"));
         },
         QStringLiteral("12345")},
        // Un pegado entra entero o no entra: cortado sería otro texto.
        {"pegado que no cabe", QStringLiteral("1"),
         [&] {
             EntornoPruebas::registro->portapapeles = QStringLiteral("abc");
             e1->SetSelStart(1);
             Pulsar(f, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
         },
         QStringLiteral("1")},
        {"pegado que cabe", QStringLiteral("1"),
         [&] {
             EntornoPruebas::registro->portapapeles = QStringLiteral("ab");
             e1->SetSelStart(1);
             Pulsar(f, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
         },
         QStringLiteral("1ab")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        e1->MaxLength = 0;
        e1->SetText(c.inicial);
        e1->MaxLength = 3;
        e1->SetFocus();
        c.accion();
        EXPECT_EQ(e1->Text(), c.esperado);
    }
}

// Cerrar la ventana principal (menú o botón de cierre) termina la aplicación; cerrar otra, no.
TEST_F(Capa, CerrarLaVentanaPrincipalTerminaLaAplicacion) {
    struct Caso {
        const char* como;
        std::function<void(TForm*)> cerrar;
        bool principal;
    };
    const Caso casos[] = {
        {"orden Salir", [](TForm* p) { dynamic_cast<TMenuItem*>(p->FindComponent(QStringLiteral("Salir1")))->Click(); },
         true},
        {"botón de cierre", [](TForm* p) { p->CierreDelSistema(); }, true},
        {"botón de cierre de otra ventana",
         [](TForm* p) {
             auto* otra = new TForm(p);
             otra->Show();
             otra->CierreDelSistema();
         },
         false},
    };
    TApplication* anterior = Application;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        Application = new TApplication;
        Application->Title = anterior->Title;
        TForm* p = CrearVentana(QStringLiteral("TFormPrincipal"), Application);
        Application->SetMainForm(p);
        p->Show();
        c.cerrar(p);
        AtenderEventos();
        EXPECT_EQ(Application->Terminated(), c.principal);
        EXPECT_EQ(WidgetQt(p)->isVisible(), !c.principal);
        EXPECT_TRUE(Registro().isEmpty());
        delete Application;
        Application = anterior;
    }
}

// El estado de Ctrl y del botón llega del evento de ratón de Qt al manejador (el lema de la ventana principal).
TEST_F(Capa, ElRatonEntregaElEstadoDeCtrlAlManejador) {
    std::unique_ptr<TForm> p(CrearVentana(QStringLiteral("TFormPrincipal"), nullptr));
    p->Show();
    auto* lema = dynamic_cast<TLabel*>(p->FindComponent(QStringLiteral("Label3")));
    ASSERT_NE(lema, nullptr);
    struct Caso {
        const char* nombre;
        Qt::MouseButton boton;
        Qt::KeyboardModifiers mods;
        int aleatorio;
        const char* esperado;  // nullptr: no cambia
    };
    const Caso casos[] = {
        {"clic sin Ctrl", Qt::LeftButton, Qt::NoModifier, 3, nullptr},
        {"Ctrl+clic", Qt::LeftButton, Qt::ControlModifier, 17, "Convida un café al programador"},
        {"Ctrl+clic derecho", Qt::RightButton, Qt::ControlModifier, 9, "¡Salud!"},
        {"Mayús+clic", Qt::LeftButton, Qt::ShiftModifier, 4, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString antes = lema->Caption();
        EntornoPruebas::registro->siguienteAleatorio = c.aleatorio;
        QWidget* w = WidgetQt(lema);
        const QPointF centro(w->rect().center());
        QMouseEvent abajo(QEvent::MouseButtonPress, centro, w->mapToGlobal(centro), c.boton, c.boton, c.mods);
        QCoreApplication::sendEvent(w, &abajo);
        QMouseEvent arriba(QEvent::MouseButtonRelease, centro, w->mapToGlobal(centro), c.boton, Qt::NoButton, c.mods);
        QCoreApplication::sendEvent(w, &arriba);
        if (c.esperado) {
            EXPECT_EQ(lema->Caption(), QString::fromUtf8(c.esperado));
            EXPECT_EQ(EntornoPruebas::registro->siguienteAleatorio, -1);
        } else {
            EXPECT_EQ(lema->Caption(), antes);
            EXPECT_EQ(EntornoPruebas::registro->siguienteAleatorio, c.aleatorio);
        }
    }
    EXPECT_TRUE(Registro().isEmpty());
}

}  // namespace

namespace {
// Ventana cuya definición da TabOrder que nombran a hermanos aún no leídos.
class TFormPruebaOrden : public TForm {
public:
    explicit TFormPruebaOrden(TComponent* Owner) : TForm(Owner) {
        CargarDefinicion(this, QStringLiteral("PruebaOrdenTab.dfm"), Publicados());
    }
    static const ListaPublicada& Publicados() {
        using Clase = TFormPruebaOrden;
        static const ListaPublicada t =
            Publicar<Clase>("TFormPruebaOrden").CAMPO(Panel1).CAMPO(Edit1).CAMPO(Edit2).CAMPO(Edit3);
        return t;
    }
    TPanel* Panel1 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
};
REGISTRAR_VENTANA(TFormPruebaOrden);
}  // namespace

TEST_F(Capa, ElOrdenDeTabulacionLeidoSeAplicaAlTerminarLaLectura) {
    TFormPruebaOrden v(nullptr);
    EXPECT_EQ(v.Edit1->TabOrder(), 2);
    EXPECT_EQ(v.Edit2->TabOrder(), 0);
    EXPECT_EQ(v.Edit3->TabOrder(), 1);
    v.Show();
    EXPECT_EQ(v.Foco(), v.Edit2);
    v.Edit2->EntradaTecla(TeclaVcl{VK_TAB, TShiftState(), 0});
    EXPECT_EQ(v.Foco(), v.Edit3);
    v.Edit3->EntradaTecla(TeclaVcl{VK_TAB, TShiftState(), 0});
    EXPECT_EQ(v.Foco(), v.Edit1);
    v.Hide();
}

// El memo guarda su texto, su cursor y su selección: cada tecla de la persona sigue su camino, línea a línea.
TEST_F(Capa, ElMemoEditaSusLineasPorElCaminoDeTeclas) {
    auto* m = Nuevo<TMemo>("Memo1");
    m->SetBounds(0, 0, 200, 100);
    f->Show();
    int cambios = 0;
    m->OnChange = [&](TObject*) { ++cambios; };
    const QString ctrlV = QStringLiteral("\x16");
    struct Caso {
        const char* nombre;
        QString inicial;
        int selStart, selLength;
        std::function<void()> teclas;
        QString texto;
        int esperadoStart, esperadoLength, cambios;
    };
    const Caso casos[] = {
        {"teclear e Intro", QString(), 0, 0,
         [&] {
             Teclear(f, QStringLiteral("ab"));
             Pulsar(f, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
             Teclear(f, QStringLiteral("c"));
         },
         QStringLiteral("ab\r\nc"), 4, 0, 4},
        {"arriba a la misma columna", QStringLiteral("uno\r\ndos"), 5, 0, [&] { Pulsar(f, Qt::Key_Up); },
         QStringLiteral("uno\r\ndos"), 1, 0, 0},
        {"abajo a una línea más corta", QStringLiteral("largo\r\nx"), 4, 0, [&] { Pulsar(f, Qt::Key_Down); },
         QStringLiteral("largo\r\nx"), 7, 0, 0},
        {"arriba en la primera línea", QStringLiteral("uno\r\ndos"), 2, 0, [&] { Pulsar(f, Qt::Key_Up); },
         QStringLiteral("uno\r\ndos"), 2, 0, 0},
        {"inicio y fin de la línea", QStringLiteral("uno\r\ndos"), 5, 0,
         [&] {
             Pulsar(f, Qt::Key_End);
             Pulsar(f, Qt::Key_Home, Qt::ShiftModifier);
         },
         QStringLiteral("uno\r\ndos"), 4, 3, 0},
        {"Ctrl+Fin y Ctrl+Inicio", QStringLiteral("uno\r\ndos"), 1, 0,
         [&] {
             Pulsar(f, Qt::Key_End, Qt::ControlModifier);
             Pulsar(f, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
         },
         QStringLiteral("uno\r\ndos"), 0, 7, 0},
        {"Mayús+abajo selecciona hasta la línea siguiente", QStringLiteral("ab\r\ncd"), 0, 0,
         [&] { Pulsar(f, Qt::Key_Down, Qt::ShiftModifier); }, QStringLiteral("ab\r\ncd"), 0, 3, 0},
        {"retroceso al principio de una línea la une a la anterior", QStringLiteral("ab\r\ncd"), 3, 0,
         [&] { Pulsar(f, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")); }, QStringLiteral("abcd"), 2, 0, 1},
        {"Supr al final de una línea la une a la siguiente", QStringLiteral("ab\r\ncd"), 2, 0,
         [&] { Pulsar(f, Qt::Key_Delete); }, QStringLiteral("abcd"), 2, 0, 1},
        {"pegar conserva los saltos", QStringLiteral("ab"), 1, 0,
         [&] {
             EntornoPruebas::registro->portapapeles = QStringLiteral("x\r\ny\rz");
             Pulsar(f, Qt::Key_V, Qt::ControlModifier, ctrlV);
         },
         QStringLiteral("ax\r\ny\r\nzb"), 6, 0, 1},
        {"teclear sobre la selección la reemplaza", QStringLiteral("uno\r\ndos"), 2, 4,
         [&] { Teclear(f, QStringLiteral("-")); }, QStringLiteral("un-s"), 3, 0, 1},
        {"Ctrl+Z deshace", QStringLiteral("uno"), 3, 0,
         [&] {
             Teclear(f, QStringLiteral("s"));
             Pulsar(f, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
         },
         QStringLiteral("uno"), 3, 0, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        m->SetText(c.inicial);
        m->SetFocus();
        m->SetSelStart(c.selStart);
        m->SetSelLength(c.selLength);
        cambios = 0;
        c.teclas();
        EXPECT_EQ(m->Text(), c.texto);
        EXPECT_EQ(m->SelStart(), c.esperadoStart);
        EXPECT_EQ(m->SelLength(), c.esperadoLength);
        EXPECT_EQ(cambios, c.cambios);
        // La vista muestra lo mismo que guarda el control.
        auto* w = static_cast<QPlainTextEdit*>(WidgetQt(m));
        EXPECT_EQ(w->toPlainText(), QString(c.texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        EXPECT_EQ(w->textCursor().selectionStart(), c.esperadoStart);
        EXPECT_EQ(w->textCursor().selectionEnd(), c.esperadoStart + c.esperadoLength);
    }
}

// Un memo de sólo lectura no cambia por ninguna tecla, pero el cursor se mueve y copiar copia con saltos \r\n.
TEST_F(Capa, ElMemoDeSoloLecturaSoloMueveYCopia) {
    auto* m = Nuevo<TMemo>("Memo1");
    f->Show();
    m->SetText(QStringLiteral("uno\r\ndos"));
    m->SetReadOnly(true);
    int cambios = 0;
    m->OnChange = [&](TObject*) { ++cambios; };
    m->SetFocus();
    EntornoPruebas::registro->portapapeles = QStringLiteral("pegado");
    Teclear(f, QStringLiteral("x"));
    Pulsar(f, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    Pulsar(f, Qt::Key_Delete);
    Pulsar(f, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    Pulsar(f, Qt::Key_X, Qt::ControlModifier, QStringLiteral("\x18"));
    EXPECT_EQ(m->Text(), QStringLiteral("uno\r\ndos"));
    EXPECT_EQ(cambios, 0);
    Pulsar(f, Qt::Key_Right);
    Pulsar(f, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(m->SelStart(), 1);
    EXPECT_EQ(m->SelLength(), 4);
    Pulsar(f, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
    EXPECT_EQ(EntornoPruebas::registro->portapapeles, QStringLiteral("no\r\nd"));
    // Lo que selecciona la persona con el ratón en la vista pasa al control.
    auto* w = static_cast<QPlainTextEdit*>(WidgetQt(m));
    QTextCursor c(w->document());
    c.setPosition(6);
    c.setPosition(2, QTextCursor::KeepAnchor);
    w->setTextCursor(c);
    EXPECT_EQ(m->SelStart(), 2);
    EXPECT_EQ(m->SelLength(), 4);
    m->SelectAll();
    m->CopyToClipboard();
    EXPECT_EQ(EntornoPruebas::registro->portapapeles, QStringLiteral("uno\r\ndos"));
}
