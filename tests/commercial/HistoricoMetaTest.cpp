// The invoiced-sales view and the goal history over a small fixture of February 2024 (sales, a
// return, a bonus, an exchange and a cancelled "EX" invoice) and December 2023: each column's
// sums against the hand-computed figures, and the suggestion with each of its origins.
#include "MetaTeste.h"

#include "commercial/goals/FormMetaAtac.h"
#include "commercial/goals/HistoricoMeta.h"

#include <QStandardItemModel>
#include <QTableView>

namespace {

// Four sellers with different histories: Ana has sales, a return, a bonus, an exchange and a
// cancelled invoice, Bruno only a bonus, Diego only a return, and Eva a single sale worth zero.
// The figures expected in the tests are worked out by hand from these rows, so changing one value,
// date or customer here moves several of them at once.
class HistoricoMetaTest : public MetaTeste {
protected:
    // These two are inserted by this fixture; 8601 and 8602, which the customers and invoices
    // below also use, are not, and are expected to be there already.
    static constexpr int Diego = 8604, Eva = 8605;
    void SetUp() override
    {
        // Has to come first: the rows below refer to company 8600, sellers 8601 and 8602 and
        // categories 8611 and 8612, none of which is inserted here.
        MetaTeste::SetUp();
        // The statements run in list order, parents before the rows that name them. Registers use
        // "on conflict do nothing" and so may remain from an earlier test, while invoices 86001 to
        // 86099 are deleted, lines before headers, and written anew each time. The cancelled line
        // is worth 999.00 so that a sum which lets it in is plainly off.
        for (const char *sql : {
                 "insert into par (parcod, pardes, parfan, parsit, pardcad) values (8604, 'DIEGO', '', 'A', '2020-01-01'), "
                 "(8605, 'EVA', '', 'A', '2020-01-01'), (8631, 'MERCADO UM', 'UM', 'A', '2024-01-10'), "
                 "(8632, 'MERCADO DOIS', '', 'A', '2020-01-01'), (8633, 'MERCADO TRES', '', 'A', '2020-01-01'), "
                 "(8634, 'MERCADO QUATRO', '', 'A', '2020-01-01'), (8640, 'FORNECEDOR METAS', 'FORN', 'A', '2020-01-01') on conflict do nothing",
                 "insert into rca (rcaparcod) values (8604), (8605) on conflict do nothing",
                 "insert into cli (cliparcod, clircaparcod) values (8631, 8601), (8632, 8601), (8633, 8602), (8634, 8604) on conflict do nothing",
                 "insert into forn (forparcod, forn_distri_cod) values (8640, 8621) on conflict do nothing",
                 "insert into pro (procod, prodes, procatcod, prosecpcod, prodeppcod) values (8651, 'BISCOITO', 8611, 8610, 8610), "
                 "(8652, 'CAFE', 8612, 8610, 8610) on conflict do nothing",
                 "insert into fpe (fpeforparcod, fpeempparcod, fpeprocod, fpetipo) values (8640, 8600, 8651, 'P'), (8640, 8600, 8652, 'P') "
                 "on conflict do nothing",
                 "insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfsta) values (8661, 'VENDA', 'VE', 'A'), (8662, 'DEVOLUCAO', 'DC', 'A'), "
                 "(8663, 'BONIFICACAO', 'BO', 'A'), (8664, 'TROCA', 'TR', 'A') on conflict do nothing",
                 "delete from nfi where nfinfcod between 86001 and 86099", "delete from nf where nfcod between 86001 and 86099",
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfrcaparcod, nfopnfcod, nfnum, nfserie, nfsta, nfdtemi, nfcadhorario, nfdevolnfcod) values "
                 "(86001, 8600, 8631, 8601, 8661, 1, '1', 'IM', '2024-02-05', '2024-02-05', null), "
                 "(86002, 8600, 8632, 8601, 8661, 2, '1', 'IM', '2024-02-29', '2024-02-29', null), "
                 "(86003, 8600, 8631, 8601, 8662, 3, '1', 'IM', '2024-02-21', '2024-02-21', 86001), "
                 "(86004, 8600, 8631, 8601, 8663, 4, '1', 'IM', '2024-02-22', '2024-02-22', null), "
                 "(86005, 8600, 8632, 8601, 8664, 5, '1', 'IM', '2024-02-23', '2024-02-23', null), "
                 "(86006, 8600, 8632, 8601, 8661, 6, '1', 'EX', '2024-02-24', '2024-02-24', null), "
                 "(86007, 8600, 8631, 8601, 8661, 7, '1', 'IM', '2023-12-15', '2023-12-15', null), "
                 "(86008, 8600, 8633, 8602, 8663, 8, '1', 'IM', '2024-02-10', '2024-02-10', null), "
                 "(86009, 8600, 8634, 8604, 8662, 9, '1', 'IM', '2024-02-11', '2024-02-11', null), "
                 "(86010, 8600, 8634, 8605, 8661, 10, '1', 'IM', '2024-02-12', '2024-02-12', null)",
                 // line: invoice, product, quantity, value, list price per unit, purchase, real and average cost per unit, commission %
                 "insert into nfi (nfinfcod, nfiprocod, nfiqtde, nfivl, nfivltab, nficustocompra, nficustoreal, nfipvcme, nfipcrceperccom, nfiuvemult) values "
                 "(86001, 8651, 2, 100.00, 55, 30, 35, 32, 3, 1), (86001, 8652, 1, 50.00, 50, 20, 22, 21, 2, 1), "
                 "(86002, 8651, 1, 60.00, 55, 30, 35, 32, 3, 1), "
                 "(86003, 8651, 1, 50.00, 55, 30, 35, 32, 0, 1), "
                 "(86004, 8652, 1, 25.00, 50, 20, 22, 21, 0, 1), "
                 "(86005, 8651, 1, 40.00, 55, 30, 35, 32, 0, 1), "
                 "(86006, 8651, 1, 999.00, 55, 30, 35, 32, 0, 1), "
                 "(86007, 8652, 1, 90.00, 50, 20, 22, 21, 0, 1), "
                 "(86008, 8652, 1, 30.00, 50, 20, 22, 21, 0, 1), "
                 "(86009, 8651, 1, 45.00, 55, 30, 35, 32, 0, 1), "
                 "(86010, 8651, 1, 0.00, 55, 30, 35, 32, 0, 1)",
                 "insert into meta (metacod, metades, metasta, metadtini, metadtfim, metagrupo, metaitem) values "
                 "(50, 'MARCO', 'A', '2024-03-01', '2024-03-31', 'EMPRESA', 'VENDEDOR')",
                 "insert into metai (metaimetacod, metaigrupocod, metaiitemcod, metaiobjvl) values (50, 8600, 8601, 550)"})
            ExecutarComando(QString::fromUtf8(sql));
    }
};

// Limits the sums to Ana's five live invoices of February: the status condition drops 86006 and
// the dates drop 86007, from December.
TEST_F(HistoricoMetaTest, ColunasDaViewSomamOsValoresDeCadaTipo)
{
    // company 8600, February 2024, not cancelled: two sales, a return, a bonus and an exchange
    const QString sql = QStringLiteral(
        "select trim_scale(sum(%1))::text from sd.vw_fat where fat_emp_cod = 8600 and fat_rca_cod = 8601 "
        "and fat_nf_dtemi between '2024-02-01' and '2024-02-29' and fat_nf_sta <> 'EX'");
    // "coluna" is pasted into sum(), so it may be a whole expression, as the commission cases are.
    // "soma" is compared as text, and trim_scale strips trailing zeros, hence "275" and not
    // "275.00".
    struct Caso {
        const char *coluna, *soma;
    };
    // fat_vl holds sales, bonus and exchange, 100 + 50 + 60 + 25 + 40 = 275, with the return apart
    // in fat_vl_dc. fat_vltab and fat_qtmult take in all five invoices: 110 + 50 + 55 + 55 + 50 +
    // 55 = 375, and 2 + 1 + 1 + 1 + 1 + 1 = 7. The plain cost columns count sales only, 2 x 30 +
    // 20 + 30 = 110. Commission is 3.00 + 1.00 + 1.80 = 5.8. The return's own line has 0 %, yet
    // 1.5 is expected: 50 at the 3 % of invoice 86001, which it returns.
    for (const Caso &c : {Caso{"fat_vl", "275"}, Caso{"fat_vl_dc", "50"}, Caso{"fat_vl_bo", "25"}, Caso{"fat_vl_tr", "40"},
                          Caso{"fat_vltab", "375"}, Caso{"fat_custo", "110"}, Caso{"fat_custo_dc", "30"}, Caso{"fat_custo_bo", "20"},
                          Caso{"fat_custo_tr", "30"}, Caso{"fat_custoreal", "127"}, Caso{"fat_custoreal_dc", "35"},
                          Caso{"fat_custoreal_bo", "22"}, Caso{"fat_custoreal_tr", "35"}, Caso{"fat_cmv", "117"}, Caso{"fat_cmv_dc", "32"},
                          Caso{"fat_cmv_bo", "21"}, Caso{"fat_cmv_tr", "32"}, Caso{"fat_qtmult", "7"},
                          Caso{"fat_vl * fat_rca_perccom / 100", "5.8"}, Caso{"fat_vl_dc * fat_rca_perccom_dc / 100", "1.5"},
                          Caso{"fat_penalidade_dc", "0"}})
        EXPECT_EQ(ValorTexto(SelecionarValor(sql.arg(QString::fromLatin1(c.coluna)))), QString::fromLatin1(c.soma)) << c.coluna;
    // the descriptive columns of one line
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral(
                  "select fat_opnf_tipo || '|' || fat_opnf_des || '|' || fat_par_despadrao || '|' || fat_rca_des || '|' || fat_cat_des || '|' || "
                  "fat_forn_cod || '|' || fat_forn_fan || '|' || fat_emp_des from sd.vw_fat where fat_nf_cod = 86001 and fat_pro_cod = 8651"))),
              QStringLiteral("VE|VENDA|UM|ANA|BISCOITOS|8640|FORN|EMPRESA METAS"));
    // one row per invoiced item line
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from sd.vw_fat where fat_nf_cod between 86001 and 86099")), 11);
}

// The goal runs through March 2024 but is measured against the month before, so the queries are
// given March dates and the expected figures come from February's invoices.
TEST_F(HistoricoMetaTest, ComparacaoUmMesAntesFaturadoCoberturaESugestao)
{
    // "de" is the date handed in and "para" the same day one month earlier.
    struct Data {
        QDate de, para;
    };
    // A day the earlier month lacks falls back to its last day, so 31 March gives 29 February in
    // 2024 and 28 in 2023; January steps back into the previous year.
    for (const Data &d : {Data{{2024, 3, 1}, {2024, 2, 1}}, Data{{2024, 3, 31}, {2024, 2, 29}}, Data{{2023, 3, 31}, {2023, 2, 28}},
                          Data{{2024, 1, 15}, {2023, 12, 15}}})
        EXPECT_EQ(UmMesAntes(d.de), d.para) << d.de.toString(Qt::ISODate).toStdString();

    // Expected figures for one seller, as text with two decimals. "cobertura" is a percentage of
    // the goal, not an amount.
    struct Caso {
        int rca;
        const char *faturado, *cobertura, *ticket, *trimestre, *sugestao, *origem;
    };
    // Ana: 275 against her goal of 550 is 50 %, and 275 over two sale invoices is 137.50. Her
    // quarter is December to February and counts sales alone, without taking off the return: (90 +
    // 210) / 3 = 100. Only Ana has a goal line in metai, so the others show 0.00 coverage.
    for (const Caso &c : {Caso{Ana, "275.00", "50.00", "137.50", "100.00", "110.00", "HISTORICO"},
                          Caso{Bruno, "30.00", "0.00", "30.00", "0.00", "33.00", "PERIODO"},
                          Caso{Diego, "0.00", "0.00", "0.00", "0.00", "110.00", "PARES"},
                          Caso{Eva, "0.00", "0.00", "0.00", "0.00", "0.00", "SEM_BASE"}}) {
        // For this goal type the company is the group and the seller the item; the company is then
        // passed again as the one whose invoices are read.
        const TParametrosHistoricoMeta p = ParametrosHistoricoMeta(tmaEmpresaRCA, Empresa, c.rca, Empresa, {2024, 3, 1}, {2024, 3, 31});
        auto q = AbrirConsulta(SQLHistoricoMeta(), ValoresHistoricoMeta(p));
        // Diego and Eva also get a row, although they invoiced nothing of value: a return or a
        // zero sale in the period is enough. The assertion stops the test before fields are read
        // from an empty result.
        ASSERT_EQ(q->quantidadeLinhas(), 1) << c.rca;
        EXPECT_EQ(q->decimal(QStringLiteral("fat_vl")).paraTexto(2), QString::fromLatin1(c.faturado)) << c.rca;
        EXPECT_EQ(q->decimal(QStringLiteral("cob_meta")).paraTexto(2), QString::fromLatin1(c.cobertura)) << c.rca;
        EXPECT_EQ(q->decimal(QStringLiteral("tk_med")).paraTexto(2), QString::fromLatin1(c.ticket)) << c.rca;
        EXPECT_EQ(q->decimal(QStringLiteral("med_trim")).paraTexto(2), QString::fromLatin1(c.trimestre)) << c.rca;
        // The suggestion is a base plus 10 %, and sug_origem tells which base was used. Ana's is
        // her quarter, 100 x 1.10 = 110. Bruno has no sales in the quarter, so his period serves,
        // 30 x 1.10 = 33. Diego has neither and gets 110.00 from his peers. Eva, who has no
        // customer of her own in the fixture, ends with no base and zero.
        EXPECT_EQ(q->decimal(QStringLiteral("sug_meta")).paraTexto(2), QString::fromLatin1(c.sugestao)) << c.rca;
        EXPECT_EQ(q->texto(QStringLiteral("sug_origem")), QString::fromLatin1(c.origem)) << c.rca;
    }
    // Ana: two invoices, two customers in her portfolio, both served
    auto q = AbrirConsulta(SQLHistoricoMeta(),
                           ValoresHistoricoMeta(ParametrosHistoricoMeta(tmaEmpresaRCA, Empresa, Ana, Empresa, {2024, 3, 1}, {2024, 3, 31})));
    // Only sales 86001 and 86002 count; the return, the bonus and the exchange add no order, which
    // is what keeps the average ticket at 137.50.
    EXPECT_EQ(q->inteiro(QStringLiteral("qt_ped")), 2);
    EXPECT_EQ(q->inteiro(QStringLiteral("qt_cli")), 2);
    EXPECT_EQ(q->inteiro(QStringLiteral("qt_cli_pos")), 2);
    // The new customer is 8631, registered on 2024-01-10, before the compared month begins; 8632
    // dates from 2020.
    EXPECT_EQ(q->inteiro(QStringLiteral("qt_cli_novo")), 1);
    // Invoiced value less the return: 275 - 50 = 225.
    EXPECT_EQ(q->decimal(QStringLiteral("venliq_vl")).paraTexto(), QStringLiteral("225"));
    // no invoicing in the period: no row, an empty panel
    EXPECT_TRUE(AbrirConsulta(SQLHistoricoMeta(), ValoresHistoricoMeta(ParametrosHistoricoMeta(tmaEmpresaRCA, Empresa, Carlos, Empresa,
                                                                                              {2024, 3, 1}, {2024, 3, 31})))
                    ->vazia());
    // "RCA / Categoria": the member is the representative, the item the category
    auto c = AbrirConsulta(SQLHistoricoMeta(),
                           ValoresHistoricoMeta(ParametrosHistoricoMeta(tmaRCACategoria, Ana, Cafes, Empresa, {2024, 3, 1}, {2024, 3, 31})));
    ASSERT_EQ(c->quantidadeLinhas(), 1);
    // The row is labelled with the item's description, here the category and not the seller.
    EXPECT_EQ(c->texto(QStringLiteral("aprdes")), QStringLiteral("CAFES"));
    // Ana's February lines of product 8652: the sale of 50 plus the bonus of 25.
    EXPECT_EQ(c->decimal(QStringLiteral("fat_vl")).paraTexto(), QStringLiteral("75"));
}

// The wholesale window shows the selected item's history under its grid, and runs it again
// only when another item is selected.
TEST_F(HistoricoMetaTest, PainelDaJanelaSegueOItemSelecionado)
{
    QPointer<TFormMetaAtac> j = abrir<TFormMetaAtac>();
    // Goal 50 is the one the fixture inserts, grouped by EMPRESA with VENDEDOR as item, which is
    // why the type box must then stand at tmaEmpresaRCA.
    j->MostrarMeta(50);
    ASSERT_EQ(j->cbTipo->currentIndex(), int(tmaEmpresaRCA));
    ASSERT_GT(j->modeloItens()->rowCount(), 0);
    // Moving the grid's current cell is what fills the panel; the test never asks for the history
    // directly. The item must be Ana for the figures below to hold.
    j->DBGridItem->setCurrentIndex(j->modeloItens()->index(0, 3));
    ASSERT_EQ(j->modeloItens()->linha(0)->item, Ana);
    ASSERT_EQ(j->historico()->rowCount(), 1);
    EXPECT_EQ(j->historico()->horizontalHeaderItem(1)->text(), QStringLiteral("Faturado"));
    // The panel shows the same values the query test checks, but as display text with a decimal
    // comma. Columns 1, 3 and 8 are the invoiced value, the coverage and the average ticket, so
    // reordering the panel's columns breaks these lines.
    EXPECT_EQ(j->historico()->item(0, 1)->text(), QStringLiteral("275,00"));
    EXPECT_EQ(j->historico()->item(0, 3)->text(), QStringLiteral("50,00"));
    EXPECT_EQ(j->historico()->item(0, 8)->text(), QStringLiteral("137,50"));
    // Carlos is inactive: the next item is Bruno, whose period has only a bonus
    j->DBGridItem->setCurrentIndex(j->modeloItens()->index(1, 3));
    // Bruno's 30,00 in place of Ana's 275,00 proves that the panel was filled again for the new
    // row.
    EXPECT_EQ(j->historico()->item(0, 1)->text(), QStringLiteral("30,00"));
    j->close();
}

} // namespace
