// The production entry of the demo's open order of 10 cakes (12 per composition, 0,5 kg of
// flour each, controlled by lots): partial entries, completion with a loss and revaluation,
// the checks, atomicity when a lot movement fails, the reversal moving the stock back, and two
// stations entering the same order.
#include "ProducaoTeste.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "production/entry/EntradaProducao.h"

namespace {

// Each test starts from the open order already loaded in e. That object is a picture of the order
// at loading time: after a successful save it is out of date, and a further entry has to call
// Abrir() again.
class EntradaProducaoTest : public ProducaoTeste {
protected:
    void SetUp() override
    {
        ProducaoTeste::SetUp();
        ordem = OrdemAberta();
        // These assertions stop SetUp early, because the helpers below write to itens[0] without
        // checking that it exists.
        ASSERT_GT(ordem, 0);
        e = EntradaProducao::Abrir(ordem, Empresa);
        ASSERT_EQ(e.itens.size(), 1);
    }
    // compositions produced now, the total loss and the lots (code index, compositions)
    void Digitar(TEntradaProducao &x, const char *qtde, const char *perda, const QList<QPair<int, const char *>> &lotes)
    {
        // Quantity and loss are replaced, but lots are merged into those already in the entry: an
        // empty list leaves earlier lots in place, and naming the same lot again does not add to
        // it.
        x.itens[0].qtde = D(qtde);
        x.itens[0].opiqtdeperda = D(perda);
        for (const auto &l : lotes) EntradaProducao::IncluirLote(x, x.itens[0], Lote(l.first), D(l.second));
    }
    QString Recusa(TEntradaProducao &x)
    {
        // This really saves. An empty result means the entry was written; otherwise the text is
        // the refusal. Exceptions other than Excecao pass through and fail the test.
        try {
            EntradaProducao::Gravar(x);
        } catch (const Excecao &ex) {
            return ex.mensagem();
        }
        return {};
    }
    int ordem = 0;
    TEntradaProducao e;
};

TEST_F(EntradaProducaoTest, EntradasParciaisCompletamERevalorizam)
{
    // Balances are read before the entry and later compared by difference, so the test does not
    // depend on the demo's starting stock.
    const Decimal bolos = Estoque(Bolo), farinha = Estoque(Farinha), reservada = Estoque(Farinha, "estqtderes");
    // The sum with coalesce gives 0 when the lot has no balance row yet. After the entry the row
    // must exist, so the later check reads it directly.
    const Decimal lote0 = Numero(QStringLiteral("select coalesce(sum(estloteqtde), 0) from estlote where estloteprocod = 99801 and estlotelotecod = :0"), Lote(0));
    EXPECT_EQ(e.itens[0].restante(), Decimal(10));
    Digitar(e, "4", "0", {{0, "4"}});
    // The text after << is evaluated only when the expectation fails, so a passing check saves the
    // entry once, not twice.
    EXPECT_TRUE(Recusa(e).isEmpty()) << Recusa(e).toStdString();
    // 4 compositions of 12 cakes give 48, and 4 x 0,5 kg of flour give 2 kg, taken from both the
    // stock and the reservation. Lots are typed in compositions too but stocked in cakes, hence
    // the same 48 below.
    EXPECT_EQ(Estoque(Bolo), bolos + Decimal(48));
    EXPECT_EQ(Estoque(Farinha), farinha - Decimal(2));
    EXPECT_EQ(Estoque(Farinha, "estqtderes"), reservada - Decimal(2));
    EXPECT_EQ(Numero(QStringLiteral("select estloteqtde from estlote where estloteprocod = 99801 and estlotelotecod = :0"), Lote(0)), lote0 + Decimal(48));
    // With 6 of the 10 compositions still to produce, the order stays open.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select opsta from op where opcod = :0"), ordem)), QStringLiteral("AA"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvdoccod = :0 and estmvhistorico = 'LANCAMENTO ENTRADA DE PRODUCAO - Saida de Materia Prima'"),
                     ordem),
              3);
    // The comparison "is distinct from" also counts rows where the flag is null, which a plain <>
    // would skip.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvprocod = 99802 and estmvbloqest is distinct from 'N'")), 0);

    TEntradaProducao s = EntradaProducao::Abrir(ordem, Empresa);
    EXPECT_EQ(s.itens[0].restante(), Decimal(6));
    // lowering the loss is refused; the lots must add up to the quantity
    const Decimal custoReal = s.itens[0].opicustoreal, custo = s.itens[0].custo;
    // Lots add up to 4 against 5 produced, so the save is refused. The lost composition is not
    // part of that sum.
    Digitar(s, "5", "1", {{0, "4"}});
    EXPECT_TRUE(Recusa(s).startsWith(QStringLiteral("A quantidade atendida informada no produto \né diferente da quantidade atendida informada nos lotes."))) << Recusa(s).toStdString();
    // Lot 0 is stated again as 4 and lot 1 brings the missing 1, making 5. The total works because
    // a repeated lot does not accumulate.
    Digitar(s, "5", "1", {{0, "4"}, {1, "1"}});
    // Read just before the save, since the average cost is worked out from the stock and price
    // that the entry finds.
    const Decimal estoqueAntes = Estoque(Bolo), compraAntes = Estoque(Bolo, "estcustocompra");
    EXPECT_TRUE(Recusa(s).isEmpty());
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select opsta from op where opcod = :0"), ordem)), QStringLiteral("PD"));
    // 5 compositions bring in 5 x 12 = 60 cakes. The lost one adds no cakes but still uses its
    // flour and releases its reservation.
    EXPECT_EQ(Estoque(Bolo), estoqueAntes + Decimal(60));
    EXPECT_EQ(Estoque(Farinha), farinha - Decimal(5));                // 4 + 5 produced + 1 lost
    EXPECT_EQ(Estoque(Farinha, "estqtderes"), reservada - Decimal(5));
    // revalued with P = 9 compositions, per cake: a composition's cost over its 12 cakes
    const Decimal acabados = s.itens[0].opiproacabqtde;
    EXPECT_EQ(acabados, Decimal(12));
    // The cost of all 10 compositions is carried by the 9 good ones. With a composition cost of
    // 10,80 this would be 10,80 x 10 / (9 x 12) = 1,00 per cake, kept to 4 decimals.
    EXPECT_EQ(Estoque(Bolo, "estcustoreal"), (custoReal * Decimal(10) / (Decimal(9) * acabados)).arredondado(4));
    // This cost is already per cake, so it is raised by 10/9 for the loss without dividing by 12.
    const Decimal x = (custo * Decimal(10) / Decimal(9)).arredondado(4);
    EXPECT_EQ(Estoque(Bolo, "estvlnfultentr"), x);
    // The average weighs the new cost by the whole order, 10 x 12 = 120 cakes, whereas the last
    // entry quantity below is just this entry's 60.
    EXPECT_EQ(Estoque(Bolo, "estcustocompramedio"), EntradaProducao::CustoMedio(estoqueAntes, compraAntes, x, Decimal(10) * acabados));
    EXPECT_EQ(Estoque(Bolo, "estqtdeultentr"), Decimal(5) * acabados);
    // One history row for each of the two saved entries; the refused attempt left none.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from opmv where opmvopcod = :0"), ordem), 2);
    // The order's lot row accumulates in compositions, 4 from the first entry and 4 from the
    // second, not in cakes.
    EXPECT_EQ(Numero(QStringLiteral("select opiloteqtde from opilote where opiloteopcod = :0 and opilotelotecod = :1"), QVariantList{ordem, Lote(0)}), Decimal(8));
}

// An order of two items whose second item's product is a material of the first, and a material
// both share, entered with compositions produced and lost: the movements come in the order of
// the items, each item's product in before its materials out (produced, then lost), so each
// movement finds the stock the ones before it left; the history and totals of each item, and
// the materials' reservation as the open order leaves it.
TEST_F(EntradaProducaoTest, DoisItensMovimentamNaOrdemDosItens)
{
    constexpr int A = 99861, B = 99862, M = 99863, O = 99860;
    Produto(A, "BOLO A", "0", "1", "1");
    Produto(B, "RECHEIO B", "100", "1", "1");
    Produto(M, "MATERIAL M", "100", "1", "1");
    ExecutarComando(QStringLiteral("insert into op (opcod, opempparcod, opsta) values (:0, :1, 'AA')"), {O, Empresa});
    ExecutarComando(QStringLiteral("insert into opi (opiopcod, opiprocod, opiqtde, opiproacabqtde) values (:0, :1, 10, 1), (:2, :3, 10, 2)"), {O, A, O, B});
    // Per composition, A takes 1 of B and 2 of M, and B takes 3 of M. Finished units per
    // composition are 1 for A and 2 for B.
    ExecutarComando(QStringLiteral("insert into opimp (opimpopiopcod, opimpopiprocod, opimpprocod, opimpqtde) "
                                   "values (:0, :1, :2, 1), (:3, :4, :5, 2), (:6, :7, :8, 3)"),
                    {O, A, B, O, A, M, O, B, M});
    TEntradaProducao x = EntradaProducao::Abrir(O, Empresa);
    ASSERT_EQ(x.itens.size(), 2);
    ASSERT_EQ(x.itens[0].procod, A);
    // A has 2 produced and 1 lost, B has 3 produced and none lost.
    x.itens[0].qtde = D("2");
    x.itens[0].opiqtdeperda = D("1");
    x.itens[1].qtde = D("3");
    EXPECT_TRUE(Recusa(x).isEmpty()) << Recusa(x).toStdString();
    // Fields are product, direction, quantity, stock found and flag. A enters 2; its materials
    // leave as B 2 and M 4, then for the loss B 1 and M 2. B then enters 3 x 2 = 6 on a stock of
    // 97, and M leaves 3 x 3 = 9 on 94. Another sequence would change the stock found.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(concat_ws(';', estmvprocod, estmvnatcod, estmvqtde::int, estmvestqtde::int, "
                                                        "coalesce(estmvbloqest, '-')), '|' order by estmvcod) from estmv where estmvdoccod = :0"),
                                         O)),
              QStringLiteral("99861;E;2;0;N|99862;S;2;100;N|99863;S;4;100;N|99862;S;1;98;N|99863;S;2;96;N|99862;E;6;97;N|99863;S;9;94;N"));
    // B ends at 100 - 3 + 6 = 103 and M at 100 - 6 - 9 = 85. Both items have 7 compositions left,
    // so the reservation is 7 x 1 = 7 for B and 7 x 2 + 7 x 3 = 35 for M.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(estprocod || '=' || estqtde::int || '/' || estqtderes::int, ',' order by estprocod) "
                                                        "from est where estempparcod = :0 and estprocod in (:1, :2, :3)"),
                                         QVariantList{Empresa, A, B, M})),
              QStringLiteral("99861=2/0,99862=103/7,99863=85/35"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(concat_ws(';', opiprocod, opiqtdeate::int, opiqtdeperda::int), '|' order by opiprocod) "
                                                        "from opi where opiopcod = :0"),
                                         O)),
              QStringLiteral("99861;2;1|99862;3;0"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(concat_ws(';', opmvprocod, opmvqtde::int, opmvqtdeperda::int), '|' order by opmvcod) "
                                                        "from opmv where opmvopcod = :0"),
                                         O)),
              QStringLiteral("99861;2;1|99862;3;0"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select opsta from op where opcod = :0"), O)), QStringLiteral("AA"));
}

TEST_F(EntradaProducaoTest, VerificacoesDaGravacao)
{
    // One more than the 10 remaining; the lots agree with the quantity, so the limit is what
    // refuses it.
    Digitar(e, "11", "0", {{0, "11"}});
    EXPECT_EQ(Recusa(e), QStringLiteral("A Quantidade Produzida deve ser menor ou igual a Quantidade Disponível: BOLO CASEIRO DE FUBA 500G - UNIDADE!"));
    // The lot typed above is still in the entry, yet the message is about the quantity: the sign
    // is checked before the lots are compared.
    Digitar(e, "-1", "0", {});
    EXPECT_EQ(Recusa(e), QStringLiteral("A quantidade deve ser maior que zero!"));
    // A fresh load drops the lot of 11 left by the refused attempts.
    e = EntradaProducao::Abrir(ordem, Empresa);
    Digitar(e, "2", "2", {{0, "2"}});
    EXPECT_TRUE(Recusa(e).isEmpty());
    TEntradaProducao s = EntradaProducao::Abrir(ordem, Empresa);
    // The loss is a running total, not an increment: 1 is below the 2 already recorded and would
    // lower it.
    Digitar(s, "0", "1", {});
    EXPECT_EQ(Recusa(s), QStringLiteral("Não é permitido diminuir a quantidade perda.\nProduto: BOLO CASEIRO DE FUBA 500G\nQtde. Perda Anterior : 2,00\n"
                                        "Qtde. Perda Informada: 1,00\n"));
    // loss that overruns the remaining
    Digitar(s, "3", "6", {{0, "3"}});
    EXPECT_TRUE(Recusa(s).startsWith(QStringLiteral("A Quantidade Produzida deve ser menor ou igual")));
    // 24 finished units at 12 per composition are 2 compositions. Unreadable text with a zero
    // divisor gives 0 instead of an exception.
    EXPECT_EQ(EntradaProducao::CalcularQuantidade(QStringLiteral("24"), Decimal(12)), Decimal(2));
    EXPECT_EQ(EntradaProducao::CalcularQuantidade(QStringLiteral("abc"), Decimal(0)), Decimal(0));
}

TEST_F(EntradaProducaoTest, FalhaNoLoteNaoDeixaNadaDaEntrada)
{
    // PostgreSQL does not look for functions in the temporary schema by bare name, so pg_temp has
    // to be written both here and in the trigger.
    ExecutarComando(QStringLiteral("create function pg_temp.f_falha() returns trigger language plpgsql as $$ begin raise exception 'lote indisponivel'; end $$"));
    ExecutarComando(QStringLiteral("create trigger t_falha before insert on estlotemv for each row execute function pg_temp.f_falha()"));
    const Decimal bolos = Estoque(Bolo), farinha = Estoque(Farinha), reservada = Estoque(Farinha, "estqtderes");
    const int movimentos = Contar(QStringLiteral("select count(*) from estmv"));
    Digitar(e, "4", "1", {{0, "4"}});
    // The database's own error text must reach the caller. The checks that follow then compare
    // stock, reservation, movements, history and order totals with their values before the
    // attempt.
    EXPECT_TRUE(Recusa(e).contains(QStringLiteral("lote indisponivel")));
    EXPECT_EQ(Estoque(Bolo), bolos);
    EXPECT_EQ(Estoque(Farinha), farinha);
    EXPECT_EQ(Estoque(Farinha, "estqtderes"), reservada);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv")), movimentos);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from opmv where opmvopcod = :0"), ordem), 0);
    EXPECT_EQ(Numero(QStringLiteral("select opiqtdeate + opiqtdeperda from opi where opiopcod = :0"), ordem), Decimal(0));
    // The trigger sits on a permanent table, so it must go before the retry below, which saves the
    // same entry object without typing it again.
    ExecutarComando(QStringLiteral("drop trigger t_falha on estlotemv"));
    // the caches stay for a new attempt
    EXPECT_TRUE(Recusa(e).isEmpty());
}

TEST_F(EntradaProducaoTest, EstornoDevolveOEstoque)
{
    const Decimal bolos = Estoque(Bolo), farinha = Estoque(Farinha), reservada = Estoque(Farinha, "estqtderes");
    const auto lote = [this] {
        return Numero(QStringLiteral("select coalesce(sum(estloteqtde), 0) from estlote where estloteprocod = 99801 and estlotelotecod = :0"), Lote(0));
    };
    const Decimal lote0 = lote();
    // 9 produced and 1 lost complete the order in a single entry, so the reversal has a closed
    // order to reopen.
    Digitar(e, "9", "1", {{0, "9"}});
    ASSERT_TRUE(Recusa(e).isEmpty());
    ASSERT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select opsta from op where opcod = :0"), ordem)), QStringLiteral("PD"));
    // the product's stock no longer covers the entry: refused, nothing changes
    ExecutarComando(QStringLiteral("update est set estqtde = estqtde - 100 where estprocod = 99801 and estempparcod = 1"));
    // The entry brought in 9 x 12 = 108 cakes; with 100 taken away just 8 of them are left above
    // the initial stock, while the reversal needs all 108.
    try {
        EntradaProducao::Estornar(ordem, Empresa);
        ADD_FAILURE() << "estornou";
    } catch (const Excecao &ex) {
        EXPECT_TRUE(ex.mensagem().startsWith(QStringLiteral("Estoque insuficiente para estornar a entrada de produção."))) << ex.mensagem().toStdString();
    }
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select opsta from op where opcod = :0"), ordem)), QStringLiteral("PD"));
    // Puts the 100 cakes back so the reversal can go through and the final balances can be
    // compared with the ones read at the start.
    ExecutarComando(QStringLiteral("update est set estqtde = estqtde + 100 where estprocod = 99801 and estempparcod = 1"));
    EntradaProducao::Estornar(ordem, Empresa);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select opsta || '|' || opacao from op where opcod = :0"), ordem)),
              QStringLiteral("AA|") + kAcaoEstornoProducao);
    // The reversal clears the loss along with the quantity produced, and returns the flour of all
    // 10 compositions, 5 kg, including the lost one.
    EXPECT_EQ(Numero(QStringLiteral("select opiqtdeate + opiqtdeperda from opi where opiopcod = :0"), ordem), Decimal(0));
    EXPECT_EQ(Estoque(Bolo), bolos);
    EXPECT_EQ(Estoque(Farinha), farinha);
    EXPECT_EQ(Estoque(Farinha, "estqtderes"), reservada);
    EXPECT_EQ(lote(), lote0);
    EXPECT_EQ(Numero(QStringLiteral("select sum(opiloteqtde) from opilote where opiloteopcod = :0"), ordem), Decimal(0));
    // A reversed order has nothing left to undo; a second reversal must be refused, or it would
    // move the stock twice.
    try {
        EntradaProducao::Estornar(ordem, Empresa);
        ADD_FAILURE() << "estornou duas vezes";
    } catch (const Excecao &ex) {
        EXPECT_EQ(ex.mensagem(), kOrdemJaEstornada);
    }
    // the next entry starts from zero
    EXPECT_EQ(EntradaProducao::Abrir(ordem, Empresa).itens[0].restante(), Decimal(10));
}

TEST_F(EntradaProducaoTest, DuasEstacoesNaMesmaOrdem)
{
    // Loaded before the other station writes, so it still believes nothing was produced.
    TEntradaProducao outra = EntradaProducao::Abrir(ordem, Empresa);
    // the other station enters first, on its own connection, under the order's row lock
    auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao2"));
    // The four statements run on one connection and form one transaction. The commit has to come
    // before this station saves, since until then the change is invisible here and the order's row
    // stays locked.
    for (const char *sql : {"begin", "select opsta from op where opcod = %1 for update",
                            "update opi set opiqtdeate = opiqtdeate + 3 where opiopcod = %1", "commit"}) {
        TConsulta q(QString::fromLatin1(sql).arg(ordem), conexao.get());
        q.executar();
    }
    const Decimal bolos = Estoque(Bolo);
    const int movimentos = Contar(QStringLiteral("select count(*) from estmv"));
    // 4 compositions would still fit in the 7 left after the other station's 3, so the refusal
    // comes from the outdated load and not from the quantity.
    Digitar(outra, "4", "0", {{0, "4"}});
    EXPECT_EQ(Recusa(outra), kOrdemAlteradaOutroUsuario);
    EXPECT_EQ(Estoque(Bolo), bolos);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv")), movimentos);
    EXPECT_EQ(Numero(QStringLiteral("select opiqtdeate from opi where opiopcod = :0"), ordem), Decimal(3));
    // two entries loaded together here: the first commits, the second is refused
    TEntradaProducao a = EntradaProducao::Abrir(ordem, Empresa), b = EntradaProducao::Abrir(ordem, Empresa);
    // Both copies were loaded with 3 produced. Saving the first makes it 4, so the second no
    // longer matches the order, although its 1 would fit in the 6 remaining.
    Digitar(a, "1", "0", {{0, "1"}});
    Digitar(b, "1", "0", {{0, "1"}});
    EXPECT_TRUE(Recusa(a).isEmpty());
    EXPECT_EQ(Recusa(b), kOrdemAlteradaOutroUsuario);
    EXPECT_EQ(Numero(QStringLiteral("select opiqtdeate from opi where opiopcod = :0"), ordem), Decimal(4));
}

} // namespace
