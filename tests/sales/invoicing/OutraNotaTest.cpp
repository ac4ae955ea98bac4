/*
 * Tests the typing, tax calculation and saving of invoices other than sales, from the pure
 * arithmetic up to the window driven by simulated clicks. An item is loaded with its packaging,
 * given a quantity, filled from the tax proposal, validated and completed, then written to a
 * typing copy kept under a user and company. Saving turns that copy into a numbered invoice, posts
 * its stock and removes the copy; loading an invoice back refills the copy for an edit. The
 * database tests share the rows set up by the fixture, so expected numbers such as 101 or a stock
 * of 495 depend on that starting state. Refusals are compared by their full message text in most
 * cases, so a change of wording breaks them.
 */
#include "FaturamentoTeste.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/text/TextoParaValor.h"
#include "sales/invoicing/FormOutrasNFEs.h"
#include "sales/invoicing/GravacaoOutraNota.h"
#include "sales/invoicing/TipoOperacao.h"
#include "sales/invoicing/TributacaoOutraNota.h"
#include "support/EscolhaPesquisa.h"
#include "support/RespondedorDialogos.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <functional>
#include <QTest>
#include <QToolButton>

#include <atomic>
#include <thread>
#include <utility>

namespace {

// Decimals are built from text so that a value such as 1.235 is exact; a double literal would
// already be off before the rounding under test.
Decimal decON(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

TEST(TipoOperacaoTest, CodigosPelaPosicao)
{
    // Takes the first position, two from the middle and the last one, 25, then one step past each
    // end. Outside 0 to 25 the answer is an empty code, not an error.
    const std::vector<std::pair<int, const char *>> casos = {{0, "BO"}, {11, "VE"}, {20, "TF"}, {25, "IC"}, {26, ""}, {-1, ""}};
    for (const auto &[valor, codigo] : casos) EXPECT_EQ(TipoOperacaoParaCodigo(valor), QString::fromLatin1(codigo)) << valor;
}

TEST(RecalculoOutraNotaTest, TabelaDeRecalculos)
{
    struct Caso {
        const char *nome;
        Decimal obtido;
        const char *esperado;
    };
    // In the pairs where a fixed amount per unit is given, the base and rate are also filled with
    // values that would give another result, so the fixed amount has to win: ICMS is 3 × 2.50 =
    // 7.5, not 18% of 999. Without it the rate applies to the base, as in 61.11 × 18% = 10.9998,
    // rounded to 11. The reduction cuts the tax already calculated: 200.00 × 1% = 2, less 50%,
    // gives 1.
    const Caso casos[] = {
        // a PIS fixed amount is per unit: 10.00 × 3
        {"pis pauta", CalcularPisCofinsOutraNota(decON("3"), decON("10.00"), decON("90"), decON("1.65")), "30"},
        {"pis aliquota", CalcularPisCofinsOutraNota(decON("3"), Decimal(), decON("200"), decON("1.65")), "3.3"},
        {"ibs municipal com reducao", RecalcularIBSCBSOutraNota(decON("200.00"), decON("1"), decON("50")), "1"},
        {"cbs sem reducao", RecalcularIBSCBSOutraNota(decON("200.00"), decON("8.8"), Decimal()), "17.6"},
        {"icms pauta por unidade", RecalcularICMSOutraNota(decON("3"), decON("2.50"), decON("999"), decON("18")), "7.5"},
        {"icms base x aliquota", RecalcularICMSOutraNota(decON("3"), Decimal(), decON("61.11"), decON("18")), "11"},
        {"st pauta", RecalcularSTOutraNota(decON("4"), decON("1.25"), decON("100"), decON("18")), "5"},
        {"st base", RecalcularSTOutraNota(decON("4"), Decimal(), decON("100"), decON("18")), "18"},
        {"ipi pauta", RecalcularIPIOutraNota(decON("4"), decON("0.30"), decON("100"), decON("10")), "1.2"},
        {"ipi aliquota", RecalcularIPIOutraNota(decON("4"), Decimal(), decON("100"), decON("10")), "10"},
        // the Simples credit is on the item value (quantity included)
        {"credito simples", RecalcularCreditoSNOutraNota(decON("300.00"), decON("1.25")), "3.75"},
        // amounts typed with the thousands point read back whole
        {"valor digitado", TextoParaValor(QStringLiteral("1.234,56")), "1234.56"},
    };
    // Comparing text checks the exact decimal value; trailing zeros are dropped, so thirty reads
    // "30" and not "30.00".
    for (const auto &c : casos) EXPECT_EQ(c.obtido.paraTexto(), QString::fromLatin1(c.esperado)) << c.nome;

    // 1.235 × 3 = 3.705, which goes to the even cent, 3.70. Rounding the unit cost first would
    // give 1.24 × 3 = 3.72, and rounding halves up would give 3.71.
    TItemOutraNota i;
    i.custo = decON("1.235");
    i.qtde = decON("3");
    i.mult = decON("1");
    EXPECT_EQ(i.valorTotal().paraTexto(), QStringLiteral("3.7")) << "cost total to the cent, not to the unit";
}

// The totals the window keeps as items are written, rewritten and removed are those of summing
// the items shown, to the cent.
TEST(RecalculoOutraNotaTest, TotaisMantidosItemAItem)
{
    // Builds an item without the database. The product code doubles as the packaging code, and the
    // ICMS is calculated from the value at 18% so that the totals receive a rounded tax: 37.05
    // gives 6.669, stored as 6.67.
    const auto item = [](int produto, const char *custo, const char *qtde, const char *vl, const char *st, const char *ipi) {
        TItemOutraNota i;
        i.produto = produto;
        i.embalagem = produto;
        i.custo = decON(custo);
        i.qtde = decON(qtde);
        i.mult = decON("1");
        i.vl = decON(vl);
        i.bcICMS = decON(vl);
        i.vlICMS = RecalcularICMSOutraNota(i.qtde, Decimal(), i.bcICMS, decON("18"));
        i.vlST = decON(st);
        i.vlIPI = decON(ipi);
        return i;
    };
    std::vector<TItemOutraNota> mostrados;
    TTotaisOutraNota mantidos;
    // Sums the current list from scratch and compares it with the running totals, so it has to be
    // called when both the list and the totals have received the same change. The label tells
    // which step went apart.
    const auto conferir = [&](const char *passo) {
        const TTotaisOutraNota somados = TotalizarOutraNota(mostrados);
        EXPECT_EQ(mantidos.itens, somados.itens) << passo;
        for (const auto &[m, s] : {std::pair{mantidos.vlPro, somados.vlPro}, std::pair{mantidos.bcICMS, somados.bcICMS},
                                   std::pair{mantidos.vlICMS, somados.vlICMS}, std::pair{mantidos.vl, somados.vl},
                                   std::pair{mantidos.custo, somados.custo}})
            EXPECT_EQ(m.paraTexto(), s.paraTexto()) << passo;
    };
    // Odd positions carry an ST of 1.11 and even ones none, so the items have unequal shares and
    // taking away the wrong one would show in the invoice total.
    for (int k = 0; k < 7; ++k) {
        const TItemOutraNota i = item(100 + k, "1.235", "3", "37.05", k % 2 ? "1.11" : "0", "0.50");
        mostrados.push_back(i);
        SomarItemOutraNota(mantidos, i);
    }
    conferir("seven items written");
    EXPECT_EQ(mantidos.itens, 7);
    // Seven times the rounded 3.70 is 25.90; summing the unrounded 3.705 would give 25.935 and
    // drift from what the items show.
    EXPECT_EQ(mantidos.custo.paraTexto(), QStringLiteral("25.9")) << "each item's cost total to the cent (3.70) before the sum";
    // an item written again replaces its share
    const TItemOutraNota novo = item(103, "2.005", "7", "14.04", "0.33", "0");
    // The old item is subtracted while the list still holds it. Overwriting position 3 first would
    // lose the values that were added for it, and the totals would keep its ST of 1.11.
    SubtrairItemOutraNota(mantidos, mostrados[3]);
    SomarItemOutraNota(mantidos, novo);
    mostrados[3] = novo;
    conferir("an item rewritten");
    // an item removed takes its share away; the last one leaves every total at zero
    SubtrairItemOutraNota(mantidos, mostrados[0]);
    // Erasing comes after the subtraction for the same reason: the share to take away is read from
    // the element itself.
    mostrados.erase(mostrados.begin());
    conferir("an item removed");
    // Empties the list from the end. Since each subtraction undoes an addition of the same rounded
    // amounts, no residue of a cent may remain at zero items.
    while (!mostrados.empty()) {
        SubtrairItemOutraNota(mantidos, mostrados.back());
        mostrados.pop_back();
    }
    conferir("every item removed");
    EXPECT_TRUE(mantidos.vl.ehZero() && mantidos.custo.ehZero() && mantidos.itens == 0);
}

// Fixture for the tests that need a database. It adds to the base data what this kind of invoice
// requires, and its helpers repeat the window's sequence without a window, so that most tests can
// reach a filled copy in two calls.
class OutraNotaTest : public BaseFaturamento {
protected:
    static constexpr int OutrasSaidas = 9060;     // "GC", moves stock
    static constexpr int Gerencial = 9061;        // "G", pending stock too
    static constexpr int Contabil = 9062;         // "C"
    // Has an operation row but no link to a series in the setup, which is what makes a save with
    // it find no number.
    static constexpr int SemSerie = 9063;
    static constexpr int CaixaArroz = 9013;       // 12 units

    // The base setup goes first because several statements here are updates of companies,
    // customers and stock it has to have inserted; on missing rows they would change nothing and
    // report no error.
    void SetUp() override
    {
        BaseFaturamento::SetUp();
        for (const QString &sql : {
                 // The order follows the references: municipalities before the customers pointing
                 // at them, the tax group before the rules naming it, operations before their
                 // series links. Customer 901 ends up in SP and 902 in RJ, while the price book
                 // and the tax rules exist for SP alone, which gives the tests a customer with no
                 // tax data.
                 QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (9001, 'SAO PAULO', 'SP'), (9002, 'RIO', 'RJ') "
                                "on conflict do nothing"),
                 QStringLiteral("update par set parmuncod = 9001 where parcod in (900, 901)"),
                 QStringLiteral("update par set parmuncod = 9002 where parcod = 902"),
                 QStringLiteral("insert into regtrib (regtribcod) values (3) on conflict do nothing"),
                 QStringLiteral("update emp set empregtribcod = 3 where empparcod = 900"),
                 QStringLiteral("insert into lp (lpcod, lpdes, lpuf, lpempparcod) values (9001, 'SP', 'SP', 900)"),
                 QStringLiteral("insert into gt (gtcod, gtdes, gtaliqicms, gtcfopcod, gtcstcod, gtstaliqicms, gtstiva, gtibsaliqmun, gtibspercredmun, "
                                "gtcbsaliq) values (9060, 'TRIBUTADO 18', 18, 5949, '00', 0, 0, 1, 50, 8.8)"),
                 QStringLiteral("insert into trib (tribgtcod, tribregtribcod, tribuforig, tribufdest, tribncm) values "
                                "(9060, 3, 'SP', 'SP', '10063021'), (9060, 3, 'SP', 'SP', '07133319')"),
                 QStringLiteral("update est set estcustoreal = 2.50, estcstipicod = '53', estaliqipi = 10, estvlpautapis = 10.00, estqtderes = 0, "
                                "estqtdebloq = 0, estqtdepend = 0, estqtdediverg = 0 where estempparcod = 900"),
                 QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uvemult, uvetipo, uveun, uvecodbar) values "
                                "(9013, 9001, 'CAIXA 12', 12, 'S', 'CX', '7890000000013')"),
                 QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnfsit, opnftopnfcod, opnf_nao_mov_est, opnfestpend) "
                                "values (9060, 'OUTRAS SAIDAS', 'S', 'GC', 'NF', 'A', 'BO', 'N', 'N'), "
                                "(9061, 'REMESSA GERENCIAL', 'S', 'G', 'NF', 'A', 'BO', 'N', 'S'), "
                                "(9062, 'REMESSA CONTABIL', 'S', 'C', 'NF', 'A', 'BO', 'S', 'N'), "
                                "(9063, 'SEM SERIE', 'S', 'GC', 'NF', 'A', 'BO', 'N', 'N')"),
                 QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (900, 9060, 9001), (900, 9061, 9001), (900, 9062, 9001)")})
            ExecutarComando(sql);
    }

    static TContextoOutraNota contexto(int operacao = OutrasSaidas, int cliente = 901) { return {Empresa, operacao, cliente, 0}; }

    // The panel's item as the user leaves the quantity: packaging data, then the proposal.
    static TItemOutraNota itemDigitado(int produto, int embalagem, const char *qtde, int operacao = OutrasSaidas)
    {
        // The quantity is set before the proposal is applied because the proposed values depend on
        // it: 2.50 × 5 makes a base of 12.50. The operation type is fixed at "BO", which the four
        // operations of this fixture share. The checks are EXPECT and not ASSERT because ASSERT
        // needs a function returning void, so an item comes back even when a check has failed.
        TItemOutraNota i;
        i.produto = produto;
        i.embalagem = embalagem;
        Decimal disponivel;
        EXPECT_TRUE(TTributacaoOutraNota::CarregarEmbalagem(Empresa, QStringLiteral("BO"), i, disponivel));
        i.qtde = decON(qtde);
        const auto p = TTributacaoOutraNota::LerProposta(contexto(operacao), produto);
        EXPECT_TRUE(p.has_value());
        if (p) TTributacaoOutraNota::AplicarProposta(*p, i);
        return i;
    }

    // What the window does on Enter in the additional information: check, complete, write.
    static void incluir(const TDigitacaoOutraNota &d, TItemOutraNota i, int operacao = OutrasSaidas)
    {
        RegistroOperacaoFiscal op;
        CarregarOperacaoFiscal(operacao, op);
        // The packaging is loaded into a copy to obtain the available quantity alone; loading it
        // into the item itself could replace what was already typed or proposed there.
        TItemOutraNota copia = i;
        Decimal disponivel;
        TTributacaoOutraNota::CarregarEmbalagem(Empresa, op.tipoOperacao, copia, disponivel);
        // A refusal leaves this helper by an exception, so an item that fails the check never
        // reaches the completion or the write below.
        TTributacaoOutraNota::ValidarItem(contexto(operacao), op, i, i.qtde.paraTexto(), false, disponivel);
        TTributacaoOutraNota::CompletarItem(contexto(operacao), i);
        d.GravarItem(i);
    }

    static TDigitacaoOutraNota novaDigitacao(const QString &usuario, int operacao = OutrasSaidas, int cliente = 901)
    {
        // The returned object identifies the copy by user and company, and starting it again for
        // the same pair replaces what was stored. Tests rely on this to begin from an empty list
        // of items.
        TDigitacaoOutraNota d(usuario, Empresa);
        TCabecalhoOutraNota c;
        c.cliente = cliente;
        c.operacao = operacao;
        d.Iniciar(c);
        return d;
    }

    // Reads a single value as text. Tests join many columns into one string in SQL, so that one
    // comparison covers a header, its items and their order.
    static QString texto(const QString &sql, const QVariant &a = QVariant()) { return ValorTexto(SelecionarValor(sql, a)); }
};

TEST_F(OutraNotaTest, PropostaDeTributosDoItem)
{
    // Quantity 5 at a cost of 2.50 gives the base of 12.50 from which the values below follow:
    // ICMS 18% = 2.25, IPI 10% = 1.25 and CBS 8.8% = 1.10.
    const TItemOutraNota i = itemDigitado(Feijao, UnidadeFeijao, "5");
    EXPECT_EQ(i.cfop, 5949);
    EXPECT_EQ(i.cst, QStringLiteral("00"));
    EXPECT_EQ(i.bcICMS.paraTexto(), QStringLiteral("12.5"));     // 1 × 2.50 × 5
    EXPECT_EQ(i.vlICMS.paraTexto(), QStringLiteral("2.25"));
    EXPECT_EQ(i.cstIPI, QStringLiteral("53"));
    EXPECT_EQ(i.vlIPI.paraTexto(), QStringLiteral("1.25"));      // "GC": IPI proposed
    EXPECT_EQ(i.bcIBSMun.paraTexto(), QStringLiteral("12.5"));
    EXPECT_EQ(i.vlIBSMun.paraTexto(), QStringLiteral("0.06"));   // 0.125 to the even cent, then halved by the reduction
    EXPECT_EQ(i.vlCBS.paraTexto(), QStringLiteral("1.1"));

    // a "G" operation proposes no IPI value, but its CST and rate
    const TItemOutraNota g = itemDigitado(Feijao, UnidadeFeijao, "5", Gerencial);
    EXPECT_TRUE(g.vlIPI.ehZero());
    EXPECT_EQ(g.cstIPI, QStringLiteral("53"));
    EXPECT_EQ(g.aliqIPI.paraTexto(), QStringLiteral("10"));

    // a customer's state without a price book of the company: nothing to propose
    EXPECT_FALSE(TTributacaoOutraNota::LerProposta(contexto(OutrasSaidas, 902), Feijao).has_value());
}

TEST_F(OutraNotaTest, BuscaDoProdutoNuncaMisturaOTextoAoSQL)
{
    // Beans have a single packaging, so the search by code can return it already chosen. With
    // several, the packaging comes back as 0 and the caller has to ask.
    const auto porCodigo = TTributacaoOutraNota::BuscarProduto(Empresa, TModoBuscaProduto::Codigo, QStringLiteral("9002"));
    ASSERT_TRUE(porCodigo.has_value());
    EXPECT_EQ(porCodigo->embalagem, UnidadeFeijao);
    const auto arroz = TTributacaoOutraNota::BuscarProduto(Empresa, TModoBuscaProduto::Codigo, QStringLiteral("9001"));
    ASSERT_TRUE(arroz.has_value());
    EXPECT_EQ(arroz->embalagem, 0) << "three packagings: the list opens";
    // A bar code belongs to a packaging rather than to a product, so the same rice that was
    // ambiguous by code resolves here to the box of 12.
    const auto barras = TTributacaoOutraNota::BuscarProduto(Empresa, TModoBuscaProduto::CodigoBarras, QStringLiteral("7890000000013"));
    ASSERT_TRUE(barras.has_value());
    EXPECT_EQ(barras->embalagem, CaixaArroz);
    for (const QString &t : {QStringLiteral("7890000000013' or '1'='1"), QStringLiteral("'; delete from pro; --")})
        EXPECT_FALSE(TTributacaoOutraNota::BuscarProduto(Empresa, TModoBuscaProduto::CodigoBarras, t).has_value());
    // The quotes in both texts were searched as plain characters: neither matched a product, and
    // the two products are still there, so the delete inside the second text was not run.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pro")), 2);
}

TEST_F(OutraNotaTest, VerificacoesDoItem)
{
    // A third product with an empty NCM, given a packaging and 50 in stock so that it passes the
    // quantity checks and is stopped by the missing NCM.
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes, proncm) values (9003, 'SEM NCM', '')"));
    ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uvemult, uvetipo, uveun) values (9031, 9003, 'UN', 1, 'P', 'UN')"));
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estcstipicod) values (900, 9003, 50, '53')"));
    // The quantity is held twice: as the number to validate and as the text typed, with a decimal
    // comma. An empty expected message means the item is accepted.
    struct Caso {
        const char *nome;
        int operacao;
        int cliente;
        int produto;
        int embalagem;
        const char *qtde;
        const char *textoQtde;
        const char *esperado;
    };
    const QString fracionada = QStringLiteral(
        "O sistema está configurado para utilizar somente quantidades inteiras.\r\nNão é permitido inserir valores fracionados!\r\n"
        "Se você deseja trabalhar com quantidades fracionadas vá em: \r\nParâmetros -> Parâmetros, na aba Pedidos de venda e "
        "marque a opção \"usar quantidade fracionada.\" ");
    // Beans have 500 available, so 501 is the smallest whole quantity to exceed it. The "G"
    // operation refuses it and the "C" one, which moves no stock, lets it pass. Customer 902
    // differs from the accepted case by its state, which has no price book.
    const Caso casos[] = {
        {"sem operacao", 0, 901, Feijao, UnidadeFeijao, "1", "1", "Informe a operação da transferência."},
        {"sem cliente", Gerencial, 0, Feijao, UnidadeFeijao, "1", "1", "Informe a Empresa Destino."},
        {"quantidade zero", Gerencial, 901, Feijao, UnidadeFeijao, "0", "0", "A quantidade do item deve ser maior que zero!"},
        {"fracionada", Gerencial, 901, Feijao, UnidadeFeijao, "2.5", "2,5", "<fracionada>"},
        {"acima do disponivel em G", Gerencial, 901, Feijao, UnidadeFeijao, "501", "501", "A quantidade Disponível é menor que a quantidade informada!"},
        {"acima do disponivel em C passa", Contabil, 901, Feijao, UnidadeFeijao, "501", "501", ""},
        {"inteira passa", Gerencial, 901, Feijao, UnidadeFeijao, "2", "2", ""},
        {"sem tabela de preco no estado", Gerencial, 902, Feijao, UnidadeFeijao, "1", "1",
         "Não foi possível encontrar dados de tributação para esse produto!"},
        {"sem ncm", Gerencial, 901, 9003, 9031, "1", "1", "NCM não cadastrado para o produto!"},
    };
    // No proposal is applied here, so the IPI CST is filled by hand, leaving each refusal to come
    // from the value its case changes. The packaging is loaded with the case's own operation type,
    // and the stock it reports goes on to the check.
    for (const auto &c : casos) {
        RegistroOperacaoFiscal op;
        CarregarOperacaoFiscal(c.operacao, op);
        TItemOutraNota i;
        i.produto = c.produto;
        i.embalagem = c.embalagem;
        Decimal disponivel;
        TTributacaoOutraNota::CarregarEmbalagem(Empresa, op.tipoOperacao, i, disponivel);
        i.qtde = decON(c.qtde);
        i.cstIPI = QStringLiteral("53");
        const QString m = MensagemRecusa([&] {
            TTributacaoOutraNota::ValidarItem({Empresa, c.operacao, c.cliente, 0}, op, i, QString::fromLatin1(c.textoQtde), false, disponivel);
        });
        // The marker in the table stands for the long message above, which holds line breaks and
        // would make the row unreadable.
        const QString esperado = QString::fromUtf8(c.esperado) == QLatin1String("<fracionada>") ? fracionada : QString::fromUtf8(c.esperado);
        EXPECT_EQ(m, esperado) << c.nome;
    }
    // regime and tax group missing
    ExecutarComando(QStringLiteral("delete from trib where tribncm = '07133319'"));
    // The item is now filled by hand with 10 available, so nothing before the tax lookup can
    // refuse it. The rule for the beans' NCM has just been deleted, and the message has to name
    // that NCM.
    RegistroOperacaoFiscal op;
    CarregarOperacaoFiscal(Gerencial, op);
    TItemOutraNota i;
    i.produto = Feijao;
    i.embalagem = UnidadeFeijao;
    i.mult = decON("1");
    i.qtde = decON("1");
    i.cstIPI = QStringLiteral("53");
    EXPECT_EQ(MensagemRecusa([&] { TTributacaoOutraNota::ValidarItem(contexto(Gerencial), op, i, QStringLiteral("1"), false, decON("10")); }),
              QStringLiteral("Tributação não cadastrada para esse produto.\r\n NCM: 07133319!"));
    // With the company's regime empty, the refusal names the company by code and name instead of
    // the product's NCM, pointing the user to the record that lacks the data.
    ExecutarComando(QStringLiteral("update emp set empregtribcod = null where empparcod = 900"));
    ExecutarComando(QStringLiteral("update opnf set opnfgt = 'S', opnfgtcode = 9060 where opnfcod = 9061"));
    EXPECT_EQ(MensagemRecusa([&] { TTributacaoOutraNota::ValidarItem(contexto(Gerencial), op, i, QStringLiteral("1"), false, decON("10")); }),
              QStringLiteral("Regime de Tributação não cadastrado para empresa: \r\n900 - EMPRESA"));
}

TEST_F(OutraNotaTest, CadaUsuarioTemSuaNotaEmDigitacao)
{
    // Two users of the same company type at once, with different customers, so that a header or
    // item leaking from one copy to the other changes a count or the customer below.
    const TDigitacaoOutraNota ana = novaDigitacao(QStringLiteral("ana"));
    const TDigitacaoOutraNota bia = novaDigitacao(QStringLiteral("bia"), OutrasSaidas, 904);
    incluir(ana, itemDigitado(Feijao, UnidadeFeijao, "5"));
    incluir(bia, itemDigitado(Feijao, UnidadeFeijao, "2"));
    incluir(bia, itemDigitado(Arroz, 9011, "3"));
    EXPECT_EQ(ana.Itens().size(), 1u);
    EXPECT_EQ(bia.Itens().size(), 2u);
    EXPECT_EQ(bia.Cabecalho().cliente, 904);
    // no invoice query sees a copy in typing
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf")), 0);
    // another company of the same user is another copy
    EXPECT_FALSE(TDigitacaoOutraNota(QStringLiteral("ana"), Empresa2).Existe());
    // "No" to the recovery deletes one's own only
    ana.Descartar();
    EXPECT_FALSE(ana.Existe());
    EXPECT_TRUE(bia.Existe());
    EXPECT_EQ(bia.Itens().size(), 2u);
    // a new invoice never shows stored items
    const TDigitacaoOutraNota nova = novaDigitacao(QStringLiteral("bia"));
    // The second user still had two items stored at this point, so the empty list shows that
    // starting a new invoice cleared them.
    EXPECT_TRUE(nova.Itens().empty());
    // rewriting an item keeps one row per product and packaging
    incluir(nova, itemDigitado(Feijao, UnidadeFeijao, "2"));
    incluir(nova, itemDigitado(Feijao, UnidadeFeijao, "4"));
    // This has to be an ASSERT: reading the front of an empty list below would be undefined
    // behaviour.
    ASSERT_EQ(nova.Itens().size(), 1u);
    EXPECT_EQ(nova.Itens().front().qtde.paraTexto(), QStringLiteral("4"));
    // The first user's copy was discarded above, so there is no header to attach the item to. The
    // write is refused instead of leaving an item without an invoice.
    EXPECT_EQ(MensagemRecusa([&] { ana.GravarItem(itemDigitado(Feijao, UnidadeFeijao, "1")); }), QStringLiteral("Informe a operação da nota fiscal."));
}

TEST_F(OutraNotaTest, GravarNumeraEscreveEMovimentaUmaVez)
{
    // Beans are typed in units and rice in boxes of 12, so the expected values show which
    // quantities are in the packaging and which are in units.
    const TDigitacaoOutraNota d = novaDigitacao(QStringLiteral("ana"));
    incluir(d, itemDigitado(Feijao, UnidadeFeijao, "5"));
    incluir(d, itemDigitado(Arroz, CaixaArroz, "10"));
    TGravacaoOutraNota g;
    const TNotaGravadaOutraNota n = g.Gravar(d);
    ASSERT_GT(n.nfcod, 0);
    // The series stands at 100 in the base data, so the first number drawn is 101. The copy must
    // be gone after the save, or the user would be offered an invoice that is already recorded.
    EXPECT_EQ(n.numero, 101);
    EXPECT_FALSE(d.Existe());
    // The products add up to 12.50 + 300.00 = 312.50, and the IPI of 1.25 + 30.00 brings the
    // invoice to 343.75. The PIS fixed amount counts the quantity typed: 10 boxes × 10.00 =
    // 100.00, not 120 units.
    EXPECT_EQ(texto(QStringLiteral("select concat_ws('|', nfnum, nfserie, nfsta, nftipoemissao, nfmodelo, nfespecie, nfvlpro, nfvl, "
                                   "(select count(*) from nfe where nfenfcod = nfcod and nfenfnum = nfnum), "
                                   "(select string_agg(nfiseq || ':' || nfiprocod || ':' || nfivl || ':' || nfivlpis, ',' order by nfiseq) "
                                   "   from nfi where nfinfcod = nfcod)) from nf where nfcod = :0"),
                    n.nfcod)
                  .toStdString(),
              // beans 5 × 2.50 = 12.50 (+ IPI 1.25), PIS 10.00 a unit; rice 10 boxes of 12 × 2.50 = 300.00 (+ IPI 30.00)
              std::string("101|1|FT|P|55|NF|312.50|343.75|1|1:9002:12.50:50.00,2:9001:300.00:100.00"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvnatcod = 'S'")), 2);
    // 120 units of rice from the batches, earliest validity first
    EXPECT_EQ(texto(QStringLiteral("select string_agg(nfilotelotecod || ':' || nfiloteqtde::numeric(10,4), ',' order by nfilotelotecod desc) "
                                   "from nfilote where nfilotenfcod = :0"),
                    n.nfcod),
              QStringLiteral("9002:1.2500,9001:8.7500"));
    // Batch quantities are kept in boxes while stock is kept in units: 8.75 boxes are 105 units
    // and 1.25 are 15, together the 120 that leave the rice. The beans go from 500 to 495.
    const QString estoque = texto(QStringLiteral("select string_agg(estqtde::numeric(10,2)::text, ',' order by estprocod) from est where estempparcod = 900"));
    EXPECT_EQ(estoque, QStringLiteral("880.00,495.00"));

    // Editar, a new item, Gravar: only the new item moves stock
    d.CarregarNota(n.nfcod);
    // The save had removed the copy, so these two items were read back from the recorded invoice
    // into a new one.
    EXPECT_EQ(d.Itens().size(), 2u);
    // Rice is already on the invoice in boxes. Another packaging makes a separate item, since
    // items are kept by product and packaging, and so it counts as new instead of changing the
    // posted one.
    incluir(d, itemDigitado(Arroz, 9011, "1"));
    const TNotaGravadaOutraNota n2 = g.Gravar(d);
    EXPECT_EQ(n2.nfcod, n.nfcod);
    // An edited invoice keeps its number; drawing another would leave 101 without an invoice.
    EXPECT_EQ(n2.numero, 101);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvnatcod = 'S'")), 3);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfi where nfinfcod = :0"), n.nfcod), 3);
    // Editar then Gravar again: nothing moves
    d.CarregarNota(n.nfcod);
    g.Gravar(d);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvnatcod = 'S'")), 3);
    // a posted item cannot be changed through an edit
    d.CarregarNota(n.nfcod);
    // The copy accepts the change from 5 to 1, because writing an item does not look at posted
    // stock. The refusal comes at the save, which is where a posted item is compared.
    incluir(d, itemDigitado(Feijao, UnidadeFeijao, "1"));
    // The first 22 characters end exactly after the product code, so the test holds to the product
    // named and not to the rest of the sentence.
    EXPECT_EQ(MensagemRecusa([&] { g.Gravar(d); }).left(22), QStringLiteral("O estoque do item 9002"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvnatcod = 'S'")), 3);
}

TEST_F(OutraNotaTest, PendenteSemEstoqueEDuplicata)
{
    // "G" with pending stock: two movements per item, stock and pending stock
    ExecutarComando(QStringLiteral("update est set estqtdepend = 10 where estempparcod = 900 and estprocod = 9002"));
    // Starts from 500 in stock and 10 pending. Taking 5 from both gives the 495.00/5.00 expected
    // below and explains the two movements for a single item.
    const TDigitacaoOutraNota d = novaDigitacao(QStringLiteral("ana"), Gerencial);
    incluir(d, itemDigitado(Feijao, UnidadeFeijao, "5", Gerencial), Gerencial);
    TGravacaoOutraNota g;
    const int nf = g.Gravar(d).nfcod;
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv")), 2);
    EXPECT_EQ(texto(QStringLiteral("select estqtde::numeric(10,2) || '/' || estqtdepend::numeric(10,2) from est "
                                   "where estempparcod = 900 and estprocod = 9002")),
              QStringLiteral("495.00/5.00"));
    // an operation that moves no stock posts nothing
    const TDigitacaoOutraNota c = novaDigitacao(QStringLiteral("bia"), Contabil);
    // This invoice posts no movement but still draws number 102 from the shared series, which
    // matters for the duplicate further down.
    incluir(c, itemDigitado(Feijao, UnidadeFeijao, "1", Contabil), Contabil);
    g.Gravar(c);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv")), 2);
    // Duplicar: a new invoice of its own number, its stock posted at its save
    d.Duplicar(nf, 0, 0);
    // A code of 0 marks the copy as not yet recorded, so the save inserts an invoice instead of
    // rewriting the one it came from.
    EXPECT_EQ(d.Cabecalho().nfcod, 0);
    const TNotaGravadaOutraNota dup = g.Gravar(d);
    EXPECT_NE(dup.nfcod, nf);
    // 101 went to the first invoice and 102 to the one without stock, so the duplicate receives
    // 103.
    EXPECT_EQ(dup.numero, 103);
    // The duplicated item carries no trace of having been posted: its save adds its own two
    // movements, stock and pending, to the two of the original.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv")), 4);
    // another company's invoice is not duplicated nor edited
    ExecutarComando(QStringLiteral("update nf set nfempparcod = 910 where nfcod = :0"), nf);
    // The invoice still exists, but under company 910, and the copy belongs to company 900. The
    // message is the plain "not found" and does not reveal that another company holds it.
    EXPECT_EQ(MensagemRecusa([&] { d.Duplicar(nf, 0, 0); }), QStringLiteral("Nota fiscal não encontrada."));
}

TEST_F(OutraNotaTest, DoisUsuariosEditandoAMesmaNotaNaoSobrescrevem)
{
    const TDigitacaoOutraNota ana = novaDigitacao(QStringLiteral("ana"));
    incluir(ana, itemDigitado(Feijao, UnidadeFeijao, "5"));
    TGravacaoOutraNota g;
    const int nf = g.Gravar(ana).nfcod;
    const TDigitacaoOutraNota bia(QStringLiteral("bia"), Empresa);
    // Both users load the same state before either saves, which is what makes the second save a
    // conflict.
    ana.CarregarNota(nf);
    bia.CarregarNota(nf);
    incluir(ana, itemDigitado(Arroz, 9011, "1"));
    g.Gravar(ana);
    // Typing is still allowed, since each user writes to a separate copy. The conflict is found
    // when the copy is saved against an invoice changed after it was loaded.
    incluir(bia, itemDigitado(Arroz, CaixaArroz, "1"));
    EXPECT_EQ(MensagemRecusa([&] { g.Gravar(bia); }),
              QStringLiteral("A nota fiscal foi alterada por outro usuário depois de aberta para edição. Abra-a novamente."));
    // The invoice holds the beans and the first user's rice. The box from the refused copy is
    // absent, so the refused save wrote none of its items.
    EXPECT_EQ(texto(QStringLiteral("select string_agg(nfiuvecod::text, ',' order by nfiseq) from nfi where nfinfcod = :0"), nf),
              QStringLiteral("9021,9011"));
    // opened again, the second user's change goes through
    bia.CarregarNota(nf);
    // Loading again replaced the stale copy, including the box typed before, so it has to be typed
    // once more. The save then gives three items, with the first user's rice kept.
    incluir(bia, itemDigitado(Arroz, CaixaArroz, "1"));
    EXPECT_EQ(g.Gravar(bia).nfcod, nf);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfi where nfinfcod = :0"), nf), 3);
}

TEST_F(OutraNotaTest, SemSerieOuFalhaNaoGastaNumero)
{
    // The item itself is valid for this operation; the missing series is noticed when the save
    // asks for a number.
    const TDigitacaoOutraNota d = novaDigitacao(QStringLiteral("ana"), SemSerie);
    incluir(d, itemDigitado(Feijao, UnidadeFeijao, "1", SemSerie), SemSerie);
    TGravacaoOutraNota g;
    EXPECT_EQ(MensagemRecusa([&] { g.Gravar(d); }), QStringLiteral("Não foi encontrado um número de nota para a operação :9063"));
    // The copy survives the refusal, so the user can correct the setup and save without typing
    // everything again.
    EXPECT_TRUE(d.Existe());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf")), 0);

    // a save that fails after its number was drawn gives the number back
    ExecutarComando(QStringLiteral("create function f_teste_recusa() returns trigger language plpgsql as $$ begin raise exception 'recusado'; end $$"));
    // Item rows are the place to fail: the trigger lets the save get as far as its items and then
    // raises an error, so what was done before them has to be undone.
    ExecutarComando(QStringLiteral("create trigger teste_recusa before insert on nfi for each row execute function f_teste_recusa()"));
    const TDigitacaoOutraNota e = novaDigitacao(QStringLiteral("bia"));
    incluir(e, itemDigitado(Feijao, UnidadeFeijao, "1"));
    EXPECT_FALSE(MensagemRecusa([&] { g.Gravar(e); }).isEmpty());
    // The counter is back at 100, so the draw belongs to the same transaction as the save and is
    // undone with it.
    EXPECT_EQ(texto(QStringLiteral("select elseq::text from el where elempparcod = 900")), QStringLiteral("100"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv")), 0);
    ExecutarComando(QStringLiteral("drop trigger teste_recusa on nfi"));
    // The same copy is saved without being typed again, and it receives 101, leaving no gap in the
    // series after the failed attempt.
    EXPECT_EQ(g.Gravar(e).numero, 101);
}

TEST_F(OutraNotaTest, PerguntasDaDataDeSaida)
{
    // A fixed day keeps the differences independent of the clock. The cases sit on both sides of
    // each limit: 3 days ask nothing, 4 to 10 ask the mild question and 11 the stronger one.
    const QDate hoje(2026, 12, 14);
    struct Caso {
        int dias;
        const char *pergunta;
    };
    const Caso casos[] = {{3, ""},
                          {4, "A data de saída pode estar errada. Ela supera em três dias a data de emissão. Deseja continuar?"},
                          {10, "A data de saída pode estar errada. Ela supera em três dias a data de emissão. Deseja continuar?"},
                          {11, "A data de saída não pode exceder em mais de dez dias a data de emissão! Deseja lançar mesmo assim?"}};
    for (const auto &c : casos) {
        TGravacaoOutraNota g;
        QString perguntada;
        // Keeps the question and answers no. A refusal by the user ends the check with an abort,
        // which the helper reports as <abortado>, unlike a rule that carries its own message.
        g.confirmar = [&](const QString &p) {
            perguntada = p;
            return false;
        };
        // The arguments are the issue date, the exit date and the current day. The issue date is
        // moved back while the exit stays on the current day, so the rule on future exits does not
        // interfere.
        const QString m = MensagemRecusa([&] { g.VerificarDatas(hoje.addDays(-c.dias), hoje, hoje); });
        EXPECT_EQ(perguntada, QString::fromUtf8(c.pergunta)) << c.dias;
        EXPECT_EQ(m, perguntada.isEmpty() ? QString() : QStringLiteral("<abortado>")) << c.dias;
    }
    TGravacaoOutraNota g;
    // An exit one day ahead is refused outright. No question handler is set on this object, so the
    // rule cannot depend on the user's answer.
    EXPECT_EQ(MensagemRecusa([&] { g.VerificarDatas(hoje, hoje.addDays(1), hoje); }), QStringLiteral("A data de saída não pode ser posterior à data atual."));
}

TEST_F(OutraNotaTest, DuasEstacoesNumeramEmSequencia)
{
    const TDigitacaoOutraNota d = novaDigitacao(QStringLiteral("ana"));
    incluir(d, itemDigitado(Feijao, UnidadeFeijao, "1"));
    // The process id of this station's connection is read before the thread starts, because the
    // other station needs it to recognise who is waiting, and this connection will be busy with
    // the save by then.
    std::atomic<int> pidPrincipal{ValorInteiro(SelecionarValor(QStringLiteral("select pg_backend_pid()")))};
    std::atomic<bool> numerou{false};
    QString numeroB;
    bool bloqueou = false;
    // station B draws a number of the same series and holds it until this station waits on it
    std::thread b([&] {
        // The other station needs a connection and transaction of its own; on the shared one there
        // would be no second session to wait for.
        auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_b"));
        conexao->iniciarTransacao();
        TConsulta q(QStringLiteral("select numero from f_seqnf(900, 9060)"), conexao.get());
        q.abrir();
        numeroB = q.valor(0).toString();
        // Raised after the number has been drawn, which fixes the order: this station cannot begin
        // its save until the other one holds the series.
        numerou = true;
        // The commit waits until the main connection is seen blocked. Committing at once could let
        // both numbers come out in order without the two stations ever having met.
        bloqueou = BancoTeste::aguardarBloqueio(pidPrincipal);
        conexao->confirmarTransacao();
    });
    while (!numerou) std::this_thread::yield();
    TGravacaoOutraNota g;
    const int numeroA = g.Gravar(d).numero;
    // Joining comes before the text and the flag are read: they are plain variables written by the
    // thread, and the join is what makes reading them here well defined.
    b.join();
    EXPECT_TRUE(bloqueou);
    EXPECT_EQ(numeroB, QStringLiteral("101"));
    // The second draw waits for the first to commit and then continues from 101. Had it read the
    // counter without waiting, both stations would have taken the same number.
    EXPECT_EQ(numeroA, 102);
}

TEST_F(OutraNotaTest, JanelaDigitaGravaERecuperaSoACopiaDoUsuario)
{
    // The dialog responder is a single instance shared between tests, so answers and texts left by
    // an earlier one are cleared before the window opens.
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    // another login's copy is never offered
    novaDigitacao(QStringLiteral("outro"));
    auto *w = new TFormOutrasNFEs;
    w->show();
    // Lets the events queued by showing the window run, so that a recovery question, if there were
    // one, would already be recorded when the dialogs are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(r.textos().size(), 0);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Saída de Outras NFs"));
    QTest::mouseClick(w->tbNovo, Qt::LeftButton);
    ASSERT_TRUE(w->Editando());
    // Setting text from code does not make a line edit emit editingFinished, and that signal is
    // what starts the lookup of the code typed. It is therefore emitted by hand after the field
    // takes the focus.
    const auto digitar = [](QLineEdit *e, const QString &t) {
        e->setFocus();
        e->setText(t);
        emit e->editingFinished();
    };
    digitar(w->DBEditParCod, QStringLiteral("901"));
    digitar(w->DBEditOpnfCod, QString::number(OutrasSaidas));
    EXPECT_TRUE(w->EditOpNFDes->text().startsWith(QStringLiteral("OUTRAS SAIDAS - GC")));
    // every header code has its list button and descriptions
    for (QToolButton *b : {w->bbPar, w->bbOpNF, w->bbTransp, w->bbVei, w->bbCentroCusto, w->bbConta, w->bbUF, w->bbMun}) EXPECT_TRUE(b) << "button";
    EXPECT_EQ(w->bbTransp->toolTip(), QStringLiteral("Listagem de Transportadoras"));
    ExecutarComando(QStringLiteral("insert into uf (ufsigla, ufdes) values ('ZZ', 'ESTADO DE TESTE') on conflict do nothing"));
    r.limpar();
    // The answer is queued before the click because the list opens and closes within it; the
    // fields are checked as soon as the click returns.
    r.responderCom(EscolherNaLista(QStringLiteral("ESTADO DE TESTE")));
    w->bbUF->click();
    EXPECT_EQ(w->EditUF->text(), QStringLiteral("ZZ"));
    EXPECT_EQ(w->EditUFDes->text(), QStringLiteral("ESTADO DE TESTE"));
    // Beans have one packaging, so the code alone fills the packaging and the 500 available, with
    // no list opened.
    digitar(w->Edit10, QStringLiteral("9002"));
    EXPECT_EQ(w->EditUveCod->text(), QString::number(UnidadeFeijao));
    EXPECT_EQ(w->EditQtdeDisp->text(), QStringLiteral("500"));
    digitar(w->EditQtde, QStringLiteral("5"));
    EXPECT_EQ(w->EditVLICMS->text(), QStringLiteral("2,25"));
    w->EditInfAdc->setFocus();
    // Return in the additional information field is what writes the item. Until then the values
    // exist in the panel and not in the grid or the stored copy.
    QTest::keyClick(w->EditInfAdc, Qt::Key_Return);
    EXPECT_EQ(r.naoEsperados(), 0) << r.ultimoTexto().toStdString();
    EXPECT_EQ(w->DBGrid2->model()->rowCount(), 1);
    EXPECT_EQ(w->PainelItens->text(), QStringLiteral("Qtde. Itens: 1"));
    // The panel shows the value of the products, 5 × 2.50 = 12.50, without the IPI of 1.25 that
    // the saved invoice adds to its own total.
    EXPECT_EQ(w->PainelTotal->text(), QStringLiteral("Valor Total: 12,50"));
    // A separate object finds the copy, so the window stored it when the item was written and did
    // not wait for the save.
    EXPECT_TRUE(TDigitacaoOutraNota(QStringLiteral("zorvane"), Empresa).Existe());
    // the customer cannot change with an item typed
    r.responder(QStringLiteral("OK"));
    digitar(w->DBEditParCod, QStringLiteral("904"));
    // The field goes back to the former customer: the item's taxes were proposed for that
    // customer's state, and the message answered with OK tells the user of the refusal.
    EXPECT_EQ(w->DBEditParCod->text(), QStringLiteral("901"));
    r.responder(QStringLiteral("OK"));
    QTest::mouseClick(w->tbGravar, Qt::LeftButton);
    EXPECT_EQ(r.naoEsperados(), 0) << r.ultimoTexto().toStdString();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Nota fiscal gravada com sucesso.")));
    EXPECT_EQ(w->DBEditNFNum->text(), QStringLiteral("101"));
    EXPECT_TRUE(w->tbEditar->isEnabled());
    // The other login's copy is still there after the save, which removed the copy of the user who
    // saved and no other.
    EXPECT_TRUE(TDigitacaoOutraNota(QStringLiteral("outro"), Empresa).Existe());
    w->close();
    QCoreApplication::processEvents();
}

// The product list: the button and a space open it, a product not found opens it, the chosen
// product and packaging are taken; a product of several packagings lists its packagings.
TEST_F(OutraNotaTest, JanelaListaDeProdutosEEmbalagens)
{
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    auto *w = new TFormOutrasNFEs;
    w->show();
    QCoreApplication::processEvents();
    // Outside an edit the button does nothing. The same button is used again below once a new
    // invoice has been started, where it does open the list.
    w->bbPro->click();   // nothing entered: nothing opens
    EXPECT_EQ(r.textos().size(), 0);
    QTest::mouseClick(w->tbNovo, Qt::LeftButton);
    ASSERT_TRUE(w->Editando());
    const auto digitar = [](QLineEdit *e, const QString &t) {
        e->setFocus();
        e->setText(t);
        emit e->editingFinished();
    };
    digitar(w->DBEditParCod, QStringLiteral("901"));
    // the operation from its list (the company's operations)
    r.limpar();
    r.responderCom(EscolherNaLista(QStringLiteral("OUTRAS"), 1));
    w->bbOpNF->click();
    EXPECT_EQ(w->DBEditOpnfCod->text(), QString::number(OutrasSaidas));
    EXPECT_TRUE(w->EditOpNFDes->text().startsWith(QStringLiteral("OUTRAS SAIDAS - GC")));
    // The way of opening the list is a function, so that one loop can check that the button, the
    // space key and an unknown code all lead to the same filled panel.
    struct Caso {
        const char *nome;
        std::function<void()> abrir;
        const char *busca;
        int produto;
    };
    const Caso casos[] = {
        {"botão", [w] { w->bbPro->click(); }, "FEIJ", 9002},
        {"espaço", [w] { w->Edit10->setFocus(); QTest::keyClick(w->Edit10, Qt::Key_Space); }, "FEIJ", 9002},
        {"não encontrado", [&digitar, w] { digitar(w->Edit10, QStringLiteral("99999")); }, "FEIJ", 9002},
    };
    for (const Caso &c : casos) {
        // The fields are cleared first, otherwise the values left by the previous case would
        // satisfy the checks even if the list had not opened.
        for (QLineEdit *e : {w->Edit10, w->EditUveCod, w->EditProDes, w->EditUveDes}) e->clear();
        r.limpar();
        r.responderCom(EscolherNaLista(QString::fromLatin1(c.busca), 2));
        c.abrir();
        EXPECT_EQ(w->Edit10->text(), QString::number(c.produto)) << c.nome;
        EXPECT_EQ(w->EditUveCod->text(), QString::number(UnidadeFeijao)) << c.nome;
        EXPECT_EQ(w->EditUveDes->text(), QStringLiteral("UNIDADE")) << c.nome;
        EXPECT_EQ(w->EditQtdeDisp->text(), QStringLiteral("500")) << c.nome;
    }
    // nothing chosen: the panel as it was
    r.limpar();
    // Closes the list by rejecting it. The panel has to keep the beans chosen in the last case, so
    // a cancelled list must not clear the fields.
    r.responderCom([](QWidget *d) { qobject_cast<QDialog *>(d)->reject(); });
    w->bbPro->click();
    EXPECT_EQ(w->EditUveDes->text(), QStringLiteral("UNIDADE"));
    // the rice has two packagings: typed, its packagings are listed
    for (QLineEdit *e : {w->Edit10, w->EditUveCod, w->EditProDes, w->EditUveDes}) e->clear();
    r.limpar();
    r.responderCom(EscolherNaLista(QStringLiteral("FARDO"), 3));
    digitar(w->Edit10, QStringLiteral("9001"));
    // The code typed named the product alone; the packaging 9012 comes from the row chosen in the
    // list.
    EXPECT_EQ(w->EditUveCod->text(), QStringLiteral("9012"));
    EXPECT_EQ(w->EditUveDes->text(), QStringLiteral("FARDO 10"));
    r.limpar();
    // An invoice is still being typed, so closing asks about it. The answer is queued beforehand,
    // or the close would meet a question nobody answers.
    r.responder(QStringLiteral("Não"));
    w->close();
    QCoreApplication::processEvents();
}

TEST_F(OutraNotaTest, AbertaComDestinoComecaUmaNotaNova)
{
    RespondedorDialogos::instancia().limpar();
    // Opens the window from elsewhere in the program with a text for the remarks. Unlike the plain
    // opening in the other tests, it arrives already in edit mode without a click on the new
    // button.
    TFormOutrasNFEs *w = TFormOutrasNFEs::AbrirComDestino(QStringLiteral("Gerar nota fiscal de avaria."));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->Editando());
    // The text is put in capitals on its way to the header, and it is read from the typing copy,
    // so it is stored there and not merely shown.
    EXPECT_EQ(w->Digitacao().Cabecalho().observacao, QStringLiteral("GERAR NOTA FISCAL DE AVARIA."));
    // the single instance: opened again, the same window
    EXPECT_EQ(TFormOutrasNFEs::AbrirComDestino(QStringLiteral("Gerar nota fiscal de avaria.")), w);
    // The second call found an invoice already in typing and returned its window without asking
    // anything.
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
    RespondedorDialogos::instancia().responder(QStringLiteral("Não"));
    w->close();
    QCoreApplication::processEvents();
    // The check uses a new object after the window has closed, so it looks at what is stored and
    // not at what the window remembered.
    EXPECT_FALSE(TDigitacaoOutraNota(QStringLiteral("zorvane"), Empresa).Existe()) << "closing with No discards the copy";
}

} // namespace
