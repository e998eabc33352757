// Fixture de las pruebas que parten de la ventana principal mostrada como ventana principal de la aplicación.
#pragma once
#include "Entorno.h"
#include "shell/UnidadPresentacion.h"
#include <gtest/gtest.h>
#include <memory>

class PruebaPrincipal : public ::testing::Test {
protected:
    void SetUp() override {
        EntornoPruebas::Reiniciar();
        principal = std::make_unique<TFormPrincipal>(Application);
        Application->SetMainForm(principal.get());
        principal->Show();
    }
    void TearDown() override {
        Application->BucleModal = nullptr;
        principal.reset();
        Application->SetMainForm(nullptr);
    }
    std::unique_ptr<TFormPrincipal> principal;
};
