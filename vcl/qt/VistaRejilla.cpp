// Vista de Qt de una TStringGrid: pinta el estado de la rejilla y le devuelve ratón, rueda y teclas.
#include "Grids.h"
#include "qt/Puente.h"
#include "qt/SuperficieQt.h"
#include <QApplication>
#include <QTimer>
#include <optional>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

class RejillaQt : public WidgetVcl<QWidget>, public VistaRejilla {
public:
    explicit RejillaQt(TStringGrid* g) : g_(g) {
        clicAlSoltar = true;
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
        vertical_ = new QScrollBar(Qt::Vertical, this);
        vertical_->hide();
        vertical_->setFocusPolicy(Qt::NoFocus);
        QObject::connect(vertical_, &QScrollBar::valueChanged, this, [this](int v) {
            if (!actualizando_) Despachar([this, v] { g_->SetTopRow(v); });
        });
    }

    void Repintar(const TRect& r) override { update(AQt(r)); }
    void RepintarYa(const TRect& r) override { repaint(AQt(r)); }
    void RepintarTodo() override { update(); }
    bool EnPantalla() const override { return isVisible(); }
    void EditorVisible(VistaNativa* vista) override {
        QWidget* editor = ::WidgetQt(vista);
        if (focusProxy() == editor) return;
        const bool teniaFoco = hasFocus() || (focusProxy() && focusProxy()->hasFocus());
        setFocusProxy(editor);
        if (teniaFoco) setFocus(Qt::OtherFocusReason);
    }
    void Geometria() override {
        const int b = g_->Borde();
        const int filasMovibles = g_->RowCount() - g_->FixedRows();
        const bool conBarra =
            (g_->ScrollBars() == ssVertical || g_->ScrollBars() == ssBoth) && g_->ClientWidth() < width() - 2 * b;
        actualizando_ = true;
        if (conBarra) {
            vertical_->setGeometry(width() - b - 17, b, 17, height() - 2 * b);
            vertical_->setRange(g_->FixedRows(),
                                qMax(g_->FixedRows(), g_->FixedRows() + filasMovibles - g_->VisibleRowCount()));
            vertical_->setPageStep(g_->VisibleRowCount());
            vertical_->setValue(g_->TopRow());
            vertical_->show();
        } else {
            vertical_->hide();
        }
        actualizando_ = false;
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        const int b = g_->Borde();
        // Borde hundido alrededor del cliente.
        p.fillRect(rect(), AColorQt(g_->Color()));
        p.setPen(AColorQt(clBtnShadow));
        p.drawLine(0, 0, width() - 1, 0);
        p.drawLine(0, 0, 0, height() - 1);
        p.setPen(AColorQt(cl3DDkShadow));
        p.drawLine(1, 1, width() - 2, 1);
        p.drawLine(1, 1, 1, height() - 2);
        p.setPen(AColorQt(clBtnHighlight));
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
        p.translate(b, b);
        const TRect cliente{0, 0, g_->ClientWidth(), g_->ClientHeight()};
        p.setClipRect(QRect(0, 0, cliente.Right, cliente.Bottom));
        const QRect zona = e->rect().translated(-b, -b);
        SuperficieQt superficie(p, cliente);
        TCanvas* lienzo = g_->Canvas();
        lienzo->FijarSuperficie(&superficie);
        // Una excepción de OnDrawCell se presenta al terminar de pintar, nunca dentro.
        std::optional<QString> error;
        try {
            g_->PintarCeldas(TRect{zona.left(), zona.top(), zona.right() + 1, zona.bottom() + 1});
        } catch (const Exception& x) {
            error = x.Message;
        } catch (...) {
            error = QString();
        }
        lienzo->FijarSuperficie(nullptr);
        if (error) QTimer::singleShot(0, qApp, [m = *error] { Despachar([&] { throw Exception(m); }); });
    }

    // La rueda mueve la fila actual; la que ya no puede moverla deja el giro a la ventana.
    void wheelEvent(QWheelEvent* e) override {
        const int pasos = e->angleDelta().y() / 120;
        bool movida = false;
        if (pasos != 0) Despachar([this, pasos, &movida] { movida = g_->Rueda(pasos); });
        e->setAccepted(movida);
    }
    void showEvent(QShowEvent* e) override {
        QWidget::showEvent(e);
        Despachar([this] { g_->VistaMostrada(); });
    }
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        Geometria();
    }

private:
    QRect AQt(const TRect& r) const {
        const int b = g_->Borde();
        return QRect(r.Left + b, r.Top + b, r.Width(), r.Height());
    }
    TStringGrid* g_;
    QScrollBar* vertical_ = nullptr;
    bool actualizando_ = false;
};

}  // namespace

std::unique_ptr<VistaRejilla> CrearVistaRejilla(TStringGrid* rejilla, VistaNativa*& nativa) {
    auto* w = new RejillaQt(rejilla);
    nativa = w;
    // El widget es del control (TControl lo destruye); la vista sólo lo referencia.
    struct Referencia : VistaRejilla {
        QPointer<RejillaQt> w;
        void Repintar(const TRect& r) override {
            if (w) w->Repintar(r);
        }
        void RepintarYa(const TRect& r) override {
            if (w) w->RepintarYa(r);
        }
        void RepintarTodo() override {
            if (w) w->RepintarTodo();
        }
        void Geometria() override {
            if (w) w->Geometria();
        }
        bool EnPantalla() const override { return w && w->EnPantalla(); }
        void EditorVisible(VistaNativa* editor) override {
            if (w) w->EditorVisible(editor);
        }
    };
    auto ref = std::make_unique<Referencia>();
    ref->w = w;
    return ref;
}
