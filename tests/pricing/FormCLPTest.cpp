// Price columns through their window: a new column, an edit of the description that asks
// nothing, a change of the day count that asks and marks only the companies whose books offer
// the column, letters kept out of the day count, and a column in use that stays.
#include "registers/parties/CadastroSimplesTeste.h"

#include "framework/crud/PainelCadastro.h"
#include "pricing/registers/FormCLP.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Drives the column window against the test database: buttons are clicked, text is typed, and
// results are read back both from the widgets and with SQL. SetUp clears conf_precisa_refazer, so
// marcadas() counts from zero how many companies a save has marked. Answers to questions are
// queued in resp before the click that raises them, because the click does not return until the
// question is answered. The second test seeds columns that are in use and one that is free, and
// checks which deletions go through.
class FormCLPTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        // The inserts tolerate rows that already exist, and such a conf row would keep its old
        // flag. The final update therefore resets the flag on the whole table.
        for (const char *c : {"insert into par (parcod, pardes) values (9751, 'EMPRESA A'), (9752, 'EMPRESA B') on conflict do nothing",
                              "insert into emp (empparcod) values (9751), (9752) on conflict do nothing",
                              "insert into conf (confempparcod) values (9751), (9752) on conflict do nothing",
                              "update conf set conf_precisa_refazer = 'N'"})
            ExecutarComando(QString::fromLatin1(c));
    }
    // Counts over the whole conf table, not just companies 9751 and 9752, so a mark set on an
    // unrelated company also makes the tests fail.
    int marcadas() { return Contar(QStringLiteral("select count(*) from conf where conf_precisa_refazer = 'S'")); }
};

TEST_F(FormCLPTest, NovaColunaEAlteracaoDosDias)
{
    QPointer<TFormCLP> j = abrir<TFormCLP>();
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Manutenção das Colunas do Livro de Preços"));
    EXPECT_EQ(j->topicoAjudaJanela(), 65);
    Clicar(j, "tbNovo");
    EXPECT_EQ(j->focusWidget(), j->DBEdit1);
    EXPECT_TRUE(j->DBCheckImprimir->isChecked());
    EXPECT_FALSE(j->DBCheckComercializar->isChecked());
    Digitar(j->DBEdit1, QStringLiteral("prazo 30"));
    EXPECT_EQ(j->DBEdit1->text(), QStringLiteral("PRAZO 30"));
    j->DBEdit2->setFocus();
    Digitar(j->DBEdit2, QStringLiteral("3a0x"));
    EXPECT_EQ(j->DBEdit2->text(), QStringLiteral("30")) << "letters never reach the day count";
    j->DBCheckComercializar->click();
    j->DBEdit1->setFocus();
    Clicar(j, "tbGravar");
    const int coluna = j->dataSet()->campo(QStringLiteral("clpcod")).inteiro();
    // currval answers per database session, so this holds only while the window saves on the same
    // connection that Contar queries.
    EXPECT_EQ(coluna, Contar(QStringLiteral("select currval('seq_clp')")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from clp where clpcod = :0 and clpdes = 'PRAZO 30' and clpqtdedias = 30 "
                                    "and clp_impr_lp = 'S' and clpcom = 'S' and clpcomav = 'N'"),
                     coluna),
              1);
    // The code is compared in its last five characters, padded with zeros: column 42 would have to
    // read 00042.
    EXPECT_EQ(j->Painel->PanelCodigo->text().right(5), QStringLiteral("%1").arg(coluna, 5, 10, QLatin1Char('0')));

    // a book of company A offers the column; company B has none
    ExecutarComando(QStringLiteral("insert into lp (lpcod, lpdes, lpempparcod) values (97501, 'LIVRO A', 9751)"));
    // This link is what ties the column to company 9751. Without it the later change of days would
    // have no company to mark.
    ExecutarComando(QStringLiteral("insert into lpclp (lpclplpcod, lpclpclpcod) values (97501, :0)"), coluna);

    // the description alone: no question, nothing marked
    Clicar(j, "tbAlterar");
    j->DBEdit1->setFocus();
    j->DBEdit1->selectAll();
    Digitar(j->DBEdit1, QStringLiteral("PRAZO TRINTA"));
    Clicar(j, "tbGravar");
    // Nothing has cleared resp since the test began, so zero texts also proves that saving the new
    // column asked nothing.
    EXPECT_EQ(resp.textos().size(), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from clp where clpcod = :0 and clpdes = 'PRAZO TRINTA'"), coluna), 1);
    EXPECT_EQ(marcadas(), 0);

    // the day count: No keeps the edit and writes nothing
    Clicar(j, "tbAlterar");
    j->DBEdit2->setFocus();
    j->DBEdit2->selectAll();
    Digitar(j->DBEdit2, QStringLiteral("35"));
    j->DBEdit1->setFocus();
    // Queued before the click, since the question opens inside the save.
    resp.responder(QStringLiteral("Não"));
    Clicar(j, "tbGravar");
    ASSERT_EQ(resp.textos().size(), 1);
    EXPECT_TRUE(resp.textos()[0].endsWith(QStringLiteral("A alteração na quantidade de dias da coluna resultará num recalculo dos preço. "
                                               "O processo pode levar alguns minutos. Tem certeza que deseja continuar?")));
    // The refused save leaves the window in edit with 35 still typed, which lets the second click
    // on tbGravar save without any new input.
    EXPECT_TRUE(j->dataSet()->editando());
    // Typed as 35 and read back as 035 once the focus has left the field, while the table still
    // holds 30.
    EXPECT_EQ(j->DBEdit2->text(), QStringLiteral("035"));
    EXPECT_EQ(Contar(QStringLiteral("select clpqtdedias from clp where clpcod = :0"), coluna), 30);
    EXPECT_EQ(marcadas(), 0);
    // Yes saves and marks only the company whose book offers the column
    resp.responder(QStringLiteral("Sim"));
    Clicar(j, "tbGravar");
    EXPECT_FALSE(j->dataSet()->editando());
    EXPECT_EQ(Contar(QStringLiteral("select clpqtdedias from clp where clpcod = :0"), coluna), 35);
    EXPECT_EQ(marcadas(), 1);
    // Together with the total of 1 above, this shows that 9751 was marked and 9752 was not.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from conf where confempparcod = 9751 and conf_precisa_refazer = 'S'")), 1);
    delete j;
}

TEST_F(FormCLPTest, ColunaEmUsoNaoEExcluida)
{
    ExecutarComando(QStringLiteral("insert into clp (clpcod, clpdes, clpqtdedias) values (97601, 'DO LIVRO', 30), "
                                   "(97602, 'DO PLANO', 60), (97603, 'DO CLIENTE', 90), (97604, 'LIVRE', 7)"));
    ExecutarComando(QStringLiteral("insert into lpclp (lpclplpcod, lpclpclpcod) values (97601, 97601)"));
    // Plan 97603 points at column 97601, which a price book also uses. The message expected for
    // 97601 names the price book, so that use must be reported ahead of the payment plan.
    ExecutarComando(QStringLiteral("insert into pp (ppcod, ppdes, ppclpcod) values (97602, 'PLANO', 97602), (97603, 'PLANO 2', 97601)"));
    // The customer's row names plan 97603 but column 97603, and no plan uses that column, so only
    // the customer's use can refuse its deletion.
    ExecutarComando(QStringLiteral("insert into clipp (clippcliparcod, clippppcod, clippclpcod) values (9751, 97603, 97603)"));
    QPointer<TFormCLP> j = abrir<TFormCLP>();
    const std::pair<int, const char *> recusas[] = {
        {97601, "Exclusão Rejeitada. Coluna está sendo utilizada em Livro de Preços!"},
        {97602, "Exclusão Rejeitada. Coluna está sendo utilizada em Planos de Pagamento!"},
        {97603, "Exclusão Rejeitada. Coluna está sendo utilizada em Planos de Pagamento do Cliente!"},
    };
    for (const auto &[coluna, mensagem] : recusas) {
        SCOPED_TRACE(coluna);
        MostrarRegistro(j, coluna);
        ExcluirRecusado(resp, j, QStringLiteral("a Coluna do Livro de Preço"), QString::fromUtf8(mensagem));
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from clp where clpcod = :0"), coluna), 1);
    }
    MostrarRegistro(j, 97604);
    // Drops the texts left by the three refusals before the one accepted deletion.
    resp.limpar();
    resp.responder(QStringLiteral("Sim"));
    Clicar(j, "tbExcluir");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from clp where clpcod = 97604")), 0);
    delete j;
}

} // namespace
