#include "BarraDeTareas.h"
#include "Puente.h"
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#ifdef TOLVAN_X11
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <cstdlib>
#include <cstring>
#endif

namespace {
constexpr char kPropiedad[] = "tolvanSinEntradaEnLaBarra";
constexpr char kPedida[] = "tolvanConEntradaEnLaBarra";

#ifdef TOLVAN_X11
xcb_atom_t Atomo(xcb_connection_t* c, const char* nombre) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(nombre)), nombre), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// El estado que la ventana aún sin mostrar lleva en _NET_WM_STATE, con o sin la pista; Qt lo conserva al mostrarla
// y le suma el suyo.
void PonerPistaX11(QWidget* ventana, bool sin) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    xcb_connection_t* c = x11->connection();
    const xcb_window_t id = xcb_window_t(ventana->winId());
    const xcb_atom_t estado = Atomo(c, "_NET_WM_STATE"), pista = Atomo(c, "_NET_WM_STATE_SKIP_TASKBAR");
    if (estado == XCB_ATOM_NONE || pista == XCB_ATOM_NONE) return;
    QList<xcb_atom_t> atomos;
    if (xcb_get_property_reply_t* r =
            xcb_get_property_reply(c, xcb_get_property(c, 0, id, estado, XCB_ATOM_ATOM, 0, 1024), nullptr)) {
        if (r->format == 32 && r->type == XCB_ATOM_ATOM) {
            const auto* v = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
            atomos = QList<xcb_atom_t>(v, v + xcb_get_property_value_length(r) / 4);
        }
        std::free(r);
    }
    atomos.removeAll(pista);
    if (sin) atomos.append(pista);
    if (atomos.isEmpty())
        xcb_delete_property(c, id, estado);
    else
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, estado, XCB_ATOM_ATOM, 32, uint32_t(atomos.size()),
                            atomos.constData());
    xcb_flush(c);
}
#endif

// Las ventanas de la aplicación se ven aquí al mostrarse: Qt manda el Show antes de mapear la ventana en el servidor,
// cuando el gestor aún no la ha visto y la pista llega a tiempo. El que manda el sistema al restaurar una ventana ya
// mostrada no se atiende.
class VigiaVentanas : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show || e->spontaneous() || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow()) return false;
        // Los menús, las listas desplegables y las ayudas no van nunca en la barra.
        const Qt::WindowType tipo = w->windowType();
        if (tipo != Qt::Window && tipo != Qt::Dialog && tipo != Qt::Tool) return false;
        PonerSinEntradaEnLaBarra(w, !w->property(kPedida).toBool());
        // Las ventanas de la capa llevan el de su definición o el del programa; un diálogo de Qt llevaría el de su
        // dueña.
        const QIcon programa = QApplication::windowIcon();
        if (!VistaDe(w) && !programa.isNull() && w->windowIcon().cacheKey() != programa.cacheKey())
            w->setWindowIcon(programa);
        return false;
    }
};
}  // namespace

void PonerSinEntradaEnLaBarra(QWidget* ventana, bool sin) {
    if (!ventana || !ventana->isWindow()) return;
    // Una ventana que nunca la pidió no tiene nada que quitar: la principal arranca sin ir al servidor.
    const bool antes = SinEntradaEnLaBarra(ventana);
    ventana->setProperty(kPropiedad, sin);
#ifdef TOLVAN_X11
    if ((sin || antes) && QGuiApplication::platformName() == QLatin1String("xcb")) PonerPistaX11(ventana, sin);
#else
    (void)antes;
#endif
}

bool SinEntradaEnLaBarra(const QWidget* ventana) { return ventana && ventana->property(kPropiedad).toBool(); }

void PedirEntradaEnLaBarra(QWidget* ventana, bool con) {
    if (ventana) ventana->setProperty(kPedida, con);
}

void InstalarVentanasSinEntradaEnLaBarra() {
    static QPointer<VigiaVentanas> vigia;
    if (vigia || !qApp) return;
    vigia = new VigiaVentanas(qApp);
    qApp->installEventFilter(vigia);
}
