/*
 * Checks the pending-work counters of the start page, the texts built from them and the panels
 * shown for a user's rights. SetUp stores one shared set of orders, invoices, stock and loadings;
 * the tests add customers, cash boxes or today's invoices and compare with figures worked out from
 * those rows. The counter functions are called directly first. Then TFormPrincipal is built on the
 * same data, after rights and configuration are stored, to see which panels appear and how a
 * refresh changes them.
 */
#include "BasePrincipal.h"

#include "shell/FormPrincipal.h"
#include "shell/InformacoesGerais.h"

#include <QDate>
#include <QLabel>

namespace {

// Pending work of companies 1 and 2. Per counter, company 1 holds rows that count, rows that
// just miss (the edges of the rule), and company 2 rows that would count for company 2.
class InformacoesGeraisTest : public BasePrincipal {
protected:
    // Adding a row here shifts the expected figures of several tests, since all of them start from
    // this data.
    void SetUp() override
    {
        BasePrincipal::SetUp();
        // Among the orders of company 1, 101 counts for today; 102 is due tomorrow, 103 is blocked
        // and 104 is not approved. Order 105, three days late, still counts. Invoice 1 waits for
        // updating, while 2 is an adjustment and 3 is already updated. Stock of 5 against a
        // minimum of 5 is not below it. Loadings 1 and 4 are open, and only 4 is released for
        // blind checking.
        for (const char *sql : {
                 // fiscal operations: 1 sale, 2 entry, 3 adjustment entry, 4 sale whose operation is cancelled
                 "insert into opnf (opnfcod, opnftopnfcod, opnfnat, opnfesp, opnfsta) values"
                 " (1, 'VE', 'S', 'NF', 'GC'), (2, 'CO', 'E', 'NF', 'GC'), (3, 'AJ', 'E', 'NF', 'GC'), (4, 'VE', 'S', 'NF', 'C')",
                 // orders
                 "insert into pv (pvcod, pvempparcod, pvsta, pvbloq, pvsit, pvdtprog, pvopnfcod, pvvltotal) values"
                 " (101, 1, 'AA', 'N', 'APROVADO', current_date, 1, 1000.00),"
                 " (102, 1, 'AA', 'N', 'APROVADO', current_date + 1, null, 0),"
                 " (103, 1, 'AA', 'S', 'APROVADO', current_date, null, 0),"
                 " (104, 1, 'AA', 'N', 'PENDENTE', current_date, null, 0),"
                 " (105, 1, 'MP', 'N', 'APROVADO', current_date - 3, 1, 234.56),"
                 " (106, 1, 'AP', 'N', '', null, null, 0), (107, 1, 'EP', 'N', '', null, null, 0), (108, 1, 'AP', 'N', '', null, null, 0),"
                 " (109, 1, 'FT', 'N', 'APROVADO', current_date, 1, 500.00),"
                 " (110, 1, 'MT', 'N', 'APROVADO', current_date, 4, 70.00),"
                 " (201, 2, 'AA', 'N', 'APROVADO', current_date, 1, 9000.00), (202, 2, 'AP', 'N', '', null, null, 0),"
                 " (203, 2, 'EP', 'N', '', null, null, 0), (204, 2, 'MP', 'N', 'APROVADO', current_date, null, 0)",
                 // invoices
                 "insert into nf (nfcod, nfempparcod, nfopnfcod, nfsta, nftipoemissao) values"
                 " (1, 1, 2, 'NA', 'P'), (2, 1, 3, 'NA', 'P'), (3, 1, 2, 'AT', 'P'),"
                 " (4, 1, 1, 'NA', 'P'), (5, 1, 1, 'NA', 'P'), (6, 1, 1, 'EX', 'P'), (7, 1, 1, 'NA', 'P'), (10, 1, 1, 'NA', 'T'),"
                 " (8, 2, 2, 'NA', 'P'), (9, 2, 1, 'NA', 'P')",
                 "insert into nfe (nfenfcod, nfe_infprot_nprot, nfe_infinut_nprot) values"
                 " (4, null, ''), (5, '135240000000001', null), (6, null, null), (9, null, null), (10, null, null)",
                 // stock
                 "insert into est (estempparcod, estprocod, estqtde, estqtdemin) values"
                 " (1, 10, 1, 5), (1, 11, 5, 5), (1, 12, 6, 5), (2, 10, 0, 3), (2, 11, 1, 3)",
                 // loadings
                 "insert into car (carcod, carempparcod, carsta, car_conf_cega_liberado) values"
                 " (1, 1, 'AA', 'N'), (2, 1, 'FT', 'S'), (3, 1, 'EX', 'S'), (4, 1, 'MP', 'S'), (5, 2, 'AA', 'S')",
             })
            ExecutarComando(QString::fromLatin1(sql));
    }
};

struct CasoContador {
    const char *nome;
    // Wraps each counter with its other arguments already fixed, so counters with different
    // signatures fit in one table.
    std::function<int(int empresa)> contar;
    int empresa1;
    int empresa2;
};

TEST_F(InformacoesGeraisTest, ContadoresContamSoAEmpresaAtual)
{
    // Expected figures for companies 1 and 2. The invoicing row asks for two order states at once
    // and gives the sum of the first two rows: 101 and 105 make 2.
    const CasoContador casos[] = {
        {"pedidos para separar", [](int e) { return ContarPedidosHoje(e, {QStringLiteral("AA")}); }, 1, 1},
        {"pedidos em separação", [](int e) { return ContarPedidosHoje(e, {QStringLiteral("MP")}); }, 1, 1},
        {"pedidos a faturar", [](int e) { return ContarPedidosHoje(e, {QStringLiteral("AA"), QStringLiteral("MP")}); }, 2, 2},
        {"pedidos pendentes", [](int e) { return ContarPedidosSituacao(e, QStringLiteral("AP")); }, 2, 1},
        {"pedidos em espera", [](int e) { return ContarPedidosSituacao(e, QStringLiteral("EP")); }, 1, 1},
        {"notas para atualizar", [](int e) { return ContarNotasParaAtualizar(e); }, 1, 1},
        {"notas não enviadas", [](int e) { return ContarNotasNaoEnviadas(e); }, 1, 1},
        {"estoque abaixo do mínimo", [](int e) { return ContarEstoqueMinimo(e); }, 1, 2},
        {"carregamentos", [](int e) { return ContarCarregamentosFaturar(e, false); }, 2, 1},
        {"carregamentos com conferência cega", [](int e) { return ContarCarregamentosFaturar(e, true); }, 1, 1},
    };
    for (const CasoContador &c : casos) {
        EXPECT_EQ(c.contar(1), c.empresa1) << c.nome;
        EXPECT_EQ(c.contar(2), c.empresa2) << c.nome;
        // Company 3 has no rows at all, and the answer must be zero.
        EXPECT_EQ(c.contar(3), 0) << c.nome;
    }
}

// The second half adds customers 601 to 607 to the first seven. They are complete, so the count of
// new customers must stay the same to the end.
TEST_F(InformacoesGeraisTest, ClientesNovosESemVenda)
{
    // new customers: shared by the companies; a null limit or plan is no reason
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parsit) select g, 'CLIENTE ' || g, 'A' from generate_series(501, 507) g"));
    // Customers 502, 503 and 505 each lack one thing. 506 lacks everything but is blocked, so it
    // is left out; 504 has a null limit and 507 a null plan, which do not count as lacking.
    ExecutarComando(QStringLiteral("insert into cli (cliparcod, clibloq, clilim, clilimd, cli_plano_pagamento) values"
                                   " (501, 'N', 100, current_date, 1), (502, 'N', 100, current_date, 1), (503, 'N', 0, null, 1),"
                                   " (504, 'N', null, null, 1), (505, 'N', 100, current_date, 0), (506, 'S', 0, null, 0),"
                                   " (507, 'N', 100, current_date, null)"));
    // A row here is the customer's charge type; 502 and 506 get none.
    ExecutarComando(QStringLiteral("insert into clitc (clitccliparcod, clitctccod) values (501, 1), (503, 1), (504, 1), (505, 1), (507, 1)"));
    EXPECT_EQ(ContarClientesNovos(), 3);   // 502 without a charge type, 503 without limit, 505 without plan

    // customers of representative 22 without a sale for 30 days in company 1
    ExecutarComando(QStringLiteral("insert into rca (rcaparcod) values (22), (23)"));
    // The only city on file. Customer 604 below points at 9999, which does not exist here, and
    // drops out of the count.
    ExecutarComando(QStringLiteral("insert into mun (muncod) values (3550308)"));
    // Customer 605 is inactive, so it must not be reported although it never bought.
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parsit) select g, 'CLIENTE ' || g, case when g = 605 then 'I' else 'A' end"
                                   " from generate_series(601, 607) g"));
    // Customer 607 goes to representative 23 and the others to 22, which separates the counts per
    // representative.
    ExecutarComando(QStringLiteral("insert into cli (cliparcod, clircaparcod, climuncodent, clilim, clilimd, cli_plano_pagamento)"
                                   " select g, case when g = 607 then 23 else 22 end, case when g = 604 then 9999 else 3550308 end,"
                                   " 100, current_date, 1 from generate_series(601, 607) g"));
    // Without a charge type these seven would also count as new customers and disturb the last
    // check.
    ExecutarComando(QStringLiteral("insert into clitc (clitccliparcod, clitctccod) select g, 1 from generate_series(601, 607) g"));
    // sales: 601 forty days ago, 602 ten days ago, 606 ten days ago but in company 2; recent
    // invoices of 601 that are no sale: a deleted one and an entry operation
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfrcaparcod, nfopnfcod, nfsta, nfdtemi, nfcadhorario) values"
                                   " (601, 1, 601, 22, 1, 'NA', current_date - 40, current_date - 40),"
                                   " (602, 1, 602, 22, 1, 'NA', current_date - 10, current_date - 10),"
                                   " (606, 2, 606, 22, 1, 'NA', current_date - 10, current_date - 10),"
                                   " (611, 1, 601, 22, 1, 'EX', current_date - 2, current_date - 2),"
                                   " (612, 1, 601, 22, 2, 'NA', current_date - 2, current_date - 2)"));
    // Gives each of the five invoices one item worth 10, so they differ only in date, company,
    // state and operation.
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiprocod, nfivl) select nfcod, 1, 10 from nf where nfcod between 601 and 612"));
    EXPECT_EQ(ContarClientesSemVenda(1, 22), 3);   // 601, 603 (never bought), 606
    EXPECT_EQ(ContarClientesSemVenda(2, 22), 3);   // in company 2 only 606 bought: 601, 602, 603
    // Only 607, which belongs to representative 23 and has no sale.
    EXPECT_EQ(ContarClientesSemVenda(1, 23), 1);
    EXPECT_EQ(ContarClientesNovos(), 3);
}

TEST_F(InformacoesGeraisTest, CaixasEFaturamentoDoDia)
{
    // Box 4 is inactive and box 5 belongs to company 2, so neither may appear in the lines of
    // company 1.
    ExecutarComando(QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes, cxsta) values"
                                   " (1, 1, 'CAIXA CENTRAL', 'A'), (2, 1, 'CAIXA DO BALCÃO', 'A'), (3, 1, 'CAIXA NOVO COM UM NOME MUITO LONGO', 'A'),"
                                   " (4, 1, 'CAIXA INATIVO', 'I'), (5, 2, 'CAIXA DA OUTRA', 'A')"));
    // Box 1 has two closings and the later one, five days ago, must be shown. Box 2 closed
    // yesterday and is not reported; box 3 has no closing.
    ExecutarComando(QStringLiteral("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech) values"
                                   " (1, 1, current_date - 9), (1, 1, current_date - 5), (1, 2, current_date - 1)"));
    // The date comes from the database because the closings were stored with its current_date; the
    // clock of the test machine could differ.
    const QDate ultimo = SelecionarValor(QStringLiteral("select current_date - 5")).toDate();
    // Names take exactly 25 characters: CAIXA CENTRAL has 13 and gets 12 blanks, while the long
    // name is cut after "MU". The row of 70 dashes separates the open boxes from those never
    // closed.
    EXPECT_EQ(LinhasCaixasAbertos(1),
              (QStringList{QStringLiteral("1 caixa(s) ainda está(ão) aberto(s)."), QString(),
                           QStringLiteral("Últ. fech.: ") + ultimo.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("    - CAIXA CENTRAL")
                               + QString(12, u' '),
                           QString(70, u'-'), QStringLiteral("1 caixa(s) nunca foi(ram) fechado(s)."), QString(),
                           QStringLiteral("CAIXA NOVO COM UM NOME MU")}));
    // With only a never-closed box there is one group, so the dashes are not written.
    EXPECT_EQ(LinhasCaixasAbertos(2),
              (QStringList{QStringLiteral("1 caixa(s) nunca foi(ram) fechado(s)."), QString(), QStringLiteral("CAIXA DA OUTRA") + QString(11, u' ')}));
    EXPECT_TRUE(LinhasCaixasAbertos(3).isEmpty());

    // invoiced today in company 1: 1000.50 + 234.06; not the cancelled operation, the deleted
    // invoice, yesterday's invoice nor company 2
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfopnfcod, nfsta, nfcadhorario) values"
                                   " (21, 1, 1, 'NA', localtimestamp), (22, 1, 4, 'NA', localtimestamp), (23, 1, 1, 'EX', localtimestamp),"
                                   " (24, 1, 1, 'NA', current_date - 1), (25, 2, 1, 'NA', localtimestamp)"));
    // Invoice 21 has two items, so the total must add up items and not count invoices.
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiprocod, nfivl) values"
                                   " (21, 1, 1000.50), (21, 2, 234.06), (22, 1, 10), (23, 1, 10), (24, 1, 10), (25, 1, 10)"));
    // Both totals are 1.234,56 but come from different rows. The second adds orders 101 and 105
    // from SetUp, 1000.00 + 234.56; order 109 is already invoiced and 110 uses the cancelled
    // operation.
    EXPECT_EQ(LinhasFaturamentoDiario(1),
              (QStringList{QStringLiteral("Informações de Faturamento diário:"), QString(), QStringLiteral("Total faturado: 1.234,56"),
                           QStringLiteral("Total não faturado: 1.234,56")}));
    // Invoice 25 gives 10,00 and order 201 gives 9.000,00, with nothing from company 1 mixed in.
    EXPECT_EQ(LinhasFaturamentoDiario(2),
              (QStringList{QStringLiteral("Informações de Faturamento diário:"), QString(), QStringLiteral("Total faturado: 10,00"),
                           QStringLiteral("Total não faturado: 9.000,00")}));
}

// One user setup and the panels it must produce. The lists are compared whole, so the order of the
// panels matters too.
struct CasoPaineis {
    const char *login;
    QStringList direitos;
    // Adds the special right over the customers' management data, stored in privesp and not among
    // the routine rights.
    bool gerenteClientes;
    // Stored as confmappv, 'S' or 'N': whether the company separates its orders.
    bool mapeiaPedidos;
    QStringList paineis;
};

TEST_F(InformacoesGeraisTest, PaineisDaPaginaInicialSeguemOsDireitos)
{
    // A box never closed gives the cash panel something to report.
    ExecutarComando(QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes, cxsta) values (1, 1, 'CAIXA CENTRAL', 'A')"));
    // Loading 4 is open and released, so the loading panel still has work to show with blind
    // checking switched on.
    ExecutarComando(QStringLiteral("update conf set conf_usa_conf_cega = 'S' where confempparcod = 1"));
    // The key formpc is not in this list, yet the last case expects Panel_estoque_min, so formpc
    // is not the only right that brings that panel.
    const QStringList todos{QStringLiteral("formmapped"), QStringLiteral("formpvtl"), QStringLiteral("formatuentr"), QStringLiteral("nfe40"),
                            QStringLiteral("formfechcx"), QStringLiteral("formfat"), QStringLiteral("formnf"), QStringLiteral("formfatped")};
    // The first case has no rights and must show no panel, although there is pending work. In the
    // fourth, formfatped alone does not bring Panel_faturar_pedido while separation is off.
    const CasoPaineis casos[] = {
        {"ana", {}, false, true, {}},
        {"ana", {QStringLiteral("formpvtl")}, false, true, {QStringLiteral("Panel_pedidos_pendentes"), QStringLiteral("Panel_pedidos_em_espera")}},
        {"ana", {QStringLiteral("formpc")}, false, true, {QStringLiteral("Panel_estoque_min")}},
        // without separation only the orders already in separation show
        {"ana", {QStringLiteral("formmapped"), QStringLiteral("formfatped")}, false, false, {QStringLiteral("Panel_pedidos_em_separacao")}},
        {"ana", todos, true, true,
         {QStringLiteral("Panel_clientes_novos"), QStringLiteral("Panel_pedidos_para_separar"), QStringLiteral("Panel_pedidos_pendentes"),
          QStringLiteral("Panel_pedidos_em_espera"), QStringLiteral("Panel_notas_para_atualizar"), QStringLiteral("Panel_notas_nao_enviadas"),
          QStringLiteral("PanelCx"), QStringLiteral("PainelFatDia"), QStringLiteral("Panel_estoque_min"), QStringLiteral("Panel_faturar_pedido"),
          QStringLiteral("Panel_faturar_caregamento"), QStringLiteral("Panel_pedidos_em_separacao")}},
    };
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (502, 'CLIENTE SEM COBRANÇA')"));
    // A customer without limit, plan or charge type, so that the panel of new customers has one to
    // report.
    ExecutarComando(QStringLiteral("insert into cli (cliparcod) values (502)"));
    for (const CasoPaineis &c : casos) {
        SCOPED_TRACE(c.direitos.join(QLatin1Char(',')).toStdString());
        // Rights would otherwise pile up from case to case, and a panel could appear because of an
        // earlier one.
        ExecutarComando(QStringLiteral("delete from priv"));
        ExecutarComando(QStringLiteral("delete from privesp"));
        conceder(QString::fromLatin1(c.login), c.direitos);
        if (c.gerenteClientes)
            ExecutarComando(QStringLiteral("insert into privesp (privespusucod, privespacao) values (22, 'ALTERAR_DADO_GERENCIAL_CLIENTE')"));
        ExecutarComando(QStringLiteral("update conf set confmappv = :0 where confempparcod = 1"),
                        c.mapeiaPedidos ? QStringLiteral("S") : QStringLiteral("N"));
        // The configuration is loaded again after the update and before the window is built, so
        // that the window works with this case's confmappv.
        CarregarConfiguracaoEmpresa(1);
        // A new window per case, because the panels are to be judged from the rights just stored.
        TFormPrincipal principal;
        EXPECT_EQ(principal.paineisInicio(), c.paineis);
    }
    // Building the five windows must not raise a dialog.
    EXPECT_TRUE(RespondedorDialogos::instancia().textos().isEmpty());
}

TEST_F(InformacoesGeraisTest, TextosDosPaineisEAtualizacaoF5)
{
    conceder(QStringLiteral("ana"), {QStringLiteral("formpvtl"), QStringLiteral("formfat")});
    TFormPrincipal principal;
    // Gives the label text of a panel, or a null string when the panel or its label is absent, so
    // a missing panel fails the comparison without a crash.
    auto texto = [&principal](const char *painel) {
        QWidget *p = principal.painelInicio(QString::fromLatin1(painel));
        if (!p) return QString();
        auto *l = p->findChild<QLabel *>(QStringLiteral("Label_") + QString::fromLatin1(painel));
        return l ? l->text() : QString();
    };
    // Orders 106 and 108 are pending, and 107 is the one in waiting.
    EXPECT_EQ(texto("Panel_pedidos_pendentes"), QStringLiteral("Existe(m) 2 pedido(s) pendente(s)."));
    EXPECT_EQ(texto("Panel_pedidos_em_espera"), QStringLiteral("Existe(m) 1 pedido(s) em espera(s)."));
    // Loadings 1 and 4; blind checking is not switched on in this test, so 1 counts although it is
    // not released.
    EXPECT_EQ(texto("Panel_faturar_caregamento"), QStringLiteral("Existe(m) 2 carregamento(s) disponíveis para serem faturados."));
    // The invoices from SetUp have no items, so nothing is invoiced today. Only the start is
    // compared, leaving out the total not invoiced.
    EXPECT_TRUE(texto("PainelFatDia").startsWith(QStringLiteral("Informações de Faturamento diário:\n\nTotal faturado: 0,00")));

    // new work of another workstation shows at the next refresh
    ExecutarComando(QStringLiteral("update pv set pvsta = 'AP' where pvcod = 107"));
    // All loadings of company 1 become invoiced, which brings the count from 2 to 0.
    ExecutarComando(QStringLiteral("update car set carsta = 'FT' where carempparcod = 1"));
    // The window is the same one as before; the refresh has to read the database again and rebuild
    // its panels.
    principal.AtualizarInformacoesGerais();
    EXPECT_EQ(texto("Panel_pedidos_pendentes"), QStringLiteral("Existe(m) 3 pedido(s) pendente(s)."));
    // Order 107 moved from waiting to pending, so one count rises from 2 to 3 and the other falls
    // to zero. A panel with nothing to report is taken away, not shown with a zero.
    EXPECT_EQ(principal.painelInicio(QStringLiteral("Panel_pedidos_em_espera")), nullptr);
    EXPECT_EQ(principal.painelInicio(QStringLiteral("Panel_faturar_caregamento")), nullptr);
}

} // namespace
