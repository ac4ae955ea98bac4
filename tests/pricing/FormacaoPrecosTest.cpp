// Wholesale price formation without its window: the selection by department and books (one row
// per product, price rows only where the stock row is in the book's company, a product without
// tax group flagged), the filters bound (a typed text changes nothing), the save of changed rows
// in one transaction (price rows with their action texts and stamps, the stock row, the supplier
// rule as a percentage or an amount; a failure writes nothing), the instant bulk changes on the
// selection's pairs only, and the book copy with its mirror and its rollback.
#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"
#include "pricing/formation/AtualizacaoInstantaneaPreco.h"
#include "pricing/formation/CopiaLivroPreco.h"
#include "pricing/formation/GravacaoPrecificacao.h"
#include "pricing/formation/SelecaoPrecificacao.h"
#include "pricing/FormacaoPrecosDados.h"
#include "support/BancoTeste.h"

#include <algorithm>

namespace {

constexpr int kEmpA = 96601, kEmpB = 96602, kForn = 96610, kUsuario = 96620;
constexpr int kLivroA = 9661, kLivroA2 = 9662, kLivroB = 9663;

class FormacaoPrecosTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        CriarDadosFormacaoPrecos();
    }

    static TFiltrosPrecificacao departamento(QList<int> livros = {kLivroA, kLivroB})
    {
        TFiltrosPrecificacao f;
        f.departamento = 966;
        f.livros = livros;
        return f;
    }
    static QList<int> codigos(const std::vector<TProdutoPrecificacao> &ps)
    {
        QList<int> r;
        for (const auto &p : ps) r << p.procod;
        std::sort(r.begin(), r.end());
        return r;
    }
    static QList<int> selecionados(const TFiltrosPrecificacao &f) { return codigos(LerProdutosPrecificacao(f, kEmpA, 100, 0)); }
    static TLinhaPrecificacao linha(const std::vector<TLinhaPrecificacao> &ls, int livro, int produto)
    {
        for (const auto &l : ls)
            if (l.lpcod == livro && l.procod == produto) return l;
        ADD_FAILURE() << "sem linha " << livro << "/" << produto;
        return {};
    }
    static QString preco(int livro, int produto, const char *coluna)
    {
        return SelecionarValor(QStringLiteral("select cast(%1 as text) from preco where precolpcod = :0 and precoprocod = :1").arg(QLatin1String(coluna)),
                               {livro, produto})
            .toString();
    }
    static void falharNoProduto(int produto)
    {
        ExecutarComando(QStringLiteral("create or replace function f_preco_falha_teste() returns trigger language plpgsql as $$ "
                                       "begin if new.precoprocod = %1 then raise exception 'falha forçada'; end if; return new; end $$")
                            .arg(produto));
        ExecutarComando(QStringLiteral("create trigger preco_falha_teste before insert or update on preco for each row execute function f_preco_falha_teste()"));
    }
};

TEST_F(FormacaoPrecosTest, SelecaoPorDepartamentoEDoisLivros)
{
    const auto paralelos = [] { return SelecionarValor(QStringLiteral("select current_setting('max_parallel_workers_per_gather')")).toString(); };
    const QString antes = paralelos();
    const TFiltrosPrecificacao f = departamento();
    EXPECT_EQ(selecionados(f), (QList<int>{96601, 96602, 96603, 96604}));
    EXPECT_EQ(ContarProdutosPrecificacao(f, kEmpA), 4);
    // paging by description: ARROZ, FEIJAO | MILHO, SEM GRUPO
    EXPECT_EQ(codigos(LerProdutosPrecificacao(f, kEmpA, 2, 2)), (QList<int>{96603, 96604}));
    // the page and the count read without parallel workers in a transaction of their own, which
    // ends with them: neither the setting nor an open transaction stays behind
    EXPECT_EQ(paralelos(), antes);
    EXPECT_EQ(TControleTransacao::Dono(), nullptr);
    EXPECT_FALSE(TControleTransacao::ObterDatabase()->emTransacao());

    const auto ls = LerPrecosPrecificacao(f, {96601, 96602, 96603, 96604});
    // book A (company A) for the four; book B (company B) only where company B stocks the product
    ASSERT_EQ(ls.size(), 5u);
    const TLinhaPrecificacao b = linha(ls, kLivroB, 96601);
    EXPECT_EQ(b.precovlvendaatual, Decimal(12));
    EXPECT_EQ(b.lpempparcod, kEmpB);
    const TLinhaPrecificacao a = linha(ls, kLivroA, 96601);
    EXPECT_TRUE(a.temTrib);
    EXPECT_EQ(a.gtaliqefet, Decimal(18));
    EXPECT_EQ(a.aliqpis + a.aliqcofins, Decimal::deTexto(u"9.25"));
    EXPECT_EQ(a.precopercdespfixa, Decimal(5));
    EXPECT_EQ(a.chk, QStringLiteral("X"));
    EXPECT_EQ(a.atualizado, QStringLiteral("S"));
    // without a price row: empty mark, zero prices
    const TLinhaPrecificacao semPreco = linha(ls, kLivroA, 96603);
    EXPECT_FALSE(semPreco.temPreco);
    EXPECT_EQ(semPreco.chk, QString());
    EXPECT_TRUE(semPreco.precovlvendaatual.ehZero());
    EXPECT_FALSE(linha(ls, kLivroA, 96604).temTrib);
}

TEST_F(FormacaoPrecosTest, FiltrosDoConjuntoCalculadoAMao)
{
    struct Caso {
        const char *nome;
        std::function<void(TFiltrosPrecificacao &)> ajuste;
        QList<int> esperado;
    } casos[] = {
        {"vários produtos", [](TFiltrosPrecificacao &f) { f.produtos = {96601, 96603, 96605}; }, {96601, 96603}},
        {"preço atual >= 9", [](TFiltrosPrecificacao &f) {
             f.campoFaixa = TValorFiltroPreco::PrecoAtual;
             f.faixaDe = Decimal(9);
         }, {96601}},
        {"preço atual entre 8 e 8,5", [](TFiltrosPrecificacao &f) {
             f.campoFaixa = TValorFiltroPreco::PrecoAtual;
             f.faixa = TFaixaValor::Entre;
             f.faixaDe = Decimal(8);
             f.faixaAte = Decimal::deTexto(u"8.5");
         }, {96602}},
        {"futuro maior que atual", [](TFiltrosPrecificacao &f) {
             f.comparaA = TValorFiltroPreco::PrecoFuturo;
             f.comparaB = TValorFiltroPreco::PrecoAtual;
             f.operador = TOperadorComparacao::Maior;
         }, {96601}},
        // ideal price of ARROZ in book A: 200 / (1 - (18 + 9.25 + 5 + 20) / 100) = 418.8482
        {"preço ideal acima de 418", [](TFiltrosPrecificacao &f) {
             f.campoFaixa = TValorFiltroPreco::PrecoIdeal;
             f.faixaDe = Decimal(418);
         }, {96601}},
        {"marcados no livro", [](TFiltrosPrecificacao &f) { f.apenasMarcados = true; }, {96601, 96602}},
        {"fornecedor", [](TFiltrosPrecificacao &f) { f.fornecedor = kForn; }, {96601}},
        {"empresa B", [](TFiltrosPrecificacao &f) { f.empresas = {kEmpB}; }, {96601}},
        {"texto no estado", [](TFiltrosPrecificacao &f) { f.uf = QStringLiteral("SP' or '1'='1"); }, {96601, 96602, 96603, 96604}},
    };
    for (const Caso &c : casos) {
        TFiltrosPrecificacao f = departamento();
        c.ajuste(f);
        EXPECT_EQ(selecionados(f), c.esperado) << c.nome;
    }
    // books of the active customers of a representative and/or a group: customer 96630 of rep
    // 96640 (its own) uses book A, customer 96631 linked to the rep through clirca and of group 9
    // uses book B
    for (const char *c : {"insert into par (parcod, pardes, parmuncod, parsit) values (96630, 'CLIENTE A', 96601, 'A'), "
                          "(96631, 'CLIENTE B', 96601, 'A'), (96640, 'RCA', 96601, 'A') on conflict do nothing",
                          "insert into cli (cliparcod, clircaparcod, cliracod, cliloccod, cli_cg_codigo) values (96630, 96640, 1, 1, null), "
                          "(96631, null, 1, 1, 9) on conflict do nothing",
                          "insert into clirca (clircacliparcod, clircarcaparcod) values (96631, 96640) on conflict do nothing",
                          "insert into clilp (clilpcliparcod, clilpempparcod, clilplpcod) values (96630, 96601, 9661), (96631, 96602, 9663) "
                          "on conflict do nothing"})
        ExecutarComando(QString::fromLatin1(c));
    const struct {
        int rca, grupo;
        QList<int> livros;
    } clientes[] = {{96640, 0, {kLivroA, kLivroB}}, {0, 9, {kLivroB}}, {96640, 9, {kLivroB}}, {96641, 0, {}}};
    for (const auto &c : clientes) {
        TFiltrosPrecificacao f = departamento({});
        f.rca = c.rca;
        f.grupoCliente = c.grupo;
        f.campoFaixa = TValorFiltroPreco::PrecoAtual;
        f.faixaDe = Decimal(0);
        QList<int> livros;
        for (const auto &l : LerPrecosPrecificacao(f, {96601}))
            if (!livros.contains(l.lpcod)) livros << l.lpcod;
        std::sort(livros.begin(), livros.end());
        EXPECT_EQ(livros, c.livros) << c.rca << " " << c.grupo;
    }

    // a typed state that is no state gives no price row and no SQL error
    TFiltrosPrecificacao f = departamento();
    f.uf = QStringLiteral("1) or 1=1 --");
    EXPECT_TRUE(LerPrecosPrecificacao(f, {96601, 96602}).empty());
}

TEST_F(FormacaoPrecosTest, GravacaoEscreveTudoNumaTransacao)
{
    auto ls = LerPrecosPrecificacao(departamento({kLivroA, kLivroA2}), {96601, 96603});
    TLinhaPrecificacao a = linha(ls, kLivroA, 96601), a2 = linha(ls, kLivroA2, 96601), novo = linha(ls, kLivroA, 96603);
    a.precomargideal = Decimal(25);
    a.precovlvendafuturo = Decimal::deTexto(u"10.5");
    a.precovlvendaatual = Decimal::deTexto(u"9.004"); // under half a cent: still written
    a2.precomargideal = Decimal(22);
    novo.precovlvendafuturo = Decimal(7);
    novo.chk = QStringLiteral("X");
    for (TLinhaPrecificacao *l : {&a, &a2, &novo}) l->atualizado = QStringLiteral("N");

    const TResultadoGravacao r = GravarPrecificacao(this, {a, a2, novo}, kUsuario);
    EXPECT_EQ(r.alterados, 2);
    EXPECT_EQ(r.inseridos, 1);
    EXPECT_EQ(preco(kLivroA, 96601, "precovlvendaatual"), QStringLiteral("9.0040"));
    EXPECT_EQ(preco(kLivroA, 96601, "precomargideal"), QStringLiteral("25.0000"));
    EXPECT_EQ(preco(kLivroA, 96601, "acao"), QStringLiteral("ALTERAÇÃO DE PRECO NA TELA DE PRECIFICAÇÃO"));
    EXPECT_EQ(preco(kLivroA, 96601, "precoaltusuparcod"), QStringLiteral("96620"));
    EXPECT_FALSE(preco(kLivroA, 96601, "precoalthorario").isEmpty());
    EXPECT_EQ(preco(kLivroA2, 96601, "precomargideal"), QStringLiteral("22.0000"));
    EXPECT_EQ(preco(kLivroA, 96603, "acao"), QStringLiteral("INSERCAO DE PRECO NA TELA DE PRECIFICAÇÃO"));
    EXPECT_EQ(preco(kLivroA, 96603, "precocadusuparcod"), QStringLiteral("96620"));
    EXPECT_EQ(preco(kLivroA, 96603, "precodisp"), QStringLiteral("S"));
    // the company's own fixed expenses are stored as null
    EXPECT_EQ(preco(kLivroA, 96603, "precopercdespfixa"), QString());
    // freight 12 on an invoice of 240, kept as a percentage
    EXPECT_EQ(SelecionarValor(QStringLiteral("select fpefrete || fpefretetipovalor from fpe where fpeprocod = 96601")).toString(),
              QStringLiteral("5.0000P"));

    // unchanged values write nothing to preco
    ExecutarComando(QStringLiteral("update preco set precoalthorario = null where precolpcod = 9662"));
    GravarPrecificacao(this, {a2}, kUsuario);
    EXPECT_EQ(preco(kLivroA2, 96601, "precoalthorario"), QString());
}

TEST_F(FormacaoPrecosTest, RegraDoFornecedorPorTipo)
{
    auto ls = LerPrecosPrecificacao(departamento({kLivroA}), {96601});
    TLinhaPrecificacao a = linha(ls, kLivroA, 96601);
    const struct {
        const char *grava;
        Decimal nota;
        const char *esperado;
    } casos[] = {{"S", Decimal(240), "5.0000P"}, {"N", Decimal(240), "12.0000V"}, {"S", Decimal(0), "0.0000P"}};
    for (const auto &c : casos) {
        ExecutarComando(QStringLiteral("update fpe set fpefrete = 0, fpefretetipovalor = 'P' where fpeprocod = 96601"));
        a.chkGravaPercFrete = QString::fromLatin1(c.grava);
        a.estvlnfultentr = c.nota;
        a.precovlvendaatual += Decimal(1);
        GravarPrecificacao(this, {a}, kUsuario);
        EXPECT_EQ(SelecionarValor(QStringLiteral("select fpefrete || fpefretetipovalor from fpe where fpeprocod = 96601")).toString(),
                  QString::fromLatin1(c.esperado))
            << c.grava << " " << c.nota.paraTexto().toStdString();
    }
    // the stock row takes the row's last-entry values
    EXPECT_EQ(SelecionarValor(QStringLiteral("select estvlnfultentr::numeric(15,2)::text from est where estprocod = 96601 and estempparcod = 96601")).toString(),
              QStringLiteral("0.00"));
}

// The stock rows and supplier rules of a save are written together: each product takes its own
// values (its first row's when it stands in two books), and only a product with a last entry
// gets its rule.
TEST_F(FormacaoPrecosTest, CadaProdutoGravaSeuEstoqueESuaRegra)
{
    ExecutarComando(QStringLiteral("insert into fpe (fpeforparcod, fpeempparcod, fpeprocod, fpefrete, fpefretetipovalor) "
                                   "values (96610, 96601, 96602, 0, 'P'), (96610, 96601, 96603, 7, 'V') on conflict do nothing"));
    auto ls = LerPrecosPrecificacao(departamento({kLivroA, kLivroA2}), {96601, 96602, 96603});
    TLinhaPrecificacao a = linha(ls, kLivroA, 96601), a2 = linha(ls, kLivroA2, 96601), b = linha(ls, kLivroA, 96602),
                       c = linha(ls, kLivroA, 96603);
    a.estcustoreal = Decimal(201);
    a2.estcustoreal = Decimal(999);   // the product's second row: its stock values are the first's
    b.estvlnfultentr = Decimal(100);
    b.estvlfreteultentr = Decimal(3);
    b.estforparcodultentr = kForn;
    b.chkGravaPercFrete = QStringLiteral("N");
    b.estcustoreal = Decimal::deTexto(u"77.125");
    c.estvlnfultentr = Decimal(0);    // no entry: the rule stays as it is
    c.estcustoreal = Decimal(5);
    std::vector<TLinhaPrecificacao> alteradas;
    for (TLinhaPrecificacao *l : {&a, &b, &a2, &c}) {
        l->precovlvendafuturo += Decimal(1);
        alteradas.push_back(*l);
    }
    const TResultadoGravacao r = GravarPrecificacao(this, alteradas, kUsuario);
    EXPECT_EQ(r.estoques, 3);
    EXPECT_EQ(r.regrasFornecedor, 2);
    const auto estoque = [](int produto) {
        return SelecionarValor(QStringLiteral("select estcustoreal::numeric(15,4)::text || '/' || coalesce(estvlnfultentr, 0)::numeric(15,2)::text "
                                              "from est where estprocod = :0 and estempparcod = 96601"),
                               produto)
            .toString();
    };
    EXPECT_EQ(estoque(96601), QStringLiteral("201.0000/240.00"));
    EXPECT_EQ(estoque(96602), QStringLiteral("77.1250/100.00"));
    EXPECT_EQ(estoque(96603), QStringLiteral("5.0000/0.00"));
    const auto regra = [](int produto) {
        return SelecionarValor(QStringLiteral("select fpefrete || fpefretetipovalor from fpe where fpeprocod = :0"), produto).toString();
    };
    EXPECT_EQ(regra(96601), QStringLiteral("5.0000P"));
    EXPECT_EQ(regra(96602), QStringLiteral("3.0000V"));
    EXPECT_EQ(regra(96603), QStringLiteral("7.0000V"));
}

TEST_F(FormacaoPrecosTest, FalhaNaTerceiraLinhaNaoGravaNada)
{
    auto ls = LerPrecosPrecificacao(departamento({kLivroA}), {96601, 96602, 96603});
    std::vector<TLinhaPrecificacao> alteradas;
    for (int p : {96601, 96602, 96603}) {
        TLinhaPrecificacao l = linha(ls, kLivroA, p);
        l.precovlvendafuturo = Decimal(50);
        l.estvlnfultentr = Decimal(99);
        alteradas.push_back(l);
    }
    falharNoProduto(96603);
    EXPECT_THROW(GravarPrecificacao(this, alteradas, kUsuario), std::exception);
    ExecutarComando(QStringLiteral("drop trigger preco_falha_teste on preco"));
    EXPECT_EQ(preco(kLivroA, 96601, "precovlvendafuturo"), QStringLiteral("10.0000"));
    EXPECT_EQ(preco(kLivroA, 96602, "precovlvendafuturo"), QStringLiteral("8.0000"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from est where estprocod in (96601, 96602) and estvlnfultentr = 99")), 0);
}

TEST_F(FormacaoPrecosTest, AlteracoesInstantaneasSoNosParesDaSelecao)
{
    TFiltrosPrecificacao f = departamento({kLivroA});
    f.produtos = {96601, 96602};
    const TFiltroSQL pares = ConsultaParesPrecificacao(f, kEmpA);
    EXPECT_EQ(AplicarMesmoValor(this, pares, TColunaPreco::PrecoFuturo, Decimal(20), kUsuario), 2);
    EXPECT_EQ(preco(kLivroA, 96601, "precovlvendafuturo"), QStringLiteral("20.0000"));
    EXPECT_EQ(preco(kLivroA, 96602, "precovlvendafuturo"), QStringLiteral("20.0000"));
    EXPECT_EQ(preco(kLivroA2, 96601, "precovlvendafuturo"), QStringLiteral("11.0000"));
    EXPECT_EQ(preco(kLivroA, 96605, "precovlvendafuturo"), QStringLiteral("5.0000"));
    EXPECT_EQ(preco(kLivroA, 96601, "precoaltusuparcod"), QStringLiteral("96620"));
    EXPECT_EQ(preco(kLivroA, 96601, "acao"), kAcaoInstantaneaPrecificacao);

    EXPECT_EQ(AtribuirFuturoAoAtual(this, pares, kUsuario), 2);
    EXPECT_EQ(preco(kLivroA, 96602, "precovlvendaatual"), QStringLiteral("20.0000"));
    EXPECT_EQ(AplicarAjustePercentual(this, pares, TColunaPreco::PrecoAtual, Decimal(10), kUsuario), 2);
    EXPECT_EQ(preco(kLivroA, 96601, "precovlvendaatual"), QStringLiteral("22.0000"));
    EXPECT_EQ(preco(kLivroA, 96605, "precovlvendaatual"), QStringLiteral("5.0000"));

    // a negative price is refused and nothing changes
    EXPECT_THROW(AplicarMesmoValor(this, pares, TColunaPreco::PrecoAtual, Decimal(-1), kUsuario), Excecao);
    EXPECT_THROW(AplicarAjustePercentual(this, pares, TColunaPreco::PrecoAtual, Decimal(-150), kUsuario), Excecao);
    EXPECT_EQ(preco(kLivroA, 96601, "precovlvendaatual"), QStringLiteral("22.0000"));
    // a negative percentage is no price
    EXPECT_EQ(AplicarMesmoValor(this, pares, TColunaPreco::Desconto, Decimal(-1), kUsuario), 2);
}

TEST_F(FormacaoPrecosTest, CopiaDeLivroComEspelho)
{
    TFiltrosPrecificacao f = departamento({});
    const TFiltroSQL produtos = ConsultaProdutosPrecificacao(f, kEmpA);
    // the target book has a row of a product the source lacks
    ExecutarComando(QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual) values (9663, 96603, 3)"));

    EXPECT_THROW(CopiarLivroPreco(this, 0, {kLivroB}, produtos, kUsuario), Excecao);
    EXPECT_THROW(CopiarLivroPreco(this, kLivroA, {}, produtos, kUsuario), Excecao);

    // a failure leaves the targets untouched
    falharNoProduto(96602);
    EXPECT_THROW(CopiarLivroPreco(this, kLivroA, {kLivroA2, kLivroB}, produtos, kUsuario), std::exception);
    ExecutarComando(QStringLiteral("drop trigger preco_falha_teste on preco"));
    EXPECT_EQ(preco(kLivroB, 96603, "precovlvendaatual"), QStringLiteral("3.0000"));
    EXPECT_EQ(preco(kLivroA2, 96601, "precovlvendaatual"), QStringLiteral("11.0000"));

    EXPECT_EQ(CopiarLivroPreco(this, kLivroA, {kLivroA2, kLivroB}, produtos, kUsuario), 4);
    EXPECT_EQ(preco(kLivroB, 96601, "precovlvendaatual"), QStringLiteral("9.0000"));
    EXPECT_EQ(preco(kLivroB, 96602, "precovlvendaatual"), QStringLiteral("8.0000"));
    EXPECT_EQ(preco(kLivroB, 96601, "acao"), kAcaoCopiaLivro);
    EXPECT_EQ(preco(kLivroB, 96601, "precoaltusuparcod"), QString());
    EXPECT_EQ(preco(kLivroB, 96603, "precovlvendaatual"), QString()); // the mirror
    // a product outside the selection keeps its rows
    EXPECT_EQ(preco(kLivroA, 96605, "precovlvendaatual"), QStringLiteral("5.0000"));
}

} // namespace
