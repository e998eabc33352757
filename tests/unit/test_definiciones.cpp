// Todas las definiciones embebidas se leen sin error y cada una es de una ventana registrada.
#include "Entorno.h"
#include "Formularios.h"
#include "LectorDfm.h"
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(Definiciones, CadaVentanaRegistradaSeCreaDesdeSuDefinicion) {
    const QStringList clases = VentanasRegistradas();
    ASSERT_FALSE(clases.isEmpty());
    for (const QString& clase : clases) {
        SCOPED_TRACE(clase.toStdString());
        EntornoPruebas::Reiniciar();
        try {
            std::unique_ptr<TForm> v(CrearVentana(clase, nullptr));
            EXPECT_FALSE(v->Name.isEmpty()) << "sin el nombre de su definición";
        } catch (const Exception& e) {
            ADD_FAILURE() << "error al crear " << clase.toStdString() << ": " << e.Message.toStdString();
        }
        AtenderEventos();
    }
}

TEST(Definiciones, CadaDefinicionEsDeUnaVentanaRegistrada) {
    const QStringList archivos = DefinicionesEmbebidas();
    ASSERT_FALSE(archivos.isEmpty());
    const QStringList clases = VentanasRegistradas();
    for (const QString& archivo : archivos) {
        SCOPED_TRACE(archivo.toStdString());
        QFile f(QStringLiteral(":/forms/") + archivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        try {
            const ObjetoDfm raiz = LeerDfm(QString::fromUtf8(f.readAll()), archivo);
            EXPECT_TRUE(clases.contains(raiz.clase))
                << archivo.toStdString() << " es de " << raiz.clase.toStdString() << ", que no está registrada";
        } catch (const Exception& e) {
            ADD_FAILURE() << e.Message.toStdString();
        }
    }
}

TEST(Definiciones, UnaVentanaNoRegistradaEsUnaClaseDesconocida) {
    try {
        std::unique_ptr<TForm> v(CrearVentana(QStringLiteral("TFormQueNoExiste"), nullptr));
        ADD_FAILURE() << "se creó una ventana que no existe";
    } catch (const EClassNotFound& e) {
        EXPECT_EQ(e.Message, QStringLiteral("Class TFormQueNoExiste not found"));
    }
}

}  // namespace
