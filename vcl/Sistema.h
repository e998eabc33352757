// Costura con el sistema operativo: todo lo que sale del proceso o espera a una persona pasa por aquí.
// La implementación real usa Qt; las pruebas instalan una que registra las llamadas y las contesta.
#pragma once
#include <QString>
#include <QStringList>
#include <memory>

class QWidget;
class QMenu;
class QPrinter;

// Iconos de las cajas de mensaje (los valores MB_ICON* de Windows).
enum class IconoCaja { Ninguno, Informacion, Aviso, Error, Pregunta };

// Respuestas de las cajas (los valores ID* de Windows).
enum RespuestaCaja { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

class Sistema {
public:
    virtual ~Sistema() = default;
    // Caja de mensaje modal; 'botones' son los MB_OK, MB_YESNO... de Windows. Devuelve un ID*.
    virtual int CajaMensaje(QWidget* dueno, const QString& texto, const QString& titulo, IconoCaja icono,
                            unsigned botones) = 0;
    // Diálogo simple de mensaje (sin icono).
    virtual void MostrarMensaje(const QString& titulo, const QString& texto) = 0;
    // Presentación estándar de excepciones de la aplicación.
    virtual void MostrarExcepcion(const QString& titulo, const QString& texto) = 0;
    virtual void Pitido(unsigned tipo) = 0;
    virtual void Pausa(unsigned ms) = 0;
    virtual QChar SeparadorDecimal() = 0;
    // Abre un documento o URL con el manejador del escritorio. Devuelve un código al estilo de ShellExecute (>32 =
    // bien).
    virtual long AbrirDocumento(const QString& destino) = 0;
    // Arranca un programa separado; devuelve un código al estilo de ShellExecute (>32 = bien).
    virtual long ArrancarPrograma(const QString& programa, const QStringList& argumentos) = 0;
    virtual QString CarpetaTemporal() = 0;  // termina en separador
    virtual int Aleatorio() = 0;            // rand()
    virtual void Semilla(unsigned semilla) = 0;
    virtual QString Portapapeles() = 0;
    virtual void PonerPortapapeles(const QString& texto) = 0;
    // Diálogo de guardar: devuelve la ruta elegida o vacío si se cancela.
    virtual QString DialogoGuardar(QWidget* dueno, const QString& titulo, const QString& filtro,
                                   const QString& nombreInicial) = 0;
    // Diálogo de impresión: true si la persona acepta imprimir.
    virtual bool DialogoImprimir(QWidget* dueno) = 0;
    // Impresora configurada en el último diálogo de impresión aceptado (nula si no hay ninguna).
    virtual QPrinter* Impresora() { return nullptr; }
    // Aviso de un archivo escrito por el programa (la implementación real no hace nada).
    virtual void ArchivoEscrito(const QString& ruta) = 0;
    // Menú emergente en coordenadas de pantalla (la real lo abre y espera; la de pruebas sólo lo anota).
    virtual void MenuEmergente(QMenu* menu, int x, int y) = 0;
    // Busca un programa en el PATH; vacío si no está.
    virtual QString BuscarPrograma(const QString& nombre) = 0;
};

Sistema& SO();
// Instala otra costura (las pruebas); devuelve la anterior.
std::unique_ptr<Sistema> InstalarSistema(std::unique_ptr<Sistema> nuevo);
// Cuenta de cajas o diálogos abiertos: mientras haya uno, ningún control tiene el foco.
int VentanasEmergentesAbiertas();

class GuardaEmergente {
public:
    GuardaEmergente();
    ~GuardaEmergente();
};

std::unique_ptr<Sistema> CrearSistemaReal();
