// The cash flow: the day and month pivots of the flow view with the opening balance, totals,
// cumulative rows and defaulted inflows (which never enter a balance).
#include "LivroCaixaTeste.h"

#include "finance/cash/FluxoCaixa.h"
#include "finance/cash/FormFluxoCaixa.h"

#include <QTabWidget>

namespace livro_caixa_teste {

namespace {

// The rows of a flow: "tipo|descricao" -> the value columns as text ("" when empty).
using TabelaFluxo = QMap<QString, QStringList>;

// Runs the filter's SQL and keys each row by columns 1 and 2, trimmed. Values start at column 3,
// so index 0 of a list is day 1 in the daily view and January in the monthly one. The map sorts by
// key and loses the row order of the query, which is why `ordem` collects the keys as they are
// read. A repeated key would replace the earlier row.
TabelaFluxo LerFluxo(const TFiltroSQL &s, QStringList *ordem = nullptr)
{
    TabelaFluxo t;
    const auto q = AbrirConsulta(s.sql, s.valores);
    for (q->primeiro(); !q->eof(); q->proximo()) {
        const QString chave = ValorTexto(q->valor(1)).trimmed() + u'|' + ValorTexto(q->valor(2)).trimmed();
        QStringList valores;
        // Null becomes "" while a stored zero becomes "0,00"; the tests below rely on that
        // difference.
        for (int c = 3; c < q->quantidadeColunas(); ++c)
            valores << (q->nulo(c) ? QString() : ValorDecimal(q->valor(c)).paraTextoBR(2, false));
        t.insert(chave, valores);
        if (ordem) *ordem << chave;
    }
    return t;
}

class FluxoCaixaTest : public BaseLivroCaixa {
protected:
    // July 2019: 200,00 before the month; C 100 and D 30 on the 1st, C 50 on the 3rd; a
    // receivable of 70,00 due on the 2nd and still open (defaulted).
    void SetUp() override
    {
        BaseLivroCaixa::SetUp();
        // Clears the fixed code first, so the insert below does not collide with a row already
        // holding it.
        ExecutarComando(QStringLiteral("delete from doc where doccod = 7690"));
        Mov(CaixaA, "C", "200", QDate(2019, 6, 20));
        Mov(CaixaA, "C", "100", QDate(2019, 7, 1));
        Mov(CaixaA, "D", "30", QDate(2019, 7, 1));
        Mov(CaixaA, "C", "50", QDate(2019, 7, 3));
        ExecutarComando(QStringLiteral("insert into doc (doccod, docempparcod, doctipo, docsta, docv, docnum, doctccod, docdvenc, docdlan, doc_conta_id)"
                                       " values (7690, 4201, 'CRC', 'LA', 70, '7690', 4201, '2019-07-02', '2019-06-01', 91)"));
    }
    void TearDown() override
    {
        ExecutarComando(QStringLiteral("delete from doc where doccod = 7690"));
        // The cxmvs rows go first because they are found through cxmv; with the order reversed the
        // subselect would find nothing and they would stay behind.
        ExecutarComando(QStringLiteral("delete from cxmvs where cxmvscxmvcod in (select cxmvcod from cxmv where cxmvcxcod in (7601, 7602))"));
        ExecutarComando(QStringLiteral("delete from cxmv where cxmvcxcod in (7601, 7602)"));
    }
};

TEST_F(FluxoCaixaTest, DiarioComSaldosEInadimplentes)
{
    QStringList ordem;
    // The day only picks the month: the 15th still yields columns for the whole of July.
    const TabelaFluxo t = LerFluxo(TFluxoCaixa::SQLDiario(QDate(2019, 7, 15)), &ordem);
    const auto dias = [&t](const char *linha, int ate) { return t.value(QString::fromUtf8(linha)).mid(0, ate); };
    // Each day opens with the previous day's close: 200 + 100 - 30 = 270 for the 2nd, unchanged
    // for the 3rd, then 270 + 50 = 320 for the 4th.
    EXPECT_EQ(dias("SALDO_INICIAL|SALDO INICIAL", 4), (QStringList{"200,00", "270,00", "270,00", "320,00"}));
    EXPECT_EQ(dias("ENTRADA|RECEITA DOC", 3), (QStringList{"100,00", "", "50,00"}));
    EXPECT_EQ(dias("TOTAL_ENTRADA|TOTAL DAS ENTRADAS", 3), (QStringList{"100,00", "", "50,00"}));
    // Inflow and outflow share the description RECEITA DOC; only the type in the key tells them
    // apart.
    EXPECT_EQ(dias("SAIDA|RECEITA DOC", 2), (QStringList{"30,00", ""}));
    EXPECT_EQ(dias("TOTAL_SAIDA|TOTAL DAS SAIDAS", 2), (QStringList{"30,00", ""}));
    // The day's own result is empty when nothing moved, whereas the cumulative row below carries
    // 270,00 through the 2nd.
    EXPECT_EQ(dias("SALDO_OPERACIONAL|SALDO OPERACIONAL (E-S)", 3), (QStringList{"70,00", "", "50,00"}));
    EXPECT_EQ(dias("SALDO_ACUMULADO|SALDO ACUMULADO (SALDO+E-S)", 3), (QStringList{"270,00", "270,00", "320,00"}));
    // Index 30 is the 31st: the last balance is carried to the end of the month.
    EXPECT_EQ(t.value(QStringLiteral("SALDO_ACUMULADO|SALDO ACUMULADO (SALDO+E-S)")).value(30), QStringLiteral("320,00"));
    // the defaulted receivable is shown apart and stays out of every balance
    EXPECT_EQ(dias("TOTAL_INADIMPLENTE|INADIMPLENTES", 3), (QStringList{"", "70,00", ""}));
    // Unlike the daily total, the cumulative row starts at 0,00 and keeps the 70,00 after its due
    // day.
    EXPECT_EQ(dias("ACUMULADO_INADIMPLENTE|ACUMULADO INADIMPLENTE", 3), (QStringList{"0,00", "70,00", "70,00"}));
    EXPECT_EQ(ordem.first(), QStringLiteral("SALDO_INICIAL|SALDO INICIAL"));
    EXPECT_EQ(ordem.last(), QStringLiteral("ACUMULADO_INADIMPLENTE|ACUMULADO INADIMPLENTE"));
    EXPECT_FALSE(t.contains(QStringLiteral("ENTRADA_INADIMPLENTE|RECEITA DOC")));
}

TEST_F(FluxoCaixaTest, MensalEMesCurto)
{
    const TabelaFluxo m = LerFluxo(TFluxoCaixa::SQLMensal(QDate(2019, 7, 15)));
    const QStringList inicial = m.value(QStringLiteral("SALDO_INICIAL|SALDO INICIAL"));
    // Indexes 5 to 7 are June, July and August: June's 200 opens July, and 200 + 150 - 30 = 320
    // opens August.
    EXPECT_EQ(inicial.mid(5, 3), (QStringList{"0,00", "200,00", "320,00"}));
    EXPECT_EQ(m.value(QStringLiteral("TOTAL_ENTRADA|TOTAL DAS ENTRADAS")).mid(5, 2), (QStringList{"200,00", "150,00"}));
    EXPECT_EQ(m.value(QStringLiteral("SALDO_OPERACIONAL|SALDO OPERACIONAL (E-S)")).value(6), QStringLiteral("120,00"));
    EXPECT_EQ(m.value(QStringLiteral("SALDO_ACUMULADO|SALDO ACUMULADO (SALDO+E-S)")).value(11), QStringLiteral("320,00"));
    // February: no inflow nor outflow, so no totals; days 29 to 31 stay empty
    const TabelaFluxo f = LerFluxo(TFluxoCaixa::SQLDiario(QDate(2019, 2, 10)));
    // Without movement the total rows are absent altogether, not present with empty cells.
    EXPECT_FALSE(f.contains(QStringLiteral("TOTAL_ENTRADA|TOTAL DAS ENTRADAS")));
    EXPECT_FALSE(f.contains(QStringLiteral("TOTAL_SAIDA|TOTAL DAS SAIDAS")));
    const QStringList fev = f.value(QStringLiteral("SALDO_ACUMULADO|SALDO ACUMULADO (SALDO+E-S)"));
    EXPECT_EQ(fev.value(27), QStringLiteral("0,00"));
    // The three empty entries show that the pivot keeps 31 day columns even for a month of 28
    // days.
    EXPECT_EQ(fev.mid(28), (QStringList{"", "", ""}));
    EXPECT_EQ(f.value(QStringLiteral("SALDO_OPERACIONAL|SALDO OPERACIONAL (E-S)")).value(0), QString());
}

TEST_F(FluxoCaixaTest, JanelaAbreComOMesCorrente)
{
    auto *w = new TFormFluxoCaixa;
    EXPECT_TRUE(w->Abas->tabText(0).startsWith(QStringLiteral("Diário - Mês de ")));
    EXPECT_EQ(w->Abas->tabText(1), QStringLiteral("Mensal - Ano de %1").arg(w->Hoje().year()));
    // Nothing but the constructor has run, so the window opens its queries by itself.
    ASSERT_TRUE(w->QDiaria.ativo());
    w->QDiaria.primeiro();
    EXPECT_EQ(w->QDiaria.campo(QStringLiteral("descricao")).texto().trimmed(), QStringLiteral("SALDO INICIAL"));
    // Three leading columns plus one for each of the twelve months.
    EXPECT_EQ(w->QMensal.quantidadeCampos(), 15);
    delete w;
}

} // namespace

} // namespace livro_caixa_teste
