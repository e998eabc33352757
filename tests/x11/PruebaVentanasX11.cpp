// En un servidor X de verdad (tests/x11/en-pantalla-propia.sh), lo que el gestor de ventanas lee de las ventanas:
// sólo la principal pide entrada en la barra de tareas (las demás llevan _NET_WM_STATE_SKIP_TASKBAR, sin perder el
// estado que pone Qt), y la principal, la modal y las cajas sin dueño llevan el icono del programa (_NET_WM_ICON).
#include "Arranque.h"
#include "Forms.h"
#include "Formularios.h"
#include "Menus.h"
#include "Sistema.h"
#include "qt/Puente.h"
#include "shell/UnidadPresentacion.h"
#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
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

// El tamaño de la primera imagen de _NET_WM_ICON (0 x 0 si no tiene icono).
QSize IconoX11(QWidget* w) {
    const std::vector<uint32_t> v = PropiedadX11(w, "_NET_WM_ICON", XCB_ATOM_CARDINAL, 2);
    return v.size() >= 2 ? QSize(int(v[0]), int(v[1])) : QSize();
}

void Atender() {
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
}

struct Vista {
    QStringList estado;
    QSize icono;
};

TEST(VentanasX11, SoloLaPrincipalVaEnLaBarraDeTareasYTodasLlevanElIconoDelPrograma) {
    int argc = 1;
    char nombre[] = "prueba_ventanas_x11";
    char* argv[] = {nombre, nullptr};
    ArranqueQt qt(argc, argv);
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    Application = new TApplication;
    TFormPrincipal* principal = nullptr;
    Application->CreateForm(principal);
    principal->Show();
    Atender();
    const Vista vPrincipal{EstadoX11(WidgetQt(principal)), IconoX11(WidgetQt(principal))};

    // La modal, abierta desde su ítem; dentro, una caja sin dueño.
    Vista vModal, vCaja;
    bool caja = false;
    Application->BucleModal = [&](TForm* m) {
        Atender();
        vModal = {EstadoX11(WidgetQt(m)), IconoX11(WidgetQt(m))};
        QTimer::singleShot(50, qApp, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) return;
            caja = true;
            vCaja = {EstadoX11(w), IconoX11(w)};
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                if (b->isVisible() && !b->text().isEmpty()) {
                    b->click();
                    break;
                }
        });
        CrearCajasQt()->CajaMensaje(nullptr, QStringLiteral("\",\"\nNo es un número válido.\n"),
                                    QStringLiteral("Error de conversión"), IconoCaja::Informacion, 0);
        m->SetModalResult(mrCancel);
    };
    auto* item = dynamic_cast<TMenuItem*>(principal->FindComponent(QStringLiteral("ndicedeMasaCorporal1")));
    ASSERT_NE(item, nullptr);
    Despachar([item] { item->Click(); });
    Application->BucleModal = nullptr;
    ASSERT_TRUE(caja);

    EXPECT_EQ(vPrincipal.estado, QStringList());
    EXPECT_EQ(vModal.estado,
              (QStringList{QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR"), QStringLiteral("_NET_WM_STATE_MODAL")}));
    EXPECT_EQ(vCaja.estado,
              (QStringList{QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR"), QStringLiteral("_NET_WM_STATE_MODAL")}));
    // El icono de la principal es de 32 x 32; Qt lo da a las demás en los tamaños que pide el gestor.
    EXPECT_EQ(vPrincipal.icono, QSize(32, 32));
    EXPECT_FALSE(vModal.icono.isEmpty());
    EXPECT_FALSE(vCaja.icono.isEmpty());
    delete Application;
    Application = nullptr;
}

}  // namespace
