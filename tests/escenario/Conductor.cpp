#include "Conductor.h"
#include "Buttons.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "Menus.h"
#include "Numeros.h"
#include "StdCtrls.h"
#include "SistemaRegistro.h"
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QContextMenuEvent>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <cstdio>
// Clases de la capa que pueden existir o no todavía.
#if __has_include("Combos.h")
#include "Combos.h"
#define CONDUCTOR_COMBOS 1
#endif
#if __has_include("GrupoRadio.h")
#include "GrupoRadio.h"
#define CONDUCTOR_GRUPO_RADIO 1
#endif
#if __has_include("Paginas.h")
#include "Paginas.h"
#define CONDUCTOR_PAGINAS 1
#endif
#if __has_include("ComCtrls.h")
#include "ComCtrls.h"
#define CONDUCTOR_COMCTRLS 1
#endif
#if __has_include("Navegador.h")
#include "Navegador.h"
#define CONDUCTOR_NAVEGADOR 1
#endif

namespace {
std::vector<Conductor::Elegidor>& Elegidores() {
    static std::vector<Conductor::Elegidor> v;
    return v;
}
std::vector<Conductor::Lector>& Lectores() {
    static std::vector<Conductor::Lector> v;
    return v;
}

QString Unir(const QStringList& l, const QString& sep) { return l.join(sep); }

// Lo que muestra un widget de una clase que la capa aún no conoce el conductor.
bool TextoDeWidget(QWidget* w, QString& texto) {
    if (!w) return false;
    if (auto* cb = qobject_cast<QComboBox*>(w)) {
        texto = cb->currentText();
        return true;
    }
    if (auto* tw = qobject_cast<QTabWidget*>(w)) {
        texto = tw->currentIndex() >= 0 ? tw->tabText(tw->currentIndex()) : QString();
        return true;
    }
    if (auto* sb = qobject_cast<QStatusBar*>(w)) {
        QStringList paneles;
        for (QLabel* l : sb->findChildren<QLabel*>()) paneles << l->text();
        texto = paneles.isEmpty() ? sb->currentMessage() : Unir(paneles, QStringLiteral(" | "));
        return true;
    }
    if (auto* lv = qobject_cast<QListView*>(w)) {
        const QModelIndex i = lv->currentIndex();
        texto = i.isValid() ? i.data().toString() : QString();
        return true;
    }
    if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
        QAbstractItemModel* m = v->model();
        QStringList filas;
        for (int r = 0; r < m->rowCount(v->rootIndex()); ++r) {
            QStringList celdas;
            for (int c = 0; c < m->columnCount(v->rootIndex()); ++c)
                celdas << m->index(r, c, v->rootIndex()).data().toString();
            filas << Unir(celdas, QStringLiteral("\t"));
        }
        texto = Unir(filas, QStringLiteral("\n"));
        return true;
    }
    return false;
}

void EnviarRaton(QWidget* w, QPoint pos, Qt::MouseButton boton, Qt::KeyboardModifiers mods) {
    QPointer<QWidget> vivo(w);
    const QPointF local(pos);
    const QPointF global(w->mapToGlobal(pos));
    QMouseEvent abajo(QEvent::MouseButtonPress, local, global, boton, boton, mods);
    QCoreApplication::sendEvent(w, &abajo);
    if (!vivo) return;
    QMouseEvent arriba(QEvent::MouseButtonRelease, local, global, boton, Qt::NoButton, mods);
    QCoreApplication::sendEvent(w, &arriba);
    if (!vivo || boton != Qt::RightButton) return;
    QContextMenuEvent menu(QContextMenuEvent::Mouse, pos, global.toPoint(), mods);
    QCoreApplication::sendEvent(w, &menu);
}

void FueraDeRango(int n, int cuenta) {
    if (n >= cuenta) throw Conductor::ErrorGuion{QStringLiteral("no hay ítem %1 (hay %2)").arg(n).arg(cuenta)};
}

// Elección por el widget de Qt, como la haría una persona con el ratón.
bool ElegirEnWidget(QWidget* w, int n) {
    if (!w) return false;
    if (auto* cb = qobject_cast<QComboBox*>(w)) {
        FueraDeRango(n, cb->count());
        // Lo que emite Qt cuando una persona elige en la lista desplegada.
        cb->setCurrentIndex(n);
        emit cb->activated(n);
        emit cb->textActivated(cb->itemText(n));
        return true;
    }
    QTabBar* barra = qobject_cast<QTabBar*>(w);
    if (!barra)
        if (auto* tw = qobject_cast<QTabWidget*>(w)) barra = tw->tabBar();
    if (!barra) barra = w->findChild<QTabBar*>();
    if (barra) {
        FueraDeRango(n, barra->count());
        const QRect r = barra->tabRect(n);
        if (r.isValid())
            EnviarRaton(barra, r.center(), Qt::LeftButton, Qt::NoModifier);
        else
            barra->setCurrentIndex(n);
        return true;
    }
    if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
        FueraDeRango(n, v->model()->rowCount(v->rootIndex()));
        v->doItemsLayout();
        const QModelIndex i = v->model()->index(n, 0, v->rootIndex());
        const QRect r = v->visualRect(i);
        if (r.isValid() && v->viewport()->rect().contains(r.center())) {
            EnviarRaton(v->viewport(), r.center(), Qt::LeftButton, Qt::NoModifier);
        } else {
            v->setCurrentIndex(i);
            emit v->clicked(i);
        }
        return true;
    }
    const auto botones = w->findChildren<QRadioButton*>();
    if (!botones.isEmpty()) {
        FueraDeRango(n, int(botones.size()));
        botones[n]->click();
        return true;
    }
    return false;
}

// Elección con las clases conocidas de la capa.

bool ElegirConocido(TComponent* c, int n) {
#ifdef CONDUCTOR_COMBOS
    if (auto* x = dynamic_cast<TComboBox*>(c)) {
        FueraDeRango(n, x->Items()->Count());
        x->Elegir(n);
        return true;
    }
    if (auto* x = dynamic_cast<TListBox*>(c)) {
        FueraDeRango(n, x->Count());
        x->Elegir(n);
        return true;
    }
#endif
#ifdef CONDUCTOR_PAGINAS
    if (auto* x = dynamic_cast<TPageControl*>(c)) {
        FueraDeRango(n, x->PageCount());
        x->Elegir(n);
        return true;
    }
#endif
#ifdef CONDUCTOR_GRUPO_RADIO
    if (auto* x = dynamic_cast<TRadioGroup*>(c)) {
        FueraDeRango(n, x->Items()->Count());
        TRadioButton* b = x->Boton(n);
        if (!b) return true;
        if (TForm* f = GetParentForm(b); f && b->CanFocus() && f->Foco() != b) f->CambiarFoco(b, false);
        // El clic de Qt sobre el botón: lo que hace el widget cuando una persona lo pulsa.
        if (auto* w = qobject_cast<QAbstractButton*>(b->Widget())) w->click();
        return true;
    }
#endif
    (void)c;
    (void)n;
    return false;
}

bool TextoConocido(TComponent* c, QString& texto) {
#ifdef CONDUCTOR_COMBOS
    if (auto* x = dynamic_cast<TListBox*>(c)) {
        texto = x->ItemIndex() >= 0 ? x->Items()->Get(x->ItemIndex()) : QString();
        return true;
    }
    if (auto* x = dynamic_cast<TComboBox*>(c)) {
        texto = x->Text();
        return true;
    }
#endif
#ifdef CONDUCTOR_GRUPO_RADIO
    if (auto* x = dynamic_cast<TRadioGroup*>(c)) {
        texto =
            x->ItemIndex() >= 0 && x->ItemIndex() < x->Items()->Count() ? x->Items()->Get(x->ItemIndex()) : QString();
        return true;
    }
#endif
#ifdef CONDUCTOR_PAGINAS
    if (auto* x = dynamic_cast<TPageControl*>(c)) {
        texto = x->ActivePage() ? x->ActivePage()->Caption() : QString();
        return true;
    }
#endif
#ifdef CONDUCTOR_COMCTRLS
    // La barra de estado muestra su texto simple o sus paneles unidos por " | "; la deslizante, su posición.
    if (dynamic_cast<TStatusBar*>(c) || dynamic_cast<TTrackBar*>(c)) {
        texto = static_cast<TControl*>(c)->Text();
        return true;
    }
#endif
#ifdef CONDUCTOR_NAVEGADOR
    if (auto* x = dynamic_cast<TWebBrowser*>(c)) {
        texto = x->TextoVisible();
        return true;
    }
#endif
    (void)c;
    (void)texto;
    return false;
}

bool MuestraTexto(TComponent* c) {
    auto* ctl = dynamic_cast<TControl*>(c);
    if (!ctl || dynamic_cast<TForm*>(c) || dynamic_cast<TImage*>(c) || dynamic_cast<TBevel*>(c)) return false;
    return true;
}
}  // namespace

void Conductor::RegistrarElegidor(Elegidor e) { Elegidores().push_back(std::move(e)); }
void Conductor::RegistrarLector(Lector l) { Lectores().push_back(std::move(l)); }

QString Conductor::Escapar(QString s) {
    s.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    s.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return s;
}

QString Conductor::TextoDe(TComponent* c) {
    QString texto;
    for (const auto& l : Lectores())
        if (l(c, texto)) return texto;
    if (auto* m = dynamic_cast<TMenuItem*>(c)) return m->Caption();
    if (auto* f = dynamic_cast<TForm*>(c)) return f->Caption();
    if (auto* x = dynamic_cast<TCheckBox*>(c)) return x->Checked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto* x = dynamic_cast<TRadioButton*>(c)) return x->Checked() ? QStringLiteral("1") : QStringLiteral("0");
    if (TextoConocido(c, texto)) return texto;
    auto* ctl = dynamic_cast<TControl*>(c);
    if (!ctl) return QString();
    if (dynamic_cast<TCustomEdit*>(c) || dynamic_cast<TMemo*>(c) || dynamic_cast<TLabel*>(c) ||
        dynamic_cast<TPanel*>(c) || dynamic_cast<TButton*>(c) || dynamic_cast<TSpeedButton*>(c) ||
        dynamic_cast<TGroupBox*>(c) || dynamic_cast<TLinkLabel*>(c))
        return ctl->Text();
    if (TextoDeWidget(ctl->Widget(), texto)) return texto;
    return ctl->Text();
}

bool Conductor::Partir(const QString& texto, QStringList& args, QString& error) {
    int i = 0;
    const int n = int(texto.size());
    while (i < n) {
        while (i < n && texto[i].isSpace()) ++i;
        if (i >= n) break;
        QString arg;
        while (i < n && !texto[i].isSpace()) {
            if (texto[i] != QLatin1Char('"')) {
                arg += texto[i++];
                continue;
            }
            ++i;
            bool cerrada = false;
            while (i < n) {
                const QChar c = texto[i++];
                if (c == QLatin1Char('"')) {
                    cerrada = true;
                    break;
                }
                if (c == QLatin1Char('\\') && i < n) {
                    const QChar e = texto[i++];
                    switch (e.unicode()) {
                    case '"': arg += QLatin1Char('"'); break;
                    case '\\': arg += QLatin1Char('\\'); break;
                    case 'n': arg += QLatin1Char('\n'); break;
                    case 'r': arg += QLatin1Char('\r'); break;
                    case 't': arg += QLatin1Char('\t'); break;
                    default:
                        arg += QLatin1Char('\\');
                        arg += e;
                        break;
                    }
                    continue;
                }
                arg += c;
            }
            if (!cerrada) {
                error = QStringLiteral("comillas sin cerrar");
                return false;
            }
        }
        args << arg;
    }
    return true;
}

void Conductor::Imprimir(const QString& s) {
    const QByteArray b = s.toUtf8();
    std::fwrite(b.constData(), 1, size_t(b.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void Conductor::Falla(int linea, const QString& motivo) {
    fallo_ = true;
    Imprimir(QStringLiteral("%1:%2: %3").arg(archivo_).arg(linea).arg(motivo));
}

void Conductor::AtenderEventos() {
    // Las teclas sintetizadas pueden encolar más teclas; unas cuantas vueltas las agotan.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        if (Application) Application->EntregarTeclasPendientes();
    }
}

void Conductor::Preparar() {
    registro_ = InstalarRegistro();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    const QString titulo = Application ? Application->Title : QStringLiteral("Tolvan - conversor de unidades");
    delete Application;
    Application = new TApplication;
    Application->Title = titulo;
    Application->BucleModal = [this](TForm* f) { BucleModal(f); };
    pila_.clear();
    principal_ = nullptr;
    principal_ = CrearVentana(QStringLiteral("TFormPrincipal"), Application);
    Application->SetMainForm(principal_);
    pila_.push_back(Ventana{principal_, principal_->Widget()});
}

void Conductor::Terminar() {
    AtenderEventos();
    pila_.clear();
    principal_ = nullptr;
    const QString titulo = Application->Title;
    delete Application;
    Application = new TApplication;
    Application->Title = titulo;
    AtenderEventos();
}

Conductor::Resultado Conductor::Ejecutar(const QString& archivo, const QString& texto) {
    archivo_ = archivo;
    lineas_.clear();
    siguiente_ = 0;
    abortado_ = false;
    fallo_ = false;
    QStringList filas = texto.split(QLatin1Char('\n'));
    for (int i = 0; i < filas.size(); ++i) {
        QString f = filas[i];
        if (f.endsWith(QLatin1Char('\r'))) f.chop(1);
        const QString t = f.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char('#'))) continue;
        Linea l;
        l.numero = i + 1;
        Partir(t, l.args, l.error);
        lineas_.push_back(l);
    }
    try {
        Preparar();
    } catch (const Exception& e) {
        Imprimir(QStringLiteral("%1:0: no se pudo crear la ventana principal: %2").arg(archivo_, e.Message));
        return ErrorDeGuion;
    }
    while (siguiente_ < lineas_.size() && !abortado_) EjecutarSiguiente();
    Terminar();
    if (abortado_) return ErrorDeGuion;
    return fallo_ ? Fallo : Bien;
}

void Conductor::BucleModal(TForm* f) {
    pila_.push_back(Ventana{f, f->Widget()});
    while (f->ModalResult() == mrNone && siguiente_ < lineas_.size() && !abortado_) EjecutarSiguiente();
    if (f->ModalResult() == mrNone) f->SetModalResult(mrCancel);
    for (size_t i = pila_.size(); i-- > 1;)
        if (pila_[i].forma == f) {
            pila_.erase(pila_.begin() + long(i));
            break;
        }
}

void Conductor::EjecutarSiguiente() {
    const Linea l = lineas_[siguiente_++];
    try {
        if (!l.error.isEmpty()) throw ErrorGuion{l.error};
        try {
            Orden(l);
        } catch (const ErrorGuion&) {
            throw;
        } catch (const Exception& e) {
            // Como el despacho exterior: se muestra y el guion sigue.
            Application->ShowException(&e);
        } catch (...) {
            const Exception e{QString()};
            Application->ShowException(&e);
        }
        AtenderEventos();
        Podar();
        // Una ventana que el programa mostró por su cuenta (Show) pasa a ser la actual.
        if (TForm* a = Application->FormaActiva();
            a && a->Widget() && a->Widget()->isVisible() && a != pila_.back().forma) {
            bool conocida = false;
            for (const auto& v : pila_) conocida = conocida || v.forma == a;
            if (!conocida) pila_.push_back(Ventana{a, a->Widget()});
        }
    } catch (const ErrorGuion& e) {
        abortado_ = true;
        Imprimir(QStringLiteral("%1:%2: error de guion: %3").arg(archivo_).arg(l.numero).arg(e.motivo));
    }
}

TForm* Conductor::Actual() {
    Podar();
    return pila_.empty() ? nullptr : pila_.back().forma;
}

void Conductor::Podar() {
    bool cambio = false;
    while (pila_.size() > 1) {
        const Ventana& v = pila_.back();
        if (v.vivo && v.vivo->isVisible()) break;
        // Una ventana modal sale de la pila al terminar su bucle, no antes.
        if (v.vivo && v.forma->EsModal()) break;
        pila_.pop_back();
        cambio = true;
    }
    if (cambio && !pila_.empty() && pila_.back().vivo && pila_.back().vivo->isVisible() && Application)
        Application->Activar(pila_.back().forma);
}

TComponent* Conductor::BuscarEn(TForm* f, const QString& nombre) {
    if (!f) return nullptr;
    if (f->Name.compare(nombre, Qt::CaseInsensitive) == 0) return f;
    return f->FindComponent(nombre);
}

TComponent* Conductor::Buscar(const QString& nombre) {
    TForm* actual = Actual();
    if (nombre == QLatin1String(".")) return actual;
    if (TComponent* c = BuscarEn(actual, nombre)) return c;
    for (size_t i = pila_.size(); i-- > 0;)
        if (pila_[i].vivo)
            if (TComponent* c = BuscarEn(pila_[i].forma, nombre)) return c;
    throw ErrorGuion{QStringLiteral("control desconocido '%1'").arg(nombre)};
}

void Conductor::EnviarTecla(int tecla, Qt::KeyboardModifiers mods, const QString& texto) {
    TForm* f = Actual();
    if (!f) return;
    TWinControl* destino = f->Foco() ? f->Foco() : f;
    QWidget* w = destino->Widget();
    if (!w) return;
    QPointer<QWidget> vivo(w);
    QKeyEvent abajo(QEvent::KeyPress, tecla, mods, texto);
    QCoreApplication::sendEvent(w, &abajo);
    if (!vivo) return;
    QKeyEvent arriba(QEvent::KeyRelease, tecla, mods, texto);
    QCoreApplication::sendEvent(w, &arriba);
}

void Conductor::Tecla(const QString& nombre) {
    QStringList partes = nombre.split(QLatin1Char('+'));
    // "Ctrl++" o "+" : el último '+' es la propia tecla.
    QString base = partes.takeLast();
    if (base.isEmpty() && nombre.endsWith(QLatin1Char('+'))) {
        base = QStringLiteral("+");
        if (!partes.isEmpty() && partes.last().isEmpty()) partes.removeLast();
    }
    Qt::KeyboardModifiers mods;
    for (const QString& p : partes) {
        if (p.compare(QLatin1String("Ctrl"), Qt::CaseInsensitive) == 0)
            mods |= Qt::ControlModifier;
        else if (p.compare(QLatin1String("Mayus"), Qt::CaseInsensitive) == 0 ||
                 p.compare(QStringLiteral("Mayús"), Qt::CaseInsensitive) == 0 ||
                 p.compare(QLatin1String("Shift"), Qt::CaseInsensitive) == 0)
            mods |= Qt::ShiftModifier;
        else if (p.compare(QLatin1String("Alt"), Qt::CaseInsensitive) == 0)
            mods |= Qt::AltModifier;
        else
            throw ErrorGuion{QStringLiteral("modificador desconocido '%1'").arg(p)};
    }
    struct Nombrada {
        const char* nombre;
        int tecla;
        const char* texto;
    };
    static const Nombrada nombradas[] = {
        {"Intro", Qt::Key_Return, "\r"},        {"Esc", Qt::Key_Escape, "\x1b"}, {"Tab", Qt::Key_Tab, "\t"},
        {"Retroceso", Qt::Key_Backspace, "\b"}, {"Supr", Qt::Key_Delete, ""},    {"Insert", Qt::Key_Insert, ""},
        {"Inicio", Qt::Key_Home, ""},           {"Fin", Qt::Key_End, ""},        {"Izquierda", Qt::Key_Left, ""},
        {"Derecha", Qt::Key_Right, ""},         {"Arriba", Qt::Key_Up, ""},      {"Abajo", Qt::Key_Down, ""},
        {"RePag", Qt::Key_PageUp, ""},          {"AvPag", Qt::Key_PageDown, ""},
    };
    for (const auto& t : nombradas) {
        if (base.compare(QLatin1String(t.nombre), Qt::CaseInsensitive) != 0) continue;
        int tecla = t.tecla;
        // Qt entrega Mayús+Tab como Backtab.
        if (tecla == Qt::Key_Tab && (mods & Qt::ShiftModifier)) tecla = Qt::Key_Backtab;
        EnviarTecla(tecla, mods, QLatin1String(t.texto));
        return;
    }
    if (base.size() != 1) throw ErrorGuion{QStringLiteral("tecla desconocida '%1'").arg(nombre)};
    QChar c = base[0];
    int tecla = c.toUpper().unicode();
    QString texto(c);
    if (c.isLetter() && c.unicode() < 128) {
        tecla = Qt::Key_A + (c.toUpper().unicode() - 'A');
        texto = (mods & Qt::ShiftModifier) ? QString(c.toUpper()) : QString(c);
        if (mods & Qt::ControlModifier) texto = QString(QChar(c.toUpper().unicode() - 64));
    }
    EnviarTecla(tecla, mods, texto);
}

void Conductor::Clic(TComponent* c, bool derecho, bool ctrl) {
    if (auto* m = dynamic_cast<TMenuItem*>(c)) {
        m->Click();
        return;
    }
    auto* ctl = dynamic_cast<TControl*>(c);
    if (!ctl || !ctl->Widget()) throw ErrorGuion{QStringLiteral("'%1' no admite clic").arg(c->Name)};
    QWidget* w = ctl->Widget();
    if (auto* f = dynamic_cast<TForm*>(ctl)) w = f->AreaHijos();
    // Un clic sobre un control que toma el foco lo enfoca antes de que baje el botón (sin seleccionar).
    if (auto* wc = dynamic_cast<TWinControl*>(ctl);
        wc && !dynamic_cast<TForm*>(ctl) && wc->CanFocus() && ctl->Enabled() && (w->focusPolicy() & Qt::ClickFocus)) {
        TForm* f = GetParentForm(wc);
        if (f && f->Foco() != wc && !Application->BloqueadaPorModal(f)) f->CambiarFoco(wc, false);
    }
    EnviarRaton(w, w->rect().center(), derecho ? Qt::RightButton : Qt::LeftButton,
                ctrl ? Qt::ControlModifier : Qt::NoModifier);
}

void Conductor::Elegir(TComponent* c, int n) {
    auto* ctl = dynamic_cast<TControl*>(c);
    // Una persona que elige en un control que toma el foco lo enfoca con el mismo clic.
    if (auto* wc = dynamic_cast<TWinControl*>(c); wc && !dynamic_cast<TForm*>(c) && wc->TabStop() && wc->CanFocus()) {
        TForm* f = GetParentForm(wc);
        if (f && f->Foco() != wc && !Application->BloqueadaPorModal(f)) f->CambiarFoco(wc, false);
    }
    for (const auto& e : Elegidores())
        if (e(c, n)) return;
    if (ElegirConocido(c, n)) return;
    if (ctl && ElegirEnWidget(ctl->Widget(), n)) return;
    throw ErrorGuion{QStringLiteral("'%1' no es un control en el que se pueda elegir").arg(c->Name)};
}

void Conductor::Orden(const Linea& l) {
    const QString orden = l.args.value(0);
    const int n = int(l.args.size()) - 1;
    auto exigir = [&](int minimo, int maximo) {
        if (n < minimo || n > maximo)
            throw ErrorGuion{QStringLiteral("número de argumentos incorrecto para '%1'").arg(orden)};
    };
    if (orden == QLatin1String("separador")) {
        exigir(1, 1);
        if (l.args[1].size() != 1) throw ErrorGuion{QStringLiteral("el separador es un carácter")};
        const QChar s = l.args[1][0];
        registro_->separador = s;
        FormatSettings().DecimalSeparator = s;
        FormatSettings().ThousandSeparator = s == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    } else if (orden == QLatin1String("abrir")) {
        exigir(1, 1);
        const QString clase = l.args[1];
        if (clase == QLatin1String("TFormPrincipal")) {
            principal_->Show();
            if (pila_.back().forma != principal_) pila_.push_back(Ventana{principal_, principal_->Widget()});
            return;
        }
        if (!VentanasRegistradas().contains(clase))
            throw ErrorGuion{QStringLiteral("clase de ventana desconocida '%1'").arg(clase)};
        TForm* f = CrearVentana(clase, principal_);
        pila_.push_back(Ventana{f, f->Widget()});
        f->Show();
    } else if (orden == QLatin1String("foco")) {
        exigir(1, 1);
        auto* wc = dynamic_cast<TWinControl*>(Buscar(l.args[1]));
        if (!wc || dynamic_cast<TForm*>(wc))
            throw ErrorGuion{QStringLiteral("'%1' no puede tomar el foco").arg(l.args[1])};
        // En un edit, el clic de verdad: deja el cursor donde cae, sin seleccionar. En los demás
        // (botones, casillas) un clic actuaría: sólo se mueve el foco como lo movería el ratón.
        if (dynamic_cast<TCustomEdit*>(wc) || dynamic_cast<TMemo*>(wc))
            Clic(wc, false, false);
        else if (TForm* f = GetParentForm(wc); f && !Application->BloqueadaPorModal(f))
            f->CambiarFoco(wc, false);
    } else if (orden == QLatin1String("teclear")) {
        exigir(1, 1);
        for (QChar c : l.args[1]) {
            switch (c.unicode()) {
            case '\n':
            case '\r': EnviarTecla(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); break;
            case '\t': EnviarTecla(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")); break;
            case '\b': EnviarTecla(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")); break;
            default: {
                int tecla = c.toUpper().unicode();
                Qt::KeyboardModifiers mods;
                if (c.unicode() < 128 && c.isLetter()) {
                    tecla = Qt::Key_A + (c.toUpper().unicode() - 'A');
                    if (c.isUpper()) mods |= Qt::ShiftModifier;
                }
                EnviarTecla(tecla, mods, QString(c));
            }
            }
            // Una persona no teclea más deprisa de lo que se atienden los eventos.
            AtenderEventos();
        }
    } else if (orden == QLatin1String("tecla")) {
        exigir(1, 1);
        Tecla(l.args[1]);
    } else if (orden == QLatin1String("portapapeles")) {
        exigir(1, 1);
        registro_->portapapeles = l.args[1];
    } else if (orden == QLatin1String("clic")) {
        exigir(1, 3);
        bool derecho = false, ctrl = false;
        for (int i = 2; i <= n; ++i) {
            if (l.args[i] == QLatin1String("derecho"))
                derecho = true;
            else if (l.args[i] == QLatin1String("ctrl"))
                ctrl = true;
            else
                throw ErrorGuion{QStringLiteral("argumento desconocido '%1'").arg(l.args[i])};
        }
        Clic(Buscar(l.args[1]), derecho, ctrl);
    } else if (orden == QLatin1String("elegir")) {
        exigir(2, 2);
        bool ok = false;
        const int i = l.args[2].toInt(&ok);
        if (!ok || i < 0) throw ErrorGuion{QStringLiteral("índice no válido '%1'").arg(l.args[2])};
        Elegir(Buscar(l.args[1]), i);
    } else if (orden == QLatin1String("ver")) {
        exigir(1, 1);
        Imprimir(QStringLiteral("%1 = %2").arg(l.args[1], Escapar(TextoDe(Buscar(l.args[1])))));
    } else if (orden == QLatin1String("volcar")) {
        exigir(0, 0);
        TForm* f = Actual();
        for (int i = 0; f && i < f->ComponentCount(); ++i) {
            TComponent* c = f->Components(i);
            if (MuestraTexto(c)) Imprimir(QStringLiteral("%1 = %2").arg(c->Name, Escapar(TextoDe(c))));
        }
    } else if (orden == QLatin1String("esperar")) {
        exigir(2, 2);
        const QString visto = Escapar(TextoDe(Buscar(l.args[1])));
        const QString esperado = Escapar(l.args[2]);
        if (visto != esperado)
            Falla(l.numero, QStringLiteral("%1: se esperaba \"%2\" y muestra \"%3\"").arg(l.args[1], esperado, visto));
    } else if (orden == QLatin1String("registro")) {
        exigir(0, 0);
        for (const QString& r : registro_->Tomar()) Imprimir(r);
    } else if (orden == QLatin1String("responder")) {
        exigir(1, 1);
        registro_->respuestas.push_back(l.args[1]);
    } else if (orden == QLatin1String("cerrar")) {
        exigir(0, 0);
        if (TForm* f = Actual()) f->CierreDelSistema();
    } else {
        throw ErrorGuion{QStringLiteral("orden desconocida '%1'").arg(orden)};
    }
}
