#include "FolhaTeste.h"

#include "finance/titles/payroll/FormFolhaPagamento.h"
#include "framework/output/RelatorioJasper.h"
#include "support/RespondedorDialogos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

namespace folha_teste {
namespace {

class FormFolhaPagamentoTest : public ComTodosOsDireitos<BaseFolha> {};

TEST_F(FormFolhaPagamentoTest, NovaFolhaAjusteF2EGravacao)
{
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
    resp.limpar();
    ExecutarComando(QStringLiteral("update fun set funfolhasalario = 1000 where funparcod in (4711, 4712)"));
    auto *j = new TFormFolhaPagamento;
    j->tbNovo->click();
    j->EditAno->setValue(2024);
    j->ComboMes->setCurrentIndex(8);
    ASSERT_EQ(j->DBGridFolhaI->rowCount(), 4);
    EXPECT_EQ(j->EditDescricao->text(), QStringLiteral("AGOSTO DE 2024"));
    EXPECT_EQ(j->DBGridFolhaI->item(0, 2)->text(), QStringLiteral("ANA"));

    // F2 on the salary: +10 % for every row; a text that is no number changes nothing
    j->AjustarPercentual(3, QStringLiteral("10"));
    EXPECT_EQ(j->Linhas()[0].salario, D("1100"));
    EXPECT_EQ(j->Linhas()[1].salario, D("1100"));
    j->AjustarPercentual(3, QStringLiteral("abc"));
    EXPECT_EQ(j->Linhas()[0].salario, D("1100"));
    // the net salary column is computed: nothing to adjust
    j->AjustarPercentual(8, QStringLiteral("10"));
    EXPECT_EQ(j->DBGridFolhaI->item(0, 8)->text(), QStringLiteral("1.100,00"));

    j->DBGridFolhaI->item(0, 0)->setCheckState(Qt::Checked);
    // no charge type: not saved
    resp.responder(QStringLiteral("OK"));
    EXPECT_FALSE(j->Gravar(false));
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("É obrigatório o preenchimento do campo \"Tipo de Cobrança\""))) << resp.ultimoTexto().toStdString();
    j->EditTC->setText(QString::number(TcFolha));
    ASSERT_TRUE(j->Gravar(false)) << resp.ultimoTexto().toStdString();
    EXPECT_GT(j->Cabecalho().codigo, 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from folhai where folhaivalida = 'S' and folhaisalario = 1100 and folhaifunparcod = :0"), Ana), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from folhai where folhaivalida = 'N'")), 3);
    EXPECT_TRUE(j->tbGerar->isEnabled());
    EXPECT_EQ(resp.naoEsperados(), 0);
    delete j;
}

TEST_F(FormFolhaPagamentoTest, ImprimirPedeORelatorioDaFolhaSalva)
{
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
    resp.limpar();
    QList<QPair<QString, QList<QPair<QString, QString>>>> pedidos;
    DefinirExibidorRelatorio([&](const TRelatorioJasper &r, int) { pedidos.append({r.Relatorio(), r.Parametros()}); });
    const TCabecalhoFolha simples = NovaFolha(TTipoFolha::Simples, 3, 2024);
    const TCabecalhoFolha completa = NovaFolha(TTipoFolha::Completa, 4, 2024);
    struct Caso {
        TFormFolhaPagamentoBase *janela;
        int codigo;
        QString relatorio, parametro;
    } casos[] = {{new TFormFolhaPagamento, simples.codigo, QStringLiteral("zb_folha_pagamento"), QStringLiteral("P_FCOD")},
                 {new TFormFolhaPagamentoCompleta, completa.codigo, QStringLiteral("zb_folha_pagamento_completa"), QStringLiteral("P_FOLHACOD")}};
    for (const Caso &c : casos) {
        pedidos.clear();
        // no payroll on screen: said, nothing requested
        resp.responder(QStringLiteral("OK"));
        c.janela->Imprimir();
        EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Informe a folha de pagamento."))) << resp.ultimoTexto().toStdString();
        ASSERT_TRUE(c.janela->AbrirFolha(c.codigo));
        c.janela->tbImprimir->click();
        ASSERT_EQ(pedidos.size(), 1);
        EXPECT_EQ(pedidos[0].first, c.relatorio);
        bool achou = false;
        for (const auto &p : pedidos[0].second) achou = achou || (p.first == c.parametro && p.second == QString::number(c.codigo));
        EXPECT_TRUE(achou) << c.relatorio.toStdString();
        delete c.janela;
    }
    EXPECT_EQ(resp.naoEsperados(), 0);
    DefinirExibidorRelatorio(nullptr);
}

} // namespace
} // namespace folha_teste
