/*
 * Checks manifest invoices on two levels: the functions that work on a TNFManifesto in memory, and
 * the TFormNFMF window built on them. A note starts in nota(), takes items through
 * AdicionarItemManifesto and reaches the tables with GravarManifesto, after which the tests read
 * the rows back as text. The tax figures follow from the gt rows that SetUp ties to the product,
 * one for sales within the state and one for interstate sales. The sale type has to be set before
 * the first item, because items lock it. Window tests queue their dialog answers before the action
 * that asks.
 */
#include "FaturamentoTeste.h"

#include "framework/db/ConsultasSQL.h"
#include "sales/invoicing/FormNFMF.h"
#include "sales/invoicing/ManifestoNF.h"
#include "support/EscolhaPesquisa.h"
#include "support/RespondedorDialogos.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// Manifest invoices typed by hand: taxes by the item's group of the sale type, the save with
// its "IM" history row, duplicates, refusals and the deletion of everything together.
class ManifestoNFTest : public BaseFaturamento {
protected:
    void SetUp() override
    {
        BaseFaturamento::SetUp();
        // The responder is shared by all tests, so an answer left in it would be given to the
        // first dialog opened here.
        RespondedorDialogos::instancia().limpar();
        // These are the two parties that the sale type chooses between: 1 within the state, 2
        // outside it. Rows already present are left as they are.
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (1, 'VENDA FORA DO ESTABELECIMENTO'), "
                                       "(2, 'VENDA FORA DO ESTADO') on conflict (parcod) do nothing"));
        ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnfcpr) values (212, 'MANIFESTO', 'S', 'GC', 'NF', 'N') "
                                       "on conflict (opnfcod) do nothing"));
        // within the state: pauta 3.50 at 12 %; to other states: 18 % on the whole value
        ExecutarComando(QStringLiteral("insert into gt (gtcod, gtdes, gtaliqicms, gtpauta, gtcfopcod) values (9201, 'PAUTA', 12, 3.50, 5104), "
                                       "(9202, 'CHEIO', 18, null, 6104)"));
        // estgtcode serves sales within the state and estgtcodi interstate ones, so one product
        // can give CFOP 5104 at 12 % or 6104 at 18 %.
        ExecutarComando(QStringLiteral("update est set estgtcode = 9201, estgtcodi = 9202 where estprocod = 9002 and estempparcod = 900"));
        // With 1.5 of gross weight per unit, the 10 units of the first test give the 15.0 expected
        // in nfpesobruto.
        ExecutarComando(QStringLiteral("update uve set uvepesobruto = 1.5, uvepesoliq = 1 where uvecod = 9021"));
    }
    // Callers join several columns with '/' in SQL so that one comparison covers the row. A null
    // in any joined column makes the whole text null, and the comparison fails.
    static QString texto(const QString &sql, const QVariant &a = QVariant()) { return ValorTexto(SelecionarValor(sql, a)); }
    static TNFManifesto nota(int numero, bool interestadual = false)
    {
        TNFManifesto n = NovaNotaManifesto(Empresa, 903);
        n.numero = numero;
        // Called while the note is still empty, since a note with items refuses the change. It
        // also settles the partner.
        DefinirTipoVendaManifesto(n, interestadual);
        return n;
    }
};

TEST_F(ManifestoNFTest, GravaComPautaHistoricoIMERecusaRepetida)
{
    TNFManifesto n = nota(5001);
    // Quantity and price go in as typed text, with a decimal comma. Price and pauta are both 3.50,
    // so total and base are both 10 × 3.50 = 35.00, and the ICMS is 12 % of that, 4.20.
    AdicionarItemManifesto(n, Feijao, UnidadeFeijao, QStringLiteral("10"), QStringLiteral("3,50"));
    const int codigo = GravarManifesto(n);
    ASSERT_GT(codigo, 0);
    EXPECT_EQ(texto(QStringLiteral("select nfserie || '/' || nfopnfcod || '/' || nfparcod || '/' || nfsta || '/' || nfbcicms || '/' || nfvlicms::numeric(15,2) "
                                   "|| '/' || nfvl || '/' || nfpesobruto::numeric(10,1) from nf where nfcod = :0"),
                    codigo),
              QStringLiteral("3/212/1/IM/35.00/4.20/35.00/15.0"));
    EXPECT_EQ(texto(QStringLiteral("select nficfopcod || '/' || nfibcicms || '/' || nfialiqicms::numeric(5,2) || '/' || nfiqtde::integer "
                                   "from nfi where nfinfcod = :0"),
                    codigo),
              QStringLiteral("5104/35.00/12.00/10"));
    // The history row is found by number, series, partner and status, not by the invoice's code.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfs where nfsnfnum = 5001 and nfsnfserie = '3' and nfsnfparcod = 1 and nfsnfsta = 'IM'")), 1);
    // no stock and no title
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv")) + Contar(QStringLiteral("select count(*) from cpr")), 0);

    // Number, series and partner repeat the stored invoice while the item differs, so the refusal
    // must rest on what identifies the note and not on its content.
    TNFManifesto outra = nota(5001);
    AdicionarItemManifesto(outra, Feijao, UnidadeFeijao, QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_EQ(MensagemRecusa([&] { GravarManifesto(outra); }), QStringLiteral("Nota já cadastrada."));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf")), 1);
    // the same number to the other party is another invoice
    TNFManifesto fora = nota(5001, true);
    // 2 × 50 = 100.00, and 18 % of it gives the 18.00 expected below.
    AdicionarItemManifesto(fora, Feijao, UnidadeFeijao, QStringLiteral("2"), QStringLiteral("50"));
    GravarManifesto(fora);
    EXPECT_EQ(texto(QStringLiteral("select nfbcicms || '/' || nfvlicms::numeric(15,2) from nf where nfparcod = 2")), QStringLiteral("100.00/18.00"));
}

TEST_F(ManifestoNFTest, ImpostoPorTipoDoGrupoEItensRecusados)
{
    // Each case pairs a piece of an SQL "set" clause for group 9201 with the four totals it must
    // give for an item worth 100.00.
    struct Caso {
        const char *nome;
        const char *grupo;
        const char *esperado;   // base icms exempt outside
    };
    // An exempt group puts the whole 100.00 under exempt even with a rate of 18. With a base of 60
    // %, 60.00 is taxed at 18 % = 10.80 and the other 40.00 goes outside. A zero rate sends the
    // whole value outside.
    const Caso casos[] = {
        {"isento", "gtisento = 'S', gtaliqicms = 18", "0.00 0.00 100.00 0.00"},
        {"base reduzida", "gtpercrbcicms = 60, gtaliqicms = 18", "60.00 10.80 0.00 40.00"},
        {"alíquota zero", "gtaliqicms = 0", "0.00 0.00 0.00 100.00"},
        {"cheio", "gtaliqicms = 18", "100.00 18.00 0.00 0.00"},
    };
    for (const Caso &c : casos) {
        // Clears what the previous case set, or its exemption or reduced base would leak into the
        // next one. The pauta from SetUp goes too, so the base comes from the price. The rate
        // needs no reset because every case sets it.
        ExecutarComando(QStringLiteral("update gt set gtisento = 'N', gtpercrbcicms = null, gtpauta = null where gtcod = 9201"));
        ExecutarComando(QStringLiteral("update gt set %1 where gtcod = 9201").arg(QLatin1String(c.grupo)));
        TNFManifesto n = nota(1);
        AdicionarItemManifesto(n, Feijao, UnidadeFeijao, QStringLiteral("4"), QStringLiteral("25"));
        // Nothing is saved in this loop; the totals are worked out from the items in memory.
        RecalcularManifesto(n);
        EXPECT_EQ(QStringLiteral("%1 %2 %3 %4").arg(n.baseIcms.paraTexto(2), n.icms.paraTexto(2), n.isento.paraTexto(2), n.outros.paraTexto(2)),
                  QString::fromLatin1(c.esperado))
            << c.nome;
        EXPECT_EQ(n.total.paraTexto(2), QStringLiteral("100.00")) << c.nome;
    }

    TNFManifesto n = nota(1);
    // A quantity of "1,5" is refused just like zero or an empty text, so here it has to be a whole
    // number above zero. The price must also be above zero.
    const struct {
        int produto;
        const char *qtde, *valor, *mensagem;
    } recusas[] = {
        {0, "1", "1", "Informe o Produto!"}, {Feijao, "0", "1", "Informe a Quantidade!"}, {Feijao, "1,5", "1", "Informe a Quantidade!"},
        {Feijao, "", "1", "Informe a Quantidade!"}, {Feijao, "2", "0", "Informe o valor!"}, {Feijao, "2", "-3", "Informe o valor!"},
    };
    // All attempts go to the same note, so its empty list afterwards shows that no refusal left an
    // item behind.
    for (const auto &r : recusas)
        EXPECT_EQ(MensagemRecusa([&] { AdicionarItemManifesto(n, r.produto, UnidadeFeijao, QString::fromLatin1(r.qtde), QString::fromLatin1(r.valor)); }),
                  QString::fromUtf8(r.mensagem));
    EXPECT_TRUE(n.itens.isEmpty());
    // the same product and packaging again replaces its line
    AdicionarItemManifesto(n, Feijao, UnidadeFeijao, QStringLiteral("2"), QStringLiteral("1"));
    // 3 × 1 = 3.00 is the value of the second entry alone; adding the two together would give
    // 5.00.
    AdicionarItemManifesto(n, Feijao, UnidadeFeijao, QStringLiteral("3"), QStringLiteral("1"));
    ASSERT_EQ(n.itens.size(), 1);
    EXPECT_EQ(n.itens.first().valor.paraTexto(2), QStringLiteral("3.00"));
    // the sale type is fixed once there are items
    EXPECT_FALSE(DefinirTipoVendaManifesto(n, true));
    // The partner follows the sale type, so a refused change must leave it at 1 as well.
    EXPECT_EQ(n.parceiro(), 1);
}

TEST_F(ManifestoNFTest, ExcluirRemoveCabecalhoItensEHistoricoJuntos)
{
    TNFManifesto n = nota(5002);
    AdicionarItemManifesto(n, Feijao, UnidadeFeijao, QStringLiteral("1"), QStringLiteral("10"));
    AdicionarItemManifesto(n, Arroz, 9011, QStringLiteral("1"), QStringLiteral("10"));
    ExecutarComando(QStringLiteral("update est set estgtcode = 9201 where estprocod = 9001 and estempparcod = 900"));
    GravarManifesto(n);
    // Both items must be stored first, otherwise the zero counts after the deletion would prove
    // nothing.
    ASSERT_EQ(Contar(QStringLiteral("select count(*) from nfi")), 2);
    // The note is named by company, number, series and partner; the code that GravarManifesto
    // returns is not needed.
    ExcluirManifesto(Empresa, 5002, QStringLiteral("3"), 1);
    for (const char *tabela : {"nf", "nfi", "nfs"})
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from %1").arg(QLatin1String(tabela))), 0) << tabela;
}

TEST_F(ManifestoNFTest, JanelaNovoTipoDeVendaItemGravarBuscarExcluir)
{
    auto *w = new TFormNFMF;
    w->show();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Manutenção de Notas Fiscais Manifesto"));
    EXPECT_FALSE(w->EditProduto->isEnabled());
    w->Novo();
    EXPECT_TRUE(w->EditProduto->isEnabled());
    EXPECT_EQ(w->EditSerie->text(), QStringLiteral("3"));
    // The sale type changes partner and CFOP together, even before a product is typed. The test
    // ends on the state sale, so the item added later is taxed at 12 %.
    w->RadioInterestadual->click();
    EXPECT_EQ(w->EditCliente->text() + QLatin1Char('/') + w->EditCFOP->text(), QStringLiteral("2/6104"));
    w->RadioEstadual->click();
    EXPECT_EQ(w->EditCliente->text() + QLatin1Char('/') + w->EditCFOP->text(), QStringLiteral("1/5104"));
    w->EditNumero->setText(QStringLiteral("5003"));

    // The zero quantity below opens a message inside AdicionarItem, which this answer closes.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->EditProduto->setText(QString::number(Feijao));
    w->EditQtde->setText(QStringLiteral("0"));
    w->EditValorUnit->setText(QStringLiteral("3,50"));
    EXPECT_FALSE(w->AdicionarItem());
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Informe a Quantidade!")));
    w->EditQtde->setText(QStringLiteral("10"));
    // Only the quantity was corrected after the refusal, so the panel must have kept the product
    // and the price.
    ASSERT_TRUE(w->AdicionarItem());
    EXPECT_EQ(w->GridItens->rowCount(), 1);
    EXPECT_EQ(w->LabelIcms->text(), QStringLiteral("4,20"));
    // items exist: the sale type snaps back
    w->RadioInterestadual->click();
    EXPECT_TRUE(w->RadioEstadual->isChecked());
    ASSERT_TRUE(w->Gravar());
    EXPECT_FALSE(w->Inserindo());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfnum = 5003 and nfsta = 'IM'")), 1);

    // Loads the stored note by number, series and partner. With a stored note on screen, deletion
    // becomes available, and Excluir asks for the confirmation queued below.
    w->Carregar(5003, QStringLiteral("3"), 1);
    EXPECT_EQ(w->GridItens->rowCount(), 1);
    EXPECT_TRUE(w->TBExcluir->isEnabled());
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    EXPECT_TRUE(w->Excluir());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf")), 0);
    w->close();
}

// "&Buscar" through the search dialog; the six totals and the launch hour; the product list
// and a reference typed for the product; a product typed again offers change, delete, cancel.
// The item's description: segment, brand and the packaging's sub-segment; the product's name
// when it has none of them; the same in the panel, the item and the list.
TEST_F(ManifestoNFTest, DescricaoDoProdutoPorSegmentoMarcaESubsegmento)
{
    ExecutarComando(QStringLiteral("insert into seg (segcod, segdes) values (9301, 'FEIJAO') on conflict (segcod) do nothing"));
    ExecutarComando(QStringLiteral("insert into marcas (marcascod, marcasdes) values (9302, 'BOM GRAO') on conflict (marcascod) do nothing"));
    ExecutarComando(QStringLiteral("insert into sseg (ssegcod, ssegdes) values (9303, 'FARDO 10X1') on conflict (ssegcod) do nothing"));
    const QString nome = texto(QStringLiteral("select trim(prodes) from pro where procod = :0"), Feijao);
    struct Caso {
        const char *nome;
        bool classificado;
        QString esperado;
    };
    // The order matters: the first case needs the product unclassified, and nothing in the loop
    // undoes the updates made for the second.
    const Caso casos[] = {{"sem segmento", false, nome}, {"segmento, marca e subsegmento", true, QStringLiteral("FEIJAO BOM GRAO FARDO 10X1")}};
    for (const Caso &c : casos) {
        if (c.classificado) {
            ExecutarComando(QStringLiteral("update pro set prosegcod = 9301, promarcascod = 9302 where procod = :0"), Feijao);
            ExecutarComando(QStringLiteral("update uve set uvessegcod = 9303 where uvecod = :0"), UnidadeFeijao);
        }
        EXPECT_EQ(DescricaoProdutoManifesto(Feijao, UnidadeFeijao), c.esperado) << c.nome;
        TNFManifesto n = nota(5020);
        AdicionarItemManifesto(n, Feijao, UnidadeFeijao, QStringLiteral("1"), QStringLiteral("2"));
        // value(0) gives a default item when the list is empty, so a failed add shows up as a
        // wrong description and not as an access out of range.
        EXPECT_EQ(n.itens.value(0).descricao, c.esperado) << c.nome;
        const auto q = AbrirConsulta(SqlListaProdutosManifesto(), QString::number(Feijao));
        EXPECT_EQ(q->texto(QStringLiteral("Descrição")).trimmed(), c.esperado) << c.nome;
        auto *w = new TFormNFMF;
        w->show();
        w->Novo();
        w->EditProduto->setText(QString::number(Feijao));
        // Called directly in place of moving the focus. Besides the description it fills in the
        // packaging, which was never typed.
        w->SairProduto();
        EXPECT_EQ(w->EditProdutoDes->text(), c.esperado) << c.nome;
        EXPECT_EQ(w->EditEmbalagem->text(), QString::number(UnidadeFeijao)) << c.nome;
        w->EditProduto->clear();
        w->SairProduto();
        // The note begun by Novo was not saved, so an answer is queued before the window closes.
        RespondedorDialogos::instancia().responder(QStringLiteral("Não"));
        w->close();
    }
}

TEST_F(ManifestoNFTest, BuscaTotaisListaReferenciaEProdutoRepetido)
{
    ExecutarComando(QStringLiteral("update pro set proref = 'FEIJ-01' where procod = :0"), Feijao);
    auto *w = new TFormNFMF;
    w->show();
    w->Novo();
    w->EditNumero->setText(QStringLiteral("5010"));
    auto &r = RespondedorDialogos::instancia();
    // a reference typed
    w->EditProduto->setText(QStringLiteral("FEIJ-01"));
    // Text that is not a product code is looked up as a reference, and the edit then shows the
    // code in its place.
    w->SairProduto();
    EXPECT_EQ(w->EditProduto->text(), QString::number(Feijao));
    EXPECT_FALSE(w->EditProdutoDes->text().isEmpty());
    w->EditQtde->setText(QStringLiteral("10"));
    w->EditValorUnit->setText(QStringLiteral("3,50"));
    ASSERT_TRUE(w->AdicionarItem());
    // the list: the product and packaging chosen
    r.limpar();
    // Two answers are queued in the order their dialogs appear: first the choice in the product
    // list, then the button for the repeated product.
    r.responderCom(EscolherNaLista(QString::number(Feijao), 0));
    r.responder(QStringLiteral("Cancelar"));   // already an item: cancel clears the panel
    w->BotaoListaProduto->click();
    // Every recorded text is searched, so the question need not belong to the last dialog.
    EXPECT_TRUE(r.textos().join(u'|').contains(QStringLiteral("Registro já existente. O que deseja fazer?"))) << r.textos().join(u'|').toStdString();
    EXPECT_TRUE(w->EditProduto->text().isEmpty());
    // typed again: change loads the row, delete takes it out
    r.limpar();
    r.responder(QStringLiteral("Alterar"));
    w->EditProduto->setText(QString::number(Feijao));
    w->SairProduto();
    EXPECT_EQ(w->EditQtde->text(), QStringLiteral("10"));
    EXPECT_EQ(w->EditValorUnit->text(), QStringLiteral("3.50"));
    w->EditProduto->clear();
    w->SairProduto();
    r.limpar();
    // Deleting takes two answers: the action itself, then its confirmation.
    r.responder(QStringLiteral("Excluir"));
    r.responder(QStringLiteral("Sim"));
    w->EditProduto->setText(QString::number(Feijao));
    w->SairProduto();
    EXPECT_EQ(w->GridItens->rowCount(), 0);
    // The row is gone, so the product no longer counts as repeated and no answer is queued for it.
    w->EditProduto->setText(QString::number(Feijao));
    w->SairProduto();
    w->EditQtde->setText(QStringLiteral("10"));
    w->EditValorUnit->setText(QStringLiteral("3,50"));
    ASSERT_TRUE(w->AdicionarItem());
    ASSERT_TRUE(w->Gravar());
    // The test enters nothing for these six totals, so each label must show zero; the object name
    // tells which one failed.
    for (QLabel *l : {w->LabelFrete, w->LabelSeguro, w->LabelOutrasDespesas, w->LabelIpi, w->LabelBaseSt, w->LabelSt})
        EXPECT_EQ(l->text(), QStringLiteral("0,00")) << l->objectName().toStdString();

    // found again through the search dialog
    auto *outra = new TFormNFMF;
    // A second window has none of the first one's state, so what it shows must have been read from
    // the database.
    outra->show();
    r.limpar();
    r.responderCom(EscolherNaLista(QStringLiteral("5010"), 0));
    outra->TBBuscar->click();
    EXPECT_EQ(outra->Nota().numero, 5010);
    EXPECT_EQ(outra->GridItens->rowCount(), 1);
    // The hour itself varies from run to run, so only its length is checked: HH:mm:ss has 8
    // characters.
    EXPECT_EQ(outra->EditHoraLancamento->text().size(), 8);
    EXPECT_EQ(outra->EditLancamento->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    outra->close();
    w->close();
}

} // namespace
