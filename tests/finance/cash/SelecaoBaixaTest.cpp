/*
 * Checks the list of open documents offered for settlement and the database functions that work
 * out interest, fine and days late. The list tests create documents with Documento, alter some
 * columns by direct update, load a TListaSelecao and compare document codes or field values. The
 * filter test assembles the statement, its values, conditions and order for each case, while the
 * other list tests go through SelecionarAbertos. The last test bypasses the list and calls the SQL
 * functions with chosen dates.
 */
#include "BaixaTeste.h"

namespace baixa_teste {
namespace {

class SelecaoBaixaTest : public BaseBaixa {
protected:
    // Reads the code at each position and sorts the result, so a comparison tells which documents
    // are listed and says nothing about their order. An empty list gives an empty result.
    static QList<int> Codigos(const TListaSelecao &l)
    {
        QList<int> r;
        const TCampo &c = l.Q.campo(QStringLiteral("doccod"));
        for (int i = 0; i < l.Q.quantidadeRegistros(); ++i) r << l.Q.valorNaPosicao(i, c).toInt();
        std::sort(r.begin(), r.end());
        return r;
    }
};

// Each filter narrows the open list; typed texts are values, so a quote or "%" finds itself.
TEST_F(SelecaoBaixaTest, FiltrosDaListaDeAbertos)
{
    // The third argument of Documento is the due date in days from today, as the later test with
    // -10 and ten days late shows. 6103 is created as a payable and therefore appears only in the
    // PAGAR list at the end.
    Documento(6101, "100");
    Documento(6102, "250");
    Documento(6103, "80", 30, QStringLiteral("CPF"));
    Documento(6104, "70");
    Documento(6105, "60");
    // The doubled quote is SQL escaping, so the stored number is A'B%1. 6102 gets AXB11 as the
    // decoy: were "%" taken as a wildcard, the text "B%" would match it too and the case would
    // list both documents.
    ExecutarComando(QStringLiteral("update doc set docnum = 'A''B%1' where doccod = 6101"));
    ExecutarComando(QStringLiteral("update doc set docnum = 'AXB11' where doccod = 6102"));
    // 6104 shows up when the situation is 0 or 3 but not in the default one; 6105, with status BA,
    // is expected in no case.
    ExecutarComando(QStringLiteral("update doc set docsta = 'AN' where doccod = 6104"));
    ExecutarComando(QStringLiteral("update doc set docsta = 'BA' where doccod = 6105"));
    struct Caso {
        const char *nome;
        std::function<void(TFiltrosBaixa &)> ajuste;
        QList<int> esperados;
    } casos[] = {
        {"aguardando baixa", [](TFiltrosBaixa &) {}, {6101, 6102}},
        {"todos os titulos", [](TFiltrosBaixa &f) { f.situacao = 0; }, {6101, 6102, 6104}},
        {"antecipados", [](TFiltrosBaixa &f) { f.situacao = 3; }, {6104}},
        {"aspas literal", [](TFiltrosBaixa &f) { f.documento = QStringLiteral("A'B"); }, {6101}},
        {"porcento literal", [](TFiltrosBaixa &f) { f.documento = QStringLiteral("B%"); }, {6101}},
        {"valor", [](TFiltrosBaixa &f) { f.valor = QStringLiteral("250,00"); }, {6102}},
        {"cobrancas varias", [](TFiltrosBaixa &f) { f.cobrancas = {QString::number(TcBoleto), QString::number(TcCartao)}; }, {}},
        {"cobranca", [](TFiltrosBaixa &f) { f.cobrancas = {QString::number(TcDinheiro)}; }, {6101, 6102}},
        {"parceiro", [](TFiltrosBaixa &f) { f.parceiro = Cliente + 1; }, {}},
        {"periodo de vencimento", [](TFiltrosBaixa &f) {
             // The period counts only with qualquerData off. It ends 29 days from today and must
             // list nothing, so the documents created without an explicit offset fall due after
             // that day.
             f.qualquerData = false;
             f.de = QDate::currentDate();
             f.ate = QDate::currentDate().addDays(29);
         }, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TFiltrosBaixa f;
        // Set before ajuste runs, so that due dates matter only to the case that switches the
        // period back on. Each case changes a fresh filter and a fresh list, hence nothing carries
        // over from the case before.
        f.qualquerData = true;
        c.ajuste(f);
        TListaSelecao lista;
        lista.Selecionar(SQLDocumentosAbertos(QStringLiteral("RECEBER"), false), ValoresDocumentosAbertos(Empresa, false, QDate::currentDate()),
                         CondicoesDocumentosAbertos(f), OrdemDocumentosAbertos());
        EXPECT_EQ(Codigos(lista), c.esperados);
    }
    // The same data seen from the payable side: the receivables disappear and 6103 is left alone.
    TListaSelecao pagar;
    SelecionarAbertos(pagar, QStringLiteral("PAGAR"));
    EXPECT_EQ(Codigos(pagar), QList<int>{6103});
}

// The invoice column: a hyphen and the instalment for receivables, two blanks for payables.
TEST_F(SelecaoBaixaTest, NotaFiscalComParcela)
{
    // One receivable and one payable get the same invoice number and instalment in a single
    // update, so any difference between the two texts comes from the side being listed.
    Documento(6111, "10");
    Documento(6112, "10", 30, QStringLiteral("CPF"));
    ExecutarComando(QStringLiteral("update doc set doc_notafiscal = '123', docparc = '2' where doccod in (6111, 6112)"));
    TListaSelecao receber, pagar;
    SelecionarAbertos(receber);
    SelecionarAbertos(pagar, QStringLiteral("PAGAR"));
    // Read without a localizar first: the value comes from the record the list stands on after
    // loading.
    EXPECT_EQ(receber.Q.campo(QStringLiteral("doc_notafiscal")).texto(), QStringLiteral("123-2"));
    EXPECT_EQ(pagar.Q.campo(QStringLiteral("doc_notafiscal")).texto(), QStringLiteral("123  2"));
}

// With the interest setting on, 1.000,00 ten days late at 3 % a month and a 2 % fine shows
// interest 10,00, fine 20,00 and 1.030,00 to pay; off, no interest and the value less discount.
TEST_F(SelecaoBaixaTest, JurosEMultaSugeridos)
{
    Documento(6121, "1000", -10);
    // Not due for another five days, so it must show the bare value even with interest on, and
    // zero days late rather than -5.
    Documento(6122, "1000", 5);
    for (bool juros : {true, false}) {
        SCOPED_TRACE(juros);
        TListaSelecao lista;
        SelecionarAbertos(lista, QStringLiteral("RECEBER"), juros);
        ASSERT_TRUE(lista.Q.localizar(QStringLiteral("doccod"), 6121));
        EXPECT_EQ(lista.Q.campo(QStringLiteral("docjurosb")).decimal(), juros ? D("10") : D("0"));
        EXPECT_EQ(lista.Q.campo(QStringLiteral("docmultab")).decimal(), juros ? D("20") : D("0"));
        EXPECT_EQ(lista.Q.campo(QStringLiteral("valor_pag")).decimal(), juros ? D("1030") : D("1000"));
        // Days late do not depend on the setting: 10 is expected in both rounds, while interest
        // and fine drop to zero in the second.
        EXPECT_EQ(lista.Q.campo(QStringLiteral("dias_atraso")).inteiro(), 10);
        ASSERT_TRUE(lista.Q.localizar(QStringLiteral("doccod"), 6122));
        EXPECT_EQ(lista.Q.campo(QStringLiteral("valor_pag")).decimal(), D("1000"));
        EXPECT_EQ(lista.Q.campo(QStringLiteral("dias_atraso")).inteiro(), 0);
    }
}

// f_calc_juros, f_calc_juros_total and f_atraso, over a table of dates and values (3 %/month, 2 % fine).
TEST_F(SelecaoBaixaTest, FuncoesDeJurosEAtraso)
{
    // The daily rate is a thirtieth of the monthly one. For 33.33 one day late, 33.33 x 0.001
    // gives 0.03 and 2 % gives 0.67, so the scalar forms return 0.70 and 34.03. For 0.01 thirty
    // days late both parts round to 0.00 and the total stays 0.01.
    struct Caso {
        int diasAtraso;       // reference date minus due date
        const char *valor;
        const char *juros, *multa;   // the row form ("" = null fine)
        // Mode J returns interest plus fine (10.00 + 20.00 = 30.00), and mode M adds the value to
        // them (1030.00).
        const char *escalarJ, *escalarM;
    } casos[] = {
        {10, "1000", "10.00", "20.00", "30.00", "1030.00"}, {4, "1000", "4.00", "20.00", "24.00", "1024.00"},
        {0, "1000", "0", "", "0", "1000"},                  {-5, "1000", "0", "", "0", "1000"},
        {1, "33.33", "0.03", "0.67", "0.70", "34.03"},      {30, "0.01", "0.00", "0.00", "0.00", "0.01"},
    };
    // A fixed day works here because these functions receive the reference date as a parameter;
    // the calls that count up to today derive their due date from the current date instead.
    const QDate referencia(2026, 3, 15);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.diasAtraso);
        const QDate venc = referencia.addDays(-c.diasAtraso);
        const auto q = AbrirConsulta(QStringLiteral("select fcalcjurosvljuros, fcalcjurosvlmora from f_calc_juros(cast(:0 as integer),"
                                                    " cast(:1 as date), cast(:2 as numeric), 'J', cast(:3 as date))"),
                                     QVariantList{Empresa, venc, QString::fromLatin1(c.valor), referencia});
        EXPECT_EQ(ValorDecimal(q->valor(0)), D(c.juros));
        // An empty expectation stands for no fine, and the other branch accepts an invalid, null
        // or zero value for it.
        if (*c.multa) EXPECT_EQ(ValorDecimal(q->valor(1)), D(c.multa));
        else EXPECT_FALSE(q->valor(1).isValid() && !q->valor(1).isNull() && ValorDecimal(q->valor(1)) != Decimal(0));
        for (const char *modo : {"J", "M"}) {
            // The due date carries 09:00 and the reference 18:00. The expected amounts are still
            // those of whole days, so in the zero-day row the nine hours between them must not
            // count as lateness.
            const Decimal escalar = Dec(QStringLiteral("select f_calc_juros_total(cast(:0 as integer), cast(:1 as timestamp), cast(:2 as numeric), :3,"
                                                       " cast(:4 as timestamp))"),
                                        QVariantList{Empresa, QDateTime(venc, QTime(9, 0)), QString::fromLatin1(c.valor), QString::fromLatin1(modo),
                                                     QDateTime(referencia, QTime(18, 0))});
            EXPECT_EQ(escalar, D(*modo == 'J' ? c.escalarJ : c.escalarM)) << modo;
        }
        // settled on the reference date, paid on it; open (no settlement): counted to today
        EXPECT_EQ(Contar(QStringLiteral("select f_atraso(cast(:0 as timestamp), cast(:1 as timestamp), cast(:2 as timestamp))"),
                         QVariantList{QDateTime(referencia, QTime(10, 0)), QDateTime(venc, QTime()), QDateTime(referencia, QTime())}),
                  qMax(0, c.diasAtraso));
        // A due date still ahead, as in the -5 row, must give 0 and not a negative number, which
        // is why the expectation is clamped with qMax.
        EXPECT_EQ(Contar(QStringLiteral("select f_atraso(null, cast(:0 as timestamp), null)"), QDateTime(QDate::currentDate().addDays(-c.diasAtraso), QTime())),
                  qMax(0, c.diasAtraso));
    }
    // the four-argument form the older listings call: today as reference
    EXPECT_EQ(Dec(QStringLiteral("select f_calc_juros_total(:0, current_date - 10, 1000, 'J')"), Empresa), D("30"));
}

} // namespace
} // namespace baixa_teste
