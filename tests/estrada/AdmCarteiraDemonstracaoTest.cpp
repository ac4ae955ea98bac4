// The portfolio administration on the demo, as a newcomer walks it: the list as it opens (the
// demo's first customer among at most 1 000, counted in the status bar), that customer checked
// and moved to another sales area by "Aplicar"; then the prospects of area 1, where a customer
// who bought is never listed.
#include "estrada/EstradaTeste.h"

#include "commercial/portfolio/FormAdmCarteira.h"
#include "commercial/portfolio/FormAdmProspect.h"
#include "framework/crud/BarraStatus.h"
#include "framework/data/DataSet.h"
#include "framework/grid/GridCustomizado.h"
#include "shell/DespachoRotinas.h"
#include "support/RespondedorDialogos.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace {

class AdmCarteiraDemonstracaoTest : public EstradaTeste {};

TEST_F(AdmCarteiraDemonstracaoTest, PrimeiroClienteMudaDeAreaEProspectsDaArea1)
{
    auto &resp = RespondedorDialogos::instancia();
    const int cliente = PrimeiroCliente();
    const int area = Contar(QStringLiteral("select coalesce(cli_av_codigo, 0) from cli where cliparcod = :0"), cliente);
    const int outraArea = Contar(QStringLiteral("select min(av_codigo) from area_venda where av_codigo <> :0"), area);
    ASSERT_GT(outraArea, 0);

    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formadmcarteira")));
    TFormAdmCarteira *j = FormAdmCarteira;
    ASSERT_TRUE(j);
    EXPECT_EQ(j->EditNumRegistros->text(), QStringLiteral("1000"));
    j->tbSelecionarClick();
    EXPECT_EQ(j->PageControl1->currentWidget(), j->TabClientes);
    const int listados = j->QueryCli.quantidadeRegistros();
    ASSERT_GT(listados, 60);   // the demo's own customers and the 60 of the portfolio demo
    EXPECT_LE(listados, 1000);
    EXPECT_EQ(TextoPainel(j, 0), QStringLiteral("Qtde de Clientes : %1").arg(listados));
    EXPECT_TRUE(TextoPainel(j, 2).startsWith(QStringLiteral("Acumulado: ")));

    ASSERT_TRUE(j->QueryCli.localizar(QStringLiteral("cliparcod"), cliente));
    j->DBGrid1->setCurrentIndex(j->DBGrid1->model()->index(j->QueryCli.posicao(), 0));
    j->GridCustomizado->TratarDuploClique();
    ASSERT_EQ(j->Marcados().size(), 1);

    j->EditAAVCod->setText(QString::number(outraArea));
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    j->bbAplicar->click();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Número de Clientes alterados: 1"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select cli_av_codigo from cli where cliparcod = :0"), cliente), outraArea);
    j->close();

    resp.limpar();
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formadmprospect")));
    TFormAdmProspect *p = JanelaAberta<TFormAdmProspect>("TFormAdmProspect");
    if (!p) p = FormAdmProspect;
    ASSERT_TRUE(p);
    p->tbSelecionarClick();
    ASSERT_GT(p->QueryCli.quantidadeRegistros(), 0);   // the portfolio demo's prospects of area 1
    EXPECT_FALSE(p->QueryCli.localizar(QStringLiteral("cliparcod"), cliente));
    p->close();
}

} // namespace
