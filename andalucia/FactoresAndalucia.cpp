// Factores de las rejillas con cerrojo: unidades antiguas por unidad métrica, por provincia (filas en el
// orden Almería, Cádiz, Córdoba, Granada, Huelva, Jaén, Málaga, Sevilla).
#include "PaginasBloqueadas.h"

namespace {

// Una columna con el mismo valor en las ocho provincias.
void Columna(Factores& t, int c, double v) { t[size_t(c)].fill(v); }

void Columna(Factores& t, int c, const double (&v)[8]) {
    for (size_t r = 0; r < 8; ++r) t[size_t(c)][r] = v[r];
}

}  // namespace

// Toesa, vara, pie, pulgada, línea y punto por metro: Almería, Jaén y las demás.
void FactoresAndalucia::Longitud(Factores& t) {
    const double a[6] = {0.6002400960384154, 1.2004801920768309, 3.601440576230493,
                         43.217286914765914, 518.607442977191,   6223.2893157262915};
    const double j[6] = {0.5959475566150179, 1.1918951132300357, 3.575685339690107,
                         42.908224076281286, 514.8986889153755,  6178.784266984506};
    const double o[6] = {0.5981540964583296, 1.1963081929166592, 3.5889245787499777,
                         43.06709494499973,  516.8051393399968,  6201.661672079961};
    for (size_t c = 0; c < 6; ++c)
        for (size_t r = 0; r < 8; ++r) t[c][r] = r == 0 ? a[c] : r == 5 ? j[c] : o[c];
}

// Tonelada, quintal, arroba, libra, onza, adarme, tomín y grano por kilogramo, iguales en todas.
void FactoresAndalucia::Peso(Factores& t) {
    const double v[8] = {0.0010867368119054192, 0.021734736238108385, 0.08693894495243354, 2.1734736238108385,
                         34.77557798097342,     556.4092476955747,    1669.2277430867239,  20030.73291704069};
    for (int c = 0; c < 8; ++c) Columna(t, c, v[c]);
}

// Moyo, cántara, azumbre, jarro, cuartillo y copa por litro: k ÷ C con la cántara C de cada provincia.
// Huelva no tiene azumbre y sólo Huelva tiene jarro: esos factores quedan en 0.
void FactoresAndalucia::Vinos(Factores& t) {
    const double C[8] = {16.36, 15.844, 16.31, 16.42, 15.78, 16.04, 16.66, 15.66};
    constexpr size_t kAlmeria = 0, kGranada = 3, kHuelva = 4;
    for (size_t r = 0; r < 8; ++r) {
        t[0][r] = 1 / (16 * C[r]);
        t[1][r] = 1 / C[r];
        if (r != kHuelva) t[2][r] = (r == kAlmeria ? 9 : 8) / C[r];
    }
    t[3][kHuelva] = 16 / C[kHuelva];
    t[4][kAlmeria] = 36 / C[kAlmeria];
    t[4][kGranada] = 32 / C[kGranada];
    t[4][kHuelva] = 32 / C[kHuelva];
    t[5][kHuelva] = 128 / C[kHuelva];
    for (size_t r : {1, 2, 5, 6, 7}) t[4][r] = 4 * t[2][r];
    for (size_t r = 0; r < 8; ++r)
        if (r != kHuelva) t[5][r] = 4 * t[4][r];
}

// Cahíz, fanega, celemín, cuartillo, ochavo y ochavillo por litro.
void FactoresAndalucia::Aridos(Factores& t) {
    const double almeria[6] = {0.0015134454493722228, 0.018161345392466673, 0.21793614470960007,
                               0.8717445788384003,    3.486978315353601,    13.947913261414405};
    const double cadiz[6] = {0.0015278185196049671, 0.018333822235259607, 0.2200058668231153,
                             0.8800234672924612,    3.5200938691698447,   14.080375476679379};
    const double cordoba[6] = {0.0015096618357487923, 0.018115942028985508, 0.2173913043478261,
                               0.8695652173913044,    3.4782608695652177,   13.913043478260871};
    const double granada[6] = {0.0015234613040828763, 0.018281535648994516, 0.2193784277879342,
                               0.8775137111517368,    3.5100548446069473,   14.040219378427789};
    const double jaen[6] = {0.0015223480696626476, 0.01826817683595177, 0.21921812203142124,
                            0.876872488125685,     3.50748995250274,    14.02995981001096};
    const double malaga[6] = {0.0015449264615004326, 0.01853911753800519, 0.22246941045606228,
                              0.8898776418242491,    3.5595105672969964,  14.238042269187986};
    const double* filas[8] = {almeria, cadiz, cordoba, granada, almeria, jaen, malaga, granada};
    for (size_t c = 0; c < 6; ++c)
        for (size_t r = 0; r < 8; ++r) t[c][r] = filas[r][c];
}

// Cántara, libra, panilla y onza de aceite por litro.
void FactoresAndalucia::Aceite(Factores& t) {
    const double almeria[4] = {0.08237232289950576, 2.059308072487644, 8.237232289950576, 32.948929159802304};
    const double cadiz[4] = {0.07987220447284345, 1.996805111821086, 7.987220447284344, 31.948881789137378};
    const double comun[4] = {0.07959882193743532, 1.9899705484358832, 7.959882193743533, 31.83952877497413};
    const double jaen[4] = {0.0702247191011236, 1.8960674157303372, 7.584269662921349, 30.337078651685395};
    const double* filas[8] = {almeria, cadiz, comun, comun, comun, jaen, comun, comun};
    for (size_t c = 0; c < 4; ++c)
        for (size_t r = 0; r < 8; ++r) t[c][r] = filas[r][c];
}

// Fanega, aranzada, celemín, cuartillo, estadal², vara² y pie² por metro cuadrado, desde los metros
// cuadrados de una fanega de tierra: la vara² sale de la fanega, no de la vara de longitud.
void FactoresAndalucia::Agrarias(Factores& t) {
    const double A[8] = {6439.5617, 6439.5617, 6121.2287, 6439.5617, 3689.3323, 6262.7812, 6037.0891, 5944.7248};
    for (size_t r = 0; r < 8; ++r) {
        const double fanega = 1 / A[r];
        const double celemin = fanega * 12;
        const double cuartillo = celemin * 4;
        const double estadal = cuartillo * 12;
        const double vara = estadal * 16;
        const double pie = vara * 9;
        const double aranzada = estadal / 400;
        const double fila[7] = {fanega, aranzada, celemin, cuartillo, estadal, vara, pie};
        for (size_t c = 0; c < 7; ++c) t[c][r] = fila[c];
    }
}

// Fanega, tahulla (sólo Almería: -1 en las demás) y vara² por metro cuadrado.
void FactoresAndalucia::Superficie(Factores& t) {
    Columna(t, 0,
            {0.0001552900719935644, 0.0001552900719935644, 0.00016336589417088762, 0.0001552900719935644,
             0.00027105175643842114, 0.00015967346903321482, 0.00016564274328831753, 0.00016821636554142927});
    Columna(t, 1, {0.000894267530505254, -1, -1, -1, -1, -1, -1, -1});
    Columna(t, 2,
            {1.4411526915688246, 1.4311532924395227, 1.4311532924395227, 1.4311532924395227, 1.4311532924395227,
             1.4206139609416397, 1.4311532924395227, 1.4311532924395227});
}

// Vara³ por metro cúbico: la vara² de la superficie entre los metros de la vara de cada provincia.
void FactoresAndalucia::Volumen(Factores& t) {
    Factores s{};
    Superficie(s);
    for (size_t r = 0; r < 8; ++r) {
        const double vara = r == 0 ? kVaraAlmeria : r == 5 ? kVaraJaen : kVaraComun;
        t[0][r] = s[2][r] / vara;
    }
}
