#include "Conductor.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "Combos.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "GrupoRadio.h"
#include "Grids.h"
#include "Menus.h"
#include "Navegador.h"
#include "Numeros.h"
#include "Paginas.h"
#include "SistemaRegistro.h"
#include "qt/Puente.h"
#include "StdCtrls.h"
#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <cstdio>
#include <functional>

// ---- Entrada de una persona: lo único que pasa por los widgets de Qt ----

namespace {

void EnviarTecla(QWidget* w, int tecla, Qt::KeyboardModifiers mods, const QString& texto) {
    if (!w) return;
    QPointer<QWidget> vivo(w);
    QKeyEvent abajo(QEvent::KeyPress, tecla, mods, texto);
    QCoreApplication::sendEvent(w, &abajo);
    if (!vivo) return;
    QKeyEvent arriba(QEvent::KeyRelease, tecla, mods, texto);
    QCoreApplication::sendEvent(w, &arriba);
}

void EnviarRaton(QWidget* w, QPoint pos, Qt::MouseButton boton, Qt::KeyboardModifiers mods) {
    QPointer<QWidget> vivo(w);
    const QPointF local(pos);
    const QPointF global(w->mapToGlobal(pos));
    // La suelta queda en cola antes de la pulsación: un manejador de la pulsación que bombea mensajes la
    // recibe dentro de ese bombeo; si no bombea, llega en cuanto vuelve.
    QCoreApplication::postEvent(w,
                                new QMouseEvent(QEvent::MouseButtonRelease, local, global, boton, Qt::NoButton, mods));
    QMouseEvent abajo(QEvent::MouseButtonPress, local, global, boton, boton, mods);
    QCoreApplication::sendEvent(w, &abajo);
    if (!vivo) return;
    QCoreApplication::sendPostedEvents(w, QEvent::MouseButtonRelease);
    if (!vivo || boton != Qt::RightButton) return;
    QContextMenuEvent menu(QContextMenuEvent::Mouse, pos, global.toPoint(), mods);
    QCoreApplication::sendEvent(w, &menu);
}

// Un clic en el centro del control (en una ventana, en su área cliente).
void ClicRaton(TControl* c, bool derecho, bool ctrl) {
    QWidget* w = WidgetQt(c);
    if (auto* f = dynamic_cast<TForm*>(c)) w = ContenedorQt(f);
    if (!w) return;
    EnviarRaton(w, w->rect().center(), derecho ? Qt::RightButton : Qt::LeftButton,
                ctrl ? Qt::ControlModifier : Qt::NoModifier);
}

// Lo que hace el botón cuando una persona lo pulsa.
void PulsarBoton(TControl* b) {
    if (auto* w = qobject_cast<QAbstractButton*>(WidgetQt(b))) w->click();
}

// ---- Lo que muestra cada clase, leído de su propio estado ----

QString SiNo(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

QString ItemElegido(const TStringList* items, int i) {
    return i >= 0 && i < items->Count() ? items->Get(i) : QString();
}

struct LectorClase {
    std::function<bool(TComponent*, QString&)> leer;
};

template <class T>
LectorClase Lee(QString (*f)(T*)) {
    return {[f](TComponent* c, QString& texto) {
        auto* x = dynamic_cast<T*>(c);
        if (x) texto = f(x);
        return x != nullptr;
    }};
}

// En orden: la primera clase que encaja da el texto (las derivadas antes que sus bases).
const std::vector<LectorClase>& Lectores() {
    static const std::vector<LectorClase> t = {
        Lee<TMenuItem>([](TMenuItem* x) { return x->Caption(); }),
        Lee<TForm>([](TForm* x) { return x->Caption(); }),
        Lee<TCheckBox>([](TCheckBox* x) { return SiNo(x->Checked()); }),
        Lee<TRadioButton>([](TRadioButton* x) { return SiNo(x->Checked()); }),
        Lee<TListBox>([](TListBox* x) { return ItemElegido(x->Items(), x->ItemIndex()); }),
        Lee<TComboBox>([](TComboBox* x) { return x->Text(); }),
        Lee<TRadioGroup>([](TRadioGroup* x) { return ItemElegido(x->Items(), x->ItemIndex()); }),
        Lee<TPageControl>([](TPageControl* x) { return x->ActivePage() ? x->ActivePage()->Caption() : QString(); }),
        Lee<TWebBrowser>([](TWebBrowser* x) { return x->TextoVisible(); }),
        // Un memo: sus líneas unidas por \n (una sola línea vacía se lee como el texto vacío).
        Lee<TMemo>([](TMemo* x) { return x->Lines()->Lista().join(QLatin1Char('\n')); }),
        // Una rejilla: todas sus filas (las fijas también) unidas por \n, sus celdas por \t.
        Lee<TStringGrid>([](TStringGrid* x) {
            QStringList filas;
            for (int r = 0; r < x->RowCount(); ++r) {
                QStringList celdas;
                for (int c = 0; c < x->ColCount(); ++c) celdas << x->Cells[c][r];
                filas << celdas.join(QLatin1Char('\t'));
            }
            return filas.join(QLatin1Char('\n'));
        }),
        // Edits, etiquetas, paneles, botones, la barra de estado (su texto simple o sus paneles unidos por
        // " | "), la deslizante (su posición)...
        Lee<TControl>([](TControl* x) { return x->Text(); }),
    };
    return t;
}

// ---- Cómo elige una persona el ítem n en cada clase ----

void FueraDeRango(int n, int cuenta) {
    if (n >= cuenta) throw Conductor::ErrorGuion{QStringLiteral("no hay ítem %1 (hay %2)").arg(n).arg(cuenta)};
}

struct ElegidorClase {
    std::function<bool(TComponent*, int)> elegir;
};

template <class T>
ElegidorClase Elige(int (*cuenta)(T*), void (*f)(T*, int)) {
    return {[cuenta, f](TComponent* c, int n) {
        auto* x = dynamic_cast<T*>(c);
        if (!x) return false;
        FueraDeRango(n, cuenta(x));
        f(x, n);
        return true;
    }};
}

const std::vector<ElegidorClase>& Elegidores() {
    static const std::vector<ElegidorClase> t = {
        Elige<TComboBox>([](TComboBox* x) { return x->Items()->Count(); }, [](TComboBox* x, int n) { x->Elegir(n); }),
        Elige<TListBox>([](TListBox* x) { return x->Count(); }, [](TListBox* x, int n) { x->Elegir(n); }),
        Elige<TPageControl>([](TPageControl* x) { return x->PageCount(); },
                            [](TPageControl* x, int n) { x->Elegir(n); }),
        Elige<TRadioGroup>([](TRadioGroup* x) { return x->Items()->Count(); },
                           [](TRadioGroup* x, int n) {
                               TRadioButton* b = x->Boton(n);
                               if (!b) return;
                               if (TForm* f = GetParentForm(b); f && b->CanFocus() && f->Foco() != b)
                                   f->CambiarFoco(b, false);
                               PulsarBoton(b);
                           }),
    };
    return t;
}

bool MuestraTexto(TComponent* c) {
    return dynamic_cast<TControl*>(c) && !dynamic_cast<TForm*>(c) && !dynamic_cast<TImage*>(c) &&
           !dynamic_cast<TBevel*>(c);
}

}  // namespace

// ---- Órdenes ----

const Conductor::Orden Conductor::kOrdenes[] = {
    {"separador", 1, 1, &Conductor::Separador}, {"abrir", 1, 1, &Conductor::Abrir},
    {"foco", 1, 1, &Conductor::Foco},           {"teclear", 1, 1, &Conductor::Teclear},
    {"tecla", 1, 1, &Conductor::Tecla},         {"portapapeles", 1, 1, &Conductor::Portapapeles},
    {"clic", 1, 3, &Conductor::Clic},           {"elegir", 2, 2, &Conductor::Elegir},
    {"celda", 3, 3, &Conductor::Celda},         {"ver", 1, 1, &Conductor::Ver},
    {"volcar", 0, 0, &Conductor::Volcar},       {"esperar", 2, 2, &Conductor::Esperar},
    {"registro", 0, 1, &Conductor::Registro},   {"responder", 1, 1, &Conductor::Responder},
    {"cerrar", 0, 0, &Conductor::Cerrar},       {"menu", 1, 1, &Conductor::Menu},
    {"cursor", 2, 2, &Conductor::Cursor},
};

QString Conductor::Escapar(QString s) {
    s.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    s.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return s;
}

QString Conductor::TextoDe(TComponent* c) {
    QString texto;
    for (const auto& l : Lectores())
        if (l.leer(c, texto)) return texto;
    return QString();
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

void Conductor::FijarSeparador(QChar s) {
    registro_->separador = s;
    FormatSettings().DecimalSeparator = s;
    FormatSettings().ThousandSeparator = s == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
}

void Conductor::Preparar() {
    registro_ = InstalarRegistro();
    FijarSeparador(separador_.isNull() ? QLatin1Char(',') : separador_);
    const QString titulo = Application ? Application->Title : QStringLiteral("Tolvan - conversor de unidades");
    delete Application;
    Application = new TApplication;
    Application->Title = titulo;
    Application->BucleModal = [this](TForm* f) { BucleModal(f); };
    pila_.clear();
    principal_ = nullptr;
    principal_ = CrearVentana(QStringLiteral("TFormPrincipal"), Application);
    Application->SetMainForm(principal_);
    pila_.push_back(principal_);
}

void Conductor::Terminar() {
    AtenderEventos();
    // Las ventanas que siguen abiertas se cierran como las cerraría una persona, de la de encima a la principal
    // (OnCloseQuery, OnClose), y se destruyen con la aplicación. Lo que anoten se lee después (Ejecutar).
    Podar();
    for (size_t i = pila_.size(); i-- > 0;) {
        TForm* v = pila_[i];
        if (!Vive(v) || !v->Visible() || v->EsModal()) continue;
        Despachar([v] { v->Close(); });  // como el botón de cerrar: una excepción se presenta
        AtenderEventos();
    }
    pila_.clear();
    principal_ = nullptr;
    const QString titulo = Application->Title;
    delete Application;
    Application = new TApplication;
    Application->Title = titulo;
    AtenderEventos();
}

// Las líneas del guion; de los bloques "si separador C" ... "fin" quedan sólo los del separador de la corrida.
void Conductor::Cargar(const QString& texto) {
    const QChar corrida = separador_.isNull() ? QLatin1Char(',') : separador_;
    const QStringList filas = texto.split(QLatin1Char('\n'));
    bool enBloque = false, salta = false;
    Linea si;  // la que abrió el bloque
    size_t posicionSi = 0;
    for (int i = 0; i < filas.size(); ++i) {
        QString f = filas[i];
        if (f.endsWith(QLatin1Char('\r'))) f.chop(1);
        const QString t = f.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char('#'))) continue;
        Linea l;
        l.numero = i + 1;
        ultima_ = l.numero;
        Partir(t, l.args, l.error);
        const QString orden = l.error.isEmpty() ? l.args.value(0) : QString();
        if (orden == QLatin1String("si")) {
            if (l.args.size() != 3 || l.args[1] != QLatin1String("separador") ||
                (l.args[2] != QLatin1String(",") && l.args[2] != QLatin1String(".")))
                l.error = QStringLiteral("se esperaba 'si separador ,' o 'si separador .'");
            else if (enBloque)
                l.error = QStringLiteral("un bloque 'si separador' dentro de otro");
            else {
                enBloque = true;
                salta = l.args[2][0] != corrida;
                si = l;
                posicionSi = lineas_.size();
                continue;
            }
        } else if (orden == QLatin1String("fin")) {
            if (l.args.size() != 1)
                l.error = QStringLiteral("número de argumentos incorrecto para 'fin'");
            else if (!enBloque)
                l.error = QStringLiteral("'fin' sin 'si separador'");
            else {
                enBloque = salta = false;
                continue;
            }
        }
        if (salta && l.error.isEmpty()) continue;
        l.comun = !enBloque;
        lineas_.push_back(l);
    }
    if (enBloque) {
        si.error = QStringLiteral("bloque 'si separador' sin 'fin'");
        lineas_.insert(lineas_.begin() + long(posicionSi), si);
    }
}

Conductor::Resultado Conductor::Ejecutar(const QString& archivo, const QString& texto, QChar separador) {
    archivo_ = archivo;
    separador_ = separador;
    lineas_.clear();
    ultima_ = 0;
    siguiente_ = 0;
    abortado_ = false;
    fallo_ = false;
    Cargar(texto);
    try {
        Preparar();
    } catch (const Exception& e) {
        Imprimir(QStringLiteral("%1:0: no se pudo crear la ventana principal: %2").arg(archivo_, e.Message));
        return ErrorDeGuion;
    }
    while (siguiente_ < lineas_.size() && !abortado_) EjecutarSiguiente();
    Terminar();
    // Lo anotado que ningún 'registro' leyó falla como una espera, en la última línea del guion; también lo que
    // anotaron las ventanas al cerrarse y destruirse.
    if (const QStringList quedan = registro_->Tomar(); !abortado_ && !quedan.isEmpty())
        Falla(ultima_, QStringLiteral("registro: quedan sin leer al terminar \"%1\"")
                           .arg(Escapar(quedan.join(QLatin1Char('\n')))));
    if (abortado_) return ErrorDeGuion;
    return fallo_ ? Fallo : Bien;
}

void Conductor::BucleModal(TForm* f) {
    pila_.push_back(f);
    while (f->ModalResult() == mrNone && siguiente_ < lineas_.size() && !abortado_) EjecutarSiguiente();
    if (f->ModalResult() == mrNone) f->SetModalResult(mrCancel);
    for (size_t i = pila_.size(); i-- > 1;)
        if (pila_[i] == f) {
            pila_.erase(pila_.begin() + long(i));
            break;
        }
}

void Conductor::EjecutarSiguiente() {
    const Linea l = lineas_[siguiente_++];
    try {
        if (!l.error.isEmpty()) throw ErrorGuion{l.error};
        try {
            EjecutarOrden(l);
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
        if (TForm* a = Application->FormaActiva(); a && Vive(a) && a->Visible() && a != pila_.back()) {
            bool conocida = false;
            for (TForm* v : pila_) conocida = conocida || v == a;
            if (!conocida) pila_.push_back(a);
        }
    } catch (const ErrorGuion& e) {
        abortado_ = true;
        Imprimir(QStringLiteral("%1:%2: error de guion: %3").arg(archivo_).arg(l.numero).arg(e.motivo));
    }
}

void Conductor::EjecutarOrden(const Linea& l) {
    const QString orden = l.args.value(0);
    const int n = int(l.args.size()) - 1;
    for (const Orden& o : kOrdenes) {
        if (orden != QLatin1String(o.nombre)) continue;
        if (n < o.minimo || n > o.maximo)
            throw ErrorGuion{QStringLiteral("número de argumentos incorrecto para '%1'").arg(orden)};
        (this->*o.ejecutar)(l);
        return;
    }
    throw ErrorGuion{QStringLiteral("orden desconocida '%1'").arg(orden)};
}

// ---- Ventanas del guion ----

TForm* Conductor::Actual() {
    Podar();
    return pila_.empty() ? nullptr : pila_.back();
}

// Una ventana vive mientras la aplicación (o una ventana suya) la posee.
bool Conductor::Vive(const TForm* f) const {
    std::function<bool(const TComponent*)> en = [&](const TComponent* duenio) {
        for (int i = 0; i < duenio->ComponentCount(); ++i)
            if (auto* v = dynamic_cast<const TForm*>(duenio->Components(i)); v && (v == f || en(v))) return true;
        return false;
    };
    return Application && en(Application);
}

void Conductor::Podar() {
    bool cambio = false;
    while (pila_.size() > 1) {
        TForm* v = pila_.back();
        const bool vive = Vive(v);
        if (vive && v->Visible()) break;
        // Una ventana modal sale de la pila al terminar su bucle, no antes.
        if (vive && v->EsModal()) break;
        pila_.pop_back();
        cambio = true;
    }
    if (cambio && !pila_.empty() && Vive(pila_.back()) && pila_.back()->Visible() && Application)
        Application->Activar(pila_.back());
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
        if (Vive(pila_[i]))
            if (TComponent* c = BuscarEn(pila_[i], nombre)) return c;
    throw ErrorGuion{QStringLiteral("control desconocido '%1'").arg(nombre)};
}

// ---- Teclas y ratón ----

void Conductor::PulsarTecla(int tecla, Qt::KeyboardModifiers mods, const QString& texto) {
    TForm* f = Actual();
    if (!f) return;
    TWinControl* destino = f->Foco() ? f->Foco() : f;
    EnviarTecla(WidgetQt(destino), tecla, mods, texto);
}

// Mueve el foco como lo movería el ratón (sin seleccionar), salvo que otra ventana lo impida.
void Conductor::Enfocar(TWinControl* wc) {
    TForm* f = GetParentForm(wc);
    if (f && f->Foco() != wc && !Application->BloqueadaPorModal(f)) f->CambiarFoco(wc, false);
}

void Conductor::ClicEn(TComponent* c, bool derecho, bool ctrl) {
    if (auto* m = dynamic_cast<TMenuItem*>(c)) {
        m->Click();
        return;
    }
    auto* ctl = dynamic_cast<TControl*>(c);
    if (!ctl || !WidgetQt(ctl)) throw ErrorGuion{QStringLiteral("'%1' no admite clic").arg(c->Name)};
    // Un clic sobre un control que toma el foco lo enfoca antes de que baje el botón (sin seleccionar).
    if (auto* wc = dynamic_cast<TWinControl*>(ctl);
        wc && !dynamic_cast<TForm*>(ctl) && wc->TabStop() && wc->TomaFocoAlClic() && wc->CanFocus() && ctl->Enabled())
        Enfocar(wc);
    ClicRaton(ctl, derecho, ctrl);
}

// ---- Cada orden ----

void Conductor::Separador(const Linea& l) {
    if (!separador_.isNull()) throw ErrorGuion{QStringLiteral("el separador de esta corrida lo da --separador")};
    if (l.args[1].size() != 1) throw ErrorGuion{QStringLiteral("el separador es un carácter")};
    FijarSeparador(l.args[1][0]);
}

QString Conductor::ConSeparador(const Linea& l, const QString& texto) const {
    if (separador_.isNull() || !l.comun) return texto;
    const auto cifra = [&](qsizetype i) {
        return i >= 0 && i < texto.size() && texto[i] >= QLatin1Char('0') && texto[i] <= QLatin1Char('9');
    };
    QString r = texto;
    for (qsizetype i = 1; i + 1 < texto.size(); ++i) {
        if (!cifra(i - 1) || !cifra(i + 1)) continue;
        if (texto[i] == QLatin1Char('.'))
            throw ErrorGuion{QStringLiteral("un punto entre cifras en un texto para los dos separadores")};
        if (texto[i] == QLatin1Char(',')) r[i] = separador_;
    }
    return r;
}

void Conductor::Abrir(const Linea& l) {
    const QString clase = l.args[1];
    if (clase == QLatin1String("TFormPrincipal")) {
        principal_->Show();
        if (pila_.back() != principal_) pila_.push_back(principal_);
        return;
    }
    if (!VentanasRegistradas().contains(clase))
        throw ErrorGuion{QStringLiteral("clase de ventana desconocida '%1'").arg(clase)};
    TForm* f = CrearVentana(clase, principal_);
    pila_.push_back(f);
    f->Show();
}

void Conductor::Foco(const Linea& l) {
    auto* wc = dynamic_cast<TWinControl*>(Buscar(l.args[1]));
    if (!wc || dynamic_cast<TForm*>(wc)) throw ErrorGuion{QStringLiteral("'%1' no puede tomar el foco").arg(l.args[1])};
    // En un edit, el clic de verdad: deja el cursor donde cae, sin seleccionar. En los demás
    // (botones, casillas) un clic actuaría: sólo se mueve el foco como lo movería el ratón.
    if (dynamic_cast<TCustomEdit*>(wc) || dynamic_cast<TMemo*>(wc))
        ClicEn(wc, false, false);
    else
        Enfocar(wc);
}

void Conductor::Teclear(const Linea& l) {
    for (QChar c : ConSeparador(l, l.args[1])) {
        switch (c.unicode()) {
        case '\n':
        case '\r': PulsarTecla(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); break;
        case '\t': PulsarTecla(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")); break;
        case '\b': PulsarTecla(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")); break;
        default: {
            int tecla = c.toUpper().unicode();
            Qt::KeyboardModifiers mods;
            if (c.unicode() < 128 && c.isLetter()) {
                tecla = Qt::Key_A + (c.toUpper().unicode() - 'A');
                if (c.isUpper()) mods |= Qt::ShiftModifier;
            }
            PulsarTecla(tecla, mods, QString(c));
        }
        }
        // Una persona no teclea más deprisa de lo que se atienden los eventos.
        AtenderEventos();
    }
}

void Conductor::Tecla(const Linea& l) {
    const QString& nombre = l.args[1];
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
        PulsarTecla(tecla, mods, QLatin1String(t.texto));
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
    PulsarTecla(tecla, mods, texto);
}

void Conductor::Portapapeles(const Linea& l) { registro_->portapapeles = l.args[1]; }
// En los menús emergentes que se abran desde ahora se elige la orden de ese texto ("" para cerrarlos sin elegir).
void Conductor::Menu(const Linea& l) { registro_->ordenMenu = l.args[1]; }

void Conductor::Clic(const Linea& l) {
    bool derecho = false, ctrl = false;
    for (int i = 2; i < l.args.size(); ++i) {
        if (l.args[i] == QLatin1String("derecho"))
            derecho = true;
        else if (l.args[i] == QLatin1String("ctrl"))
            ctrl = true;
        else
            throw ErrorGuion{QStringLiteral("argumento desconocido '%1'").arg(l.args[i])};
    }
    ClicEn(Buscar(l.args[1]), derecho, ctrl);
}

void Conductor::Elegir(const Linea& l) {
    bool ok = false;
    const int n = l.args[2].toInt(&ok);
    if (!ok || n < 0) throw ErrorGuion{QStringLiteral("índice no válido '%1'").arg(l.args[2])};
    TComponent* c = Buscar(l.args[1]);
    // Una persona que elige en un control que toma el foco lo enfoca con el mismo clic.
    if (auto* wc = dynamic_cast<TWinControl*>(c); wc && !dynamic_cast<TForm*>(c) && wc->TabStop() && wc->CanFocus())
        Enfocar(wc);
    for (const auto& e : Elegidores())
        if (e.elegir(c, n)) return;
    throw ErrorGuion{QStringLiteral("'%1' no es un control en el que se pueda elegir").arg(c->Name)};
}

void Conductor::Ver(const Linea& l) { Imprimir(QStringLiteral("%1 = %2").arg(l.args[1], Escapar(Leer(l.args[1])))); }

void Conductor::Volcar(const Linea&) {
    TForm* f = Actual();
    for (int i = 0; f && i < f->ComponentCount(); ++i) {
        TComponent* c = f->Components(i);
        if (MuestraTexto(c)) Imprimir(QStringLiteral("%1 = %2").arg(c->Name, Escapar(TextoDe(c))));
    }
}

void Conductor::Comparar(int linea, const QString& nombre, const QString& visto, const QString& esperado) {
    const QString v = Escapar(visto), e = Escapar(esperado);
    if (v != e) Falla(linea, QStringLiteral("%1: se esperaba \"%2\" y muestra \"%3\"").arg(nombre, e, v));
}

void Conductor::Esperar(const Linea& l) {
    const QString esperado = ConSeparador(l, l.args[2]);
    Comparar(l.numero, l.args[1], Leer(l.args[1]), esperado);
}

// Lo que muestra un nombre: un control, o "REJILLA:C:F", la celda de la columna C y la fila F.
QString Conductor::Leer(const QString& nombre) {
    const QStringList partes = nombre.split(QLatin1Char(':'));
    if (partes.size() != 3) return TextoDe(Buscar(nombre));
    int c = 0, f = 0;
    TStringGrid* g = CeldaDe(partes, c, f);
    return g->Cells[c][f];
}

TStringGrid* Conductor::CeldaDe(const QStringList& partes, int& c, int& f) {
    auto* g = dynamic_cast<TStringGrid*>(Buscar(partes[0]));
    if (!g) throw ErrorGuion{QStringLiteral("'%1' no es una rejilla").arg(partes[0])};
    bool okC = false, okF = false;
    c = partes[1].toInt(&okC);
    f = partes[2].toInt(&okF);
    if (!okC || !okF || c < 0 || f < 0 || c >= g->ColCount() || f >= g->RowCount())
        throw ErrorGuion{QStringLiteral("'%1' no tiene la celda %2, %3").arg(partes[0], partes[1], partes[2])};
    return g;
}

// Un clic de una persona en una celda: foco, la celda a la vista y los eventos del clic. En una rejilla
// editable el editor queda con todo el texto de la celda seleccionado, también si ya era la actual.
void Conductor::Celda(const Linea& l) {
    int c = 0, f = 0;
    TStringGrid* g = CeldaDe({l.args[1], l.args[2], l.args[3]}, c, f);
    for (const TControl* x = g; x; x = x->Parent())
        if (!x->Visible()) throw ErrorGuion{QStringLiteral("'%1' no se ve").arg(l.args[1])};
    if (g->CanFocus()) Enfocar(g);
    if (g->CellRect(c, f).Width() <= 0 || g->CellRect(c, f).Height() <= 0) {
        if (f >= g->FixedRows()) g->SetTopRow(f);
        if (c >= g->FixedCols()) g->SetLeftCol(c);
    }
    const TRect r = g->CellRect(c, f);
    const QPoint centro(r.Left + r.Width() / 2 + g->Borde(), r.Top + r.Height() / 2 + g->Borde());
    EnviarRaton(WidgetQt(g), centro, Qt::LeftButton, Qt::NoModifier);
    if (g->EditorMode() && g->Col() == c && g->Row() == f) g->InplaceEditor()->SelectAll();
}

// El segundo clic de una persona en una celda, ya en el texto de su editor: el ratón baja y sube donde el
// cursor queda delante del carácter N (desde 0; N es la longitud para el final) y la selección se pierde.
void Conductor::Cursor(const Linea& l) {
    auto* g = dynamic_cast<TStringGrid*>(Buscar(l.args[1]));
    if (!g) throw ErrorGuion{QStringLiteral("'%1' no es una rejilla").arg(l.args[1])};
    TInplaceEdit* editor = g->InplaceEditor();
    auto* w = qobject_cast<QLineEdit*>(WidgetQt(editor));
    if (!g->EditorMode() || !editor->Visible() || !w || !w->isVisible())
        throw ErrorGuion{QStringLiteral("'%1' no tiene ninguna celda en edición").arg(l.args[1])};
    bool ok = false;
    const int n = l.args[2].toInt(&ok);
    const int largo = int(editor->Text().size());
    if (!ok || n < 0 || n > largo)
        throw ErrorGuion{
            QStringLiteral("posición no válida '%1' (la celda tiene %2 caracteres)").arg(l.args[2]).arg(largo)};
    // Como todo clic, enfoca la rejilla antes de que baje el botón (al entrar, el editor lo selecciona todo).
    if (g->CanFocus()) Enfocar(g);
    // Los puntos del editor donde un clic deja el cursor en N, tal como se ven ahora; el clic cae en su centro.
    const int y = w->height() / 2;
    int desde = -1, hasta = -1;
    for (int x = 0; x < w->width(); ++x)
        if (w->cursorPositionAt(QPoint(x, y)) == n) {
            if (desde < 0) desde = x;
            hasta = x;
        }
    if (desde < 0) throw ErrorGuion{QStringLiteral("la posición %1 no se ve en la celda").arg(n)};
    EnviarRaton(w, QPoint((desde + hasta) / 2, y), Qt::LeftButton, Qt::NoModifier);
}

// Sin argumento imprime lo anotado desde la última vez; con él, lo compara (líneas unidas por \n).
// En lo esperado, "<carpeta temporal>" es la carpeta temporal de la costura (sin la barra final).
void Conductor::Registro(const Linea& l) {
    const QStringList anotado = registro_->Tomar();
    if (l.args.size() > 1) {
        QString carpeta = registro_->CarpetaTemporal();
        if (carpeta.endsWith(QLatin1Char('/'))) carpeta.chop(1);
        QString esperado = l.args[1];
        esperado.replace(QLatin1String("<carpeta temporal>"), carpeta);
        Comparar(l.numero, QStringLiteral("registro"), anotado.join(QLatin1Char('\n')), esperado);
    } else
        for (const QString& r : anotado) Imprimir(r);
}

// "<carpeta temporal>" en la respuesta es la carpeta temporal de la costura (sin la barra final).
void Conductor::Responder(const Linea& l) {
    QString carpeta = registro_->CarpetaTemporal();
    if (carpeta.endsWith(QLatin1Char('/'))) carpeta.chop(1);
    registro_->respuestas.push_back(QString(l.args[1]).replace(QLatin1String("<carpeta temporal>"), carpeta));
}

void Conductor::Cerrar(const Linea&) {
    if (TForm* f = Actual()) f->CierreDelSistema();
}
