// Excepciones de la biblioteca de clases (unidad SysUtils).
#pragma once
#include <QString>

using UnicodeString = QString;
using WideChar = char16_t;

class Exception {
public:
    explicit Exception(const UnicodeString& msg = UnicodeString()) : Message(msg) {}
    virtual ~Exception() = default;
    UnicodeString Message;
};

#define VCL_EXCEPCION(Nombre, Base) \
    class Nombre : public Base {    \
    public:                         \
        using Base::Base;           \
    };

VCL_EXCEPCION(EConvertError, Exception)
VCL_EXCEPCION(EMathError, Exception)
VCL_EXCEPCION(EOverflow, EMathError)
VCL_EXCEPCION(EUnderflow, EMathError)
VCL_EXCEPCION(EInvalidOp, EMathError)
VCL_EXCEPCION(EZeroDivide, EMathError)
VCL_EXCEPCION(EIntOverflow, Exception)
VCL_EXCEPCION(EInOutError, Exception)
VCL_EXCEPCION(EStreamError, Exception)
VCL_EXCEPCION(EFileStreamError, EStreamError)
VCL_EXCEPCION(EFCreateError, EFileStreamError)
VCL_EXCEPCION(EFOpenError, EFileStreamError)
VCL_EXCEPCION(EWriteError, EStreamError)
VCL_EXCEPCION(EReadError, EStreamError)
VCL_EXCEPCION(EClassNotFound, Exception)
VCL_EXCEPCION(EListError, Exception)
VCL_EXCEPCION(EInvalidOperation, Exception)
VCL_EXCEPCION(EComponentError, Exception)

#undef VCL_EXCEPCION
