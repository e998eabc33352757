// Pruebas del analizador de definiciones de ventana en formato de texto.
#include "Entorno.h"
#include "LectorDfm.h"

#include <gtest/gtest.h>

#include <string>

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Lee un formulario con una sola propiedad P cuyo valor es `valor` (puede ocupar varias líneas).
ValorDfm ValorDe(const QString& valor) {
    const ObjetoDfm o = LeerDfm(U("object F: TF\n  P = ") + valor + U("\nend\n"), U("prueba.dfm"));
    EXPECT_EQ(o.propiedades.size(), 1u);
    EXPECT_TRUE(o.hijos.empty());
    if (o.propiedades.empty()) return ValorDfm();
    EXPECT_EQ(o.propiedades[0].nombre, U("P"));
    return o.propiedades[0].valor;
}

// Devuelve el mensaje de EReadError, o "" si no se lanzó.
std::string ErrorDe(const QString& texto) {
    try {
        LeerDfm(texto, U("Unidad.dfm"));
    } catch (const EReadError& e) {
        return S(e.Message);
    }
    return std::string();
}

TEST(LectorDfm, EnterosYReales) {
    struct Caso {
        const char* fuente;
        long long esperado;
    };
    const Caso enteros[] = {
        {"253", 253},
        {"0", 0},
        {"-12", -12},
        {"$FF", 255},
        {"$00f0", 240},
        {"-$10", -16},
        {"$FFFFFFFF", 4294967295LL},
        {"9223372036854775807", 9223372036854775807LL},
        {"-9223372036854775808", static_cast<long long>(0x8000000000000000ULL)},
    };
    for (const Caso& c : enteros) {
        SCOPED_TRACE(c.fuente);
        const ValorDfm v = ValorDe(U(c.fuente));
        EXPECT_EQ(v.tipo, ValorDfm::Entero);
        EXPECT_EQ(v.entero, c.esperado);
        EXPECT_EQ(v.linea, 2);
    }

    struct CasoReal {
        const char* fuente;
        double esperado;
    };
    const CasoReal reales[] = {
        {"1.5", 1.5}, {"-1.5E-10", -1.5E-10}, {"2.25e+3", 2250.0}, {"0.1", 0.1}, {"1E5", 100000.0}, {"12.000", 12.0},
    };
    for (const CasoReal& c : reales) {
        SCOPED_TRACE(c.fuente);
        const ValorDfm v = ValorDe(U(c.fuente));
        EXPECT_EQ(v.tipo, ValorDfm::Real);
        EXPECT_EQ(v.real, c.esperado);
        EXPECT_EQ(S(v.texto), c.fuente);  // texto original, sin normalizar
    }
}

TEST(LectorDfm, Cadenas) {
    struct Caso {
        const char* fuente;
        const char* esperado;
    };
    const Caso casos[] = {
        {"'abc'", "abc"},
        {"''", ""},
        {"' - Tolvan - Unidades de pesas y medidas'", " - Tolvan - Unidades de pesas y medidas"},
        {"'It''s'", "It's"},
        {"''''", "'"},
        {"'a''''b'", "a''b"},
        {"'Sensación Térmica'", "Sensación Térmica"},
        {"'a'#13#10'b'", "a\r\nb"},
        {"#39'x'#39", "'x'"},
        {"#65#66", "AB"},
        {"#0241", "ñ"},
        {"#8364", "€"},
        {"'Texto con '#39'comilla'#39' y '#241'o'#13#10'otra' + \n    ' continuado'",
         "Texto con 'comilla' y ño\r\notra continuado"},
        {"'uno' +\n  'dos' +\n  #33", "unodos!"},
        {"'a'+'b'", "ab"},
        {"\n    'empieza en la línea siguiente'", "empieza en la línea siguiente"},
        {"'// no es comentario'", "// no es comentario"},
        {"'{ ( [ < = + > ] ) }'", "{ ( [ < = + > ] ) }"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fuente);
        const ValorDfm v = ValorDe(U(c.fuente));
        EXPECT_EQ(v.tipo, ValorDfm::Cadena);
        EXPECT_EQ(S(v.texto), c.esperado);
    }

    // Pares sustitutos en códigos #nnn: forman un único carácter fuera del plano básico.
    EXPECT_EQ(ValorDe(U("#55357#56832")).texto, QString::fromUcs4(U"\U0001F600", 1));
    // La línea de una cadena continuada es la de su primer trozo.
    EXPECT_EQ(ValorDe(U("\n  'a' +\n  'b'")).linea, 3);
}

TEST(LectorDfm, IdentificadoresYConjuntos) {
    const char* idents[] = {"clBtnFace", "True", "False", "taCenter", "Edit1Change", "Form1.DataSource1", "_x1", "nil"};
    for (const char* id : idents) {
        SCOPED_TRACE(id);
        const ValorDfm v = ValorDe(U(id));
        EXPECT_EQ(v.tipo, ValorDfm::Identificador);
        EXPECT_EQ(S(v.texto), id);
    }

    struct Caso {
        const char* fuente;
        QStringList esperado;
    };
    const Caso conjuntos[] = {
        {"[]", {}},
        {"[ ]", {}},
        {"[fsBold]", {"fsBold"}},
        {"[fsBold, fsItalic]", {"fsBold", "fsItalic"}},
        {"[ akLeft ,akTop,\n    akRight]", {"akLeft", "akTop", "akRight"}},
    };
    for (const Caso& c : conjuntos) {
        SCOPED_TRACE(c.fuente);
        const ValorDfm v = ValorDe(U(c.fuente));
        EXPECT_EQ(v.tipo, ValorDfm::Conjunto);
        EXPECT_EQ(v.conjunto, c.esperado);
    }
}

TEST(LectorDfm, Listas) {
    ValorDfm v = ValorDe(U("(\n    'uno'\n    'dos')"));
    ASSERT_EQ(v.tipo, ValorDfm::Lista);
    ASSERT_EQ(v.lista.size(), 2u);
    EXPECT_EQ(v.lista[0].tipo, ValorDfm::Cadena);
    EXPECT_EQ(v.lista[0].texto, U("uno"));
    EXPECT_EQ(v.lista[0].linea, 3);
    EXPECT_EQ(v.lista[1].texto, U("dos"));
    EXPECT_EQ(v.lista[1].linea, 4);

    v = ValorDe(U("(\n    64\n    30)"));
    ASSERT_EQ(v.lista.size(), 2u);
    EXPECT_EQ(v.lista[0].entero, 64);
    EXPECT_EQ(v.lista[1].entero, 30);

    v = ValorDe(U("()"));
    EXPECT_EQ(v.tipo, ValorDfm::Lista);
    EXPECT_TRUE(v.lista.empty());

    // Valores de cualquier tipo; '+' une cadenas dentro de la lista; cadenas separadas por blancos son elementos
    // distintos.
    v = ValorDe(U("(1 -2.5 'a' + 'b' 'c' clRed [x, y] {FF} (7) 'd'#33)"));
    ASSERT_EQ(v.lista.size(), 9u);
    EXPECT_EQ(v.lista[0].entero, 1);
    EXPECT_EQ(v.lista[1].tipo, ValorDfm::Real);
    EXPECT_EQ(v.lista[1].real, -2.5);
    EXPECT_EQ(v.lista[2].texto, U("ab"));
    EXPECT_EQ(v.lista[3].texto, U("c"));
    EXPECT_EQ(v.lista[4].tipo, ValorDfm::Identificador);
    EXPECT_EQ(v.lista[5].conjunto, QStringList({"x", "y"}));
    EXPECT_EQ(v.lista[6].binario, QByteArray("\xFF", 1));
    ASSERT_EQ(v.lista[7].tipo, ValorDfm::Lista);
    ASSERT_EQ(v.lista[7].lista.size(), 1u);
    EXPECT_EQ(v.lista[7].lista[0].entero, 7);
    EXPECT_EQ(v.lista[8].texto, U("d!"));
}

TEST(LectorDfm, Binarios) {
    struct Caso {
        const char* fuente;
        QByteArray esperado;
    };
    const Caso casos[] = {
        {"{0A544A504547496D616765}", QByteArray("\x0A"
                                                "TJPEGImage")},
        {"{}", QByteArray()},
        {"{\n    0A54\n    4a50\n  }", QByteArray("\x0ATJP")},
        {"{ 00 ff\t80 }", QByteArray("\x00\xff\x80", 3)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fuente);
        const ValorDfm v = ValorDe(U(c.fuente));
        EXPECT_EQ(v.tipo, ValorDfm::Binario);
        EXPECT_EQ(v.binario, c.esperado);
    }
    // Las líneas siguen contándose tras un binario de varias líneas.
    const ObjetoDfm o = LeerDfm(U("object F: TF\n  D = {\n    00\n    01}\n  Left = 1\nend"), U("x"));
    ASSERT_EQ(o.propiedades.size(), 2u);
    EXPECT_EQ(o.propiedades[1].linea, 5);
}

TEST(LectorDfm, Colecciones) {
    ValorDfm v = ValorDe(U("<>"));
    EXPECT_EQ(v.tipo, ValorDfm::Coleccion);
    EXPECT_TRUE(v.items.empty());

    v = ValorDe(U("< >"));
    EXPECT_EQ(v.tipo, ValorDfm::Coleccion);
    EXPECT_TRUE(v.items.empty());

    v =
        ValorDe(U("<\n    item\n      Width = 50\n      Text = 'a'\n    end\n    item\n    end\n"
                  "    ITEM\n      Sub = <\n        item\n          X = 1\n        end>\n    End>"));
    ASSERT_EQ(v.tipo, ValorDfm::Coleccion);
    ASSERT_EQ(v.items.size(), 3u);
    ASSERT_EQ(v.items[0].size(), 2u);
    EXPECT_EQ(v.items[0][0].nombre, U("Width"));
    EXPECT_EQ(v.items[0][0].valor.entero, 50);
    EXPECT_EQ(v.items[0][0].linea, 4);
    EXPECT_EQ(v.items[0][1].valor.texto, U("a"));
    EXPECT_TRUE(v.items[1].empty());
    ASSERT_EQ(v.items[2].size(), 1u);
    const ValorDfm& sub = v.items[2][0].valor;
    ASSERT_EQ(sub.tipo, ValorDfm::Coleccion);
    ASSERT_EQ(sub.items.size(), 1u);
    EXPECT_EQ(sub.items[0][0].nombre, U("X"));
}

const char* const FormularioEjemplo = R"(object FormPrincipal: TFormPrincipal
  Left = 253
  Caption = ' - Tolvan - Unidades de pesas y medidas'
  Font.Name = 'Segoe UI'
  Font.Style = [fsBold, fsItalic]
  Font.Style = []
  Color = clBtnFace
  Ratio = 1.5
  Big = -1.5E-10
  Hint = 'Texto con '#39'comilla'#39' y '#241'o'#13#10'otra' + 
    ' continuado'
  Items.Strings = (
    'uno'
    'dos')
  ColWidths = (
    64
    30)
  Picture.Archivo = 'UnidadPresentacion_Image1.jpg'
  Picture.Data = {0A544A504547496D616765}
  Panels = <
    item
      Width = 50
    end
    item
      Text = 'x'
    end>
  OnChange = Edit1Change
  object Edit1: TEdit
    Text = '0'
  end
  inherited Button1: TButton
  end
end
)";

TEST(LectorDfm, ArbolCompleto) {
    const ObjetoDfm f = LeerDfm(U(FormularioEjemplo), U("UnidadPrincipal.dfm"));
    EXPECT_EQ(f.nombre, U("FormPrincipal"));
    EXPECT_EQ(f.clase, U("TFormPrincipal"));
    EXPECT_FALSE(f.heredado);
    EXPECT_EQ(f.linea, 1);

    struct Esperada {
        const char* nombre;
        ValorDfm::Tipo tipo;
        int linea;
    };
    const Esperada esperadas[] = {
        {"Left", ValorDfm::Entero, 2},
        {"Caption", ValorDfm::Cadena, 3},
        {"Font.Name", ValorDfm::Cadena, 4},
        {"Font.Style", ValorDfm::Conjunto, 5},
        {"Font.Style", ValorDfm::Conjunto, 6},
        {"Color", ValorDfm::Identificador, 7},
        {"Ratio", ValorDfm::Real, 8},
        {"Big", ValorDfm::Real, 9},
        {"Hint", ValorDfm::Cadena, 10},
        {"Items.Strings", ValorDfm::Lista, 12},
        {"ColWidths", ValorDfm::Lista, 15},
        {"Picture.Archivo", ValorDfm::Cadena, 18},
        {"Picture.Data", ValorDfm::Binario, 19},
        {"Panels", ValorDfm::Coleccion, 20},
        {"OnChange", ValorDfm::Identificador, 27},
    };
    ASSERT_EQ(f.propiedades.size(), std::size(esperadas));
    for (size_t i = 0; i < std::size(esperadas); ++i) {
        SCOPED_TRACE(esperadas[i].nombre);
        EXPECT_EQ(S(f.propiedades[i].nombre), esperadas[i].nombre);
        EXPECT_EQ(f.propiedades[i].valor.tipo, esperadas[i].tipo);
        EXPECT_EQ(f.propiedades[i].linea, esperadas[i].linea);
        EXPECT_EQ(f.propiedades[i].valor.linea, esperadas[i].linea);
    }
    EXPECT_EQ(f.propiedades[0].valor.entero, 253);
    EXPECT_EQ(f.propiedades[2].valor.texto, U("Segoe UI"));
    EXPECT_EQ(f.propiedades[3].valor.conjunto, QStringList({"fsBold", "fsItalic"}));
    EXPECT_TRUE(f.propiedades[4].valor.conjunto.isEmpty());
    EXPECT_EQ(f.propiedades[6].valor.real, 1.5);
    EXPECT_EQ(f.propiedades[7].valor.texto, U("-1.5E-10"));
    EXPECT_EQ(f.propiedades[8].valor.texto, U("Texto con 'comilla' y ño\r\notra continuado"));
    EXPECT_EQ(f.propiedades[9].valor.lista.size(), 2u);
    EXPECT_EQ(f.propiedades[12].valor.binario.size(), 11);
    ASSERT_EQ(f.propiedades[13].valor.items.size(), 2u);
    EXPECT_EQ(f.propiedades[13].valor.items[1][0].valor.texto, U("x"));
    EXPECT_EQ(f.propiedades[14].valor.texto, U("Edit1Change"));

    ASSERT_EQ(f.hijos.size(), 2u);
    EXPECT_EQ(f.hijos[0].nombre, U("Edit1"));
    EXPECT_EQ(f.hijos[0].clase, U("TEdit"));
    EXPECT_FALSE(f.hijos[0].heredado);
    EXPECT_EQ(f.hijos[0].linea, 28);
    ASSERT_EQ(f.hijos[0].propiedades.size(), 1u);
    EXPECT_EQ(f.hijos[0].propiedades[0].valor.texto, U("0"));
    EXPECT_EQ(f.hijos[1].nombre, U("Button1"));
    EXPECT_EQ(f.hijos[1].clase, U("TButton"));
    EXPECT_TRUE(f.hijos[1].heredado);
    EXPECT_EQ(f.hijos[1].linea, 31);
    EXPECT_TRUE(f.hijos[1].propiedades.empty());
    EXPECT_TRUE(f.hijos[1].hijos.empty());
}

TEST(LectorDfm, AnidamientoMayusculasComentariosYFinesDeLinea) {
    // Palabras clave sin distinguir mayúsculas, CRLF, marca BOM, comentarios // y objetos en varios niveles.
    const QString texto = QString(QChar(0xFEFF)) + U("// cabecera\r\n"
                                                     "OBJECT Form1: TForm1\r\n"
                                                     "  Caption = 'Sensación Térmica'\r\n"
                                                     "  Object Panel1: TPanel\r\n"
                                                     "    // comentario\r\n"
                                                     "    INLINE Marco1: TMarco\r\n"
                                                     "      Left = 1\r\n"
                                                     "    END\r\n"
                                                     "    Inherited Edit2: TEdit\r\n"
                                                     "      Text = '// no es comentario'\r\n"
                                                     "    End\r\n"
                                                     "  end\r\n"
                                                     "  object Label1: TLabel\r\n"
                                                     "  eNd\r\n"
                                                     "End\r\n"
                                                     "// final\r\n");
    const ObjetoDfm f = LeerDfm(texto, U("x.dfm"));
    EXPECT_EQ(f.nombre, U("Form1"));
    EXPECT_EQ(f.linea, 2);
    ASSERT_EQ(f.propiedades.size(), 1u);
    EXPECT_EQ(f.propiedades[0].valor.texto, U("Sensación Térmica"));
    ASSERT_EQ(f.hijos.size(), 2u);
    const ObjetoDfm& panel = f.hijos[0];
    EXPECT_EQ(panel.nombre, U("Panel1"));
    ASSERT_EQ(panel.hijos.size(), 2u);
    EXPECT_EQ(panel.hijos[0].nombre, U("Marco1"));
    EXPECT_FALSE(panel.hijos[0].heredado);
    EXPECT_EQ(panel.hijos[0].linea, 6);
    EXPECT_EQ(panel.hijos[0].propiedades[0].linea, 7);
    EXPECT_EQ(panel.hijos[1].nombre, U("Edit2"));
    EXPECT_TRUE(panel.hijos[1].heredado);
    EXPECT_EQ(panel.hijos[1].propiedades[0].valor.texto, U("// no es comentario"));
    EXPECT_EQ(f.hijos[1].nombre, U("Label1"));
    EXPECT_EQ(f.hijos[1].linea, 13);

    // Propiedades y objetos intercalados conservan su orden en cada lista.
    const ObjetoDfm g =
        LeerDfm(U("object A: TA\n  X = 1\n  object B: TB\n  end\n  Y = 2\n  object C: TC\n  end\nend"), U("x"));
    ASSERT_EQ(g.propiedades.size(), 2u);
    EXPECT_EQ(g.propiedades[0].nombre, U("X"));
    EXPECT_EQ(g.propiedades[1].nombre, U("Y"));
    ASSERT_EQ(g.hijos.size(), 2u);
    EXPECT_EQ(g.hijos[0].nombre, U("B"));
    EXPECT_EQ(g.hijos[1].nombre, U("C"));
}

TEST(LectorDfm, ErroresConLinea) {
    struct Caso {
        const char* texto;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"object F: TF\n  Left = 1\n  Caption = 'abc\nend\n", "Unidad.dfm:3: cadena sin cerrar"},
        {"object F: TF\n  Caption = 'abc'#13'def\nend\n", "Unidad.dfm:2: cadena sin cerrar"},
        {"object F: TF\n  Caption = 'abc'\r\n  Hint = 'x\r\nend\r\n", "Unidad.dfm:3: cadena sin cerrar"},
        {"object F: TF\n  Left = 1\n  object E: TEdit\n    Text = '0'\nend\n",
         "Unidad.dfm:5: falta 'end' del objeto 'F' (línea 1)"},
        {"object F: TF\n  object E: TEdit\n    Text = '0'\n", "Unidad.dfm:3: falta 'end' del objeto 'E' (línea 2)"},
        {"object F: TF\n  Left = )\nend", "Unidad.dfm:2: valor inesperado ')'"},
        {"object F: TF\n  Left = 1\n  Caption = 'a'#x\nend", "Unidad.dfm:3: '#' sin número"},
        {"object F: TF\n  Caption = #\nend", "Unidad.dfm:2: '#' sin número"},
        {"object F: TF\n  Caption = 'a'#70000\nend", "Unidad.dfm:2: código de carácter fuera de rango #70000"},
        {"object F: TF\n  Caption = 'a' +\n  Left = 1\nend",
         "Unidad.dfm:3: se esperaba una cadena tras '+' y se encontró 'Left'"},
        {"object F: TF\n  Caption = 'a' + 5\nend",
         "Unidad.dfm:2: se esperaba una cadena tras '+' y se encontró un número"},
        {"object F: TF\n  Left 5\nend", "Unidad.dfm:2: se esperaba '=' tras la propiedad 'Left'"},
        {"object F: TF\n  Caption =\nend", "Unidad.dfm:2: falta el valor de la propiedad 'Caption'"},
        {"object F: TF\n  Caption =", "Unidad.dfm:2: falta el valor de la propiedad 'Caption'"},
        {"object F TF\nend", "Unidad.dfm:1: se esperaba ':' tras el nombre del objeto 'F'"},
        {"object F: TF\n  object : TEdit\n  end\nend", "Unidad.dfm:2: se esperaba el nombre del objeto"},
        {"object F: TF\nend\nend", "Unidad.dfm:3: texto sobrante tras el 'end' final"},
        {"object F: TF\nend\nobject G: TG\nend", "Unidad.dfm:3: texto sobrante tras el 'end' final"},
        {"", "Unidad.dfm:1: se esperaba 'object'"},
        {"\n\n  Left = 1\n", "Unidad.dfm:3: se esperaba 'object'"},
        {"object F: TF\n  = 1\nend", "Unidad.dfm:2: se esperaba una propiedad, 'object' o 'end' y se encontró '='"},
        {"object F: TF\n  Left = 1 ;\nend", "Unidad.dfm:2: carácter inesperado ';'"},
        // Sólo son comentario las líneas que empiezan por //.
        {"object F: TF\n  Left = 1 // nota\nend", "Unidad.dfm:2: carácter inesperado '/'"},
        {"object F: TF\n  Left = 12abc\nend", "Unidad.dfm:2: número no válido '12abc'"},
        {"object F: TF\n  Left = 1.5.3\nend", "Unidad.dfm:2: número no válido '1.5.3'"},
        {"object F: TF\n  Left = $\nend", "Unidad.dfm:2: número no válido '$'"},
        {"object F: TF\n  Left = $FG\nend", "Unidad.dfm:2: número no válido '$FG'"},
        {"object F: TF\n  Left = 9223372036854775808\nend",
         "Unidad.dfm:2: entero fuera de rango '9223372036854775808'"},
        {"object F: TF\n  Left = $10000000000000000\nend", "Unidad.dfm:2: entero fuera de rango '$10000000000000000'"},
        {"object F: TF\n  R = 1.0E999\nend", "Unidad.dfm:2: número real fuera de rango '1.0E999'"},
        {"object F: TF\n  S = [a b]\nend", "Unidad.dfm:2: se esperaba ',' o ']' en el conjunto y se encontró 'b'"},
        {"object F: TF\n  S = [a,\n    1]\nend",
         "Unidad.dfm:3: se esperaba un identificador en el conjunto y se encontró un número"},
        {"object F: TF\n  S = [a, b\nend", "Unidad.dfm:3: se esperaba ',' o ']' en el conjunto y se encontró 'end'"},
        {"object F: TF\n  L = (\n    'a'\n    'b'\nend", "Unidad.dfm:5: falta ')' de la lista de la línea 2"},
        {"object F: TF\n  L = (\n    'a'\n", "Unidad.dfm:3: falta ')' de la lista de la línea 2"},
        {"object F: TF\n  L = ( = )\nend", "Unidad.dfm:2: valor inesperado '='"},
        {"object F: TF\n  D = {0A5}\nend", "Unidad.dfm:2: número impar de dígitos en datos binarios"},
        {"object F: TF\n  D = {\n    0A\n    5\n  }\nend", "Unidad.dfm:4: número impar de dígitos en datos binarios"},
        {"object F: TF\n  D = {\n    0A\n    ZZ}\nend", "Unidad.dfm:4: carácter no válido en datos binarios 'Z'"},
        {"object F: TF\n  D = {0AG1}\nend", "Unidad.dfm:2: carácter no válido en datos binarios 'G'"},
        {"object F: TF\n  D = {\n    0A\n", "Unidad.dfm:4: falta '}' de los datos binarios de la línea 2"},
        {"object F: TF\n  C = <\n    Width = 1\n  >\nend",
         "Unidad.dfm:3: se esperaba 'item' o '>' en la colección y se encontró 'Width'"},
        {"object F: TF\n  C = <\n    item\n      Width = 1\n  >\nend",
         "Unidad.dfm:5: se esperaba una propiedad o 'end' y se encontró '>'"},
        {"object F: TF\n  C = <\n    item\n      object E: TEdit\n      end\n    end>\nend",
         "Unidad.dfm:4: se esperaba una propiedad o 'end' y se encontró 'object'"},
        {"object F: TF\n  C = <\n    item\n    end\n", "Unidad.dfm:4: falta '>' de la colección de la línea 2"},
        {"object F: TF\n  C = <\n    item\n      Width = 1\n",
         "Unidad.dfm:4: falta 'end' del elemento de colección de la línea 3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(ErrorDe(U(c.texto)), U(c.mensaje).toStdString());
    }
}

TEST(LectorDfm, AnidamientoExcesivoNoAgotaLaPila) {
    QString texto = U("object F: TF\n  L = ");
    texto += QString(100000, u'(');
    texto += U("\nend\n");
    const std::string msg = ErrorDe(texto);
    EXPECT_EQ(msg, "Unidad.dfm:2: anidamiento excesivo");

    // Una anidación razonable sí se acepta.
    const ValorDfm v = ValorDe(QString(50, u'(') + QString(50, u')'));
    EXPECT_EQ(v.tipo, ValorDfm::Lista);
}

}  // namespace
