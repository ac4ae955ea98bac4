#include "FolhaTeste.h"

#include "finance/titles/payroll/FormFolhaPagamento.h"
#include "support/RespondedorDialogos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

namespace folha_teste {
namespace {

class FormFolhaPagamentoTest : public BaseFolha {};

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

} // namespace
} // namespace folha_teste
