#pragma once
// The whole program as it starts: every module's routines registered and the help
// installed, on a database with the demo data, logged in as "zorvane" in the demo company.
#include "app/RotinasPrograma.h"
#include "framework/forms/FormsAbertos.h"
#include "framework/session/Sessao.h"
#include "shell/Migrador.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QApplication>
#include <QTemporaryDir>

class ProgramaTeste : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        static const bool pronto = [] {
            TMigrador migrador(BancoTeste::principal());
            migrador.carregarDemonstracao();
            RegistrarRotinasPrograma();
            return true;
        }();
        (void)pronto;
        RespondedorDialogos::instancia().limpar();
        UsuarioLogado = QStringLiteral("zorvane");
        EmpresaAtual = 1;
    }
    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LiberarListaForms();
        RespondedorDialogos::instancia().limpar();
        UsuarioLogado.clear();
    }
};
