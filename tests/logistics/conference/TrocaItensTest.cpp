// The swap of items of a mapped loading: a substitute already in the order adds to its item,
// another becomes a new item priced like the replaced one; stock reserved as written; one
// "TROCADO" history row per order; quantities checked against the stock figure.
#include "logistics/CarregamentoTeste.h"

#include "logistics/conference/TrocaItens.h"

namespace {

// Swaps items of a loading through GravarTrocaItens and reads back the order's items, the reserved
// stock, the order's value and its status history. SetUp creates one order with products 35700 and
// 35710 and leaves 35720 out of it, so the same call can show both outcomes: adding to an existing
// item and creating a new one. The helper linha builds a line that replaces 35700, while itens and
// reservado give the results in a form that is easy to compare. The second test covers the
// quantity rule, alone and inside the save.
class TrocaItensTest : public CarregamentoTeste {
protected:
    void SetUp() override
    {
        CarregamentoTeste::SetUp();
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes) values (35700, 'PRODUTO 35700'), (35710, 'PRODUTO 35710'), (35720, 'PRODUTO 35720') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvecod, uvessegcod, uvemult) values (35700, 35701, 35701, 1), "
                                       "(35710, 35711, 35711, 6), (35720, 35721, 35721, 12) on conflict do nothing"));
        // Stock is kept in base units, not packages. The 6 reserved for 35710 match the order's
        // single package of 6.
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estqtderes) values (:0, 35700, 100, 0), "
                                       "(:1, 35710, 60, 6), (:2, 35720, 120, 0) on conflict do nothing"),
                        QVariantList{Empresa1, Empresa1, Empresa1});
        carregamento = InserirCarregamento(Empresa1, QStringLiteral("MP"));
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcarcod, pvsta) values (35701, :0, :1, 'MP')"),
                        QVariantList{Empresa1, carregamento});
        ExecutarComando(QStringLiteral(
            "insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviuvemult, pviqtde, pviqtdeate, pviqtdeatecar, pvivlven, pvivvate) "
            "values (35701, :0, 1, 35700, 35701, 1, 10, 10, 10, 3.5, 3.5), (35701, :1, 2, 35710, 35711, 6, 1, 1, 1, 20, 20)"),
            QVariantList{Empresa1, Empresa1});
        // This history row starts an hour back and has no end, so it sorts before the row a swap
        // adds and leaves the swap an open row to close.
        ExecutarComando(QStringLiteral("insert into pvs (pvspvempparcod, pvspvcod, pvspvsta, pvsdhi) values (:0, 35701, 'MP', localtimestamp - interval '1 hour')"),
                        Empresa1);
    }
    TLinhaTroca linha(int produto, int embalagem, int mult, int qtde) const
    {
        // The number 35701 appears twice with different roles: first as the order, last as the
        // packaging of the replaced product 35700.
        return TLinhaTroca{35701, produto, embalagem, QStringLiteral("UN"), Decimal(mult), Decimal(qtde), 35700, 35701};
    }
    static QString itens()
    {
        // Each item reads product:ordered/loaded/price/pviprocodst. The last part is the product
        // that was replaced, or 0 when the item did not come from a swap.
        return ValorTexto(SelecionarValor(QStringLiteral(
            "select string_agg(pviprocod || ':' || pviqtde::int || '/' || pviqtdeatecar::int || '/' || pvivlven::numeric(9,2) "
            "|| '/' || coalesce(pviprocodst, 0), ' ' order by pviseq) from pvi where pvipvcod = 35701")));
    }
    static int reservado(int produto)
    {
        return ValorInteiro(SelecionarValor(QStringLiteral("select estqtderes::int from est where estprocod = :0"), produto));
    }
    int carregamento = 0;
};

TEST_F(TrocaItensTest, SubstitutoSomaNoItemOuViraItemNovo)
{
    EXPECT_EQ(EstoqueDisponivelTroca(Empresa1, 35710, 35711), Decimal(9));   // (60 - 6) / 6
    // The first line meets an item already in the order: 1 + 2 = 3, at that item's own price of
    // 20. The second has none, so a new item of 3 appears at 3.50, the price of 35700. The
    // quantity of 35700 itself stays at 10.
    ASSERT_EQ(GravarTrocaItens(Empresa1, carregamento, {linha(35710, 35711, 6, 2), linha(35720, 35721, 12, 3)}), QString());
    EXPECT_EQ(itens(), QStringLiteral("35700:10/10/3.50/0 35710:3/3/20.00/0 35720:3/3/3.50/35700"));
    // Two packages of 6 units add 12 to the 6 already reserved.
    EXPECT_EQ(reservado(35710), 6 + 12);
    // Three packages of 12 units, from a reserve of 0.
    EXPECT_EQ(reservado(35720), 36);
    // the order's separated value: 10 x 3,50 + 3 x 20 + 3 x 3,50
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvvtatecar from pv where pvcod = 35701"))), Decimal::deTexto(u"105.5"));
    // a second swap of the same order: still one "TROCADO" row, the earlier one closed
    ASSERT_EQ(GravarTrocaItens(Empresa1, carregamento, {linha(35720, 35721, 12, 1)}), QString());
    // The last part of each entry is true while the row is open. The coalesce is needed because
    // joining a null pvsobs would make the whole entry null, and string_agg would skip it.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral(
                  "select string_agg(pvspvsta || ':' || coalesce(pvsobs, '') || ':' || (pvsdhf is null), ' ' order by pvsdhi) "
                  "from pvs where pvspvcod = 35701"))),
              QStringLiteral("MP::false MP:TROCADO:true"));
    // A swap leaves the order's status as it was.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = 35701"))), QStringLiteral("MP"));
}

TEST_F(TrocaItensTest, QuantidadeConferidaComOEstoque)
{
    struct Caso {
        const char *quantidade;
        const char *mensagem;
    };
    // All four are checked against 9 available: 10 is too many, while 9 takes exactly what is
    // there and passes with an empty message.
    const Caso casos[] = {
        {"10", "Essa quantidade é maior que a quantidade disponivel."},
        {"0", "A quantidade deve ser maior que zero!"},
        {"2.5", "A quantidade deve ser um número inteiro!"},
        {"9", ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ValidarQuantidadeTroca(Decimal::deTexto(QString::fromLatin1(c.quantidade)), Decimal(9)), QString::fromUtf8(c.mensagem))
            << c.quantidade;
    // the save refuses a fractional line too, writing nothing
    TLinhaTroca fracionada = linha(35720, 35721, 12, 0);
    fracionada.Quantidade = Decimal::deTexto(u"2.5");
    // The valid line goes first. Had it been written before the refusal, 35710 would show 2/2
    // below and 12 units reserved.
    EXPECT_EQ(GravarTrocaItens(Empresa1, carregamento, {linha(35710, 35711, 6, 1), fracionada}),
              QStringLiteral("A quantidade deve ser um número inteiro!"));
    EXPECT_EQ(itens(), QStringLiteral("35700:10/10/3.50/0 35710:1/1/20.00/0"));
    EXPECT_EQ(reservado(35710), 6);
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from pvs where pvsobs = 'TROCADO'"))), 0);
}

} // namespace
