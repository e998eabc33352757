#include "MenusQt.h"
#include "Puente.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace {

// La letra de los menús del sistema: la misma en la barra y en los desplegables.
QFont LetraMenuQt() {
    TFont f;
    f.SetName(QStringLiteral("Segoe UI"));
    f.SetHeight(-12);
    return f.AFuenteQt();
}

// Un ítem de la barra con imagen muestra la imagen y, a su derecha, su texto (Qt sólo dibujaría la imagen).
class EstiloBarraQt : public QProxyStyle {
public:
    static constexpr int kEspacio = 4;
    QSize sizeFromContents(ContentsType tipo, const QStyleOption* o, const QSize& tam,
                           const QWidget* w) const override {
        const auto* mi = qstyleoption_cast<const QStyleOptionMenuItem*>(o);
        if (tipo != CT_MenuBarItem || !mi || mi->icon.isNull() || mi->text.isEmpty())
            return QProxyStyle::sizeFromContents(tipo, o, tam, w);
        const QSize texto = mi->fontMetrics.size(Qt::TextShowMnemonic, mi->text);
        const QSize junto(tam.width() + kEspacio + texto.width(), qMax(tam.height(), texto.height()));
        return QProxyStyle::sizeFromContents(tipo, o, junto, w);
    }
    void drawControl(ControlElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
        const auto* mi = qstyleoption_cast<const QStyleOptionMenuItem*>(o);
        if (e != CE_MenuBarItem || !mi || mi->icon.isNull() || mi->text.isEmpty()) {
            QProxyStyle::drawControl(e, o, p, w);
            return;
        }
        // El fondo (y el resaltado) del estilo, sin imagen ni texto; luego los dos juntos, centrados.
        QStyleOptionMenuItem fondo = *mi;
        fondo.icon = QIcon();
        fondo.text.clear();
        QProxyStyle::drawControl(e, &fondo, p, w);
        const int lado = pixelMetric(PM_SmallIconSize, o, w);
        const QSize texto = mi->fontMetrics.size(Qt::TextShowMnemonic, mi->text);
        const int ancho = lado + kEspacio + texto.width();
        const QRect r = mi->rect.adjusted(0, 1, 0, -3);  // el recuadro del texto de los demás ítems
        const int x = r.left() + (r.width() - ancho) / 2;
        const bool activo = (mi->state & State_Selected) && (mi->state & State_Sunken);
        const bool habilitado = mi->state & State_Enabled;
        const QPixmap imagen = mi->icon.pixmap(QSize(lado, lado), habilitado ? QIcon::Normal : QIcon::Disabled);
        p->drawPixmap(x, r.top() + (r.height() - lado) / 2, imagen);
        const QRect rt(x + lado + kEspacio, r.top(), texto.width(), r.height());
        drawItemText(p, rt, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, mi->palette, habilitado,
                     mi->text, activo ? QPalette::HighlightedText : QPalette::ButtonText);
    }
};

QAction* CrearAccion(QObject* padre, TMenuItem* item) {
    auto* a = new QAction(item->Caption(), padre);
    if (!item->Bitmap()->Vacia()) a->setIcon(QIcon(QPixmap::fromImage(item->Bitmap()->Imagen)));
    a->setToolTip(item->Hint);
    a->setStatusTip(item->Hint);
    a->setEnabled(item->Enabled());
    a->setCheckable(item->Checked());
    a->setChecked(item->Checked());
    if (item->Default()) {
        QFont f = a->font();
        f.setBold(true);
        a->setFont(f);
    }
    QObject::connect(a, &QAction::triggered, a, [item] { Despachar([item] { item->Click(); }); });
    return a;
}

void LlenarMenu(QMenu* m, TMenuItem* item);

// Un submenú se llena la primera vez que se abre: crear al cargar la ventana todos los menús con sus acciones
// retrasa su aparición. Cualquier cambio en los ítems reconstruye el menú entero, y con él este submenú.
QMenu* CrearSubmenu(QWidget* padre, TMenuItem* item) {
    auto* sub = new QMenu(item->Caption(), padre);
    sub->setFont(LetraMenuQt());
    sub->setToolTipsVisible(true);
    if (!item->Bitmap()->Vacia()) sub->setIcon(QIcon(QPixmap::fromImage(item->Bitmap()->Imagen)));
    sub->setEnabled(item->Enabled());
    QObject::connect(sub, &QMenu::aboutToShow, sub, [sub, item] {
        if (sub->isEmpty()) LlenarMenu(sub, item);
    });
    return sub;
}

void LlenarMenu(QMenu* m, TMenuItem* item) {
    for (int i = 0; i < item->Count(); ++i) {
        TMenuItem* hijo = item->Items(i);
        if (!hijo->Visible()) continue;
        // Qt no tiene saltos de columna: el salto se dibuja como separador.
        if (hijo->Break != mbNone) m->addSeparator();
        if (hijo->EsSeparador())
            m->addSeparator();
        else if (hijo->Count() > 0)
            m->addMenu(CrearSubmenu(m, hijo));
        else
            m->addAction(CrearAccion(m, hijo));
    }
}

class BarraMenuQt : public VistaMenu {
public:
    explicit BarraMenuQt(QMenuBar* b) : barra_(b) {
        auto* estilo = new EstiloBarraQt;
        estilo->setParent(b);
        b->setStyle(estilo);
        b->setFont(LetraMenuQt());
    }
    // La barra pertenece a la ventana; se vacía para que no llame a ítems destruidos.
    ~BarraMenuQt() override { Vaciar(); }
    void Reconstruir(TMenuItem* raiz) override {
        if (!barra_) return;
        Vaciar();
        for (int i = 0; i < raiz->Count(); ++i) {
            TMenuItem* hijo = raiz->Items(i);
            if (!hijo->Visible()) continue;
            if (hijo->Count() > 0) {
                menus_.emplace_back(CrearSubmenu(barra_, hijo));
                barra_->addMenu(menus_.back());
            } else {
                barra_->addAction(CrearAccion(barra_, hijo));
            }
        }
    }
    void Abrir(int, int) override {}

private:
    // Los menús de la barra se borran al volver a la cola de eventos: uno de ellos puede estar emitiendo la señal
    // del clic que provocó el cambio.
    void Vaciar() {
        if (barra_) barra_->clear();
        for (const auto& m : menus_)
            if (m) m->deleteLater();
        menus_.clear();
    }
    QPointer<QMenuBar> barra_;
    std::vector<QPointer<QMenu>> menus_;
};

// El menú emergente se llena al abrirse, tras el último cambio de sus ítems.
class MenuEmergenteQt : public VistaMenu {
public:
    MenuEmergenteQt() {
        menu_.setFont(LetraMenuQt());
        menu_.setToolTipsVisible(true);
    }
    void Reconstruir(TMenuItem* raiz) override {
        menu_.clear();
        for (QMenu* sub : menu_.findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) sub->deleteLater();
        raiz_ = raiz;
    }
    void Abrir(int x, int y) override {
        if (raiz_) LlenarMenu(&menu_, raiz_);
        raiz_ = nullptr;
        menu_.exec(QPoint(x, y));
    }

private:
    QMenu menu_;
    TMenuItem* raiz_ = nullptr;
};
}  // namespace

std::unique_ptr<VistaMenu> CrearVistaBarraMenu(QMenuBar* barra) { return std::make_unique<BarraMenuQt>(barra); }
std::unique_ptr<VistaMenu> CrearVistaMenuEmergente() { return std::make_unique<MenuEmergenteQt>(); }
