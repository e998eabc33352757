// Adaptadores de Qt de las ventanas y del mostrador de hints.
#include "../Forms.h"
#include "../Menus.h"
#include "../VistasForms.h"
#include "BarraDeTareas.h"
#include "MenusQt.h"
#include "Puente.h"
#include "SuperficieQt.h"
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolTip>

namespace {

// Área cliente de una ventana: pinta su fondo y luego corre OnPaint.
class ClienteQt : public QWidget {
public:
    // The form pointer is only stored here; the owner creates this widget without a parent and the
    // scroll area's setWidget then reparents it into its viewport.
    ClienteQt(QWidget* padre, TForm* f) : QWidget(padre), f_(f) {}

protected:
    void paintEvent(QPaintEvent* e) override {
        // Without an OnPaint handler nothing is drawn here, and the background comes only from
        // autoFillBackground with the Window colour set in PonerEstiloCliente.
        if (f_->OnPaint) PintarConLienzo(this, e, f_, f_->Canvas(), [f = f_] { f->OnPaint(f); });
    }

private:
    TForm* f_;
};

// Marco que desplaza el área cliente cuando ésta es mayor que lo visible. Las teclas y la rueda no lo mueven por
// su cuenta: siguen su camino hacia la ventana, que decide (TForm::ScrollInView, TForm::DesplazarConRueda); lo
// mueven también sus barras.
class DesplazadorQt : public QScrollArea {
public:
    // Without focus, the frame never takes keys from the form's controls. widgetResizable lets the
    // client grow to fill the viewport but not shrink below its minimum size, so scroll bars
    // appear only when that minimum exceeds the visible area.
    explicit DesplazadorQt(QWidget* padre) : QScrollArea(padre) {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
        setAutoFillBackground(false);
        viewport()->setAutoFillBackground(false);
    }

protected:
    // Ignoring the event passes it to the parent widget instead of letting QScrollArea scroll by
    // itself.
    void keyPressEvent(QKeyEvent* e) override { e->ignore(); }
    void wheelEvent(QWheelEvent* e) override { e->ignore(); }
};

class VentanaQt : public WidgetVcl<QWidget>, public VistaVentana {
public:
    // With an owner widget the window becomes a Qt::Dialog, which stays above that owner; without
    // one it is an independent top-level window.
    VentanaQt(TForm* f, QWidget* padre) : WidgetVcl<QWidget>(padre, padre ? Qt::Dialog : Qt::Window) {
        desplazador_ = new DesplazadorQt(this);
        cliente_ = new ClienteQt(nullptr, f);
        desplazador_->setWidget(cliente_);
        // The viewport filter catches viewport resizes, which eventFilter reports to the form as
        // its visible size.
        desplazador_->viewport()->installEventFilter(this);
        cliente_->setAutoFillBackground(true);
        setAutoFillBackground(true);
        // A close never deletes the widget; closeEvent alone decides whether it hides.
        setAttribute(Qt::WA_DeleteOnClose, false);
    }
    QWidget* ContenedorQt() const override { return cliente_; }
    VistaNativa* Nativa() override { return this; }
    UnicodeString Titulo() const override { return windowTitle(); }
    void PonerTitulo(const UnicodeString& titulo) override { setWindowTitle(titulo); }
    void PonerIcono(const QImage& icono) override { setWindowIcon(QIcon(QPixmap::fromImage(icono))); }
    void PonerTamanoCliente(int ancho, int alto, int borde, bool fijo) override {
        // A hidden or absent menu bar adds no height. Example: client 300x200, border 4, bar 22
        // high gives an outer size of 308x230.
        const int altoBarra = barra_ && !barra_->isHidden() ? barra_->sizeHint().height() : 0;
        borde_ = borde;
        const QSize tam(ancho + 2 * borde, alto + altoBarra + 2 * borde);
        if (fijo) {
            setFixedSize(tam);
        } else {
            // An earlier fixed size leaves equal minimum and maximum sizes that would clamp
            // resize(), so both limits are cleared first.
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            resize(tam);
        }
        ColocarHijos(tam);
    }
    // Because the client is resizable, a minimum larger than the viewport is what makes the scroll
    // bars appear.
    void PonerAreaDesplazable(int ancho, int alto) override { cliente_->setMinimumSize(ancho, alto); }
    void MostrarZona(VistaNativa* vista, const TRect& zona) override {
        QWidget* w = ::WidgetQt(vista);
        // Views outside this client, or hidden within it, leave the scroll position untouched.
        if (!w || !cliente_->isAncestorOf(w) || !w->isVisibleTo(cliente_)) return;
        const QPoint origen = w->mapTo(cliente_, QPoint(zona.Left, zona.Top));
        const QSize visible = desplazador_->viewport()->size();
        QScrollBar* h = desplazador_->horizontalScrollBar();
        QScrollBar* v = desplazador_->verticalScrollBar();
        // The zone is mapped to client coordinates and each axis is adjusted on its own, from the
        // bar's current value, the visible length and the zone's start and end.
        h->setValue(PosicionParaVer(h->value(), visible.width(), origen.x(), origen.x() + zona.Width()));
        v->setValue(PosicionParaVer(v->value(), visible.height(), origen.y(), origen.y() + zona.Height()));
    }
    void DesplazarPorGiro(bool horizontal, int giro) override {
        QScrollBar* barra = horizontal ? desplazador_->horizontalScrollBar() : desplazador_->verticalScrollBar();
        // giro is in wheel angle units, 120 per notch; multiplying before dividing keeps small
        // turns from becoming zero. Example: giro 120, 3 lines and a step of 20 lower the value by
        // 60, while giro 40 lowers it by 20.
        barra->setValue(barra->value() - giro * QApplication::wheelScrollLines() * barra->singleStep() / 120);
    }
    void PonerBotonesMarco(bool minimizar, bool maximizar, bool menuSistema) override {
        Qt::WindowFlags fl = windowFlags();
        // CustomizeWindowHint makes only the listed hints apply; the title and close button are
        // always kept.
        fl |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        fl.setFlag(Qt::WindowMinimizeButtonHint, minimizar);
        fl.setFlag(Qt::WindowMaximizeButtonHint, maximizar);
        fl.setFlag(Qt::WindowSystemMenuHint, menuSistema);
        setWindowFlags(fl);
    }
    void PonerMenu(TMainMenu* menu) override {
        if (menu) {
            // The bar is created once and reused; hiding it keeps it, and its height stops
            // counting in PonerTamanoCliente and ColocarHijos.
            if (!barra_) barra_ = new QMenuBar(this);
            barra_->show();
            menu->FijarBarra(CrearVistaBarraMenu(barra_));
        } else if (barra_) {
            barra_->hide();
        }
    }
    void PonerEstiloCliente(const TFont& fuente, TColor color) override {
        QPalette pal = cliente_->palette();
        // The client fills its background automatically, so the Window role colour becomes the
        // form's background.
        pal.setColor(QPalette::Window, AColorQt(color));
        cliente_->setPalette(pal);
        cliente_->setFont(fuente.AFuenteQt());
    }
    void Mover(int x, int y) override { move(x, y); }
    QRect Marco() const override { return frameGeometry(); }
    void Mostrar() override { show(); }
    void Ocultar() override {
        // While hide() runs, the flag makes any closeEvent delivered meanwhile accept at once
        // instead of going to the form.
        cerrandoDesdeCodigo_ = true;
        hide();
        cerrandoDesdeCodigo_ = false;
    }
    void Activar() override {
        raise();
        activateWindow();
    }
    void PonerModal(bool modal) override { setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal); }
    void Restaurar() override {
        // Clearing both state bits returns the window to normal size before it is shown and
        // brought forward.
        setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        show();
        raise();
        activateWindow();
    }
    void Minimizar() override { setWindowState(windowState() | Qt::WindowMinimized); }
    void PonerEnBarraDeTareas(bool en) override { PedirEntradaEnLaBarra(this, en); }

protected:
    void closeEvent(QCloseEvent* e) override {
        if (cerrandoDesdeCodigo_ || !control) {
            e->accept();
            return;
        }
        // A close from the system (title button, keyboard) is refused here; the form decides later
        // through CierreDelSistema, and it can hide the window through Ocultar.
        e->ignore();
        auto* f = static_cast<TForm*>(control);
        Despachar([f] { f->CierreDelSistema(); });
    }
    // El área visible (lo que dejan las barras) pasa a la ventana de la capa, que dispone sus hijos.
    bool eventFilter(QObject* o, QEvent* e) override {
        // The viewport size excludes the menu bar, the border and any scroll bars.
        if (o == desplazador_->viewport() && e->type() == QEvent::Resize && control) {
            auto* f = static_cast<TForm*>(control);
            const QSize visible = static_cast<QResizeEvent*>(e)->size();
            // The size is copied into the lambda because the event object does not outlive this
            // call.
            Despachar([f, visible] { f->TamanoDelSistema(visible.width(), visible.height()); });
        }
        return WidgetVcl<QWidget>::eventFilter(o, e);
    }
    // Lo que hace el sistema con la ventana (minimizarla, restaurarla, activarla) se le cuenta a la ventana.
    void changeEvent(QEvent* e) override {
        WidgetVcl<QWidget>::changeEvent(e);
        auto* f = static_cast<TForm*>(control);
        if (!f) return;
        // Every state change reports whether the window is minimized; activation is reported only
        // when the window gains it, not when it loses it.
        if (e->type() == QEvent::WindowStateChange) {
            const bool minimizada = isMinimized();
            Despachar([f, minimizada] { f->MinimizadaPorElSistema(minimizada); });
        } else if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
            Despachar([f] { f->ActivadaPorElSistema(); });
        }
    }
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        // User resizes go through here as well, so the bar and client follow the frame.
        ColocarHijos(size());
    }

private:
    // La barra arriba y el área cliente debajo, dentro del borde (también antes de mostrarse la ventana).
    void ColocarHijos(QSize tam) {
        int y = 0;
        if (barra_ && !barra_->isHidden()) {
            const int h = barra_->sizeHint().height();
            barra_->setGeometry(0, 0, tam.width(), h);
            y = h;
        }
        // Example: size 308x230, border 4, bar 22 puts the bar at 0,0 with size 308x22 and the
        // frame at 4,26 with size 300x200.
        desplazador_->setGeometry(borde_, y + borde_, tam.width() - 2 * borde_, tam.height() - y - 2 * borde_);
        // Sin mostrar, el cambio de tamaño no llega como evento hasta que se muestre: el marco coloca ya su vista y
        // su contenido.
        if (!desplazador_->isVisible()) {
            // A synthetic resize event makes QScrollArea lay out its client and scroll bars now
            // rather than when first shown.
            QResizeEvent cambio(desplazador_->size(), QSize());
            QCoreApplication::sendEvent(desplazador_, &cambio);
        }
    }
    QMenuBar* barra_ = nullptr;
    DesplazadorQt* desplazador_ = nullptr;
    QWidget* cliente_ = nullptr;
    // Border width from the last PonerTamanoCliente, used on every later layout.
    int borde_ = 0;
    bool cerrandoDesdeCodigo_ = false;
};

class MostradorHintsQt : public MostradorHints {
public:
    void Mostrar(const TControl* sobre, const UnicodeString& texto, TColor color, int plazo) override {
        // If the control has no Qt widget, widget_ becomes null, so AlaVista reports false.
        widget_ = WidgetQt(sobre);
        if (!widget_) return;
        // QToolTip has a single application-wide palette, so the colour affects every tooltip
        // shown afterwards.
        QPalette pal = QToolTip::palette();
        pal.setColor(QPalette::ToolTipBase, AColorQt(color));
        QToolTip::setPalette(pal);
        // WhiteSpacePre keeps the hint's spaces and line breaks. Qt hides the tip when the cursor
        // leaves the widget's rectangle, and plazo is its display time in milliseconds.
        QToolTip::showText(QCursor::pos(), Qt::convertFromPlainText(texto, Qt::WhiteSpacePre), widget_, widget_->rect(),
                           plazo);
    }
    void Ocultar() override { QToolTip::hideText(); }
    void Recolorear(TColor color) override {
        QPalette pal = QToolTip::palette();
        pal.setColor(QPalette::ToolTipBase, AColorQt(color));
        QToolTip::setPalette(pal);
    }
    // widget_ is a QPointer, so a destroyed widget reads as null here.
    bool AlaVista() const override { return widget_ && QToolTip::isVisible(); }

private:
    QPointer<QWidget> widget_;
};

}  // namespace

// A null owner gives a parentless widget, hence a Qt::Window.
VistaVentana* CrearVistaVentana(TForm* forma, VistaNativa* duena) { return new VentanaQt(forma, WidgetQt(duena)); }
MostradorHints* CrearMostradorHints() { return new MostradorHintsQt; }

std::vector<VistaVentana*> VentanasDePrimerNivel() {
    std::vector<VistaVentana*> r;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType tipo = w->windowType();
        // Only normal and dialog windows are considered; other top-level widgets such as popups
        // are skipped. The dynamic_cast then also drops any window that is not a VistaVentana.
        if (tipo != Qt::Window && tipo != Qt::Dialog) continue;
        if (auto* v = dynamic_cast<VistaVentana*>(VistaDe(w))) r.push_back(v);
    }
    return r;
}

QRect PantallaDisponible() {
    QScreen* s = QGuiApplication::primaryScreen();
    // Without a primary screen the result is an empty QRect.
    return s ? s->availableGeometry() : QRect();
}

// True when Qt runs on an offscreen platform plugin, with no real display.
bool SinPantalla() { return QGuiApplication::platformName().startsWith(QLatin1String("offscreen")); }
