// The windows around the product: breakdown and conversion rows typed in the product window
// and saved with it, the copy refused until its description changes, a refused delete that
// keeps the product's barcodes, lots opened from the product window only without an open
// stock count, the lot register's description, the kit window, the listing report and the
// stock statement's totals.
#include "registers/products/ProdutoTeste.h"

#include "framework/output/ImpressaoRAV.h"
#include "registers/products/records/ListagemProdutos.h"
#include "registers/products/window/FormCesta.h"
#include "registers/products/window/FormLote.h"
#include "registers/products/window/FormPro.h"
#include "framework/search/CriadorLookup.h"
#include "registers/products/classification/CriadorLookUpDepartamentalizacao.h"
#include "registers/products/window/FrameConsultaProdutos.h"
#include "registers/products/window/FrameFormProConsultaExtratoMovimentacao.h"
#include "registers/products/window/PintorNatureza.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QTextDocument>

namespace {

// Adds two helpers to the shared product fixture. The tests save products straight through the
// record, then open a window and drive it by object name. Answers to dialogs are queued in resp
// before the call that raises them, and the texts and titles that were shown are checked
// afterwards.
class JanelasProdutoTest : public ProdutoTeste {
protected:
    // Saves through TEdicaoProduto with no window involved, so a test can start from a stored
    // product. The code is read after Gravar, from the same record that was saved. Tests rely on
    // what preencher puts in: a packaging row in uve, one row for GridFPE and the NCM 10063021.
    int produtoGravado(const QString &descricao)
    {
        TEdicaoProduto e;
        preencher(e, descricao);
        e.Gravar();
        return e.produto.procod;
    }
    // Has to return void because ASSERT_TRUE leaves by a plain return. A missing edit therefore
    // ends this helper and records a failure carrying the name, while the calling test goes on.
    // setText does not emit editingFinished, so code hanging on that signal is not run from here.
    static void escreverEm(QWidget *j, const char *nome, const QString &texto)
    {
        auto *e = j->findChild<QLineEdit *>(QString::fromLatin1(nome));
        ASSERT_TRUE(e) << nome;
        e->setText(texto);
    }
};

// Walks one edit through two child grids: rows are typed and included while the product is being
// altered, two conversions are refused on the way, and the tables are read before and after the
// save.
TEST_F(JanelasProdutoTest, DesagregacaoEConversaoGravadasComOProduto)
{
    // The component has to be a second stored product, since the product itself is refused as its
    // own item further down.
    const int item = produtoGravado(QStringLiteral("ITEM DA DESAGREGACAO"));
    const int produto = produtoGravado(QStringLiteral("PRODUTO PRINCIPAL"));
    auto *j = abrir<TFormPro>();
    j->AbrirProduto(produto);
    Clicar(j, "tbAlterar");
    escreverEm(j, "EditCorteItem", QString::number(item));
    // Typed with a decimal comma; the query after the save looks for 37.5, so the conversion from
    // the typed form is covered too.
    escreverEm(j, "EditCortePerc", QStringLiteral("37,5"));
    j->IncluirDesagregacao();
    EXPECT_EQ(j->GridProCorte->rowCount(), 1);
    escreverEm(j, "EditConvItem", QString::number(item));
    // Zero is the boundary: the multiplier must be greater than zero, so this row is refused with
    // a message and does not reach the grid.
    escreverEm(j, "EditConvMult", QStringLiteral("0"));
    resp.responder(QStringLiteral("OK"));
    j->IncluirConversao();
    EXPECT_MENSAGEM(QStringLiteral("O multiplicador do Item deve ser maior que Zero."));
    escreverEm(j, "EditConvItem", QString::number(produto));
    escreverEm(j, "EditConvMult", QStringLiteral("6"));
    resp.responder(QStringLiteral("OK"));
    j->IncluirConversao();
    EXPECT_MENSAGEM(QStringLiteral("Código \"Item\" inexistente!")) << "the product is no conversion of itself";
    // Just the item is typed again. The multiplier edit still holds the 6 from the refused
    // attempt, and that 6 is what the query on proconvert expects.
    escreverEm(j, "EditConvItem", QString::number(item));
    j->IncluirConversao();
    // One row after three calls shows that the two refused ones added nothing.
    EXPECT_EQ(j->GridProConversao->rowCount(), 1);
    // Counts the whole table with no filter, so it also relies on procorte holding no rows from
    // elsewhere.
    EXPECT_EQ(contar(QStringLiteral("select count(*) from procorte")), 0) << "written only with the product";
    Clicar(j, "tbGravar");
    // If the save was refused the window is still editing; the last dialog text is printed as the
    // reason, and the queries below would have nothing to find.
    ASSERT_FALSE(j->Edicao.editando()) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(contar(QStringLiteral("select count(*) from procorte where procorteprincprocod = :0 and procortepercdesag = 37.5"), produto), 1);
    // The conversion is stored with the company that registered it, so the company is part of the
    // condition as well as the product and the multiplier.
    EXPECT_EQ(contar(QStringLiteral("select count(*) from proconvert where proconvertprocod = :0 and proconvertmult = 6 "
                                    "and proconvertcadusuparcod = :1"),
                     QVariantList{produto, kEmpresa}),
              1);
    delete j;
}

// Two stories on one window. First a copy is saved under a new description; then the original is
// opened again and its deletion is refused because an order item names it.
TEST_F(JanelasProdutoTest, CopiaEExclusaoRecusada)
{
    const int produto = produtoGravado(QStringLiteral("PRODUTO ORIGINAL"));
    // Inserted directly so that the refused deletion has a barcode it could have removed.
    ExecutarComando(QStringLiteral("insert into cb (cbcod, cbprocod) values ('7890000000024', :0)"), produto);
    auto *j = abrir<TFormPro>();
    j->AbrirProduto(produto);
    Clicar(j, "tbCopiar");
    // The copy is a new record in edit mode that is not stored yet, which is why the description
    // can still equal the original's at this point.
    ASSERT_TRUE(j->Edicao.editando());
    EXPECT_EQ(j->edit(QStringLiteral("DBEditProdes"))->text(), QStringLiteral("PRODUTO ORIGINAL"));
    EXPECT_EQ(j->GridUVE->rowCount(), 0) << "packagings are not copied";
    EXPECT_EQ(j->GridFPE->rowCount(), 1);
    resp.responder(QStringLiteral("OK"));
    // The copy starts without packagings, so one is included before saving. That leaves the
    // repeated description as the refusal the next message check expects.
    j->edit(QStringLiteral("EditUveDes"))->setText(QStringLiteral("UNIDADE"));
    j->IncluirEmbalagem();
    Clicar(j, "tbGravar");
    // The message names the product that already holds the description, so the original's code is
    // filled in for %1.
    EXPECT_MENSAGEM(QStringLiteral("A Descrição: 'PRODUTO ORIGINAL' já está sendo utilizada no produto: %1").arg(produto));
    // The refused save leaves the window editing with the copy's data, so changing the description
    // and saving again is enough; no second copy is started.
    j->edit(QStringLiteral("DBEditProdes"))->setText(QStringLiteral("PRODUTO COPIADO"));
    Clicar(j, "tbGravar");
    ASSERT_FALSE(j->Edicao.editando()) << resp.ultimoTexto().toStdString();
    // The original and one copy: the refused save stored no product.
    EXPECT_EQ(contar(QStringLiteral("select count(*) from pro")), 2);

    // a product in an order stays, and so do its barcodes
    j->AbrirProduto(produto);
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvsit, pvcanal) values (7, :0, 'AP', 'DIGITANDO', 'TL')"), kEmpresa);
    // The packaging code was assigned when the product was saved and is not known here, so it is
    // looked up as the lowest uvecod of the product. :1 is used twice, for the item and for that
    // search.
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod) "
                                   "select 7, :0, :1, min(uvecod) from uve where uveprocod = :1"), {kEmpresa, produto});
    // Answers are taken in the order they were queued: "Sim" for the deletion question, then "OK"
    // for the refusal that follows it.
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbExcluir");
    EXPECT_MENSAGEM(QStringLiteral("Exclusão Rejeitada. Produto está sendo utilizado em Pedidos!"));
    // the framework's deletion question names the product in double quotes; the refusal is a warning
    ASSERT_GE(resp.textos().size(), 2);
    // Counting from the end, the last text is the refusal and the one before it the question. Just
    // the ending is compared, so the beginning of the question is left open.
    EXPECT_TRUE(resp.textos().value(resp.textos().size() - 2).endsWith(QStringLiteral("tem certeza que deseja excluir o Produto\n\"PRODUTO ORIGINAL\"?")))
        << resp.textos().value(resp.textos().size() - 2).toStdString();
    EXPECT_EQ(resp.titulos().value(resp.titulos().size() - 2), QStringLiteral("Mensagem Confirma Exclusão"));
    EXPECT_EQ(resp.titulos().back(), QStringLiteral("Mensagem de Advertência"));
    // The barcode must still be there: a deletion that removed the children before finding the
    // order, and did not undo it, would give 0.
    EXPECT_EQ(contar(QStringLiteral("select count(*) from cb where cbprocod = :0"), produto), 1);
    delete j;
}

// Double-clicks the lot grid twice, first with a stock count open and then with it closed, and
// goes on in the lot window to the composed description and a refused deletion.
TEST_F(JanelasProdutoTest, LoteSoAbreSemContagemEDescricaoMontada)
{
    const int produto = produtoGravado(QStringLiteral("PRODUTO COM LOTE"));
    ExecutarComando(QStringLiteral("insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedtvenc, lotedes) "
                                   "values (9801, :0, 'P1', '2024-01-01', '2025-01-01', 'LOTE P1')"),
                    produto);
    // With status 'AB' the count blocks the lot window; the update to 'FE' further down lifts the
    // block.
    ExecutarComando(QStringLiteral("insert into inventario (inv_id, inv_empparcod, inv_sta, inv_parcial) values (1, :0, 'AB', 'S')"), kEmpresa);
    auto *j = abrir<TFormPro>();
    j->AbrirProduto(produto);
    resp.responder(QStringLiteral("OK"));
    // The window lives in the test's own thread, so the default connection type runs the lambda at
    // once. processEvents afterwards delivers whatever the double click left in the event queue.
    // The signal carries an invalid index, so the row cannot come from it.
    QMetaObject::invokeMethod(j, [j] { j->findChild<QTableView *>(QStringLiteral("DBGridLote"))->doubleClicked({}); });
    QApplication::processEvents();
    EXPECT_MENSAGEM(QStringLiteral("Não é possível alterar o Lote enquanto estiver aberto o processo de contagem de estoque."));
    // The global pointer stays null while no lot window exists, which makes it the proof that the
    // refusal came before the window was created.
    EXPECT_EQ(FormLote, nullptr);
    ExecutarComando(QStringLiteral("update inventario set inv_sta = 'FE'"));
    j->findChild<QTableView *>(QStringLiteral("DBGridLote"))->doubleClicked({});
    // Must stop the test on failure, because the pointer is dereferenced from the next line on.
    ASSERT_NE(FormLote, nullptr);
    // The product has a single lot, so that is the one expected although the double click named no
    // row.
    EXPECT_EQ(FormLote->QueryCadastro.campo(QStringLiteral("lotecod")).valor().toInt(), 9801);

    // the lot's description follows batch, dates and laboratory while it is edited
    TFormLote *lote = FormLote;
    Clicar(lote, "tbAlterar");
    // The values go straight into the record's fields and not through the edits, so the
    // description has to be composed from the record.
    lote->QueryCadastro.campo(QStringLiteral("lotepartida")).definirValor(QStringLiteral("A1"));
    lote->QueryCadastro.campo(QStringLiteral("lotelab")).definirValor(QStringLiteral("LAB X"));
    lote->QueryCadastro.campo(QStringLiteral("lotedtfab")).definirValor(QDate(2024, 3, 5));
    lote->QueryCadastro.campo(QStringLiteral("lotedtvenc")).definirValor(QDate(2026, 3, 5));
    Clicar(lote, "tbGravar");
    // Read back from the table, so the stored text is what counts. Day and month differ on purpose
    // of the check: QDate(2024, 3, 5) must come out as 05/03/2024, and a swapped order would show
    // as 03/05/2024.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select lotedes from lote where lotecod = 9801"))),
              QStringLiteral("LOTE: A1 Dt. Fab.: 05/03/2024 Dt. Vencto.: 05/03/2026 Laboratório: LAB X"));
    // a lot named by an invoice item is not deleted
    ExecutarComando(QStringLiteral("insert into nfilote (nfilotenfcod, nfiloteprocod, nfilotelotecod) values (1, :0, 9801)"), produto);
    // A single answer is queued: the refusal is the dialog expected here, unlike the product's
    // deletion, where a question comes first.
    resp.responder(QStringLiteral("OK"));
    Clicar(lote, "tbExcluir");
    EXPECT_MENSAGEM(QStringLiteral("Exclusão Rejeitada. Lote está sendo utilizado em Notas Fiscais!"));
    EXPECT_EQ(contar(QStringLiteral("select count(*) from lote where lotecod = 9801")), 1);
    delete lote;
    delete j;
}

// Builds a kit in its window from one stored item: a fractional quantity is refused, a whole one
// is accepted, and the kit is saved with its item row.
TEST_F(JanelasProdutoTest, CestaNaJanela)
{
    // The kit configuration of this company is stored before the window opens. It holds values
    // such as the NCM, the packaging 'CESTA' with multiplier 1 and the supplier, none of which the
    // test types in the window.
    ExecutarComando(QStringLiteral(
        "insert into confcb (confcbempparcod, confcbprodepcod, confcbpromarcascod, confcbproncm, confcbuvedes, confcbuveun, confcbuvemult, "
        "confcbuvedivunit, confcbestappcod, confcbestcecod, contcbfpeforparcod) values (:0, 1, 1, '19059090', 'CESTA', 'UN', 1, 1, 2, 1, :1)"),
        {kEmpresa, kFornecedor});
    const int item = produtoGravado(QStringLiteral("ARROZ PARA CESTA"));
    auto *j = abrir<TFormCesta>();
    Clicar(j, "tbNovo");
    j->EditDescricao->setText(QStringLiteral("CESTA DA JANELA"));
    j->EditProCod->setText(QString::number(item));
    // 1,5 is a valid number but not a whole one, and it is turned down with the message that asks
    // for the quantity.
    j->EditQt->setText(QStringLiteral("1,5"));
    resp.responder(QStringLiteral("OK"));
    j->GravarItem();
    EXPECT_MENSAGEM(QStringLiteral("Informe a Qtde que compoe o produto"));
    // Just the quantity is typed again; the item code is still in its edit after the refusal.
    j->EditQt->setText(QStringLiteral("2"));
    j->GravarItem();
    EXPECT_EQ(j->DBGridCP->rowCount(), 1);
    // Counts the lines of the kit, not the units: one item with quantity 2 gives 1.
    EXPECT_EQ(j->EditNumItens->text(), QStringLiteral("1"));
    Clicar(j, "tbGravar");
    // The code becomes greater than zero through the save, so this both proves the save and guards
    // the query that uses it.
    ASSERT_GT(j->Cesta.procod, 0) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(contar(QStringLiteral("select count(*) from cbi where cbicbprocod = :0 and cbiqtde = 2"), j->Cesta.procod), 1);
    delete j;
}

// Two NCM rules and one product rule overlap on the pair SP to RJ; the grid must show one row for
// each destination, with the product's own rule taking the place of the NCM's.
TEST_F(JanelasProdutoTest, GradeDeTributacaoComARegraDoProdutoAntesDaDoNCM)
{
    const int produto = produtoGravado(QStringLiteral("PRODUTO TRIBUTADO"));
    // The regime may be there already, hence the insert that tolerates a duplicate.
    ExecutarComando(QStringLiteral("insert into regtrib (regtribcod, regtribdes) values (3, 'LUCRO REAL') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into gt (gtcod, gtdes, gtaliqicms) values (801, 'NCM 18', 18), (802, 'PRODUTO 7', 7)"));
    // 10063021 is the NCM that produtoGravado gives the product, so both rules apply to it and
    // lead to group 801.
    ExecutarComando(QStringLiteral("insert into trib (tribregtribcod, tribuforig, tribufdest, tribncm, tribgtcod) values "
                                   "(3, 'SP', 'SP', '10063021', 801), (3, 'SP', 'RJ', '10063021', 801)"));
    // The exception for this product alone: for SP to RJ the group becomes 802.
    ExecutarComando(QStringLiteral("insert into tribpro (tribproregtribcod, tribprouforig, tribproufdest, tribproprocod, tribprogtcod) "
                                   "values (3, 'SP', 'RJ', :0, 802)"),
                    produto);
    auto *j = abrir<TFormPro>();
    j->AbrirProduto(produto);
    auto *grade = qobject_cast<QTableView *>(j->controle(QStringLiteral("DBGridTribE")));
    ASSERT_TRUE(grade && grade->model());
    // Three rules are stored but two rows are expected, because the product's rule replaces the
    // NCM's for RJ and is not listed beside it.
    ASSERT_EQ(grade->model()->rowCount(), 2) << resp.textos().join(u'|').toStdString();
    QStringList grupos;
    for (int i = 0; i < 2; ++i)
        grupos << grade->model()->index(i, 3).data().toString() + u'>' + grade->model()->index(i, 5).data().toString();
    // RJ takes 802 from the product's rule; SP has no such rule and falls back to 801 from the
    // NCM. The list comparison also fixes the order of the rows.
    EXPECT_EQ(grupos, (QStringList{QStringLiteral("RJ>802"), QStringLiteral("SP>801")}));
    delete j;
}

// The tax tab follows the NCM in the edit: one changed while editing, and the NCM of a new
// product, show their groups before the save; a query that fails is shown as a warning.
TEST_F(JanelasProdutoTest, GradeDeTributacaoSegueONcmDigitado)
{
    const int produto = produtoGravado(QStringLiteral("PRODUTO DO NCM A"));   // NCM 10063021
    ExecutarComando(QStringLiteral("insert into regtrib (regtribcod, regtribdes) values (3, 'LUCRO REAL') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into gt (gtcod, gtdes, gtaliqicms) values (10, 'GRUPO A', 18), (20, 'GRUPO B', 12)"));
    // Same regime and states for both NCMs, so the group shown, 10 or 20, depends on the NCM
    // alone.
    ExecutarComando(QStringLiteral("insert into trib (tribregtribcod, tribuforig, tribufdest, tribncm, tribgtcod) values "
                                   "(3, 'SP', 'SP', '10063021', 10), (3, 'SP', 'SP', '22030000', 20)"));
    auto *j = abrir<TFormPro>();
    auto *grade = qobject_cast<QTableView *>(j->controle(QStringLiteral("DBGridTribE")));
    // Reads the grid anew on each call, since its content changes between checks. A missing grid
    // or model gives an empty list, which fails the comparison instead of crashing.
    const auto grupos = [&] {
        QStringList r;
        if (grade && grade->model())
            for (int i = 0; i < grade->model()->rowCount(); ++i) r << grade->model()->index(i, 5).data().toString();
        return r;
    };
    QLineEdit *ncm = j->edit(QStringLiteral("DBEditNCM"));
    // A name for the failure trace and the step that brings the window into edit mode; what
    // follows that step is the same for both cases.
    struct Caso {
        const char *nome;
        std::function<void()> preparar;
    };
    // The cases share one window and run in this order, so each one has to leave it out of edit
    // mode for the next.
    const Caso casos[] = {
        {"NCM trocado na alteração",
         [&] {
             j->AbrirProduto(produto);
             // The starting point: the stored NCM shows group 10, so the later 20 can come from
             // nothing but the typed NCM. A failure here leaves the lambda, not the whole test.
             ASSERT_EQ(grupos(), QStringList{QStringLiteral("10")});
             Clicar(j, "tbAlterar");
         }},
        {"produto novo", [&] { Clicar(j, "tbNovo"); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        c.preparar();
        ncm->setText(QStringLiteral("22030000"));
        // setText does not emit this signal, so it is emitted by hand, as happens when the user
        // leaves the edit.
        emit ncm->editingFinished();
        EXPECT_EQ(grupos(), QStringList{QStringLiteral("20")});
        // Cancelling discards the typed NCM: the product keeps 10063021 and the window is ready
        // for the next case.
        j->tbCancelarClick();
    }
    // With the table renamed, the grid's query fails in the database when the product is opened.
    // The name is put back once the warning has been checked.
    ExecutarComando(QStringLiteral("alter table trib rename to trib_fora"));
    resp.responder(QStringLiteral("OK"));
    j->AbrirProduto(produto);
    // value() gives an empty title when no dialog was shown, so that case fails the comparison
    // without reading past the list.
    EXPECT_EQ(resp.titulos().value(resp.titulos().size() - 1), QStringLiteral("Mensagem de Advertência"));
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("trib"))) << resp.ultimoTexto().toStdString();
    ExecutarComando(QStringLiteral("alter table trib_fora rename to trib"));
    delete j;
}

// The lot movements show each movement's packaging multiplier; the lot statement of the full
// window heads the document number "Nota Fiscal".
TEST_F(JanelasProdutoTest, MovimentoDeLoteComMultEExtratoComNotaFiscal)
{
    const int produto = produtoGravado(QStringLiteral("PRODUTO COM LOTE"));
    ExecutarComando(QStringLiteral("insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedtvenc, lotedes) "
                                   "values (9802, :0, 'P2', '2024-01-01', '2025-01-01', 'LOTE P2')"),
                    produto);
    // The multiplier 6 is kept different from the movement's quantity 3, so a column showing the
    // wrong one of the two is noticed.
    ExecutarComando(QStringLiteral("update uve set uvemult = 6 where uveprocod = :0"), produto);
    ExecutarComando(QStringLiteral("insert into estlotemv (estlotemvempparcod, estlotemvprocod, estlotemvlotecod, estlotemvuvecod, "
                                   "estlotemvnatcod, estlotemvqtde) select :0, :1, 9802, min(uvecod), 'E', 3 from uve where uveprocod = :1"),
                    {kEmpresa, produto});
    auto *j = abrir<TFormPro>();
    j->AbrirProduto(produto);
    auto *mv = j->findChild<QTableView *>(QStringLiteral("DBGridEstLoteMv"));
    ASSERT_TRUE(mv && mv->model());
    QStringList titulos;
    for (int c = 0; c < mv->model()->columnCount(); ++c) titulos << mv->model()->headerData(c, Qt::Horizontal).toString();
    // indexOf gives -1 when the heading is missing; the assertion on 4 then stops the test before
    // the number is used as a column.
    const int mult = int(titulos.indexOf(QStringLiteral("Mult")));
    ASSERT_EQ(mult, 4) << titulos.join(u',').toStdString();
    ASSERT_EQ(mv->model()->rowCount(), 1);
    // Just the first character is compared, so the check does not depend on how many decimals the
    // grid shows.
    EXPECT_EQ(mv->model()->index(0, mult).data().toString().left(1), QStringLiteral("6"));

    // The lot statement is a frame of its own inside the window: here it is given the product code
    // and told to run its query before its headings are read.
    j->FrameExtratoLote->CodigoProduto = produto;
    j->FrameExtratoLote->Selecionar();
    ASSERT_TRUE(j->FrameExtratoLote->Grade->model());
    EXPECT_EQ(j->FrameExtratoLote->Grade->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nota Fiscal"));
    delete j;
}

// The listing's four classification filters are tied: a department's sections only, a
// sub-category chosen fills the levels above it, a department chosen clears those below.
TEST_F(JanelasProdutoTest, FiltrosDeClassificacaoDaListagemLigados)
{
    ExecutarComando(QStringLiteral("insert into depp (deppcod, deppdes) values (20, 'LIMPEZA') on conflict do nothing"));
    // The chain used below is sub-category 13 in category 12, section 11, department 1; section 21
    // hangs on department 20 and serves as the outsider. Department 1 is not inserted here and has
    // to exist already.
    ExecutarComando(QStringLiteral("insert into secp values (11, 'GRAOS', 1), (21, 'DETERGENTES', 20)"));
    ExecutarComando(QStringLiteral("insert into cat values (12, 11, 'ARROZ')"));
    ExecutarComando(QStringLiteral("insert into scat values (13, 'ARROZ BRANCO', 12)"));
    TFrameListagemProdutos frame;
    ASSERT_TRUE(frame.Departamentalizacao);
    const auto codigo = [&](const char *nome) { return frame.edit(QString::fromLatin1(nome))->text(); };

    // With department 1 typed, the section lookup must narrow its SQL to that department.
    frame.edit(QStringLiteral("EditRelDepp"))->setText(QStringLiteral("1"));
    QString sql;
    frame.Departamentalizacao->FornecerSQL(frame.edit(QStringLiteral("EditRelSecp")), slLista, sql);
    // Read after FornecerSQL has built the statement. These values follow the search text in the
    // parameter list, so they are appended after it in both queries.
    const QVariantList extras = frame.Departamentalizacao->lookup(TCriadorLookUpDepartamentalizacao::Secao)->ParametrosAdicionais;
    EXPECT_TRUE(ExisteRegistro(sql, QVariantList{QStringLiteral("GRAOS%")} + extras));
    EXPECT_FALSE(ExisteRegistro(sql, QVariantList{QStringLiteral("DETERG%")} + extras)) << "a section of another department";

    // Emptied so that the department found after the search was filled in by the choice and not
    // left from the typing above.
    frame.edit(QStringLiteral("EditRelDepp"))->clear();
    // The search window opens inside click(), so the choice to be made in it is queued beforehand.
    resp.responderCom(EscolherNaPesquisa(QStringLiteral("ARROZ B")));
    frame.findChild<QToolButton *>(QStringLiteral("bbRelScat"))->click();
    EXPECT_EQ(codigo("EditRelScat"), QStringLiteral("13"));
    EXPECT_EQ(codigo("EditRelCat"), QStringLiteral("12"));
    EXPECT_EQ(codigo("EditRelSecp"), QStringLiteral("11"));
    EXPECT_EQ(codigo("EditRelDepp"), QStringLiteral("1"));

    // All four edits are filled at this point, so the clearing of 11, 12 and 13 can be seen when
    // department 20 is chosen.
    resp.responderCom(EscolherNaPesquisa(QStringLiteral("LIMP")));
    frame.findChild<QToolButton *>(QStringLiteral("bbRelDepp"))->click();
    EXPECT_EQ(codigo("EditRelDepp"), QStringLiteral("20"));
    for (const char *abaixo : {"EditRelSecp", "EditRelCat", "EditRelScat"}) EXPECT_TRUE(codigo(abaixo).isEmpty()) << abaixo;
    EXPECT_EQ(frame.Filtros().departamento, 20);
}

// Covers the listing report, with and without matching products, and then the stock statement's
// frame, whose totals are checked with no product, no movement, one entry and finally an exit.
TEST_F(JanelasProdutoTest, RelatorioRelProEExtratoNaJanela)
{
    // The report is asked for by the name RelPro.RAV below, so it has to be registered first.
    RegistrarRelatorioRelPro();
    const int produto = produtoGravado(QStringLiteral("PRODUTO DO RELATORIO"));
    FiltrosListagemProdutos f;
    QStringList nomes = f.nomes(), valores = f.valores();
    auto doc = GerarRelatorioRAV(QStringLiteral("RelPro.RAV"), nomes, valores);
    ASSERT_TRUE(doc);
    EXPECT_TRUE(doc->toPlainText().contains(QStringLiteral("PRODUTO DO RELATORIO")));
    // No product of this test is in department 99: the generator gives no document and shows the
    // message instead of an empty report.
    f.departamento = 99;
    resp.responder(QStringLiteral("OK"));
    EXPECT_FALSE(GerarRelatorioRAV(QStringLiteral("RelPro.RAV"), f.nomes(), f.valores()));
    EXPECT_MENSAGEM(QStringLiteral("Nestas condições não há o que ser impresso."));

    TFrameFormProConsultaExtratoMovimentacao frame;
    resp.responder(QStringLiteral("OK"));
    frame.Selecionar();
    EXPECT_MENSAGEM(QStringLiteral("Selecione o produto no botão 'Buscar'. "));
    frame.CodigoProduto = produto;
    frame.Selecionar();
    // A product without movements still fills the four labels, with zero rather than blank text.
    for (QLabel *l : {frame.LabelSaldoInicial, frame.LabelEntrada, frame.LabelSaida, frame.LabelSaldo})
        EXPECT_TRUE(l->text().endsWith(QStringLiteral(": 0,00"))) << l->text().toStdString();
    // The entry counts in units: quantity 2 with multiplier 12 gives the 24,00 expected below.
    ExecutarComando(QStringLiteral("insert into estmv (estmvprocod, estmvempparcod, estmvnatcod, estmvqtde, estmvuvemult, estmvestqtde, estmvesp) "
                                   "values (:0, :1, 'E', 2, 12, 0, 'G')"),
                    {produto, kEmpresa});
    // The insert names no date for the movement, so the period runs from yesterday to tomorrow to
    // take in one made today.
    frame.DataDe->setDate(QDate::currentDate().addDays(-1));
    frame.DataAte->setDate(QDate::currentDate().addDays(1));
    frame.Selecionar();
    EXPECT_EQ(frame.LabelEntrada->text(), QStringLiteral("Entrada: 24,00"));
    EXPECT_EQ(frame.QueryEstMv().quantidadeRegistros(), 1);
    // exits are drawn in red
    ExecutarComando(QStringLiteral("insert into estmv (estmvprocod, estmvempparcod, estmvnatcod, estmvqtde, estmvuvemult, estmvestqtde, estmvesp) "
                                   "values (:0, :1, 'S', 3, 1, 24, 'GC')"),
                    {produto, kEmpresa});
    frame.Selecionar();
    // 24 from the entry less 3 × 1 from the exit leaves 21.
    EXPECT_EQ(frame.LabelSaldo->text(), QStringLiteral("Saldo: 21,00"));
    auto *pintor = qobject_cast<TPintorNatureza *>(frame.Grade->itemDelegate());
    ASSERT_TRUE(pintor);
    // An invalid colour means the row gets none of its own: row 0 is the entry and stays plain,
    // row 1 is the exit and is red.
    EXPECT_FALSE(pintor->corDaLinha(0).isValid());
    EXPECT_EQ(pintor->corDaLinha(1), QColor(Qt::red));
}

} // namespace
