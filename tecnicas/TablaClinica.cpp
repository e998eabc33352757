#include "TablaClinica.h"
#include <memory>

const char16_t* const NombreEspanol[CuentaClinica] = {
    u"Paracetamol",                                       // 0
    u"Ácido acetoacético",                                // 1
    u"Acetona",                                           // 2
    u"Fosfatasa ácida",                                   // 3
    u"Alanina",                                           // 4
    u"Alanina-aminotransferasa",                          // 5
    u"Albúmina",                                          // 6
    u"Alcohol-deshidrogenasa",                            // 7
    u"Fructosa-bisfosfato-aldolasa",                      // 8
    u"Aldosterona",                                       // 9
    u"Fosfatasa alcalina",                                // 10
    u"Amoníaco",                                          // 11
    u"Amilasa",                                           // 12
    u"Androstenodiona",                                   // 13
    u"Proangiotensina",                                   // 14
    u"Angiotensina",                                      // 15
    u"Vasopresina",                                       // 16
    u"Antitrombina III",                                  // 17
    u"1-antitripsina",                                    // 18
    u"Apolipoproteína (a)",                               // 19
    u"Apolipoproteína B",                                 // 20
    u"Arginina",                                          // 21
    u"Asparragina",                                       // 22
    u"Aspartato-aminotransferasa",                        // 23
    u"Hidrogenocarbonato  [sust. endógena]",              // 24
    u"Bilirrubina",                                       // 25
    u"Calcitonina",                                       // 26
    u"Calcio",                                            // 27
    u"Dióxido de Carbono",                                // 28
    u"Ferroxidasa",                                       // 29
    u"Cloruro",                                           // 30
    u"Colesterol",                                        // 31
    u"Citrato",                                           // 32
    u"Cobre",                                             // 33
    u"Coproporfirina (orina)",                            // 34
    u"Corticotropina [sustancia endógena]",               // 35
    u"Cortisol",                                          // 36
    u"Creatinea",                                         // 37
    u"Creatina-cinasa",                                   // 38
    u"Creatinina",                                        // 39
    u"Depuración de creatininio",                         // 40
    u"Deshidroepiandrosterona",                           // 41
    u"Digoxina",                                          // 42
    u"Adrenalina [sustancia endógena]",                   // 43
    u"Eritrosedimentación",                               // 44
    u"Estradiol",                                         // 45
    u"Etanol",                                            // 46
    u"Ferritina",                                         // 47
    u"Fibrinógeno",                                       // 48
    u"Folato",                                            // 49
    u"Folitropina",                                       // 50
    u"Fructosa",                                          // 51
    u"Galactosa",                                         // 52
    u"Glucagón",                                          // 53
    u"Glucosa",                                           // 54
    u"Glutamina",                                         // 55
    u"Glicohemoglobina",                                  // 56
    u"Glicina",                                           // 57
    u"Hepatoglobina",                                     // 58
    u"Hemoglobina (concentración de masa)",               // 59
    u"Colesterol de HDL",                                 // 60
    u"Histidina",                                         // 61
    u"Coriogonadotropina [sustancia endógena]",           // 62
    u"Ácido 2-hidroxibutírico",                           // 63
    u"Hidroxiprolina",                                    // 64
    u"Inmunoglobulina A",                                 // 65
    u"Inmunoglobulina D",                                 // 66
    u"Inmunoglobulina E",                                 // 67
    u"Inmunoglobulina G",                                 // 68
    u"Inmunoglobulina M",                                 // 69
    u"Insulina",                                          // 70
    u"Hierro",                                            // 71
    u"Lactato [Ácido láctico más ion lactato]",           // 72
    u"Lactato-deshidrogenasa",                            // 73
    u"Plomo",                                             // 74
    u"Leucina",                                           // 75
    u"Triacilglicerol-lipasa",                            // 76
    u"Lípidos",                                           // 77
    u"Lipoproteína (a)",                                  // 78
    u"Litio",                                             // 79
    u"Colesterol de LDL",                                 // 80
    u"Lutropina",                                         // 81
    u"Lisina",                                            // 82
    u"Magnesio",                                          // 83
    u"Metanol",                                           // 84
    u"Metahemoglobina",                                   // 85
    u"Metionina",                                         // 86
    u"Mioglobina",                                        // 87
    u"Noradrenalina [sustancia endógena]",                // 88
    u"Ornitina",                                          // 89
    u"Osmolalidad",                                       // 90
    u"Osteocalcina",                                      // 91
    u"Oxalato [ácido oxálico más ion oxalato]",           // 92
    u"Paratirina",                                        // 93
    u"Fenobarbital",                                      // 94
    u"Fenilalanina",                                      // 95
    u"Fenitoína",                                         // 96
    u"Fósforo",                                           // 97
    u"Potasio",                                           // 98
    u"Progesterona",                                      // 99
    u"Prolactina",                                        // 100
    u"Prolina",                                           // 101
    u"Proteína, total",                                   // 102
    u"Protrombina",                                       // 103
    u"Protoporfirina",                                    // 104
    u"Piruvato",                                          // 105
    u"Quinidina",                                         // 106
    u"Recuento de células rojas",                         // 107
    u"Renina",                                            // 108
    u"Recuento de Reticulocitos",                         // 109
    u"Salicilato [ácido salicílico más ion salicilato]",  // 110
    u"Serina",                                            // 111
    u"Sodio",                                             // 112
    u"Somatomedina-C",                                    // 113
    u"Somatostatina",                                     // 114
    u"Testosterona",                                      // 115
    u"Teofilina",                                         // 116
    u"Treonina",                                          // 117
    u"Tirotropina",                                       // 118
    u"Tiroxina libre (T4)",                               // 119
    u"Tiroxina total (T4)",                               // 120
    u"Transferrina",                                      // 121
    u"Triiodotironina libre (T3)",                        // 122
    u"Triiodotironina total (T3)",                        // 123
    u"troponina T",                                       // 124
    u"Triptófano",                                        // 125
    u"Tirosina",                                          // 126
    u"Concentración de urea",                             // 127
    u"Ácido úrico",                                       // 128
    u"Valina",                                            // 129
    u"Vitamina A (retinol)",                              // 130
    u"Vitamina B6 (piridoxina)",                          // 131
    u"Vitamina B12 (cianocobalamina)",                    // 132
    u"Vitamina C (ácido ascórbico)",                      // 133
    u"Vitamina E (tocoferol)",                            // 134
    u"Vitamina K",                                        // 135
    u"Recuento de células blancas",                       // 136
    u"Zinc",                                              // 137
};

const char16_t* const NombreIngles[CuentaClinica] = {
    u"Acetaminophen",                                 // 0
    u"Acetoacetic acid",                              // 1
    u"Acetone",                                       // 2
    u"Acid phosphatase",                              // 3
    u"Alanine",                                       // 4
    u"Alanine aminotransferase (ALT)",                // 5
    u"Albumin",                                       // 6
    u"Alcohol dehydrogenase",                         // 7
    u"Aldolase",                                      // 8
    u"Aldosterone",                                   // 9
    u"Alkaline phosphatase",                          // 10
    u"Ammonia",                                       // 11
    u"Amylase",                                       // 12
    u"Androstenedione",                               // 13
    u"Angiotensin I",                                 // 14
    u"Angiotensin II",                                // 15
    u"Antidiuretic hormone",                          // 16
    u"Antithrombin III",                              // 17
    u"alpha1-Antitrypsin",                            // 18
    u"Apolipoprotein (a)",                            // 19
    u"Apolipoprotein B",                              // 20
    u"Arginine",                                      // 21
    u"Asparagine",                                    // 22
    u"Aspartate aminotransferase",                    // 23
    u"Bicarbonate",                                   // 24
    u"Bilirubin",                                     // 25
    u"Calcitonin",                                    // 26
    u"Calcium",                                       // 27
    u"Carbon dioxide",                                // 28
    u"Ceruloplasmin",                                 // 29
    u"Chloride",                                      // 30
    u"Cholesterol",                                   // 31
    u"Citrate",                                       // 32
    u"Copper",                                        // 33
    u"Coproporphyrins (urine)",                       // 34
    u"Corticotropin (ACTH)",                          // 35
    u"Cortisol",                                      // 36
    u"Creatine",                                      // 37
    u"Creatine kinase (CK)",                          // 38
    u"Creatinine",                                    // 39
    u"Creatinine clearance",                          // 40
    u"Dehydroepiandrosterone (DHEA)",                 // 41
    u"Digoxin",                                       // 42
    u"Epinephrine",                                   // 43
    u"Erythrocyte sedimentation rate",                // 44
    u"Estradiol",                                     // 45
    u"Ethanol (ethyl alcohol)",                       // 46
    u"Ferritin",                                      // 47
    u"Fibrinogen",                                    // 48
    u"Folate",                                        // 49
    u"Follicle-stimulating hormone",                  // 50
    u"Fructose",                                      // 51
    u"Galactose",                                     // 52
    u"Glucagon",                                      // 53
    u"Glucose",                                       // 54
    u"Glutamine",                                     // 55
    u"Glycated hemoglobin",                           // 56
    u"Glycine",                                       // 57
    u"Haptoglobin",                                   // 58
    u"Hemoglobin (mass concentration)",               // 59
    u"High-density lipoprotein cholesterol (HDL-C)",  // 60
    u"Histidine",                                     // 61
    u"Human chorionic gonadotropin (HCG)",            // 62
    u"Hydroxybutyric acid",                           // 63
    u"Hydroxyproline",                                // 64
    u"Immunoglobulin A (IgA)",                        // 65
    u"Immunoglobulin D (IgD)",                        // 66
    u"Immunoglobulin E (IgE)",                        // 67
    u"Immunoglobulin G (IgG)",                        // 68
    u"Immunoglobulin M (IgM)",                        // 69
    u"Insulin",                                       // 70
    u"Iron",                                          // 71
    u"Lactate (lactic acid)",                         // 72
    u"Lactate dehydrogenase",                         // 73
    u"Lead",                                          // 74
    u"Leucine",                                       // 75
    u"Lipase",                                        // 76
    u"Lipids (total)",                                // 77
    u"Lipoprotein (a)",                               // 78
    u"Lithium",                                       // 79
    u"Low-density lipoprotein cholesterol (LDL-C)",   // 80
    u"Luteinizing hormone",                           // 81
    u"Lysine",                                        // 82
    u"Magnesium",                                     // 83
    u"Methanol",                                      // 84
    u"Methemoglobin",                                 // 85
    u"Methionine",                                    // 86
    u"Myoglobin",                                     // 87
    u"Norepinephrine",                                // 88
    u"Ornithine",                                     // 89
    u"Osmolality",                                    // 90
    u"Osteocalcin",                                   // 91
    u"Oxalate",                                       // 92
    u"Parathyroid hormone",                           // 93
    u"Phenobarbital",                                 // 94
    u"Phenylalanine",                                 // 95
    u"Phenytoin",                                     // 96
    u"Phosphorus",                                    // 97
    u"Potassium",                                     // 98
    u"Progesterone",                                  // 99
    u"Prolactin",                                     // 100
    u"Proline",                                       // 101
    u"Protein, total",                                // 102
    u"Prothrombin",                                   // 103
    u"Protoporphyrin, erythrocyte",                   // 104
    u"Pyruvate",                                      // 105
    u"Quinidine",                                     // 106
    u"Red blood cell count",                          // 107
    u"Renin",                                         // 108
    u"Reticulocyte count",                            // 109
    u"Salicylate",                                    // 110
    u"Serine",                                        // 111
    u"Sodium",                                        // 112
    u"Somatomedin-C (insulinlike growth factor)",     // 113
    u"Somatostatin",                                  // 114
    u"Testosterone",                                  // 115
    u"Theophylline",                                  // 116
    u"Threonine",                                     // 117
    u"Thyrotropin (TSH)",                             // 118
    u"Thyroxine, free (T4)",                          // 119
    u"Thyroxine, total (T4)",                         // 120
    u"Transferrin",                                   // 121
    u"Triiodothyronine, free (T3)",                   // 122
    u"Triiodothyronine, Total (T3)",                  // 123
    u"Troponin T (cardiac)",                          // 124
    u"Tryptophan",                                    // 125
    u"Tyrosine",                                      // 126
    u"Urea nitrogen",                                 // 127
    u"Uric acid",                                     // 128
    u"Valine",                                        // 129
    u"Vitamin A (retinol)",                           // 130
    u"Vitamin B6 (pyridoxine)",                       // 131
    u"Vitamin B12 (cyanocobalamin)",                  // 132
    u"Vitamin C (ascorbic acid)",                     // 133
    u"Vitamin E",                                     // 134
    u"Vitamin K",                                     // 135
    u"White blood cell count",                        // 136
    u"Zinc",                                          // 137
};

const double FactorSI[CuentaClinica] = {
    6.62,     // 0
    0.098,    // 1
    0.172,    // 2
    1.0,      // 3
    112.2,    // 4
    1.0,      // 5
    10.0,     // 6
    1.0,      // 7
    1.0,      // 8
    0.0277,   // 9
    1.0,      // 10
    0.587,    // 11
    1.0,      // 12
    0.0349,   // 13
    0.772,    // 14
    0.957,    // 15
    0.923,    // 16
    10.0,     // 17
    0.184,    // 18
    0.01,     // 19
    0.01,     // 20
    57.4,     // 21
    75.7,     // 22
    1.0,      // 23
    1.0,      // 24
    17.1,     // 25
    1.0,      // 26
    0.25,     // 27
    1.0,      // 28
    10.0,     // 29
    1.0,      // 30
    0.0259,   // 31
    52.05,    // 32
    0.157,    // 33
    1.527,    // 34
    0.22,     // 35
    27.59,    // 36
    76.26,    // 37
    1.0,      // 38
    88.4,     // 39
    0.0167,   // 40
    3.47,     // 41
    1.281,    // 42
    5.46,     // 43
    1.0,      // 44
    3.671,    // 45
    0.217,    // 46
    2.247,    // 47
    0.0294,   // 48
    2.266,    // 49
    1.0,      // 50
    55.5,     // 51
    55.506,   // 52
    1.0,      // 53
    0.0555,   // 54
    68.42,    // 55
    0.01,     // 56
    133.3,    // 57
    0.1,      // 58
    0.6206,   // 59
    0.0259,   // 60
    64.45,    // 61
    1.0,      // 62
    96.05,    // 63
    76.3,     // 64
    0.01,     // 65
    10.0,     // 66
    10.0,     // 67
    0.01,     // 68
    0.01,     // 69
    6.945,    // 70
    0.179,    // 71
    0.111,    // 72
    1.0,      // 73
    0.0483,   // 74
    76.237,   // 75
    1.0,      // 76
    0.01,     // 77
    0.0357,   // 78
    1.0,      // 79
    0.0259,   // 80
    1.0,      // 81
    68.5,     // 82
    0.411,    // 83
    0.0312,   // 84
    0.01,     // 85
    67.02,    // 86
    0.0571,   // 87
    0.00591,  // 88
    75.67,    // 89
    1.0,      // 90
    0.171,    // 91
    11.1,     // 92
    1.0,      // 93
    4.31,     // 94
    60.54,    // 95
    3.96,     // 96
    0.323,    // 97
    1.0,      // 98
    3.18,     // 99
    43.478,   // 100
    86.86,    // 101
    10.0,     // 102
    13.889,   // 103
    0.01777,  // 104
    113.6,    // 105
    3.08,     // 106
    1.0,      // 107
    0.0237,   // 108
    0.01,     // 109
    0.00724,  // 110
    95.2,     // 111
    1.0,      // 112
    0.131,    // 113
    0.611,    // 114
    0.0347,   // 115
    5.55,     // 116
    83.95,    // 117
    1.0,      // 118
    12.87,    // 119
    12.87,    // 120
    0.01,     // 121
    0.0154,   // 122
    0.0154,   // 123
    1.0,      // 124
    48.97,    // 125
    55.19,    // 126
    0.357,    // 127
    59.48,    // 128
    85.5,     // 129
    0.0349,   // 130
    4.046,    // 131
    0.738,    // 132
    56.78,    // 133
    23.22,    // 134
    2.22,     // 135
    1.0,      // 136
    0.153,    // 137
};

const char16_t* const UnidadComun[CuentaClinica] = {
    u"µg/mL",                       // 0
    u"mg/dL",                       // 1
    u"mg/dL",                       // 2
    u"unidades/L",                  // 3
    u"mg/dL",                       // 4
    u"unidades/L",                  // 5
    u"g/dL",                        // 6
    u"unidades/L",                  // 7
    u"unidades/L",                  // 8
    u"ng/dL",                       // 9
    u"unidades/L",                  // 10
    u"µg/dL",                       // 11
    u"unidades/L",                  // 12
    u"ng/dL",                       // 13
    u"pg/mL",                       // 14
    u"pg/mL",                       // 15
    u"pg/mL",                       // 16
    u"mg/dL",                       // 17
    u"mg/dL",                       // 18
    u"mg/dL",                       // 19
    u"mg/dL",                       // 20
    u"mg/dL",                       // 21
    u"mg/dL",                       // 22
    u"unidades/L",                  // 23
    u"mEq/L",                       // 24
    u"mg/dL",                       // 25
    u"pg/mL",                       // 26
    u"mg/dL",                       // 27
    u"mEq/L",                       // 28
    u"mg/dL",                       // 29
    u"mEq/L",                       // 30
    u"mg/dL",                       // 31
    u"mg/dL",                       // 32
    u"µg/dL",                       // 33
    u"µg/24 hr",                    // 34
    u"pg/mL",                       // 35
    u"µg/dL",                       // 36
    u"mg/dL",                       // 37
    u"unidades/L",                  // 38
    u"mg/dL",                       // 39
    u"mL/min",                      // 40
    u"ng/mL",                       // 41
    u"ng/mL",                       // 42
    u"pg/mL",                       // 43
    u"mm/h",                        // 44
    u"pg/mL",                       // 45
    u"mg/dL",                       // 46
    u"ng/mL",                       // 47
    u"mg/dL",                       // 48
    u"ng/mL",                       // 49
    u"mIU/mL",                      // 50
    u"mg/dL",                       // 51
    u"mg/dL",                       // 52
    u"pg/mL",                       // 53
    u"mg/dL",                       // 54
    u"mg/dL",                       // 55
    u"% del total de hemoglobina",  // 56
    u"mg/dL",                       // 57
    u"mg/dL",                       // 58
    u"g/dL",                        // 59
    u"mg/dL",                       // 60
    u"mg/dL",                       // 61
    u"mlU/mL",                      // 62
    u"mg/dL",                       // 63
    u"mg/dL",                       // 64
    u"mg/dL",                       // 65
    u"mg/dL",                       // 66
    u"mg/dL",                       // 67
    u"mg/dL",                       // 68
    u"mg/dL",                       // 69
    u"µIU/mL",                      // 70
    u"µg/dL",                       // 71
    u"mg/dL",                       // 72
    u"unidades/L",                  // 73
    u"µg/dL",                       // 74
    u"mg/dL",                       // 75
    u"unidades/L",                  // 76
    u"mg/dL",                       // 77
    u"mg/dL",                       // 78
    u"mEq/L",                       // 79
    u"mg/dL",                       // 80
    u"IU/L",                        // 81
    u"mg/dL",                       // 82
    u"mg/dL",                       // 83
    u"mg/L",                        // 84
    u"% del total de hemoglobina",  // 85
    u"mg/dL",                       // 86
    u"µg/L",                        // 87
    u"pg/mL",                       // 88
    u"mg/dL",                       // 89
    u"mOsm/kg",                     // 90
    u"µg/L",                        // 91
    u"mg/L",                        // 92
    u"pg/mL",                       // 93
    u"mg/L",                        // 94
    u"mg/dL",                       // 95
    u"µg/mL",                       // 96
    u"mg/dL",                       // 97
    u"mEq/L",                       // 98
    u"ng/mL",                       // 99
    u"µg/L",                        // 100
    u"mg/dL",                       // 101
    u"g/dL",                        // 102
    u"g/L",                         // 103
    u"µg/dL",                       // 104
    u"mg/dL",                       // 105
    u"µg/mL",                       // 106
    u"10^6/µL",                     // 107
    u"pg/mL",                       // 108
    u"% de RBCs",                   // 109
    u"mg/L",                        // 110
    u"mg/dL",                       // 111
    u"mEq/L",                       // 112
    u"ng/mL",                       // 113
    u"pg/mL",                       // 114
    u"ng/dL",                       // 115
    u"µg/mL",                       // 116
    u"mg/dL",                       // 117
    u"mIU/L",                       // 118
    u"ng/dL",                       // 119
    u"µg/dL",                       // 120
    u"mg/dL",                       // 121
    u"pg/dL",                       // 122
    u"ng/dL",                       // 123
    u"ng/mL",                       // 124
    u"mg/dL",                       // 125
    u"mg/dL",                       // 126
    u"mg/dL",                       // 127
    u"mg/dL",                       // 128
    u"mg/dL",                       // 129
    u"µg/dL",                       // 130
    u"ng/mL",                       // 131
    u"pg/mL",                       // 132
    u"mg/dL",                       // 133
    u"mg/dL",                       // 134
    u"ng/mL",                       // 135
    u"10^3/µL",                     // 136
    u"µg/dL",                       // 137
};

const char16_t* const UnidadSI[CuentaClinica] = {
    u"µmol/L",                               // 0
    u"mmol/L",                               // 1
    u"mmol/L",                               // 2
    u"U/L",                                  // 3
    u"µmol/L",                               // 4
    u"U/L",                                  // 5
    u"g/L",                                  // 6
    u"U/L",                                  // 7
    u"U/L",                                  // 8
    u"nmol/L",                               // 9
    u"U/L",                                  // 10
    u"µmol/L",                               // 11
    u"U/L",                                  // 12
    u"nmol/L",                               // 13
    u"pmol/L",                               // 14
    u"pmol/L",                               // 15
    u"pmol/L",                               // 16
    u"mg/L",                                 // 17
    u"µmol/L",                               // 18
    u"g/L",                                  // 19
    u"g/L",                                  // 20
    u"µmol/L",                               // 21
    u"µmol/L",                               // 22
    u"U/L",                                  // 23
    u"mmol/L",                               // 24
    u"µmol/L",                               // 25
    u"ng/L",                                 // 26
    u"mmol/L",                               // 27
    u"mmoI/L",                               // 28
    u"mg/L",                                 // 29
    u"mmol/L",                               // 30
    u"mmol/L",                               // 31
    u"µmol/L",                               // 32
    u"µmoI/L",                               // 33
    u"nmol/d",                               // 34
    u"pmol/L",                               // 35
    u"nmol/L",                               // 36
    u"µmol/L",                               // 37
    u"U/L",                                  // 38
    u"µmol/L",                               // 39
    u"mL/s",                                 // 40
    u"nmol/L",                               // 41
    u"nmol/L",                               // 42
    u"pmol/L",                               // 43
    u"mm/h",                                 // 44
    u"pmol/L",                               // 45
    u"mmol/L",                               // 46
    u"pmol/L",                               // 47
    u"µmol/L",                               // 48
    u"nmol/L",                               // 49
    u"IU/L",                                 // 50
    u"µmol/L",                               // 51
    u"µmol/L",                               // 52
    u"ng/L",                                 // 53
    u"mmol/L",                               // 54
    u"µmol/L",                               // 55
    u"propoción del total de hemoglobina",   // 56
    u"µmol/L",                               // 57
    u"µmol/L",                               // 58
    u"mmol/L",                               // 59
    u"mmol/L",                               // 60
    u"µmol/L",                               // 61
    u"IU/L",                                 // 62
    u"µmol/L",                               // 63
    u"µmol/L",                               // 64
    u"g/L",                                  // 65
    u"mg/L",                                 // 66
    u"mg/L",                                 // 67
    u"g/L",                                  // 68
    u"g/L",                                  // 69
    u"pmol/L",                               // 70
    u"µmol/L",                               // 71
    u"mmol/L",                               // 72
    u"U/L",                                  // 73
    u"µmol/L",                               // 74
    u"µmol/L",                               // 75
    u"U/L",                                  // 76
    u"g/L",                                  // 77
    u"µmol/L",                               // 78
    u"mmol/L",                               // 79
    u"mmol/L",                               // 80
    u"lU/L",                                 // 81
    u"µmol/L",                               // 82
    u"mmol/L",                               // 83
    u"mmol/L",                               // 84
    u"proporción del total de hemoglobina",  // 85
    u"µmol/L",                               // 86
    u"nmol/L",                               // 87
    u"nmol/L",                               // 88
    u"µmol/L",                               // 89
    u"mmoI/kg",                              // 90
    u"nmol/L",                               // 91
    u"µmol/L",                               // 92
    u"ng/L",                                 // 93
    u"µmol/L",                               // 94
    u"µmol/L",                               // 95
    u"µmoI/L",                               // 96
    u"mmol/L",                               // 97
    u"mmoI/L",                               // 98
    u"nmol/L",                               // 99
    u"pmol",                                 // 100
    u"µmol/L",                               // 101
    u"g/L",                                  // 102
    u"µmol/L ",                              // 103
    u"µmol/L",                               // 104
    u"µmoI/L",                               // 105
    u"µmol/L",                               // 106
    u"10^12/L",                              // 107
    u"pmol/L",                               // 108
    u"proporción de 1.0",                    // 109
    u"mmol/L",                               // 110
    u"µmol/L",                               // 111
    u"mmol/L",                               // 112
    u"nmol/L",                               // 113
    u"pmol/L",                               // 114
    u"nmol/L",                               // 115
    u"µmol/L",                               // 116
    u"µmol/L",                               // 117
    u"mIU/L",                                // 118
    u"pmol/L",                               // 119
    u"nmol/L",                               // 120
    u"g/L",                                  // 121
    u"pmol/L",                               // 122
    u"nmol/L",                               // 123
    u"µg/L",                                 // 124
    u"µmol/L",                               // 125
    u"µmol/L",                               // 126
    u"mmol/L",                               // 127
    u"µmol/L",                               // 128
    u"µmol/L",                               // 129
    u"µmoI/L",                               // 130
    u"nmol/L",                               // 131
    u"pmol/L",                               // 132
    u"µmol/L",                               // 133
    u"µmoI/L",                               // 134
    u"nmol/L",                               // 135
    u"10^9/L",                               // 136
    u"µmol/L",                               // 137
};

namespace {
TStringList* ListaVacia() {
    auto* l = new TStringList;
    for (int i = 0; i < CuentaClinica; ++i) l->Add(UnicodeString());
    return l;
}
}  // namespace

TStringList& ListaEspanol() {
    static const std::unique_ptr<TStringList> l(ListaVacia());
    return *l;
}

TStringList& ListaIngles() {
    static const std::unique_ptr<TStringList> l(ListaVacia());
    return *l;
}

std::map<UnicodeString, UnicodeString>& InglesDeEspanol() {
    static std::map<UnicodeString, UnicodeString> m;
    return m;
}

void LlenarListasClinicas() {
    for (int i = 0; i < CuentaClinica; ++i) {
        ListaEspanol().Put(i, TextoClinico(NombreEspanol[i]));
        ListaIngles().Put(i, TextoClinico(NombreIngles[i]));
    }
}

void LlenarInglesDeEspanol() {
    for (int i = 0; i < CuentaClinica; ++i) InglesDeEspanol()[ListaEspanol()[i]] = ListaIngles()[i];
}

int IndiceIngles(const UnicodeString& nombre) {
    for (int i = 0; i < CuentaClinica; ++i)
        if (ListaIngles()[i] == nombre) return i;
    return -1;
}

void OrdenarEspanol() { ListaEspanol().Sort(); }
