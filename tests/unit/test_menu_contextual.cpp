// Menú contextual de edición: cada orden hace lo que dice aunque un manejador se trague su tecla, y un cambio
// por el menú se ve en la ventana como el mismo texto tecleado.
#include "ComCtrls.h"
#include "Combos.h"
#include "Grids.h"
#include "Paginas.h"
#include "PruebaVentana.h"
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <functional>
#include <vector>

namespace {

// Una persona abre el menú contextual del control con el botón derecho y elige la orden. El clic llega al widget
// que está bajo el puntero (en un memo, su área de texto).
void OrdenDelMenu(TWinControl* c, const char* orden) {
    EntornoPruebas::registro->ordenMenu = QString::fromUtf8(orden);
    QWidget* w = WidgetQt(c);
    QPoint p = w->rect().center();
    if (QWidget* hijo = w->childAt(p)) {
        p = hijo->mapFrom(w, p);
        w = hijo;
    }
    const QPoint global = w->mapToGlobal(p);
    QMouseEvent abajo(QEvent::MouseButtonPress, QPointF(p), QPointF(global), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &abajo);
    QMouseEvent arriba(QEvent::MouseButtonRelease, QPointF(p), QPointF(global), Qt::RightButton, Qt::NoButton,
                       Qt::NoModifier);
    QCoreApplication::sendEvent(w, &arriba);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, p, global);
    QCoreApplication::sendEvent(w, &menu);
    EntornoPruebas::registro->ordenMenu.clear();
    AtenderEventos();
}

QString& Portapapeles() { return EntornoPruebas::registro->portapapeles; }

// ---- La capa: edit, memo, lista desplegable y editor de celda con un manejador que se traga toda tecla ----

struct Editable {
    const char* que;
    // Crea el control en la ventana con el texto "12", le pone un OnKeyPress que anota y se traga la tecla, y
    // anota cada cambio de una persona; devuelve el control que recibe el clic y la línea que edita.
    std::function<std::pair<TWinControl*, LineaEditable*>(TForm*, QList<int>&, QStringList&)> crear;
};

const Editable kEditables[] = {
    {"edit",
     [](TForm* f, QList<int>& teclas, QStringList& cambios) -> std::pair<TWinControl*, LineaEditable*> {
         auto* e = new TEdit(f);
         e->SetParent(f);
         e->SetText(QStringLiteral("12"));
         e->OnKeyPress = [&teclas](TObject*, WideChar& k) { teclas << int(std::exchange(k, 0)); };
         e->OnChange = [e, &cambios](TObject*) { cambios << e->Text(); };
         return {e, e};
     }},
    {"memo",
     [](TForm* f, QList<int>& teclas, QStringList& cambios) -> std::pair<TWinControl*, LineaEditable*> {
         auto* m = new TMemo(f);
         m->SetParent(f);
         m->SetText(QStringLiteral("12"));
         m->OnKeyPress = [&teclas](TObject*, WideChar& k) { teclas << int(std::exchange(k, 0)); };
         m->OnChange = [m, &cambios](TObject*) { cambios << m->Text(); };
         return {m, m};
     }},
    {"lista desplegable",
     [](TForm* f, QList<int>& teclas, QStringList& cambios) -> std::pair<TWinControl*, LineaEditable*> {
         auto* c = new TComboBox(f);
         c->SetParent(f);
         c->SetText(QStringLiteral("12"));
         c->OnKeyPress = [&teclas](TObject*, WideChar& k) { teclas << int(std::exchange(k, 0)); };
         c->OnChange = [c, &cambios](TObject*) { cambios << c->Text(); };
         return {c, c};
     }},
    {"celda",
     [](TForm* f, QList<int>& teclas, QStringList& cambios) -> std::pair<TWinControl*, LineaEditable*> {
         auto* g = new TStringGrid(f);
         g->SetParent(f);
         g->SetBounds(0, 0, 200, 100);
         g->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goEditing | goAlwaysShowEditor);
         g->Cells[1][1] = QStringLiteral("12");
         g->OnKeyPress = [&teclas](TObject*, WideChar& k) { teclas << int(std::exchange(k, 0)); };
         g->OnSetEditText = [&cambios](TObject*, int, int, const UnicodeString& v) { cambios << v; };
         g->SetFocus();
         return {g->InplaceEditor(), g->InplaceEditor()};
     }},
};

TEST(MenuEdicion, ConLaTeclaTragadaCadaOrdenHaceLoSuyoYAvisaDelCambio) {
    for (const Editable& caso : kEditables) {
        SCOPED_TRACE(caso.que);
        EntornoPruebas::Reiniciar();
        QList<int> teclas;
        QStringList cambios;
        auto f = std::make_unique<TForm>(nullptr);
        f->SetClientWidth(300);
        f->SetClientHeight(200);
        const auto [control, linea] = caso.crear(f.get(), teclas, cambios);
        f->Show();
        AtenderEventos();
        Portapapeles() = QStringLiteral("viejo");

        OrdenDelMenu(control, "&Seleccionar todo");
        EXPECT_EQ(linea->SelLength(), 2);
        OrdenDelMenu(control, "&Copiar");
        EXPECT_EQ(Portapapeles(), QStringLiteral("12"));
        Portapapeles() = QStringLiteral("345");
        OrdenDelMenu(control, "&Pegar");
        EXPECT_EQ(control->Text(), QStringLiteral("345"));
        OrdenDelMenu(control, "&Deshacer");
        EXPECT_EQ(control->Text(), QStringLiteral("12"));
        OrdenDelMenu(control, "&Seleccionar todo");
        OrdenDelMenu(control, "Cor&tar");
        EXPECT_EQ(control->Text(), QString());
        EXPECT_EQ(Portapapeles(), QStringLiteral("12"));
        OrdenDelMenu(control, "&Deshacer");
        OrdenDelMenu(control, "&Seleccionar todo");
        OrdenDelMenu(control, "&Eliminar");
        EXPECT_EQ(control->Text(), QString());

        // Cada orden que cambia el texto mandó su tecla una vez al manejador, que se la tragó (Eliminar es Supr, sin
        // carácter); Copiar y Seleccionar todo no pasan por la tecla.
        EXPECT_EQ(teclas, (QList<int>{22, 26, 24, 26}));
        EXPECT_EQ(cambios, (QStringList{QStringLiteral("345"), QStringLiteral("12"), QString(), QStringLiteral("12"),
                                        QString()}));
        // Las teclas mismas siguen tragadas.
        control->SetFocus();
        linea->SelectAll();
        QKeyEvent v(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QCoreApplication::sendEvent(WidgetQt(f->Foco()), &v);
        EXPECT_EQ(control->Text(), QString());
        EXPECT_EQ(cambios.size(), 5);
        EXPECT_TRUE(EntornoPruebas::registro->Tomar().isEmpty());
    }
}

// ---- Pegar y Deshacer se ofrecen sólo cuando harían algo ----

// Si la orden estaba activa en el último menú abierto (lo leído de sus TMenuItem).
bool Activa(const char* orden) {
    for (const auto& [texto, activa] : EntornoPruebas::registro->ultimoMenu)
        if (texto == QString::fromUtf8(orden)) return activa;
    ADD_FAILURE() << "el menú no tiene " << orden;
    return false;
}

// Lo que puede guardar el portapapeles, en el doble y en el de Qt.
struct Contenido {
    const char* que;
    void (*enDoble)(SistemaRegistro&);
    void (*enQt)();
    bool hayTexto;
};

const Contenido kNada = {"nada", [](SistemaRegistro& r) { r.PonerPortapapeles(QString()); },
                         [] { QApplication::clipboard()->clear(); }, false};
// En el doble, sólo una imagen es un portapapeles sin texto, como lo lee el de Qt.
const Contenido kImagen = {"sólo una imagen", [](SistemaRegistro& r) { r.PonerPortapapeles(QString()); },
                           [] {
                               // Como la copia una página: la imagen y su html, sin texto plano.
                               QImage imagen(4, 4, QImage::Format_RGB32);
                               imagen.fill(Qt::red);
                               auto* datos = new QMimeData;
                               datos->setImageData(imagen);
                               datos->setHtml(QStringLiteral("<img src=\"a.png\">"));
                               QApplication::clipboard()->setMimeData(datos);
                           },
                           false};
const Contenido kTexto = {"un texto", [](SistemaRegistro& r) { r.PonerPortapapeles(QStringLiteral("7")); },
                          [] { QApplication::clipboard()->setText(QStringLiteral("7")); }, true};
const Contenido* const kContenidos[] = {&kNada, &kImagen, &kTexto};

struct EstadoMenu {
    const char* que;
    // Lo que hace la persona con el menú desde "12" (con un portapapeles "345") antes de abrirlo otra vez.
    std::vector<const char*> ordenes;
    bool soloLectura;  // después, el control pasa a sólo lectura (sólo edit y memo)
    const Contenido* contenido;
    bool pegar, deshacer;
};

const EstadoMenu kEstadosMenu[] = {
    {"recién abierto, sin nada en el portapapeles", {}, false, &kNada, false, false},
    {"recién abierto, con sólo una imagen", {}, false, &kImagen, false, false},
    {"recién abierto, con un texto", {}, false, &kTexto, true, false},
    {"tras pegar", {"&Seleccionar todo", "&Pegar"}, false, &kTexto, true, true},
    // Un solo nivel: deshacer otra vez rehace.
    {"tras pegar y deshacer", {"&Seleccionar todo", "&Pegar", "&Deshacer"}, false, &kTexto, true, true},
    {"tras pegar y vaciarse el portapapeles", {"&Seleccionar todo", "&Pegar"}, false, &kNada, false, true},
    {"tras cortar, con sólo una imagen", {"&Seleccionar todo", "Cor&tar"}, false, &kImagen, false, true},
    {"tras seleccionar todo y pegar lo mismo", {"&Seleccionar todo", "&Copiar", "&Pegar"}, false, &kTexto, true, false},
    {"tras pegar, en sólo lectura", {"&Seleccionar todo", "&Pegar"}, true, &kTexto, false, false},
};

TEST(MenuEdicion, PegarYDeshacerActivosSoloSiHayTextoQuePegarYAlgoQueDeshacer) {
    for (const Editable& control : kEditables)
        for (const EstadoMenu& caso : kEstadosMenu) {
            SCOPED_TRACE(std::string(control.que) + ": " + caso.que);
            EntornoPruebas::Reiniciar();
            QList<int> teclas;
            QStringList cambios;
            auto f = std::make_unique<TForm>(nullptr);
            f->SetClientWidth(300);
            f->SetClientHeight(200);
            const auto [c, linea] = control.crear(f.get(), teclas, cambios);
            f->Show();
            AtenderEventos();
            if (caso.soloLectura && !dynamic_cast<TEdit*>(c) && !dynamic_cast<TMemo*>(c)) continue;
            Portapapeles() = QStringLiteral("345");
            for (const char* orden : caso.ordenes) OrdenDelMenu(c, orden);
            if (auto* e = dynamic_cast<TEdit*>(c); e && caso.soloLectura) e->SetReadOnly(true);
            if (auto* m = dynamic_cast<TMemo*>(c); m && caso.soloLectura) m->SetReadOnly(true);
            caso.contenido->enDoble(*EntornoPruebas::registro);
            OrdenDelMenu(c, "");
            EXPECT_EQ(Activa("&Pegar"), caso.pegar);
            EXPECT_EQ(Activa("&Deshacer"), caso.deshacer);
            EXPECT_TRUE(EntornoPruebas::registro->Tomar().isEmpty());
        }
}

// Sin texto en el portapapeles, Pegar no cambia nada por ningún camino: ni su tecla, que aquí se traga el manejador,
// ni la orden hecha sobre la línea cuando el portapapeles se vacía con el menú ya abierto (el programa que copió
// termina).
TEST(MenuEdicion, SinTextoEnElPortapapelesPegarNoCambiaNada) {
    for (const Editable& control : kEditables)
        for (const Contenido* contenido : {&kNada, &kImagen}) {
            SCOPED_TRACE(std::string(control.que) + ": " + contenido->que);
            EntornoPruebas::Reiniciar();
            QList<int> teclas;
            QStringList cambios;
            auto f = std::make_unique<TForm>(nullptr);
            f->SetClientWidth(300);
            f->SetClientHeight(200);
            const auto [c, linea] = control.crear(f.get(), teclas, cambios);
            f->Show();
            AtenderEventos();
            OrdenDelMenu(c, "&Seleccionar todo");
            Portapapeles() = QStringLiteral("345");
            EntornoPruebas::registro->conElMenuAbierto = [contenido] { contenido->enDoble(*EntornoPruebas::registro); };
            OrdenDelMenu(c, "&Pegar");
            EntornoPruebas::registro->conElMenuAbierto = nullptr;
            EXPECT_TRUE(Activa("&Pegar"));
            EXPECT_EQ(teclas, QList<int>{22});
            EXPECT_EQ(c->Text(), QStringLiteral("12"));
            EXPECT_EQ(linea->SelLength(), 2);
            EXPECT_EQ(cambios, QStringList());
            EXPECT_TRUE(EntornoPruebas::registro->Tomar().isEmpty());
        }
}

// El portapapeles real de Qt (en el proceso, sin pantalla): nada o una imagen sin texto plano se leen vacíos, así que
// Pegar sale en gris y Ctrl+V no cambia nada; un texto se pega.
TEST(MenuEdicion, ConElPortapapelesDeQtSoloUnTextoSePega) {
    for (const Contenido* contenido : kContenidos) {
        SCOPED_TRACE(contenido->que);
        EntornoPruebas::Reiniciar();
        SO().Instalar(CrearPortapapelesQt());
        auto f = std::make_unique<TForm>(nullptr);
        auto* e = new TEdit(f.get());
        e->SetParent(f.get());
        e->SetText(QStringLiteral("12"));
        f->Show();
        AtenderEventos();
        e->SetFocus();
        contenido->enQt();
        OrdenDelMenu(e, "&Seleccionar todo");
        EXPECT_EQ(Activa("&Pegar"), contenido->hayTexto);
        QKeyEvent v(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QCoreApplication::sendEvent(WidgetQt(e), &v);
        EXPECT_EQ(e->Text(), contenido->hayTexto ? QStringLiteral("7") : QStringLiteral("12"));
        QApplication::clipboard()->clear();
    }
    EntornoPruebas::Reiniciar();
}

// ---- Las ventanas: campos cuyo filtro rechaza las teclas del portapapeles, y una ventana corriente ----

struct Campo {
    const char* que;
    const char* clase;
    int pagina;            // página de PageControl1 (-1: ninguna)
    const char* antes;     // "EditN=texto" tecleado antes en otro campo (o nullptr)
    const char* control;   // el edit, o la rejilla de la celda
    int col, fila;         // la celda (col 0: es un edit)
    const char* boton;     // botón que convierte tras cada cambio (nullptr: la ventana convierte al teclear)
    const char* inicio;    // texto tecleado al empezar
    const char* numero;    // número pegado o tecleado en su lugar
    const char* visto;     // "Control=texto" tras el número
    const char* noNumero;  // texto pegado que no es un número
    const char* reaccion;  // lo que anota la costura tras pegarlo, unido por "\n"
    const char* queda;     // "Control=texto" tras pegarlo
};

const char* const kNoValido = "excepcion | 'abc' is not a valid floating point value.";

const Campo kCampos[] = {
    {"números en letras", "TFormLetras", -1, nullptr, "Edit1", 0, 0, nullptr, "123", "45", "Memo1=cuarenta y cinco",
     "12ab", "", "Memo1=cero"},
    {"unidades gráficas: milímetro", "TFormGraf", -1, nullptr, "Edit4", 0, 0, nullptr, "10", "25,4", "Edit1=1440",
     "abc", kNoValido, "Edit1=566,9291339"},
    {"pies: pulgadas", "TFormPie", -1, nullptr, "Edit3", 0, 0, "BitBtn1", "3", "7", "Edit1=17,78", "abc", kNoValido,
     "Edit1=7,62"},
    {"pulgadas: numerador", "TForm1", -1, nullptr, "Edit2", 0, 0, "BitBtn1", "1", "3", "Edit4=76,2", "abc", "",
     "Edit2=0"},
    {"pulgadas: denominador", "TForm1", -1, "Edit2=3", "Edit3", 0, 0, "BitBtn1", "2", "8", "Edit4=9,525", "abc", "",
     "Edit3=1"},
    {"Andalucía, longitud: metro", "TFormAndalucia", 1, nullptr, "Edit6", 0, 0, nullptr, "2", "5", "Edit7=500", "abc",
     kNoValido, "Edit7=200"},
    {"Andalucía, longitud: celda de la vara de Almería", "TFormAndalucia", 1, nullptr, "StringGrid6", 2, 1, nullptr,
     "2", "5", "Edit6=4,165", "abc", kNoValido, "Edit6=1,666"},
    // Ventana corriente: su filtro deja pasar Ctrl+V y un texto que no es número se ignora en silencio.
    {"volumen: pulgada cúbica", "TFormVol", -1, nullptr, "Edit4", 0, 0, nullptr, "1", "2", "Edit2=32,774128", "abc", "",
     "Edit2=16,387064"},
};

class MenuCampos : public PruebaVentana {
protected:
    const Campo* c = nullptr;

    TControl* Control(const char* nombre) const {
        return dynamic_cast<TControl*>(f->FindComponent(QString::fromUtf8(nombre)));
    }
    TStringGrid* Rejilla() const { return c->col ? static_cast<TStringGrid*>(Control(c->control)) : nullptr; }
    TCustomEdit* Linea() const {
        return Rejilla() ? Rejilla()->InplaceEditor() : static_cast<TCustomEdit*>(Control(c->control));
    }
    void EnfocarCampo() {
        if (TStringGrid* g = Rejilla()) {
            g->SetFocus();
            g->SetCol(c->col);
            g->SetRow(c->fila);
        } else {
            Linea()->SetFocus();
        }
    }
    void Convertir() {
        if (!c->boton) return;
        Pulsar(Control(c->boton));
        EnfocarCampo();
    }
    void TodoYTeclear(const char* s) {
        Linea()->SelectAll();
        Teclear(QString::fromUtf8(s));
    }
    // Abre la ventana del campo con el texto de inicio tecleado (y convertido).
    void AbrirCampo(const Campo& campo) {
        c = &campo;
        Abrir<TForm>(campo.clase);
        if (campo.pagina >= 0)
            static_cast<TPageControl*>(f->FindComponent(QStringLiteral("PageControl1")))->Elegir(campo.pagina);
        if (campo.antes) {
            const QStringList a = QString::fromUtf8(campo.antes).split(QLatin1Char('='));
            Escribir(static_cast<TWinControl*>(Control(a[0].toUtf8().constData())), a[1]);
        }
        EnfocarCampo();
        TodoYTeclear(campo.inicio);
        Convertir();
        Registro();
    }
    void Menu(const char* orden) { OrdenDelMenu(Linea(), orden); }
    std::string Texto(const char* controlYTexto) const {
        const QString nombre = QString::fromUtf8(controlYTexto).section(QLatin1Char('='), 0, 0);
        return S(nombre + QLatin1Char('=') + Control(nombre.toUtf8().constData())->Text());
    }
    // Lo que la ventana muestra: el texto de cada edit y memo, cada celda y cada regla.
    QStringList Foto() const {
        QStringList r;
        for (int i = 0; i < f->ComponentCount(); ++i) {
            TComponent* x = f->Components(i);
            if (auto* g = dynamic_cast<TStringGrid*>(x)) {
                for (int col = 0; col < g->ColCount(); ++col)
                    for (int fila = 0; fila < g->RowCount(); ++fila)
                        r << QStringLiteral("%1:%2:%3=%4").arg(x->Name).arg(col).arg(fila).arg(g->Cells[col][fila]);
            } else if (dynamic_cast<TCustomEdit*>(x) || dynamic_cast<TMemo*>(x)) {
                r << x->Name + QLatin1Char('=') + static_cast<TControl*>(x)->Text();
            } else if (auto* t = dynamic_cast<TTrackBar*>(x)) {
                r << x->Name + QLatin1Char('=') + QString::number(t->Position());
            }
        }
        return r;
    }
};

// Con "12" tecleado y seleccionado, sin texto en el portapapeles: Pegar sale en gris, y ni Ctrl+V ni la orden (con el
// portapapeles vaciado mientras el menú está abierto) cambian nada en la ventana. Al abrirla, Deshacer sale en gris.
TEST_F(MenuCampos, SinTextoEnElPortapapelesPegarNoCambiaLaVentana) {
    const Campo kVentanas[] = {
        {"masa: kilogramo", "TFormMasa", -1, nullptr, "Edit2", 0, 0, nullptr, "12", nullptr, "Edit3=12000", nullptr,
         nullptr, nullptr},
        {"números en letras", "TFormLetras", -1, nullptr, "Edit1", 0, 0, nullptr, "12", nullptr, "Memo1=doce", nullptr,
         nullptr, nullptr},
    };
    for (const Campo& campo : kVentanas) {
        // Recién abierta la ventana, tampoco hay nada que deshacer.
        c = &campo;
        Abrir<TForm>(campo.clase);
        EnfocarCampo();
        Menu("");
        EXPECT_FALSE(Activa("&Deshacer"));
        for (const Contenido* contenido : {&kNada, &kImagen})
            for (const char* camino : {"Ctrl+V", "menú", "menú vaciado al abrirlo"}) {
                SCOPED_TRACE(std::string(campo.que) + ": " + contenido->que + ", " + camino);
                AbrirCampo(campo);
                Linea()->SelectAll();
                const QStringList antes = Foto();
                EXPECT_EQ(Texto(campo.visto), campo.visto);
                if (std::string(camino) == "Ctrl+V") {
                    contenido->enDoble(*EntornoPruebas::registro);
                    Tecla(Qt::Key_V, Qt::ControlModifier);
                } else if (std::string(camino) == "menú") {
                    contenido->enDoble(*EntornoPruebas::registro);
                    Menu("&Pegar");
                    EXPECT_FALSE(Activa("&Pegar"));
                } else {
                    Portapapeles() = QStringLiteral("345");
                    EntornoPruebas::registro->conElMenuAbierto = [contenido] {
                        contenido->enDoble(*EntornoPruebas::registro);
                    };
                    Menu("&Pegar");
                    EntornoPruebas::registro->conElMenuAbierto = nullptr;
                    EXPECT_TRUE(Activa("&Pegar"));
                }
                EXPECT_EQ(S(Linea()->Text()), "12");
                EXPECT_EQ(Linea()->SelLength(), 2);
                EXPECT_EQ(Foto(), antes);
                EXPECT_TRUE(Registro().isEmpty());
            }
    }
}

// Copiar y Seleccionar todo; Pegar, Deshacer, Cortar y Eliminar frente a teclear lo mismo tras el mismo comienzo:
// la ventana entera igual; un texto pegado que no es número tiene la reacción del campo.
TEST_F(MenuCampos, CadaOrdenHaceLoQueDiceYUnCambioSeVeComoTecleado) {
    for (const Campo& campo : kCampos) {
        SCOPED_TRACE(campo.que);
        AbrirCampo(campo);
        const QStringList abierta = Foto();
        Portapapeles() = QStringLiteral("viejo");
        Menu("&Seleccionar todo");
        EXPECT_EQ(Linea()->SelLength(), Linea()->Text().size());
        Menu("&Copiar");
        EXPECT_EQ(S(Portapapeles()), campo.inicio);
        // Ni Copiar ni Seleccionar todo cambian nada en la ventana (ni la regla de las unidades gráficas).
        EXPECT_EQ(Foto(), abierta);

        // Pegar y Deshacer.
        Portapapeles() = QString::fromUtf8(campo.numero);
        Menu("&Pegar");
        EXPECT_EQ(S(Linea()->Text()), campo.numero);
        Convertir();
        EXPECT_EQ(Texto(campo.visto), campo.visto);
        const QStringList pegado = Foto();
        Menu("&Deshacer");
        EXPECT_EQ(S(Linea()->Text()), campo.inicio);
        Convertir();
        const QStringList deshecho = Foto();
        AbrirCampo(campo);
        TodoYTeclear(campo.numero);
        Convertir();
        EXPECT_EQ(Foto(), pegado);
        TodoYTeclear(campo.inicio);
        Convertir();
        EXPECT_EQ(Foto(), deshecho);

        // Cortar y Eliminar, frente a Retroceso y Supr.
        for (const char* orden : {"Cor&tar", "&Eliminar"}) {
            SCOPED_TRACE(orden);
            AbrirCampo(campo);
            Portapapeles() = QStringLiteral("viejo");
            Menu("&Seleccionar todo");
            Menu(orden);
            EXPECT_EQ(Linea()->Text(), QString());
            EXPECT_EQ(S(Portapapeles()), orden[0] == 'C' ? campo.inicio : "viejo");
            Convertir();
            const QStringList borrado = Foto();
            AbrirCampo(campo);
            Linea()->SelectAll();
            if (orden[0] == 'C')
                Retroceso();
            else
                Supr();
            Convertir();
            EXPECT_EQ(Foto(), borrado);
        }
        EXPECT_TRUE(Registro().isEmpty());

        // Un texto que no es número.
        AbrirCampo(campo);
        Portapapeles() = QString::fromUtf8(campo.noNumero);
        Menu("&Seleccionar todo");
        Menu("&Pegar");
        EXPECT_EQ(S(Linea()->Text()), campo.noNumero);
        Convertir();
        EXPECT_EQ(S(Registro().join(QLatin1Char('\n'))), campo.reaccion);
        EXPECT_EQ(Texto(campo.queda), campo.queda);
    }
}

// Un pegado más largo que MaxLength (18 cifras en los números en letras) no entra: cortado sería otro número.
// Tecleado, se corta en la cifra 18 como siempre.
TEST_F(MenuCampos, UnPegadoQueNoCabeEnteroNoEntra) {
    const char* largo = "1234567890123456789012";
    AbrirCampo(kCampos[0]);
    const QStringList abierta = Foto();
    Portapapeles() = QString::fromUtf8(largo);
    Menu("&Seleccionar todo");
    Menu("&Pegar");
    EXPECT_EQ(S(Linea()->Text()), "123");
    EXPECT_EQ(Foto(), abierta);
    AbrirCampo(kCampos[0]);
    TodoYTeclear(largo);
    EXPECT_EQ(S(Linea()->Text()), "123456789012345678");
}

// En una ventana corriente el Pegar del menú sigue siendo la tecla Ctrl+V: la ve el manejador y pega una vez.
TEST_F(MenuCampos, EnUnaVentanaCorrienteElPegarDelMenuEsCtrlV) {
    const Campo& volumen = kCampos[std::size(kCampos) - 1];
    for (const char* texto : {"2", "abc"}) {
        SCOPED_TRACE(texto);
        AbrirCampo(volumen);
        QList<int> teclas;
        const TKeyPressEvent filtro = Linea()->OnKeyPress;
        Linea()->OnKeyPress = [&teclas, filtro](TObject* s, WideChar& k) {
            teclas << int(k);
            filtro(s, k);
        };
        Portapapeles() = QString::fromUtf8(texto);
        Linea()->SelectAll();
        Menu("&Pegar");
        EXPECT_EQ(teclas, QList<int>{22});
        const QStringList porMenu = Foto();
        const QStringList registro = Registro();
        AbrirCampo(volumen);
        Pegar(QString::fromUtf8(texto));
        EXPECT_EQ(Foto(), porMenu);
        EXPECT_EQ(Registro(), registro);
    }
}

}  // namespace

// ---- Lo que el menú pega en un campo cuyo filtro de teclas lo rechazaría se lee como lo lee su ventana ----

namespace {

struct CampoFiltrado {
    const char* que;
    const char* clase;
    int pagina;           // página de PageControl1 (-1: ninguna)
    const char* antes;    // "EditN=texto|..." tecleado antes en otros edits (o nullptr)
    const char* control;  // el edit, o la rejilla de la celda
    int col, fila;        // la celda (col 0: es un edit)
    const char* inicio;   // texto tecleado en el campo antes de pegar (o nullptr)
    const char* boton;    // botón que se pulsa tras pegar (nullptr: la ventana convierte al cambiar el texto)
};

const CampoFiltrado kPieNumerador{
    "pies: numerador, ' a cm", "TFormPie", -1, "Edit5=4", "Edit4", 0, 0, nullptr, "BitBtn1"};
const CampoFiltrado kPieNumeradorAnt{"pies: numerador, Ant", "TFormPie", -1, "Edit5=4", "Edit4", 0, 0, nullptr,
                                     "SpeedButton1"};
const CampoFiltrado kPieDenominador{
    "pies: denominador, ' a cm", "TFormPie", -1, "Edit4=1", "Edit5", 0, 0, nullptr, "BitBtn1"};
const CampoFiltrado kPiePulgadas{"pies: pulgadas, ' a cm", "TFormPie", -1, nullptr, "Edit3", 0, 0, nullptr, "BitBtn1"};
const CampoFiltrado kPiePulgadasSig{"pies: pulgadas, Sig", "TFormPie", -1, nullptr, "Edit3", 0, 0, nullptr,
                                    "SpeedButton2"};
const CampoFiltrado kPulgNumerador{
    "pulgadas: numerador, a mm", "TForm1", -1, "Edit1=1|Edit3=4", "Edit2", 0, 0, nullptr, "BitBtn1"};
const CampoFiltrado kPulgNumeradorSig{
    "pulgadas: numerador, Sig", "TForm1", -1, "Edit1=1|Edit3=4", "Edit2", 0, 0, nullptr, "SpeedButton2"};
const CampoFiltrado kPulgDenominador{
    "pulgadas: denominador, a mm", "TForm1", -1, "Edit1=1|Edit2=1", "Edit3", 0, 0, nullptr, "BitBtn1"};
const CampoFiltrado kLetras{"números en letras", "TFormLetras", -1, nullptr, "Edit1", 0, 0, "123", nullptr};
const CampoFiltrado kGraf{"unidades gráficas: milímetro", "TFormGraf", -1, nullptr, "Edit4", 0, 0, "10", nullptr};
// Sin filtro de teclas, pero con su lectura de enteros y su largo máximo: el arábigo de los romanos (18) y la base
// de numeración (2), con 255 en el edit de la derecha.
const CampoFiltrado kRomanos{"romanos: arábigo", "TFormRomanos", -1, nullptr, "Edit1", 0, 0, "12", nullptr};
const CampoFiltrado kBase{
    "base de numeración: base", "TFormBase", -1, "Edit2=255", "ComboBox1", 0, 0, nullptr, nullptr};
const CampoFiltrado kAndaluciaMetro{
    "Andalucía, longitud: metro", "TFormAndalucia", 1, nullptr, "Edit6", 0, 0, "2", nullptr};
const CampoFiltrado kAndaluciaCelda{"Andalucía, longitud: celda de la vara de Almería",
                                    "TFormAndalucia",
                                    1,
                                    nullptr,
                                    "StringGrid6",
                                    2,
                                    1,
                                    "2",
                                    nullptr};

struct Pegado {
    const CampoFiltrado* campo;
    const char* texto;     // lo pegado ("": el campo vaciado con Eliminar sobre todo su texto)
    const char* reaccion;  // lo que anota la costura, unido por "\n"
    const char* queda;     // "Control=texto|..." (una celda: "Rejilla:col:fila=texto")
};

const char* const k20 = "99999999999999999999";
const char* const kSinCambio = "";
const char* const kNo0x10 = "excepcion | '0x10' is not a valid floating point value.";

// Pies: fracción 0/1 al abrir. Numerador y denominador son enteros sin signo de 32 bits: lo que no es uno cuenta
// como 0 y 1; las pulgadas enteras, un número real al convertir y un entero de 64 bits en un paso.
// Pulgadas: un numerador que no es mayor que 0 cuenta como el "0" que se escribe.
const Pegado kPegados[] = {
    {&kPieNumerador, "-3", kSinCambio, "Edit1=0|Edit2=0|Edit3=0|Edit4=-3|Edit5=4"},
    {&kPieNumerador, "+3", kSinCambio, "Edit1=1,905|Edit2=0|Edit3=0|Edit4=+3|Edit5=4"},
    {&kPieNumerador, " 7", kSinCambio, "Edit1=4,445|Edit2=0|Edit3=0|Edit4= 7|Edit5=4"},
    {&kPieNumerador, k20, kSinCambio, "Edit1=0|Edit2=0|Edit3=0|Edit4=99999999999999999999|Edit5=4"},
    {&kPieNumerador, "1e5", kSinCambio, "Edit1=0|Edit2=0|Edit3=0|Edit4=1e5|Edit5=4"},
    {&kPieNumerador, "0x10", kSinCambio, "Edit1=0|Edit2=0|Edit3=0|Edit4=0x10|Edit5=4"},
    {&kPieNumerador, "", kSinCambio, "Edit1=0|Edit2=0|Edit3=0|Edit4=0|Edit5=4"},

    {&kPieNumeradorAnt, "-3", kSinCambio, "Edit1=0|Edit2=0|Edit3=0|Edit4=0|Edit5=1"},
    {&kPieNumeradorAnt, "+3", kSinCambio, "Edit1=1,8653|Edit2=0|Edit3=0|Edit4=47|Edit5=64"},
    {&kPieNumeradorAnt, " 7", kSinCambio, "Edit1=4,4053|Edit2=0|Edit3=1|Edit4=47|Edit5=64"},
    {&kPieNumeradorAnt, k20, kSinCambio, "Edit1=0|Edit2=0|Edit3=0|Edit4=0|Edit5=1"},
    {&kPieNumeradorAnt, "1e5", kSinCambio, "Edit1=0|Edit2=0|Edit3=0|Edit4=0|Edit5=1"},
    {&kPieNumeradorAnt, "0x10", kSinCambio, "Edit1=0|Edit2=0|Edit3=0|Edit4=0|Edit5=1"},
    {&kPieNumeradorAnt, "", kSinCambio, "Edit1=0|Edit2=0|Edit3=0|Edit4=0|Edit5=1"},

    {&kPieDenominador, "-3", kSinCambio, "Edit1=2,54|Edit2=0|Edit3=0|Edit4=1|Edit5=-3"},
    {&kPieDenominador, "-4", kSinCambio, "Edit1=2,54|Edit2=0|Edit3=0|Edit4=1|Edit5=-4"},
    {&kPieDenominador, "+3", kSinCambio, "Edit1=0,8467|Edit2=0|Edit3=0|Edit4=1|Edit5=+3"},
    {&kPieDenominador, " 7", kSinCambio, "Edit1=0,3629|Edit2=0|Edit3=0|Edit4=1|Edit5= 7"},
    {&kPieDenominador, k20, kSinCambio, "Edit1=2,54|Edit2=0|Edit3=0|Edit4=1|Edit5=99999999999999999999"},
    {&kPieDenominador, "1e5", kSinCambio, "Edit1=2,54|Edit2=0|Edit3=0|Edit4=1|Edit5=1e5"},
    {&kPieDenominador, "0x10", kSinCambio, "Edit1=2,54|Edit2=0|Edit3=0|Edit4=1|Edit5=0x10"},
    {&kPieDenominador, "", kSinCambio, "Edit1=2,54|Edit2=0|Edit3=0|Edit4=1|Edit5=1"},

    {&kPiePulgadas, "-3", kSinCambio, "Edit1=-7,62|Edit2=0|Edit3=-3|Edit4=0|Edit5=1"},
    {&kPiePulgadas, "+3", kSinCambio, "Edit1=7,62|Edit2=0|Edit3=+3|Edit4=0|Edit5=1"},
    {&kPiePulgadas, " 7", kSinCambio, "Edit1=17,78|Edit2=0|Edit3= 7|Edit4=0|Edit5=1"},
    {&kPiePulgadas, k20, kSinCambio, "Edit1=2,54E20|Edit2=0|Edit3=99999999999999999999|Edit4=0|Edit5=1"},
    {&kPiePulgadas, "1e5", kSinCambio, "Edit1=254000|Edit2=0|Edit3=1e5|Edit4=0|Edit5=1"},
    {&kPiePulgadas, "0x10", kNo0x10, "Edit1=0|Edit2=0|Edit3=0x10|Edit4=0|Edit5=1"},
    {&kPiePulgadas, "", kSinCambio, "Edit1=0|Edit2=0|Edit3=0|Edit4=0|Edit5=1"},

    {&kPiePulgadasSig, "-3", kSinCambio, "Edit1=0|Edit2=0|Edit3=0|Edit4=0|Edit5=1"},
    {&kPiePulgadasSig, "+3", kSinCambio, "Edit1=7,6597|Edit2=0|Edit3=3|Edit4=1|Edit5=64"},
    {&kPiePulgadasSig, " 7", kSinCambio, "Edit1=17,8197|Edit2=0|Edit3=7|Edit4=1|Edit5=64"},
    {&kPiePulgadasSig, k20, kSinCambio, "Edit1=0,0397|Edit2=0|Edit3=0|Edit4=1|Edit5=64"},
    {&kPiePulgadasSig, "1e5", kSinCambio, "Edit1=0,0397|Edit2=0|Edit3=0|Edit4=1|Edit5=64"},
    {&kPiePulgadasSig, "0x10", kSinCambio, "Edit1=0,0397|Edit2=0|Edit3=0|Edit4=1|Edit5=64"},
    {&kPiePulgadasSig, "", kSinCambio, "Edit1=0,0397|Edit2=0|Edit3=0|Edit4=1|Edit5=64"},

    {&kPulgNumerador, "-3", kSinCambio, "Edit1=1|Edit2=0|Edit3=4|Edit4=25,4"},
    {&kPulgNumerador, "+3", kSinCambio, "Edit1=1|Edit2=+3|Edit3=4|Edit4=44,45"},
    {&kPulgNumerador, " 7", kSinCambio, "Edit1=1|Edit2= 7|Edit3=4|Edit4=69,85"},
    {&kPulgNumerador, k20, kSinCambio, "Edit1=1|Edit2=0|Edit3=4|Edit4=25,4"},
    {&kPulgNumerador, "1e5", kSinCambio, "Edit1=1|Edit2=0|Edit3=4|Edit4=25,4"},
    {&kPulgNumerador, "0x10", kSinCambio, "Edit1=1|Edit2=0|Edit3=4|Edit4=25,4"},
    {&kPulgNumerador, "", kSinCambio, "Edit1=1|Edit2=0|Edit3=4|Edit4=25,4"},

    {&kPulgNumeradorSig, "-3", kSinCambio, "Edit1=1|Edit2=1|Edit3=64|Edit4=25,7969"},
    {&kPulgNumeradorSig, "+3", kSinCambio, "Edit1=1|Edit2=49|Edit3=64|Edit4=44,8469"},
    {&kPulgNumeradorSig, " 7", kSinCambio, "Edit1=2|Edit2=49|Edit3=64|Edit4=70,2469"},
    {&kPulgNumeradorSig, k20, kSinCambio, "Edit1=1|Edit2=1|Edit3=64|Edit4=25,7969"},
    {&kPulgNumeradorSig, "1e5", kSinCambio, "Edit1=1|Edit2=1|Edit3=64|Edit4=25,7969"},
    {&kPulgNumeradorSig, "0x10", kSinCambio, "Edit1=1|Edit2=1|Edit3=64|Edit4=25,7969"},
    {&kPulgNumeradorSig, "", kSinCambio, "Edit1=1|Edit2=1|Edit3=64|Edit4=25,7969"},

    {&kPulgDenominador, "-3", kSinCambio, "Edit1=1|Edit2=1|Edit3=1|Edit4=0"},
    {&kPulgDenominador, "+3", kSinCambio, "Edit1=1|Edit2=1|Edit3=+3|Edit4=33,8667"},
    {&kPulgDenominador, " 7", kSinCambio, "Edit1=1|Edit2=1|Edit3= 7|Edit4=29,0286"},
    {&kPulgDenominador, k20, kSinCambio, "Edit1=1|Edit2=1|Edit3=1|Edit4=50,8"},
    {&kPulgDenominador, "1e5", kSinCambio, "Edit1=1|Edit2=1|Edit3=1|Edit4=50,8"},
    {&kPulgDenominador, "0x10", kSinCambio, "Edit1=1|Edit2=1|Edit3=1|Edit4=50,8"},
    {&kPulgDenominador, "", kSinCambio, "Edit1=1|Edit2=1|Edit3=1|Edit4=50,8"},

    // Un número con signo dice "menos"; 20 cifras no caben en las 18 del campo y el pegado no entra.
    {&kLetras, "-3", kSinCambio, "Edit1=-3|Memo1=menos tres"},
    {&kLetras, "+3", kSinCambio, "Edit1=+3|Memo1=tres"},
    {&kLetras, " 7", kSinCambio, "Edit1= 7|Memo1=siete"},
    {&kLetras, k20, kSinCambio, "Edit1=123|Memo1=ciento veintitrés"},
    {&kLetras, "1e5", kSinCambio, "Edit1=1e5|Memo1=cero"},
    {&kLetras, "0x10", kSinCambio, "Edit1=0x10|Memo1=cero"},
    {&kLetras, "", kSinCambio, "Edit1=|Memo1="},

    {&kGraf, "-3", kSinCambio,
     "Edit1=-170,0787402|Edit2=-8,504|Edit3=-1,417|Edit4=-3|Edit5=-0,3|Edit6=-0,118|Edit7=-11,339"},
    {&kGraf, "+3", kSinCambio, "Edit1=170,0787402|Edit2=8,504|Edit3=1,417|Edit4=+3|Edit5=0,3|Edit6=0,118|Edit7=11,339"},
    {&kGraf, " 7", kSinCambio,
     "Edit1=396,8503937|Edit2=19,843|Edit3=3,307|Edit4= 7|Edit5=0,7|Edit6=0,276|Edit7=26,457"},
    {&kGraf, k20, kSinCambio,
     "Edit1=5,66929133858268E21|Edit2=2,83464566929134E20|Edit3=4,7244094488189E19|Edit4=99999999999999999999|"
     "Edit5=1E19|Edit6=3,93700787401575E18|Edit7=3,77952755905512E20"},
    {&kGraf, "1e5", kSinCambio,
     "Edit1=5669291,3385827|Edit2=283464,567|Edit3=47244,094|Edit4=1e5|Edit5=10000|Edit6=3937,008|Edit7=377952,756"},
    {&kGraf, "0x10", kNo0x10, "Edit1=566,9291339|Edit2=28,346|Edit3=4,724|Edit4=0x10|Edit5=1|Edit6=0,394|Edit7=37,795"},
    {&kGraf, "", kSinCambio, "Edit1=566,9291339|Edit2=28,346|Edit3=4,724|Edit4=|Edit5=1|Edit6=0,394|Edit7=37,795"},

    {&kRomanos, "-3", "caja | Números romanos | Lo siento, sólo sé contar hasta 3999999999 | informacion",
     "Edit1=-3|Edit2="},
    {&kRomanos, "+3", kSinCambio, "Edit1=+3|Edit2=III"},
    {&kRomanos, " 7", kSinCambio, "Edit1= 7|Edit2=VII"},
    {&kRomanos, k20, kSinCambio, "Edit1=12|Edit2=XII"},
    {&kRomanos, "1e5", kSinCambio, "Edit1=1e5|Edit2="},
    {&kRomanos, "0x10", kSinCambio, "Edit1=0x10|Edit2="},
    {&kRomanos, "", kSinCambio, "Edit1=|Edit2="},

    // Una base fuera de 2 a 36 deja el número vacío; lo que no cabe en dos caracteres no entra.
    {&kBase, "-3", kSinCambio, "ComboBox1=-3|Edit1=|Edit2=255"},
    {&kBase, "+3", kSinCambio, "ComboBox1=+3|Edit1=100110|Edit2=255"},
    {&kBase, " 7", kSinCambio, "ComboBox1= 7|Edit1=513|Edit2=255"},
    {&kBase, k20, kSinCambio, "ComboBox1=10|Edit1=255|Edit2=255"},
    {&kBase, "1e5", kSinCambio, "ComboBox1=10|Edit1=255|Edit2=255"},
    {&kBase, "0x10", kSinCambio, "ComboBox1=10|Edit1=255|Edit2=255"},
    {&kBase, "", kSinCambio, "ComboBox1=|Edit1=255|Edit2=255"},

    // Metro: las otras dos unidades, la vara de Almería y el punto de Sevilla.
    {&kAndaluciaMetro, "-3", kSinCambio,
     "Edit6=-3|Edit7=-300|Edit8=-3000|StringGrid6:2:1=-3,601441|StringGrid6:6:8=-18604,98502"},
    {&kAndaluciaMetro, "+3", kSinCambio,
     "Edit6=+3|Edit7=300|Edit8=3000|StringGrid6:2:1=3,601441|StringGrid6:6:8=18604,98502"},
    {&kAndaluciaMetro, " 7", kSinCambio,
     "Edit6= 7|Edit7=700|Edit8=7000|StringGrid6:2:1=8,403361|StringGrid6:6:8=43411,6317"},
    {&kAndaluciaMetro, k20, kSinCambio,
     "Edit6=99999999999999999999|Edit7=1,0000E+22|Edit8=1,0000E+23|StringGrid6:2:1=1,2005E+20|"
     "StringGrid6:6:8=6,2017E+23"},
    {&kAndaluciaMetro, "1e5", kSinCambio,
     "Edit6=1e5|Edit7=1,0000E+07|Edit8=1,0000E+08|StringGrid6:2:1=120048,019208|StringGrid6:6:8=6,2017E+08"},
    {&kAndaluciaMetro, "0x10", kNo0x10,
     "Edit6=0x10|Edit7=200|Edit8=2000|StringGrid6:2:1=2,40096|StringGrid6:6:8=12403,32334"},
    {&kAndaluciaMetro, "", kSinCambio,
     "Edit6=|Edit7=200|Edit8=2000|StringGrid6:2:1=2,40096|StringGrid6:6:8=12403,32334"},

    // Vara de Almería: el metro, las otras dos unidades, la toesa de Almería y el punto de Sevilla.
    {&kAndaluciaCelda, "-3", kSinCambio,
     "StringGrid6:2:1=-3|Edit6=-2,499000E+00|Edit7=-249,9|Edit8=-2499|StringGrid6:1:1=-1,5|"
     "StringGrid6:6:8=-15497,95252"},
    {&kAndaluciaCelda, "+3", kSinCambio,
     "StringGrid6:2:1=+3|Edit6=2,499|Edit7=249,9|Edit8=2499|StringGrid6:1:1=1,5|StringGrid6:6:8=15497,95252"},
    {&kAndaluciaCelda, " 7", kSinCambio,
     "StringGrid6:2:1= 7|Edit6=5,831|Edit7=583,1|Edit8=5831|StringGrid6:1:1=3,5|StringGrid6:6:8=36161,88921"},
    {&kAndaluciaCelda, k20, kSinCambio,
     "StringGrid6:2:1=99999999999999999999|Edit6=8,330000E+19|Edit7=8,3300E+21|Edit8=8,3300E+22|"
     "StringGrid6:1:1=5,0000E+19|StringGrid6:6:8=5,1660E+23"},
    {&kAndaluciaCelda, "1e5", kSinCambio,
     "StringGrid6:2:1=1e5|Edit6=83300|Edit7=8,3300E+06|Edit8=8,3300E+07|StringGrid6:1:1=50000|"
     "StringGrid6:6:8=5,1660E+08"},
    {&kAndaluciaCelda, "0x10", kNo0x10,
     "StringGrid6:2:1=0x10|Edit6=1,666|Edit7=166,6|Edit8=1666|StringGrid6:1:1=1|StringGrid6:6:8=10331,96835"},
    {&kAndaluciaCelda, "", kSinCambio,
     "StringGrid6:2:1=|Edit6=1,666|Edit7=166,6|Edit8=1666|StringGrid6:1:1=1|StringGrid6:6:8=10331,96835"},
};

class PegadoFiltrado : public PruebaVentana {
protected:
    TControl* Control(const QString& nombre) const { return dynamic_cast<TControl*>(f->FindComponent(nombre)); }
    // El texto de un control, o de una celda ("Rejilla:col:fila").
    QString Texto(const QString& nombre) const {
        const QStringList p = nombre.split(QLatin1Char(':'));
        if (p.size() == 3) return static_cast<TStringGrid*>(Control(p[0]))->Cells[p[1].toInt()][p[2].toInt()];
        return Control(nombre)->Text();
    }
    // Enfoca el campo y devuelve el control de su línea (un edit, una lista desplegable o el editor de la celda).
    TWinControl* Enfocar(const CampoFiltrado& c) {
        TControl* x = Control(QString::fromUtf8(c.control));
        if (c.col == 0) {
            static_cast<TWinControl*>(x)->SetFocus();
            return static_cast<TWinControl*>(x);
        }
        auto* g = static_cast<TStringGrid*>(x);
        g->SetFocus();
        g->SetCol(c.col);
        g->SetRow(c.fila);
        return g->InplaceEditor();
    }
};

TEST_F(PegadoFiltrado, CadaCampoLeeLoPegadoComoSuVentana) {
    for (const Pegado& p : kPegados) {
        const CampoFiltrado& c = *p.campo;
        SCOPED_TRACE(std::string(c.que) + " <- \"" + p.texto + "\"");
        Abrir<TForm>(c.clase);
        if (c.pagina >= 0)
            static_cast<TPageControl*>(f->FindComponent(QStringLiteral("PageControl1")))->Elegir(c.pagina);
        if (c.antes)
            for (const QString& a : QString::fromUtf8(c.antes).split(QLatin1Char('|')))
                Escribir(static_cast<TWinControl*>(Control(a.section(QLatin1Char('='), 0, 0))),
                         a.section(QLatin1Char('='), 1));
        TWinControl* linea = Enfocar(c);
        if (c.inicio) {
            dynamic_cast<LineaEditable*>(linea)->SelectAll();
            Teclear(QString::fromUtf8(c.inicio));
        }
        Registro();

        // Como una persona: botón derecho en el campo, Seleccionar todo y Pegar (o Eliminar, para el texto vacío).
        Portapapeles() = QString::fromUtf8(p.texto);
        OrdenDelMenu(linea, "&Seleccionar todo");
        OrdenDelMenu(linea, *p.texto ? "&Pegar" : "&Eliminar");
        if (c.boton) Pulsar(Control(QString::fromUtf8(c.boton)));

        EXPECT_EQ(S(Registro().join(QLatin1Char('\n'))), p.reaccion);
        QStringList visto;
        for (const QString& q : QString::fromUtf8(p.queda).split(QLatin1Char('|'))) {
            const QString nombre = q.section(QLatin1Char('='), 0, 0);
            visto << nombre + QLatin1Char('=') + Texto(nombre);
        }
        EXPECT_EQ(S(visto.join(QLatin1Char('|'))), p.queda);
    }
}

}  // namespace
