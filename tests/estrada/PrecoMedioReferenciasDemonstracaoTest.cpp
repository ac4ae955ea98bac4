// The average sale price and the customer references over the demo, as a newcomer asks them:
// the windows opened by their menu keys; a year of the demo's sales lists its products under
// both sale operations with the totals of the rows; with no filter the first customer lists
// first with five of its references and two of its bank references.
#include "EstradaTeste.h"

#include "commercial/listings/FrmRelPrecMedio.h"
#include "commercial/listings/FrmRelRefCli.h"
#include "framework/crud/BarraStatus.h"
#include "shell/DespachoRotinas.h"
#include "support/RespondedorDialogos.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QToolButton>

namespace {

class PrecoMedioReferenciasDemonstracaoTest : public EstradaTeste {};

TEST_F(PrecoMedioReferenciasDemonstracaoTest, AnoDeVendasEReferencias)
{
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("frmrelprecmedio")));
    TFrmRelPrecMedio *p = JanelaDaClasse<TFrmRelPrecMedio>();
    ASSERT_TRUE(p);
    const QDate hoje = DataHoraServidor().date();
    p->DTP1Qui->setDate(QDate(hoje.year(), hoje.month(), 1).addMonths(-14));
    p->DTP2Qui->setDate(hoje);
    p->ToolButton1->click();
    ASSERT_GT(p->QRelEst->rowCount(), 40);
    QSet<QString> operacoes;
    for (int i = 0; i < p->QRelEst->rowCount(); ++i) operacoes << p->QRelEst->item(i, 2)->text();
    EXPECT_TRUE(operacoes.contains(QStringLiteral("5101")));
    EXPECT_TRUE(operacoes.contains(QStringLiteral("5405")));
    Decimal valor;
    for (const TLinhaPrecoMedioVenda &l : p->Linhas()) valor += l.valor;
    EXPECT_EQ(p->Totais().valor, valor);
    EXPECT_TRUE(p->Panel1->text().contains(QStringLiteral("Valor: ") + valor.paraTextoBR(2))) << p->Panel1->text().toStdString();
    p->close();

    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("frmrelrefcli")));
    TFrmRelRefCli *r = JanelaDaClasse<TFrmRelRefCli>();
    ASSERT_TRUE(r);
    r->bbSelecionar->click();
    ASSERT_GT(r->QCli->rowCount(), 30);
    EXPECT_EQ(r->QCli->item(0, 0)->text(), QString::number(PrimeiroCliente()));
    EXPECT_EQ(r->StatusBar1->textoPainel(2), QStringLiteral("Qtde de Clientes: ") + QString::number(r->QCli->rowCount()));
    EXPECT_EQ(r->QRef->rowCount(), 5);
    EXPECT_EQ(r->QRefBanc->rowCount(), 2);
    r->close();
}

} // namespace
