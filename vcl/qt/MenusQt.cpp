#include "MenusQt.h"
#include "Puente.h"
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QWidgetAction>

namespace {

// Cierra los menús a la vista antes de correr una orden (que puede abrir una ventana modal).
void CerrarMenusAbiertos() {
    for (int i = 0; i < 16 && QApplication::activePopupWidget(); ++i) QApplication::activePopupWidget()->close();
}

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
    // La barra se maneja con el teclado (Alt solo, F10, flechas, Intro) en cualquier estilo.
    int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override {
        if (h == SH_MenuBar_AltKeyNavigation) return 1;
        return QProxyStyle::styleHint(h, o, w, r);
    }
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
        const auto* original = qstyleoption_cast<const QStyleOptionMenuItem*>(o);
        if (e != CE_MenuBarItem || !original) {
            QProxyStyle::drawControl(e, o, p, w);
            return;
        }
        // Con la barra en modo de teclado (tiene el foco), su ítem elegido se resalta como el de un menú abierto.
        QStyleOptionMenuItem item = *original;
        if ((item.state & State_Selected) && w && w->hasFocus()) item.state |= State_Sunken;
        const QStyleOptionMenuItem* mi = &item;
        if (mi->icon.isNull() || mi->text.isEmpty()) {
            QProxyStyle::drawControl(e, mi, p, w);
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
    QObject::connect(a, &QAction::triggered, a, [item] {
        CerrarMenusAbiertos();
        Despachar([item] { item->Click(); });
    });
    return a;
}

void LlenarMenu(QMenu* m, TMenuItem* item);
QMenu* CrearSubmenu(QWidget* padre, TMenuItem* item);

// Los ítems de un menú con saltos de columna: Qt no los tiene, así que este widget coloca y dibuja las columnas
// (con la línea del salto con barra entre ellas) dentro de un QMenu que sólo lo aloja; la barra de menú y los
// menús emergentes siguen tratando con un QMenu. Las teclas llegan por el QMenu: las que no usa (Esc, y las
// flechas que salen de la primera o la última columna) siguen en él.
class ColumnasMenuQt : public QWidget {
public:
    static constexpr int kHueco = 7;  // entre columnas; la barra va en medio

    ColumnasMenuQt(QMenu* contenedor, TMenuItem* raiz) : contenedor_(contenedor) {
        setObjectName(QStringLiteral("ColumnasMenu"));
        setMouseTracking(true);
        setFocusPolicy(Qt::NoFocus);
        setFont(contenedor->font());
        int columna = 0;
        for (int i = 0; i < raiz->Count(); ++i) {
            TMenuItem* hijo = raiz->Items(i);
            if (!hijo->Visible()) continue;
            if (hijo->Break != mbNone && !entradas_.empty()) {
                ++columna;
                barras_.push_back(hijo->Break == mbBarBreak);
            }
            Entrada e{hijo, QRect(), columna, nullptr};
            if (!hijo->EsSeparador() && hijo->Count() > 0) e.sub = CrearSubmenu(this, hijo);
            entradas_.push_back(e);
        }
        Colocar();
        contenedor->installEventFilter(this);
    }
    QSize sizeHint() const override { return tam_; }
    QSize minimumSizeHint() const override { return tam_; }
    // Textos por columna ("-" los separadores).
    QList<QStringList> Columnas() const {
        QList<QStringList> r;
        for (const Entrada& e : entradas_) {
            if (e.columna >= r.size()) r.append(QStringList());
            r[e.columna] << (e.item->EsSeparador() ? QStringLiteral("-") : e.item->Caption());
        }
        return r;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == contenedor_ && e->type() == QEvent::KeyPress) return Tecla(static_cast<QKeyEvent*>(e));
        // Con un submenú abierto, el ratón que pasa por las columnas sigue llegando aquí.
        const bool raton = e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonRelease;
        if (o != abierto_ || !raton) return false;
        auto* me = static_cast<QMouseEvent*>(e);
        const QPoint g = me->globalPosition().toPoint();
        if (abierto_->rect().contains(abierto_->mapFromGlobal(g)) || !rect().contains(mapFromGlobal(g))) return false;
        const int i = En(mapFromGlobal(g));
        if (i < 0) return false;
        if (e->type() == QEvent::MouseMove && i != actual_) {
            Elegir(i, true);
        } else if (e->type() == QEvent::MouseButtonRelease && me->button() == Qt::LeftButton &&
                   !entradas_[size_t(i)].sub) {
            Activar(i);
            return true;
        }
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        for (size_t i = 0; i < entradas_.size(); ++i) {
            const QStyleOptionMenuItem o = Opcion(entradas_[i], int(i) == actual_);
            style()->drawControl(QStyle::CE_MenuItem, &o, &p, contenedor_);
        }
        // La línea del salto con barra, a media altura del hueco entre columnas.
        int columna = 1;
        for (bool barra : barras_) {
            const int x = PrimeraX(columna++) - kHueco / 2 - 1;
            if (!barra) continue;
            p.setPen(palette().color(QPalette::Mid));
            p.drawLine(x, 0, x, height() - 1);
            p.setPen(palette().color(QPalette::Light));
            p.drawLine(x + 1, 0, x + 1, height() - 1);
        }
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const int i = En(e->position().toPoint());
        if (i >= 0 && i != actual_) Elegir(i, true);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const int i = En(e->position().toPoint());
        if (e->button() != Qt::LeftButton || i < 0) return;
        // Soltar el botón que abrió el menú, sin moverse, no elige nada.
        if (!pulsado_ && (e->globalPosition().toPoint() - alMostrarse_).manhattanLength() < 4) return;
        if (entradas_[size_t(i)].sub)
            Elegir(i, true);
        else
            Activar(i);
    }
    void mousePressEvent(QMouseEvent* e) override {
        pulsado_ = true;
        e->accept();
    }
    void showEvent(QShowEvent* e) override {
        QWidget::showEvent(e);
        pulsado_ = false;
        actual_ = -1;
        alMostrarse_ = QCursor::pos();
    }

private:
    struct Entrada {
        TMenuItem* item;
        QRect rect;
        int columna;
        QMenu* sub;
    };

    bool Elegible(int i) const {
        const Entrada& e = entradas_[size_t(i)];
        return !e.item->EsSeparador() && e.item->Enabled();
    }
    QStyleOptionMenuItem Opcion(const Entrada& e, bool actual) const {
        QStyleOptionMenuItem o;
        o.initFrom(contenedor_);
        o.font = font();
        o.fontMetrics = QFontMetrics(font());
        o.rect = e.rect;
        o.menuRect = rect();
        o.text = e.item->Caption();
        o.maxIconWidth = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, contenedor_);
        o.reservedShortcutWidth = 0;
        o.menuHasCheckableItems = false;
        o.checkType = QStyleOptionMenuItem::NotCheckable;
        if (e.item->EsSeparador()) {
            o.menuItemType = QStyleOptionMenuItem::Separator;
            o.text.clear();
        } else {
            o.menuItemType = e.sub ? QStyleOptionMenuItem::SubMenu : QStyleOptionMenuItem::Normal;
            if (!e.item->Bitmap()->Vacia()) o.icon = QIcon(QPixmap::fromImage(e.item->Bitmap()->Imagen));
            if (e.item->Checked()) {
                o.checkType = QStyleOptionMenuItem::NonExclusive;
                o.checked = true;
                o.menuHasCheckableItems = true;
            }
        }
        o.state = QStyle::State_None;
        if (e.item->Enabled() && !e.item->EsSeparador()) o.state |= QStyle::State_Enabled;
        if (actual && e.item->Enabled()) o.state |= QStyle::State_Selected;
        if (e.item->Default()) o.font.setBold(true);
        return o;
    }
    int PrimeraX(int columna) const {
        for (const Entrada& e : entradas_)
            if (e.columna == columna) return e.rect.left();
        return width();
    }
    void Colocar() {
        std::vector<int> anchos;
        std::vector<QSize> tams;
        for (Entrada& e : entradas_) {
            const QStyleOptionMenuItem o = Opcion(e, false);
            QSize t = e.item->EsSeparador()
                          ? QSize(2, 2)
                          : QSize(o.fontMetrics.horizontalAdvance(QString(o.text).remove(QLatin1Char('&'))),
                                  qMax(o.fontMetrics.height(), o.icon.isNull() ? 0 : o.maxIconWidth));
            t = style()->sizeFromContents(QStyle::CT_MenuItem, &o, t, contenedor_);
            if (int(anchos.size()) <= e.columna) anchos.push_back(0);
            anchos[size_t(e.columna)] = qMax(anchos[size_t(e.columna)], t.width());
            tams.push_back(t);
        }
        int x = 0, y = 0, alto = 0, columna = 0;
        for (size_t i = 0; i < entradas_.size(); ++i) {
            Entrada& e = entradas_[i];
            if (e.columna != columna) {
                x += anchos[size_t(columna)] + kHueco;
                columna = e.columna;
                y = 0;
            }
            e.rect = QRect(x, y, anchos[size_t(e.columna)], tams[i].height());
            y += tams[i].height();
            alto = qMax(alto, y);
        }
        tam_ = QSize(anchos.empty() ? 0 : x + anchos.back(), alto);
        setFixedSize(tam_);
    }
    int En(QPoint p) const {
        for (size_t i = 0; i < entradas_.size(); ++i)
            if (entradas_[i].rect.contains(p) && Elegible(int(i))) return int(i);
        return -1;
    }
    void Elegir(int i, bool abrir) {
        if (abierto_ && (i < 0 || abierto_ != entradas_[size_t(i)].sub)) abierto_->hide();
        actual_ = i;
        update();
        if (i >= 0 && abrir && entradas_[size_t(i)].sub) {
            abierto_ = entradas_[size_t(i)].sub;
            abierto_->installEventFilter(this);
            abierto_->popup(mapToGlobal(entradas_[size_t(i)].rect.topRight()));
        }
    }
    void Activar(int i) {
        TMenuItem* item = entradas_[size_t(i)].item;
        CerrarMenusAbiertos();
        Despachar([item] { item->Click(); });
    }
    // La siguiente entrada elegible en el orden de la lista ('paso' 1 o -1), dando la vuelta.
    int Siguiente(int desde, int paso) const {
        const int n = int(entradas_.size());
        int i = desde;
        for (int k = 0; k < n; ++k) {
            i = i < 0 ? (paso > 0 ? 0 : n - 1) : (i + paso + n) % n;
            if (Elegible(i)) return i;
        }
        return -1;
    }
    // La entrada elegible de otra columna más cercana en altura a la actual.
    int EnColumna(int columna) const {
        const int y = actual_ >= 0 ? entradas_[size_t(actual_)].rect.center().y() : 0;
        int mejor = -1, distancia = 0;
        for (size_t i = 0; i < entradas_.size(); ++i) {
            if (entradas_[i].columna != columna || !Elegible(int(i))) continue;
            const int d = qAbs(entradas_[i].rect.center().y() - y);
            if (mejor < 0 || d < distancia) {
                mejor = int(i);
                distancia = d;
            }
        }
        return mejor;
    }
    bool Tecla(QKeyEvent* e) {
        const int columna = actual_ >= 0 ? entradas_[size_t(actual_)].columna : 0;
        const int ultima = entradas_.empty() ? 0 : entradas_.back().columna;
        switch (e->key()) {
        case Qt::Key_Down: Elegir(Siguiente(actual_, 1), false); return true;
        case Qt::Key_Up: Elegir(Siguiente(actual_, -1), false); return true;
        case Qt::Key_Right:
            if (actual_ >= 0 && entradas_[size_t(actual_)].sub) {
                Elegir(actual_, true);
                for (QAction* a : abierto_->actions())
                    if (!a->isSeparator() && a->isEnabled()) {
                        abierto_->setActiveAction(a);
                        break;
                    }
                return true;
            }
            if (columna < ultima) {
                Elegir(EnColumna(columna + 1), false);
                return true;
            }
            return false;
        case Qt::Key_Left:
            if (columna > 0) {
                Elegir(EnColumna(columna - 1), false);
                return true;
            }
            return false;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (actual_ < 0) return true;
            if (entradas_[size_t(actual_)].sub)
                Elegir(actual_, true);
            else
                Activar(actual_);
            return true;
        case Qt::Key_Escape: return false;
        default: break;
        }
        // Letra subrayada de un ítem.
        const QString t = e->text();
        if (t.size() != 1) return false;
        for (size_t i = 0; i < entradas_.size(); ++i) {
            const QString c = entradas_[i].item->Caption();
            const qsizetype amp = c.indexOf(QLatin1Char('&'));
            if (amp < 0 || amp + 1 >= c.size() || !Elegible(int(i))) continue;
            if (c.at(amp + 1).toLower() != t.at(0).toLower()) continue;
            if (entradas_[i].sub)
                Elegir(int(i), true);
            else
                Activar(int(i));
            return true;
        }
        return true;
    }

    QMenu* contenedor_;
    std::vector<Entrada> entradas_;
    std::vector<bool> barras_;  // por cada salto, si lleva barra
    QSize tam_;
    int actual_ = -1;
    QPointer<QMenu> abierto_;
    bool pulsado_ = false;
    QPoint alMostrarse_;
};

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
    for (int i = 0; i < item->Count(); ++i)
        if (item->Items(i)->Visible() && item->Items(i)->Break != mbNone) {
            auto* columnas = new QWidgetAction(m);
            columnas->setDefaultWidget(new ColumnasMenuQt(m, item));
            m->addAction(columnas);
            return;
        }
    for (int i = 0; i < item->Count(); ++i) {
        TMenuItem* hijo = item->Items(i);
        if (!hijo->Visible()) continue;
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
                items_.emplace_back(hijo, menus_.back()->menuAction());
            } else {
                barra_->addAction(CrearAccion(barra_, hijo));
            }
        }
    }
    void Abrir(int, int) override {}
    void AbrirDesplegable(TMenuItem* item) override {
        if (!barra_ || !barra_->isVisible()) return;
        for (const auto& [i, accion] : items_) {
            if (i != item || !accion) continue;
            barra_->setActiveAction(accion);
            // El desplegable se llenó al abrirse: su primer ítem elegible queda elegido.
            if (QMenu* m = accion->menu(); m && m->isVisible())
                for (QAction* a : m->actions())
                    if (!a->isSeparator() && a->isEnabled() && a->isVisible() && !qobject_cast<QWidgetAction*>(a)) {
                        m->setActiveAction(a);
                        break;
                    }
            return;
        }
    }
    void ActivarBarra() override {
        if (!barra_ || !barra_->isVisible()) return;
        // El modo de teclado de la barra es el que Qt le da al soltar Alt solo: se le hace ver esa pulsación (la
        // de Alt lleva sus modificadores de antes de pulsarla, como las del sistema).
        QKeyEvent alt(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(barra_->window(), &alt);
        QKeyEvent suelta(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(barra_, &suelta);
    }

private:
    // Los menús de la barra se borran al volver a la cola de eventos: uno de ellos puede estar emitiendo la señal
    // del clic que provocó el cambio.
    void Vaciar() {
        if (barra_) barra_->clear();
        for (const auto& m : menus_)
            if (m) m->deleteLater();
        menus_.clear();
        items_.clear();
    }
    QPointer<QMenuBar> barra_;
    std::vector<QPointer<QMenu>> menus_;
    std::vector<std::pair<TMenuItem*, QPointer<QAction>>> items_;  // los ítems de la barra con desplegable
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
    void AbrirDesplegable(TMenuItem*) override {}
    void ActivarBarra() override {}

private:
    QMenu menu_;
    TMenuItem* raiz_ = nullptr;
};
}  // namespace

std::unique_ptr<VistaMenu> CrearVistaBarraMenu(QMenuBar* barra) { return std::make_unique<BarraMenuQt>(barra); }

QList<QStringList> ColumnasDeMenu(const QMenu* menu) {
    auto* c = menu ? menu->findChild<ColumnasMenuQt*>(QStringLiteral("ColumnasMenu")) : nullptr;
    return c ? c->Columnas() : QList<QStringList>();
}
std::unique_ptr<VistaMenu> CrearVistaMenuEmergente() { return std::make_unique<MenuEmergenteQt>(); }
