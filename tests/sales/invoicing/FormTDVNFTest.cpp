/*
 * Drives the return-reason form through its toolbar buttons and checks the outcome both on screen
 * and in the tdvnf table. Rows and the sequence are set by SQL before the form opens, so the
 * expected ids are exact.
 */
#include "registers/parties/CadastroSimplesTeste.h"

#include "sales/invoicing/FormTDVNF.h"

#include <QLineEdit>

namespace {

class FormTDVNFTest : public CadastroTeste {};

TEST_F(FormTDVNFTest, NovoMotivoTomaASequenciaEEmUsoNaoSai)
{
    // setval marks 40 as already used, so the next id drawn is 41, the one expected after saving.
    ExecutarComando(QStringLiteral("select setval('seq_tdvnf', 40)"));
    ExecutarComando(QStringLiteral("insert into tdvnf (tdvnf_id, tdvnf_descricao) values (7, 'AVARIA NO TRANSPORTE')"));
    // This invoice refers to reason 7 through nfmotivdevolnfcod, which is what makes the deletion
    // below be refused.
    ExecutarComando(QStringLiteral("insert into nf (nfempparcod, nfnum, nfserie, nfsta, nfmotivdevolnfcod) values (1, 1, '1', 'FT', 7)"));
    auto *j = abrir<TFormTDVNF>();
    Clicar(j, "tbNovo");
    QWidget *d = j->controle(QStringLiteral("DBEdit1"));
    ASSERT_TRUE(d);
    d->setFocus();
    Digitar(d, QStringLiteral("cliente desistiu"));
    Clicar(j, "tbGravar");
    // Contar returns the selected id here, not a row count; the lower-case typing must be stored
    // in capitals.
    EXPECT_EQ(Contar(QStringLiteral("select tdvnf_id from tdvnf where tdvnf_descricao = 'CLIENTE DESISTIU'")), 41);

    MostrarCadastro(j, 7);
    // The answer is set before the click that brings up the message.
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbExcluir");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Exclusão Rejeitada. Este Tipo de Devolução está sendo utilizado em Nota Fiscal!")))
        << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tdvnf where tdvnf_id = 7")), 1);
    delete j;
}

// No field is required: a reason saved without its description; the description takes up to
// 254 characters; "&Listar" lists "Tipos de Devolução".
TEST_F(FormTDVNFTest, SemCampoObrigatorioDescricaoLongaEListagem)
{
    FormImprRegistro::Instalar();
    ExecutarComando(QStringLiteral("select setval('seq_tdvnf', 60)"));
    auto *j = abrir<TFormTDVNF>();
    Clicar(j, "tbNovo");
    Clicar(j, "tbGravar");
    // The blank description must be stored as an empty string: a null would not match = '' and the
    // count would be 0.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tdvnf where tdvnf_id = 61 and tdvnf_descricao = ''")), 1) << resp.ultimoTexto().toStdString();
    auto *d = qobject_cast<QLineEdit *>(j->controle(QStringLiteral("DBEdit1")));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->maxLength(), 254);
    Clicar(j, "tbListagem");
    EXPECT_EQ(FormImprRegistro::Titulo, QStringLiteral("Listagem de Tipos de Devolução"));
    EXPECT_GE(FormImprRegistro::Linhas, 1);
    // Clears the form creator so that it does not stay set after this test.
    DefinirCriadorFormImpr(nullptr);
    delete j;
}

} // namespace
