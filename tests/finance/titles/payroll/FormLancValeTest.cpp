#include "FolhaTeste.h"

#include "finance/titles/payroll/FormLancVale.h"
#include "support/RespondedorDialogos.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace folha_teste {
namespace {

class FormLancValeTest : public BaseFolha {};

TEST_F(FormLancValeTest, LancaAlteraEListaUmVale)
{
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
    resp.limpar();
    auto *j = new TFormLancVale;
    j->tbNovo->click();
    EXPECT_EQ(j->EditConta->text(), QString::number(ContaVale));
    EXPECT_EQ(j->EditCC->text(), QString::number(CentroCusto));
    j->RGGrupo->setCurrentIndex(2);
    j->EditParceiro->setText(QString::number(Bruno));
    j->EditValor->setText(QStringLiteral("150,00"));
    j->EditObs->setText(QStringLiteral("adiantamento"));
    j->EditTC->setText(QString::number(TcVale));
    // no box: refused, nothing written
    resp.responder(QStringLiteral("OK"));
    EXPECT_FALSE(j->Gravar());
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Informe o Caixa."))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr")), 0);
    j->EditCx->setText(QString::number(Caixa));
    ASSERT_TRUE(j->Gravar()) << resp.textos().join(u'|').toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doc_vale = 'MOT' and docv = 150 and docobs = 'ADIANTAMENTO'")), 1);
    EXPECT_TRUE(j->tbAlterar->isEnabled());

    // reopened: the group follows the document
    const int codigo = j->Codigo();
    delete j;
    j = new TFormLancVale;
    ASSERT_TRUE(j->Abrir(codigo));
    EXPECT_EQ(j->RGGrupo->currentIndex(), 2);
    j->tbAlterar->click();
    j->EditValor->setText(QStringLiteral("175,50"));
    ASSERT_TRUE(j->Gravar()) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where docsta = 'LA' and docv = 175.50 and doc_vale = 'MOT'")), 1);
    j->SelecionarAbertos();
    EXPECT_EQ(j->LabelResumoAb->text(), QStringLiteral("Qt.Títulos: 01              Total: 175,50"));
    EXPECT_EQ(resp.naoEsperados(), 0);
    delete j;
}

} // namespace
} // namespace folha_teste
