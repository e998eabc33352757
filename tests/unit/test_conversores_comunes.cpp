// Lo que comparten las ventanas conversoras, probado una vez sobre todas: una escritura por tecla en cada edit,
// el texto vacío y el texto incompleto. El texto que no convierte tiene en cada ventana su propio aviso.
// La ventana de Valencia entra con su primera pestaña. No entran las que no siguen este camino: la andaluza
// (sus unidades son celdas de rejilla, no edits), la de coordenadas (un texto vacío no cambia nada), la de
// unidades gráficas (nunca vacía los demás) y las de pies y pulgadas (convierten con rellenos de "0", sin
// refresco por tecla).
#include "PruebaVentana.h"

#include <algorithm>
#include <vector>

namespace {

struct Conversora {
    const char* clase;
    std::vector<int> edits;      // números de sus edits de unidad
    std::vector<int> tecleados;  // edits en los que se teclea; el primero, para contar escrituras
};

std::vector<int> DelUnoAl(int n, std::initializer_list<int> sin = {}) {
    std::vector<int> r;
    for (int i = 1; i <= n; ++i)
        if (std::find(sin.begin(), sin.end(), i) == sin.end()) r.push_back(i);
    return r;
}

const std::vector<Conversora>& Conversoras() {
    static const std::vector<Conversora> v = {
        {"TFormMasa", DelUnoAl(30, {27}), {14, 9}},
        {"TFormDensidad", DelUnoAl(15), {4}},
        {"TFormPeso", DelUnoAl(18, {16}), {3, 9}},
        {"TFormTorque", DelUnoAl(6), {3}},
        {"TFormPresion", DelUnoAl(15), {6}},
        {"TFormVel", DelUnoAl(9), {2, 4}},
        {"TFormCaudal", DelUnoAl(24), {15, 3}},
        {"TForm_filtrado", DelUnoAl(6), {6}},
        {"TFormTiempo", DelUnoAl(25), {5, 2, 4}},
        {"TFormTemp", DelUnoAl(5), {2, 3, 5}},
        {"TFormEnergia", DelUnoAl(29), {4}},
        {"TFormPotencia", DelUnoAl(26), {5, 24, 25}},
        {"TFIlum", DelUnoAl(10), {3, 7}},
        {"TFormDatos", DelUnoAl(22), {4}},
        {"TForm3", DelUnoAl(19), {3, 2, 7, 16}},
        {"TFormSup", DelUnoAl(13), {3, 1, 2, 4, 6, 13}},
        {"TFormVol", DelUnoAl(26), {3, 1, 2, 7, 14, 16, 20}},
        {"TFormPrefijos", DelUnoAl(21), {3, 21}},
        {"TFormValencia", DelUnoAl(8), {3, 1}},
        {"TFormClinic", DelUnoAl(2), {1, 2}},
    };
    return v;
}

class Comunes : public PruebaVentana {
protected:
    void Abre(const Conversora& c, QChar separador = QLatin1Char(',')) {
        Abrir<TForm>(c.clase, separador);
        for (int n : c.edits) ASSERT_NE(E(n), nullptr) << "Edit" << n;
    }
    std::map<int, QString> TextosDe(const Conversora& c) const {
        std::map<int, QString> r;
        for (int n : c.edits) r[n] = T(n);
        return r;
    }
};

// Cada tecla escribe cada edit una sola vez, el tecleado incluido, y ninguna escritura vuelve a convertir.
TEST_F(Comunes, CadaEditSeEscribeUnaVezPorTecla) {
    for (const Conversora& c : Conversoras()) {
        SCOPED_TRACE(c.clase);
        const int tecleado = c.tecleados.front();
        Abre(c);
        for (int n : c.edits) ContarCambios({n});
        Escribir(tecleado, QStringLiteral("7"));
        for (int n : c.edits) EXPECT_EQ(cuentas[n], 1) << "Edit" << n;
        cuentas.clear();
        Teclear(QStringLiteral("3"));
        for (int n : c.edits) EXPECT_EQ(cuentas[n], 1) << "Edit" << n;
        EXPECT_EQ(T(tecleado), QStringLiteral("73"));
        EXPECT_EQ(Registro(), QStringList());
    }
}

// Un texto incompleto ("-", o acabado en el separador del usuario) no convierte: los demás edits no cambian.
TEST_F(Comunes, TextoIncompletoEsperaLaTeclaSiguiente) {
    for (const Conversora& c : Conversoras()) {
        for (int tecleado : c.tecleados) {
            for (QChar sep : {QLatin1Char(','), QLatin1Char('.')}) {
                SCOPED_TRACE(std::string(c.clase) + " Edit" + std::to_string(tecleado) + " separador " +
                             char(sep.unicode()));
                Abre(c, sep);
                // "-" en lugar de "7".
                Escribir(tecleado, QStringLiteral("7"));
                auto antes = TextosDe(c);
                Escribir(tecleado, QStringLiteral("-"));
                antes[tecleado] = QStringLiteral("-");
                EXPECT_EQ(TextosDe(c), antes);
                // El separador tras el "7".
                Escribir(tecleado, QStringLiteral("7"));
                antes = TextosDe(c);
                Teclear(QString(sep));
                antes[tecleado] = QStringLiteral("7") + sep;
                EXPECT_EQ(TextosDe(c), antes);
                EXPECT_EQ(Registro(), QStringList());
            }
        }
    }
}

// Borrar el último carácter deja vacíos todos los edits; al volver a teclear se rellenan.
TEST_F(Comunes, TextoVacioVaciaTodos) {
    for (const Conversora& c : Conversoras()) {
        for (int tecleado : c.tecleados) {
            SCOPED_TRACE(std::string(c.clase) + " Edit" + std::to_string(tecleado));
            Abre(c);
            Escribir(tecleado, QStringLiteral("7"));
            const auto conSiete = TextosDe(c);
            Retroceso();
            for (int n : c.edits) EXPECT_EQ(T(n), QString()) << "Edit" << n;
            Teclear(QStringLiteral("7"));
            EXPECT_EQ(TextosDe(c), conSiete);
            EXPECT_EQ(Registro(), QStringList());
        }
    }
}

}  // namespace
