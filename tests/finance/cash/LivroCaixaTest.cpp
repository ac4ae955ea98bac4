// The cash book: the balance function and views, the statement, the reversal of movements.
#include "BuscaTituloTeste.h"
#include "LivroCaixaTeste.h"

#include "finance/cash/ConciliacaoCaixa.h"
#include "finance/cash/EstornoFechamentoCaixa.h"
#include "finance/titles/ExcecaoCaixaFechado.h"
#include "finance/cash/ExtratoCaixa.h"
#include "finance/cash/FormCustCheque.h"
#include "finance/cash/FormDevDoc.h"
#include "finance/cash/FormEstCustCheque.h"
#include "finance/cash/FormEstFechCX.h"
#include "finance/cash/FormEstornoCaixa.h"
#include "finance/cash/FormImprPromissoria.h"
#include "finance/cash/FrmExtrMovCx.h"
#include "finance/cash/PinturaExtrato.h"
#include "finance/cash/ServicoEstornoLancamentoMovCaixa.h"
#include "framework/core/Excecao.h"
#include "framework/forms/FormAguarde.h"
#include "framework/search/PesquisarCodigo.h"
#include "sales/orders/FormExc.h"
#include "sales/orders/RegistroExclusao.h"
#include "support/EscolhaPesquisa.h"
#include "support/RespondedorDialogos.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>


namespace livro_caixa_teste {

namespace {

// Gives the cash book tests one set of movements and one way of reading the statement. Exemplo
// writes the movements, Periodo builds the filter for 01/03 to 02/03, and Linhas runs the
// statement's SQL and reduces each row to box, signed value and running balance. The expected
// figures in the tests below are worked out from these movements, so changing one value in Exemplo
// shifts many of them.
class LivroCaixaTest : public BaseLivroCaixa {
protected:
    // Box A: 200,00 before 01/03, C 100 and D 30 on 01/03, C 50 and a reversed C 999 on 02/03.
    // Box B: C 10 on 28/02, D 4 on 01/03, C 7 on 02/03.
    void Exemplo()
    {
        // The opening balance comes from a credit and a debit, 250 - 50 = 200, so a sum that
        // ignored the sign of debits would give 300 and be noticed.
        Mov(CaixaA, "C", "250", Dia(20, 2));
        Mov(CaixaA, "D", "50", Dia(25, 2));
        Mov(CaixaA, "C", "100", Dia(1));
        Mov(CaixaA, "D", "30", Dia(1));
        Mov(CaixaA, "C", "50", Dia(2));
        // The status is set straight in the table, without the reversal service. If a query forgot
        // to leave out status X, box A would end at 320 + 999 = 1319, far from any expected
        // figure.
        const int estornado = Mov(CaixaA, "C", "999", Dia(2));
        ExecutarComando(QStringLiteral("update cxmv set cxmvsta = 'X' where cxmvcod = :0"), estornado);
        Mov(CaixaB, "C", "10", Dia(28, 2));
        Mov(CaixaB, "D", "4", Dia(1));
        Mov(CaixaB, "C", "7", Dia(2));
    }
    // Both ends belong to the period: movements of 01/03 and of 02/03 are listed. The fields not
    // set here keep their defaults, and a test that needs another filter changes the returned
    // copy.
    static TFiltrosExtrato Periodo(QList<int> caixas)
    {
        TFiltrosExtrato f;
        f.de = Dia(1);
        f.ate = Dia(2);
        f.caixas = std::move(caixas);
        return f;
    }
    // (box, movement value, running balance) of the statement in its order.
    static QList<std::tuple<int, Decimal, Decimal>> Linhas(const TFiltrosExtrato &f)
    {
        // The SQL text and its bound values come as a pair from one call and must be run together,
        // since the values depend on which filters are set.
        const TFiltroSQL s = TExtratoCaixa::SQLMovimentos(f);
        QList<std::tuple<int, Decimal, Decimal>> r;
        const auto q = AbrirConsulta(s.sql, s.valores);
        // Credit minus debit gives one signed figure per row, so a debit of 30 reads as -30 and
        // can be added directly to the balance before it. The rows keep the order of the query,
        // which the tests compare too.
        for (q->primeiro(); !q->eof(); q->proximo())
            r << std::tuple{ValorInteiro(q->valor(QStringLiteral("cxmv_cx_cod"))),
                            ValorDecimal(q->valor(QStringLiteral("credito"))) - ValorDecimal(q->valor(QStringLiteral("debito"))),
                            ValorDecimal(q->valor(QStringLiteral("acumulado")))};
        return r;
    }
};

// With a single box the totals tie together: opening 200 + entries 150 - exits 30 = closing 320,
// and the difference is 150 - 30 = 120. The reversed 999 appears in neither the rows nor the
// totals.
TEST_F(LivroCaixaTest, ExtratoDeUmCaixaComSaldos)
{
    Exemplo();
    const auto f = Periodo({CaixaA});
    // The balance starts at 200 and runs 200 + 100 = 300, 300 - 30 = 270, 270 + 50 = 320. It
    // carries from one day to the next without a break.
    const QList<std::tuple<int, Decimal, Decimal>> esperado{{CaixaA, D("100"), D("300")}, {CaixaA, D("-30"), D("270")}, {CaixaA, D("50"), D("320")}};
    EXPECT_EQ(Linhas(f), esperado);
    const TSaldosExtrato s = TExtratoCaixa::Saldos(f);
    EXPECT_EQ(s.saldoInicial, D("200"));
    EXPECT_EQ(s.entradas, D("150"));
    EXPECT_EQ(s.saidas, D("30"));
    EXPECT_EQ(s.diferenca(), D("120"));
    EXPECT_EQ(s.saldoFinal, D("320"));
}

// Two boxes: each row runs on its own box's balance; opening and closing labels are 0.
TEST_F(LivroCaixaTest, ExtratoDeDoisCaixasAcumulaPorCaixa)
{
    Exemplo();
    const auto f = Periodo({CaixaA, CaixaB});
    // Rows are ordered by day and then by box, so the boxes interleave. Box B opens at 10 and goes
    // 10 - 4 = 6, then 6 + 7 = 13, while box A resumes on 02/03 from its own 270, not from the 6
    // of the row just above it.
    const QList<std::tuple<int, Decimal, Decimal>> esperado{{CaixaA, D("100"), D("300")}, {CaixaA, D("-30"), D("270")},
                                                            {CaixaB, D("-4"), D("6")},    {CaixaA, D("50"), D("320")},
                                                            {CaixaB, D("7"), D("13")}};
    EXPECT_EQ(Linhas(f), esperado);
    const TSaldosExtrato s = TExtratoCaixa::Saldos(f);
    EXPECT_EQ(s.saldoInicial, Decimal(0));
    EXPECT_EQ(s.saldoFinal, Decimal(0));
    // Entries and exits do add up across boxes, unlike the opening and closing balances: 100 + 50
    // + 7 = 157 in and 30 + 4 = 34 out.
    EXPECT_EQ(s.entradas, D("157"));
    EXPECT_EQ(s.saidas, D("34"));
}

// A filter narrows the rows, never the balances they run on: the day opening counts every
// movement of the box, and "Saldo Final" is the box's balance at the period's end.
TEST_F(LivroCaixaTest, FiltroNaoMudaSaldoDoDia)
{
    Exemplo();
    auto f = Periodo({CaixaA});
    // The range 40 to 60 lets through just the credit of 50. Its balance is still 320, because the
    // 100 and the 30 that are no longer listed stay counted in it.
    f.valorDe = D("40");
    f.valorAte = D("60");
    const QList<std::tuple<int, Decimal, Decimal>> esperado{{CaixaA, D("50"), D("320")}};
    EXPECT_EQ(Linhas(f), esperado);
    EXPECT_EQ(TExtratoCaixa::Saldos(f).saldoFinal, D("320"));
    // The lower bound of 40 is still set here. Were it applied by itself, the debit of 30 would
    // drop out and two rows would be left instead of three.
    f.valorAte.reset();   // one bound alone filters nothing
    EXPECT_EQ(Linhas(f).size(), 3);
}

// The period by launch date lists the movements launched in it, each on its conciliation day's
// balance (a movement without a conciliation day never); no box listed is every box.
TEST_F(LivroCaixaTest, PeriodoPorLancamentoETodosOsCaixas)
{
    Exemplo();
    // This movement is launched on 01/03 but conciliated on 05/03, so the two kinds of period
    // disagree about it: the conciliation period ends before it, the launch period includes it.
    // Its balance is that of 05/03, 320 + 5 = 325, which also puts it last in the list.
    const int tardio = Mov(CaixaA, "C", "5", Dia(1));
    ExecutarComando(QStringLiteral("update cxmv set cxmv_d_conc = :0 where cxmvcod = :1"), {Dia(5), tardio});
    // Launched inside the period but with no conciliation day, this one must be missing from all
    // four cases. Its 7 must not reach a balance either, or the 325 would become 332.
    const int semConciliacao = Mov(CaixaA, "C", "7", Dia(1));
    ExecutarComando(QStringLiteral("update cxmv set cxmv_d_conc = null where cxmvcod = :0"), semConciliacao);
    using Linha = std::tuple<int, Decimal, Decimal>;
    // Each case crosses the kind of period with the list of boxes. An empty list means no
    // restriction by box, so the rows of A and B expected there equal those of a search that names
    // both.
    const struct Caso {
        const char *nome;
        bool porLancamento;
        QList<int> caixas;
        QList<Linha> esperado;
    } casos[] = {
        {"conciliação, caixa A", false, {CaixaA}, {{CaixaA, D("100"), D("300")}, {CaixaA, D("-30"), D("270")}, {CaixaA, D("50"), D("320")}}},
        {"conciliação, todos os caixas", false, {},
         {{CaixaA, D("100"), D("300")}, {CaixaA, D("-30"), D("270")}, {CaixaB, D("-4"), D("6")}, {CaixaA, D("50"), D("320")}, {CaixaB, D("7"), D("13")}}},
        {"lançamento, caixa A", true, {CaixaA},
         {{CaixaA, D("100"), D("300")}, {CaixaA, D("-30"), D("270")}, {CaixaA, D("50"), D("320")}, {CaixaA, D("5"), D("325")}}},
        {"lançamento, todos os caixas", true, {},
         {{CaixaA, D("100"), D("300")}, {CaixaA, D("-30"), D("270")}, {CaixaB, D("-4"), D("6")}, {CaixaA, D("50"), D("320")}, {CaixaB, D("7"), D("13")},
          {CaixaA, D("5"), D("325")}}},
    };
    for (const Caso &c : casos) {
        TFiltrosExtrato f = Periodo(c.caixas);
        f.porLancamento = c.porLancamento;
        QList<Linha> linhas;
        for (const Linha &l : Linhas(f))
            if (std::get<0>(l) == CaixaA || std::get<0>(l) == CaixaB) linhas << l;   // the other boxes of the database left aside
        EXPECT_EQ(linhas, c.esperado) << c.nome;
    }
}

// The chosen day comes after all the movements of the example. No rows and zero totals must not
// turn into a zero balance: the closing figure still carries the 320 accumulated before the
// period.
TEST_F(LivroCaixaTest, PeriodoVazio)
{
    Exemplo();
    TFiltrosExtrato f = Periodo({CaixaA});
    f.de = f.ate = Dia(10);
    EXPECT_TRUE(Linhas(f).isEmpty());
    const TSaldosExtrato s = TExtratoCaixa::Saldos(f);
    EXPECT_EQ(s.entradas, Decimal(0));
    EXPECT_EQ(s.saidas, Decimal(0));
    EXPECT_EQ(s.saldoFinal, D("320"));
}

// The balance function starts from the latest closing before the day and agrees with the
// movements: for every box and day, opening + the day's movements = the next day's opening.
TEST_F(LivroCaixaTest, SaldoAnteriorFechaDiaADia)
{
    Exemplo();
    // The closing value has to equal what the movements give, 200 + 100 - 30 = 270. Balances from
    // 02/03 on start from this record, so another figure would break the equality when the loop
    // passes from 01/03 to 02/03.
    Fechar(CaixaA, Dia(1), "270");   // the balance at the end of 01/03
    for (const int caixa : {CaixaA, CaixaB})
        for (QDate d = Dia(26, 2); d <= Dia(4); d = d.addDays(1)) {
            // A day without movements sums to null in SQL, and coalesce turns that into 0 so the
            // equality also holds there. For box A on 01/03 it reads 200 + 70 = 270.
            const Decimal dia = Dec(QStringLiteral("select coalesce(sum(vlmov), 0) from sd.vw_fech_caixa where caixa_id = :0 and dtmov = :1"),
                                    QVariantList{caixa, d});
            EXPECT_EQ(TExtratoCaixa::SaldoAnterior(caixa, d) + dia, TExtratoCaixa::SaldoAnterior(caixa, d.addDays(1)))
                << caixa << ' ' << d.toString(Qt::ISODate).toStdString();
        }
    // The function called without a box filter returns rows for the boxes, and box A must show up
    // once even though it has both a closing and movements. A repeated row would count its balance
    // twice wherever the function is joined.
    EXPECT_EQ(SelecionarValor(QStringLiteral("select count(*) from f_retornar_saldo_anterior(:0) where fretsaldocxcod = :1"), {Dia(3), CaixaA}).toInt(), 1);
}

TEST_F(LivroCaixaTest, FuncoesAuxiliares)
{
    // February of a leap year is the case that tells a real month end from a fixed number of days:
    // the last day must be the 29th.
    const auto q = AbrirConsulta(QStringLiteral("select fdtprimeirodiames, fdtultimodiames from f_data(:0)"), {QDate(2024, 2, 10)});
    EXPECT_EQ(q->valor(0).toDate(), QDate(2024, 2, 1));
    EXPECT_EQ(q->valor(1).toDate(), QDate(2024, 2, 29));
    // The leading tab and the trailing control character vanish, while the line break between the
    // words becomes one space. Dropping the break altogether would join the words, and replacing
    // its two characters one by one would leave two spaces.
    EXPECT_EQ(SelecionarValor(QStringLiteral("select limpastring(:0)"), {QStringLiteral("\tTED\r\nRECEBIDA\x01")}).toString(),
              QStringLiteral("TED RECEBIDA"));
}

// ---- reversal of movements

TEST_F(LivroCaixaTest, EstornoDeUmMovimento)
{
    // Estornar returns how many movements it reversed, here 1. The movement is kept with status X,
    // the note goes to its history row of status X, and the last argument, 1, ends up in
    // cxmvtmecod of the movement itself.
    const int m = Mov(CaixaB, "C", "80", Dia(5));
    EXPECT_EQ(TServicoEstornoLancamentoMovCaixa().Estornar(Empresa, m, QStringLiteral("lançado em dobro no caixa"), 1), 1);
    EXPECT_EQ(Status(m), QStringLiteral("X"));
    // A history row with cxmvsdhf null would still be open. None may remain after the reversal,
    // not even the row of the new status X.
    EXPECT_EQ(SelecionarValor(QStringLiteral("select count(*) from cxmvs where cxmvscxmvcod = :0 and cxmvsdhf is null"), m).toInt(), 0);
    EXPECT_EQ(SelecionarValor(QStringLiteral("select cxmvsobs from cxmvs where cxmvscxmvcod = :0 and cxmvscxmvsta = 'X'"), m).toString(),
              QStringLiteral("lançado em dobro no caixa"));
    EXPECT_EQ(SelecionarValor(QStringLiteral("select cxmvtmecod from cxmv where cxmvcod = :0"), m).toInt(), 1);
}

TEST_F(LivroCaixaTest, EstornoRecusado)
{
    // Each refused movement has a single reason to be refused: one lies on the closed day, one is
    // already reversed, one belongs to another company. The last two are dated the day after the
    // closing, so the closed box cannot be what stops them.
    const int fechado = Mov(CaixaB, "C", "80", Dia(5));
    const int aberto = Mov(CaixaB, "C", "81", Dia(6));
    const int estornado = Mov(CaixaB, "C", "82", Dia(6));
    const int outraEmpresa = Mov(CaixaB, "C", "83", Dia(6), 0, 0, 4299);
    ExecutarComando(QStringLiteral("update cxmv set cxmvsta = 'X' where cxmvcod = :0"), estornado);
    Fechar(CaixaB, Dia(5), "80");
    // The texts are compared in full and two of them carry the movement's number, so a refusal for
    // the wrong reason fails the test just as an accepted reversal does.
    const struct {
        int movimento;
        QString recusa;
    } casos[] = {
        {fechado, QStringLiteral("Exclusão Rejeitada. Caixa fechado.")},
        {estornado, QStringLiteral("O movimento %1 já está estornado.").arg(estornado)},
        {outraEmpresa, QStringLiteral("Movimento de caixa %1 não encontrado nesta empresa.").arg(outraEmpresa)},
    };
    for (const auto &c : casos) {
        try {
            TServicoEstornoLancamentoMovCaixa().Estornar(Empresa, c.movimento, QStringLiteral("observação longa o bastante"), 1);
            // Reaching this point means the reversal was accepted. The failure is recorded without
            // leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.movimento;
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), c.recusa);
        }
    }
    // A refusal must leave the movement as it was, with status B.
    EXPECT_EQ(Status(fechado), QStringLiteral("B"));
    EXPECT_EQ(Status(outraEmpresa), QStringLiteral("B"));
    // A closing covers days up to its own. This movement is dated one day after it, in the same
    // box, and can still be reversed.
    EXPECT_EQ(TServicoEstornoLancamentoMovCaixa().Estornar(Empresa, aberto, QStringLiteral("observação longa o bastante"), 1), 1);
}

TEST_F(LivroCaixaTest, MotivoDaExclusao)
{
    // The reason is checked before the note: code 0 is refused although its note is long enough.
    // The other two sit on either side of the limit, one note having exactly 14 characters and the
    // other exactly 15, so the minimum itself is accepted.
    const struct {
        int motivo;
        const char *obs;
        const char *recusa;
    } casos[] = {{0, "observação com mais de quinze", "Informe o motivo da exclusão."},
                 {1, "14 caracteres.", "Informe a observação da exclusão com no mínimo 15 caracteres."},
                 {1, "15 caracteres..", ""}};
    for (const auto &c : casos) {
        // The variable stays empty when nothing is thrown, which is what the accepted case
        // expects. One comparison after the catch then serves both outcomes.
        QString recusa;
        try {
            TServicoEstornoLancamentoMovCaixa::ValidarMotivo(c.motivo, QString::fromUtf8(c.obs));
        } catch (const Excecao &e) {
            recusa = e.mensagem();
        }
        EXPECT_EQ(recusa, QString::fromUtf8(c.recusa)) << c.obs;
    }
}

// Reversing one side of a transfer alone would leave money in one box that never left the other.
// Asking for the entry therefore reverses the exit too, and the returned count is 2.
TEST_F(LivroCaixaTest, EstornoDeTransferenciaLevaOPar)
{
    const auto [saida, entrada] = Transferencia(CaixaA, CaixaB, "40", Dia(7));
    EXPECT_EQ(TServicoEstornoLancamentoMovCaixa().Estornar(Empresa, entrada, QStringLiteral("transferência em duplicidade"), 1), 2);
    EXPECT_EQ(Status(saida), QStringLiteral("X"));
    EXPECT_EQ(Status(entrada), QStringLiteral("X"));
    // The side that was not asked for keeps the user's note, followed by the number of the
    // movement that caused its reversal, so its history can be traced back to the request.
    EXPECT_EQ(SelecionarValor(QStringLiteral("select cxmvsobs from cxmvs where cxmvscxmvcod = :0 and cxmvscxmvsta = 'X'"), saida).toString(),
              QStringLiteral("transferência em duplicidade Estornado automaticamente pelo estorno do movimento: %1").arg(entrada));
}

// The closing is on the exit's box, while the movement asked for is in the other box, which is
// open. The check has to reach the pair as well, and a refusal on either side must leave both
// untouched.
TEST_F(LivroCaixaTest, TransferenciaComParFechadoNaoEstornaNenhum)
{
    const auto [saida, entrada] = Transferencia(CaixaA, CaixaB, "40", Dia(7));
    Fechar(CaixaA, Dia(7), "0");
    try {
        TServicoEstornoLancamentoMovCaixa().Estornar(Empresa, entrada, QStringLiteral("transferência em duplicidade"), 1);
        ADD_FAILURE();
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Exclusão Rejeitada. Caixa fechado."));
    }
    EXPECT_EQ(Status(saida), QStringLiteral("B"));
    EXPECT_EQ(Status(entrada), QStringLiteral("B"));
    // Status alone would not show a partly written reversal. The absence of a history row of
    // status X proves that the side in the open box was not left half done.
    EXPECT_EQ(SelecionarValor(QStringLiteral("select count(*) from cxmvs where cxmvscxmvcod = :0 and cxmvscxmvsta = 'X'"), entrada).toInt(), 0);
}

// One movement reversed by two users at once: the second waits on the box, then finds it
// reversed and is refused.
TEST_F(LivroCaixaTest, EstornoConcorrenteUmVence)
{
    const int m = Mov(CaixaB, "C", "80", Dia(8));
    auto b = BancoTeste::novaConexao(QStringLiteral("estorno1"));
    // The first reversal is made inside a transaction that is still open when the second begins,
    // so the second one meets work that is not yet committed.
    b->iniciarTransacao();
    TServicoEstornoLancamentoMovCaixa(b.get()).Estornar(Empresa, m, QStringLiteral("primeiro estorno do dia"), 1);
    QString recusa;
    const bool bloqueado = Concorrente(
        b.get(), [&](TBancoDados *c) { TServicoEstornoLancamentoMovCaixa(c).Estornar(Empresa, m, QStringLiteral("segundo estorno do dia"), 1); }, recusa);
    // This is asserted before the message: if the second call had not waited, the refusal would
    // say nothing about two users working at the same moment.
    ASSERT_TRUE(bloqueado);
    EXPECT_EQ(recusa, QStringLiteral("O movimento %1 já está estornado.").arg(m));
    // One history row of status X means the loser wrote nothing before it was refused.
    EXPECT_EQ(SelecionarValor(QStringLiteral("select count(*) from cxmvs where cxmvscxmvcod = :0 and cxmvscxmvsta = 'X'"), m).toInt(), 1);
}

} // namespace

// ---- reversal of closings

namespace {

// Covers reopening a box by removing its closings. Estornar takes a box and a day, moves the
// closings from that day on out of cxf into hcxf, and returns how many there were; the tests count
// both tables to see that each closing is in one of them. The queries given to Contar are fixed
// text without parameters, so they write the code of CaixaB as 7602 and must change along with it.
class EstornoFechamentoTest : public BaseLivroCaixa {
protected:
    static int Contar(const char *sql) { return SelecionarValor(QString::fromLatin1(sql)).toInt(); }
};

TEST_F(EstornoFechamentoTest, ReabreDoDiaEmDiante)
{
    // With closings on days 10, 11 and 12, reversing from day 11 takes 11 and 12 and returns 2.
    // Day 10 stays as the latest closing, which keeps the closings without a gap.
    for (const int d : {10, 11, 12}) Fechar(CaixaB, Dia(d), "0");
    EXPECT_EQ(TEstornoFechamentoCaixa().Estornar(CaixaB, Dia(11)), 2);
    EXPECT_EQ(Contar("select count(*) from hcxf where hcxfcxcod = 7602 and hcxffun_estornou = 4220"), 2);
    EXPECT_EQ(SelecionarValor(QStringLiteral("select max(cast(cxfdfech as date)) from cxf where cxfcxcod = 7602")).toDate(), Dia(10));
    // The same check is tried on both sides of the remaining closing. At 09:00 of day 11 the box
    // accepts movements again, while at 09:00 of day 10 it still refuses them.
    EXPECT_NO_THROW(VerificarCaixaFechado(CaixaB, QDateTime(Dia(11), QTime(9, 0))));
    EXPECT_THROW(VerificarCaixaFechado(CaixaB, QDateTime(Dia(10), QTime(9, 0))), TExcecaoCaixaFechado);
    try {
        // Repeating the call finds no closing from day 11 on. That is reported as an error, not as
        // a count of 0, so the user learns that nothing was done.
        TEstornoFechamentoCaixa().Estornar(CaixaB, Dia(11));
        ADD_FAILURE();
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Não há estorno para ser realizado!"));
    }
}

// A delete that fails leaves no copy in the history: a retry never duplicates it.
TEST_F(EstornoFechamentoTest, FalhaNaoDeixaCopia)
{
    Fechar(CaixaB, Dia(10), "0");
    ExecutarComando(QStringLiteral("create or replace function zv_teste_recusa_delete() returns trigger language plpgsql as"
                                   " $$ begin raise exception 'delete recusado'; end $$"));
    // The trigger makes the delete fail after the service has had the chance to copy the closing
    // to the history. Its condition limits it to the box of this test, so closings of other boxes
    // can still be deleted meanwhile.
    ExecutarComando(QStringLiteral("create trigger zv_teste_recusa before delete on cxf for each row when (old.cxfcxcod = 7602)"
                                   " execute function zv_teste_recusa_delete()"));
    // The error is raised by the database, not by a rule of the service, so the test accepts
    // whatever exception type carries it.
    EXPECT_ANY_THROW(TEstornoFechamentoCaixa().Estornar(CaixaB, Dia(10)));
    // The trigger has to go before the test ends, since any later delete of a closing of this box
    // would fail as well.
    ExecutarComando(QStringLiteral("drop trigger zv_teste_recusa on cxf"));
    // Copy and delete stand or fall together: no row in the history and the closing still in
    // place. With the copy left behind, a second try would store the same closing twice.
    EXPECT_EQ(Contar("select count(*) from hcxf where hcxfcxcod = 7602"), 0);
    EXPECT_EQ(Contar("select count(*) from cxf where cxfcxcod = 7602"), 1);
}

} // namespace

// ---- reconciliation

namespace {

// Covers marking movements as verified, either directly or against a line of an OFX bank
// statement. Marcado reads a stored movement into the form the service receives, Linha inserts a
// statement line for box A, and Recusa turns a refusal into its text so it can be compared in one
// expression. Movements matched with such a line are therefore created in box A too.
class ConciliacaoCaixaTest : public BaseLivroCaixa {
protected:
    // The result is a picture of the row at the moment of the call, including whether it is
    // already verified. A test that changes a movement must call this again to pass its new state,
    // as the first test does with the same movement before and after verifying it.
    static TMovimentoMarcado Marcado(int codigo)
    {
        // The fields below are read by position, 0 to 5, so the order of this column list must not
        // change without them.
        const auto q = AbrirConsulta(QStringLiteral("select cxmvempparcod, cxmvcxcod, cxmvv, cxmvtipo, cxmv_d_conc, cxmvcheckdt is not null from cxmv where cxmvcod = :0"),
                                     {codigo});
        TMovimentoMarcado m;
        m.empresa = ValorInteiro(q->valor(0));
        m.codigo = codigo;
        m.caixa = ValorInteiro(q->valor(1));
        m.valor = ValorDecimal(q->valor(2));
        m.natureza = q->valor(3).toString() == QLatin1String("C") ? QStringLiteral("CREDITO") : QStringLiteral("DEBITO");
        m.conciliacao = q->valor(4).toDate();
        m.conciliado = q->valor(5).toBool();
        return m;
    }
    static int Linha(const char *valor, const QDate &dia, const char *tipo = "C")
    {
        return ValorInteiro(SelecionarValor(QStringLiteral("insert into cxmvofx (cxmvofxempparcod, cxmvofxcxcod, cxmvofxtrntype, cxmvofxdtposted,"
                                                           " cxmvofxtrnamt, cxmvofxmemo) values (:0, :1, :2, :3, :4, 'TED RECEBIDA') returning cxmvofxcod"),
                                            {Empresa, CaixaA, QString::fromLatin1(tipo), QDateTime(dia, QTime(0, 0)), V(D(valor))}));
    }
    // Returns an empty text when the action succeeds, so an action that should have been refused
    // fails the comparison with the expected message. Exceptions of other types pass through and
    // fail the test by themselves.
    static QString Recusa(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return {};
    }
};

TEST_F(ConciliacaoCaixaTest, VerificaEDesfazEmUmaTransacao)
{
    const int a = Mov(CaixaB, "C", "10", Dia(5));
    const int b = Mov(CaixaB, "D", "3", Dia(5));
    // The second argument chooses the direction: false verifies, true takes the verification back.
    // The count returned covers both movements, and the query below checks that the moment and the
    // employee were recorded on each.
    EXPECT_EQ(TConciliacaoCaixa().Conciliar({Marcado(a), Marcado(b)}, false), 2);
    EXPECT_EQ(SelecionarValor(QStringLiteral("select count(*) from cxmv where cxmvcod in (:0, :1) and cxmvcheckdt is not null and cxmvcheckusuparcod = :2"),
                              {a, b, Funcionario})
                  .toInt(),
              2);
    const int c = Mov(CaixaB, "C", "4", Dia(5));
    // The first movement is read again here and now counts as verified, while the new one does
    // not. A mixed selection has no single meaning for either direction, so it is refused as a
    // whole.
    EXPECT_EQ(Recusa([&] { TConciliacaoCaixa().Conciliar({Marcado(a), Marcado(c)}, false); }),
              QStringLiteral("Seleção contem títulos já conciliados e outros não conciliados. Separe a seleção."));
    // Earlier permissions are removed so that the refusal depends on nothing left in the database.
    // The same call then succeeds once the permission row exists, which shows that this row is
    // what decides.
    ExecutarComando(QStringLiteral("delete from privesp where privespusucod = :0"), Funcionario);
    // The logged user is a global that other tests read as well, so the value is kept and put back
    // at the end. The checks in between use EXPECT, which goes on after a failure and so still
    // reaches the restoring line.
    const QString login = UsuarioLogado;
    UsuarioLogado = QStringLiteral("OPERADOR");
    EXPECT_EQ(Recusa([&] { TConciliacaoCaixa().Conciliar({Marcado(a)}, true); }), QStringLiteral("Usuário sem permissão para estornar conciliação."));
    ExecutarComando(QStringLiteral("insert into privesp (privespusucod, privespacao) values (:0, 'PERMITE_DESCONCILIAR_CXMV')"), Funcionario);
    EXPECT_EQ(TConciliacaoCaixa().Conciliar({Marcado(a), Marcado(b)}, true), 2);
    UsuarioLogado = login;
}

// The limit applies to the total matched with the line, not to each call. 200 + 300 = 500 fills it
// exactly and is accepted; another 100 would fit by itself but makes 600 and is refused.
TEST_F(ConciliacaoCaixaTest, LinhaOfxNuncaPassaDoSeuValor)
{
    const int linha = Linha("500", Dia(3));
    const int a = Mov(CaixaA, "C", "200", Dia(1));
    const int b = Mov(CaixaA, "C", "300", Dia(2));
    const int c = Mov(CaixaA, "C", "100", Dia(3));
    EXPECT_EQ(TConciliacaoCaixa().ConciliarComOfx(linha, {Marcado(a), Marcado(b)}), QStringLiteral("2 título(s) conciliado(s) com sucesso."));
    // Matching also moves the movements to the day of the statement line. They were created on
    // days 1 and 2 and both must now carry day 3 together with the code of the line.
    EXPECT_EQ(SelecionarValor(QStringLiteral("select count(*) from cxmv where cxmvcod in (:0, :1) and cxmv_d_conc = :2 and cxmvcxmvofxcod = :3"),
                              {a, b, Dia(3), linha})
                  .toInt(),
              2);
    EXPECT_EQ(Recusa([&] { TConciliacaoCaixa().ConciliarComOfx(linha, {Marcado(c)}); }),
              QStringLiteral("O valor dos títulos selecionados não pode ser maior que o valor do OFX selecionado."));
    // The refused movement must not be left verified without a line to account for it.
    EXPECT_TRUE(SelecionarValor(QStringLiteral("select cxmvcheckdt is null from cxmv where cxmvcod = :0"), c).toBool());
}

TEST_F(ConciliacaoCaixaTest, DuzentosMovimentosNumaLinha)
{
    const int linha = Linha("200", Dia(3));
    QList<TMovimentoMarcado> marcados;
    // Two hundred movements of 1 add up to exactly the 200 of the line, so one movement missed or
    // counted twice would show in the message or go over the limit.
    for (int i = 0; i < 200; ++i) marcados << Marcado(Mov(CaixaA, "C", "1", Dia(3)));
    EXPECT_EQ(TConciliacaoCaixa().ConciliarComOfx(linha, marcados), QStringLiteral("200 título(s) conciliado(s) com sucesso."));
}

// Moving the conciliation date is refused when the box is closed for the old or the new day.
TEST_F(ConciliacaoCaixaTest, DataDeConciliacaoEmDiaFechado)
{
    // The closing of day 2 covers that day and the days before it. The first pair moves a movement
    // from closed day 2 to open day 5, the second from open day 4 to day 1. Each has one end in
    // the closed stretch, so checking just the old day or just the new one would let one of them
    // pass.
    Fechar(CaixaA, Dia(2), "0");
    const int antigo = Mov(CaixaA, "C", "10", Dia(2));
    const int novo = Mov(CaixaA, "C", "10", Dia(4));
    for (const auto &[linha, mov] : {std::pair{Linha("10", Dia(5)), antigo}, std::pair{Linha("10", Dia(1)), novo}})
        EXPECT_EQ(Recusa([&] { TConciliacaoCaixa().ConciliarComOfx(linha, {Marcado(mov)}); }),
                  QStringLiteral("Data de Conciliação não permitida. Caixa fechado."));
    // The date is still the original one, so the refusal came before anything was kept.
    EXPECT_EQ(SelecionarValor(QStringLiteral("select cxmv_d_conc from cxmv where cxmvcod = :0"), novo).toDate(), Dia(4));
}

// Two users matching movements with one line at once: the second waits, then sees what is left.
TEST_F(ConciliacaoCaixaTest, DuasConciliacoesDeUmaLinha)
{
    // Each movement fits the line alone, but 70 + 60 = 130 exceeds 100. Had both calls read the
    // line before either one wrote, both would have been accepted.
    const int linha = Linha("100", Dia(3));
    const int a = Mov(CaixaA, "C", "70", Dia(3));
    const int b = Mov(CaixaA, "C", "60", Dia(3));
    auto primeira = BancoTeste::novaConexao(QStringLiteral("ofx1"));
    primeira->iniciarTransacao();
    TConciliacaoCaixa(primeira.get()).ConciliarComOfx(linha, {Marcado(a)});
    QString recusa;
    // The movement is read before the concurrent part begins, so what runs on the second
    // connection is the matching alone and a wait can be put down to it.
    const TMovimentoMarcado mb = Marcado(b);
    const bool bloqueado = Concorrente(primeira.get(), [&](TBancoDados *c) { TConciliacaoCaixa(c).ConciliarComOfx(linha, {mb}); }, recusa);
    ASSERT_TRUE(bloqueado);
    EXPECT_EQ(recusa, QStringLiteral("O valor dos títulos selecionados não pode ser maior que o valor do OFX selecionado."));
    // The sum of what is linked to the line is 70, the first user's movement alone, and stays
    // within the 100 of the line.
    EXPECT_EQ(Dec(QStringLiteral("select sum(cxmvv) from cxmv where cxmvcxmvofxcod = :0"), linha), D("70"));
}

} // namespace

// ---- windows


namespace {

// Drives the cash windows as a user would, filling their fields and calling their actions, with
// dialogs answered by RespondedorDialogos. An answer has to be queued before the action that opens
// the dialog. The answers are one shared list, so SetUp clears it to keep a leftover from a
// previous test from answering the wrong question, and it sets the logged user before any window
// is created.
class JanelasLivroCaixaTest : public BaseLivroCaixa {
protected:
    void SetUp() override
    {
        BaseLivroCaixa::SetUp();
        RespondedorDialogos::instancia().limpar();
        UsuarioLogado = QStringLiteral("zorvane");
    }
};

TEST_F(JanelasLivroCaixaTest, ExtratoMostraSaldosEConcilia)
{
    Mov(CaixaA, "C", "200", Dia(20, 2));
    const int a = Mov(CaixaA, "C", "100", Dia(1));
    Mov(CaixaA, "D", "30", Dia(1));
    auto *w = new TFrmExtrMovCx;
    w->Dti->setDate(Dia(1));
    w->Dtf->setDate(Dia(2));
    w->EditCxCod->setText(QString::number(CaixaA));
    w->Selecionar();
    // The movement of 20/02 is not listed but makes the opening balance of 200, from which 200 +
    // 100 - 30 gives the 270 of the closing label.
    ASSERT_EQ(w->QCxmv.Q.quantidadeRegistros(), 2);
    EXPECT_EQ(w->lbSaldoInicial->text(), QStringLiteral("200,00"));
    EXPECT_EQ(w->lbEntradas->text(), QStringLiteral("100,00"));
    EXPECT_EQ(w->lbSaidas->text(), QStringLiteral("30,00"));
    EXPECT_EQ(w->lbDiferenca->text(), QStringLiteral("70,00"));
    EXPECT_EQ(w->lbSaldoFinal->text(), QStringLiteral("270,00"));
    // isHidden() tells whether the group itself was hidden, which can be asked of a window that
    // this test does not show. isVisible() would also depend on the window being on screen.
    EXPECT_FALSE(w->GrupoOfx->isHidden());   // a bank box shows its statement lines
    // the mark title marks every row (the progress bar hidden again) and returns to the first
    w->QCxmv.Q.ultimo();
    w->MarcarTodas();
    EXPECT_EQ(w->QCxmv.Quantidade(), 2);
    EXPECT_EQ(w->QCxmv.Q.posicao(), 0);
    EXPECT_TRUE(w->ProgressBar1->isHidden());
    // The total adds the amounts without their sign: 100 + 30 = 130, not the net of 70.
    EXPECT_EQ(w->lbSelecionados->text(), QStringLiteral("Movimentos selecionados: 2  Total R$: 130,00"));
    // The same action called with all rows marked clears the marks.
    w->MarcarTodas();
    EXPECT_EQ(w->QCxmv.Quantidade(), 0);
    // another title searches its column, as every grid does
    EXPECT_TRUE(BuscarPeloTitulo(w->DBGridCXMV, w->QCxmv.Q, QStringLiteral("cxmvcod"), QString::number(a), QStringLiteral("Busca"),
                                 QStringLiteral("Registro não encontrado.")));
    EXPECT_FALSE(BuscarPeloTitulo(w->DBGridCXMV, w->QCxmv.Q, QStringLiteral("cxmvcod"), QStringLiteral("99999999"), QStringLiteral("Busca"),
                                  QStringLiteral("Registro não encontrado.")));
    // The search above may have moved the cursor, and MarcarLinha works on the current row. The
    // first row is the credit of 100, the movement whose verification is checked below.
    w->QCxmv.Q.primeiro();
    w->MarcarLinha();
    // a bank box that does not work with statements is verified directly
    ExecutarComando(QStringLiteral("update cx set cxusaofx = 'N' where cxcod = :0"), CaixaA);
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->Conciliar();
    EXPECT_TRUE(SelecionarValor(QStringLiteral("select cxmvcheckdt is not null from cxmv where cxmvcod = :0"), a).toBool());
    // an empty period: nothing to export
    w->Dti->setDate(Dia(10));
    w->Dtf->setDate(Dia(10));
    // New dates in the fields take effect when the list is read again. The export then has no rows
    // and must tell the user so through a dialog.
    w->Selecionar();
    EXPECT_EQ(w->lbEntradas->text(), QStringLiteral("0,00"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->Exportar();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("não há o que ser exportado!")));
    delete w;
}

// The statement's filters through the window, one per row: charge type (one or several),
// company, cost centre and the verified state; each row the listed movements with their
// running balances, which start every day from the box's whole balance whatever is filtered.
TEST_F(JanelasLivroCaixaTest, FiltrosDoExtrato)
{
    // The inserts ignore rows that already exist, so the test can be repeated on a database that
    // kept them.
    for (const char *sql : {"insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc) values (7613, 'CHEQUE EXTRATO', 'CH', 'N', 'S', 'N')"
                            " on conflict do nothing",
                            "insert into centro_custo (cc_id, cc_descricao) values (7631, 'CENTRO EXTRATO A'), (7632, 'CENTRO EXTRATO B')"
                            " on conflict do nothing"})
        ExecutarComando(QString::fromLatin1(sql));
    Mov(CaixaA, "C", "200", Dia(20, 2));
    // Creates a movement and then adds the charge type and cost centre with an update. The three
    // movements below differ in these fields and in company, so that each filter picks a different
    // group of them.
    const auto mov = [](const char *tipo, const char *valor, const QDate &dia, int cobranca, int centro, int empresa) {
        const int m = Mov(CaixaA, tipo, valor, dia, 0, 0, empresa);
        ExecutarComando(QStringLiteral("update cxmv set cxmvtccod = :0, cxmv_cc_id = :1 where cxmvcod = :2"), {cobranca, centro, m});
        return m;
    };
    const int m1 = mov("C", "100", Dia(1), TcDinheiro, 7631, Empresa);
    const int m2 = mov("D", "30", Dia(1), 7613, 7632, Empresa);
    const int m3 = mov("C", "50", Dia(2), 7613, 7631, 4202);
    ExecutarComando(QStringLiteral("update cxmv set cxmvcheckdt = localtimestamp, cxmvcheckusuparcod = :0 where cxmvcod = :1"), {Funcionario, m1});

    // The charge type, company and cost centre filters run the balance over the rows they let
    // through, restarting each day from the whole box. For "cheque", m2 is 200 - 30 = 170, without
    // the 100 of m1, yet m3 starts from the full 270 and shows 320. The verified filter instead
    // hides rows of a finished list, so with "não conciliados" the same m2 keeps 270. Its values
    // are 0 for both states, 1 for verified and 2 for not verified.
    const struct Caso {
        const char *nome;
        QString cobranca, cobrancas, empresa, centro;
        int verificado;
        QList<std::pair<int, const char *>> linhas;   // movement, running balance
    } casos[] = {
        {"sem filtro", {}, {}, {}, {}, 0, {{m1, "300"}, {m2, "270"}, {m3, "320"}}},
        {"dinheiro", QString::number(TcDinheiro), {}, {}, {}, 0, {{m1, "300"}}},
        {"cheque", QStringLiteral("7613"), {}, {}, {}, 0, {{m2, "170"}, {m3, "320"}}},
        {"várias cobranças", TextoVarios, QStringLiteral("%1,7613").arg(TcDinheiro), {}, {}, 0, {{m1, "300"}, {m2, "270"}, {m3, "320"}}},
        {"empresa", {}, {}, QString::number(Empresa), {}, 0, {{m1, "300"}, {m2, "270"}}},
        {"outra empresa", {}, {}, QStringLiteral("4202"), {}, 0, {{m3, "320"}}},
        {"centro de custo", {}, {}, {}, QStringLiteral("7631"), 0, {{m1, "300"}, {m3, "320"}}},
        {"conciliados", {}, {}, {}, {}, 1, {{m1, "300"}}},
        {"não conciliados", {}, {}, {}, {}, 2, {{m2, "270"}, {m3, "320"}}},
    };
    auto *w = new TFrmExtrMovCx;
    w->Dti->setDate(Dia(1));
    w->Dtf->setDate(Dia(2));
    w->EditCxCod->setText(QString::number(CaixaA));
    for (const Caso &c : casos) {
        // The window is reused from case to case, so each pass writes all the fields, including
        // the empty ones; otherwise a filter of the previous case would remain. For several charge
        // types the code field holds TextoVarios and the description field carries the list of
        // codes.
        w->EditTcCod->setText(c.cobranca);
        w->EditTcDes->setText(c.cobrancas);
        w->EditEmpCod->setText(c.empresa);
        w->EditCCCod->setText(c.centro);
        w->DefinirVerificado(c.verificado);
        w->Selecionar();
        QList<std::pair<int, Decimal>> linhas, esperado;
        for (w->QCxmv.Q.primeiro(); !w->QCxmv.Q.eof(); w->QCxmv.Q.proximo())
            linhas << std::pair{w->QCxmv.Q.campo(QStringLiteral("cxmvcod")).inteiro(), w->QCxmv.Q.campo(QStringLiteral("acumulado")).decimal()};
        for (const auto &[m, v] : c.linhas) esperado << std::pair{m, D(v)};
        EXPECT_EQ(linhas, esperado) << c.nome;
        // The counter must follow the rows left after the verified filter, not the number the
        // query returned.
        EXPECT_EQ(w->lbRegistros->text(), QString::number(c.linhas.size())) << c.nome;
        EXPECT_EQ(w->bbConciliar->text(), c.verificado == 1 ? QStringLiteral("&Desconciliar") : QStringLiteral("&Conciliar")) << c.nome;
    }
    // the verified filter recounts what is shown
    EXPECT_EQ(w->lbEntradas->text(), QStringLiteral("50,00"));
    // The window still holds the last case, with m2 and m3 listed: 50 in, 30 out and a difference
    // of 20. The verified credit of 100 no longer counts.
    EXPECT_EQ(w->lbSaidas->text(), QStringLiteral("30,00"));
    EXPECT_EQ(w->lbDiferenca->text(), QStringLiteral("20,00"));
    // debits in maroon, the running balance on light blue
    auto *pintor = qobject_cast<TPintorExtrato *>(w->DBGridCXMV->itemDelegate());
    ASSERT_NE(pintor, nullptr);
    // The colours also rely on the rows of the last case: row 0 is the debit m2 and row 1 the
    // credit m3. Adding a case after it would change what these indexes point to.
    EXPECT_EQ(pintor->CorFonte(0), CorDebitoExtrato);
    EXPECT_EQ(pintor->CorFonte(1), QColor(Qt::black));
    EXPECT_EQ(pintor->CorFundo(8), CorDestaqueExtrato);
    EXPECT_EQ(pintor->CorFundo(7), CorFundoExtrato);
    delete w;
}

// "Exportar Mov": the export's own columns, in order, with the list's running balance and totals.
TEST_F(JanelasLivroCaixaTest, ExportacaoDoExtrato)
{
    Mov(CaixaA, "C", "200", Dia(20, 2));
    Mov(CaixaA, "C", "100", Dia(1));
    Mov(CaixaA, "D", "30", Dia(1));
    TFiltrosExtrato f;
    f.de = Dia(1);
    f.ate = Dia(2);
    f.caixas = {CaixaA};
    // The export has its own query but takes the same filter type as the list, so both can be
    // given the same period and boxes.
    const TFiltroSQL s = TExtratoCaixa::SQLExportacao(f);
    const auto q = AbrirConsulta(s.sql, s.valores);
    QStringList colunas;
    for (int i = 0; i < q->quantidadeColunas(); ++i) colunas << q->nomeColuna(i);
    // Users receive the file with these columns in this order, so an inserted or renamed one fails
    // here. The account description occurs twice, and the second is told apart by its suffix.
    EXPECT_EQ(colunas, (QStringList{"cxmvdlanc", "conta_dtemi", "conta_dvenc", "doc_notafiscal", "docparc", "cxmv_conta_id", "conta_descricao",
                                    "conta_contabil", "conta_descricao_1", "cxmv_par_des", "credito", "debito", "acumulado", "t_acumulado",
                                    "t_entrada", "t_saida"}));
    QStringList linhas;
    for (q->primeiro(); !q->eof(); q->proximo())
        linhas << QStringList{ValorDecimal(q->valor(QStringLiteral("acumulado"))).paraTexto(2), ValorDecimal(q->valor(QStringLiteral("t_acumulado"))).paraTexto(2),
                              ValorDecimal(q->valor(QStringLiteral("t_entrada"))).paraTexto(2), ValorDecimal(q->valor(QStringLiteral("t_saida"))).paraTexto(2),
                              ValorTexto(q->valor(QStringLiteral("conta_descricao_1")))}
                      .join(u'|');
    // The first and last figures that change per row are the running balance, 200 + 100 = 300 and
    // then 270. The totals repeat unchanged on both rows: closing balance 270, entries 100 and
    // exits 30.
    EXPECT_EQ(linhas, (QStringList{"300.00|270.00|100.00|30.00|RECEITA DOC", "270.00|270.00|100.00|30.00|RECEITA DOC"}));
    auto *w = new TFrmExtrMovCx;
    EXPECT_EQ(w->bbExportar->text(), QStringLiteral("Exportar Mov"));
    delete w;
}

// The party of a movement: typed on a manual entry, the title's for a document of a title,
// the debtor for a document without title.
TEST_F(JanelasLivroCaixaTest, ParceiroDoMovimento)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (7641, 'PARCEIRO MANUAL'), (7642, 'PARCEIRO TITULO')"
                                   " on conflict do nothing"));
    // Leftovers of an earlier run are removed first, the rows that point to the documents before
    // the documents themselves.
    for (const char *sql : {"delete from cde where cdedoccod in (7651, 7652)", "delete from docs where docsdoccod in (7651, 7652)",
                            "delete from doc where doccod in (7651, 7652)", "delete from cpr where cprempparcod = 4201 and cprcod = 7651"})
        ExecutarComando(QString::fromLatin1(sql));
    CriarDocumento(7651);
    CriarDocumento(7652);
    // The title and the cde row that links it are given to document 7651 alone. Document 7652
    // differs from it in nothing else, so a different party can be traced to the missing title.
    ExecutarComando(QStringLiteral("insert into cpr (cprcod, cprempparcod, cprtipo, cprparcod) values (7651, 4201, 'CRC', 7642)"));
    ExecutarComando(QStringLiteral("insert into cde values (4201, 7651, 1, 7651)"));
    const int manual = Mov(CaixaA, "C", "10", Dia(1));
    ExecutarComando(QStringLiteral("update cxmv set cxmvparcod = 7641 where cxmvcod = :0"), manual);
    const int titulo = Mov(CaixaA, "C", "20", Dia(1), 0, 7651);
    const int semTitulo = Mov(CaixaA, "C", "30", Dia(1), 0, 7652);
    TFiltrosExtrato f;
    f.de = Dia(1);
    f.ate = Dia(1);
    f.caixas = {CaixaA};
    const TFiltroSQL s = TExtratoCaixa::SQLMovimentos(f);
    // Keyed by movement, so the order of the statement does not matter here. A movement missing
    // from the list gives an empty text and fails its comparison.
    QMap<int, QString> partes;
    const auto q = AbrirConsulta(s.sql, s.valores);
    for (q->primeiro(); !q->eof(); q->proximo()) partes[ValorInteiro(q->valor(QStringLiteral("cxmvcod")))] = ValorTexto(q->valor(QStringLiteral("cxmv_par_des")));
    EXPECT_EQ(partes.value(manual), QStringLiteral("PARCEIRO MANUAL"));
    EXPECT_EQ(partes.value(titulo), QStringLiteral("PARCEIRO TITULO"));
    EXPECT_EQ(partes.value(semTitulo), QStringLiteral("CLIENTE DOC"));
    for (const char *sql : {"delete from cde where cdedoccod in (7651, 7652)", "delete from cpr where cprempparcod = 4201 and cprcod = 7651"})
        ExecutarComando(QString::fromLatin1(sql));
}

// The closing reversal's box: the list button lists the logged company's boxes only (the
// company bound), and the chosen one is described with its bank data.
TEST_F(JanelasLivroCaixaTest, CaixaDoEstornoDeFechamento)
{
    // The name of the foreign box begins with the full name of the box that should be listed. The
    // comparisons below are on whole list entries, so this likeness cannot make one pass for the
    // other.
    ExecutarComando(QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes, cxtipo) values (7603, 4299, 'CAIXA LIVRO OUTRA', 'CAIXA')"
                                   " on conflict do nothing"));
    auto *w = new TFormEstFechCX;
    auto &r = RespondedorDialogos::instancia();
    QStringList listados;
    // The function runs while the search window is open. It collects the descriptions from the
    // second column and rejects the window, so the first click chooses nothing and the test can go
    // on.
    r.responderCom([&listados](QWidget *d) {
        auto *f = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(f);
        TDataSet &q = *f->QueryLoc;
        for (q.primeiro(); !q.eof(); q.proximo()) listados << q.campo(1)->texto();
        f->reject();
    });
    w->bbCaixa->click();
    EXPECT_TRUE(listados.contains(QStringLiteral("CAIXA LIVRO"))) << listados.join(u',').toStdString();
    EXPECT_FALSE(listados.contains(QStringLiteral("CAIXA LIVRO OUTRA"))) << listados.join(u',').toStdString();
    // The second click picks the box by its code in the first column. The description must then be
    // filled in by the window, since the test does not type it.
    r.responderCom(EscolherNaLista(QString::number(CaixaB), 0));
    w->bbCaixa->click();
    EXPECT_EQ(w->EditCaixa->text(), QString::number(CaixaB));
    EXPECT_EQ(w->EditCaixaDes->text(), QStringLiteral("CAIXA LIVRO"));
    delete w;
}

// A reconcile action refused after the marks were read (one marked movement verified, the
// other not) reads the list again all the same: the marks are gone, nothing is written.
TEST_F(JanelasLivroCaixaTest, ConciliacaoRecusadaLeALista)
{
    const int verificado = Mov(CaixaB, "C", "10", Dia(1));
    const int aberto = Mov(CaixaB, "D", "4", Dia(1));
    ExecutarComando(QStringLiteral("update cxmv set cxmvcheckdt = localtimestamp, cxmvcheckusuparcod = :0 where cxmvcod = :1"), {Funcionario, verificado});
    auto *w = new TFrmExtrMovCx;
    w->Dti->setDate(Dia(1));
    w->Dtf->setDate(Dia(1));
    w->EditCxCod->setText(QString::number(CaixaB));
    w->Selecionar();
    // Marking acts on the current row, so each movement is located first. The pair, one verified
    // and one not, is a selection that passes in the window and is refused by the service.
    for (int m : {verificado, aberto}) {
        ASSERT_TRUE(w->QCxmv.Q.localizar(QStringLiteral("cxmvcod"), m)) << m;
        w->MarcarLinha();
    }
    EXPECT_EQ(w->QCxmv.Quantidade(), 2);
    QString recusa;
    try {
        // The refusal leaves the window as an exception, and the reading of the list has to happen
        // all the same. If the marks survived, the selection label would describe a list that no
        // longer matches the database.
        w->Conciliar();
    } catch (const Excecao &e) {
        recusa = e.mensagem();
    }
    EXPECT_EQ(recusa, QStringLiteral("Seleção contem títulos já conciliados e outros não conciliados. Separe a seleção."));
    EXPECT_EQ(w->QCxmv.Quantidade(), 0);
    EXPECT_EQ(w->lbSelecionados->text(), QStringLiteral("Movimentos selecionados: 0  Total R$: 0,00"));
    EXPECT_TRUE(SelecionarValor(QStringLiteral("select cxmvcheckdt is null from cxmv where cxmvcod = :0"), aberto).toBool());
    delete w;
}

// The texts and captions of the cash windows, as the system words them.
TEST_F(JanelasLivroCaixaTest, TextosDasJanelasDeCaixa)
{
    auto &r = RespondedorDialogos::instancia();
    const int m = Mov(CaixaB, "C", "10", Dia(1));
    auto *extrato = new TFrmExtrMovCx;
    extrato->Dti->setDate(Dia(1));
    extrato->Dtf->setDate(Dia(1));
    extrato->EditCxCod->setText(QString::number(CaixaB));
    extrato->Selecionar();
    // the texts a user meets, in the order of the table
    QStringList vistos;
    // Queues the OK, runs the action and keeps the last line of the dialog's text, dropping what
    // comes before it. Each call adds one entry, and the table below finds them by position.
    const auto mensagem = [&r, &vistos](const std::function<void()> &acao) {
        r.responder(QStringLiteral("OK"));
        acao();
        vistos << r.ultimoTexto().section(u'\n', -1).trimmed();
    };
    // An empty entry is added when nothing is thrown, so that the later messages keep their
    // positions 1 to 3 and one failure does not show up as four.
    try {   // nothing marked: refused
        extrato->Conciliar();
        vistos << QString();
    } catch (const Excecao &e) {
        vistos << e.mensagem();
    }
    extrato->QCxmv.Q.primeiro();
    extrato->MarcarLinha();
    mensagem([&] { extrato->Conciliar(); });   // verified
    // The list was read again after the verification and its marks are gone, so the row has to be
    // marked anew before it can be taken back.
    extrato->QCxmv.Q.primeiro();
    extrato->MarcarLinha();
    mensagem([&] { extrato->Conciliar(); });   // taken back
    auto *promissorias = new TFormImprPromissoria;
    mensagem([&] { promissorias->Exportar(); });
    auto *estorno = new TFormEstCustCheque;
    auto *estornoPagar = new TFormEstCustCheque;
    // One window class serves both directions. The other instance keeps its default, so the pair
    // of titles shows that the change depends on this call.
    estornoPagar->DefinirTipoBaixa(QStringLiteral("PAGAR"));
    auto *custodia = new TFormCustCheque;
    auto *devolucao = new TFormDevDoc;
    // Returns the text when some label of the window has it and an empty text otherwise, which
    // lets labels without a known member name be checked in the same table as the rest.
    const auto temRotulo = [](QWidget *janela, const QString &texto) {
        for (const QLabel *l : janela->findChildren<QLabel *>())
            if (l->text() == texto) return texto;
        return QString();
    };
    // The entries are evaluated from top to bottom. The one that switches the verified filter
    // changes the window while the table is being built, so its caption is read right after the
    // switch.
    const struct {
        const char *onde;
        QString visto, esperado;
    } textos[] = {
        {"extrato sem marcas", vistos.value(0), QStringLiteral("Nenhum título marcado para conciliação.")},
        {"extrato verificado", vistos.value(1), QStringLiteral("1 movimento(s) conciliado(s).")},
        {"extrato desfeito", vistos.value(2), QStringLiteral("Conciliação estornada.")},
        {"extrato exportar", extrato->bbExportar->text(), QStringLiteral("Exportar Mov")},
        {"extrato conciliados", [&] {
             extrato->DefinirVerificado(1);
             return extrato->bbConciliar->text();
         }(),
         QStringLiteral("&Desconciliar")},
        {"promissórias sem nada", vistos.value(3), QStringLiteral("Não há nada a ser exportado")},
        {"promissórias cabeçalho", promissorias->PanelTitulo->text(), QStringLiteral("IMPRIMIR PROMISSÓRIAS [v16.07.12.1]")},
        {"estorno de custódia", estorno->windowTitle(), QStringLiteral("Estorno de Custódia de cheque a Receber")},
        {"estorno de custódia a pagar", estornoPagar->windowTitle(), QStringLiteral("Estorno de Custódia de cheque a Pagar")},
        {"estorno de custódia período", estorno->ComboData->currentText(), QStringLiteral("Dt. Vencimento")},
        {"custódia períodos", QStringLiteral("%1:%2").arg(custodia->ComboData->count()).arg(custodia->ComboData->currentText()),
         QStringLiteral("2:Dt. Vencimento")},
        {"devolução período", devolucao->ComboData->isHidden() ? devolucao->ComboData->currentText() : QString(), QStringLiteral("Dt. Vencimento")},
        {"custódia", custodia->windowTitle(), QStringLiteral("Custodia de Cheque")},
        {"custódia gravar", custodia->tbGravar->toolTip(), QStringLiteral("Baixa Parcelas Efetivadas")},
        {"custódia contas ocultas", custodia->findChild<QGroupBox *>(QStringLiteral("GroupContas"))->isHidden() ? QStringLiteral("oculto") : QString(),
         QStringLiteral("oculto")},
        {"custódia desconto", temRotulo(custodia, QStringLiteral("Desconto de Ant")), QStringLiteral("Desconto de Ant")},
        {"custódia juros", temRotulo(custodia, QStringLiteral("Juros de Ant")), QStringLiteral("Juros de Ant")},
        {"extrato layout", temRotulo(extrato, QStringLiteral("Layout Impressão")), QStringLiteral("Layout Impressão")},
        {"devolução total", devolucao->LabelTotal->text(), QStringLiteral("Total Cheques a Devolver   0,00")},
    };
    for (const auto &t : textos) EXPECT_EQ(t.visto, t.esperado) << t.onde;
    // The movement was verified and taken back above, so it must end as it began.
    EXPECT_FALSE(SelecionarValor(QStringLiteral("select cxmvcheckdt is not null from cxmv where cxmvcod = :0"), m).toBool());
    // A dialog that nobody had queued an answer for would be counted here, even if the texts all
    // matched.
    EXPECT_EQ(r.naoEsperados(), 0);
    delete devolucao;
    delete custodia;
    delete estornoPagar;
    delete estorno;
    delete promissorias;
    delete extrato;
}

TEST_F(JanelasLivroCaixaTest, EstornoDeCaixaDaEmpresaAtual)
{
    // Both movements are in the same box and dated today, as only the box is typed into the window
    // and its dates are left as it opens. They differ in company, which is what leaves one row in
    // the list.
    const int nosso = Mov(CaixaB, "C", "10", QDate::currentDate());
    const int outro = Mov(CaixaB, "C", "11", QDate::currentDate(), 0, 0, 4299);
    auto *w = new TFormEstornoCaixa;
    w->EditCxCod->setText(QString::number(CaixaB));
    w->Selecionar();
    ASSERT_EQ(w->QueryCxmv.Q.quantidadeRegistros(), 1);
    // with rows the mark column is white; its title marks every row under the wait box and
    // returns to the first row
    EXPECT_EQ(w->DBGrid1->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    // Emitting the header's signal stands for a click on the title of the mark column. The second
    // one further down clears the marks.
    w->DBGrid1->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(w->QueryCxmv.Quantidade(), 1);
    EXPECT_EQ(w->QueryCxmv.Q.posicao(), 0);
    // The wait box is reached through a global pointer, which must be null again once the marking
    // is over.
    EXPECT_EQ(FormAguarde, nullptr);
    w->DBGrid1->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(w->QueryCxmv.Quantidade(), 0);
    w->QueryCxmv.MarcarTodos(true);
    // Reverses without any dialog, taking the reason and the note as arguments. The movement of
    // the other company keeps status B because it was never in the list.
    EXPECT_EQ(w->EstornarMarcados(1, QStringLiteral("lançamento feito em dobro")), 1);
    EXPECT_EQ(Status(nosso), QStringLiteral("X"));
    EXPECT_EQ(Status(outro), QStringLiteral("B"));

    // "&Gravar": the question, then reason and note in the exclusion dialog, which reverses
    const int segundo = Mov(CaixaB, "C", "12", QDate::currentDate());
    w->Selecionar();
    w->QueryCxmv.MarcarTodos(true);
    auto &r = RespondedorDialogos::instancia();
    // The answers are queued in the order the dialogs appear: the question, the exclusion dialog,
    // then the closing message with the count. The confirmation shown inside the exclusion dialog
    // gets its OK from within the function, just before the button that triggers it.
    r.responder(QStringLiteral("Sim"));
    r.responderCom([](QWidget *d) {
        auto *exc = qobject_cast<TFormExc *>(d);
        ASSERT_NE(exc, nullptr);
        exc->EditMot->setText(QStringLiteral("1"));
        exc->Memo1->setPlainText(QStringLiteral("lançamento feito em dobro"));
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));   // "Exclusão efetuada."
        exc->ToolButton5Click();
    });
    r.responder(QStringLiteral("OK"));
    w->Gravar();
    // One reversal is reported, since the movement reversed earlier is not counted again after the
    // list was read anew.
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Número de lançamentos estornados: 1"))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(Status(segundo), QStringLiteral("X"));
    EXPECT_EQ(SelecionarValor(QStringLiteral("select cxmvtmecod from cxmv where cxmvcod = :0"), segundo).toInt(), 1);
    // The exclusion registered under this name must be gone once the window has finished with it.
    EXPECT_EQ(LocalizarExclusao(QStringLiteral("formestornocaixa")), nullptr);
    EXPECT_EQ(r.naoEsperados(), 0);
    delete w;
}

} // namespace

} // namespace livro_caixa_teste
