/*
 * Exercises the delivery of goods already invoiced as a future sale, from the service that saves
 * it to the invoice lists, the picker and the delivery window, against a real database. SetUp
 * writes one sale and keeps its code in venda, which the helpers and tests read. dados builds what
 * Gravar receives, recusaVF turns a refusal into text, and rastro condenses the affected tables
 * into one string for comparison. Steps within a test build on each other, so an expectation often
 * depends on what was saved before it. Answers to dialogs are queued before the click or key that
 * opens them.
 */
#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "desk/EntregaVendaFutura.h"
#include "desk/FormLNFVF.h"
#include "desk/FormVendFut.h"
#include "sales/invoicing/FiscalDevolucao.h"
#include "sales/invoicing/ListaNotasDevolucao.h"
#include "support/BancoTeste.h"
#include "support/EstacoesSimultaneas.h"
#include "support/JanelaTeste.h"
#include "support/RespondedorDialogos.h"
#include "support/Usuario.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <atomic>
#include <thread>

namespace {

// These codes are written again as literals in the SQL of SetUp and in expected strings such as
// "1:9001:6.00", so changing one here means changing it there too.
constexpr int Empresa = 900;
constexpr int Cliente = 901;
constexpr int Arroz = 9001;   // sold with lots
constexpr int Feijao = 9002;
constexpr int UnArroz = 9011;
constexpr int UnFeijao = 9021;
constexpr int Entrega = 9102;
// Has its CFOPs but no row in eol, so the search for a layout of company 900 finds none for it.
constexpr int EntregaSemLayout = 9103;
// Has a layout in eol but null CFOP columns, so a refusal for it comes from the CFOP and not from
// the layout.
constexpr int EntregaSemCfop = 9104;
constexpr int EntregaContabil = 9105;   // status "C"

// Runs f and gives back the message of the Excecao it throws, or an empty string when it finishes.
// Exceptions of other types pass through and fail the test instead of being compared as a refusal.
QString recusaVF(const std::function<void()> &f)
{
    try {
        f();
    } catch (const Excecao &e) {
        return e.mensagem();
    }
    return QString();
}

// Quantities and values enter as text, so an expected 10.005 is never rounded through a double on
// the way.
Decimal decVF(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }
// The list fills :0, :1 and so on by position. An empty list is handed on as a null QVariant,
// which stands for a query without parameters.
QString textoVF(const QString &sql, const QVariantList &a = {}) { return ValorTexto(SelecionarValor(sql, a.isEmpty() ? QVariant() : QVariant(a))); }

// A company in SP, a contributing customer, a future sale of 10 rice (lots 6 + 4) and 5 beans,
// the delivery operations (one without a layout, one without CFOPs, one of status "C").
class EntregaVendaFuturaTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // The logged-in partner 903 is the FUNCIONARIO row inserted below; the cancellation test
        // passes the same code to f_cancelar_nf.
        UsuarioLogado = QStringLiteral("zorvane");
        ParceiroUsuarioLogado = 903;
        EmpresaAtual = Empresa;
        // Rows go in before the rows that refer to them: town, partner, company, operation, then
        // layouts and stock. The inserts into emp and cfop overwrite on conflict because the tests
        // depend on the value itself (empregtribcod 3, return CFOP 1202), while mun, par, cli and
        // lay accept a row that is already there. The series counter starts at 100, so the first
        // delivery is number 101, and estcli starts with exactly the quantities sold, 10 and 5.
        for (const char *sql : {
                 "insert into mun (muncod, mundes, munufsigla) values (99101, 'SAO PAULO', 'SP'), (99102, 'BRASILIA', 'DF') on conflict do nothing",
                 "insert into par (parcod, pardes, parmuncod, parcontricms) values (900, 'EMPRESA', 99101, 'S'), (901, 'CLIENTE', 99101, 'S'), "
                 "(903, 'FUNCIONARIO', 99101, 'S') on conflict do nothing",
                 "insert into emp (empparcod, empregtribcod) values (900, 3) on conflict (empparcod) do update set empregtribcod = 3",
                 "insert into cli (cliparcod) values (901) on conflict do nothing",
                 "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfesp, opnfusaentregafutura, opnfsit, opnf_nao_mov_est, "
                 "opnfcfop, opnfcfopcode, opnfcfopcodi, opnfcfopcodincontricms) values "
                 "(9101, 'VENDA FUTURA', 'S', 'VE', 'GC', 'NF', 'S', 'A', 'S', 'N', null, null, null), "
                 "(9102, 'ENTREGA FUTURA', 'S', 'SR', 'GC', 'NF', 'S', 'A', 'N', 'S', 5117, 6117, 5117), "
                 "(9103, 'ENTREGA SEM LAYOUT', 'S', 'SR', 'GC', 'NF', 'S', 'A', 'N', 'S', 5117, 6117, 5117), "
                 "(9104, 'ENTREGA SEM CFOP', 'S', 'SR', 'GC', 'NF', 'S', 'A', 'N', 'S', null, null, null), "
                 "(9105, 'ENTREGA CONTABIL', 'S', 'SR', 'C', 'NF', 'S', 'A', 'N', 'S', 5117, 6117, 5117)",
                 "insert into lay (laycod, laydes) values (9001, 'NFE') on conflict do nothing",
                 "insert into el (elempparcod, ellaycod, elseq, elserie) values (900, 9001, 100, '1')",
                 "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (900, 9102, 9001), (900, 9104, 9001), (900, 9105, 9001)",
                 "insert into cfop (cfopcod, cfopdes, cfopnat, cfop_devolucao) values (5102, 'VENDA', 'S', 1202) "
                 "on conflict (cfopcod) do update set cfop_devolucao = 1202",
                 "insert into pro (procod, prodes) values (9001, 'ARROZ'), (9002, 'FEIJAO')",
                 "insert into uve (uvecod, uveprocod, uvedes, uvemult, uvetipo, uveun, uvepesobruto) values "
                 "(9011, 9001, 'UNIDADE', 1, 'P', 'UN', 1.5), (9021, 9002, 'UNIDADE', 1, 'P', 'UN', 1)",
                 "insert into lote (lotecod, loteprocod, lotepartida, lotedes) values (9001, 9001, 'L1', 'LOTE UM'), (9002, 9001, 'L2', 'LOTE DOIS')",
                 "insert into est (estempparcod, estprocod, estqtde) values (900, 9001, 100), (900, 9002, 100)",
                 "insert into estlote (estloteempparcod, estloteprocod, estlotelotecod, estloteqtde) values (900, 9001, 9001, 50), (900, 9001, 9002, 50)",
                 "insert into estcli (estcliparcod, estcliprocod, estcliuvecod, estcliest) values (901, 9001, 9011, 10), (901, 9002, 9021, 5)"})
            ExecutarComando(QString::fromLatin1(sql));
        // The sale's own number 500 is fixed and does not come from the counter in el. Its total
        // is the two items' goods value, 100.05 + 50.00 = 150.05. The date 2026-12-01 returns as
        // 01/12/2026 in the expected observations.
        venda = ValorInteiro(SelecionarValor(QStringLiteral(
            "insert into nf (nfcod, nfempparcod, nfparcod, nfopnfcod, nfsta, nfnum, nfserie, nfdtemi, nfdtsai, nfvl, nfvlpro, nfespecie, "
            "nftipoemissao, nfcadhorario) values (nextval('nf_nfcod_seq'), 900, 901, 9101, 'FT', 500, '1', date '2026-12-01', date '2026-12-01', "
            "150.05, 150.05, 'NF', 'P', localtimestamp) returning nfcod")));
        // The rice amounts deliberately differ from what their rates give: 12% of 100.05 is 12.01,
        // but the ICMS stored is 12.35, and 18% of 30.00 is 5.40, but the ST stored is 5.55. A
        // delivery that recalculated the taxes instead of taking a share of the sale's would
        // therefore show other figures. The sale's code is passed twice because each row has its
        // own placeholder.
        ExecutarComando(QStringLiteral(
                            "insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod, nfiuvedes, "
                            "nfiuveun, nfiuvemult, nfipuvemult, nfiqtde, nfipqtde, nfivlunit, nfivl, nfibcicms, nfialiqicms, nfivlicms, nfibcicmsst, "
                            "nfialiqicmsst, nfivlicmsst, nfivlfrete, nfivldesc, nfivloutrasdesp, nficfopcod, nficstcod, nficstipicod, "
                            "nficstpiscofinscod) values "
                            "(:0, 900, 901, 500, '1', 1, 9001, 9011, 'UNIDADE', 'UN', 1, 1, 10, 10, 10.005, 100.05, 100.05, 12, 12.35, 30.00, 18, "
                            "5.55, 10.01, 1.25, 0, 5102, '060', '50', '01'), "
                            "(:1, 900, 901, 500, '1', 2, 9002, 9021, 'UNIDADE', 'UN', 1, 1, 5, 5, 10, 50.00, 50.00, 12, 6.00, 0, 0, 0, 0, 0, 0, 5102, "
                            "'000', '', '01')"),
                        {venda, venda});
        // The lots add up to the 10 rice sold, 6 from lot 9001 and 4 from lot 9002. Beans get no
        // lot row, which is what makes temLote false for them.
        ExecutarComando(QStringLiteral("insert into nfilote (nfilotenfcod, nfiloteprocod, nfiloteuvecod, nfiloteuvedes, nfiloteuveun, nfiloteuvemult, "
                                       "nfilotelotecod, nfiloteqtde, nfilotepuvecod, nfilotepuvemult) values "
                                       "(:0, 9001, 9011, 'UNIDADE', 'UN', 1, 9001, 6, 9011, 1), (:1, 9001, 9011, 'UNIDADE', 'UN', 1, 9002, 4, 9011, 1)"),
                        {venda, venda});
        // rastro counts this row, and the list test later writes protocol numbers into it to make
        // the sale disappear from the picker.
        ExecutarComando(QStringLiteral("insert into nfe (nfenfcod, nfenfempparcod, nfenfnum, nfenfserie, nfenfparcod) values (:0, 900, 500, '1', 901)"),
                        venda);
    }

    // Builds a delivery that names both products, even when one quantity is "0", with rice at
    // index 0 and beans at index 1. The lots are given as (lot, quantity) pairs and belong to the
    // rice. They are not checked against the item's quantity here, so a test can hand over lots
    // that do not match.
    TDadosEntregaVendaFutura dados(const char *arroz, const char *feijao, std::vector<std::pair<int, const char *>> lotes, int operacao = Entrega)
    {
        TDadosEntregaVendaFutura d;
        d.notaVenda = venda;
        d.operacao = operacao;
        d.itens = {{}, {}};
        d.itens[0].produto = Arroz;
        d.itens[0].embalagem = UnArroz;
        d.itens[0].qtde = decVF(arroz);
        d.itens[1].produto = Feijao;
        d.itens[1].embalagem = UnFeijao;
        d.itens[1].qtde = decVF(feijao);
        for (const auto &[lote, q] : lotes) {
            TLoteEntregaVendaFutura l;
            l.produto = Arroz;
            l.embalagem = UnArroz;
            l.lote = lote;
            l.qtde = decVF(q);
            d.lotes.push_back(l);
        }
        return d;
    }

    // The series counter, the deliveries, the customer's pending stock, stock, lots and movements.
    QString rastro() const
    {
        // Callers pick parts by position with section('|', first, last): 0 is the series counter,
        // 1 the deliveries not cancelled, 2 pending stock, 3 stock, 4 lots. concat_ws leaves out
        // nulls, so a part whose rows were all missing would shift the later positions; SetUp
        // keeps rows in each of those tables. The last three counts cover whole tables, so a stray
        // row left by a refused delivery shows up even if it is tied to no sale.
        return textoVF(QStringLiteral("select concat_ws('|', (select elseq from el where elempparcod = 900), "
                                    "(select count(*) from nf where nfvendfutnfcod = :0 and nfsta <> 'EX'), "
                                    "(select string_agg(estcliest::numeric(10,2)::text, ',' order by estcliprocod) from estcli where estcliparcod = 901), "
                                    "(select string_agg(estqtde::numeric(10,2)::text, ',' order by estprocod) from est where estempparcod = 900), "
                                    "(select string_agg(estloteqtde::numeric(10,2)::text, ',' order by estlotelotecod) from estlote), "
                                    "(select count(*) from estmv), (select count(*) from nfilote), (select count(*) from nfe))"),
                     {venda});
    }

    // Code of the sale, drawn from the sequence in SetUp, so it differs from the fixed codes above
    // and must be read from here.
    int venda = 0;
};

// 6 of 10 delivered: a numbered "SR" invoice pointing to the sale, values × 0,6 to the cent
// (freight and discount too), its NF-e row, lot rows, stock, lot and pending stock moved; the
// rest pre-filled by "Total"; the cancellation gives the 6 back.
TEST_F(EntregaVendaFuturaTest, EntregaParcialNumeraProporcionaEMovimenta)
{
    // With the second argument false the quantities come empty for the user to type; true, used
    // further down, fills in what remains.
    const auto carga = TServicoEntregaVendaFutura::Carregar(venda, false, Entrega);
    // The size is asserted before indexing, since a shorter list would make the next lines read
    // past its end.
    ASSERT_EQ(carga.itens.size(), 2u);
    EXPECT_EQ(carga.itens[0].qtde, Decimal());
    EXPECT_TRUE(carga.itens[0].temLote);
    EXPECT_FALSE(carga.itens[1].temLote);
    EXPECT_EQ(carga.observacao, QStringLiteral(" Nota de venda futura referente à nota: 500 Serie:1 De:01/12/2026"));

    TServicoEntregaVendaFutura s;
    const int nf = s.Gravar(dados("6", "0", {{9001, "6"}}));
    ASSERT_GT(nf, 0);
    // Amounts are 6/10 of the sale's rice line: 100.05 gives 60.03, 12.35 gives 7.41 and 5.55
    // gives 3.33. The header's freight and discount columns stay 0.00, yet the total includes the
    // item's share of both: 60.03 + 3.33 + 6.01 - 0.75 = 68.62. The weight is 6 units of 1.5, so
    // 9.00.
    EXPECT_EQ(textoVF(QStringLiteral("select concat_ws('|', nfnum, nfserie, nfsta, nftipoemissao, nfmodelo, nfopnfcod, nfparcod, "
                                   "(nfvendfutnfcod = :0)::text, nfvendfutnum, nfvendfutserie, nfvlpro, nfvlicms, nfvlicmsst, nfvlfrete, nfvldesc, nfvl, "
                                   "nfpesobruto::numeric(10,2)) from nf where nfcod = :1"),
                    {venda, nf})
                  .toStdString(),
              "101|1|FT|P|55|9102|901|true|500|1|60.03|7.4100|3.33|0.00|0.00|68.62|9.00");
    // One row is expected although dados also sent beans, because a quantity of 0 produces no
    // item. Freight shows the rounding: 10.01 × 0.6 = 6.006, stored as 6.01. The CFOP comes from
    // the delivery operation and CST 060 is kept from the sale, while the IPI code turns from 50
    // into 00 and the PIS/COFINS code from 01 into 50.
    EXPECT_EQ(textoVF(QStringLiteral("select string_agg(concat_ws(':', nfiseq, nfiprocod, nfiqtde::numeric(10,2), nfivl, nfivlicms, nfibcicmsst, "
                                   "nfivlicmsst, nfivlfrete, nfivldesc, nficfopcod, nficstcod, nficstipicod, nficstpiscofinscod, nfibasedebcred, "
                                   "nfiuvenf), ',' order by nfiseq) from nfi where nfinfcod = :0"),
                    {nf})
                  .toStdString(),
              "1:9001:6.00:60.03:7.4100:18.00:3.33:6.01:0.75:5117:060:00:50:10.005000:P");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfe where nfenfcod = :0 and nfenfnum = 101"), nf), 1);
    EXPECT_EQ(textoVF(QStringLiteral("select string_agg(nfilotelotecod || ':' || nfiloteqtde::numeric(10,2), ',') from nfilote where nfilotenfcod = :0"),
                    {nf}),
              QStringLiteral("9001:6.00"));
    // One movement for one delivered item; the beans with quantity 0 add none.
    EXPECT_EQ(textoVF(QStringLiteral("select count(*) from estmv where estmvhistorico = 'LANCAMENTO DE VENDA FUTURA' and estmvnatcod = 'S'")),
              QStringLiteral("1"));
    // Pending rice falls from 10 to 4, stock from 100 to 94 and lot 9001 from 50 to 44, while the
    // figures for beans and lot 9002 stay put.
    EXPECT_EQ(rastro().section(QLatin1Char('|'), 2, 4).toStdString(), "4.00,5.00|94.00,100.00|44.00,50.00");

    // "Total": what is left, lots included
    const auto total = TServicoEntregaVendaFutura::Carregar(venda, true, Entrega);
    // What remains is the sale less the deliveries saved: 10 - 6 = 4.
    EXPECT_EQ(total.itens[0].qtde, decVF("4"));
    // Company and customer are both in SP, so the operation's 5117 applies; with the customer in
    // another state the test further down expects 6117.
    EXPECT_EQ(total.itens[0].cfop, 5117);
    EXPECT_EQ(total.itens[1].qtde, decVF("5"));
    ASSERT_EQ(total.lotes.size(), 2u);
    // Lot 9001 was used up by the first delivery (6 - 6) but stays in the list with zero, so both
    // lots keep their positions.
    EXPECT_EQ(total.lotes[0].qtde, Decimal());
    EXPECT_EQ(total.lotes[1].qtde, decVF("4"));
    // both items: numbered 1, 2 in product order
    TDadosEntregaVendaFutura resto;
    resto.notaVenda = venda;
    resto.operacao = Entrega;
    // The loaded items and lots go back to Gravar unchanged, including lot 9001 with quantity 0,
    // which must not cause a refusal.
    resto.itens = total.itens;
    resto.lotes = total.lotes;
    const int nf2 = s.Gravar(resto);
    EXPECT_EQ(textoVF(QStringLiteral("select string_agg(nfiseq || ':' || nfiprocod, ',' order by nfiseq) from nfi where nfinfcod = :0"), {nf2}),
              QStringLiteral("1:9001,2:9002"));
    // The second delivery took number 102, two deliveries count as valid and nothing is pending
    // for either product.
    EXPECT_EQ(rastro().section(QLatin1Char('|'), 0, 2).toStdString(), "102|2|0.00,0.00");

    // cancelling the first delivery frees its 6 and gives the pending stock back
    ExecutarComando(QStringLiteral("select f_cancelar_nf(:0, 903, 'TESTE')"), nf);
    // The second delivery still stands, so rice has 10 - 4 = 6 left and beans 5 - 5 = 0.
    const auto depois = TServicoEntregaVendaFutura::RestantesItens(venda);
    EXPECT_EQ(depois[0].restante, decVF("6"));
    EXPECT_EQ(depois[1].restante, Decimal());
    // Stock keeps the second delivery's effect: rice 100 - 4 = 96, beans 100 - 5 = 95. Lot 9001 is
    // whole again at 50, and lot 9002 stays at 50 - 4 = 46.
    EXPECT_EQ(rastro().section(QLatin1Char('|'), 2, 4).toStdString(), "6.00,0.00|96.00,95.00|50.00,46.00");
}

// Every refusal leaves the database as it was and uses no number of the series.
TEST_F(EntregaVendaFuturaTest, RecusasNaoGravamNemGastamNumero)
{
    TServicoEntregaVendaFutura s;
    // A first delivery leaves 4 rice, none of it in lot 9001 and 4 in lot 9002; the quantity cases
    // below are measured against that remainder.
    ASSERT_GT(s.Gravar(dados("6", "0", {{9001, "6"}})), 0);
    const QString cfop = MensagemCfopDevolucao();
    struct Caso {
        const char *nome;
        const char *preparo;   // SQL run first (may be empty)
        TDadosEntregaVendaFutura dados;
        QString mensagem;
    };
    // Each row breaks one rule. Asking for 5 exceeds the 4 left; 1 from lot 9001 fits the item but
    // not the lot, which is empty; 3 with lots adding up to 2 fails on the sum. The order matters
    // because a preparo stays in force for later rows. The last one still delivers beans with CST
    // 03 and yet expects the operation's message, so it also fixes that the operation is checked
    // before the CST.
    const Caso casos[] = {
        {"mais do que resta", "", dados("5", "0", {{9002, "5"}}), QStringLiteral("Não se pode entregar mais do que a quantidade restante a ser vendida.")},
        {"lote acima do restante", "", dados("1", "0", {{9001, "1"}}), QStringLiteral("Não se pode devolver mais do que a quantidade restante.")},
        {"lotes somam menos", "", dados("3", "0", {{9002, "2"}}),
         QStringLiteral(" A quantitdade devolvida do produto está inferior às somas das quantidades devolvidas nos lotes. \r\n Produto : 9001\r\n"
                        " Quantidade devolvida calculada nos lotes  : 2\r\n Quantidade devolvida no item : 3")},
        {"sem quantidade", "", dados("0", "0", {}), QStringLiteral("Informe a qtde do(s) produto(s).")},
        {"sem operação", "", dados("0", "1", {}, 0), QStringLiteral("Informe a operação da nota fiscal de venda futura.")},
        {"operação que não é de entrega", "", dados("0", "1", {}, 9101), QStringLiteral("Registro não encontrado.")},
        {"sem layout", "", dados("0", "1", {}, EntregaSemLayout),
         QStringLiteral("Não foi encontrado um layout para esta operação 9103 - ENTREGA SEM LAYOUT que esteja associado à empresa.\r\n"
                        "Contate o suporte técnico.")},
        {"sem CFOP de entrega", "", dados("0", "1", {}, EntregaSemCfop), cfop},
        {"CST sem CST de devolução", "update nfi set nficstpiscofinscod = '03' where nfiprocod = 9002", dados("0", "1", {}),
         QStringLiteral("Não foi possivel encontrar uma CST de devolução revefente à CST:03")},
        {"venda G com entrega não G", "update opnf set opnfsta = 'G' where opnfcod = 9101", dados("0", "1", {}, EntregaContabil),
         QStringLiteral("Esta operação não é compatível com a venda futura parcial.")},
    };
    for (const Caso &c : casos) {
        if (*c.preparo) ExecutarComando(QString::fromLatin1(c.preparo));
        // Taken after the preparation, so the comparison covers what Gravar did and not the row's
        // own update.
        const QString antes = rastro();
        EXPECT_EQ(recusaVF([&] { s.Gravar(c.dados); }).toStdString(), c.mensagem.toStdString()) << c.nome;
        EXPECT_EQ(rastro().toStdString(), antes.toStdString()) << c.nome;
    }
    // typing a quantity without a delivery CFOP is refused the same way
    EXPECT_EQ(recusaVF([&] { TServicoEntregaVendaFutura::CfopEntrega(venda, EntregaSemCfop, 5102); }), cfop);
}

// Two stations deliver the last 4 units at once: one saves, the other waits on the sale, reads
// what is left and refuses; the series keeps no gap.
TEST_F(EntregaVendaFuturaTest, DuasEstacoesNaoEntregamAlemDoVendido)
{
    TServicoEntregaVendaFutura s;
    ASSERT_GT(s.Gravar(dados("6", "0", {{9001, "6"}})), 0);
    // The server process of this thread's connection, read before the thread starts so that
    // station A can tell when this one is blocked.
    std::atomic<int> pidPrincipal{ValorInteiro(SelecionarValor(QStringLiteral("select pg_backend_pid()")))};
    std::atomic<bool> pronta{false};
    std::atomic<bool> esperou{false};
    // Copied into a local so that the thread works with its own constant and not with the
    // fixture's member.
    const int notaVenda = venda;
    // station A delivers the last 4 units (number 102) and holds the sale until this one waits
    std::thread a([&] {
        // A separate connection is needed because a lock held by a transaction does not block that
        // same transaction.
        auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_a"));
        conexao->iniciarTransacao();
        // Station A writes its delivery with plain SQL and not through Gravar, so it can stop
        // halfway with the sale locked. The sale is locked first, then the number is drawn.
        // currval reads the code that nextval produced in the statement before, which works
        // because both run on the same connection. The loop copies each string, as replace changes
        // it in place.
        for (QString sql : {QStringLiteral("select 1 from nf where nfcod = %1 for update"), QStringLiteral("select * from f_seqnf(900, 9102)"),
                            QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfvendfutnfcod) "
                                           "values (nextval('nf_nfcod_seq'), 900, 901, 102, '1', 'FT', 9102, %1)"),
                            QStringLiteral("insert into nfi (nfinfcod, nfiprocod, nfiuvecod, nfiqtde) values (currval('nf_nfcod_seq'), 9001, 9011, 4)")}) {
            TConsulta q(sql.replace(QStringLiteral("%1"), QString::number(notaVenda)), conexao.get());
            q.executar();
        }
        pronta = true;
        // Waits until the other station is seen blocked and only then commits. Committing earlier
        // would let Gravar start after the delivery was complete, and nothing would have been
        // contested.
        esperou = BancoTeste::aguardarBloqueio(pidPrincipal);
        conexao->confirmarTransacao();
    });
    while (!pronta) std::this_thread::yield();
    const QString msg = recusaVF([&] { s.Gravar(dados("4", "0", {{9002, "4"}})); });
    // Joined before esperou is read, so the value is final; a thread still joinable when destroyed
    // would also end the program.
    a.join();
    // Without this check the test would pass even if the two stations had run one after the other,
    // since the refusal text is the same.
    EXPECT_TRUE(esperou);
    EXPECT_EQ(msg.toStdString(), "Não se pode entregar mais do que a quantidade restante a ser vendida.");
    // The counter stands at A's 102: the refused station did not take 103.
    EXPECT_EQ(textoVF(QStringLiteral("select elseq from el where elempparcod = 900")), QStringLiteral("102"));
    EXPECT_EQ(textoVF(QStringLiteral("select string_agg(nfnum::text, ',' order by nfnum) from nf where nfvendfutnfcod = :0"), {venda}),
              QStringLiteral("101,102"));
}

// A sale item without a packaging code, with packaging 0 or with its own: at most what was
// sold is delivered, one delivery after another or three at once; a refused delivery is never
// an empty invoice and draws no number of the series.
TEST_F(EntregaVendaFuturaTest, EmbalagemNulaZeroOuPropriaNuncaEntregaAlemDoVendido)
{
    // A null packaging in the sale reaches the service as 0, so the first two rows hand over the
    // same delivery for different stored values. Matching a null column by plain equality would
    // find no sale item, and the limit on what was sold would not apply.
    struct Caso {
        const char *nome;
        const char *embalagemVenda;   // the sale item's nfiuvecod
        int embalagem;                // as the delivery window hands it
    };
    const Caso casos[] = {{"sem embalagem", "null", 0}, {"embalagem 0", "0", 0}, {"embalagem própria", "9021", UnFeijao}};
    const QString restante = QStringLiteral("Não se pode entregar mais do que a quantidade restante a ser vendida.");
    const auto serie = [] { return Contar(QStringLiteral("select elseq from el where elempparcod = 900")); };
    // Sums beans over the deliveries not cancelled without looking at packaging, so it measures
    // the limit independently of how the service matches items.
    const auto entregue = [this] {
        return ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(sum(d.nfiqtde), 0) from nfi d join nf r on r.nfcod = d.nfinfcod "
                                                           "where r.nfvendfutnfcod = :0 and r.nfsta <> 'EX' and d.nfiprocod = 9002"),
                                            venda));
    };
    // Builds a delivery of beans alone, without lots, with the packaging code exactly as the case
    // gives it.
    const auto feijao = [this](int embalagem, const char *qtde) {
        TDadosEntregaVendaFutura d;
        d.notaVenda = venda;
        d.operacao = Entrega;
        d.itens = {{}};
        d.itens[0].produto = Feijao;
        d.itens[0].embalagem = embalagem;
        d.itens[0].qtde = decVF(qtde);
        return d;
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // the earlier case's deliveries cancelled: the whole sale is deliverable again
        ExecutarComando(QStringLiteral("update nf set nfsta = 'EX' where nfvendfutnfcod = :0"), venda);
        // The packaging is joined into the SQL as text because one of the values is the keyword
        // null.
        ExecutarComando(QStringLiteral("update nfi set nfiuvecod = ") + QLatin1String(c.embalagemVenda) +
                            QStringLiteral(" where nfinfcod = :0 and nfiprocod = 9002"),
                        venda);
        TServicoEntregaVendaFutura s;
        const int nf = s.Gravar(feijao(c.embalagem, "5"));
        ASSERT_GT(nf, 0);
        // One item of 5 units worth 50.00 shows that the sale's beans were found and priced for
        // this packaging.
        EXPECT_EQ(textoVF(QStringLiteral("select concat_ws('|', count(*), sum(nfiqtde)::numeric(10,2), sum(nfivl)) from nfi where nfinfcod = :0"), {nf}),
                  QStringLiteral("1|5.00|50.00"));
        const int numeros = serie();
        // Counts cancelled invoices too, so an invoice left behind by a refusal is noticed
        // whatever its status.
        const int notas = Contar(QStringLiteral("select count(*) from nf where nfvendfutnfcod = :0"), venda);
        // Nothing is left, so the smallest quantity must be refused just like the full one.
        EXPECT_EQ(recusaVF([&] { s.Gravar(feijao(c.embalagem, "1")); }), restante);
        EXPECT_EQ(recusaVF([&] { s.Gravar(feijao(c.embalagem, "5")); }), restante);
        EXPECT_EQ(serie(), numeros);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfvendfutnfcod = :0"), venda), notas);
        EXPECT_EQ(entregue(), decVF("5"));
        // three stations delivering everything at once: one saves, two are refused
        ExecutarComando(QStringLiteral("update nf set nfsta = 'EX' where nfvendfutnfcod = :0"), venda);
        const int antes = serie();
        // Each station creates its own service and its own data. Which one wins is open, so the
        // expectation is one empty message, for the delivery saved, and two refusals.
        const QStringList r = GravarEmEstacoesSimultaneas(3, [&] {
            TServicoEntregaVendaFutura outra;
            outra.Gravar(feijao(c.embalagem, "5"));
        });
        EXPECT_EQ(r, (QStringList{QString(), restante, restante}));
        EXPECT_EQ(entregue(), decVF("5"));
        // Only the winner draws a number. Each case therefore uses two, one for the single
        // delivery and one for this race: 101 and 102 in the first case, 103 and 104 in the
        // second.
        EXPECT_EQ(serie(), antes + 1);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf r where r.nfvendfutnfcod = :0 and not exists "
                                        "(select 1 from nfi where nfinfcod = r.nfcod)"),
                         venda),
                  0)
            << "no delivery without items";
    }
}

// A customer in the Federal District: no ICMS-ST, the sale's ST as other expenses. A fiscal
// coupon's sale: the company is the customer, the observation names coupon and point of sale.
TEST_F(EntregaVendaFuturaTest, DistritoFederalECupomFiscal)
{
    // Must come before Gravar, which looks at the customer's state when it works out CFOP and
    // taxes.
    ExecutarComando(QStringLiteral("update par set parmuncod = 99102 where parcod = 901"));
    TServicoEntregaVendaFutura s;
    const int nf = s.Gravar(dados("6", "0", {{9001, "6"}}));
    // The 3.33 is the same 6/10 of the sale's 5.55 that an SP customer gets as ST, moved into
    // other expenses, so the amount is not lost. The CFOP is 6117 because company and customer are
    // now in different states.
    EXPECT_EQ(textoVF(QStringLiteral("select concat_ws(':', nfialiqicmsst, nfibcicmsst, nfivlicmsst, nfivloutrasdesp, nficfopcod) from nfi "
                                   "where nfinfcod = :0"),
                    {nf})
                  .toStdString(),
              "0.0000:0.00:0.00:3.33:6117");

    ExecutarComando(QStringLiteral("update opnf set opnfesp = 'CF' where opnfcod = 9101"));
    // Series 004 must appear as PDV:04 in the observation.
    ExecutarComando(QStringLiteral("update nf set nfserie = '004' where nfcod = :0"), venda);
    EXPECT_EQ(ReferenciaVendaFutura(venda), QStringLiteral(" Nota de venda futura referente ao Cupom Fiscal: 500 PDV:04 De:01/12/2026"));
    // Lot 9001 was used up by the delivery above, so this unit comes from lot 9002. The recipient
    // expected below is 900, the company, and not customer 901.
    const int cupom = s.Gravar(dados("1", "0", {{9002, "1"}}));
    EXPECT_EQ(textoVF(QStringLiteral("select nfparcod || '|' || nfobs from nf where nfcod = :0"), {cupom}),
              QStringLiteral("900| Nota de venda futura referente ao Cupom Fiscal: 500 PDV:04 De:01/12/2026"));
}

// The lists: sale mode offers the own-issue future sales with an NF-e that was not cancelled,
// voided or denied; delivery mode lists the deliveries; a cancelled invoice never.
TEST_F(EntregaVendaFuturaTest, ListasDeVendasEEntregas)
{
    TServicoEntregaVendaFutura s;
    const int entrega = s.Gravar(dados("6", "0", {{9001, "6"}}));
    // Runs the list as the window would and joins the invoice numbers with commas, so an empty
    // list is an empty string. Mode N adds the join with the NF-e, which the protocol cases below
    // rely on; mode L goes without it.
    const auto listar = [](QChar modo) {
        TFiltroListaNF f;
        f.modo = modo;
        f.empresa = Empresa;
        f.vendaFutura = true;
        f.emissaoPropria = true;
        if (modo == QLatin1Char('N')) f.juncao = JuncaoNFeListaNF();
        const TConsultaMontada c = MontarListaNF(f);
        auto q = AbrirConsulta(c.sql, c.parametros);
        QStringList r;
        for (q->primeiro(); !q->eof(); q->proximo()) r << q->texto(QStringLiteral("nfnum"));
        return r.join(QLatin1Char(','));
    };
    EXPECT_EQ(listar(QLatin1Char('N')), QStringLiteral("500"));
    EXPECT_EQ(listar(QLatin1Char('L')), QStringLiteral("101"));
    const TConsultaMontada itens = MontarItensListaNF(venda, true);
    auto q = AbrirConsulta(itens.sql, itens.parametros);
    // Of the 10 rice sold 6 are delivered, so the first row must offer 4.
    EXPECT_EQ(q->decimal(QStringLiteral("qtde_disp_devol")), decVF("4"));
    struct Caso {
        const char *nome;
        const char *sql;
        // Here venda and entrega are the lists expected in each mode, not invoice codes.
        const char *venda, *entrega;
    };
    // The rows build on one another. The second clears the cancellation protocol of the first, so
    // the sale is hidden by the voiding protocol alone. The third leaves that protocol in place
    // and changes just the operation's status to G, which brings 500 back. The last then hides the
    // sale by its own status. The delivery stays listed throughout, as its own row is not touched.
    const Caso casos[] = {
        {"NF-e cancelada de operação GC", "update nfe set nfe_infcanc_nprot = '123' where nfenfcod = :0", "", "101"},
        {"operação C com NF-e inutilizada", "update opnf set opnfsta = 'C' where opnfcod = 9101; update nfe set nfe_infcanc_nprot = null, "
                                            "nfe_infinut_nprot = '9' where nfenfcod = :0", "", "101"},
        {"outra operação: protocolos não contam", "update opnf set opnfsta = 'G' where opnfcod = 9101; select :0", "500", "101"},
        {"venda cancelada", "update nf set nfsta = 'EX' where nfcod = :0", "", "101"},
    };
    for (const Caso &c : casos) {
        // Statements are split and run one by one, and the sale's code is bound only where the
        // piece contains :0.
        for (const QString &sql : QString::fromLatin1(c.sql).split(QStringLiteral("; ")))
            ExecutarComando(sql, sql.contains(QLatin1String(":0")) ? QVariant(venda) : QVariant());
        EXPECT_EQ(listar(QLatin1Char('N')).toStdString(), c.venda) << c.nome;
        EXPECT_EQ(listar(QLatin1Char('L')).toStdString(), c.entrega) << c.nome;
    }
    ExecutarComando(QStringLiteral("update nf set nfsta = 'EX' where nfcod = :0"), entrega);
    EXPECT_EQ(listar(QLatin1Char('L')), QString());
}

// A click on a title of the picker's invoice grid asks in "Busca de Notas" and moves to the
// first invoice whose column starts with the text; none found tells "Nota não encontrada.".
// The return list (the same window outside its future-sale modes) keeps "Busca" and
// "Registro não encontrado.".
TEST_F(EntregaVendaFuturaTest, BuscaPeloTituloDoSeletorDeVendas)
{
    // Second sale whose series starts with letters, so typing "un" can match it and not the series
    // "1" of the first. Its date and hour are both earlier than those of the sale from SetUp: the
    // search shows a move only if this is not the row current when the list opens.
    const int outra = ValorInteiro(SelecionarValor(QStringLiteral(
        "insert into nf (nfcod, nfempparcod, nfparcod, nfopnfcod, nfsta, nfnum, nfserie, nfdtemi, nfvl, nfespecie, nftipoemissao, nfcadhorario) "
        "values (nextval('nf_nfcod_seq'), 900, 901, 9101, 'FT', 777, 'UNI', date '2026-11-30', 20, 'NF', 'P', localtimestamp - interval '1 hour') "
        "returning nfcod")));
    ExecutarComando(QStringLiteral("insert into nfe (nfenfcod, nfenfempparcod, nfenfnum, nfenfserie, nfenfparcod) values (:0, 900, 777, 'UNI', 901)"), outra);
    auto &r = RespondedorDialogos::instancia();
    struct Caso {
        const char *nome;
        bool vendaFutura;
        const char *digitado;
        int nota;                       // the invoice current afterwards (0: the first one stays)
        const char *caixa, *aviso;      // aviso nullptr: found
    };
    // The first row types "un" in lower case against 'UNI', so the search has to ignore case. No
    // series starts with 999, so the other two rows end in the notice.
    const Caso casos[] = {
        {"venda futura, encontrada", true, "un", outra, "Busca de Notas", nullptr},
        {"venda futura, nenhuma", true, "999", 0, "Busca de Notas", "Nota não encontrada."},
        {"devolução, nenhuma", false, "999", 0, "Busca", "Registro não encontrado."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        std::unique_ptr<TFormLNF> j(c.vendaFutura ? new TFormLNFVF : new TFormLNF);
        // Set before exec, because the mode decides which invoices the list loads.
        j->Modo = QLatin1Char('N');
        r.limpar();
        int primeira = 0;
        // the picker, shown as its caller shows it: the user clicks the title "Série"
        r.responderCom([&primeira](QWidget *d) {
            auto *f = qobject_cast<TFormLNF *>(d);
            ASSERT_TRUE(f);
            ASSERT_EQ(f->QueryNF().quantidadeRegistros(), 2);
            // Noted before the click, as the reference for the cases where the cursor must stay.
            primeira = f->QueryNF().campo(QStringLiteral("nfcod")).inteiro();
            QHeaderView *titulos = f->DBGridNF->horizontalHeader();
            int coluna = -1;
            // The column is looked up by its title, so the test does not depend on the order of
            // the columns.
            for (int i = 0; i < f->DBGridNF->model()->columnCount(); ++i)
                if (f->DBGridNF->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString() == QStringLiteral("Série")) coluna = i;
            ASSERT_GE(coluna, 0);
            // Clicks the middle of the title, away from the edges, where a QHeaderView would take
            // the press as resizing a column. The viewport is the widget that receives the mouse.
            Usuario::clicarEm(titulos->viewport(), QPoint(titulos->sectionViewportPosition(coluna) + titulos->sectionSize(coluna) / 2, titulos->height() / 2));
            f->reject();
        });
        r.responderCom([&c](QWidget *d) {
            auto *caixa = qobject_cast<QInputDialog *>(d);
            ASSERT_TRUE(caixa);
            EXPECT_EQ(caixa->labelText(), QStringLiteral("Informe (o/a) Série."));
            caixa->setTextValue(QString::fromLatin1(c.digitado));
            caixa->accept();
        });
        // Queued only when a notice is expected; otherwise it would be left over and pendentes
        // would not be 0.
        if (c.aviso) r.responder(QStringLiteral("OK"));
        j->exec();
        // Both counts are needed: the first shows that every prepared dialog appeared, the second
        // that no other one did.
        EXPECT_EQ(r.pendentes(), 0);
        EXPECT_EQ(r.naoEsperados(), 0);
        ASSERT_GE(r.titulos().size(), 2) << r.textos().join(u'|').toStdString();
        // Index 0 is the picker itself and index 1 the search box opened from it.
        EXPECT_EQ(r.titulos()[1], QString::fromUtf8(c.caixa));
        if (c.aviso) {
            ASSERT_EQ(r.textos().size(), 3) << r.textos().join(u'|').toStdString();
            EXPECT_TRUE(r.ultimoTexto().endsWith(QString::fromUtf8(c.aviso))) << r.ultimoTexto().toStdString();
        } else {
            EXPECT_EQ(r.textos().size(), 2) << r.textos().join(u'|').toStdString();
        }
        // The form still exists after exec, so its query shows where the search left the cursor:
        // on 777 when found, otherwise on the invoice noted at the start.
        EXPECT_EQ(j->QueryNF().campo(QStringLiteral("nfcod")).inteiro(), c.nota ? c.nota : primeira);
        r.limpar();
    }
}

// The delivery window on a sale: its items and lots in their grids, the lots of the item under
// the cursor only; the items page needs the operation first; Esc asks before the delivery is
// given up ("Não" keeps it, "Sim" empties the window).
TEST_F(EntregaVendaFuturaTest, JanelaMostraLotesDoItemPedeOperacaoEEscPergunta)
{
    auto *w = new TFormVendFut;
    AtivarJanela(w);
    w->CarregarVenda(venda, false);
    ASSERT_TRUE(w->Inserindo());
    auto &r = RespondedorDialogos::instancia();
    // the window active again after a dialog, and the widget the keys go to
    const auto focado = [w]() -> QWidget * {
        if (!QApplication::focusWidget()) {
            QApplication::setActiveWindow(w);
            (void)QTest::qWaitForWindowActive(w);
        }
        return QApplication::focusWidget() ? QApplication::focusWidget() : w;
    };
    QTabBar *abas = w->PageControl1->tabBar();
    // Queued before the click, because the click does not return until the dialog it opens is
    // answered.
    r.responder(QStringLiteral("OK"));
    QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(1).center());
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Informe a Operação para prosseguir."))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(w->PageControl1->currentIndex(), 0);

    // Called for its effect and not its result: the window must be active again before setFocus
    // can take hold.
    focado();
    w->DBEditOPNFCod->setFocus();
    QTest::keyClicks(focado(), QString::number(Entrega));
    // Tab leaves the field, so the typed operation is taken over before the page is changed.
    QTest::keyClick(focado(), Qt::Key_Tab);
    QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(1).center());
    ASSERT_EQ(w->PageControl1->currentIndex(), 1) << r.ultimoTexto().toStdString();
    ASSERT_EQ(w->DBGridNFIDev->rowCount(), 2);
    ASSERT_EQ(w->DBGridLotes->rowCount(), 2);
    // rice (row 0) has its two lots; beans none
    for (const auto &[linha, lotes] : {std::pair<int, bool>{1, false}, {0, true}}) {
        QTableWidget *g = w->DBGridNFIDev;
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(linha, 0)).center());
        EXPECT_EQ(w->GroupLotes->isVisible(), lotes) << linha;
        if (lotes) {
            for (int l = 0; l < 2; ++l) EXPECT_FALSE(w->DBGridLotes->isRowHidden(l)) << l;
        }
    }

    // "Não" has to come first, since "Sim" ends the insertion and leaves nothing to keep. Clearing
    // the responder on each round makes sure the text checked belongs to this Esc and not to the
    // one before.
    for (const auto &[resposta, fica] : {std::pair<const char *, bool>{"Não", true}, {"Sim", false}}) {
        r.limpar();
        r.responder(QString::fromUtf8(resposta));
        QTest::keyClick(focado(), Qt::Key_Escape);
        EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja realmente desistir da operação?"))) << r.ultimoTexto().toStdString();
        EXPECT_EQ(w->Inserindo(), fica) << resposta;
        EXPECT_EQ(w->DBGridNFIDev->rowCount(), fica ? 2 : 0) << resposta;
    }
    EXPECT_EQ(r.naoEsperados(), 0);
    w->close();
}

} // namespace
