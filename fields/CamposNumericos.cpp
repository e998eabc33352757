// Rutinas compartidas de los campos numéricos.
#include "CamposNumericos.h"

#include "Numeros.h"
#include "Windows.h"

namespace {

const WideChar kRetroceso = 8;
const WideChar kCtrlC = 3;
const WideChar kCtrlV = 22;
const WideChar kCtrlX = 24;

bool EsCifra(WideChar c) { return c >= u'0' && c <= u'9'; }

// Convierte el texto que quedaría en el edit. Un texto que no es número se rechaza en silencio;
// cualquier otro error (un valor que no cabe en un double) se avisa con una caja.
bool AdmiteTexto(const UnicodeString& probado) {
    try {
        (void)StrToFloat(probado);
        return true;
    } catch (const EConvertError&) {
        return false;
    } catch (const Exception&) {
        MessageBoxW(nullptr, probado.left(100) + QStringLiteral(" no es un número válido."), QStringLiteral("Vuvuriv"),
                    MB_OK | MB_ICONWARNING);
        return false;
    }
}

}  // namespace

WideChar FiltrarTeclaNumerica(DatosTecla& datos) {
    if (datos.Tecla == kRetroceso) return kRetroceso;
    if (datos.Tecla == u'\'' || datos.Tecla == u',' || datos.Tecla == u'.') datos.Tecla = datos.SeparadorDecimal;
    if (datos.Tecla == kCtrlC || datos.Tecla == kCtrlV || datos.Tecla == kCtrlX) return datos.Tecla;
    if (datos.Tecla == u'e')
        datos.Tecla = u'E';
    else if (!EsCifra(datos.Tecla) && datos.Tecla != u',' && datos.Tecla != u'-' && datos.Tecla != u'.' &&
             datos.Tecla != u'E')
        return 0;

    // Cada tecla se juzga sobre el texto que quedará de verdad: la selección se reemplaza por la tecla.
    const UnicodeString texto = datos.Edit->Text();
    const int inicio = qBound(0, datos.Edit->SelStart(), int(texto.size()));
    const int largo = qBound(0, datos.Edit->SelLength(), int(texto.size()) - inicio);
    UnicodeString probado = texto;
    probado.replace(inicio, largo, QString(QChar(datos.Tecla)));

    if (datos.Tecla == u'-') {
        // Un menos solo queda a la espera de las cifras.
        if (probado.size() == 1) return u'-';
        bool porPosicion;
        if (texto.endsWith(QLatin1Char('E')) && inicio == texto.size())
            porPosicion = true;  // signo del exponente, justo detrás de la E final
        else                     // al principio, si lo que queda detrás de la selección no empieza ya con otro menos
            porPosicion = inicio == 0 && !texto.mid(largo).startsWith(QLatin1Char('-'));
        if (!porPosicion) return 0;
        return AdmiteTexto(probado) ? datos.Tecla : WideChar(0);
    }

    return AdmiteTexto(probado) ? datos.Tecla : WideChar(0);
}

EstadoTexto EstadoTextoEdit(DatosEdit& datos) { return EstadoDeTexto(datos.Edit->Text(), datos.SeparadorDecimal); }

double TextoADouble(const UnicodeString& texto, bool& error) {
    error = false;
    try {
        return StrToFloat(texto);
    } catch (const EConvertError&) {
        MessageBoxW(nullptr, QStringLiteral("\"") + texto + QStringLiteral("\"\nNo es un número válido.\n"),
                    QStringLiteral("Error de conversión"), MB_OK | MB_ICONINFORMATION);
        // La bandera se pone cuando la caja ya se ha cerrado.
        error = true;
        return 0.0;
    } catch (const Exception& e) {
        MessageBoxW(nullptr, e.Message, QStringLiteral("Error de conversión"), MB_OK | MB_ICONINFORMATION);
        throw;
    }
}

NumeroLeido LeerNumero(const UnicodeString& texto) {
    NumeroLeido r;
    try {
        r.Valor = StrToFloat(texto);
        r.Valido = true;
    } catch (const EConvertError&) {
        MessageBoxW(nullptr, texto + QStringLiteral("\nno es un número válido."), QStringLiteral("Error de conversión"),
                    MB_OK | MB_ICONINFORMATION);
        r.Valido = false;
        r.Valor = 0.0;
    }
    return r;
}

void MostrarNumeroNoValido(TCustomEdit* edit) {
    const UnicodeString texto = edit ? edit->Text() : UnicodeString();
    MessageBoxW(nullptr, QStringLiteral("\"") + texto + QStringLiteral("\"\nNo es un número válido."),
                QStringLiteral("Error"), MB_OK | MB_ICONINFORMATION);
    // Sin edit activo no hay nada que seleccionar.
    if (edit) edit->SelectAll();
}

void VaciarEdits(TComponent* duenio, int cuenta) { VaciarEdits(duenio, 1, cuenta); }

void VaciarEdits(TComponent* duenio, int desde, int hasta) {
    if (!duenio) return;
    for (int i = desde; i <= hasta; ++i) {
        // Se busca cada vez: el OnChange del vaciado anterior puede haber cambiado la ventana.
        auto* control = dynamic_cast<TControl*>(duenio->FindComponent(Sprintf("Edit%i", i)));
        if (control) control->SetText(UnicodeString());
    }
}

WideChar LeerSeparadorDecimal() {
    char16_t buf[2] = {0, 0};
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buf, 2) == 0)
        return FormatSettings().DecimalSeparator.unicode();  // separador que no cabe: el de las conversiones
    return buf[0];
}
