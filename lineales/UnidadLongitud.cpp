/*
 * Converts a length among nineteen edits, from mils and millimetres up to parsecs, by refreshing a
 * tree of edits from whichever one is typed in. A typed edit reads its text, works out its parent
 * or base value and writes it. The base handlers Edit3Change and Edit7Change each write the other
 * base plus their own children, and those writes cascade further. Eleven Bloqueo flags stop the
 * cascade from writing back into an edit that already ran in this key cycle, and EditActivo marks
 * the typed edit so that refreshes skip it. Values above 1e300 in millimetres or mils reset the
 * window.
 */
#include "UnidadLongitud.h"
#include "Numeros.h"
#include "Windows.h"
#include "fields/VentanaConversora.h"

// Árbol de edits: el centímetro (Edit3) y la braza (Edit7) son las bases; metro, kilómetro y pulgada
// cuelgan de una base y escriben a sus hojas; las demás hojas escriben a su padre.

REGISTRAR_VENTANA(TForm3);

namespace {
// Display formats with up to seven and eight decimals. Ocho is used for the miriametre and for
// every parent that SubirAlPadre writes.
constexpr Formato Siete = ConImagen("0.#######"), Ocho = ConImagen("0.########");
}  // namespace

// Publishes fields and handlers by name. The key-press handler is registered once as
// Edit1KeyPress, and the name Edit15KeyDown is bound to TFormCaminoPropio::MarcarConTecla.
const ListaPublicada& TForm3::Publicados() {
    using Clase = TForm3;
    static const ListaPublicada t = Publicar<Clase>("TForm3")
                                        .CAMPO(Label1)
                                        .CAMPO(Label3)
                                        .CAMPO(Edit1)
                                        .CAMPO(Edit2)
                                        .CAMPO(Edit3)
                                        .CAMPO(Edit4)
                                        .CAMPO(Edit5)
                                        .CAMPO(Edit6)
                                        .CAMPO(Edit7)
                                        .CAMPO(Edit8)
                                        .CAMPO(Edit9)
                                        .CAMPO(Edit10)
                                        .CAMPO(Edit11)
                                        .CAMPO(Edit12)
                                        .CAMPO(Edit13)
                                        .CAMPO(Edit14)
                                        .CAMPO(Edit15)
                                        .CAMPO(Edit16)
                                        .CAMPO(Edit17)
                                        .CAMPO(Edit18)
                                        .CAMPO(Edit19)
                                        .MANEJADOR(Edit1Change)
                                        .MANEJADOR(Edit2Change)
                                        .MANEJADOR(Edit3Change)
                                        .MANEJADOR(Edit4Change)
                                        .MANEJADOR(Edit5Change)
                                        .MANEJADOR(Edit6Change)
                                        .MANEJADOR(Edit7Change)
                                        .MANEJADOR(Edit8Change)
                                        .MANEJADOR(Edit9Change)
                                        .MANEJADOR(Edit10Change)
                                        .MANEJADOR(Edit11Change)
                                        .MANEJADOR(Edit12Change)
                                        .MANEJADOR(Edit13Change)
                                        .MANEJADOR(Edit14Change)
                                        .MANEJADOR(Edit15Change)
                                        .MANEJADOR(Edit16Change)
                                        .MANEJADOR(Edit17Change)
                                        .MANEJADOR(Edit18Change)
                                        .MANEJADOR(Edit19Change)
                                        .MANEJADOR(Edit1KeyPress)
                                        .Manejador("Edit15KeyDown", &TFormCaminoPropio::MarcarConTecla);
    return t;
}

TForm3::TForm3(TComponent* Owner) : TFormCaminoPropio(Owner) {
    CargarDefinicion(this, QStringLiteral("UnidadLongitud.dfm"), Publicados());
    // Edit1 is the source until a key marks another edit.
    EditActivo = Edit1;
    // All eleven locks start lowered so the first typed value can spread through the tree.
    PonerBloqueos(false);
}

void TForm3::PonerBloqueos(bool valor) {
    BloqueoEdit3 = BloqueoEdit7 = BloqueoEdit11 = valor;
    BloqueoEdit16 = BloqueoEdit17 = BloqueoEdit19 = BloqueoEdit18 = valor;
    BloqueoEdit15 = BloqueoEdit12 = BloqueoEdit13 = BloqueoEdit14 = valor;
}

void TForm3::QuitarBloqueos() { PonerBloqueos(false); }

// Returns false for incomplete text or text that LeerNumero can't parse. In both cases valor is
// left untouched, so the stored unit value keeps its previous number.
bool TForm3::LeerTecleado(TEdit* edit, double& valor) {
    if (!TextoCompletoEn(edit)) return false;
    const NumeroLeido n = LeerNumero(edit->Text());
    if (!n.Valido) return false;
    valor = n.Valor;
    return true;
}

// ---- Teclas ----
// Toda tecla abajo (MarcarConTecla) baja los once bloqueos y marca su edit; la pulsación sólo filtra.

void TForm3::Edit1KeyPress(TObject* Sender, WideChar& Key) { FiltrarTeclaConversor(Sender, Key); }

// ---- Bases ----

void TForm3::Edit3Change(TObject* Sender) {
    (void)Sender;
    // The centimetre base runs once per key cycle. Its lock is raised before writing, so the
    // fathom and millimetre handlers it triggers see it and don't write centimetres back.
    if (BloqueoEdit3) return;
    BloqueoEdit3 = true;
    // When the centimetre edit is the one typed in, unreadable text stops here with the lock still
    // raised.
    if (EditActivo == Edit3 && !LeerTecleado(Edit3, Centimetro)) return;
    // 182.88 cm gives 1.8288 m, 0.0018288 km, 1 fathom and 1828.8 mm.
    EscribirSalvoActivo(Edit2, Metro, Centimetro / 100, Siete);
    EscribirSalvoActivo(Edit1, Kilometro, Centimetro / 100000, Siete);
    if (!BloqueoEdit7) Escribir(Edit7, Braza, Centimetro / 182.88, Siete);
    if (!BloqueoEdit11) Escribir(Edit11, Milimetro, Centimetro * 10, Siete);
}

void TForm3::Edit7Change(TObject* Sender) {
    (void)Sender;
    // The fathom base has no lock at entry. It raises its lock only after writing its own
    // children, just before writing centimetres, so Edit3Change does not write the fathom back.
    if (BloqueoEdit7) return;
    if (EditActivo == Edit7 && !LeerTecleado(Edit7, Braza)) return;
    // One fathom gives 0.0909091 chains, 0.0011364 statute miles, 2 yards, 6 feet and 72 inches.
    EscribirSalvoActivo(Edit8, Cadena, Braza / 11, Siete);
    EscribirSalvoActivo(Edit9, MillaEstatuto, Braza / 880, Siete);
    if (EditActivo != Edit10) {
        // Una milla náutica exacta se muestra como 1.
        const NumeroLeido braza = LeerNumero(Edit7->Text());
        if (braza.Valor == 1012.69) {
            MillaNautica = 1;
            Edit10->SetText(QStringLiteral("1"));
        } else {
            Escribir(Edit10, MillaNautica, Braza * 1.8288 / 1852, Siete);
        }
    }
    EscribirSalvoActivo(Edit6, Yarda, Braza * 2, Siete);
    if (EditActivo != Edit5) {
        // Feet follow the nautical-mile text rather than the fathom value, so a 1 shown in Edit10
        // gives 6076.12 feet.
        if (Edit10->Text() == QLatin1String("1")) {
            // Pies de una milla náutica, con el separador del usuario para poder releerlo.
            Escribir(Edit5, Pie, 6076.12, Siete);
        } else {
            Escribir(Edit5, Pie, Braza * 1.8288 / 0.3048, Siete);
        }
    }
    // Inches come from Pie, which still holds the typed feet when Edit5 is the source.
    EscribirSalvoActivo(Edit4, Pulgada, Pie * 12, Siete);
    BloqueoEdit7 = true;
    if (!BloqueoEdit3) Escribir(Edit3, Centimetro, Braza * 182.88, Siete);
}

// ---- Intermedios ----

void TForm3::Edit2Change(TObject* Sender) {
    (void)Sender;
    // Typed metres go to the centimetre base, which then rewrites kilometres and the fathom side.
    // The children below use Metro in both branches.
    if (EditActivo == Edit2) {
        if (!LeerTecleado(Edit2, Metro)) return;
        Escribir(Edit3, Centimetro, Metro * 100, Siete);
    }
    // Each child is written only while its lock is down; 1 m gives 0.01 hm, 0.1 dam and 10 dm.
    if (!BloqueoEdit12) EscribirSalvoActivo(Edit12, Hectometro, Metro / 100, Siete);
    if (!BloqueoEdit13) EscribirSalvoActivo(Edit13, Decametro, Metro / 10, Siete);
    if (!BloqueoEdit14) EscribirSalvoActivo(Edit14, Decimetro, Metro * 10, Siete);
}

void TForm3::Edit1Change(TObject* Sender) {
    (void)Sender;
    // Typed kilometres go to the centimetre base at 100000 cm per kilometre.
    if (EditActivo == Edit1) {
        if (!LeerTecleado(Edit1, Kilometro)) return;
        Escribir(Edit3, Centimetro, Kilometro * 100000, Siete);
    }
    // 1 km gives 0.1 miriametre. The astronomical unit, light year and parsec are then scaled from
    // Miriametro by the same factors that Edit16Change, Edit17Change and Edit19Change divide back
    // out.
    if (!BloqueoEdit15) EscribirSalvoActivo(Edit15, Miriametro, Kilometro / 10, Ocho);
    if (!BloqueoEdit16) Escribir(Edit16, UnidadAstronomica, Miriametro * 6.684581e-08, General);
    if (!BloqueoEdit17) Escribir(Edit17, AnioLuz, Miriametro * 1.057021e-12, General);
    if (!BloqueoEdit19) Escribir(Edit19, Parsec, Miriametro * 3.240735e-13, General);
}

void TForm3::Edit4Change(TObject* Sender) {
    (void)Sender;
    // Typed inches go to the fathom base at 72 inches per fathom, so 144 inches gives 2 fathoms.
    if (EditActivo == Edit4) {
        if (!LeerTecleado(Edit4, Pulgada)) return;
        Escribir(Edit7, Braza, Pulgada / 72, Siete);
    }
    // 1 inch gives 1000 mils.
    if (!BloqueoEdit18) Escribir(Edit18, Mil, Pulgada * 1000, Siete);
}

// ---- Hojas que escriben una base ----

void TForm3::Edit5Change(TObject* Sender) {
    (void)Sender;
    // Leaves run only when typed in; a refresh from the fathom base returns at once.
    if (EditActivo != Edit5) return;
    if (!LeerTecleado(Edit5, Pie)) return;
    // 12 feet gives 2 fathoms.
    Escribir(Edit7, Braza, Pie / 6, Siete);
}

void TForm3::Edit6Change(TObject* Sender) {
    (void)Sender;
    if (EditActivo != Edit6) return;
    if (!LeerTecleado(Edit6, Yarda)) return;
    // 3 yards gives 1.5 fathoms.
    Escribir(Edit7, Braza, Yarda * 0.5, Siete);
}

void TForm3::Edit8Change(TObject* Sender) {
    (void)Sender;
    if (EditActivo != Edit8) return;
    if (!LeerTecleado(Edit8, Cadena)) return;
    // One chain is 11 fathoms.
    Escribir(Edit7, Braza, Cadena * 11, Siete);
}

void TForm3::Edit9Change(TObject* Sender) {
    (void)Sender;
    if (EditActivo != Edit9) return;
    if (!LeerTecleado(Edit9, MillaEstatuto)) return;
    // One statute mile is 880 fathoms.
    Escribir(Edit7, Braza, MillaEstatuto * 880, Siete);
}

void TForm3::Edit10Change(TObject* Sender) {
    (void)Sender;
    if (EditActivo != Edit10) return;
    if (!LeerTecleado(Edit10, MillaNautica)) return;
    // Lowering the centimetre lock lets Edit3Change run for this write. Nautical miles go straight
    // to centimetres, so 1 gives 185200 cm.
    BloqueoEdit3 = false;
    Escribir(Edit3, Centimetro, MillaNautica * 185200, Siete);
}

void TForm3::Edit11Change(TObject* Sender) {
    (void)Sender;
    // Millimetres lock on any change. Once the first refresh of a key cycle runs, Edit3Change
    // stops writing this edit.
    if (BloqueoEdit11) return;
    BloqueoEdit11 = true;
    if (EditActivo == Edit11 && !LeerTecleado(Edit11, Milimetro)) return;
    // Above 1e300 mm the window is reset before the write to centimetres.
    if (Milimetro > 1e300) ReiniciarPorDesborde();
    // 25 mm gives 2.5 cm.
    if (!BloqueoEdit3) Escribir(Edit3, Centimetro, Milimetro / 10, Siete);
}

// ---- Hojas que suben por su padre ----
// El padre recibe el texto como si se tecleara: lo relee y sigue desde el valor redondeado.

// La escritura propia de la subida: el padre pasa a ser el edit activo entre su valor y su texto.
void TForm3::SubirAlPadre(TEdit* padre, double& valor, double nuevo) {
    valor = ComprobarDouble(nuevo);
    // EditActivo moves to the parent before the write, so the parent's handler treats the change
    // as typed and refreshes its other children. The leaf that started the climb keeps its raised
    // lock, so it is not overwritten.
    EditActivo = padre;
    padre->SetText(TextoConFormato(Ocho, valor));
}

void TForm3::Edit15Change(TObject* Sender) {
    (void)Sender;
    // The lock is raised on any change. After the first refresh from Edit1Change in a key cycle,
    // the miriametre is not rewritten.
    if (BloqueoEdit15) return;
    BloqueoEdit15 = true;
    if (EditActivo != Edit15) return;
    if (!LeerTecleado(Edit15, Miriametro)) return;
    // 0.5 miriametre climbs to Edit1 as 5 km.
    SubirAlPadre(Edit1, Kilometro, Miriametro * 10);
}

void TForm3::Edit12Change(TObject* Sender) {
    (void)Sender;
    if (BloqueoEdit12) return;
    BloqueoEdit12 = true;
    if (EditActivo != Edit12) return;
    if (!LeerTecleado(Edit12, Hectometro)) return;
    // 2 hm climbs to Edit2 as 200 m.
    SubirAlPadre(Edit2, Metro, Hectometro * 100);
}

void TForm3::Edit13Change(TObject* Sender) {
    (void)Sender;
    if (BloqueoEdit13) return;
    BloqueoEdit13 = true;
    if (EditActivo != Edit13) return;
    if (!LeerTecleado(Edit13, Decametro)) return;
    // 3 dam climbs as 30 m.
    SubirAlPadre(Edit2, Metro, Decametro * 10);
}

void TForm3::Edit14Change(TObject* Sender) {
    (void)Sender;
    // Unlike the hectometre and decametre, the decimetre raises its lock only when typed in, so
    // refreshes from Edit2Change keep reaching it.
    if (EditActivo != Edit14 || BloqueoEdit14) return;
    BloqueoEdit14 = true;
    if (!LeerTecleado(Edit14, Decimetro)) return;
    // 25 dm climbs as 2.5 m.
    SubirAlPadre(Edit2, Metro, Decimetro / 10);
}

void TForm3::Edit18Change(TObject* Sender) {
    (void)Sender;
    if (EditActivo != Edit18 || BloqueoEdit18) return;
    BloqueoEdit18 = true;
    if (!LeerTecleado(Edit18, Mil)) return;
    // A mil count above 1e300 resets the window instead of climbing.
    if (Mil > 1e300) {
        ReiniciarPorDesborde();
        return;
    }
    // 500 mils climbs as 0.5 inch.
    SubirAlPadre(Edit4, Pulgada, Mil / 1000);
}

void TForm3::Edit16Change(TObject* Sender) {
    (void)Sender;
    if (EditActivo != Edit16 || BloqueoEdit16) return;
    BloqueoEdit16 = true;
    if (!LeerTecleado(Edit16, UnidadAstronomica)) return;
    // A typed astronomical unit climbs two levels. Edit15 becomes the source, its handler climbs
    // again to Edit1, and Edit16's raised lock keeps Edit1Change from overwriting the typed text.
    SubirAlPadre(Edit15, Miriametro, UnidadAstronomica / 6.684581e-08);
}

void TForm3::Edit17Change(TObject* Sender) {
    (void)Sender;
    if (EditActivo != Edit17 || BloqueoEdit17) return;
    BloqueoEdit17 = true;
    if (!LeerTecleado(Edit17, AnioLuz)) return;
    SubirAlPadre(Edit15, Miriametro, AnioLuz / 1.057021e-12);
}

void TForm3::Edit19Change(TObject* Sender) {
    (void)Sender;
    if (EditActivo != Edit19 || BloqueoEdit19) return;
    BloqueoEdit19 = true;
    if (!LeerTecleado(Edit19, Parsec)) return;
    // Parsecs climb the same two levels through the miriametre.
    SubirAlPadre(Edit15, Miriametro, Parsec / 3.240735e-13);
}

// ---- Vaciado y desborde ----

// Sin edit activo y con todos los bloqueos puestos: ningún refresco corre mientras se vacía.
void TForm3::LimpiarEdits() {
    EditActivo = nullptr;
    PonerBloqueos(true);
    VaciarEdits(this, 19);
}

void TForm3::ReiniciarPorDesborde() {
    MessageBoxW(Handle(), QStringLiteral("¡Qué número más grande tienes...!"), QStringLiteral("Vaya!"),
                MB_OK | MB_ICONEXCLAMATION);
    // Focus and EditActivo move to the metre edit and it is emptied, so the synthetic key below
    // lands there as a first typed digit.
    EditActivo = Edit2;
    Edit2->SetFocus();
    Edit2->SetText(QString());
    // Waits half a second before the synthetic key press.
    Sleep(500);
    // Un 1 del teclado numérico vuelve a llenar la ventana con un metro.
    keybd_event(VK_NUMPAD1, 0, 0, 0);
    keybd_event(VK_NUMPAD1, 0, KEYEVENTF_KEYUP, 0);
    MessageBeep(0xFFFFFFFF);
}
