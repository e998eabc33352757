// Costura de pruebas: anota cada llamada y contesta sin esperar a nadie.
#pragma once
#include "Sistema.h"
#include <deque>

class SistemaRegistro : public Sistema {
public:
    QStringList registro;            // "caja | título | texto | icono", "pausa | 100"...
    std::deque<QString> respuestas;  // "Si", "No", "Aceptar", "Cancelar" o una ruta
    QChar separador = QLatin1Char(',');
    QString carpetaTemporal;
    QString portapapeles;
    int siguienteAleatorio = -1;  // >= 0: el próximo rand() devuelve esto
    unsigned semilla = 1;
    unsigned estadoAleatorio = 1;
    long resultadoAbrir = 42;  // lo que devuelve ShellExecute
    long resultadoArrancar = 42;
    QStringList programasEnPath;  // nombres que BuscarPrograma encuentra
    int menusAbiertos = 0;
    QPrinter* impresora = nullptr;  // lo que devuelve Impresora() (p. ej. una salida PDF)

    int CajaMensaje(QWidget* dueno, const QString& texto, const QString& titulo, IconoCaja icono,
                    unsigned botones) override;
    void MostrarMensaje(const QString& titulo, const QString& texto) override;
    void MostrarExcepcion(const QString& titulo, const QString& texto) override;
    void Pitido(unsigned tipo) override;
    void Pausa(unsigned ms) override;
    QChar SeparadorDecimal() override { return separador; }
    long AbrirDocumento(const QString& destino) override;
    long ArrancarPrograma(const QString& programa, const QStringList& argumentos) override;
    QString CarpetaTemporal() override;
    int Aleatorio() override;
    void Semilla(unsigned s) override;
    QString Portapapeles() override { return portapapeles; }
    void PonerPortapapeles(const QString& texto) override { portapapeles = texto; }
    QString DialogoGuardar(QWidget* dueno, const QString& titulo, const QString& filtro,
                           const QString& nombreInicial) override;
    bool DialogoImprimir(QWidget* dueno) override;
    QPrinter* Impresora() override { return impresora; }
    void ArchivoEscrito(const QString& ruta) override;
    QString BuscarPrograma(const QString& nombre) override;
    void MenuEmergente(QMenu* menu, int x, int y) override;

    // Devuelve lo anotado desde la última vez y lo olvida.
    QStringList Tomar();

private:
    QString SiguienteRespuesta();
};

// Instala una costura de registro nueva y la devuelve (sigue siendo propiedad de la capa).
SistemaRegistro* InstalarRegistro();
