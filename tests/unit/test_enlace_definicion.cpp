// Enlace de una definición con su ventana: los objetos sin campo son de la ventana; cada nombre que no enlaza es
// un error con archivo, línea y objeto.
#include "Entorno.h"
#include "ExtCtrls.h"
#include "Formularios.h"
#include "StdCtrls.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// Publishes two fields and one handler; any other object in a definition has no field of its own.
class TFormEnlace : public TForm {
public:
    explicit TFormEnlace(TComponent* Owner) : TForm(Owner) {}
    static const ListaPublicada& Publicados() {
        using Clase = TFormEnlace;
        static const ListaPublicada t =
            Publicar<Clase>("TFormEnlace").CAMPO(Edit1).CAMPO(Label1).MANEJADOR(Edit1Change);
        return t;
    }
    TEdit* Edit1 = nullptr;
    TLabel* Label1 = nullptr;
    int cambios = 0;
    // Counts OnChange calls, so the test can tell load-time values apart from writes made
    // afterwards.
    void Edit1Change(TObject*) { ++cambios; }
};

// Una definición de TFormEnlace con 'extra' dentro de la ventana, tras Edit1 y Label1 (línea 10 en adelante).
QString Definicion(const QString& extra, const QString& edit = QStringLiteral("TEdit")) {
    return QStringLiteral(
               "object FormEnlace: TFormEnlace\n"
               "  Caption = 'Enlace'\n"
               "  object Edit1: %1\n"
               "    Text = 'uno'\n"
               "    OnChange = Edit1Change\n"
               "  end\n"
               "  object Label1: TLabel\n"
               "    Caption = 'etiqueta'\n"
               "  end\n")
               .arg(edit) +
           extra + QStringLiteral("end\n");
}

// Carga la definición; devuelve el mensaje del error de lectura, o vacío si no lo hubo.
QString Cargar(TFormEnlace& f, const QString& texto) {
    // Only EReadError is turned into a message; any other exception escapes and fails the test.
    try {
        // The name passed here is the prefix of every expected message, for example
        // "enlace.dfm:10:".
        CargarDefinicionDeTexto(&f, texto, QStringLiteral("enlace.dfm"), TFormEnlace::Publicados());
    } catch (const EReadError& e) {
        return e.Message;
    }
    return QString();
}

TEST(EnlaceDefinicion, LosObjetosSinCampoSonDeLaVentanaYSeBuscanPorNombre) {
    EntornoPruebas::Reiniciar();
    TFormEnlace f(nullptr);
    // Bevel1, Panel1 and Label2 have no field. They must still be created, owned by the form and
    // findable by name. Label2, nested in Panel1, takes Panel1 as its parent but keeps the form as
    // its owner.
    ASSERT_EQ(Cargar(f, Definicion(QStringLiteral("  object Bevel1: TBevel\n"
                                                  "    Width = 50\n"
                                                  "  end\n"
                                                  "  object Panel1: TPanel\n"
                                                  "    object Label2: TLabel\n"
                                                  "      Caption = 'sin campo'\n"
                                                  "    end\n"
                                                  "  end\n"))),
              QString());
    ASSERT_NE(f.Edit1, nullptr);
    EXPECT_EQ(f.Edit1->Text(), QStringLiteral("uno"));
    ASSERT_NE(f.Label1, nullptr);
    EXPECT_EQ(f.Label1->Caption(), QStringLiteral("etiqueta"));
    // dynamic_cast yields null if the name is missing or the object is of another class, so one
    // assertion covers both cases.
    auto* bisel = dynamic_cast<TBevel*>(f.FindComponent(QStringLiteral("Bevel1")));
    ASSERT_NE(bisel, nullptr);
    EXPECT_EQ(bisel->Owner(), &f);
    EXPECT_EQ(bisel->Width(), 50);
    auto* panel = dynamic_cast<TPanel*>(f.FindComponent(QStringLiteral("Panel1")));
    auto* anidada = dynamic_cast<TLabel*>(f.FindComponent(QStringLiteral("Label2")));
    ASSERT_NE(anidada, nullptr);
    EXPECT_EQ(anidada->Owner(), &f);
    EXPECT_EQ(anidada->Parent(), panel);
    EXPECT_EQ(anidada->Caption(), QStringLiteral("sin campo"));
    // El manejador quedó enlazado: una escritura desde código lo ejecuta.
    f.Edit1->SetText(QStringLiteral("dos"));
    // The count is 1 after a single write, so loading Text = 'uno' did not fire the handler.
    EXPECT_EQ(f.cambios, 1);
}

TEST(EnlaceDefinicion, CadaNombreQueNoEnlazaEsUnErrorConArchivoLineaYObjeto) {
    struct Caso {
        const char* que;
        QString texto;
        QString error;
    };
    const Caso casos[] = {
        {"clase desconocida", Definicion(QStringLiteral("  object Edit2: TEditRaro\n  end\n")),
         QStringLiteral("enlace.dfm:10: Edit2: clase desconocida 'TEditRaro'")},
        {"clase que sólo es base", Definicion(QStringLiteral("  object Control1: TControl\n  end\n")),
         QStringLiteral("enlace.dfm:10: Control1: la clase 'TControl' no se puede crear")},
        {"propiedad desconocida", Definicion(QStringLiteral("  object Label2: TLabel\n    Brillo = 3\n  end\n")),
         QStringLiteral("enlace.dfm:11: Label2: propiedad desconocida 'Brillo' de TLabel")},
        {"manejador desconocido",
         Definicion(QStringLiteral("  object Edit2: TEdit\n    OnChange = Edit2Change\n  end\n")),
         QStringLiteral("enlace.dfm:11: Edit2: manejador desconocido 'Edit2Change' en TFormEnlace")},
        {"campo publicado de otra clase", Definicion(QString(), QStringLiteral("TMemo")),
         QStringLiteral("enlace.dfm:3: Edit1: el campo 'Edit1' no es de la clase TMemo")},
        {"campo publicado que falta en la definición",
         QStringLiteral("object FormEnlace: TFormEnlace\n"
                        "  object Edit1: TEdit\n"
                        "  end\n"
                        "end\n"),
         QStringLiteral("enlace.dfm:1: FormEnlace: el campo 'Label1' no está en la definición")},
        {"definición de otra ventana", QStringLiteral("object FormOtra: TFormOtra\nend\n"),
         QStringLiteral("enlace.dfm:1: FormOtra: la definición es de TFormOtra, no de TFormEnlace")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        // Each case starts from a reset environment and a fresh window, so objects from an earlier
        // case's partial load cannot affect the next one.
        EntornoPruebas::Reiniciar();
        auto f = std::make_unique<TFormEnlace>(nullptr);
        EXPECT_EQ(Cargar(*f, c.texto), c.error);
    }
}

// Manejadores publicados con un dato ligado: un método por evento, cada nombre con su dato.
struct Sustitucion {
    // The key handler replaces `de` with `por` in the typed character.
    WideChar de, por;
};
constexpr Sustitucion kComaPorPunto{u',', u'.'};

class TFormLigado : public TForm {
public:
    explicit TFormLigado(TComponent* Owner) : TForm(Owner) {}
    static const ListaPublicada& Publicados() {
        using Clase = TFormLigado;
        // Orden publishes a method under a name together with a datum, which is passed as the
        // method's first argument. Cambio is published twice, under two names with data 1 and 2,
        // and the event arguments follow the datum.
        static const ListaPublicada t = Publicar<Clase>("TFormLigado")
                                            .CAMPO(Edit1)
                                            .CAMPO(Edit2)
                                            .Orden("Edit1Change", &Clase::Cambio, 1)
                                            .Orden("Edit2Change", &Clase::Cambio, 2)
                                            .Orden("Edit1KeyPress", &Clase::Tecla, kComaPorPunto);
        return t;
    }
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    QStringList eventos;
    void Cambio(int n, TObject* Sender) {
        // Produces, for example, "Cambio 2 de Edit2" when Edit2's text is written.
        eventos << QStringLiteral("Cambio %1 de %2").arg(n).arg(static_cast<TComponent*>(Sender)->Name);
    }
    void Tecla(const Sustitucion& s, TObject*, WideChar& Key) {
        // Only the bound `de` character is changed; any other key comes back as it was.
        if (Key == s.de) Key = s.por;
    }
};

QString DefinicionLigada(const QString& manejadorEdit2) {
    return QStringLiteral(
               "object FormLigado: TFormLigado\n"
               "  object Edit1: TEdit\n"
               "    OnChange = Edit1Change\n"
               "    OnKeyPress = Edit1KeyPress\n"
               "  end\n"
               "  object Edit2: TEdit\n"
               "    OnChange = %1\n"
               "  end\n"
               "end\n")
        .arg(manejadorEdit2);
}

TEST(EnlaceDefinicion, UnManejadorConDatoEnlazaPorSuNombreYRecibeSuDato) {
    EntornoPruebas::Reiniciar();
    TFormLigado f(nullptr);
    CargarDefinicionDeTexto(&f, DefinicionLigada(QStringLiteral("Edit2Change")), QStringLiteral("ligado.dfm"),
                            TFormLigado::Publicados());
    // Edit2 is written first, and the log order confirms that each write reaches Cambio with its
    // own datum.
    f.Edit2->SetText(QStringLiteral("b"));
    f.Edit1->SetText(QStringLiteral("a"));
    EXPECT_EQ(f.eventos, QStringList({QStringLiteral("Cambio 2 de Edit2"), QStringLiteral("Cambio 1 de Edit1")}));
    // El argumento por referencia del evento llega al método y vuelve cambiado.
    WideChar coma = u',', cifra = u'7';
    // The event is called directly rather than through typing, so the reference argument is
    // observed without any key handling.
    f.Edit1->OnKeyPress(f.Edit1, coma);
    f.Edit1->OnKeyPress(f.Edit1, cifra);
    EXPECT_EQ(coma, u'.');
    EXPECT_EQ(cifra, u'7');
}

TEST(EnlaceDefinicion, UnManejadorConDatoParaOtroEventoEsUnError) {
    EntornoPruebas::Reiniciar();
    TFormLigado f(nullptr);
    QString error;
    try {
        CargarDefinicionDeTexto(&f, DefinicionLigada(QStringLiteral("Edit1KeyPress")), QStringLiteral("ligado.dfm"),
                                TFormLigado::Publicados());
    } catch (const EReadError& e) {
        error = e.Message;
    }
    EXPECT_EQ(error, QStringLiteral("ligado.dfm:7: Edit2: el manejador 'Edit1KeyPress' no sirve para OnChange"));
}

}  // namespace
