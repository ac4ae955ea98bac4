/*
 * Drives the return window TFormDevNF through its widgets and checks both what it shows and what
 * reaches the database. SetUp adds a return operation, a reason and the return CFOP and then bills
 * a sale, which each test loads into a new window with CarregarVenda. Answers to dialogs are
 * queued in RespondedorDialogos before the action that opens them, because the action returns only
 * after its dialog has closed. The responder is shared by the whole process, so tests clear it
 * where an old text or answer could be taken for a new one.
 */
#include "CancelamentoNotaTeste.h"

#include "sales/invoicing/FormDevNF.h"
#include "support/EscolhaPesquisa.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

class FormDevNFTest : public BaseCancelamento {
protected:
    void SetUp() override
    {
        BaseCancelamento::SetUp();
        // The return operation the window accepts: nature 'E', status 'GC' like the sale's
        // operation 9001, and issue type 'P', with which key, number and series stay read only. It
        // has no opnftopnfcod yet; the second test gives it one.
        ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnftipoemissaonf, opnfestpend) values "
                                       "(9070, 'DEVOLUCAO', 'E', 'GC', 'NF', 'P', 'N')"));
        // Layout 9001 is also the sale's, so both documents draw on one series: the sale takes 101
        // and the return 102, the number the first test expects.
        ExecutarComando(QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (900, 9070, 9001)"));
        ExecutarComando(QStringLiteral("insert into tdvnf (tdvnf_id, tdvnf_descricao) values (1, 'DESISTENCIA') on conflict do nothing"));
        // the sale CFOP's return CFOP: a return goes out with it
        ExecutarComando(QStringLiteral("insert into cfop (cfopcod, cfopdes, cfopnat, cfop_devolucao) values (5102, 'VENDA', 'S', 1202) "
                                       "on conflict (cfopcod) do update set cfop_devolucao = 1202"));
        // Keeps the nfcod of the billed sale, the value that a saved return carries in
        // nfdevolnfcod.
        venda = Faturar(93001);
    }
    // the row of the beans (items come in product order: rice, beans)
    static int LinhaFeijao(const TFormDevNF &j)
    {
        // Column 0 holds the product code, so the row is found by it and does not depend on the
        // sort order.
        for (int l = 0; l < j.GridItens->rowCount(); ++l)
            if (j.GridItens->item(l, 0)->text() == QStringLiteral("9002")) return l;
        // No such product; the first test asserts against this before it uses the row as an index.
        return -1;
    }
    int venda = 0;
};

TEST_F(FormDevNFTest, DevolucaoParcialPelaJanelaERecusaAcimaDoRestante)
{
    auto *j = new TFormDevNF;
    j->show();
    j->CarregarVenda(venda, false);
    const int l = LinhaFeijao(*j);
    ASSERT_GE(l, 0);
    // Column 5 is the quantity still to be returned, 6 the quantity returned now and 7 the damaged
    // part of it. Nothing has been returned yet, so the 3 sold all remain.
    EXPECT_EQ(j->GridItens->item(l, 5)->text(), QStringLiteral("3"));
    EXPECT_TRUE(j->tbGravar->isEnabled());
    EXPECT_FALSE(j->tbExcluir->isEnabled());

    // 6 typed where 3 remain: the warning, the quantity back to 0, nothing saved
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    // The check runs inside setText, set off by the table's change signal, so the OK has to be
    // queued beforehand.
    j->GridItens->item(l, 6)->setText(QStringLiteral("6"));
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(
        QStringLiteral("Não se pode devolver mais do que a quantidade restante a ser devolvida.")))
        << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    EXPECT_EQ(j->GridItens->item(l, 6)->text(), QStringLiteral("0"));

    // 1.5 of them, damaged 0.5: saved, numbered, shown read only
    j->GridItens->item(l, 6)->setText(QStringLiteral("1,5"));
    j->GridItens->item(l, 7)->setText(QStringLiteral("0,5"));
    // 1.5 x 7.10 = 10.65. The damaged 0.5 is part of the 1.5 and not added to it, which would give
    // 14.20.
    EXPECT_EQ(j->LabelTotal->text(), QStringLiteral("Total: 10,65"));
    // setText does not emit editingFinished, so Gravar is reached without the handling that runs
    // on leaving the field.
    j->DBEditOPNFCod->setText(QStringLiteral("9070"));
    j->DBEditTDVNFCod->setText(QStringLiteral("1"));
    ASSERT_TRUE(j->Gravar()) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    const int dev = j->Devolucao();
    ASSERT_GT(dev, 0);
    // The text joins four facts: the link to the sale ('t' is a true boolean as text), the status,
    // the number and the items. There is one pair of quantities, because the rice, left at 0, gets
    // no item row.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select concat_ws('|', nfdevolnfcod = :0, nfsta, nfnum, "
                                                        "(select string_agg(nfiqtde::numeric(10,2) || '/' || nfiqtdedevolpend::numeric(10,2), ',') "
                                                        " from nfi where nfinfcod = nfcod)) from nf where nfcod = :1"),
                                         QVariantList{venda, dev}))
                  .toStdString(),
              std::string("t|FT|102|1.50/0.50"));
    EXPECT_EQ(j->EditStatus->text(), QStringLiteral("FT"));
    EXPECT_FALSE(j->tbGravar->isEnabled());
    EXPECT_TRUE(j->tbExcluir->isEnabled());
    EXPECT_TRUE(j->DBEditOPNFCod->isReadOnly());

    // cancelled from the window
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    // Answers are used in the order queued: the confirmation first, then the notice that the
    // invoice was cancelled.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    j->Excluir();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Nota Fiscal cancelada.")))
        << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    // Cancelling keeps the row in nf and changes its status.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod = :0"), dev)), QStringLiteral("EX"));
    EXPECT_EQ(j->EditStatus->text(), QStringLiteral("EX"));
    EXPECT_FALSE(j->tbExcluir->isEnabled());
    j->close();
}

// The operation must be an entry of the sale's status and of a return type; the reason shows
// its penalty; key, number and series are typed only for an operation issued by the customer.
TEST_F(FormDevNFTest, OperacaoDeDevolucaoMotivoEChave)
{
    // Each row departs from a valid return in one field: 9071 in the issue type 'T', 9072 in
    // status 'C' against the sale's 'GC', 9073 in the type 'CO'.
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnftipoemissaonf, opnfestpend, opnftopnfcod) "
                                   "values (9071, 'DEVOLUCAO TERCEIROS', 'E', 'GC', 'NF', 'T', 'N', 'DC'), "
                                   "(9072, 'DEVOLUCAO CONTABIL', 'E', 'C', 'NF', 'P', 'N', 'DC'), "
                                   "(9073, 'COMPRA', 'E', 'GC', 'NF', 'P', 'N', 'CO')"));
    ExecutarComando(QStringLiteral("update opnf set opnftopnfcod = 'DC' where opnfcod = 9070"));
    ExecutarComando(QStringLiteral("update tdvnf set tdvnf_penalidade = 3 where tdvnf_id = 1"));
    auto *j = new TFormDevNF;
    j->show();
    j->CarregarVenda(venda, false);
    auto &r = RespondedorDialogos::instancia();
    // One operation code, whether the window takes it, and whether key, number and series may then
    // be typed.
    struct Caso {
        const char *operacao;
        bool aceita, chave;
    };
    const Caso casos[] = {{"9070", true, false}, {"9071", true, true}, {"9072", false, false}, {"9073", false, false}};
    for (const Caso &c : casos) {
        // Cleared first, so that ultimoTexto can only hold the message of this round.
        r.limpar();
        if (!c.aceita) r.responder(QStringLiteral("OK"));
        j->DBEditOPNFCod->setText(QString::fromLatin1(c.operacao));
        // Emitted by hand, because setText does not do it and the check of the code hangs on it.
        emit j->DBEditOPNFCod->editingFinished();
        EXPECT_EQ(j->DBEditOPNFCod->text().isEmpty(), !c.aceita) << c.operacao;
        EXPECT_EQ(j->LabelOpDes->text().isEmpty(), !c.aceita) << c.operacao;
        if (!c.aceita) { EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Registro não encontrado."))) << c.operacao; }
        // The order of the cases counts: 9071 opens the three fields, and the refusal of 9072
        // right after must close them again.
        for (QLineEdit *e : {j->EditChave, j->EditNum, j->EditSerie}) EXPECT_EQ(e->isReadOnly(), !c.chave) << c.operacao;
    }
    j->DBEditTDVNFCod->setText(QStringLiteral("1"));
    emit j->DBEditTDVNFCod->editingFinished();
    EXPECT_EQ(j->LabelPenalidade->text(), QStringLiteral("3,00"));

    // the list buttons: only the operations that fit the sale are offered; the reason chosen
    // shows its description and penalty
    ExecutarComando(QStringLiteral("insert into tdvnf (tdvnf_id, tdvnf_descricao, tdvnf_penalidade) values (2, 'AVARIADO', 5)"));
    j->DBEditOPNFCod->clear();
    r.limpar();
    // The search text singles out 9071, 'DEVOLUCAO TERCEIROS', from 'DEVOLUCAO' and 'DEVOLUCAO
    // CONTABIL'.
    r.responderCom(EscolherNaLista(QStringLiteral("DEVOLUCAO T"), 1));
    j->bbOpnf->click();
    EXPECT_EQ(j->DBEditOPNFCod->text(), QStringLiteral("9071"));
    EXPECT_FALSE(j->LabelOpDes->text().isEmpty());
    r.limpar();
    r.responderCom(EscolherNaLista(QStringLiteral("COMPRA"), 1));   // not a return: not in the list
    j->bbOpnf->click();
    // A search without a match leaves the earlier choice in the field.
    EXPECT_EQ(j->DBEditOPNFCod->text(), QStringLiteral("9071"));
    r.limpar();
    r.responderCom(EscolherNaLista(QStringLiteral("AVAR"), 1));
    j->bbTDVNF->click();
    EXPECT_EQ(j->DBEditTDVNFCod->text(), QStringLiteral("2"));
    EXPECT_EQ(j->LabelTDVNFDes->text(), QStringLiteral("AVARIADO"));
    EXPECT_EQ(j->LabelPenalidade->text(), QStringLiteral("5,00"));
    // the observation shows the reference to the sale
    EXPECT_TRUE(j->Mobs->toPlainText().startsWith(QStringLiteral(" Nota de Devolução referente à nota: "))) << j->Mobs->toPlainText().toStdString();
    EXPECT_TRUE(j->Mobs->isReadOnly());
    r.limpar();
    // Queued for the question on closing with typed data unsaved. Tests that typed nothing, or
    // saved what they typed, queue no answer here.
    r.responder(QStringLiteral("Não"));
    j->close();
}

// The items' tab needs the return operation: without it the window stays on the invoice's tab.
TEST_F(FormDevNFTest, ItensSoComAOperacao)
{
    auto *j = new TFormDevNF;
    j->show();
    j->CarregarVenda(venda, false);
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    r.responder(QStringLiteral("OK"));
    // The window refuses the change within this call, so the index is already back at 0 on the
    // next line.
    j->PageControl1->setCurrentIndex(1);
    EXPECT_EQ(j->PageControl1->currentIndex(), 0);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Informe a Operação para prosseguir."))) << r.ultimoTexto().toStdString();
    j->DBEditOPNFCod->setText(QStringLiteral("9070"));
    r.limpar();
    j->PageControl1->setCurrentIndex(1);
    EXPECT_EQ(j->PageControl1->currentIndex(), 1);
    // The responder was cleared just before, so the count covers the second change of tab alone.
    EXPECT_EQ(r.textos().size(), 0);
    r.responder(QStringLiteral("Não"));
    j->close();
}

// The customer's own invoice: a number and series the customer already has are refused on
// leaving the series; another passes.
TEST_F(FormDevNFTest, NumeroESerieDoClienteJaCadastrados)
{
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnftipoemissaonf, opnfestpend, opnftopnfcod) "
                                   "values (9071, 'DEVOLUCAO TERCEIROS', 'E', 'GC', 'NF', 'T', 'N', 'DC')"));
    // The sale's own number and series serve as the pair the customer already has.
    const QVariantList v = SelecionarValor(QStringLiteral("select nfnum, trim(nfserie) from nf where nfcod = :0"), venda).toList();
    auto *j = new TFormDevNF;
    j->show();
    j->CarregarVenda(venda, false);
    j->DBEditOPNFCod->setText(QStringLiteral("9071"));
    emit j->DBEditOPNFCod->editingFinished();
    // setText also works on a read-only field, so without this check the cases could run on fields
    // the user cannot reach.
    ASSERT_FALSE(j->EditSerie->isReadOnly());
    auto &r = RespondedorDialogos::instancia();
    struct Caso {
        QString numero, serie;
        bool aceito;
    };
    // Series '1' is the one PrepararEmpresa gives the layout, so in the second case the number
    // alone makes the pair new.
    const Caso casos[] = {{ValorTexto(v.value(0)), ValorTexto(v.value(1)), false}, {QStringLiteral("88001"), QStringLiteral("1"), true}};
    for (const Caso &c : casos) {
        r.limpar();
        if (!c.aceito) r.responder(QStringLiteral("OK"));
        j->EditNum->setText(c.numero);
        j->EditSerie->setText(c.serie);
        // Called directly instead of moving the focus; it shows the warning itself and returns
        // false.
        EXPECT_EQ(j->ValidarNF(), c.aceito) << c.numero.toStdString();
        EXPECT_EQ(r.textos().size(), c.aceito ? 0 : 1);
        if (!c.aceito) { EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Nota fiscal já cadastrada."))); }
    }
    r.limpar();
    r.responder(QStringLiteral("Não"));
    j->close();
}

// The batch grid shows the batches of the item under the cursor only.
TEST_F(FormDevNFTest, LotesDoItemAtual)
{
    auto *j = new TFormDevNF;
    j->show();
    j->CarregarVenda(venda, false);
    // With no batch at all the first count below would pass as 0 = 0 and prove nothing.
    ASSERT_GT(j->GridLotes->rowCount(), 0);
    const auto visiveis = [j] {
        int n = 0;
        // The grid keeps the batches of the whole sale and hides rows, so rowCount stays the same
        // and the hidden flags have to be counted.
        for (int l = 0; l < j->GridLotes->rowCount(); ++l) n += j->GridLotes->isRowHidden(l) ? 0 : 1;
        return n;
    };
    const int feijao = LinhaFeijao(*j);
    // The sale has two items, so the rice is in the row the beans are not: beans in row 1 give
    // rice in row 0.
    const int arroz = feijao == 0 ? 1 : 0;
    j->GridItens->setCurrentCell(arroz, 0);
    EXPECT_EQ(visiveis(), j->GridLotes->rowCount());   // every batch is the rice's
    // isHidden reads the group's own flag; isVisible would also be false while the tab around it
    // is not the current one.
    EXPECT_FALSE(j->GroupLotes->isHidden());
    j->GridItens->setCurrentCell(feijao, 0);
    EXPECT_EQ(visiveis(), 0);                          // the beans have none: the group hides
    EXPECT_TRUE(j->GroupLotes->isHidden());
    j->close();
}

} // namespace
