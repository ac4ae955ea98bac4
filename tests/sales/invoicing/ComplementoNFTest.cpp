/*
 * Checks complement invoices from the service down to the stored rows, and then the same path
 * through the window. Each test starts from one ordinary sale, invoiced in SetUp, whose code is
 * held in base. dados() turns that invoice into the data of a complement, the test edits and flags
 * items, and TServicoComplemento::Gravar writes the new invoice or refuses with a message. Results
 * are read back with SQL, so stored scale and numbering are checked too. base must hold the
 * intended invoice before dados() is called, because items and note text are read from it at that
 * moment.
 */
#include "FaturamentoTeste.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "sales/invoicing/ComplementoNF.h"
#include "sales/invoicing/FormComplICMS.h"
#include "support/EscolhaPesquisa.h"
#include "support/RespondedorDialogos.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QDialog>
#include <QTest>

namespace {

class ComplementoNFTest : public BaseFaturamento {
protected:
    // The three operations differ in numbering: 9070 gets a numbering layout for company 900 in
    // SetUp, 9071 gets none so that saving is refused, and 9072 is an entry whose number is typed
    // by the user.
    static constexpr int ComplSaida = 9070;
    static constexpr int ComplSemSerie = 9071;
    static constexpr int ComplEntrada = 9072;

    // The order of steps matters: the operations must exist before the layout row that names 9070,
    // and the order must exist before it can be invoiced.
    void SetUp() override
    {
        BaseFaturamento::SetUp();
        ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnfsit, opnftopnfcod, opnftipoemissaonf) values "
                                       "(9070, 'COMPLEMENTO ICMS', 'S', 'C', 'NF', 'A', 'IC', 'P'), "
                                       "(9071, 'COMPLEMENTO SEM SERIE', 'S', 'C', 'NF', 'A', 'IC', 'P'), "
                                       "(9072, 'COMPLEMENTO ENTRADA', 'E', 'C', 'NF', 'A', 'IC', 'T')"));
        ExecutarComando(QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (900, 9070, 9001)"));
        CriarPedido(91001, 901);
        // The first column returned is the new invoice code, and 0 would mean that nothing was
        // invoiced. This sale takes number 101, which is why the first complement in the tests
        // expects 102. A failed assertion here keeps the test body from running.
        base = ValorInteiro(SelecionarValor(
            QStringLiteral("select nfcod from f_realizar_faturamento(903, 900, 91001, 0, localtimestamp, localtimestamp, 0, 0, 0)")));
        ASSERT_GT(base, 0);
    }

    // Only ComplEntrada yields an entry; any other code, including the ordinary sale operation, is
    // treated as outgoing. The items come back unflagged, so Gravar refuses this data until a test
    // marks at least one item as altered.
    TDadosComplemento dados(int operacao = ComplSaida)
    {
        TDadosComplemento d;
        d.tipo = operacao == ComplEntrada ? tcEntrada : tcSaida;
        d.operacao = operacao;
        d.notaBase = base;
        d.itens = TServicoComplemento::ItensBase(base);
        d.observacao = TServicoComplemento::ObservacaoBase(base);
        return d;
    }

    // Takes a point as decimal separator, unlike the window's cells, which use the Brazilian
    // comma.
    static Decimal dec(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

    // Code of the invoice being complemented; the entry test replaces the sale's code with that of
    // a supplier's invoice.
    int base = 0;
};

TEST_F(ComplementoNFTest, ComplementoDeICMSDeSaida)
{
    TDadosComplemento d = dados();
    ASSERT_EQ(d.itens.size(), 2u);
    EXPECT_TRUE(d.observacao.startsWith(QStringLiteral("Nota de Complemento de ICMS referente à Nota: 101  Serie:1  De: ")));
    // A copy, not a reference: MarcarAlteracao compares the item before and after the edit, and a
    // reference would show the edited values on both sides.
    const TItemComplemento antes = d.itens[0];
    d.itens[0].bcICMS = dec("1000.00");
    d.itens[0].aliqICMS = dec("17.5");
    // 1000.00 at 17.5 per cent gives 175.
    d.itens[0].vlICMS = TServicoComplemento::ValorPelaAliquota(d.itens[0].bcICMS, d.itens[0].aliqICMS);
    EXPECT_EQ(d.itens[0].vlICMS.paraTexto(), QStringLiteral("175"));
    TServicoComplemento::MarcarAlteracao(antes, d.itens[0]);
    // other expenses alone do not make an item changed
    const TItemComplemento antes2 = d.itens[1];
    d.itens[1].outrasDesp = dec("5");
    TServicoComplemento::MarcarAlteracao(antes2, d.itens[1]);
    EXPECT_FALSE(d.itens[1].alterado);

    TServicoComplemento s;
    const int nf = s.Gravar(d);
    // Two items were passed but one nfi row is expected, because the second stayed unflagged. The
    // quantity is 0 and nfvl stays 0.00, since an ICMS complement adds tax without adding to the
    // invoice total. concat_ws skips nulls, so a null column would shorten the text and fail the
    // comparison.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral(
                  "select concat_ws('|', nfnum, nfserie, nfsta, nftipoemissao, nfmodelo, (nfdevolnfcod = :0)::text, nfbcicms, nfvlicms, nfvl, "
                  "(select count(*) from nfi where nfinfcod = nfcod), (select count(*) from nfe where nfenfcod = nfcod), "
                  "(select nfiqtde || ':' || nfivlicms from nfi where nfinfcod = nfcod)) from nf where nfcod = :1"),
                                         QVariantList{base, nf}))
                  .toStdString(),
              std::string("102|1|FT|P|55|true|1000.00|175.0000|0.00|1|1|0.0000:175.0000"));

    // ST: the total is the items' ST
    TDadosComplemento st = dados();
    st.itens[1].bcST = dec("100");
    st.itens[1].aliqST = dec("18");
    st.itens[1].vlST = TServicoComplemento::ValorPelaAliquota(st.itens[1].bcST, st.itens[1].aliqST);
    // The flag is set by hand instead of through MarcarAlteracao; Gravar goes by the flag. Here
    // 100 at 18 per cent gives 18, and unlike ICMS this amount does become the invoice total.
    st.itens[1].alterado = true;
    const int nfst = s.Gravar(st);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfvl::text from nf where nfcod = :0"), nfst)), QStringLiteral("18.00"));
}

TEST_F(ComplementoNFTest, RecusasNaoGastamNumero)
{
    TServicoComplemento s;
    // The data holds two items, but none is flagged, which counts as having no item.
    EXPECT_EQ(MensagemRecusa([&] { s.Gravar(dados()); }),
              QStringLiteral("É necessário informar pelo menos um item para lançamento da Nota de Complemento"));
    TDadosComplemento semSerie = dados(ComplSemSerie);
    // The item is changed and flagged so that the refusal comes from the missing numbering layout
    // and not from the item check.
    semSerie.itens[0].vlICMS = dec("1");
    semSerie.itens[0].alterado = true;
    EXPECT_EQ(MensagemRecusa([&] { s.Gravar(semSerie); }),
              QStringLiteral("Não foi possível encontrar um layout de numeração de nota para a operação: 9071"));
    // an entry complement against an outgoing invoice is refused; a sale operation is no complement operation
    TDadosComplemento entrada = dados(ComplEntrada);
    entrada.itens[0].alterado = true;
    // With an item flagged and a number typed, what remains wrong is the base: an outgoing sale
    // under an entry operation.
    entrada.numero = 5;
    EXPECT_EQ(MensagemRecusa([&] { s.Gravar(entrada); }), QStringLiteral("Selecione a Nota fiscal Base."));
    TDadosComplemento venda = dados(Operacao);
    venda.itens[0].alterado = true;
    EXPECT_EQ(MensagemRecusa([&] { s.Gravar(venda); }), QStringLiteral("Informe a operação da nota fiscal."));
    // The counter still stands at 101, the sale's own number, and the sale is still the only
    // invoice. Had a refusal consumed a number, this would read 102.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select elseq::text from el where elempparcod = 900"))), QStringLiteral("101"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf")), 1);
}

TEST_F(ComplementoNFTest, ComplementoDeEntradaComNumeroDigitado)
{
    // an incoming base invoice of a supplier
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnfsit, opnftopnfcod) "
                                   "values (9073, 'COMPRA', 'E', 'C', 'NF', 'A', 'CO')"));
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, nfdtemi) "
                                   "values (9500, 900, 902, 777, '1', 9073, 'FT', 'T', current_date)"));
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiprocod, nfiuvecod, nfiuvedes, nfiqtde, nfiseq) values (9500, 9002, 9021, 'UNIDADE', 10, 1)"));
    // Must come before dados(), which would otherwise load the items of the sale made in SetUp.
    base = 9500;
    TDadosComplemento d = dados(ComplEntrada);
    // Number and series are typed because an entry does not draw them from the company's sequence;
    // 9072 has no layout row.
    d.numero = 4321;
    d.serie = QStringLiteral("2");
    d.itens[0].bcST = dec("50");
    // The ST value is given directly, without a rate, and is stored as the total of 9.00.
    d.itens[0].vlST = dec("9");
    d.itens[0].alterado = true;
    TServicoComplemento s;
    const int nf = s.Gravar(d);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select concat_ws('|', nfnum, nfserie, nftipoemissao, nfparcod, nfvl) from nf where nfcod = :0"), nf)),
              QStringLiteral("4321|2|T|902|9.00"));
    // Saving the same data again repeats number 4321 and is refused as already registered.
    EXPECT_EQ(MensagemRecusa([&] { s.Gravar(d); }), QStringLiteral("! NOTA: 4321 JÁ CADASTRADA NA BASE DE DADOS."));
}

TEST_F(ComplementoNFTest, JanelaDeComplementoDeSaida)
{
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    // The responder is a shared instance, so answers and texts left by an earlier test are dropped
    // first.
    r.limpar();
    // the base-invoice list: the sale, never a complement
    const auto notas = TServicoComplemento::ListarNotasBase(tcSaida, ComplSaida);
    EXPECT_TRUE(notas.empty()) << "the sale's operation is managerial and accounting, the complement's accounting only";
    // Giving the sale's operation the same opnfsta as the complement's makes the sale eligible as
    // a base.
    ExecutarComando(QStringLiteral("update opnf set opnfsta = 'C' where opnfcod = 9001"));
    ASSERT_EQ(TServicoComplemento::ListarNotasBase(tcSaida, ComplSaida).size(), 1u);

    auto *w = new TFormComplICMS;
    w->show();
    QCoreApplication::processEvents();
    QTest::mouseClick(w->bbSaida, Qt::LeftButton);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Complemento de Nota Fiscal de Saída"));
    QTest::mouseClick(w->tbNovo, Qt::LeftButton);
    EXPECT_FALSE(w->tbImportarXML->isEnabled());
    w->DBEdit1->setText(QString::number(ComplSaida));
    // QLineEdit::setText does not emit editingFinished, so the signal that triggers the lookup is
    // sent by hand.
    emit w->DBEdit1->editingFinished();
    EXPECT_EQ(w->EditOpNFDes->text(), QStringLiteral("COMPLEMENTO ICMS - C"));
    // a space in the base invoice's number opens the list of base invoices
    {
        r.limpar();
        bool aberta = false;
        // Rejecting the dialog leaves the number empty. The callback refers to the local aberta,
        // so limpar() is called again before the block ends.
        r.responderCom([&aberta](QWidget *d) {
            aberta = true;
            if (auto *dialogo = qobject_cast<QDialog *>(d)) dialogo->reject();
        });
        w->DBEdit22->setFocus();
        QTest::keyClick(w->DBEdit22, Qt::Key_Space);
        EXPECT_TRUE(aberta);
        EXPECT_TRUE(w->DBEdit22->text().isEmpty());
        r.limpar();
    }
    w->SelecionarNotaBase(base);
    auto *m = static_cast<QStandardItemModel *>(w->DBGridNFEntr->model());
    ASSERT_EQ(m->rowCount(), 2);
    // the operation stays once there are items
    r.limpar();
    r.responder(QStringLiteral("OK"));
    // Tries to switch to the sale's operation while two items are loaded; the window warns and
    // puts 9070 back.
    w->DBEdit1->setText(QStringLiteral("9001"));
    emit w->DBEdit1->editingFinished();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("A operação da nota não pode ser alterada quando se tem item lançado!")))
        << r.ultimoTexto().toStdString();
    EXPECT_EQ(w->DBEdit1->text(), QString::number(ComplSaida));
    // Columns 5, 6 and 7 hold base, rate and value. Filling the first two recalculates the third:
    // 1.000,00 at 17,5 gives 175,00.
    m->item(0, 5)->setText(QStringLiteral("1.000,00"));
    m->item(0, 6)->setText(QStringLiteral("17,5"));
    EXPECT_EQ(m->item(0, 7)->text(), QStringLiteral("175,00"));
    // The answer is queued before the click because the question is asked while the click is being
    // handled.
    r.responder(QStringLiteral("Sim"));
    QTest::mouseClick(w->tbGravar, Qt::LeftButton);
    EXPECT_EQ(r.naoEsperados(), 0) << r.ultimoTexto().toStdString();
    EXPECT_FALSE(w->Inserindo());
    EXPECT_EQ(w->DBEditNFComplNum->text(), QStringLiteral("102"));
    // Of the two rows in the grid only the edited one is written.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfi join nf on nfcod = nfinfcod where nfdevolnfcod = :0"), base), 1);
    // found again through the search dialog, read-only
    w->DBEditNFComplNum->clear();
    r.limpar();
    r.responderCom(EscolherNaLista(QStringLiteral("102"), 1));
    QTest::mouseClick(w->tbBuscar, Qt::LeftButton);
    EXPECT_EQ(w->DBEditNFComplNum->text(), QStringLiteral("102"));
    EXPECT_FALSE(w->Inserindo());
    w->close();
    QCoreApplication::processEvents();
}

} // namespace
