#include "Classes.h"
#include "Codificacion.h"
#include "Guardado.h"
#include "Sistema.h"
#include <QCollator>
#include <QFile>
#include <algorithm>

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    estado_ |= csDestroying;
    DestroyComponents();
    if (owner_) owner_->RemoveComponent(this);
}

TComponent* TComponent::Components(int i) const {
    if (i < 0 || i >= int(componentes_.size()))
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return componentes_[size_t(i)];
}

TComponent* TComponent::FindComponent(const UnicodeString& nombre) const {
    if (nombre.isEmpty()) return nullptr;
    for (auto* c : componentes_)
        if (c->Name.compare(nombre, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

void TComponent::InsertComponent(TComponent* c) {
    if (c->owner_) c->owner_->RemoveComponent(c);
    componentes_.push_back(c);
    c->owner_ = this;
}

void TComponent::RemoveComponent(TComponent* c) {
    auto it = std::find(componentes_.begin(), componentes_.end(), c);
    if (it != componentes_.end()) componentes_.erase(it);
    c->owner_ = nullptr;
}

void TComponent::DestroyComponents() {
    // Del último al primero, como la biblioteca.
    while (!componentes_.empty()) {
        TComponent* c = componentes_.back();
        componentes_.pop_back();
        c->owner_ = nullptr;
        delete c;
    }
}

void TStringList::Insert(int i, const UnicodeString& s) {
    if (i < 0 || i > lista_.size()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    lista_.insert(i, s);
    Cambio();
}

void TStringList::Delete(int i) {
    if (i < 0 || i >= lista_.size()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    lista_.removeAt(i);
    Cambio();
}

int TStringList::IndexOf(const UnicodeString& s) const {
    for (int i = 0; i < lista_.size(); ++i)
        if (lista_[i].compare(s, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

UnicodeString TStringList::Get(int i) const {
    if (i < 0 || i >= lista_.size()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return lista_[i];
}

void TStringList::Put(int i, const UnicodeString& s) {
    if (i < 0 || i >= lista_.size()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    lista_[i] = s;
    Cambio();
}

namespace {
// Intercalación del idioma de orden de la persona, sin distinguir mayúsculas.
QCollator IntercaladorPersona() {
    QCollator c(SO().Regional().IdiomaOrden());
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
}
}  // namespace

int AnsiCompareText(const UnicodeString& a, const UnicodeString& b) { return IntercaladorPersona().compare(a, b); }

void TStringList::Sort() {
    const QCollator c = IntercaladorPersona();
    std::sort(lista_.begin(), lista_.end(), [&c](const QString& a, const QString& b) { return c.compare(a, b) < 0; });
    Cambio();
}

UnicodeString TStringList::Text() const {
    UnicodeString t;
    for (const auto& l : lista_) t += l + QStringLiteral("\r\n");
    return t;
}

void TStringList::SetText(const UnicodeString& t) {
    lista_.clear();
    if (!t.isEmpty()) {
        QString s = t;
        s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (s.endsWith(QLatin1Char('\n'))) s.chop(1);
        lista_ = s.split(QLatin1Char('\n'));
    }
    Cambio();
}

void TStringList::SaveToFile(const UnicodeString& ruta) const { EscribirArchivo(ruta, CodificarWindows1252(Text())); }
