// El foco como lo ve el teclado: las teclas y los clics entran por la ventana de Qt, como los de una persona,
// y llegan al widget que Qt tiene enfocado; ése ha de ser siempre el control enfocado de la ventana.
#include "PruebaVentana.h"
#include "Combos.h"
#include "Grids.h"
#include "GrupoRadio.h"
#include "Paginas.h"
#include "numeracion/UnidadBase.h"
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <map>
#include <set>

namespace {

// El control dueño del widget que Qt tiene enfocado en la ventana (al que irán las teclas).
TWinControl* ControlConFocoQt(TForm* f) {
    for (QWidget* w = WidgetQt(f)->focusWidget(); w; w = w->parentWidget())
        if (VistaQt* v = VistaDe(w); v && v->control)
            if (auto* wc = dynamic_cast<TWinControl*>(v->control)) return wc->Anfitrion();
    return nullptr;
}

// La fila de pestañas de un control de páginas (no la de uno de dentro).
QTabBar* FilaDePestanas(const TPageControl* pc) {
    return WidgetQt(pc)->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
}

class FocoReal : public PruebaVentana {
protected:
    // Abre la ventana y la activa, como el sistema al mostrarla.
    void AbrirActiva(const QString& clase) {
        delete f;
        f = CrearVentana(clase, nullptr);
        f->Show();
        WidgetQt(f)->activateWindow();
        AtenderEventos();
    }
    QWindow* Ventana() const { return WidgetQt(f)->windowHandle(); }
    // Una tecla como las del teclado: entra por la ventana enfocada y Qt la da a su widget enfocado.
    void TeclaReal(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(Ventana(), k, m);
        AtenderEventos();
    }
    void TeclearReal(const char* s) {
        for (; *s; ++s) QTest::keyClick(Ventana(), *s);
        AtenderEventos();
    }
    // Clic izquierdo en un punto del widget, entrando por la ventana.
    void ClicReal(QWidget* w, QPoint p) {
        const QPoint enVentana = w->mapTo(WidgetQt(f), p);
        QTest::mousePress(Ventana(), Qt::LeftButton, Qt::NoModifier, enVentana);
        QTest::mouseRelease(Ventana(), Qt::LeftButton, Qt::NoModifier, enVentana);
        AtenderEventos();
    }
    // Un giro de la rueda en un punto de un control, espontáneo como los del sistema: Qt lo lleva al widget que
    // está bajo el puntero.
    void GiroReal(const TControl* c, QPoint p, int delta, Qt::KeyboardModifiers m = Qt::NoModifier) {
        const QPoint enVentana = WidgetQt(c)->mapTo(WidgetQt(f), p);
        QWheelEvent giro(QPointF(enVentana), QPointF(WidgetQt(f)->mapToGlobal(enVentana)), QPoint(), QPoint(0, delta),
                         Qt::NoButton, m, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&giro);
        qApp->notify(Ventana(), &giro);
        AtenderEventos();
    }
    // La ventana activa y su widget enfocado son los del control enfocado de la ventana (o aquel al que pasa el
    // foco, como el editor de una rejilla).
    void FocoEn(TWinControl* c) {
        ASSERT_EQ(f->Foco(), c);
        EXPECT_EQ(ControlConFocoQt(f), c);
        EXPECT_EQ(QGuiApplication::focusWindow(), Ventana());
        QWidget* w = WidgetQt(c);
        ASSERT_NE(w, nullptr);
        while (w->focusProxy()) w = w->focusProxy();
        EXPECT_EQ(QApplication::focusWidget(), w);
    }
};

TEST_F(FocoReal, TrasTabularDesdeElNumeroLasTeclasVanALaBaseYElOtroNumeroSigue) {
    AbrirActiva(QStringLiteral("TFormBase"));
    auto* b = static_cast<TFormBase*>(f);
    FocoEn(b->Edit1);
    TeclearReal("28");
    EXPECT_EQ(b->Edit1->Text(), QStringLiteral("28"));
    EXPECT_EQ(b->Edit2->Text(), QStringLiteral("28"));

    TeclaReal(Qt::Key_Tab);
    FocoEn(b->ComboBox1);
    EXPECT_EQ(b->ComboBox1->SelStart(), 0);
    EXPECT_EQ(b->ComboBox1->SelLength(), 2);
    TeclearReal("16");
    EXPECT_EQ(b->ComboBox1->Text(), QStringLiteral("16"));
    EXPECT_EQ(b->Edit1->Text(), QStringLiteral("1C"));
    EXPECT_EQ(b->Edit2->Text(), QStringLiteral("28"));

    TeclaReal(Qt::Key_Tab);
    FocoEn(b->Edit2);
    TeclearReal("85");
    EXPECT_EQ(b->Edit2->Text(), QStringLiteral("85"));
    EXPECT_EQ(b->Edit1->Text(), QStringLiteral("55"));

    TeclaReal(Qt::Key_Tab);
    FocoEn(b->ComboBox2);
    TeclearReal("2");
    EXPECT_EQ(b->ComboBox2->Text(), QStringLiteral("2"));
    EXPECT_EQ(b->Edit2->Text(), QStringLiteral("1010101"));
    EXPECT_EQ(b->Edit1->Text(), QStringLiteral("55"));
}

TEST_F(FocoReal, UnClicEnElTextoDeLaBasePoneAhiElCursorYLasTeclasLaEditan) {
    AbrirActiva(QStringLiteral("TFormBase"));
    auto* b = static_cast<TFormBase*>(f);
    TeclearReal("255");
    EXPECT_EQ(b->Edit2->Text(), QStringLiteral("255"));

    // Entre el "1" y el "0" de "10".
    auto* texto = WidgetQt(b->ComboBox1)->findChild<QLineEdit*>();
    ASSERT_NE(texto, nullptr);
    int x = 0;
    while (x < texto->width() && texto->cursorPositionAt(QPoint(x, texto->height() / 2)) < 1) ++x;
    ClicReal(texto, QPoint(x, texto->height() / 2));
    FocoEn(b->ComboBox1);
    EXPECT_EQ(b->ComboBox1->SelStart(), 1);
    EXPECT_EQ(b->ComboBox1->SelLength(), 0);
    EXPECT_EQ(texto->cursorPosition(), 1);
    EXPECT_FALSE(texto->isReadOnly()) << "un texto de sólo lectura no muestra el cursor";

    TeclaReal(Qt::Key_Delete);
    EXPECT_EQ(b->ComboBox1->Text(), QStringLiteral("1"));
    TeclearReal("6");
    EXPECT_EQ(b->ComboBox1->Text(), QStringLiteral("16"));
    EXPECT_EQ(b->Edit1->Text(), QStringLiteral("FF"));
    EXPECT_EQ(b->Edit2->Text(), QStringLiteral("255"));
}

TEST_F(FocoReal, LoQueConfirmaUnMetodoDeEntradaEnLaBaseLlegaComoTeclas) {
    AbrirActiva(QStringLiteral("TFormBase"));
    auto* b = static_cast<TFormBase*>(f);
    TeclearReal("28");
    TeclaReal(Qt::Key_Tab);
    FocoEn(b->ComboBox1);
    // Como teclas: sustituye la selección y se corta en el largo máximo de la lista (2).
    QInputMethodEvent confirmado;
    confirmado.setCommitString(QStringLiteral("167"));
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &confirmado);
    AtenderEventos();
    EXPECT_EQ(b->ComboBox1->Text(), QStringLiteral("16"));
    EXPECT_EQ(b->Edit1->Text(), QStringLiteral("1C"));
    EXPECT_EQ(WidgetQt(b->ComboBox1)->findChild<QLineEdit*>()->text(), QStringLiteral("16"));
}

// La rueda sólo elige en la lista que ya tiene el foco: girada encima de una lista sin foco, ni le da el foco ni
// cambia su elemento, sea cual sea el estilo de la lista. El giro entra por la ventana, espontáneo como el del
// sistema, y Qt lo lleva al widget que está bajo el puntero.
TEST_F(FocoReal, LaRuedaSobreUnaListaSinFocoNoLeDaElFocoNiCambiaSuElemento) {
    for (TComboBoxStyle estilo : {csDropDown, csDropDownList}) {
        SCOPED_TRACE(int(estilo));
        delete f;
        f = new TForm(nullptr);
        f->SetBounds(100, 100, 300, 200);
        auto* e = new TEdit(f);
        e->SetParent(f);
        e->SetBounds(8, 8, 120, 21);
        auto* c = new TComboBox(f);
        c->SetParent(f);
        c->SetStyle(estilo);
        c->SetBounds(8, 48, 120, 21);
        for (const char* t : {"uno", "dos", "tres"}) c->Items()->Add(QString::fromUtf8(t));
        c->SetItemIndex(1);
        f->Show();
        WidgetQt(f)->activateWindow();
        AtenderEventos();
        FocoEn(e);

        // Cuenta los giros que llegan a la lista o a un widget suyo (el texto de la editable).
        struct Contador : QObject {
            int giros = 0;
            bool eventFilter(QObject*, QEvent* ev) override {
                if (ev->type() == QEvent::Wheel) ++giros;
                return false;
            }
        } contador;
        auto* lista = qobject_cast<QComboBox*>(WidgetQt(c));
        ASSERT_NE(lista, nullptr);
        ASSERT_EQ(lista->isEditable(), estilo == csDropDown);
        lista->installEventFilter(&contador);
        for (QWidget* hijo : lista->findChildren<QWidget*>()) hijo->installEventFilter(&contador);

        for (int delta : {-120, 120, -120}) {
            const QPoint enVentana = lista->mapTo(WidgetQt(f), lista->rect().center());
            QWheelEvent giro(QPointF(enVentana), QPointF(WidgetQt(f)->mapToGlobal(enVentana)), QPoint(),
                             QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            // Espontáneo, como los del sistema: así entrega QTest sus teclas (sendEvent lo haría sintético).
            QSpontaneKeyEvent::setSpontaneous(&giro);
            qApp->notify(Ventana(), &giro);
            AtenderEventos();
            FocoEn(e);
            EXPECT_EQ(c->ItemIndex(), 1);
            EXPECT_EQ(c->Text(), QStringLiteral("dos"));
            EXPECT_EQ(lista->currentIndex(), 1);
        }
        EXPECT_GE(contador.giros, 3) << "los giros no llegaron a la lista";
        lista->removeEventFilter(&contador);
        for (QWidget* hijo : lista->findChildren<QWidget*>()) hijo->removeEventFilter(&contador);
        EXPECT_EQ(Registro(), QStringList());
    }
}

// Los controles que se quedan con el tabulador (las rejillas con goTabs en su definición): en ellos Tab pasa a
// otra celda y el foco no sale.
QStringList SeQuedanElTabulador(const QString& clase) {
    static const std::map<QString, QStringList> t = {
        {QStringLiteral("TFormAndalucia"),
         {QStringLiteral("StringGrid1"), QStringLiteral("StringGrid2"), QStringLiteral("StringGrid3"),
          QStringLiteral("StringGrid4"), QStringLiteral("StringGrid5"), QStringLiteral("StringGrid6"),
          QStringLiteral("StringGrid7"), QStringLiteral("StringGrid8"), QStringLiteral("StringGrid9"),
          QStringLiteral("StringGrid10"), QStringLiteral("StringGrid11")}},
        {QStringLiteral("TFormClinic"), {QStringLiteral("StringGrid1")}},
    };
    const auto it = t.find(clase);
    return it == t.end() ? QStringList() : it->second;
}

// Las clases de control con ventana propia, que entran en el orden de tabulación de su contenedor, y si toman el
// foco con Tab cuando su definición no dice TabStop. Las demás clases que aparecen en las definiciones no lo toman
// ni tienen hijos que lo tomen (etiquetas, imágenes, biseles, botones rápidos, menús, diálogos).
const std::map<QString, bool> kTabStopPorClase = {
    {QStringLiteral("TEdit"), true},        {QStringLiteral("TMemo"), true},
    {QStringLiteral("TButton"), true},      {QStringLiteral("TBitBtn"), true},
    {QStringLiteral("TCheckBox"), true},    {QStringLiteral("TRadioButton"), false},
    {QStringLiteral("TComboBox"), true},    {QStringLiteral("TListBox"), true},
    {QStringLiteral("TStringGrid"), true},  {QStringLiteral("TTrackBar"), true},
    {QStringLiteral("TPageControl"), true}, {QStringLiteral("TCppWebBrowser"), true},
    {QStringLiteral("TLinkLabel"), false},  {QStringLiteral("TPanel"), false},
    {QStringLiteral("TGroupBox"), false},   {QStringLiteral("TRadioGroup"), false},
    {QStringLiteral("TTabSheet"), false},   {QStringLiteral("TStatusBar"), false},
    {QStringLiteral("TToolBar"), false},
};
const QStringList kSinVentana = {
    QStringLiteral("TLabel"),       QStringLiteral("TImage"),      QStringLiteral("TBevel"),
    QStringLiteral("TSpeedButton"), QStringLiteral("TToolButton"), QStringLiteral("TMenuItem"),
    QStringLiteral("TMainMenu"),    QStringLiteral("TPopupMenu"),  QStringLiteral("TSavePictureDialog"),
};

// Un objeto de una definición de ventana, con lo que decide su puesto al tabular.
struct ObjetoDefinido {
    QString nombre, clase;
    bool visible = true, habilitado = true;
    int tabStop = -1;   // -1: el de su clase
    int tabOrder = -1;  // -1: no lo dice
    QString paginaActiva;
    int elementos = 0;   // textos de Items.Strings: un grupo de radio tiene un botón por cada uno
    int itemIndex = -1;  // el botón marcado de un grupo de radio
    std::vector<ObjetoDefinido> hijos;
};

// Lector propio del texto de una definición: objetos anidados y las propiedades del orden de tabulación. Salta los
// elementos de las colecciones ("item" ... "end", la última "end>"); las listas de textos y los datos binarios no
// tienen líneas que empiecen como un objeto o un "end". En una lista de textos, cada uno acaba su línea salvo los
// que siguen en la siguiente (" +") y la última línea lleva además el ")" que la cierra.
ObjetoDefinido LeerObjetoDefinido(const QStringList& lineas, qsizetype& i) {
    static const QRegularExpression cabecera(QStringLiteral("^(?:object|inherited|inline) +(\\w+) *: *(\\w+)"));
    static const QRegularExpression propiedad(QStringLiteral("^([\\w.]+) = (.*)$"));
    ObjetoDefinido o;
    const auto c = cabecera.match(lineas[i].trimmed());
    o.nombre = c.captured(1);
    o.clase = c.captured(2);
    int elementos = 0;
    for (++i; i < lineas.size(); ++i) {
        const QString l = lineas[i].trimmed();
        if (cabecera.match(l).hasMatch()) {
            o.hijos.push_back(LeerObjetoDefinido(lineas, i));
        } else if (l == QLatin1String("item")) {
            ++elementos;
        } else if (l == QLatin1String("end") || l == QLatin1String("end>")) {
            if (elementos == 0) return o;
            --elementos;
        } else if (const auto p = propiedad.match(l); p.hasMatch() && elementos == 0) {
            const QString valor = p.captured(2);
            if (p.captured(1) == QLatin1String("Visible")) o.visible = valor != QLatin1String("False");
            if (p.captured(1) == QLatin1String("Enabled")) o.habilitado = valor != QLatin1String("False");
            if (p.captured(1) == QLatin1String("TabStop")) o.tabStop = valor == QLatin1String("True");
            if (p.captured(1) == QLatin1String("TabOrder")) o.tabOrder = valor.toInt();
            if (p.captured(1) == QLatin1String("ActivePage")) o.paginaActiva = valor;
            if (p.captured(1) == QLatin1String("ItemIndex")) o.itemIndex = valor.toInt();
            if (p.captured(1) == QLatin1String("Items.Strings") && valor == QLatin1String("("))
                for (bool fin = false; !fin && ++i < lineas.size();) {
                    const QString texto = lineas[i].trimmed();
                    fin = texto.endsWith(QLatin1Char(')'));
                    if (!texto.endsWith(QLatin1Char('+'))) ++o.elementos;
                }
        }
    }
    ADD_FAILURE() << "falta el end de " << S(o.nombre);
    return o;
}

// La definición de cada clase de ventana, por la clase que nombra su objeto de arriba.
const std::map<QString, ObjetoDefinido>& Definiciones() {
    static const std::map<QString, ObjetoDefinido> todas = [] {
        std::map<QString, ObjetoDefinido> r;
        for (const QString& nombre : QDir(QStringLiteral(":/forms")).entryList({QStringLiteral("*.dfm")})) {
            QFile archivo(QStringLiteral(":/forms/") + nombre);
            if (!archivo.open(QIODevice::ReadOnly)) ADD_FAILURE() << "no se lee " << S(nombre);
            const QStringList lineas = QString::fromUtf8(archivo.readAll()).split(QLatin1Char('\n'));
            qsizetype i = 0;
            ObjetoDefinido forma = LeerObjetoDefinido(lineas, i);
            r[forma.clase] = std::move(forma);
        }
        return r;
    }();
    return todas;
}

// Los controles que visita Tab según la definición: en cada contenedor, sus hijos con ventana por TabOrder (sin él,
// en el orden en que están escritos); un control visible y habilitado se visita si tiene TabStop y después sus
// hijos; de unas páginas, sólo la pestaña activa. De los botones de un grupo de radio, que su definición no escribe
// como objetos, Tab alcanza el marcado, primer hijo del grupo en el recorrido: "Grupo[ItemIndex]". Un botón de
// radio suelto lo alcanza si está marcado: su definición lo escribe entonces con TabStop.
void RecogerOrdenDefinido(const ObjetoDefinido& o, QStringList& orden) {
    if (o.clase == QLatin1String("TRadioGroup") && o.itemIndex >= 0 && o.itemIndex < o.elementos)
        orden << QStringLiteral("%1[%2]").arg(o.nombre).arg(o.itemIndex);
    std::vector<std::pair<int, const ObjetoDefinido*>> hijos;
    for (const ObjetoDefinido& h : o.hijos) {
        if (kSinVentana.contains(h.clase)) continue;
        if (!kTabStopPorClase.count(h.clase)) {
            ADD_FAILURE() << "clase sin decidir en la tabla: " << S(h.clase);
            continue;
        }
        hijos.emplace_back(h.tabOrder >= 0 ? h.tabOrder : int(hijos.size()), &h);
    }
    std::stable_sort(hijos.begin(), hijos.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [puesto, h] : hijos) {
        if (!h->visible || !h->habilitado) continue;
        if (h->clase == QLatin1String("TTabSheet") && h->nombre != o.paginaActiva) continue;
        if (h->tabStop >= 0 ? h->tabStop == 1 : kTabStopPorClase.at(h->clase)) orden << h->nombre;
        RecogerOrdenDefinido(*h, orden);
    }
}

// En cada ventana, cada Tab lleva el foco al control siguiente del orden de tabulación de su definición (al primero
// desde el último), y el teclado de Qt va siempre con el foco de la ventana. Un control que se queda con el
// tabulador lo conserva; el recorrido sigue desde el siguiente como tras un clic en él. Tab no anota nada.
TEST_F(FocoReal, CadaTabLlevaElFocoAlSiguienteDelOrdenEnTodasLasVentanas) {
    QStringList sinFocoAlAbrir;
    for (const QString& clase : VentanasRegistradas()) {
        SCOPED_TRACE(S(clase));
        const auto definicion = Definiciones().find(clase);
        if (definicion == Definiciones().end()) {
            ADD_FAILURE() << "sin definición";
            continue;
        }
        QStringList nombres;
        RecogerOrdenDefinido(definicion->second, nombres);
        AbrirActiva(clase);
        std::vector<TWinControl*> inicial;
        for (const QString& n : nombres) {
            const qsizetype corchete = n.indexOf(QLatin1Char('['));
            TComponent* c = f->FindComponent(n.left(corchete));
            if (auto* grupo = dynamic_cast<TRadioGroup*>(c); grupo && corchete > 0)
                c = grupo->Boton(n.mid(corchete + 1).chopped(1).toInt());
            ASSERT_NE(dynamic_cast<TWinControl*>(c), nullptr) << S(n);
            inicial.push_back(static_cast<TWinControl*>(c));
        }
        // El nombre de un control del recorrido como lo escribe el orden esperado.
        const auto nombre = [&](TWinControl* c) {
            const auto it = std::find(inicial.begin(), inicial.end(), c);
            return !c ? std::string("ninguno") : S(it == inicial.end() ? c->Name : nombres[it - inicial.begin()]);
        };
        const QStringList quedan = SeQuedanElTabulador(clase);
        const auto seQueda = [&](TWinControl* c) { return quedan.contains(c->Name); };
        const auto siguiente = [&](TWinControl* c) {
            const auto it = std::find(inicial.begin(), inicial.end(), c);
            if (it == inicial.end() || it + 1 == inicial.end()) return inicial.front();
            return *(it + 1);
        };
        std::set<TWinControl*> visitados;
        if (!f->Foco()) {
            // Sin control enfocado, el primer Tab va al primero del orden; sin orden, a ninguno.
            sinFocoAlAbrir << clase;
            EXPECT_EQ(ControlConFocoQt(f), nullptr);
            TeclaReal(Qt::Key_Tab);
            if (inicial.empty()) {
                EXPECT_EQ(f->Foco(), nullptr);
                EXPECT_EQ(ControlConFocoQt(f), nullptr);
                EXPECT_EQ(Registro(), QStringList());
                continue;
            }
            ASSERT_EQ(f->Foco(), inicial.front());
        }
        TWinControl* const primero = f->Foco();
        for (size_t paso = 0; paso < 2 * inicial.size() + 2; ++paso) {
            TWinControl* foco = f->Foco();
            ASSERT_NE(foco, nullptr);
            SCOPED_TRACE(nombre(foco));
            visitados.insert(foco);
            EXPECT_EQ(ControlConFocoQt(f), foco);
            EXPECT_EQ(QGuiApplication::focusWindow(), Ventana());
            TWinControl* const esperado = seQueda(foco) ? foco : siguiente(foco);
            auto* rejilla = seQueda(foco) ? dynamic_cast<TStringGrid*>(foco) : nullptr;
            const std::pair<int, int> celda = rejilla ? std::pair(rejilla->Col(), rejilla->Row()) : std::pair(0, 0);
            TeclaReal(Qt::Key_Tab);
            if (f->Foco() != esperado) {
                ADD_FAILURE() << "Tab fue a " << nombre(f->Foco()) << " y no a " << nombre(esperado);
                break;
            }
            EXPECT_EQ(ControlConFocoQt(f), esperado);
            // La rejilla se quedó el Tab: pasó a otra celda.
            if (rejilla) {
                EXPECT_NE(std::pair(rejilla->Col(), rejilla->Row()), celda);
            }
            if (seQueda(foco)) siguiente(foco)->SetFocus();
            if (f->Foco() == primero) break;
        }
        EXPECT_EQ(f->Foco(), primero) << "el recorrido no volvió al primero";
        for (TWinControl* c : inicial) EXPECT_TRUE(visitados.count(c)) << nombre(c) << " no se visitó";
        EXPECT_EQ(Registro(), QStringList());
    }
    // La principal no enfoca nada al abrirse; la de cables no tiene nada que tome el foco (sólo paneles y
    // etiquetas).
    EXPECT_EQ(sinFocoAlAbrir, (QStringList{QStringLiteral("TFormCables"), QStringLiteral("TFormPrincipal")}));
}

// Los botones de radio, las casillas, los botones, las listas desplegables y los controles de páginas muestran la
// señal de foco del estilo mientras tienen el foco, una vez que el teclado lo ha movido en su ventana: al abrir (el
// control de páginas enfocado de las ventanas de pestañas) y tras un clic en el control se ven como sin foco (tras
// un clic en otro; el que despliega una lista, con otro que la recoge); llegado con Mayús+Tab, el control enfocado no
// se ve como sin foco (el estado marcado no cambia al tabular) y vuelve a verse así al salir el foco con Tab. En un
// control de páginas, en su pestaña actual.
// El botón que pulsará Intro (el enfocado, o el botón por defecto mientras el foco está en un edit) lleva su marca
// desde que se abre la ventana, sin el marco de foco: el enfocado al abrir la pierde tras un clic en un edit; el
// botón por defecto la conserva entonces y la pierde mientras otro botón tiene el foco. Un botón se pulsa sólo en la
// fila que lo dice: tras el clic tiene el foco sin el marco, como el botón por defecto sin el foco.
TEST_F(FocoReal, LasSenalesDeFocoEsperanAlTecladoYElBotonQuePulsaIntroSeMarcaDesdeQueSeAbre) {
    struct Caso {
        const char* clase;
        const char* control;
        int boton;                        // de un grupo de radio, el botón; si no, -1
        const char* otro;                 // un control que toma el foco con un clic sin tocar al primero
        bool porDefecto = false;          // un botón que Intro pulsa con el foco en 'otro'
        const char* otroBoton = nullptr;  // otro botón, al que se llega con Tab desde 'otro'
        bool pulsar = false;              // un botón que se pulsa con el ratón (sin efecto con los edits vacíos)
    };
    const Caso casos[] = {
        {"TForm_resistencias", "RadioButton1", -1, "Edit1"},
        {"TForm1", "RadioButton7", -1, "Edit1"},
        {"TCoordenadas", "RadioGroup1", 0, "Edit1"},
        {"TForm_Trigonometricas", "CheckBox1", -1, "Edit1"},
        {"TFormAndalucia", "PageControl1", -1, "Edit1"},
        {"TFormAndalucia", "PageControl2", -1, "Edit1"},
        {"TFormValencia", "PageControl1", -1, "Edit1"},
        {"TForm4", "PageControl1", -1, "Edit1"},
        {"TForm4", "ComboBox2", -1, "Edit1"},
        {"TFormPeso", "BitBtn1", -1, "Edit1"},
        {"TForm1", "BitBtn3", -1, "Edit1", true, "BitBtn1"},
        {"TForm_BMI", "Button1", -1, "Edit1", true, nullptr, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.clase) + " " + c.control);
        AbrirActiva(QString::fromUtf8(c.clase));
        TComponent* componente = f->FindComponent(QString::fromUtf8(c.control));
        if (auto* grupo = dynamic_cast<TRadioGroup*>(componente)) componente = grupo->Boton(c.boton);
        auto* control = dynamic_cast<TWinControl*>(componente);
        auto* otro = dynamic_cast<TWinControl*>(f->FindComponent(QString::fromUtf8(c.otro)));
        ASSERT_NE(control, nullptr);
        ASSERT_NE(otro, nullptr);
        const bool boton = dynamic_cast<TButton*>(control) != nullptr;
        // Dónde se ve la señal y dónde se hace clic: la pestaña actual, o la marca de la casilla o el botón.
        QRect zona = WidgetQt(control)->rect();
        QPoint clic(7, zona.height() / 2);
        if (auto* pc = dynamic_cast<TPageControl*>(control)) {
            QTabBar* fila = FilaDePestanas(pc);
            const QRect pestana = fila->tabRect(fila->currentIndex());
            zona = QRect(fila->mapTo(WidgetQt(pc), pestana.topLeft()), pestana.size());
            clic = zona.center();
        }
        const auto aspecto = [&] { return WidgetQt(control)->grab(zona).toImage(); };
        const bool enfocadoAlAbrir = f->Foco() == control;
        const QImage alAbrir = aspecto();
        QImage trasClic;
        if (!boton || c.pulsar) {
            ClicReal(WidgetQt(control), clic);
            // El clic en una lista desplegable la despliega; otro, pasado el tiempo de un doble clic, la recoge.
            if (QApplication::activePopupWidget()) {
                QTest::qWait(QApplication::doubleClickInterval() + 100);
                ClicReal(WidgetQt(control), clic);
            }
            FocoEn(control);
            trasClic = aspecto();
        }
        ClicReal(WidgetQt(otro), QPoint(5, WidgetQt(otro)->height() / 2));
        FocoEn(otro);
        const QImage sinFoco = aspecto();
        if (!boton || c.pulsar) {
            EXPECT_TRUE(trasClic == sinFoco) << "un clic muestra la señal de foco";
        }
        if (boton && c.porDefecto) {
            EXPECT_TRUE(alAbrir == sinFoco) << "el botón por defecto cambia tras un clic en un edit";
        } else if (boton && enfocadoAlAbrir) {
            EXPECT_TRUE(alAbrir != sinFoco) << "el botón enfocado al abrir no lleva la marca de Intro";
        } else if (enfocadoAlAbrir) {
            EXPECT_TRUE(alAbrir == sinFoco) << "la señal de foco se ve al abrir";
        }

        // Las rejillas de la andaluza se quedan el Tab: se llega hacia atrás.
        for (int i = 0; i < 40 && f->Foco() != control; ++i) TeclaReal(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(f->Foco(), control);
        const QImage conFoco = aspecto();
        TeclaReal(Qt::Key_Tab);
        ASSERT_NE(f->Foco(), control);
        EXPECT_TRUE(conFoco != sinFoco) << "con foco se ve igual que sin él";
        if (boton) {
            EXPECT_TRUE(conFoco != alAbrir) << "el marco de foco se ve al abrir";
        }
        EXPECT_TRUE(aspecto() == sinFoco) << "la señal de foco se queda al salir el foco";
        if (c.otroBoton) {
            for (int i = 0; i < 40 && f->Foco()->Name != QLatin1String(c.otroBoton); ++i) TeclaReal(Qt::Key_Tab);
            ASSERT_EQ(S(f->Foco()->Name), c.otroBoton);
            EXPECT_TRUE(aspecto() != sinFoco) << "el botón por defecto sigue marcado con otro botón enfocado";
        }
        EXPECT_EQ(Registro(), QStringList());
    }
}

// ---- Las teclas de páginas ----

// Teclas con modificadores, como las da el sistema (Mayús+Tab llega como Backtab).
struct TeclaConModificadores {
    Qt::Key k;
    Qt::KeyboardModifiers m;
    const char* nombre;
};
const TeclaConModificadores kCtrlTab{Qt::Key_Tab, Qt::ControlModifier, "Ctrl+Tab"};
const TeclaConModificadores kCtrlMayusTab{Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Mayús+Tab"};
const TeclaConModificadores kCtrlAvPag{Qt::Key_PageDown, Qt::ControlModifier, "Ctrl+AvPág"};
const TeclaConModificadores kCtrlRePag{Qt::Key_PageUp, Qt::ControlModifier, "Ctrl+RePág"};

class TeclasDePaginas : public FocoReal {
protected:
    template <class T = TWinControl>
    T* De(const char* nombre) const {
        auto* c = dynamic_cast<T*>(f->FindComponent(QLatin1String(nombre)));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    // Anota OnChanging y OnChange del control de páginas con el título de la página elegida en ese momento;
    // OnChanging deja cambiar según 'permitir'. Ninguna ventana los usa.
    void Anotar(TPageControl* pc) {
        EXPECT_FALSE(pc->OnChanging);
        EXPECT_FALSE(pc->OnChange);
        pc->OnChanging = [this, pc](TObject* s, bool& permitir) {
            EXPECT_EQ(s, pc);
            eventos << QStringLiteral("OnChanging ") + pc->ActivePage()->Caption();
            permitir = this->permitir;
        };
        pc->OnChange = [this, pc](TObject* s) {
            EXPECT_EQ(s, pc);
            eventos << QStringLiteral("OnChange ") + pc->ActivePage()->Caption();
        };
    }
    void Pulsar(const TeclaConModificadores& t) { TeclaReal(t.k, t.m); }
    void ClicEnPestana(TPageControl* pc, const char* texto) {
        QTabBar* fila = FilaDePestanas(pc);
        for (int i = 0; i < fila->count(); ++i)
            if (fila->tabText(i) == QString::fromUtf8(texto)) return ClicReal(fila, fila->tabRect(i).center());
        FAIL() << "sin pestaña " << texto;
    }
    void ClicEn(TWinControl* c) { ClicReal(WidgetQt(c), QPoint(5, WidgetQt(c)->height() / 2)); }
    // La página elegida: la del control, la de su fila de pestañas y la única hoja a la vista.
    void Elegida(TPageControl* pc, const char* titulo) {
        EXPECT_EQ(S(pc->ActivePage()->Caption()), titulo);
        QTabBar* fila = FilaDePestanas(pc);
        EXPECT_EQ(S(fila->tabText(fila->currentIndex())), titulo);
        for (int i = 0; i < pc->PageCount(); ++i)
            EXPECT_EQ(WidgetQt(pc->Pages(i))->isVisible(), pc->Pages(i) == pc->ActivePage())
                << S(pc->Pages(i)->Caption());
    }
    QStringList eventos;
    bool permitir = true;
};

// Ctrl+Tab y Ctrl+AvPág eligen la página siguiente, Ctrl+Mayús+Tab y Ctrl+RePág la anterior, en vuelta (de la
// primera a la última y de la última a la primera), con el foco en el control de páginas o en un control de una de
// sus hojas; con páginas dentro de páginas, las más cercanas al foco, y las de fuera no cambian. Cada cambio pasa
// por OnChanging y OnChange, como un clic. Desde la fila de pestañas enfocada el foco se queda en ella; el que estaba
// en la hoja que se oculta pasa al primer control de la nueva en orden de tabulación, y lo que se teclea después
// llega a él.
TEST_F(TeclasDePaginas, CtrlTabYCtrlAvPagEligenLaPaginaSiguienteYLaAnteriorEnVuelta) {
    const TeclaConModificadores teclas[] = {kCtrlMayusTab, kCtrlTab, kCtrlAvPag, kCtrlTab, kCtrlRePag, kCtrlRePag};
    struct Caso {
        const char* clase;
        const char* paginas;
        const char* pestana;  // pestaña elegida antes con un clic ("" la de al abrir)
        const char* foco;     // quien tiene el foco antes de la primera tecla (por un clic si no es el de páginas)
        const char* fuera;    // control de páginas de fuera, que no cambia ("" ninguno)
        std::vector<const char*> tras;   // la página elegida tras cada tecla
        std::vector<const char*> focos;  // el control enfocado tras cada tecla (vacío: el de páginas)
        const char* tecleado = nullptr;  // tecleado tras la última tecla ...
        const char* queda = nullptr;     // ... y el texto que muestra entonces el control enfocado
    };
    const std::vector<const char*> valencia{"Líquidos", "Longitud", "Agrarias", "Superficie", "Agrarias", "Longitud"};
    const std::vector<const char*> principal{"Superficie - Volumen", "Longitud - Peso - Capacidad",
                                             "Superficie - Volumen", "Longitud - Peso - Capacidad",
                                             "Superficie - Volumen", "Longitud - Peso - Capacidad"};
    const std::vector<const char*> sensacion{"Invierno", "Verano", "Invierno", "Verano", "Invierno", "Verano"};
    const Caso casos[] = {
        {"TFormValencia", "PageControl1", "", "PageControl1", "", valencia, {}},
        {"TFormValencia",
         "PageControl1",
         "",
         "Edit1",
         "",
         valencia,
         {"Edit43", "Edit1", "Edit9", "Edit18", "Edit9", "Edit1"},
         "5",
         "5"},
        {"TFormAndalucia",
         "PageControl1",
         "",
         "PageControl1",
         "",
         {"Agrarias", "Principales", "Longitud", "Peso", "Longitud", "Principales"},
         {}},
        {"TFormAndalucia",
         "PageControl1",
         "Peso",
         "Edit9",
         "",
         {"Longitud", "Peso", "Vinos y Licores", "Áridos", "Vinos y Licores", "Peso"},
         {"StringGrid6", "StringGrid7", "StringGrid8", "StringGrid9", "StringGrid8", "StringGrid7"}},
        {"TFormAndalucia", "PageControl2", "", "PageControl2", "PageControl1", principal, {}},
        {"TFormAndalucia",
         "PageControl2",
         "",
         "Edit1",
         "PageControl1",
         principal,
         {"StringGrid4", "Edit1", "StringGrid4", "Edit1", "StringGrid4", "Edit1"},
         "7",
         "7"},
        {"TForm4", "PageControl1", "", "PageControl1", "", sensacion, {}},
        {"TForm4",
         "PageControl1",
         "",
         "Edit1",
         "",
         sensacion,
         {"ComboBox4", "ComboBox1", "ComboBox4", "ComboBox1", "ComboBox4", "ComboBox1"},
         "3",
         "30"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.clase) + " " + c.paginas + ", foco en " + c.foco);
        AbrirActiva(QString::fromUtf8(c.clase));
        auto* pc = De<TPageControl>(c.paginas);
        auto* foco = De(c.foco);
        ASSERT_TRUE(pc && foco);
        auto* fuera = *c.fuera ? De<TPageControl>(c.fuera) : nullptr;
        TTabSheet* const hojaDeFuera = fuera ? fuera->ActivePage() : nullptr;
        if (*c.pestana) ClicEnPestana(pc, c.pestana);
        if (pc == foco)
            ClicReal(FilaDePestanas(pc), FilaDePestanas(pc)->tabRect(FilaDePestanas(pc)->currentIndex()).center());
        else
            ClicEn(foco);
        FocoEn(foco);
        Anotar(pc);
        for (size_t i = 0; i < c.tras.size(); ++i) {
            SCOPED_TRACE(teclas[i].nombre);
            const QString antes = pc->ActivePage()->Caption();
            eventos.clear();
            Pulsar(teclas[i]);
            Elegida(pc, c.tras[i]);
            EXPECT_EQ(eventos, (QStringList{QStringLiteral("OnChanging ") + antes,
                                            QStringLiteral("OnChange ") + QString::fromUtf8(c.tras[i])}));
            FocoEn(c.focos.empty() ? pc : De(c.focos[i]));
            if (fuera) {
                EXPECT_EQ(fuera->ActivePage(), hojaDeFuera);
            }
        }
        pc->OnChanging = nullptr;
        pc->OnChange = nullptr;
        if (c.tecleado) {
            TeclearReal(c.tecleado);
            EXPECT_EQ(S(f->Foco()->Text()), c.queda);
        }
        EXPECT_EQ(Registro(), QStringList());
    }
}

// Una página que OnChanging niega no se elige con las teclas, como con un clic: ni cambia, ni corre su OnShow ni
// OnChange, y el foco sigue donde estaba (el clic lo lleva al control de páginas). Permitida, la página bloqueada
// "Longitud" de la andaluza se elige y corre su OnShow, que escribe sus encabezados, igual tras un clic que tras
// las teclas.
TEST_F(TeclasDePaginas, UnaPaginaNegadaPorOnChangingNoSeEligeConLasTeclasComoConUnClic) {
    struct Caso {
        const char* clase;
        const char* foco;  // quien tiene el foco antes: el de páginas de fuera (al abrir) u otro (por un clic)
        const char* via;   // "clic" en la pestaña "Longitud", o el nombre de la tecla
        const char* queda;
    };
    const Caso casos[] = {
        {"TFormAndalucia", "PageControl1", "clic", "Principales"},
        {"TFormAndalucia", "PageControl1", "Ctrl+Tab", "Principales"},
        {"TFormAndalucia", "PageControl1", "Ctrl+AvPág", "Principales"},
        {"TFormValencia", "Edit1", "Ctrl+Tab", "Longitud"},
        {"TFormValencia", "Edit1", "Ctrl+RePág", "Longitud"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.clase) + " " + c.via);
        AbrirActiva(QString::fromUtf8(c.clase));
        auto* pc = De<TPageControl>("PageControl1");
        auto* foco = De(c.foco);
        ASSERT_TRUE(pc && foco);
        if (f->Foco() != foco) ClicEn(foco);
        FocoEn(foco);
        auto* rejilla = dynamic_cast<TStringGrid*>(f->FindComponent(QStringLiteral("StringGrid6")));
        if (rejilla) rejilla->PonerCelda(1, 0, QString());
        const auto elegir = [&] {
            if (QLatin1String(c.via) == QLatin1String("clic")) return ClicEnPestana(pc, "Longitud");
            for (const auto* t : {&kCtrlTab, &kCtrlAvPag, &kCtrlRePag})
                if (QLatin1String(c.via) == QLatin1String(t->nombre)) return Pulsar(*t);
            FAIL() << "vía desconocida";
        };
        const bool clic = QLatin1String(c.via) == QLatin1String("clic");
        eventos.clear();
        Anotar(pc);
        permitir = false;
        elegir();
        Elegida(pc, c.queda);
        EXPECT_EQ(eventos, QStringList{QStringLiteral("OnChanging ") + QString::fromUtf8(c.queda)});
        FocoEn(clic ? pc : foco);
        if (rejilla) {
            EXPECT_EQ(rejilla->Celda(1, 0), QString()) << "corrió el OnShow de la página negada";
        }

        if (rejilla) {
            permitir = true;
            eventos.clear();
            elegir();
            Elegida(pc, "Longitud");
            EXPECT_EQ(eventos,
                      (QStringList{QStringLiteral("OnChanging Principales"), QStringLiteral("OnChange Longitud")}));
            EXPECT_EQ(S(rejilla->Celda(1, 0)), "Toesa");
        }
        pc->OnChanging = nullptr;
        pc->OnChange = nullptr;
        EXPECT_EQ(Registro(), QStringList());
    }
}

// La rueda sobre una fila de pestañas no elige pestaña: girada sobre la segunda, hacia abajo y hacia arriba, la
// pestaña elegida y la hoja que se ve siguen siendo las del principio, tenga el foco el control de páginas (por un
// clic en su pestaña elegida) o no. En su tamaño de diseño la ventana no se desplaza.
TEST_F(FocoReal, LaRuedaSobreUnaFilaDePestanasNoCambiaLaPagina) {
    const struct {
        const char* clase;
        const char* paginas;
        const char* hoja;  // título de la hoja que se ve
    } casos[] = {
        {"TFormAndalucia", "PageControl1", "Principales"},
        {"TFormAndalucia", "PageControl2", "Longitud - Peso - Capacidad"},
        {"TFormValencia", "PageControl1", "Longitud"},
    };
    for (const auto& c : casos) {
        for (bool enfocado : {false, true}) {
            SCOPED_TRACE(std::string(c.clase) + " " + c.paginas + (enfocado ? " con el foco" : ""));
            AbrirActiva(QString::fromUtf8(c.clase));
            auto* pc = dynamic_cast<TPageControl*>(f->FindComponent(QLatin1String(c.paginas)));
            ASSERT_NE(pc, nullptr);
            QTabBar* fila = FilaDePestanas(pc);
            ASSERT_NE(fila, nullptr);
            if (enfocado) {
                ClicReal(fila, fila->tabRect(fila->currentIndex()).center());
                FocoEn(pc);
            }
            TWinControl* foco = f->Foco();
            const QPoint segunda = fila->mapTo(WidgetQt(pc), fila->tabRect(1).center());
            for (int delta : {-120, -120, 120, 120, 120}) {
                SCOPED_TRACE(delta);
                GiroReal(pc, segunda, delta);
                EXPECT_EQ(S(pc->ActivePage()->Caption()), c.hoja);
                EXPECT_EQ(S(fila->tabText(fila->currentIndex())), c.hoja);
                for (int i = 0; i < pc->PageCount(); ++i)
                    EXPECT_EQ(WidgetQt(pc->Pages(i))->isVisible(), pc->Pages(i) == pc->ActivePage())
                        << S(pc->Pages(i)->Caption());
                EXPECT_EQ(f->Foco(), foco);
            }
            EXPECT_EQ(Registro(), QStringList());
        }
    }
}

// La barra de menú de la principal, con el teclado desde la primera tecla tras abrirla: Alt y la letra subrayada
// abren su desplegable con el primer ítem elegido; Alt solo y F10 pasan la barra al teclado, con su primer ítem
// resaltado y ningún desplegable abierto. Las teclas entran por la ventana, como las del sistema.
TEST_F(FocoReal, LaBarraDeLaPrincipalRespondeAlTecladoDesdeLaPrimeraTecla) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> teclas;  // pulsar y soltar, una tras otra
        const char* desplegable;                                        // título del desplegable abierto ("" ninguno)
        const char* elegido;  // su ítem elegido, o el resaltado de la barra si no hay desplegable
    };
    const Caso casos[] = {
        {"Alt+A", {{Qt::Key_A, Qt::AltModifier}}, "&Archivo", "Donaciones"},
        {"Alt+a con Mayús", {{Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier}}, "&Archivo", "Donaciones"},
        {"F10", {{Qt::Key_F10, Qt::NoModifier}}, "", "&Archivo"},
        {"Alt solo", {{Qt::Key_Alt, Qt::AltModifier}}, "", "&Archivo"},
        {"Alt solo y flecha derecha",
         {{Qt::Key_Alt, Qt::AltModifier}, {Qt::Key_Right, Qt::NoModifier}},
         "",
         "Unidades de medida"},
        {"F10 y flecha abajo",
         {{Qt::Key_F10, Qt::NoModifier}, {Qt::Key_Down, Qt::NoModifier}},
         "&Archivo",
         "Donaciones"},
        {"Alt+U: sin letra subrayada", {{Qt::Key_U, Qt::AltModifier}}, "", ""},
        {"Mayús+F10", {{Qt::Key_F10, Qt::ShiftModifier}}, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        AbrirActiva(QStringLiteral("TFormPrincipal"));
        auto* barra = WidgetQt(f)->findChild<QMenuBar*>();
        ASSERT_NE(barra, nullptr);
        for (const auto& [k, m] : c.teclas) {
            // Lo que el sistema manda al soltar Alt: la tecla suelta ya sin el modificador.
            QTest::keyPress(Ventana(), k, m);
            QTest::keyRelease(Ventana(), k, k == Qt::Key_Alt ? Qt::NoModifier : m);
            AtenderEventos();
        }
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_EQ(menu ? menu->title() : QString(), QString::fromUtf8(c.desplegable));
        if (menu) {
            EXPECT_EQ(menu->activeAction() ? menu->activeAction()->text() : QString(), QString::fromUtf8(c.elegido));
        } else {
            EXPECT_EQ(barra->activeAction() ? barra->activeAction()->text() : QString(), QString::fromUtf8(c.elegido));
            EXPECT_EQ(barra->hasFocus(), *c.elegido != 0);
        }
        for (int i = 0; i < 4 && QApplication::activePopupWidget(); ++i) QApplication::activePopupWidget()->close();
        EXPECT_EQ(Registro(), QStringList());
    }
}

// ---- La andaluza más pequeña que su diseño: el foco y la rueda la desplazan ----

class AndaluzaPequena : public FocoReal {
protected:
    // La abre activa con el tamaño que le da el sistema, como el marco que arrastra la persona.
    void AbrirDe(int ancho, int alto) {
        AbrirActiva(QStringLiteral("TFormAndalucia"));
        WidgetQt(f)->resize(ancho, alto);
        AtenderEventos();
        marco = WidgetQt(f)->findChild<QScrollArea*>();
        ASSERT_NE(marco, nullptr);
    }
    template <class T = TWinControl>
    T* De(const char* nombre) const {
        auto* c = dynamic_cast<T*>(f->FindComponent(QLatin1String(nombre)));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    // Un rectángulo de un control, en lo visible de la ventana.
    QRect EnLaVista(const TControl* c, const QRect& r) const {
        return QRect(WidgetQt(c)->mapTo(marco->viewport(), r.topLeft()), r.size());
    }
    QRect Vista() const { return QRect(QPoint(0, 0), marco->viewport()->size()); }
    // Una celda de una rejilla (la actual si no se dice), en lo visible de la ventana.
    QRect CeldaEnLaVista(const TStringGrid* g, int col, int fila) const {
        const TRect c = g->CellRect(col, fila);
        return EnLaVista(g, QRect(c.Left + g->Borde(), c.Top + g->Borde(), c.Width(), c.Height()));
    }
    QRect CeldaEnLaVista(const TStringGrid* g) const { return CeldaEnLaVista(g, g->Col(), g->Row()); }
    // Un clic en el edit del metro (arriba, a 10 píxeles de su borde izquierdo) le da el foco.
    TWinControl* ClicEnElMetro(int y) {
        auto* metro = De("Edit1");
        ClicReal(WidgetQt(metro), QPoint(10, y));
        FocoEn(metro);
        return metro;
    }
    // Un clic en la pestaña de un control de páginas.
    void ClicEnPestana(const char* paginas, const char* texto) {
        auto* barra = FilaDePestanas(De<TPageControl>(paginas));
        ASSERT_NE(barra, nullptr);
        for (int i = 0; i < barra->count(); ++i)
            if (barra->tabText(i) == QString::fromUtf8(texto)) return ClicReal(barra, barra->tabRect(i).center());
        FAIL() << "sin pestaña " << texto;
    }
    QScrollBar* Horizontal() const { return marco->horizontalScrollBar(); }
    QScrollBar* Vertical() const { return marco->verticalScrollBar(); }
    QScrollArea* marco = nullptr;
};

// En 400 x 250, Mayús+Tab desde el metro lleva el foco a las páginas de dentro, mayores que lo visible: la ventana
// las muestra por su esquina de arriba a la izquierda, con su fila de pestañas.
TEST_F(AndaluzaPequena, ElFocoEnUnControlMayorQueLaVistaLaDesplazaASuEsquina) {
    AbrirDe(400, 250);
    ClicEnElMetro(10);
    QTest::keyClick(Ventana(), Qt::Key_Backtab, Qt::ShiftModifier);
    AtenderEventos();
    auto* paginas = De("PageControl2");
    FocoEn(paginas);
    EXPECT_EQ(EnLaVista(paginas, QRect(0, 0, 1, 1)).topLeft(), QPoint(0, 0));
    EXPECT_GT(Vertical()->value(), 0);
    EXPECT_GT(Horizontal()->value(), 0);
    EXPECT_EQ(Registro(), QStringList());
}

// Más baja que una rejilla, la ventana sigue a su celda actual mientras Tab la lleva celda a celda hasta la última
// y las flechas la devuelven arriba y abajo; y la muestra cuando la rejilla vuelve a tomar el foco.
TEST_F(AndaluzaPequena, LaCeldaActualDeLaRejillaEnfocadaSeDesplazaALaVista) {
    AbrirDe(400, 160);
    ClicEnElMetro(5);
    TeclaReal(Qt::Key_Tab);
    auto* rejilla = De<TStringGrid>("StringGrid1");
    ASSERT_EQ(f->Foco(), rejilla);
    ASSERT_LT(Vista().height(), WidgetQt(rejilla)->height());
    const struct {
        Qt::Key tecla;
        int veces;
    } pasos[] = {{Qt::Key_Tab, 15}, {Qt::Key_Up, 7}, {Qt::Key_Down, 7}};
    int valorMayor = 0;
    for (const auto& p : pasos) {
        for (int i = 0; i < p.veces; ++i) {
            SCOPED_TRACE(std::to_string(rejilla->Col()) + "," + std::to_string(rejilla->Row()));
            TeclaReal(p.tecla);
            ASSERT_EQ(f->Foco(), rejilla);
            const QRect celda = CeldaEnLaVista(rejilla);
            EXPECT_TRUE(Vista().contains(celda))
                << celda.x() << "," << celda.y() << " fuera de " << Vista().width() << "x" << Vista().height();
            valorMayor = std::max(valorMayor, Vertical()->value());
        }
    }
    EXPECT_EQ(rejilla->Row(), 8);
    EXPECT_GT(valorMayor, 0);
    // Fuera de la rejilla y de vuelta con Tab: la ventana muestra su celda actual, no sólo su esquina.
    Horizontal()->setValue(0);
    Vertical()->setValue(0);
    ClicEnElMetro(5);
    TeclaReal(Qt::Key_Tab);
    ASSERT_EQ(f->Foco(), rejilla);
    EXPECT_EQ(rejilla->Row(), 8);
    const QRect celda = CeldaEnLaVista(rejilla);
    EXPECT_TRUE(Vista().contains(celda)) << celda.x() << "," << celda.y();
    EXPECT_EQ(Registro(), QStringList());
}

// Con la celda actual llegan a la vista su nombre de fila (la columna fija) y su encabezado (la fila fija) donde
// caben con ella; donde no caben, la celda sola. En la página «Peso» de la ventana a 400 x 250, un clic en la
// primera celda; luego, con la ventana de cada tamaño, a la derecha hasta «Grano», abajo hasta la última fila y Tab,
// que vuelve a la primera celda; después, las flechas.
TEST_F(AndaluzaPequena, LaRejillaEnfocadaLlevaALaVistaSuNombreDeFilaYSuEncabezado) {
    struct Paso {
        Qt::Key tecla;        // se pulsa una vez y luego hasta llegar a la celda
        const char* columna;  // encabezado de la celda a la que se llega
        const char* fila;     // su nombre de fila
        bool nombreVisto, encabezadoVisto;
    };
    const struct Caso {
        int ancho, alto;
        std::vector<Paso> pasos;
    } casos[] = {
        {400,
         250,
         {{Qt::Key_Right, "Grano", "Almería", false, true},
          {Qt::Key_Down, "Grano", "Sevilla", false, true},
          {Qt::Key_Tab, "Tonelada", "Almería", true, true},
          {Qt::Key_Left, "Tonelada", "Almería", true, true},
          {Qt::Key_Up, "Tonelada", "Almería", true, true},
          {Qt::Key_Right, "Arroba", "Almería", true, true},
          {Qt::Key_Left, "Tonelada", "Almería", true, true},
          {Qt::Key_Down, "Tonelada", "Sevilla", true, true},
          {Qt::Key_Up, "Tonelada", "Almería", true, true}}},
        // Más estrecha que el nombre y la celda juntos: la celda sola en lo ancho.
        {120,
         250,
         {{Qt::Key_Right, "Grano", "Almería", false, true},
          {Qt::Key_Down, "Grano", "Sevilla", false, true},
          {Qt::Key_Tab, "Tonelada", "Almería", false, true},
          {Qt::Key_Up, "Tonelada", "Almería", false, true}}},
        // Más baja que la rejilla: abajo del todo, la celda sola en lo alto.
        {400,
         150,
         {{Qt::Key_Right, "Grano", "Almería", false, true},
          {Qt::Key_Down, "Grano", "Sevilla", false, false},
          {Qt::Key_Tab, "Tonelada", "Almería", true, true},
          {Qt::Key_Down, "Tonelada", "Sevilla", true, false},
          {Qt::Key_Up, "Tonelada", "Almería", true, true}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.ancho) + "x" + std::to_string(c.alto));
        AbrirDe(400, 250);
        ClicEnPestana("PageControl1", "Peso");
        auto* rejilla = De<TStringGrid>("StringGrid7");
        ASSERT_TRUE(Vista().contains(CeldaEnLaVista(rejilla, 1, 1)));
        ClicReal(WidgetQt(rejilla), CeldaEnLaVista(rejilla, 1, 1).center() - EnLaVista(rejilla, QRect()).topLeft());
        ASSERT_EQ(f->Foco(), rejilla);
        WidgetQt(f)->resize(c.ancho, c.alto);
        AtenderEventos();
        auto texto = [rejilla](int col, int fila) { return QString(rejilla->Cells[col][fila]); };
        for (const Paso& p : c.pasos) {
            SCOPED_TRACE(std::string(p.columna) + ", " + p.fila);
            for (int i = 0; i < 20; ++i) {
                const QPoint antes(rejilla->Col(), rejilla->Row());
                TeclaReal(p.tecla);
                ASSERT_EQ(f->Foco(), rejilla);
                // La que mueve la celda la lleva a la vista; la que mueve el cursor del editor no desplaza.
                if (QPoint(rejilla->Col(), rejilla->Row()) != antes) {
                    EXPECT_TRUE(Vista().contains(CeldaEnLaVista(rejilla)));
                }
                if (texto(rejilla->Col(), 0) == QString::fromUtf8(p.columna) &&
                    texto(0, rejilla->Row()) == QString::fromUtf8(p.fila))
                    break;
            }
            EXPECT_EQ(texto(rejilla->Col(), 0), QString::fromUtf8(p.columna));
            EXPECT_EQ(texto(0, rejilla->Row()), QString::fromUtf8(p.fila));
            EXPECT_EQ(Vista().contains(CeldaEnLaVista(rejilla, 0, rejilla->Row())), p.nombreVisto);
            EXPECT_EQ(Vista().contains(CeldaEnLaVista(rejilla, rejilla->Col(), 0)), p.encabezadoVisto);
        }
        EXPECT_EQ(Registro(), QStringList());
    }
}

// La rueda desplaza la ventana sobre lo que no la usa: el fondo de una hoja, un panel, una etiqueta, una rejilla
// sin el foco, el edit enfocado y las filas de pestañas de fuera y de dentro (sobre su segunda pestaña); hacia
// abajo en vertical y, con Mayúsculas, hacia la derecha. El giro contrario la devuelve. El foco, los textos y las
// hojas que se ven no cambian.
TEST_F(AndaluzaPequena, LaRuedaDesplazaLaVentanaSobreLoQueNoLaUsa) {
    AbrirDe(400, 250);
    auto* metro = ClicEnElMetro(10);
    const struct {
        const char* nombre;
        QPoint punto;
    } sitios[] = {
        {"TabSheet1", QPoint(190, 30)},    {"Panel1", QPoint(20, 16)}, {"Label3", QPoint(5, 5)},
        {"StringGrid1", QPoint(100, 40)},  {"Edit1", QPoint(60, 10)},  {"PageControl1", QPoint(150, 10)},
        {"PageControl2", QPoint(250, 10)},
    };
    for (const auto& s : sitios) {
        for (bool deLado : {false, true}) {
            SCOPED_TRACE(std::string(s.nombre) + (deLado ? " con Mayúsculas" : ""));
            auto* c = dynamic_cast<TControl*>(f->FindComponent(QLatin1String(s.nombre)));
            ASSERT_NE(c, nullptr);
            Horizontal()->setValue(0);
            Vertical()->setValue(0);
            ASSERT_TRUE(Vista().contains(EnLaVista(c, QRect(s.punto, QSize(1, 1)))));
            const Qt::KeyboardModifiers m = deLado ? Qt::ShiftModifier : Qt::NoModifier;
            GiroReal(c, s.punto, -120, m);
            QScrollBar* movida = deLado ? Horizontal() : Vertical();
            QScrollBar* quieta = deLado ? Vertical() : Horizontal();
            EXPECT_GT(movida->value(), 0);
            EXPECT_EQ(quieta->value(), 0);
            const QPoint donde = WidgetQt(f)->mapFromGlobal(WidgetQt(c)->mapToGlobal(s.punto));
            GiroReal(f, donde, 120, m);
            EXPECT_EQ(movida->value(), 0);
            EXPECT_EQ(quieta->value(), 0);
            FocoEn(metro);
            EXPECT_EQ(S(De<TPageControl>("PageControl1")->ActivePage()->Caption()), "Principales");
            EXPECT_EQ(S(De<TPageControl>("PageControl2")->ActivePage()->Caption()), "Longitud - Peso - Capacidad");
        }
    }
    EXPECT_EQ(metro->Text(), QStringLiteral("1"));
    EXPECT_EQ(Registro(), QStringList());
}

// La rejilla enfocada que aún puede mover su fila se queda con la rueda y la ventana no se mueve; en su última fila
// el giro pasa a la ventana.
TEST_F(AndaluzaPequena, LaRejillaEnfocadaSeQuedaLaRuedaMientrasPuedeMoverse) {
    AbrirDe(720, 380);
    auto* rejilla = De<TStringGrid>("StringGrid1");
    const TRect primera = rejilla->CellRect(1, 1);
    const QPoint enCelda(primera.Left + rejilla->Borde() + 5, primera.Top + rejilla->Borde() + 5);
    ClicReal(WidgetQt(rejilla), enCelda);
    ASSERT_EQ(f->Foco(), rejilla);
    EXPECT_EQ(ControlConFocoQt(f), rejilla);
    ASSERT_EQ(rejilla->Row(), 1);
    ASSERT_TRUE(Vista().contains(EnLaVista(rejilla, WidgetQt(rejilla)->rect())));
    ASSERT_EQ(Vertical()->value(), 0);
    for (int fila = 2; fila <= 8; ++fila) {
        GiroReal(rejilla, enCelda, -120);
        EXPECT_EQ(rejilla->Row(), fila);
        EXPECT_EQ(Vertical()->value(), 0);
    }
    GiroReal(rejilla, enCelda, -120);
    EXPECT_EQ(rejilla->Row(), 8);
    EXPECT_GT(Vertical()->value(), 0);
    EXPECT_EQ(Horizontal()->value(), 0);
    EXPECT_EQ(Registro(), QStringList());
}

}  // namespace
