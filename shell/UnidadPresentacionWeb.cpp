// Calculadora, enlaces web y páginas generadas de la ventana principal.
#include "UnidadPersonalizar.h"
#include "UnidadPresentacion.h"
#include "Windows.h"
#include <QUrl>
#include <memory>

namespace {
const QUrl kPaginaInicio(QStringLiteral("https://www.tolvan.example.com/"));
const QUrl kConversorDivisas(QStringLiteral("https://www.tolvan.example.com/divisas/"));

// Calculadoras de escritorio, por orden de preferencia.
const char* const kCalculadoras[] = {"gnome-calculator", "kcalc",         "mate-calc", "galculator",
                                     "qalculate-qt",     "qalculate-gtk", "xcalc"};

// Crea LineasPagina y la borra al salir del ámbito, también si algo falla.
class ListaDePagina {
public:
    explicit ListaDePagina(TFormPrincipal* f) : f_(f) { f_->LineasPagina = new TStringList; }
    ~ListaDePagina() {
        delete f_->LineasPagina;
        f_->LineasPagina = nullptr;
    }
    ListaDePagina(const ListaDePagina&) = delete;
    ListaDePagina& operator=(const ListaDePagina&) = delete;

private:
    TFormPrincipal* f_;
};

UnicodeString MensajeCalculadora(long codigo) {
    switch (codigo) {
    case 0: return QStringLiteral("El sistema operativo está escaso de recursos o de memoria.");
    case 2: return QStringLiteral("Lo siento, no encuentro la calculadora.");
    case 3: return QStringLiteral("Lo siento, no encuentro el directorio donde debería estar la calculadora.");
    case 5: return QStringLiteral("Windows niega el acceso a la calculadora.");
    case 8: return QStringLiteral("No hay suficiente memoria para completar la operación.");
    case 11: return QStringLiteral("Calc.exe no es un archivo válido.");
    case 26: return QStringLiteral("Ocurrió una infracción de recurso compartido.");
    case 27: return QStringLiteral("La asociación con el nombre Calc.exe es inválida o está incompleta.");
    case 28: return QStringLiteral("Transacción DDE fallida por timeout.");
    case 29: return QStringLiteral("Transacción DDE fallida.");
    case 30: return QStringLiteral("La transacción DDE no puede completarse porque existe otra en curso.");
    case 31: return QStringLiteral("No hay una aplicación asociada a la extensión exe.");
    case 32: return QStringLiteral("DLL no encontrada.");
    default: return UnicodeString();
    }
}

const QString kPersonalizar = QStringLiteral(
    "<html><head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html;charset=windows-1252\">"
    "<meta http-equiv=\"Content-Language\" content=\"es\">"
    "<title>C&oacute;mo personalizar Tolvan</title></head>"
    "<body bgcolor=\"#F8F6F7\">"
    "<table width=\"650\" align=\"center\" bgcolor=\"#FFFFFF\" cellspacing=\"0\" cellpadding=\"2\" "
    "style=\"border: 1px solid rgb(0, 102, 255); border-collapse: collapse\" "
    "bordercolorlight=\"#000000\" bordercolordark=\"#FFFFFF\">"
    "<tr><td width=\"30\" height=\"10\"></td><td height=\"10\"></td><td height=\"10\"></td></tr>"
    "<tr><td width=\"30\"></td><td>"
    "<h3><font color=\"#FF00FF\">Gracias por interesarse en Tolvan</font></h3>"
    "<h2><font color=\"#000080\" face=\"Comic Sans MS\">C&oacute;mo personalizar Tolvan:</font></h2>"
    "<p align=\"left\"><font face=\"Comic Sans MS\" size=\"2\" color=\"#000080\">"
    "Esta es una edici&oacute;n gratuita de Tolvan: puede usarla y regalarla libremente.</font></p>"
    "<p align=\"left\"><font face=\"Comic Sans MS\" size=\"2\" color=\"#000080\">"
    "Ofrezco personalizar el programa para su empresa: el aspecto de la ventana principal, con una imagen, "
    "enlaces a su sitio web, una direcci&oacute;n de correo y los textos publicitarios que usted elija.</font></p>"
    "<p align=\"left\"><font face=\"Comic Sans MS\" size=\"2\" color=\"#000080\">"
    "Puede ver personalizaciones ya terminadas en mi sitio web: "
    "<a href=\"https://www.tolvan.example.com/ejemplos/\" target=\"_blank\" "
    "title=\"https://www.tolvan.example.com/ejemplos/\">Ejemplos</a>.</font></p>"
    "<p align=\"left\"><font face=\"Comic Sans MS\" size=\"2\" color=\"#000080\">"
    "Una edici&oacute;n personalizada llega a sus clientes como una herramienta &uacute;til y gratuita, "
    "y para su empresa es una publicidad duradera y cort&eacute;s.</font></p>"
    "<p align=\"left\"><font face=\"Comic Sans MS\" size=\"2\" color=\"#000080\">"
    "Tambi&eacute;n puede incluir información o alg&uacute;n c&aacute;lculo propio de su oficio.</font></p>"
    "<p align=\"left\"><font face=\"Comic Sans MS\" size=\"2\" color=\"#000080\">"
    "Escr&iacute;bame y le preparar&eacute; una propuesta sin compromiso.</font></p>"
    "<p align=\"left\"><font face=\"Comic Sans MS\" size=\"2\" color=\"#000080\">Ramiro Tolosa Vidal<br>"
    "<a href=\"mailto:ramiro@tolvan.example.com\">ramiro@tolvan.example.com</a></font></p>"
    "</td><td width=\"30\"></td></tr>"
    "<tr><td width=\"30\" height=\"10\"></td><td height=\"10\"></td><td height=\"10\"></td></tr>"
    "</table></body></html>");

const QString kDonacionesInicio = QStringLiteral(
    "<html><head>"
    "<meta http-equiv=\"Content-Language\" content=\"es\">"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<meta name=\"GENERATOR\" content=\"Tolvan - conversor de unidades\">"
    "<title>Donaciones</title></head>"
    "<body bgcolor=\"#F8F6F7\">"
    "<table width=\"650\" align=\"center\" bgcolor=\"#FFFFFF\" style=\"border-collapse: collapse\" "
    "cellspacing=\"0\" cellpadding=\"3\">"
    "<tr><td style=\"border: 1px solid rgb(0, 102, 255)\" bgcolor=\"#0099ff\" align=\"center\" height=\"8\" nowrap>"
    "<b><font face=\"Arial\" size=\"3\" color=\"#FFFFFF\">Donaciones Tolvan</font></b></td></tr>"
    "<tr><td style=\"border: 1px solid rgb(0, 102, 255)\"><dl><dd><dl>"
    "<dd>&nbsp;</dd>"
    "<dd><p><font face=\"Arial\" size=\"2\" color=\"#333333\">Tolvan es un programa gratuito. Ofrezco ediciones "
    "personalizadas a las empresas que lo regalan a sus clientes, y eso ha pagado su mantenimiento.</font></p></dd>"
    "<dd>&nbsp;</dd>"
    "<dd><p><font face=\"Arial\" size=\"2\" color=\"#333333\">Tambi&eacute;n ayudan quienes no son empresas ni "
    "millonarios, con donaciones que mantienen el programa gratuito y al d&iacute;a.</font></p></dd>"
    "<dd>&nbsp;</dd>"
    "<dd><div align=\"center\"><p><b><font face=\"Arial\" color=\"#FF6600\" style=\"font-size: 14px\">"
    "&iquest;Me invita a un caf&eacute; con un pago en l&iacute;nea?</font></b></p>"
    "<a href=\"https://www.pagos.example.com/donar/tolvan\" target=\"_blank\"><img src=\"");

const QString kDonacionesFin = QStringLiteral(
    "\" border=\"0\" name=\"submit\" "
    "alt=\"Inv&iacute;teme a un caf&eacute; (o a una cerveza) con un pago en l&iacute;nea\"></a>"
    "<p></p></div></dd>"
    "<dd>&nbsp;</dd>"
    "<dd><p><font face=\"Arial\" size=\"2\" color=\"#333333\">&iexcl;Muchas gracias por su ayuda!</font></p>"
    "<p><i><font face=\"serif\">R. T. V.</font></i></p></dd>"
    "</dl></dd></dl></td></tr></table></body></html>");
}  // namespace

// ---- Calculadora ----

UnicodeString BuscarCalculadora() {
    for (const char* nombre : kCalculadoras)
        if (!SO().Escritorio().BuscarPrograma(QLatin1String(nombre)).isEmpty()) return QLatin1String(nombre);
    return UnicodeString();
}

void AbrirCalculadora(TFormPrincipal* Forma) {
    if (HWND abierta = FindWindowW(UnicodeString(), QStringLiteral("Calculadora"))) {
        ShowWindow(abierta, SW_RESTORE);
        return;
    }
    // La hallada al arrancar, si sigue ahí; si no, el nombre pelado, que el sistema buscará por su cuenta.
    UnicodeString programa;
    if (!Forma->ProgramaCalculadora.isEmpty()) programa = SO().Escritorio().BuscarPrograma(Forma->ProgramaCalculadora);
    if (programa.isEmpty()) programa = QLatin1String(kCalculadoras[0]);
    const long resultado = SO().Escritorio().ArrancarPrograma(programa, QStringList());
    if (resultado > 32 || resultado < 0) return;
    const UnicodeString texto = MensajeCalculadora(resultado);
    if (!texto.isEmpty()) MessageBoxW(Forma->Handle(), texto, QStringLiteral("Calculadora"), MB_OK);
}

void TFormPrincipal::Calculadora1Click(TObject*) { AbrirCalculadora(this); }

// ---- Enlaces web ----

void TFormPrincipal::Conversoronline1Click(TObject*) {
    ShellExecuteW(Handle(), QStringLiteral("open"), kConversorDivisas.toString(QUrl::FullyEncoded), QString(),
                  QString(), SW_SHOW);
}

void TFormPrincipal::Label2Click(TObject*) {
    ShellExecuteW(Handle(), QStringLiteral("open"), kPaginaInicio.toString(QUrl::FullyEncoded), QString(), QString(),
                  SW_SHOW);
}

// ---- Páginas generadas ----

void PaginaPersonalizar(TFormPrincipal* Forma) { Forma->LineasPagina->Add(kPersonalizar); }

void PaginaDonaciones(TFormPrincipal* Forma) {
    const UnicodeString imagen = TextoDeBufer(Forma->RutaTemporal) + QStringLiteral("donacion_paypal.png");
    const UnicodeString fuente = QUrl::fromLocalFile(imagen).toString(QUrl::FullyEncoded).toHtmlEscaped();
    Forma->LineasPagina->Add(kDonacionesInicio + fuente + kDonacionesFin);
}

void TFormPrincipal::Cmopersonalizar1Click(TObject*) {
    std::unique_ptr<TFormPersonalizar> ventana(new TFormPersonalizar(this));
    ventana->SetCaption(QStringLiteral("Cómo personalizar Tolvan"));
    ArchivoPersonalizar = TextoDeBufer(RutaTemporal) + QStringLiteral("temp___3.html");
    ListaDePagina lista(this);
    PaginaPersonalizar(this);
    LineasPagina->SaveToFile(ArchivoPersonalizar);
    ventana->CppWebBrowser1->Navigate(ArchivoPersonalizar);
    ventana->ShowModal();
}

void TFormPrincipal::Cmopersonalizar2Click(TObject* Sender) { Cmopersonalizar1Click(Sender); }

void TFormPrincipal::Donaciones1Click(TObject*) {
    std::unique_ptr<TFormPersonalizar> ventana(new TFormPersonalizar(this));
    ventana->SetCaption(QStringLiteral("Donaciones"));
    const UnicodeString imagen = TextoDeBufer(RutaTemporal) + QStringLiteral("donacion_paypal.png");
    Image3->Picture()->SaveToFile(imagen);
    const UnicodeString pagina = TextoDeBufer(RutaTemporal) + QStringLiteral("Donaciones_Tolvan.html");
    {
        ListaDePagina lista(this);
        PaginaDonaciones(this);
        LineasPagina->SaveToFile(pagina);
    }
    ventana->CppWebBrowser1->Navigate(pagina);
    ventana->SetHeight(590);
    ventana->SetWidth(734);
    ventana->ShowModal();
}

void TFormPrincipal::Donaciones2Click(TObject* Sender) { Donaciones1Click(Sender); }
void TFormPrincipal::SpeedButton2Click(TObject* Sender) { Donaciones1Click(Sender); }
