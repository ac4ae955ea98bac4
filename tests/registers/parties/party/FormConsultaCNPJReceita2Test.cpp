#include "framework/session/RegistroWindows.h"
#include "registers/parties/party/FormConsultaCNPJReceita2.h"
#include "support/RespondedorDialogos.h"
#include "support/ServidorHttpStub.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace {

QPushButton *botao(QWidget *janela, const QString &texto)
{
    for (QPushButton *b : janela->findChildren<QPushButton *>())
        if (b->text() == texto) return b;
    return nullptr;
}

QLineEdit *campo(QWidget *janela, const QString &dica)
{
    for (QLineEdit *e : janela->findChildren<QLineEdit *>())
        if (e->toolTip() == dica) return e;
    return nullptr;
}

TEST(FormConsultaCNPJReceita2, ConsultaEImporta)
{
    RespondedorDialogos::instancia().limpar();
    ServidorHttpStub stub;
    GravarRegistroUsuario(ChaveServidorCNPJ, stub.base());
    stub.definir(QStringLiteral("/v1/cnpj/12345678000195"),
                 RespostaStub::json(R"({"status":"OK","cnpj":"12.345.678/0001-95","situacao":"ATIVA","nome":"MERCADO LTDA","uf":"MG"})"));
    stub.definir(QStringLiteral("/v1/cnpj/11111111111111"), RespostaStub::json(R"({"status":"ERROR","message":"CNPJ rejeitado"})"));

    TFormConsultaCNPJReceita2 janela;
    QPushButton *importar = botao(&janela, QStringLiteral("Importar dados da Receita"));
    ASSERT_NE(importar, nullptr);
    EXPECT_FALSE(importar->isEnabled()) << "nothing to import yet";
    QSignalSpy concluida(&janela, &TFormConsultaCNPJReceita2::consultaConcluida);

    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    janela.definirCNPJ(QStringLiteral("11111111111111"));
    janela.Consultar();
    ASSERT_TRUE(concluida.wait(5000));
    EXPECT_EQ(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Erro na consulta: CNPJ rejeitado")), true);
    EXPECT_FALSE(importar->isEnabled());
    EXPECT_TRUE(campo(&janela, QStringLiteral("NOME EMPRESARIAL"))->text().isEmpty());

    janela.definirCNPJ(QStringLiteral("12.345.678/0001-95"));
    botao(&janela, QStringLiteral("Consultar"))->click();
    ASSERT_TRUE(concluida.wait(5000));
    EXPECT_EQ(campo(&janela, QStringLiteral("NOME EMPRESARIAL"))->text(), QStringLiteral("MERCADO LTDA"));
    EXPECT_EQ(campo(&janela, QStringLiteral("NÚMERO DE INSCRIÇÃO"))->text(), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(campo(&janela, QStringLiteral("UF"))->text(), QStringLiteral("MG"));
    ASSERT_TRUE(importar->isEnabled());
    importar->click();
    EXPECT_TRUE(janela.Importar);
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    EXPECT_EQ(janela.Dados().nome, QStringLiteral("MERCADO LTDA"));
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

} // namespace
