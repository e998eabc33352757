// Conversiones entre números y texto de la biblioteca de clases (unidad SysUtils).
// No dependen del locale de la biblioteca C: el separador decimal es siempre el de FormatSettings().
#pragma once
#include "Excepciones.h"
#include <QChar>

struct TFormatSettings {
    QChar DecimalSeparator = QLatin1Char(',');
    QChar ThousandSeparator = QLatin1Char('.');
};

// Ajustes globales de formato (el separador decimal del usuario).
TFormatSettings& FormatSettings();

// Texto -> double. Texto que no es número: EConvertError; valor fuera del rango de un double: EOverflow.
double StrToFloat(const UnicodeString& s);
// Como StrToFloat, pero devuelve false en vez de lanzar EConvertError (EOverflow sí se propaga).
bool TryStrToFloat(const UnicodeString& s, double& v);

// Formato general: 15 cifras significativas, sin ceros finales.
UnicodeString FloatToStr(double v);

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };
UnicodeString FloatToStrF(double v, TFloatFormat f, int precision, int digits);

// Formato con imagen ("0.###", "00", "0.0000E+00", "#,##0.00"...).
UnicodeString FormatFloat(const UnicodeString& picture, double v);

UnicodeString IntToStr(int v);
UnicodeString IntToStr(long long v);
// Texto -> entero: espacios delante, un signo y cifras decimales, nada más. Un texto que no es un entero del rango
// del tipo lanza EConvertError, o da 'def' en las variantes ...Def.
int StrToInt(const UnicodeString& s);
int StrToIntDef(const UnicodeString& s, int def);
unsigned StrToUIntDef(const UnicodeString& s, unsigned def);
long long StrToInt64(const UnicodeString& s);
long long StrToInt64Def(const UnicodeString& s, long long def);

// printf al estilo del runtime C, siempre con '.' como punto decimal.
UnicodeString Sprintf(const char* fmt, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// Lectura al estilo de wcstod sin el locale de la biblioteca C: el número decimal más largo al principio del
// texto (blancos delante, signo, cifras, un punto decimal que es '.' o 'separador', exponente E o e con signo y
// cifras). Sin número da 0; más allá del rango de un double, infinito con su signo. No lee hexadecimales, INF ni
// NAN.
double LeerNumeroInicial(const UnicodeString& s, QChar separador);

// Comprobaciones de coma flotante (no hay trampas de hardware).
// +-inf -> EOverflow, NaN -> EInvalidOp; si no, devuelve v.
double ComprobarDouble(double v);
// Truncan hacia cero; NaN, infinito o fuera del rango del tipo -> EInvalidOp.
int DoubleAInt(double v);
long long DoubleAInt64(double v);
unsigned DoubleAUInt(double v);
unsigned long long DoubleAUInt64(double v);
