// The trip commissions of a region: rows typed in the edit panel, the value rule, a category
// typed twice changing its row, a deletion kept pending with the other rows until "Gravar",
// a region without rows refused, and the close question.
#include "registers/parties/CadastroTeste.h"

#include "framework/core/Excecao.h"

#include "framework/crud/PainelCadastro.h"
#include "framework/grid/PainelGrid.h"

#include <QLabel>
#include "logistics/fleet/FormComissViagem.h"

#include <QLineEdit>

namespace {

// Drives the trip commission window as a user would: choose a region, press "tbAlterar", type rows
// into the panel and save with "tbGravar". Rows live in the window's data module until the save,
// so the tests compare DM->QuantidadeLinhas, the rows on screen, with linhas, the rows in the
// database. Questions and messages are answered through resp, whose replies are queued before the
// action that brings them up. SetUp gives region 35311 one row and leaves 35312 with none.
class ComissViagemTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        ExecutarComando(QStringLiteral("insert into categoriafrota (categfrotacod, categfrotades, categfrotacapacidade) values "
                                       "(35211, 'TRUCK', 10000), (35212, 'TOCO', 5000), (35213, 'VAN', 1200) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into comissaoregiao (comissregcod, comissregdes, comissregkmde, comissregkmate) values "
                                       "(35311, 'ATE 100 KM', 0, 100), (35312, 'VAZIA', 100, 200) on conflict do nothing"));
        // The one stored commission. The first test deletes it, and its key 35411 is what tells it
        // apart from rows added later.
        ExecutarComando(QStringLiteral("insert into comissaoviagem (comissviagcod, comissviagcomissregcod, comissviagcategfrotacod, comissviagvlpton) "
                                       "values (35411, 35311, 35211, 150) on conflict do nothing"));
    }
    // A row typed into the panel: category (leaving it describes it), fixed value, value, Enter.
    void linha(TFormComissViagem *j, const QString &categoria, const QString &fixo, const QString &valor)
    {
        j->EditCategFrotaCod->setFocus();
        j->EditCategFrotaCod->clear();
        Digitar(j->EditCategFrotaCod, categoria);
        // Leaving the category field makes the window look the code up. If the region already has
        // that category, the question about the existing row comes at this point, so its reply
        // must be queued before linha is called.
        j->EditVlFixo->setFocus();
        // Lets the work set off by leaving the field finish before the next field is filled.
        QCoreApplication::processEvents();
        j->EditVlFixo->clear();
        Digitar(j->EditVlFixo, fixo);
        j->EditValor->setFocus();
        j->EditValor->clear();
        Digitar(j->EditValor, valor);
        // Enter in the value field hands the row over. A value that breaks the rule leaves the
        // number of rows unchanged.
        QTest::keyClick(j->EditValor, Qt::Key_Return);
    }
    // Counts stored rows, not those still waiting in the window.
    static int linhas(int regiao) { return Contar(QStringLiteral("select count(*) from comissaoviagem where comissviagcomissregcod = :0"), regiao); }
};

TEST_F(ComissViagemTest, LinhasDoPainelGravadasJuntas)
{
    QPointer<TFormComissViagem> j = abrir<TFormComissViagem>();
    EXPECT_EQ(BotoesHabilitados(j), QStringLiteral("Buscar Sair")) << "no region chosen";
    j->AbrirRegiao(35311, QStringLiteral("ATE 100 KM"));
    EXPECT_EQ(j->Painel->PanelCodigo->text(), QStringLiteral(" Código => 35311"));
    EXPECT_EQ(j->DM->QuantidadeLinhas(), 1);
    // The fields stay locked while the region is just being consulted, and "tbAlterar" opens them.
    EXPECT_FALSE(j->EditValor->isEnabled());
    Clicar(j, "tbAlterar");
    EXPECT_EQ(j->estadoAtual, tetAlteracao);
    EXPECT_EQ(BotoesHabilitados(j), QStringLiteral("Gravar"));
    EXPECT_TRUE(j->EditValor->isEnabled());

    // the value must be above zero; 0,01 passes
    resp.responder(QStringLiteral("OK"));
    linha(j, QStringLiteral("35212"), QString(), QStringLiteral("0"));
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("O Valor da Comissão deve ser maior que zero"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(j->DM->QuantidadeLinhas(), 1) << "the row is not taken";
    Reativar(j);
    // The smallest value above zero in two decimals, typed with a decimal comma.
    linha(j, QStringLiteral("35212"), QStringLiteral("10"), QStringLiteral("0,01"));
    EXPECT_EQ(j->DM->QuantidadeLinhas(), 2);
    EXPECT_EQ(j->EditCategFrotaCod->text(), QString()) << "the panel is cleared for the next row";
    EXPECT_EQ(j->DM->QComissViag.campo(QStringLiteral("categfrotades")).texto(), QStringLiteral("TOCO")) << "described from the code";
    // the same category again is offered for change, and changes its row
    resp.responder(QStringLiteral("Alterar"));
    // The fixed value is left blank this time, where the first typing had 10, so the saved row can
    // show which typing won.
    linha(j, QStringLiteral("35212"), QString(), QStringLiteral("25,50"));
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Registro já existente. O que deseja fazer?"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(j->DM->QuantidadeLinhas(), 2);
    Reativar(j);

    // the existing row deleted through the record-exists question waits for "Gravar"
    resp.responder(QStringLiteral("Excluir"));
    resp.responder(QStringLiteral("Sim"));
    j->EditCategFrotaCod->setFocus();
    Digitar(j->EditCategFrotaCod, QStringLiteral("35211"));
    // Only the code is typed. Leaving the field is enough to bring up the question.
    j->EditVlFixo->setFocus();
    QCoreApplication::processEvents();
    Reativar(j);
    EXPECT_EQ(j->DM->QuantidadeLinhas(), 1);
    // Screen and database both count 1 here, but not the same row: the window holds 35212 and the
    // table still holds 35211. That is why the next check goes by key.
    EXPECT_EQ(linhas(35311), 1) << "nothing written before Gravar";
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from comissaoviagem where comissviagcod = 35411")), 1);

    // One save applies both pending changes, the deletion of 35411 and the new row for 35212.
    Clicar(j, "tbGravar");
    EXPECT_EQ(j->estadoAtual, tetConsulta) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from comissaoviagem where comissviagcod = 35411")), 0);
    // The row carries the second typing: 25.50 instead of 0,01, and 0 in comissviagvlptab. Its
    // code was never typed, so a value above zero shows that the save supplied one.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from comissaoviagem where comissviagcomissregcod = 35311 and comissviagcategfrotacod = 35212 "
                                    "and comissviagvlpton = 25.50 and comissviagvlptab = 0 and comissviagcod > 0")),
              1);
    EXPECT_EQ(linhas(35311), 1);
    // one value per category within a region, whoever writes it
    EXPECT_THROW(ExecutarComando(QStringLiteral("insert into comissaoviagem (comissviagcod, comissviagcomissregcod, comissviagcategfrotacod, "
                                                "comissviagvlpton) values (35499, 35311, 35212, 1)")),
                 ErroBanco);
    delete j;
}

TEST_F(ComissViagemTest, RegiaoSemLinhasEPerguntaAoFechar)
{
    QPointer<TFormComissViagem> j = abrir<TFormComissViagem>();
    j->AbrirRegiao(35312, QStringLiteral("VAZIA"));
    Clicar(j, "tbAlterar");
    resp.responder(QStringLiteral("OK"));
    // With no rows the save is refused, and the window stays in alteration so that the user can go
    // on typing.
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Informe ao menos uma Categoria de Frota para a Região: VAZIA")))
        << resp.ultimoTexto().toStdString();
    EXPECT_EQ(j->estadoAtual, tetAlteracao);
    Reativar(j);

    // a row typed, then the window closed
    linha(j, QStringLiteral("35213"), QString(), QStringLiteral("80"));
    // The new row is in the window but not saved, which is what makes closing ask the question.
    EXPECT_EQ(j->DM->QuantidadeLinhas(), 1);
    resp.responder(QStringLiteral("Cancelar"));
    j->close();
    EXPECT_TRUE(j->isVisible()) << "Cancel keeps the window open";
    Reativar(j);
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Deseja salvar alterações antes de sair?")));
    // The same question gets the other answer on the second close, and the pending row reaches the
    // table without a press of "tbGravar".
    resp.responder(QStringLiteral("Sim"));
    j->close();
    EXPECT_EQ(linhas(35312), 1) << "Yes saves before closing";
    delete j;
}

} // namespace
