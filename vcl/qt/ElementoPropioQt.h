// Elementos con dibujo propio en las listas de Qt (desplegada de una lista o cuadro de lista). Privado de la capa.
#pragma once
#include "SoloAdaptadores.h"
#include "Combos.h"
#include "qt/SuperficieQt.h"
#include <QAbstractItemDelegate>
#include <QPainter>

// Pinta cada elemento con DibujarElemento del control, en su lienzo, con el alto ItemHeight.
template <class T>
class ElementoPropioQt : public QAbstractItemDelegate {
public:
    ElementoPropioQt(QObject* padre, T* control) : QAbstractItemDelegate(padre), c_(control) {}

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        TOwnerDrawState estado;
        if (o.state & QStyle::State_Selected) estado << odSelected;
        if (o.state & QStyle::State_HasFocus) estado << odFocused;
        if (!(o.state & QStyle::State_Enabled)) estado << odDisabled;
        const TRect r{o.rect.left(), o.rect.top(), o.rect.right() + 1, o.rect.bottom() + 1};
        const int fila = i.row();
        T* c = c_;
        PintarConLienzo(*p, r, c, c->Canvas(), [c, fila, r, estado] { c->DibujarElemento(fila, r, estado); });
    }
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex&) const override {
        return QSize(o.rect.width(), c_->ItemHeight);
    }

private:
    T* c_;
};
