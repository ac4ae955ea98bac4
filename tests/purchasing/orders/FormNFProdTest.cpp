// The producer-invoice window offscreen: typed, refused and saved; a failed posting keeps the
// typed items; found again and cancelled; the right of the menu entry.
#include "NotaProdutorTeste.h"

#include "framework/output/FormImpressoras.h"
#include "framework/search/FormPesquisa.h"
#include "purchasing/orders/produtor/FormNFProd.h"
#include "purchasing/orders/produtor/ProdutoNotaProdutor.h"
#include "sales/invoicing/ImpressaoNotasTexto.h"
#include "support/DireitosTeste.h"
#include "support/RespondedorDialogos.h"

#include "framework/crud/Teclado.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

// Drives the producer-invoice window offscreen against a real database, from the typed header to
// the saved, cancelled or printed invoice. Dialogs are answered by a shared responder: a test
// queues each answer before the action that opens the dialog, then reads the last text shown, and
// TearDown fails the test if a dialog came up that was not expected. SetUp adds the products,
// packagings, CFOP and rights that the tests rely on, on top of the base fixture's data. Fields
// are filled through two helpers, one that acts as if the user left the field and one that types a
// whole item. Results are checked in the window, in its invoice object and in the nf table.
class FormNFProdTest : public NotaProdutorTeste {
protected:
    // The base fixture runs first, since the rows below refer to the company 2750 and the supplier
    // 2751, which are not inserted here. The inserts skip rows that already exist, so the setup
    // can run again before each test; the updates put proref and estdispcomp back to known values
    // even if a test changed them.
    void SetUp() override
    {
        NotaProdutorTeste::SetUp();
        RespondedorDialogos::instancia().limpar();
        UsuarioLogado = QStringLiteral("produtor2750");
        DarDireitos(UsuarioLogado, QStringLiteral("formnfprod"), true, true, true);
        // the supplier delivers the first product (fpe) and the second (fae), not the third; the
        // first has two more entry packagings (boxes of 6 and 24) under one barcode, and a packaging
        // not offered for entry under it too
        for (const char *sql : {
                 "insert into fpe (fpeforparcod, fpeempparcod, fpeprocod) values (2751, 2750, 27501) on conflict do nothing",
                 "insert into fae (faeforparcod, faeempparcod, faeprocod) values (2751, 2750, 27502) on conflict do nothing",
                 "insert into pro (procod, prodes, prosegcod, promarcascod, proref) values (27503, 'CAFE SOLUVEL', 2750, 2750, 'SOL3') "
                 "on conflict do nothing",
                 "update pro set proref = 'GRAO1' where procod = 27501",
                 "insert into sseg (ssegcod, ssegdes) values (2756, 'CX 6'), (2757, 'CX 24'), (2758, 'CX 12 B') on conflict do nothing",
                 "insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvessegcod, uveestempparcod, uvetipo, uvedispentr, uvedispven, uvecodbar) "
                 "values (275016, 27501, 'CAIXA 6', 'CX', 6, 2756, 2750, 'S', 'S', 'S', '7892750000099'), "
                 "(275018, 27501, 'CAIXA 24', 'CX', 24, 2757, 2750, 'S', 'S', 'S', '7892750000099'), "
                 "(275017, 27501, 'CAIXA 12 B', 'CX', 12, 2758, 2750, 'S', 'N', 'S', '7892750000099'), "
                 "(275032, 27503, 'CAIXA 12', 'CX', 12, 2750, 2750, 'S', 'S', 'S', '7892750000032') on conflict do nothing",
                 "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtdebloq, estcre, estdispven) values "
                 "(2750, 27503, 0, 0, 0, 1, 'S') on conflict do nothing",
                 "update est set estdispcomp = 'S' where estempparcod = 2750",
                 "insert into cfop (cfopcod, cfopdes, cfopnat, cfoporig) values (1101, 'COMPRA PARA INDUSTRIALIZACAO', 'E', 'E') on conflict do nothing"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    // The count of unexpected dialogs is read before limpar() is called on the responder, and the
    // failure message joins the collected texts so that the dialog can be identified.
    void TearDown() override
    {
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0) << RespondedorDialogos::instancia().textos().join(QStringLiteral(" | ")).toStdString();
        RespondedorDialogos::instancia().limpar();
        NotaProdutorTeste::TearDown();
    }
    // Acts as if the user typed a text and left the field. QLineEdit::setText() does not emit
    // editingFinished, so the signal is sent by hand; without it the lookups, checks and proposals
    // tied to leaving a field would not run.
    static void sair(QLineEdit *e, const QString &t)
    {
        e->setText(t);
        Q_EMIT e->editingFinished();
    }
    // Types an item and enters it with Return in the cst field. The product goes first and through
    // sair(), because leaving it makes the window fill other fields, such as the packaging; the
    // plain setText() calls then write over whatever was proposed. The ICMS base is simply set to
    // the total, with no discount taken off.
    static void item(TFormNFProd *f, int produto, const char *qtde, const char *total)
    {
        sair(f->Item[QStringLiteral("produto")], QString::number(produto));
        f->Item[QStringLiteral("qtde")]->setText(QString::fromLatin1(qtde));
        f->Item[QStringLiteral("total")]->setText(QString::fromLatin1(total));
        f->Item[QStringLiteral("bcicms")]->setText(QString::fromLatin1(total));
        f->Item[QStringLiteral("cfop")]->setText(QStringLiteral("1101"));
        f->Item[QStringLiteral("cst")]->setText(QStringLiteral("000"));
        QTest::keyClick(f->Item[QStringLiteral("cst")], Qt::Key_Return);
    }
};

// Follows one invoice through its whole life in a single window: refused item, accepted item,
// instalment, failed posting, posting, cancellation. The steps depend on each other, so their
// order matters.
TEST_F(FormNFProdTest, DigitadaRecusadaGravadaECancelada)
{
    auto &r = RespondedorDialogos::instancia();
    auto *f = new TFormNFProd;
    // The menu key ties the window to the rights granted in SetUp under the same name, so it is
    // set before the window is shown and before Novo().
    f->definirChaveMenu(QStringLiteral("formnfprod"));
    f->show();
    f->Novo();
    ASSERT_TRUE(f->inserindo());
    sair(f->EditOperacao, QString::number(OpGC));
    sair(f->EditFornecedor, QString::number(Forn));
    ASSERT_FALSE(f->EditFornecedorDes->text().isEmpty());
    // quantity 0
    r.responder(QStringLiteral("OK"));
    item(f, ProdB, "0", "100,00");
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("A quantidade do item deve ser maior que zero!")));
    // The whole item is typed again, so this step does not depend on what the refusal left in the
    // panel. An empty product field afterwards shows that the panel was cleared for the next item.
    item(f, ProdB, "3", "360,00");
    EXPECT_EQ(f->GridItens->rowCount(), 1);
    EXPECT_EQ(f->Item[QStringLiteral("produto")]->text(), QString());
    // the operation cannot change with items on it
    r.responder(QStringLiteral("OK"));
    // The refusal must also put the old code back in the field; otherwise the header would show
    // one operation while the items were entered under another.
    sair(f->EditOperacao, QString::number(OpC));
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("A operação da nota não pode ser alterada quando se tem item lançado!")));
    EXPECT_EQ(f->EditOperacao->text(), QString::number(OpGC));
    // an instalment
    f->EditParcela->setText(QStringLiteral("1"));
    sair(f->EditCobranca, QStringLiteral("2750"));
    f->EditValorParcela->setText(QStringLiteral("360,00"));
    f->EditVencimento->setText(QDate::currentDate().addDays(30).toString(QStringLiteral("dd/MM/yyyy")));
    QTest::keyClick(f->EditVencimento, Qt::Key_Return);
    EXPECT_EQ(f->GridParcelas->rowCount(), 1);
    // a posting that fails: the message, the typed rows kept
    ExecutarComando(QStringLiteral("delete from eol where eolempparcod = 2750 and eolopnfcod = 27510"));
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(f->Gravar());
    EXPECT_TRUE(f->inserindo());
    EXPECT_EQ(f->nota().itens.size(), 1);
    EXPECT_EQ(f->GridItens->rowCount(), 1);
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Não foi encontrado um número de nota")));
    // With the row back, the same typed invoice is saved without typing anything again, which
    // proves that the failed attempt left it complete. The save is an ASSERT because the number
    // and the cancellation below need a saved invoice.
    ExecutarComando(QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (2750, 27510, 2750)"));
    ASSERT_TRUE(f->Gravar());
    EXPECT_FALSE(f->inserindo());
    EXPECT_EQ(f->EditSerie->text(), QStringLiteral("P"));
    EXPECT_EQ(f->EditStatus->text(), QStringLiteral("NA"));
    EXPECT_EQ(f->GridItens->rowCount(), 1);
    EXPECT_EQ(f->GridParcelas->rowCount(), 1);
    const int numero = f->EditNumero->text().toInt();
    // cancelled
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    ASSERT_TRUE(f->Excluir());
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Nota Excluída.")));
    EXPECT_EQ(f->EditStatus->text(), QStringLiteral("EX"));
    EXPECT_FALSE(f->tbExcluir->isEnabled());
    // Cancelling keeps the row in nf and only changes its status: the query still finds the number
    // and reads EX.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfempparcod = 2750 and nfnum = :0"), numero)), QStringLiteral("EX"));
    // closing while typing asks first
    f->Novo();
    r.responder(QStringLiteral("Cancelar"));
    EXPECT_FALSE(f->close());
    r.responder(QStringLiteral("Não"));
    EXPECT_TRUE(f->close());
}

// the product codes, references and barcodes a producer invoice takes, by supplier
TEST_F(FormNFProdTest, ProdutosOferecidosPeloFornecedor)
{
    // One search and its expected result. A product of 0 with 0 packagings means that nothing was
    // found, be it for an unknown text, another supplier's product or one not for purchase.
    struct Caso {
        const char *texto;
        BuscaProduto busca;
        int fornecedor;
        const char *dispcomp;   // estdispcomp of the first product
        int produto, embalagens;
    };
    const Caso casos[] = {
        {"27501", BuscaProduto::Codigo, Forn, "S", ProdA, 3},                 // fpe; three entry packagings
        {"27502", BuscaProduto::Codigo, Forn, "S", ProdB, 1},                 // fae
        {"27503", BuscaProduto::Codigo, Forn, "S", 0, 0},                     // not the supplier's
        {"27503", BuscaProduto::Codigo, Empresa, "S", 27503, 1},              // the company itself: every product
        {"GRAO1", BuscaProduto::Referencia, Forn, "S", ProdA, 3},
        {"7892750000099", BuscaProduto::CodigoBarras, Forn, "S", ProdA, 2},   // the packaging not for entry is not counted
        {"27501", BuscaProduto::Codigo, Forn, "N", 0, 0},                     // not for purchase
        {"27501", BuscaProduto::Codigo, Empresa, "N", ProdA, 3},              // the company ignores it
        {"ABC", BuscaProduto::Codigo, Forn, "S", 0, 0},
    };
    for (const Caso &c : casos) {
        // Written before each case, since the cases switch between S and N and must not inherit
        // the value of the one before. It touches only product 27501; the others keep the S from
        // SetUp.
        ExecutarComando(QStringLiteral("update est set estdispcomp = :0 where estempparcod = 2750 and estprocod = 27501"), QString::fromLatin1(c.dispcomp));
        const ProdutoEncontrado r = LocalizarProdutoNotaProdutor(QString::fromLatin1(c.texto), c.busca, Empresa, c.fornecedor);
        EXPECT_EQ(r.produto, c.produto) << c.texto << ' ' << c.fornecedor << ' ' << c.dispcomp;
        EXPECT_EQ(r.embalagens, c.embalagens) << c.texto << ' ' << c.fornecedor << ' ' << c.dispcomp;
        // the list offers the same products
        const TConsultaProdutoNP l = ConsultaProdutosNotaProdutor(Empresa, c.fornecedor);
        // The list's SQL takes the search pattern as its first parameter, ahead of those it brings
        // in Parametros. Passing "%" lets every row through, so only the supplier and company
        // rules decide what is counted.
        QVariantList v{QStringLiteral("%")};
        v << l.Parametros;
        // Product 27503 tells the two rules apart: it belongs to no supplier, so the list has it
        // once when the supplier is the company itself and not at all for Forn.
        const int linhas = Contar(QStringLiteral("select count(*) from (") + l.SQL + QStringLiteral(") x where x.Código = 27503"), v);
        EXPECT_EQ(linhas, c.fornecedor == Empresa ? 1 : 0) << c.texto;
    }
    ExecutarComando(QStringLiteral("update est set estdispcomp = 'S' where estempparcod = 2750"));
    // a product's packagings by barcode
    const TConsultaProdutoNP l = ConsultaProdutosNotaProdutor(Empresa, Forn, ProdA, QStringLiteral("7892750000099"));
    QVariantList v{QStringLiteral("%")};
    v << l.Parametros;
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from (") + l.SQL + QStringLiteral(") x"), v), 2);
    EXPECT_EQ(CarregarEmbalagemNotaProdutor(Empresa, ProdA, 2757).mult, Decimal(24));
    EXPECT_EQ(OrigemCFOPNotaProdutor(Forn, Empresa), QStringLiteral("E"));
}

// the item panel: search modes, the packaging list, a product typed again, the proposals, the
// lookups and warnings of the header; an instalment typed again; the print asked of the
// dispatcher
TEST_F(FormNFProdTest, PainelDoItemParcelasEImpressao)
{
    auto &r = RespondedorDialogos::instancia();
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnfsit, opnftopnfcod, opnfcpr, opnfcv, opnfcped) values "
                                   "(27514, 'COMPRA COM PEDIDO', 'E', 'GC', 'NF', 'A', 'CP', 'N', 'N', 'S') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (2750, 27514, 2750) on conflict do nothing"));
    auto *f = new TFormNFProd;
    f->definirChaveMenu(QStringLiteral("formnfprod"));
    f->show();
    f->Novo();
    // an operation checked against orders keeps the freight type; an accounting one opens the dates
    sair(f->EditOperacao, QStringLiteral("27514"));
    EXPECT_FALSE(f->ComboFrete->isEnabled());
    EXPECT_TRUE(f->EditEmissao->isReadOnly());
    EXPECT_TRUE(f->EditLancamento->isReadOnly());
    // the CFOP needs the supplier
    r.responder(QStringLiteral("OK"));
    // Without a supplier the CFOP is refused and the field emptied. The same code is accepted
    // further down, once the supplier is typed.
    sair(f->Item[QStringLiteral("cfop")], QStringLiteral("1101"));
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Informe o fornecedor desta nota fiscal.")));
    EXPECT_EQ(f->Item[QStringLiteral("cfop")]->text(), QString());
    // "Não" gives up the unsaved invoice, so that the next window starts with an empty header.
    r.responder(QStringLiteral("Não"));
    EXPECT_TRUE(f->close());
    f = new TFormNFProd;
    f->definirChaveMenu(QStringLiteral("formnfprod"));
    f->show();
    f->Novo();
    sair(f->EditOperacao, QString::number(OpC));
    EXPECT_TRUE(f->ComboFrete->isEnabled());
    EXPECT_FALSE(f->EditEmissao->isReadOnly());
    EXPECT_FALSE(f->EditLancamento->isReadOnly());
    sair(f->EditFornecedor, QString::number(Forn));
    // the exit date: warnings that keep the date
    const QDate hoje = QDate::fromString(f->EditEmissao->text(), QStringLiteral("dd/MM/yyyy"));
    r.responder(QStringLiteral("OK"));
    sair(f->EditSaida, hoje.addDays(-1).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("A data de saída não pode ser anterior à data de emissão.")));
    r.responder(QStringLiteral("OK"));
    sair(f->EditSaida, hoje.addDays(1).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("A data de saída não pode ser posterior à data atual.")));
    EXPECT_EQ(f->EditSaida->text(), hoje.addDays(1).toString(QStringLiteral("dd/MM/yyyy")));
    // Plain setText() puts a valid date back without running the exit check again, so no third
    // dialog has to be answered.
    f->EditSaida->setText(hoje.toString(QStringLiteral("dd/MM/yyyy")));
    // the search mode cycles
    EXPECT_EQ(f->bbPro->text(), QStringLiteral("Pro."));
    // Each click moves one step: Pro., Ref., C.B. and, with the third click further down, Pro.
    // again.
    f->bbseta->click();
    EXPECT_EQ(f->bbPro->text(), QStringLiteral("Ref."));
    f->bbseta->click();
    EXPECT_EQ(f->bbPro->text(), QStringLiteral("C.B."));
    // a barcode of two entry packagings lists them
    QStringList embalagens;
    // The answer is a function that works on the search dialog itself. It has to be queued before
    // the barcode is typed, because the dialog opens while the field is being left. It notes the
    // packagings offered, moves to 2757 and picks it with Return.
    r.responderCom([&embalagens](QWidget *d) {
        auto *p = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(p);
        TDataSet &q = *p->QueryLoc;
        for (int i = 0; i < q.quantidadeRegistros(); ++i) embalagens << q.valorNaPosicao(i, *q.campo(1)).toString();
        q.localizar(q.campo(1)->nome(), 2757);
        QTest::keyClick(p->DBGridB, Qt::Key_Return);
        // If Return did not close the dialog it is rejected here, so that a failing choice ends in
        // a failed check and not in a test that waits forever.
        if (p->isVisible()) p->reject();
    });
    sair(f->Item[QStringLiteral("produto")], QStringLiteral("7892750000099"));
    // Sorted because only the set of packagings matters, not the order of the list. 2758 has the
    // same barcode but is not for entry, so it must not appear.
    embalagens.sort();
    EXPECT_EQ(embalagens, (QStringList{QStringLiteral("2756"), QStringLiteral("2757")}));
    EXPECT_EQ(f->Item[QStringLiteral("produto")]->text(), QString::number(ProdA));
    EXPECT_EQ(f->Item[QStringLiteral("embalagem")]->text(), QStringLiteral("2757"));
    EXPECT_EQ(f->Item[QStringLiteral("mult")]->text(), QStringLiteral("24"));
    EXPECT_EQ(f->Item[QStringLiteral("unidade")]->text(), QStringLiteral("CX"));
    // Back to code mode, which the steps below need: the digits-only filter is tried in it, and
    // item() types a product code.
    f->bbseta->click();
    EXPECT_EQ(f->bbPro->text(), QStringLiteral("Pro."));
    // the discount shared from the paper invoice's; the ICMS base from the rate
    f->EditProdutos->setText(QStringLiteral("1000,00"));
    f->EditDesconto->setText(QStringLiteral("100,00"));
    sair(f->Item[QStringLiteral("total")], QStringLiteral("360,00"));
    EXPECT_EQ(f->Item[QStringLiteral("desconto")]->text(), QStringLiteral("36,00"));
    // Leaving the rate proposes the base as total less discount, 360,00 - 36,00 = 324,00; the 12
    // itself does not enter into that amount.
    sair(f->Item[QStringLiteral("aliqicms")], QStringLiteral("12"));
    EXPECT_EQ(f->Item[QStringLiteral("bcicms")]->text(), QStringLiteral("324,00"));
    f->Item[QStringLiteral("qtde")]->setText(QStringLiteral("3"));
    sair(f->Item[QStringLiteral("cfop")], QStringLiteral("1101"));
    EXPECT_EQ(f->Item[QStringLiteral("cfop")]->text(), QStringLiteral("1101"));
    f->Item[QStringLiteral("cst")]->setText(QStringLiteral("000"));
    QTest::keyClick(f->Item[QStringLiteral("cst")], Qt::Key_Return);
    ASSERT_EQ(f->GridItens->rowCount(), 1);
    // typed again: altered loads it, deleted takes it off
    r.responder(QStringLiteral("Alterar"));
    f->Item[QStringLiteral("embalagem")]->setText(QStringLiteral("2757"));
    f->EditarItemDaLinha(0);
    EXPECT_EQ(f->Item[QStringLiteral("qtde")]->text(), QStringLiteral("3"));
    EXPECT_EQ(f->Item[QStringLiteral("desconto")]->text(), QStringLiteral("36,00"));
    // Deleting takes two answers, the choice "Excluir" and then a confirmation, while "Alterar"
    // above needed only one. Afterwards both the grid and the panel must be empty.
    r.responder(QStringLiteral("Excluir"));
    r.responder(QStringLiteral("Sim"));
    f->EditarItemDaLinha(0);
    EXPECT_EQ(f->GridItens->rowCount(), 0);
    EXPECT_EQ(f->Item[QStringLiteral("produto")]->text(), QString());
    // the key filters: digits only in a code-mode product, a decimal value
    f->Item[QStringLiteral("produto")]->setFocus();
    // The x is dropped and the digits around it stay.
    QTest::keyClicks(f->Item[QStringLiteral("produto")], QStringLiteral("2x7"));
    EXPECT_EQ(f->Item[QStringLiteral("produto")]->text(), QStringLiteral("27"));
    f->Item[QStringLiteral("produto")]->clear();
    f->EditFrete->clear();
    // The letter is dropped and the typed point becomes the decimal comma: 1a2.5 gives 12,5.
    QTest::keyClicks(f->EditFrete, QStringLiteral("1a2.5"));
    EXPECT_EQ(f->EditFrete->text(), QStringLiteral("12,5"));
    f->EditFrete->clear();
    item(f, ProdB, "3", "360,00");
    ASSERT_EQ(f->GridItens->rowCount(), 1);
    // an instalment typed again
    f->EditParcela->setText(QStringLiteral("1"));
    sair(f->EditCobranca, QStringLiteral("2750"));
    f->EditValorParcela->setText(QStringLiteral("360,00"));
    f->EditVencimento->setText(hoje.addDays(30).toString(QStringLiteral("dd/MM/yyyy")));
    QTest::keyClick(f->EditVencimento, Qt::Key_Return);
    ASSERT_EQ(f->GridParcelas->rowCount(), 1);
    // Number 1 is already in the grid, so leaving the field asks what to do, and "Alterar" loads
    // the typed instalment. Return then replaces that row: the count stays at 1 and the value goes
    // from 360 to 350.
    r.responder(QStringLiteral("Alterar"));
    sair(f->EditParcela, QStringLiteral("1"));
    EXPECT_EQ(f->EditValorParcela->text(), QStringLiteral("360,00"));
    f->EditValorParcela->setText(QStringLiteral("350,00"));
    QTest::keyClick(f->EditVencimento, Qt::Key_Return);
    ASSERT_EQ(f->GridParcelas->rowCount(), 1);
    EXPECT_EQ(f->nota().parcelas.value(0).valor, Decimal(350));
    EXPECT_EQ(f->GridParcelas->item(0, 0)->text(), QStringLiteral("01"));
    EXPECT_EQ(f->GridParcelas->item(0, 2)->text(), QStringLiteral("BOLETO"));   // the charge type described
    // The second entry of the freight list is the one stored as F in nftf, so changing the order
    // of the list would change what is saved.
    f->ComboFrete->setCurrentIndex(1);
    ASSERT_TRUE(f->Gravar());
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nftf from nf where nfempparcod = 2750 and nfnum = :0"), f->EditNumero->text().toInt())),
              QStringLiteral("F"));
    // "&Imprimir": the printer chosen, the dispatcher asked for this invoice
    struct Pedido {
        QString empresa, natureza, impressora;
        TFiltroSQL numero, serie, fornecedor;
        int interativo;
    };
    QList<Pedido> pedidos;
    // Replaces the text-printing dispatcher with one that only records the call and reports 1, so
    // nothing is printed. Its second argument, called carregamento here, is kept as fornecedor
    // because this window passes the supplier's code in it, as checked below.
    DefinirImpressaoNotasTexto([&pedidos](const QString &empresa, const TFiltroSQL &carregamento, const TFiltroSQL &, const TFiltroSQL &numero,
                                          const TFiltroSQL &serie, const QString &natureza, const QString &impressora, const QString &, const QString &,
                                          const QString &, int interativo, int) {
        pedidos << Pedido{empresa, natureza, impressora, numero, serie, carregamento, interativo};
        return 1;
    });
    r.responderCom([](QWidget *d) {
        auto *p = qobject_cast<TFormImpressoras *>(d);
        ASSERT_NE(p, nullptr);
        p->BotaoCancelar->click();
    });
    f->tbImprimir->click();
    EXPECT_TRUE(pedidos.isEmpty());   // cancelled: nothing
    // The second attempt ticks CheckArq and confirms; exactly one request must come out of the two
    // clicks.
    r.responderCom([](QWidget *d) {
        auto *p = qobject_cast<TFormImpressoras *>(d);
        ASSERT_NE(p, nullptr);
        p->CheckArq->setChecked(true);
        p->BotaoOK->click();
    });
    ASSERT_TRUE(f->tbImprimir->isEnabled());
    f->tbImprimir->click();
    // The lambda refers to the local list pedidos, so it is taken out before the test ends; a
    // later print would otherwise write to a list that no longer exists.
    DefinirImpressaoNotasTexto(nullptr);
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].empresa, QStringLiteral("2750"));
    EXPECT_EQ(pedidos[0].natureza, QStringLiteral("E"));
    EXPECT_FALSE(pedidos[0].impressora.isEmpty());
    // The filter carries the SQL with a placeholder and its value apart, so text and value are
    // checked separately.
    EXPECT_EQ(pedidos[0].numero.sql, QStringLiteral("nfnum = :0"));
    EXPECT_EQ(pedidos[0].numero.valores.value(0).toInt(), f->EditNumero->text().toInt());
    EXPECT_EQ(pedidos[0].serie.valores.value(0).toString(), QStringLiteral("P"));
    EXPECT_EQ(pedidos[0].fornecedor.valores.value(0).toInt(), Forn);
    EXPECT_EQ(pedidos[0].interativo, 1) << "the count and the questions are shown";
    f->close();
}

// Esc gives up a new invoice when confirmed and otherwise closes; leaving the item panel or the
// instalment page clears what was typed there; Ctrl with the arrows changes page; help 53.
TEST_F(FormNFProdTest, EscDesisteSairDoPainelLimpa)
{
    auto &r = RespondedorDialogos::instancia();
    auto *f = new TFormNFProd;
    f->definirChaveMenu(QStringLiteral("formnfprod"));
    f->show();
    f->activateWindow();
    // Qt gives keyboard focus only within an active window; without this wait the focus steps
    // below could do nothing and the clearing would never start.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    EXPECT_EQ(f->topicoAjudaJanela(), 53);
    // the item panel's labels follow the state, as its inputs
    const auto rotulos = f->PainelItem->findChildren<QLabel *>();
    // An empty list would let both loops pass without checking a single label.
    ASSERT_FALSE(rotulos.isEmpty());
    for (QLabel *l : rotulos) EXPECT_FALSE(l->isEnabled());
    f->Novo();
    ASSERT_TRUE(f->inserindo());
    for (QLabel *l : rotulos) EXPECT_TRUE(l->isEnabled());
    // the exit date takes digits only, in its mask
    const QString emissao = f->EditEmissao->text();
    f->EditSaida->setFocus();
    f->EditSaida->selectAll();
    // The issue date is typed without its slashes and with an x in front; the mask must drop the
    // letter and put the slashes back, giving the same text as the issue date.
    QTest::keyClicks(f->EditSaida, QStringLiteral("x") + QString(emissao).remove(u'/'));
    EXPECT_EQ(f->EditSaida->text(), emissao);
    // typed in the item panel, then the focus goes to the header: the panel is cleared
    f->Item[QStringLiteral("qtde")]->setFocus();
    // The panel is cleared when the focus leaves it, so the focus must really be inside first.
    ASSERT_TRUE(f->Item[QStringLiteral("qtde")]->hasFocus());
    f->Item[QStringLiteral("qtde")]->setText(QStringLiteral("5"));
    f->Item[QStringLiteral("total")]->setFocus();   // within the panel: kept
    EXPECT_EQ(f->Item[QStringLiteral("qtde")]->text(), QStringLiteral("5"));
    f->EditFrete->setFocus();
    EXPECT_EQ(f->Item[QStringLiteral("qtde")]->text(), QString());
    // the instalment page likewise
    f->PageControl->setCurrentWidget(f->TabParcelas);
    f->EditValorParcela->setFocus();
    f->EditValorParcela->setText(QStringLiteral("10,00"));
    f->EditFrete->setFocus();
    EXPECT_EQ(f->EditValorParcela->text(), QString());
    // Ctrl with the arrows walks the pages
    f->PageControl->setCurrentIndex(0);
    // Ctrl is sent as a key of its own around the arrow as well as being its modifier, as on a
    // real keyboard. One arrow to the right goes from page 0 to page 1.
    QTest::keyPress(f->EditFrete, Qt::Key_Control);
    QTest::keyClick(f->EditFrete, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyRelease(f->EditFrete, Qt::Key_Control);
    SoltarTeclaCtrl(Qt::Key_Control);
    EXPECT_EQ(f->PageControl->currentIndex(), 1);
    // Esc: "No" keeps the new invoice, "Yes" gives it up; then Esc closes
    r.responder(QStringLiteral("Não"));
    QTest::keyClick(f->EditFrete, Qt::Key_Escape);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja realmente desistir da operação?")));
    EXPECT_TRUE(f->inserindo());
    r.responder(QStringLiteral("Sim"));
    QTest::keyClick(f->EditFrete, Qt::Key_Escape);
    EXPECT_FALSE(f->inserindo());
    EXPECT_EQ(f->EditNumero->text(), QString());
    EXPECT_TRUE(f->tbNovo->isEnabled());
    // Closing may delete the window, and a QPointer turns null when that happens, where a plain
    // pointer would dangle.
    QPointer<TFormNFProd> janela(f);
    QTest::keyClick(f->EditFrete, Qt::Key_Escape);
    // Deferred deletions normally wait for the event loop, which is not running here, so they are
    // carried out at once. Both outcomes are accepted, deleted or merely hidden; a window still
    // alive is deleted at the end.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(janela.isNull() || !janela->isVisible());
    if (janela) janela->deleteLater();
}

// Takes back the rights granted in SetUp before the window is created, so that it already starts
// without them.
TEST_F(FormNFProdTest, SemDireitoDeIncluirNaoAbreNovaNota)
{
    DarDireitos(UsuarioLogado, QStringLiteral("formnfprod"), false, false, false);
    auto *f = new TFormNFProd;
    f->definirChaveMenu(QStringLiteral("formnfprod"));
    f->show();
    EXPECT_FALSE(f->tbNovo->isEnabled());
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    // Called directly, past the disabled button: Novo() must check the right itself, answer with a
    // dialog and stay out of insert mode.
    f->Novo();
    EXPECT_FALSE(f->inserindo());
    f->close();
}

} // namespace
