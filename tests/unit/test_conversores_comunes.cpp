// Lo que comparten las ventanas conversoras, probado una vez sobre todas: una escritura por tecla en cada edit,
// el texto vacío y el texto incompleto. El texto que no convierte tiene en cada ventana su propio aviso.
#include "PruebaVentana.h"

#include <algorithm>
#include <vector>

namespace {

struct Conversora {
    const char* clase;
    std::vector<int> edits;  // números de sus edits de unidad
    int tecleado;            // edit en el que se teclea
};

std::vector<int> DelUnoAl(int n, std::initializer_list<int> sin = {}) {
    std::vector<int> r;
    for (int i = 1; i <= n; ++i)
        if (std::find(sin.begin(), sin.end(), i) == sin.end()) r.push_back(i);
    return r;
}

const std::vector<Conversora>& Conversoras() {
    static const std::vector<Conversora> v = {
        {"TFormMasa", DelUnoAl(30, {27}), 14}, {"TFormDensidad", DelUnoAl(15), 4}, {"TFormPeso", DelUnoAl(18, {16}), 3},
        {"TFormTorque", DelUnoAl(6), 3},       {"TFormPresion", DelUnoAl(15), 6},  {"TFormVel", DelUnoAl(9), 2},
        {"TFormCaudal", DelUnoAl(24), 15},     {"TForm_filtrado", DelUnoAl(6), 6}, {"TFormTiempo", DelUnoAl(25), 5},
        {"TFormTemp", DelUnoAl(5), 2},         {"TFormEnergia", DelUnoAl(29), 4},  {"TFormPotencia", DelUnoAl(26), 5},
        {"TFIlum", DelUnoAl(10), 3},           {"TFormDatos", DelUnoAl(22), 4},    {"TForm3", DelUnoAl(19), 3},
        {"TFormSup", DelUnoAl(13), 3},         {"TFormVol", DelUnoAl(26), 3},      {"TFormClinic", DelUnoAl(2), 1},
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
        Abre(c);
        for (int n : c.edits) ContarCambios({n});
        Escribir(c.tecleado, QStringLiteral("7"));
        for (int n : c.edits) EXPECT_EQ(cuentas[n], 1) << "Edit" << n;
        cuentas.clear();
        Teclear(QStringLiteral("3"));
        for (int n : c.edits) EXPECT_EQ(cuentas[n], 1) << "Edit" << n;
        EXPECT_EQ(T(c.tecleado), QStringLiteral("73"));
        EXPECT_EQ(Registro(), QStringList());
    }
}

// Un texto incompleto ("-", o acabado en el separador del usuario) no convierte: los demás edits no cambian.
TEST_F(Comunes, TextoIncompletoEsperaLaTeclaSiguiente) {
    for (const Conversora& c : Conversoras()) {
        for (QChar sep : {QLatin1Char(','), QLatin1Char('.')}) {
            SCOPED_TRACE(std::string(c.clase) + " separador " + char(sep.unicode()));
            Abre(c, sep);
            Escribir(c.tecleado, QStringLiteral("7"));
            auto antes = TextosDe(c);
            for (const QString& incompleto : {QStringLiteral("-"), QStringLiteral("7") + sep}) {
                Escribir(c.tecleado, incompleto);
                auto ahora = TextosDe(c);
                antes[c.tecleado] = incompleto;
                EXPECT_EQ(ahora, antes) << S(incompleto);
            }
            EXPECT_EQ(Registro(), QStringList());
        }
    }
}

// Borrar el último carácter deja vacíos todos los edits; al volver a teclear se rellenan.
TEST_F(Comunes, TextoVacioVaciaTodos) {
    for (const Conversora& c : Conversoras()) {
        SCOPED_TRACE(c.clase);
        Abre(c);
        Escribir(c.tecleado, QStringLiteral("7"));
        const auto conSiete = TextosDe(c);
        Retroceso();
        for (int n : c.edits) EXPECT_EQ(T(n), QString()) << "Edit" << n;
        Teclear(QStringLiteral("7"));
        EXPECT_EQ(TextosDe(c), conSiete);
        EXPECT_EQ(Registro(), QStringList());
    }
}

}  // namespace
