#include "FolhaTeste.h"

#include "finance/titles/payroll/FormBaiVale.h"
#include "finance/titles/payroll/LancamentoVale.h"
#include "support/RespondedorDialogos.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

namespace folha_teste {
namespace {

class FormBaiValeTest : public ComTodosOsDireitos<BaseFolha> {};

TEST_F(FormBaiValeTest, MarcaEBaixaNoCaixaInformado)
{
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
    resp.limpar();
    TVale v;
    v.parceiro = Ana;
    v.conta = ContaVale;
    v.centroCusto = CentroCusto;
    v.valor = D("80");
    v.cobranca = TcVale;
    v.vencimento = SelecionarValor(QStringLiteral("select current_date")).toDate();
    v.caixa = Caixa;
    v.conciliacao = v.vencimento;
    TLancamentoVale().Gravar(v);

    auto *j = new TFormBaiVale;
    EXPECT_EQ(j->EditConta->text(), QString::number(ContaVale));
    j->CheckQData->setChecked(true);
    j->ToolButton3->click();
    ASSERT_TRUE(j->tbGravar->isEnabled());
    // no box: refused, nothing settled
    resp.responder(QStringLiteral("OK"));
    j->tbGravar->click();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Informe o caixa para possíveis baixas."))) << resp.ultimoTexto().toStdString();

    j->DBGrid1->setCurrentIndex(j->DBGrid1->model()->index(0, 1));
    j->MarcarLinha();
    EXPECT_TRUE(j->LabelTotais->text().startsWith(QStringLiteral("Qt Documentos selecionados: 1"))) << j->LabelTotais->text().toStdString();
    j->EditCx->setText(QString::number(Caixa));
    j->tbGravar->click();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doctipo = 'CRV' and docsta = 'BA'")), 1) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv where cxmvtipo = 'C' and cxmvv = 80")), 1);
    EXPECT_FALSE(j->tbGravar->isEnabled());
    EXPECT_EQ(resp.naoEsperados(), 0);
    delete j;
}

} // namespace
} // namespace folha_teste
