// En un servidor X de verdad (tests/x11/en-pantalla-propia.sh), lo que el gestor de ventanas lee de las ventanas:
// sólo la principal pide entrada en la barra de tareas (las demás ventanas, los diálogos de Qt y las cajas llevan
// _NET_WM_STATE_SKIP_TASKBAR, sin perder el estado que pone Qt), y todas llevan el icono del programa (_NET_WM_ICON)
// salvo la que trae uno propio.
#include "Arranque.h"
#include "Forms.h"
#include "Formularios.h"
#include "Menus.h"
#include "Sistema.h"
#include "qt/Puente.h"
#include "shell/UnidadPersonalizar.h"
#include "shell/UnidadPresentacion.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <vector>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* Conexion() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atomo(const char* nombre) {
    xcb_connection_t* c = Conexion();
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(nombre)), nombre), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// Los primeros 'largo' valores de 32 bits de una propiedad de la ventana (menos si no tiene tantos).
std::vector<uint32_t> PropiedadX11(QWidget* w, const char* nombre, xcb_atom_t tipo, uint32_t largo) {
    xcb_connection_t* c = Conexion();
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, xcb_window_t(w->winId()), Atomo(nombre), tipo, 0, largo), nullptr);
    std::vector<uint32_t> valores;
    if (r) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r));
        valores.assign(v, v + xcb_get_property_value_length(r) / 4);
    }
    std::free(r);
    return valores;
}

// Los nombres de los átomos de _NET_WM_STATE de la ventana, en su orden.
QStringList EstadoX11(QWidget* w) {
    xcb_connection_t* c = Conexion();
    QStringList nombres;
    for (const uint32_t atomo : PropiedadX11(w, "_NET_WM_STATE", XCB_ATOM_ATOM, 1024)) {
        xcb_get_atom_name_reply_t* n = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atomo), nullptr);
        if (n) nombres << QString::fromLatin1(xcb_get_atom_name_name(n), xcb_get_atom_name_name_length(n));
        std::free(n);
    }
    return nombres;
}

void Atender() {
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
}

// Lo que el gestor de ventanas lee de una ventana: su estado y su icono entero (todas sus imágenes, con su tamaño).
struct Vista {
    QStringList estado;
    std::vector<uint32_t> icono;
};

Vista Leer(QWidget* w) { return {EstadoX11(w), PropiedadX11(w, "_NET_WM_ICON", XCB_ATOM_CARDINAL, 1 << 16)}; }

// El tamaño de la primera imagen de un icono leído (0 x 0 si no tiene).
QSize Tamano(const std::vector<uint32_t>& icono) {
    return icono.size() >= 2 ? QSize(int(icono[0]), int(icono[1])) : QSize();
}

// Pulsa el primer botón visible con texto de la ventana (el único de una caja de Aceptar).
void PulsarPrimerBoton(QWidget* w) {
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->isVisible() && !b->text().isEmpty()) {
            b->click();
            return;
        }
}

// Cuando se abra la próxima ventana modal (dentro de lo que se haga después), la lee con el nombre dado y hace con
// ella lo que diga 'seguir', que debe cerrarla.
void AlAbrirse(std::map<QString, Vista>& vistas, const QString& nombre, std::function<void(QWidget*)> seguir) {
    QTimer::singleShot(100, qApp, [&vistas, nombre, seguir = std::move(seguir)] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        vistas[nombre] = Leer(w);
        seguir(w);
    });
}

// Sólo la principal va en la barra de tareas: las ventanas de la capa, los diálogos de Qt que abren (imprimir, sus
// propiedades, guardar y su pregunta de sobrescribir) y las cajas, con dueña o sin ella, piden no ir, con el estado
// modal que pone Qt. Todas llevan el icono del programa salvo la página, que trae el suyo en su definición.
TEST(VentanasX11, SoloLaPrincipalVaEnLaBarraDeTareasYTodasLlevanElIconoDelPrograma) {
    int argc = 1;
    char nombre[] = "prueba_ventanas_x11";
    char* argv[] = {nombre, nullptr};
    ArranqueQt qt(argc, argv);
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // El diálogo de guardar de la página se abre en la carpeta personal, con el nombre de un archivo que ya está.
    QTemporaryDir casa;
    ASSERT_TRUE(casa.isValid());
    const QByteArray casaAntes = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(casa.path()));
    {
        QFile existente(casa.filePath(QStringLiteral("temp___3.html")));
        ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
    }
    Application = new TApplication;
    TFormPrincipal* principal = nullptr;
    Application->CreateForm(principal);
    principal->Show();
    Atender();
    std::map<QString, Vista> vistas;
    vistas[QStringLiteral("principal")] = Leer(WidgetQt(principal));

    Application->BucleModal = [&](TForm* m) {
        Atender();
        if (auto* pagina = dynamic_cast<TFormPersonalizar*>(m)) {
            vistas[QStringLiteral("página")] = Leer(WidgetQt(m));
            // Una caja con la página por dueña.
            AlAbrirse(vistas, QStringLiteral("caja de la página"), PulsarPrimerBoton);
            CrearCajasQt()->CajaMensaje(m, QStringLiteral("Texto"), QStringLiteral("Tolvan"), IconoCaja::Aviso, 0);
            // El botón de imprimir; en su diálogo, el de propiedades.
            AlAbrirse(vistas, QStringLiteral("imprimir"), [&vistas](QWidget* dialogo) {
                auto* propiedades = dialogo->findChild<QAbstractButton*>(QStringLiteral("properties"));
                if (propiedades && propiedades->isEnabled()) {
                    AlAbrirse(vistas, QStringLiteral("propiedades de imprimir"),
                              [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
                    propiedades->click();
                }
                static_cast<QDialog*>(dialogo)->reject();
            });
            static_cast<QAbstractButton*>(WidgetQt(pagina->SpeedButton2))->click();
            // El de guardar, con el nombre de un archivo que ya está: pregunta antes de sobrescribirlo.
            AlAbrirse(vistas, QStringLiteral("guardar"), [&vistas](QWidget* dialogo) {
                AlAbrirse(vistas, QStringLiteral("sobrescribir"), [](QWidget* pregunta) {
                    if (auto* caja = qobject_cast<QMessageBox*>(pregunta)) caja->button(QMessageBox::No)->click();
                });
                static_cast<QDialog*>(dialogo)->accept();
                static_cast<QDialog*>(dialogo)->reject();
            });
            static_cast<QAbstractButton*>(WidgetQt(pagina->SpeedButton1))->click();
        } else {
            vistas[QStringLiteral("modal")] = Leer(WidgetQt(m));
            // Una caja sin dueña.
            AlAbrirse(vistas, QStringLiteral("caja sin dueña"), PulsarPrimerBoton);
            CrearCajasQt()->CajaMensaje(nullptr, QStringLiteral("\",\"\nNo es un número válido.\n"),
                                        QStringLiteral("Error de conversión"), IconoCaja::Informacion, 0);
        }
        m->SetModalResult(mrCancel);
    };
    for (const char* orden : {"ndicedeMasaCorporal1", "Cmopersonalizar1"}) {
        auto* item = dynamic_cast<TMenuItem*>(principal->FindComponent(QString::fromLatin1(orden)));
        ASSERT_NE(item, nullptr) << orden;
        Despachar([item] { item->Click(); });
    }
    Application->BucleModal = nullptr;
    qputenv("HOME", casaAntes);

    const QStringList sinEntrada{QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR"), QStringLiteral("_NET_WM_STATE_MODAL")};
    const std::vector<uint32_t>& programa = vistas[QStringLiteral("principal")].icono;
    // El icono del programa es el de la principal, de 32 x 32; el de la página, de 16 x 16.
    EXPECT_EQ(Tamano(programa), QSize(32, 32));
    struct Caso {
        const char* ventana;
        QStringList estado;
        bool iconoDelPrograma;
    };
    const Caso casos[] = {
        {"principal", {}, true},
        {"modal", sinEntrada, true},
        {"caja sin dueña", sinEntrada, true},
        {"página", sinEntrada, false},
        {"caja de la página", sinEntrada, true},
        {"imprimir", sinEntrada, true},
        {"propiedades de imprimir", sinEntrada, true},
        {"guardar", sinEntrada, true},
        {"sobrescribir", sinEntrada, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ventana);
        const QString ventana = QString::fromUtf8(c.ventana);
        ASSERT_TRUE(vistas.count(ventana)) << "no se abrió";
        const Vista& v = vistas[ventana];
        EXPECT_EQ(v.estado.join(QLatin1Char(' ')).toStdString(), c.estado.join(QLatin1Char(' ')).toStdString());
        if (c.iconoDelPrograma) {
            EXPECT_TRUE(v.icono == programa)
                << "icono de " << Tamano(v.icono).width() << " x " << Tamano(v.icono).height();
        } else {
            EXPECT_EQ(Tamano(v.icono), QSize(16, 16));
        }
    }
    delete Application;
    Application = nullptr;
}

}  // namespace
