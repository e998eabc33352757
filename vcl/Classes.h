// Clases básicas de la biblioteca: TObject, TComponent, TStringList, tipos de eventos.
#pragma once
#include "Excepciones.h"
#include <QChar>
#include <QStringList>
#include <functional>
#include <vector>

using WORD = unsigned short;
using DWORD = unsigned int;

class TObject {
public:
    virtual ~TObject() = default;
};

enum TShiftStateItem { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64 };

class TShiftState {
public:
    TShiftState() = default;
    TShiftState(std::initializer_list<TShiftStateItem> l) {
        for (auto i : l) bits_ |= i;
    }
    bool Contains(TShiftStateItem i) const { return (bits_ & i) != 0; }
    TShiftState& operator<<(TShiftStateItem i) {
        bits_ |= i;
        return *this;
    }
    TShiftState& operator>>(TShiftStateItem i) {
        bits_ &= ~unsigned(i);
        return *this;
    }
    bool Empty() const { return bits_ == 0; }
    bool operator==(const TShiftState& o) const { return bits_ == o.bits_; }
    unsigned Bits() const { return bits_; }

private:
    unsigned bits_ = 0;
};

// Conjunto de elementos de una enumeración cuyos valores son bits (estados de dibujo...).
template <class E>
class Conjunto {
public:
    Conjunto() = default;
    Conjunto(std::initializer_list<E> l) {
        for (E e : l) bits_ |= unsigned(e);
    }
    bool Contains(E e) const { return (bits_ & unsigned(e)) != 0; }
    Conjunto& operator<<(E e) {
        bits_ |= unsigned(e);
        return *this;
    }
    Conjunto& operator>>(E e) {
        bits_ &= ~unsigned(e);
        return *this;
    }
    bool Empty() const { return bits_ == 0; }
    bool operator==(const Conjunto& o) const { return bits_ == o.bits_; }

private:
    unsigned bits_ = 0;
};

enum TMouseButton { mbLeft, mbRight, mbMiddle };

struct TPoint {
    int X = 0;
    int Y = 0;
};
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};
inline TRect Rect(int l, int t, int r, int b) { return TRect{l, t, r, b}; }
inline TPoint Point(int x, int y) { return TPoint{x, y}; }

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyPressEvent = std::function<void(TObject* Sender, WideChar& Key)>;
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TMouseWheelEvent =
    std::function<void(TObject* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos, bool& Handled)>;

enum TComponentStateItem { csLoading = 1, csDestroying = 2 };

// Componente con dueño: el dueño destruye lo que posee; destruir un componente lo quita de su dueño.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    UnicodeString Name;
    int Tag = 0;

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return int(componentes_.size()); }
    TComponent* Components(int i) const;
    // Busca entre lo que posee, sin distinguir mayúsculas.
    TComponent* FindComponent(const UnicodeString& nombre) const;
    void InsertComponent(TComponent* c);
    void RemoveComponent(TComponent* c);
    void DestroyComponents();
    bool Cargando() const { return (estado_ & csLoading) != 0; }
    bool Destruyendo() const { return (estado_ & csDestroying) != 0; }
    void MarcarDestruyendo() { estado_ |= csDestroying; }
    void FijarCargando(bool si) {
        if (si)
            estado_ |= csLoading;
        else
            estado_ &= ~unsigned(csLoading);
    }
    // Se llama al terminar de leer la definición.
    virtual void Loaded() {}

private:
    TComponent* owner_ = nullptr;
    std::vector<TComponent*> componentes_;
    unsigned estado_ = 0;
};

// Lista de cadenas (Text une con CR LF).
class TStringList : public TObject {
public:
    TStringList() = default;
    int Count() const { return int(lista_.size()); }
    int Add(const UnicodeString& s) {
        lista_.append(s);
        Cambio();
        return int(lista_.size()) - 1;
    }
    void Insert(int i, const UnicodeString& s);
    void Delete(int i);
    void Clear() {
        if (!lista_.isEmpty()) {
            lista_.clear();
            Cambio();
        }
    }
    int IndexOf(const UnicodeString& s) const;
    UnicodeString Get(int i) const;
    void Put(int i, const UnicodeString& s);
    UnicodeString operator[](int i) const { return Get(i); }
    UnicodeString Text() const;
    void SetText(const UnicodeString& t);
    void Assign(const QStringList& l) {
        lista_ = l;
        Cambio();
    }
    const QStringList& Lista() const { return lista_; }
    // Ordena de menor a mayor con AnsiCompareText.
    void Sort();
    // Guarda el texto (líneas terminadas en CR LF) con la codificación dada (por omisión Windows-1252).
    void SaveToFile(const UnicodeString& ruta) const;
    std::function<void()> OnChange;

private:
    void Cambio() {
        if (OnChange) OnChange();
    }
    QStringList lista_;
};
using TStrings = TStringList;

// Comparación de textos sin distinguir mayúsculas según el idioma de orden de la persona (acentos y
// mayúsculas como diferencias secundarias, cifras antes que letras): <0, 0 o >0.
int AnsiCompareText(const UnicodeString& a, const UnicodeString& b);
