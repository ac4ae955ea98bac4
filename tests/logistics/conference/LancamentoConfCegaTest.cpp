// The blind conference entry: barcodes of the loading read as text, counts accumulated or
// typed and refused above what the orders serve, and the save completing the zero items.
#include "logistics/CarregamentoTeste.h"

#include "framework/core/Excecao.h"
#include "logistics/conference/LancamentoConfCega.h"

namespace {

// Exercises the functions behind the blind conference directly, with no window. SetUp builds a
// loading of two orders whose served quantities set the ceiling for each product. A test creates a
// conference, passes its state to the lookup, add and save functions, and reads the stored counts
// back as one line of text. The accumulate flag chosen at creation decides whether a repeated
// entry adds to the stored count or replaces it. The last test leaves these entry functions aside
// and checks a rule held by the database.
class LancamentoConfCegaTest : public CarregamentoTeste {
protected:
    void SetUp() override
    {
        CarregamentoTeste::SetUp();
        // five products of the loading, one with two packagings sharing a barcode
        ExecutarComando(QStringLiteral(
            "insert into pro (procod, prodes) values (35600, 'ARROZ 5KG'), (35610, 'FEIJAO 1KG'), (35620, 'OLEO 900ML'), "
            "(35630, 'SAL 1KG'), (35640, 'ACUCAR 2KG') on conflict do nothing"));
        // Barcodes are inserted as text: the first keeps a leading zero, and 789140 is shared by
        // both packagings of 35640, which the lookup has to report as two.
        ExecutarComando(QStringLiteral(
            "insert into uve (uveprocod, uvecod, uvedes, uvecodbar) values (35600, 35601, 'FARDO', '0789100'), "
            "(35610, 35611, 'CAIXA', '789110'), (35620, 35621, 'UN', '789120'), (35630, 35631, 'UN', '789130'), "
            "(35640, 35641, 'UN', '789140'), (35640, 35642, 'FARDO', '789140') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod) select :0, p from unnest(array[35600, 35610, 35620, 35630, 35640]) p "
                                       "on conflict do nothing"),
                        Empresa1);
        carregamento = InserirCarregamento(Empresa1, QStringLiteral("MP"));
        // Both orders belong to the same loading, so what a conference by loading may count is the
        // sum over the two.
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcarcod, pvsta) values (35601, :0, :1, 'MP'), (35602, :2, :3, 'MP')"),
                        QVariantList{Empresa1, carregamento, Empresa1, carregamento});
        // Product 35600 appears in both orders, 2 and 1, so its ceiling is 3. The two packagings
        // of 35640 sit in different orders and stay separate items.
        ExecutarComando(QStringLiteral(
            "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate) values "
            "(35601, :0, 35600, 35601, 2, 2), (35602, :1, 35600, 35601, 1, 1), (35601, :2, 35610, 35611, 4, 4), "
            "(35602, :3, 35620, 35621, 6, 6), (35602, :4, 35630, 35631, 1, 1), (35601, :5, 35640, 35641, 1, 1), "
            "(35602, :6, 35640, 35642, 1, 1)"),
            QVariantList{Empresa1, Empresa1, Empresa1, Empresa1, Empresa1, Empresa1, Empresa1});
    }
    // The conference row is created in the database and the struct carries its code; the company
    // and both flags are given twice and must agree, or the functions would work from a state that
    // differs from the stored one.
    TConfCegaAtual conferencia(bool acumula) const
    {
        TConfCegaAtual c;
        c.Empresa = Empresa1;
        c.PorCarregamento = true;
        c.AcumulaQuantidade = acumula;
        c.Codigo = CriarConferenciaCega(Empresa1, true, acumula);
        c.Carregamento = carregamento;
        return c;
    }
    // Lists product/packaging:quantity, sorted by product and packaging, so that the order in
    // which items were entered cannot change the text.
    static QString itens(int cccod)
    {
        return ValorTexto(SelecionarValor(QStringLiteral(
            "select string_agg(cciprocod || '/' || cciuvecod || ':' || cciqtde::int, ' ' order by cciprocod, cciuvecod) "
            "from cci where ccicccod = :0"), cccod));
    }
    int carregamento = 0;
};

TEST_F(LancamentoConfCegaTest, CodigoDeBarrasComoTextoNoCarregamento)
{
    TConfCegaAtual c = conferencia(true);
    // The lookup returns an optional: a value for a barcode of the loading, with the number of
    // packagings that share it, and nothing for an unknown one.
    const auto lido = BuscarProdutoConferencia(c, QStringLiteral("0789100"));
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(lido->Produto, 35600);
    EXPECT_EQ(lido->Embalagem, 35601);
    EXPECT_EQ(lido->Descricao, QStringLiteral("ARROZ 5KG"));
    EXPECT_EQ(lido->Embalagens, 1);
    // the leading zero belongs to the barcode
    EXPECT_FALSE(BuscarProdutoConferencia(c, QStringLiteral("789100")).has_value());
    EXPECT_FALSE(BuscarProdutoConferencia(c, QStringLiteral("123456")).has_value());
    EXPECT_EQ(MensagemProdutoAusenteConferencia(), QStringLiteral("Produto não presente nesse romaneio."));
    // two packagings of one product under one barcode: the window offers the list
    EXPECT_EQ(BuscarProdutoConferencia(c, QStringLiteral("789140"))->Embalagens, 2);
    // no loading chosen yet
    c.Carregamento = 0;
    EXPECT_EQ(ValidarEscolhaConferencia(c), QStringLiteral("É necessário escolher um carregamento."));
    // The same barcode that was found above now finds nothing, because the lookup depends on the
    // chosen loading and not just on the product table.
    EXPECT_FALSE(BuscarProdutoConferencia(c, QStringLiteral("0789100")).has_value());
    EXPECT_EQ(AdicionarItemConferencia(c, 35600, 35601, Decimal(1)), QStringLiteral("Informe o Carregamento da conferência."));
}

TEST_F(LancamentoConfCegaTest, AcumuladoSomaLeiturasAteORequisitado)
{
    const TConfCegaAtual c = conferencia(true);
    // Three readings of one unit add up to 3, which is exactly the 2 + 1 served by the two orders,
    // so reaching the limit is still accepted.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(AdicionarItemConferencia(c, 35600, 35601, Decimal(1)), QString());
    EXPECT_EQ(itens(c.Codigo), QStringLiteral("35600/35601:3"));
    // The fourth reading would make 4 against 3 and is refused; the count is read again afterwards
    // to show that a refusal leaves the stored 3 alone.
    EXPECT_EQ(AdicionarItemConferencia(c, 35600, 35601, Decimal(1)), QStringLiteral("A quantidade informada é SUPERIOR à quantidade requisitada!"));
    EXPECT_EQ(itens(c.Codigo), QStringLiteral("35600/35601:3"));
    struct Caso {
        int produto;
        int embalagem;
        int qtde;
        const char *mensagem;
    };
    // A zero product, a zero packaging and a quantity of zero or less each have their own message.
    // The quantity cases use a valid product that has not been counted yet, so no other rule can
    // answer first.
    const Caso recusas[] = {
        {0, 35601, 1, "Informe o produto."},
        {35600, 0, 1, "Informe a embalagem de venda."},
        {35610, 35611, 0, "A quantidade deve ser maior que zero!"},
        {35610, 35611, -1, "A quantidade deve ser maior que zero!"},
    };
    for (const Caso &r : recusas)
        EXPECT_EQ(AdicionarItemConferencia(c, r.produto, r.embalagem, Decimal(r.qtde)), QString::fromUtf8(r.mensagem));
    // None of the refusals may create a row, not even a zero one for 35610.
    EXPECT_EQ(itens(c.Codigo), QStringLiteral("35600/35601:3"));
}

TEST_F(LancamentoConfCegaTest, DigitadoSubstituiEGravarCompletaComZeros)
{
    const TConfCegaAtual c = conferencia(false);
    // Saving is refused while nothing was entered, so the zero items added by the save cannot by
    // themselves make up a conference.
    EXPECT_EQ(GravarConferenciaCega(c), QStringLiteral("É necessário lançar pelo menos um item na conferência."));
    ASSERT_EQ(AdicionarItemConferencia(c, 35620, 35621, Decimal(2)), QString());
    // Without accumulation the second entry replaces the first: 5 is stored, not 7. A sum of 7
    // would also have passed the 6 that were served.
    ASSERT_EQ(AdicionarItemConferencia(c, 35620, 35621, Decimal(5)), QString());
    ASSERT_EQ(AdicionarItemConferencia(c, 35610, 35611, Decimal(4)), QString());
    EXPECT_EQ(itens(c.Codigo), QStringLiteral("35610/35611:4 35620/35621:5"));
    ASSERT_EQ(GravarConferenciaCega(c), QString());
    // The save adds a zero row for each product and packaging pair of the loading that was not
    // counted. Product 35600 is in both orders but gets one row, and the two packagings of 35640
    // get one apiece, while the counts already entered stay as they were.
    EXPECT_EQ(itens(c.Codigo), QStringLiteral("35600/35601:0 35610/35611:4 35620/35621:5 35630/35631:0 35640/35641:0 35640/35642:0"));
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select cccarcod from confcega where cccod = :0"), c.Codigo)), carregamento);
}

TEST_F(LancamentoConfCegaTest, UmPedidoTemUmaConferenciaViva)
{
    // Created with the loading flag off, since these two conferences are tied to an order through
    // ccpvcod.
    const int a = CriarConferenciaCega(Empresa1, false, false);
    ExecutarComando(QStringLiteral("update confcega set ccpvcod = 35601 where cccod = :0"), a);
    const int b = CriarConferenciaCega(Empresa1, false, false);
    // The second conference for an order that already has a live one is rejected by the update
    // itself and surfaces as an Excecao.
    EXPECT_THROW(ExecutarComando(QStringLiteral("update confcega set ccpvcod = 35601 where cccod = :0"), b), Excecao);
    // Status 'EX' takes the first conference out of the rule, so the same update then succeeds and
    // reports one changed row.
    ExecutarComando(QStringLiteral("update confcega set ccsta = 'EX' where cccod = :0"), a);
    EXPECT_EQ(ExecutarComando(QStringLiteral("update confcega set ccpvcod = 35601 where cccod = :0"), b), 1);
}

} // namespace
