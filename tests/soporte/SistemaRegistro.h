// Dobles de la costura: cada asunto anota sus llamadas en un diario común y contesta sin esperar a nadie.
#pragma once
#include "Sistema.h"
#include <deque>
#include <functional>

// Diario que comparten los dobles: las líneas de todos los asuntos en su orden y las respuestas pendientes.
class DiarioRegistro {
public:
    virtual ~DiarioRegistro() = default;
    QStringList registro;            // "caja | título | texto | icono", "pausa | 100"...
    std::deque<QString> respuestas;  // "Si", "No", "Aceptar", "Cancelar" o una ruta

    // Devuelve lo anotado desde la última vez y lo olvida.
    QStringList Tomar();

protected:
    QString SiguienteRespuesta();
};

class RegistroCajas : public SistemaCajas, public virtual DiarioRegistro {
public:
    int menusAbiertos = 0;
    QString ordenMenu;  // en cada menú emergente se elige la orden de este texto, como la persona (vacío: ninguna)
    QList<QPair<QString, bool>> ultimoMenu;  // las órdenes del último menú emergente, con si estaban activas
    std::function<void()> conElMenuAbierto;  // lo que pasa mientras la persona mira el menú, antes de elegir
    int CajaMensaje(TForm* dueno, const QString& texto, const QString& titulo, IconoCaja icono,
                    unsigned botones) override;
    void MostrarMensaje(const QString& titulo, const QString& texto) override;
    void MostrarExcepcion(const QString& titulo, const QString& texto) override;
    void Pitido(unsigned tipo) override;
    void MenuEmergente(TPopupMenu* menu, int x, int y) override;
};

class RegistroArchivos : public SistemaArchivos, public virtual DiarioRegistro {
public:
    QString carpetaTemporal;                  // vacía: la carpeta privada de la persona
    QList<PaginaImprimible> paginasImpresas;  // lo mandado a la impresora
    QString CarpetaTemporal() override;
    // Responde como el diálogo: a una ruta sin extensión le pone la del primer filtro.
    QString DialogoGuardar(TForm* dueno, const QString& titulo, const QString& filtro, const QString& nombreInicial,
                           const QString& extensionPorOmision) override;
    bool DialogoImprimir(TForm* dueno) override;
    void ImprimirPagina(const PaginaImprimible& pagina) override { paginasImpresas << pagina; }
    void ArchivoEscrito(const QString& ruta) override;
};

class RegistroTiempo : public SistemaTiempo, public virtual DiarioRegistro {
public:
    int siguienteAleatorio = -1;  // >= 0: el próximo rand() devuelve esto
    unsigned semilla = 1;
    unsigned estadoAleatorio = 1;
    void Pausa(unsigned ms) override;
    int Aleatorio() override;
    void Semilla(unsigned s) override;
};

class RegistroEscritorio : public SistemaEscritorio, public virtual DiarioRegistro {
public:
    long resultadoAbrir = 42;  // lo que devuelve ShellExecute
    long resultadoArrancar = 42;
    QStringList programasEnPath;  // nombres que BuscarPrograma encuentra
    long AbrirDocumento(const QString& destino) override;
    long ArrancarPrograma(const QString& programa, const QStringList& argumentos) override;
    QString BuscarPrograma(const QString& nombre) override;
};

// Su texto; como en el de Qt, uno vacío es un portapapeles sin texto (nada, o sólo una imagen).
class RegistroPortapapeles : public SistemaPortapapeles, public virtual DiarioRegistro {
public:
    QString portapapeles;
    QString Portapapeles() override { return portapapeles; }
    void PonerPortapapeles(const QString& texto) override { portapapeles = texto; }
};

class RegistroRegional : public SistemaRegional, public virtual DiarioRegistro {
public:
    QChar separador = QLatin1Char(',');
    QChar SeparadorDecimal() override { return separador; }
    // Español de España, sea cual sea el idioma de la máquina.
    QLocale idiomaOrden{QLocale::Spanish, QLocale::Spain};
    QLocale IdiomaOrden() override { return idiomaOrden; }
};

// Todos los dobles sobre un mismo diario: lo que instalan las pruebas y el conductor de escenarios.
class SistemaRegistro : public RegistroCajas,
                        public RegistroArchivos,
                        public RegistroTiempo,
                        public RegistroEscritorio,
                        public RegistroPortapapeles,
                        public RegistroRegional {};

// Instala un registro en todos los asuntos y lo devuelve (sigue siendo propiedad de la costura).
SistemaRegistro* InstalarRegistro(std::unique_ptr<SistemaRegistro> r = std::make_unique<SistemaRegistro>());
