// Production orders typed by hand: 10 compositions of the cake freeze the composition's costs
// and cost items, reserve 5 kg of flour and tell the other users with a right on the entry;
// a second item short of a material is refused with what is left; bad quantities; a produced
// order cannot change; printing marks the order; a reprocessing material keeps its unit cost
// through re-saves; a change that removes an item frees its materials.
#include "ProducaoTeste.h"

#include "framework/core/Excecao.h"
#include "production/orders/ServicoOrdemProducao.h"
#include "support/DireitosTeste.h"

namespace {

// Builds production orders in memory with TEdicaoOrdemProducao, saves them, and reads the op, opi,
// opimp, opiicp and est rows back with SQL to see what was written. Item validates an item before
// handing it to GravarItem, so a refusal shows up where it happens; Novo opens a new order and
// Alterar reopens a saved one before the next Gravar. Stock reservations are compared with a value
// read earlier in the same test, because the demo data already holds reservations of its own.
class OrdemProducaoTest : public ProducaoTeste {
protected:
    // The item of `compositions` of a product with its composition's materials.
    TItemOP Item(TEdicaoOrdemProducao &ed, int produto, const char *composicoes, const char *acabado = "12")
    {
        // Here qtde counts compositions and proacabqtde is the finished quantity of one
        // composition, not of the whole order: 10 compositions with the default 12 are still read
        // back as 12 in opiproacabqtde.
        TItemOP i;
        i.procod = produto;
        i.qtde = D(composicoes);
        i.proacabqtde = D(acabado);
        i.materias = TDMOP::MateriasProduto(produto, Empresa);
        // The quantity goes in as text, as it was typed, and an empty answer means accepted.
        // EXPECT is used because ASSERT cannot return from a function with a result; the item is
        // therefore returned even when refused.
        const QString recusa = ed.ValidarItem(produto, i.proacabqtde, QString::fromLatin1(composicoes), i.materias);
        EXPECT_TRUE(recusa.isEmpty()) << recusa.toStdString();
        return i;
    }
};

TEST_F(OrdemProducaoTest, NovaOrdemCongelaCustosReservaEAvisa)
{
    // Read before the save, since the demo's open order already reserves flour and the check below
    // is on the difference.
    const Decimal reservada = Estoque(Farinha, "estqtderes");
    DarDireitos(QStringLiteral("zorvane"), QStringLiteral("formnfep"), true, true, true);
    DarDireitos(QStringLiteral("demo"), QStringLiteral("formnfep"), true, true, true);   // the author is not told
    TEdicaoOrdemProducao ed;
    ed.Novo(Empresa);
    ed.GravarItem(Item(ed, Bolo, "10"));
    ed.ordem.opobs = QStringLiteral("PARA A FEIRA");
    // Taken after the rights are given and before Gravar, so that the save accounts for the whole
    // difference.
    const int mensagens = Contar(QStringLiteral("select count(*) from mensagem"));
    const int codigo = ed.Gravar();
    // Every query on the saved order below depends on this code, so the test stops here without
    // it.
    ASSERT_GT(codigo, 0);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select opsta || '|' || opacao from op where opcod = :0"), codigo)),
              QStringLiteral("AA|TELA DE ORDEM DE PRODUÇÃO - INSERÇÃO DE ORDEM"));
    EXPECT_EQ(Numero(QStringLiteral("select opiproacabqtde from opi where opiopcod = :0"), codigo), Decimal(12));
    // costs of one composition: materials at order time plus the cost items
    EXPECT_EQ(Numero(QStringLiteral("select opimpcustocompra from opimp where opimpopiopcod = :0 and opimpprocod = 99802"), codigo), D("1.60"));
    EXPECT_EQ(Numero(QStringLiteral("select opicustoreal from opi where opiopcod = :0"), codigo), D("7.06"));
    // The purchase cost adds up to 7.30 against the real cost of 7.06, so a swap of the two
    // columns would be noticed.
    EXPECT_EQ(Numero(QStringLiteral("select opicustocompra from opi where opiopcod = :0"), codigo), D("1.60") + D("0.82") + D("0.38") + D("4.50"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from opiicp where opiicpopiopcod = :0"), codigo), 2);
    // 10 compositions at 0.5 kg each make the 5 kg.
    EXPECT_EQ(Estoque(Farinha, "estqtderes"), reservada + Decimal(5));
    // one message, to the other user with the right
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from mensagem")), mensagens + 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from mens_para join mensagem on mens_cod = menspara_mens_cod where mens_assunto = 'Ordem de Produção'")), 1);
    // Contar serves here to read one integer: the 2 is the recipient of the newest message, not a
    // number of rows.
    EXPECT_EQ(Contar(QStringLiteral("select menspara_para from mens_para order by menspara_mens_cod desc limit 1")), 2);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select mens_texto2 || '|' || mens_texto3 from mensagem order by mens_cod desc limit 1"))),
              QStringLiteral("Aguardando a impressão do mapa de separação:Ordem Numero %1|\"PARA A FEIRA\"").arg(codigo));

    // nobody else with the right: no message
    ExecutarComando(QStringLiteral("delete from priv where privmenuform = 'formnfep' and privusulogin <> 'demo'"));
    TEdicaoOrdemProducao outra;
    outra.Novo(Empresa);
    outra.GravarItem(Item(outra, Bolo, "1"));
    outra.Gravar();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from mensagem")), mensagens + 1);
}

TEST_F(OrdemProducaoTest, SegundoItemSemMateriaSuficienteERecusado)
{
    Produto(99910, "INSUMO ESCASSO", "3", "1", "1", "PR", 98);
    Produto(99911, "PRODUTO A", "0", "0", "0");
    Produto(99912, "PRODUTO B", "0", "0", "0");
    Composicao(99911, 99910, "1");
    Composicao(99912, 99910, "1");
    TEdicaoOrdemProducao ed;
    ed.Novo(Empresa);
    // Two compositions use 2 of the 3 in stock. The order is not saved, so the check on the next
    // product has to count what the items held in ed already take.
    ed.GravarItem(Item(ed, 99911, "2", "1"));
    const QList<TMaterialOP> materias = TDMOP::MateriasProduto(99912, Empresa);
    QString campo;
    // 99912 asks for 2 with 1 left. The last argument receives the name of the field that was
    // refused.
    const QString recusa = ed.ValidarItem(99912, Decimal(1), QStringLiteral("2"), materias, &campo);
    EXPECT_EQ(recusa, QStringLiteral("Não existe Matéria-Prima sufuciente para produzir essa quantidade de produto\nMatéria-Prima: INSUMO ESCASSO\n"
                                     " Qtde Disp: 1,000\n Qtde Final:2,000"));
    EXPECT_EQ(campo, QStringLiteral("qtde"));
    EXPECT_EQ(ed.QtdeDisponivel(99912, materias[0]), Decimal(1));
    // Exactly the remaining 1 is accepted: the limit is inclusive.
    EXPECT_TRUE(ed.ValidarItem(99912, Decimal(1), QStringLiteral("1"), materias).isEmpty());
    // the first item changed gives back its own consumption first
    EXPECT_TRUE(ed.ValidarItem(99911, Decimal(1), QStringLiteral("3"), TDMOP::MateriasProduto(99911, Empresa)).isEmpty());
}

TEST_F(OrdemProducaoTest, QuantidadesInvalidas)
{
    TEdicaoOrdemProducao ed;
    ed.Novo(Empresa);
    const QList<TMaterialOP> materias = TDMOP::MateriasProduto(Bolo, Empresa);
    // Each row has one bad value and the others good, so the message can come from that value
    // alone. Text that is not a number and empty text get the same answer as zero.
    const struct {
        int produto;
        const char *acabado, *qtde, *mensagem;
    } casos[] = {
        {0, "12", "1", "Informe o produto."},
        {Bolo, "0", "1", "A quantidade de produto acabado deve ser maior que zero"},
        {Bolo, "12", "0", "A quantidade deve ser maior que zero!"},
        {Bolo, "12", "-1", "A quantidade deve ser maior que zero!"},
        {Bolo, "12", "abc", "A quantidade deve ser maior que zero!"},
        {Bolo, "12", "", "A quantidade deve ser maior que zero!"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ed.ValidarItem(c.produto, D(c.acabado), QString::fromLatin1(c.qtde), materias), QString::fromUtf8(c.mensagem)) << c.qtde;
    // Without an item Gravar throws, unlike ValidarItem, which returns its refusal as text.
    try {
        TEdicaoOrdemProducao vazia;
        vazia.Novo(Empresa);
        vazia.Gravar();
        ADD_FAILURE() << "gravou sem itens";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Uma Ordem de Produção deve ter ao menos um Item lançado."));
    }
}

TEST_F(OrdemProducaoTest, ProduzidaNaoMudaImpressaoMarcaEExclusao)
{
    TEdicaoOrdemProducao ed;
    // The order is loaded straight into ed, as an existing one; Alterar is then the step that
    // refuses it.
    ed.ordem = TDMOP::Abrir(OrdemProduzida(), Empresa);
    try {
        ed.Alterar();
        ADD_FAILURE() << "alterou";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), kOrdemProduzidaNaoAltera);
    }
    EXPECT_THROW(TDMOP::Excluir(OrdemProduzida(), Empresa), Excecao);
    // OrdemAberta searches by status "AA", so the code has to be kept before printing changes it
    // to "SP".
    const int aberta = OrdemAberta();
    TDMOP::MarcarImpressa(aberta, Empresa);
    EXPECT_EQ(TDMOP::Status(aberta, Empresa), QStringLiteral("SP"));
    // Read after printing and before the deletion, to isolate the 5 kg that the deletion gives
    // back for the 10 cakes.
    const Decimal reservada = Estoque(Farinha, "estqtderes");
    TDMOP::Excluir(aberta, Empresa);
    // The deletion keeps the order's row and marks it "EX", which is how the second attempt below
    // can be recognised and refused.
    EXPECT_EQ(TDMOP::Status(aberta, Empresa), QStringLiteral("EX"));
    EXPECT_EQ(Estoque(Farinha, "estqtderes"), reservada - Decimal(5));
    try {
        TDMOP::Excluir(aberta, Empresa);
        ADD_FAILURE() << "excluiu de novo";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), kOrdemExcluidaNaoExclui);
    }
}

TEST_F(OrdemProducaoTest, AlteracaoReprocessoERemocaoDeItem)
{
    Produto(99920, "SOBRA DE MASSA", "0", "2", "0", "PR", 98);
    // The ordinary stock stays at 0; the leftover's 10 are in the reprocessing stock.
    ExecutarComando(QStringLiteral("update est set estqtdereprocesso = 10 where estprocod = 99920"));
    Produto(99921, "PAO DE QUEIJO", "0", "0", "0");
    Composicao(99921, Farinha, "0.3");
    TEdicaoOrdemProducao ed;
    ed.Novo(Empresa);
    TItemOP bolo = Item(ed, Bolo, "2");
    // Filled by hand because the cake's composition does not list it, which "N" in composicao
    // records. It joins the item after Item has validated the cake.
    TMaterialOP sobra;
    sobra.procod = 99920;
    sobra.prodes = QStringLiteral("SOBRA DE MASSA");
    sobra.estdisp = Decimal(10);
    sobra.qtde = D("0.5");
    sobra.custoCompraUnit = Decimal(2);
    sobra.composicao = QStringLiteral("N");
    bolo.materias << sobra;
    ed.GravarItem(bolo);
    ed.GravarItem(Item(ed, 99921, "1", "1"));
    const int codigo = ed.Gravar();
    const auto custoSobra = [codigo] {
        return Numero(QStringLiteral("select opimpcustocompra from opimp where opimpopiopcod = :0 and opimpprocod = 99920"), codigo);
    };
    // 0.5 of the leftover at a unit cost of 2 gives 1 for one composition, although the item has 2
    // compositions.
    EXPECT_EQ(custoSobra(), Decimal(1));
    // saved twice more unchanged: the reprocessing cost stays the cost of one composition
    for (int k = 0; k < 2; ++k) {
        // Were the saved 1 taken for the unit cost on reopening, the next save would write 0.5 x 1
        // = 0.5, and the one after it 0.25. Two rounds show that the value stands still.
        ed.Alterar();
        EXPECT_EQ(ed.MateriasReprocesso(Bolo, TDMOP::MateriasProduto(Bolo, Empresa)).size(), 1);
        ed.Gravar();
        EXPECT_EQ(custoSobra(), Decimal(1)) << k;
    }
    // the change removes the second item: its materials, cost items and reservation go
    const Decimal reservada = Estoque(Farinha, "estqtderes");
    // The reservation above is read before this reopening, so the difference belongs to the
    // removed item.
    ed.Alterar();
    EXPECT_TRUE(ed.ExcluirItem(99921).isEmpty());
    ed.Gravar();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from opi where opiopcod = :0"), codigo), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from opimp where opimpopiopcod = :0 and opimpopiprocod = 99921"), codigo), 0);
    // One composition of 99921 used 0.3 of flour; the cake's own reservation stays.
    EXPECT_EQ(Estoque(Farinha, "estqtderes"), reservada - D("0.3"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select opacao from op where opcod = :0"), codigo)), kAcaoAlteracaoOrdem);
    // a partly produced item cannot leave the order
    ExecutarComando(QStringLiteral("update opi set opiqtdeate = 1 where opiopcod = :0"), codigo);
    // Reopened after the direct update, so that the edit works on the produced quantity just
    // written.
    ed.Alterar();
    EXPECT_EQ(ed.ExcluirItem(Bolo), QStringLiteral("Não é possível excluir esse item pois já teve quantidade produzida.\nQtde. Atendida: 1,00"));
}

} // namespace
