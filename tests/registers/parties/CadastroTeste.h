#pragma once
// Helpers of the register-window tests: a register shown and active, its toolbar clicked by
// name, a record shown as the search shows it, the enabled buttons listed.
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/BotoesCadastro.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/crud/FormCRUDDataSet.h"
#include "framework/forms/FormsAbertos.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Digitacao.h"
#include "support/RespondedorDialogos.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QToolButton>

// The window active again after a dialog (so focus moves as for the user).
inline void Reativar(QWidget *janela)
{
    QApplication::setActiveWindow(janela);
    EXPECT_TRUE(QTest::qWaitForWindowActive(janela));
}

inline void Clicar(QWidget *janela, const char *botao) { BotaoBarra(janela, QString::fromLatin1(botao))->click(); }

// The register reopened on one key, as the search leaves it.
inline void MostrarRegistro(TFormCRUDDataSet *janela, const QVariant &chave)
{
    TDataSet *ds = janela->dataSet();
    ds->fechar();
    ds->definirParametro(0, chave);
    ds->abrir();
}

inline QString BotoesHabilitados(QWidget *janela)
{
    QStringList r;
    for (const char *n : {"tbNovo", "tbAlterar", "tbGravar", "tbExcluir", "tbBuscar", "tbImprimir", "tbSair"})
        if (BotaoHabilitado(janela, QString::fromLatin1(n))) r << QString::fromLatin1(n).mid(2);
    return r.join(u' ');
}

class CadastroTeste : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        RespondedorDialogos::instancia().limpar();
        UsuarioLogado = QStringLiteral("zorvane");
    }
    void TearDown() override
    {
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
        UsuarioLogado.clear();
    }
    template <class T>
    T *abrir()
    {
        auto *j = new T;
        RegistrarFormAberto(j);
        j->show();
        QApplication::setActiveWindow(j);
        EXPECT_TRUE(QTest::qWaitForWindowActive(j));
        return j;
    }
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
};
