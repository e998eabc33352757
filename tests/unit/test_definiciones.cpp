// Todas las definiciones embebidas se leen sin error y cada una es de una ventana registrada; leídas antes en
// otro hilo dan lo mismo.
#include "Buttons.h"
#include "Entorno.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "LectorDfm.h"
#include "Menus.h"
#include <QFile>
#include <gtest/gtest.h>
#include <map>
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

// Las imágenes de una ventana: su icono y las de sus imágenes, botones e ítems de menú, por nombre de componente.
std::map<QString, QImage> Imagenes(TForm* f) {
    std::map<QString, QImage> r{{f->Name, f->Icon()->Imagen}};
    for (int i = 0; i < f->ComponentCount(); ++i) {
        TComponent* c = f->Components(i);
        TPicture* p = nullptr;
        if (auto* x = dynamic_cast<TImage*>(c)) p = x->Picture();
        if (auto* x = dynamic_cast<TSpeedButton*>(c)) p = x->Glyph();
        if (auto* x = dynamic_cast<TBitBtn*>(c)) p = x->Glyph();
        if (auto* x = dynamic_cast<TMenuItem*>(c)) p = x->Bitmap();
        if (p) r[c->Name] = p->Imagen;
    }
    return r;
}

// Leída antes en otro hilo, cada definición da la misma ventana, con las mismas imágenes, que leída al crearla; y
// la lectura adelantada sólo sirve una vez.
TEST(Definiciones, LaLecturaAdelantadaDaLaMismaVentana) {
    int conImagenes = 0;
    for (const QString& archivo : DefinicionesEmbebidas()) {
        SCOPED_TRACE(archivo.toStdString());
        QFile f(QStringLiteral(":/forms/") + archivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString clase = LeerDfm(QString::fromUtf8(f.readAll()), archivo).clase;
        EntornoPruebas::Reiniciar();
        PrecargarDefinicion(archivo);
        std::unique_ptr<TForm> adelantada(CrearVentana(clase, nullptr));
        std::unique_ptr<TForm> normal(CrearVentana(clase, nullptr));
        EXPECT_EQ(adelantada->ComponentCount(), normal->ComponentCount());
        const auto a = Imagenes(adelantada.get()), b = Imagenes(normal.get());
        EXPECT_EQ(a, b);
        for (const auto& [nombre, imagen] : a) conImagenes += !imagen.isNull();
        adelantada.reset();
        normal.reset();
        AtenderEventos();
    }
    EXPECT_GE(conImagenes, 10);  // la prueba mira imágenes de verdad
}

TEST(Definiciones, UnaDefinicionQueNoExisteDaElMismoErrorLeidaAntes) {
    for (bool adelantada : {false, true}) {
        SCOPED_TRACE(adelantada ? "leída antes" : "leída al crear");
        if (adelantada) PrecargarDefinicion(QStringLiteral("NoExiste.dfm"));
        TForm f(nullptr);
        try {
            CargarDefinicion(&f, QStringLiteral("NoExiste.dfm"), ListaPublicada());
            ADD_FAILURE() << "sin error";
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message.toStdString(), "NoExiste.dfm: no se encuentra la definición");
        }
    }
}

}  // namespace
