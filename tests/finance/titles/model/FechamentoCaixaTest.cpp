/*
 * Runs the daily closing of a till against a real test database and checks the rows it leaves in
 * cxf. Cenario seeds one earlier closing plus a few movements, Fechar then closes day by day up to
 * the date asked for, and Saldos reads the result back as one line of text that can be compared at
 * a glance. The refusals are checked by their exact message, and one test drives two connections
 * at once to see that the same day is not closed twice.
 */
#include "DocumentoTeste.h"

#include "finance/titles/model/DMDoc.h"
#include "finance/titles/model/FechamentoCaixa.h"
#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "support/RespondedorDialogos.h"

#include <atomic>
#include <thread>

namespace documento_teste {
namespace {

class FechamentoCaixaTest : public BaseDocumento {
protected:
    // Consecutive days: Cenario closes d10, and the tests then close up to d12 or d13.
    const QDate d10{2026, 3, 10}, d11{2026, 3, 11}, d12{2026, 3, 12}, d13{2026, 3, 13};

    // A posted movement of the till on the day ("C" or "D"), conciliated unless told.
    static void Movimento(int codigo, const QDate &dia, const char *tipo, const char *valor, bool conciliado = true, bool conta = true)
    {
        // The day goes into cxmv_d_conc even when the movement is not conciliated; what marks it
        // as conciliated is cxmvcheckdt, set to 18:00 of that day or left null.
        ExecutarComando(QStringLiteral("insert into cxmv (cxmvempparcod, cxmvcod, cxmvtcxmvcod, cxmvnumdoc, cxmvtipo, cxmvcxcod, cxmvv,"
                                       " cxmvsta, cxmv_conta_id, cxmv_d_conc, cxmvcheckdt) values (:0, :1, 15, :2, :3, :4, :5, 'B', :6, :7, :8)"),
                        {Empresa, codigo, QString::number(codigo), QString::fromLatin1(tipo), Caixa, V(D(valor)),
                         conta ? QVariant(ContaReceita) : QVariant(), dia, conciliado ? QVariant(QDateTime(dia, QTime(18, 0))) : QVariant()});
    }
    void Cenario()
    {
        // The opening balance of 500 is dated d10, so the next closing has to start from 11/03 and
        // carry the 500 forward.
        ExecutarComando(QStringLiteral("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfdlanc, cxfsaldo) values (:0, :1, :2, localtimestamp, 500)"),
                        {Empresa, Caixa, QDateTime(d10, QTime())});
        Movimento(9001, d10, "C", "999.00");             // already closed
        Movimento(9002, d11, "C", "100.00");
        Movimento(9003, d11, "D", "30.00", true, false);  // no account: still counted
        Movimento(9004, d13, "C", "10.50");
        ExecutarComando(QStringLiteral("insert into cxmv (cxmvempparcod, cxmvcod, cxmvtipo, cxmvcxcod, cxmvv, cxmvsta, cxmv_d_conc, cxmvcheckdt)"
                                       " values (:0, 9005, 'C', :1, 1000, 'X', :2, localtimestamp)"),
                        {Empresa, Caixa, d12});   // cancelled: not counted
    }
    static QString Saldos()
    {
        // Reads box 11 by its literal code, one "day=balance" entry for each closing, oldest
        // first.
        QStringList s;
        const auto q = AbrirConsulta(QStringLiteral("select to_char(cxfdfech, 'DD/MM') || '=' || cxfsaldo from cxf where cxfcxcod = 11 order by cxfdfech"));
        for (q->primeiro(); !q->eof(); q->proximo()) s << q->valor(0).toString();
        return s.join(u' ');
    }
};

TEST_F(FechamentoCaixaTest, FechaDiaADiaComSaldoLevadoDoUltimoFechamento)
{
    Cenario();
    // Fechar returns the date of the closing it started from. The balances follow from there: 500
    // + 100 - 30 = 570 on 11/03, 570 again on 12/03 because the cancelled 1000 is left out, and
    // 570 + 10.50 = 580.50 on 13/03.
    EXPECT_EQ(TFechamentoCaixa().Fechar(Caixa, d13), d10);
    EXPECT_EQ(Saldos(), QStringLiteral("10/03=500.00 11/03=570.00 12/03=570.00 13/03=580.50"));
    // Three rows, not four: the seeded closing of 10/03 was inserted without an employee.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxf where cxffunparcod = :0"), Funcionario), 3);

    // afterwards nothing is settled or reversed into 12/03
    CriarDocumento(5101);
    auto ds = Baixa({5101});
    ds->editar();
    ds->campo(QStringLiteral("docdpag")).definirValor(d12);
    ds->gravar();
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_FALSE(TDMDoc().ValidarBaixaDocumentos(*ds, Caixa, false, false));
    EXPECT_THROW(TDMDoc().BaixarDocumentos(*ds, Caixa, QStringLiteral("RECEBER"), false, false, false), Excecao);
    EXPECT_EQ(Status(5101), QStringLiteral("LA"));
    // the same day again
    try {
        TFechamentoCaixa().Fechar(Caixa, d13);
        ADD_FAILURE() << "closed twice";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Os movimentos desta data já foram fechados neste caixa!"));
    }
}

TEST_F(FechamentoCaixaTest, CaixaNuncaFechadoComecaNoPrimeiroMovimento)
{
    // With no row in cxf the balance starts from zero on the day of the first movement, and 06/03,
    // which has no movement, still gets its own row carrying the 40.00.
    Movimento(9101, QDate(2026, 3, 5), "C", "40.00");
    TFechamentoCaixa().Fechar(Caixa, QDate(2026, 3, 6));
    EXPECT_EQ(Saldos(), QStringLiteral("05/03=40.00 06/03=40.00"));
}

TEST_F(FechamentoCaixaTest, MovimentoNaoConciliadoRecusaNomeandoONumero)
{
    Cenario();
    Movimento(9201, d13, "C", "5.00", false);
    try {
        TFechamentoCaixa().Fechar(Caixa, d13);
        ADD_FAILURE() << "closed";
    } catch (const Excecao &e) {
        // The period in the message begins at the last closing, 10/03, and not at the first open
        // day. The list of numbers keeps its comma after the last one.
        EXPECT_EQ(e.mensagem(), QStringLiteral("Existem 1 movimentos não conciliados para o caixa selecionado no periodo de 10/03/2026 até 13/03/2026."
                                               "\r\nTítulos: 9201,\r\nPor favor, realize a conciliação dos movimentos antes de fechar a "
                                               "movimentação do caixa selecionado."));
    }
    // The refusal comes before any day is written, even 11/03 and 12/03, which have nothing
    // pending: just the seeded row is there.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxf")), 1);
    EXPECT_THROW(TFechamentoCaixa().Fechar(0, d13), Excecao);
}

TEST_F(FechamentoCaixaTest, DoisUsuariosFechandoOMesmoDiaGravamUmaVez)
{
    Cenario();
    auto b = BancoTeste::novaConexao(QStringLiteral("estacao_b"));
    // This connection closes the days but holds its transaction open, so the other one has to wait
    // on rows that are not yet committed.
    b->iniciarTransacao();
    TFechamentoCaixa(b.get()).Fechar(Caixa, d13);
    std::atomic<int> pidA{0};
    QString recusaA;
    std::thread a([&] {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_a"));
        TConsulta pid(QStringLiteral("select pg_backend_pid()"), conexao.get());
        // The server process id is published through an atomic because the main thread reads it
        // while this one goes on into Fechar.
        pid.abrir();
        pidA = pid.valor(0).toInt();
        try {
            TFechamentoCaixa(conexao.get()).Fechar(Caixa, d13);
        } catch (const Excecao &e) {
            recusaA = e.mensagem();
        }
    });
    const bool bloqueado = BancoTeste::aguardarBloqueio(pidA);
    // The commit must come before the join, since the thread is waiting for this very transaction.
    // The assertion on the block comes after the join: a failed ASSERT returns from the test, and
    // destroying a thread that is still joinable ends the program.
    b->confirmarTransacao();
    a.join();
    ASSERT_TRUE(bloqueado);
    EXPECT_EQ(recusaA, QStringLiteral("Os movimentos desta data já foram fechados neste caixa!"));
    EXPECT_EQ(Saldos(), QStringLiteral("10/03=500.00 11/03=570.00 12/03=570.00 13/03=580.50"));
}

TEST_F(FechamentoCaixaTest, RelacaoTemUmaLinhaPorDia)
{
    Cenario();
    TFechamentoCaixa().Fechar(Caixa, d12);
    const auto q = AbrirConsulta(TFechamentoCaixa::SQLRelacao(true), TFechamentoCaixa::ParametrosRelacao(d11, d13, Caixa));
    QStringList linhas;
    for (q->primeiro(); !q->eof(); q->proximo()) linhas << q->valor(QStringLiteral("dia")).toDate().toString(QStringLiteral("dd")) + u'=' +
                                                              q->valor(QStringLiteral("funcionario")).toString();
    // The open day 13/03 is listed too, with the text for an open till in place of the employee,
    // spaces included.
    EXPECT_EQ(linhas.join(u' '), QStringLiteral("11=FUNCIONARIO DOC 12=FUNCIONARIO DOC 13= CAIXA ABERTO "));
}

} // namespace
} // namespace documento_teste
