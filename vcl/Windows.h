// Llamadas de Win32 que usa el programa, sobre la costura del sistema.
#pragma once
#include "Controls.h"

constexpr unsigned MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
                   MB_RETRYCANCEL = 0x5, MB_ICONHAND = 0x10, MB_ICONQUESTION = 0x20, MB_ICONEXCLAMATION = 0x30,
                   MB_ICONASTERISK = 0x40, MB_ICONERROR = MB_ICONHAND, MB_ICONSTOP = MB_ICONHAND,
                   MB_ICONWARNING = MB_ICONEXCLAMATION, MB_ICONINFORMATION = MB_ICONASTERISK, MB_DEFBUTTON2 = 0x100,
                   MB_APPLMODAL = 0x0, MB_SYSTEMMODAL = 0x1000, MB_TASKMODAL = 0x2000;
constexpr unsigned KEYEVENTF_KEYUP = 0x2;
constexpr int LOCALE_USER_DEFAULT = 0x400;
constexpr int LOCALE_SDECIMAL = 0x0E;
constexpr int SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOW = 5, SW_RESTORE = 9;
constexpr unsigned MAX_PATH = 260;

// Caja de mensaje; sin dueño es modal para toda la aplicación.
int MessageBoxW(HWND dueno, const UnicodeString& texto, const UnicodeString& titulo, unsigned tipo);
bool MessageBeep(unsigned tipo);
void Sleep(unsigned ms);
// La tecla llega al control enfocado por el camino completo de teclas, tras volver los manejadores en curso.
void keybd_event(unsigned char vk, unsigned char scan, unsigned flags, unsigned long extra);
// Escribe en 'buffer' el separador decimal del usuario (LOCALE_SDECIMAL); devuelve los caracteres escritos.
int GetLocaleInfoW(int locale, int tipo, char16_t* buffer, int tamano);
// "open" de un documento o URL; devuelve un valor > 32 si va bien, o el código de error.
long ShellExecuteW(HWND dueno, const UnicodeString& verbo, const UnicodeString& archivo,
                   const UnicodeString& parametros, const UnicodeString& carpeta, int mostrar);
// Ventana de primer nivel con ese título exacto, o nullptr. Sólo ve las ventanas de este programa; las
// ventanas de la capa no tienen clase de Win32, así que con una clase no vacía no encuentra nada.
HWND FindWindowW(const UnicodeString& clase, const UnicodeString& titulo);
// SW_HIDE, SW_SHOW, SW_SHOWNORMAL o SW_RESTORE (muestra, devuelve al tamaño normal y activa); true si era visible.
bool ShowWindow(HWND ventana, int mostrar);
// Carpeta temporal terminada en separador; devuelve su longitud.
unsigned GetTempPathW(unsigned tamano, char16_t* buffer);
// rand() y srand() del runtime C, por la costura.
int Rand();
void Srand(unsigned semilla);
constexpr int RAND_MAX_VCL = 0x7FFF;
// Texto de un búfer de UTF-16 terminado en cero.
UnicodeString TextoDeBufer(const char16_t* buffer);
