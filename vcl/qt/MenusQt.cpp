#include "MenusQt.h"
#include "Puente.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {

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

void LlenarMenu(QMenu* m, TMenuItem* item) {
    for (int i = 0; i < item->Count(); ++i) {
        TMenuItem* hijo = item->Items(i);
        if (!hijo->Visible()) continue;
        // Qt no tiene saltos de columna: el salto se dibuja como separador.
        if (hijo->Break != mbNone) m->addSeparator();
        if (hijo->EsSeparador()) {
            m->addSeparator();
        } else if (hijo->Count() > 0) {
            QMenu* sub = m->addMenu(hijo->Caption());
            sub->setToolTipsVisible(true);
            if (!hijo->Bitmap()->Vacia()) sub->setIcon(QIcon(QPixmap::fromImage(hijo->Bitmap()->Imagen)));
            sub->setEnabled(hijo->Enabled());
            LlenarMenu(sub, hijo);
        } else {
            m->addAction(CrearAccion(m, hijo));
        }
    }
}

class BarraMenuQt : public VistaMenu {
public:
    explicit BarraMenuQt(QMenuBar* b) : barra_(b) {}
    // La barra pertenece a la ventana; se vacía para que no llame a ítems destruidos.
    ~BarraMenuQt() override {
        if (barra_) barra_->clear();
    }
    void Reconstruir(TMenuItem* raiz) override {
        if (!barra_) return;
        barra_->clear();
        for (int i = 0; i < raiz->Count(); ++i) {
            TMenuItem* hijo = raiz->Items(i);
            if (!hijo->Visible()) continue;
            if (hijo->Count() > 0) {
                QMenu* sub = barra_->addMenu(hijo->Caption());
                sub->setToolTipsVisible(true);
                sub->setEnabled(hijo->Enabled());
                LlenarMenu(sub, hijo);
            } else {
                barra_->addAction(CrearAccion(barra_, hijo));
            }
        }
    }
    void Abrir(int, int) override {}

private:
    QPointer<QMenuBar> barra_;
};

class MenuEmergenteQt : public VistaMenu {
public:
    MenuEmergenteQt() { menu_.setToolTipsVisible(true); }
    void Reconstruir(TMenuItem* raiz) override {
        menu_.clear();
        LlenarMenu(&menu_, raiz);
    }
    void Abrir(int x, int y) override { menu_.exec(QPoint(x, y)); }

private:
    QMenu menu_;
};
}  // namespace

std::unique_ptr<VistaMenu> CrearVistaBarraMenu(QMenuBar* barra) { return std::make_unique<BarraMenuQt>(barra); }
std::unique_ptr<VistaMenu> CrearVistaMenuEmergente() { return std::make_unique<MenuEmergenteQt>(); }
