/*
 * Exercises the status history of invoices in table nfs against the test database.
 * RegistrarHistoricoNF is called directly in the first two tests, while the third goes through
 * MarcarNotasImpressas, which takes invoice codes, a note and an output callback and changes nf as
 * well as nfs. A history row counts as open while nfsdhf is null, and registering a new status
 * closes the open row and adds another. Company and user are not passed to the calls but come from
 * session globals, so the fixture sets them first.
 */
#include "framework/db/ConsultasSQL.h"
#include "framework/business/HistoricoNF.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"

#include <stdexcept>

namespace {
// Company 10 and partner 77 come back in the assertions: contar filters on the first, and
// nfsparcod must hold the second.
class HistoricoNFTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        EmpresaAtual = 10;
        ParceiroUsuarioLogado = 77;
    }
    // The condition is pasted after a fixed company filter, so a top-level "or" in it needs
    // parentheses or it would also count rows of other companies.
    int contar(const QString &condicao)
    {
        return ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from nfs where nfsnfempparcod = 10 and ") + condicao));
    }
};
// T1 must be earlier than T2: the first is the start of a row and the second both its end and the
// start of the row that follows.
const QDateTime T1(QDate(2024, 5, 2), QTime(8, 0));
const QDateTime T2(QDate(2024, 5, 2), QTime(9, 30));
} // namespace

TEST_F(HistoricoNFTest, FechaOAbertoEAbreONovo)
{
    RegistrarHistoricoNF(1500, QStringLiteral("1"), 300, QStringLiteral("IM"), QStringLiteral("impressa"), T1);
    RegistrarHistoricoNF(1501, QStringLiteral("1"), 300, QStringLiteral("IM"), QString(), T1); // another invoice
    // This closes the IM row of 1500 with nfsdhf = T2 and opens a CA row whose nfsdhi is also T2,
    // so the two periods meet without a gap. Invoice 1501 has the same series and partner, and its
    // row staying open shows that the number takes part in the match.
    RegistrarHistoricoNF(1500, QStringLiteral("1"), 300, QStringLiteral("CA"), QStringLiteral("cancelada"), T2);

    EXPECT_EQ(contar(QStringLiteral("nfsnfnum = 1500")), 2);
    EXPECT_EQ(contar(QStringLiteral("nfsnfnum = 1500 and nfsdhf is null")), 1);
    EXPECT_EQ(contar(QStringLiteral("nfsnfnum = 1501 and nfsdhf is null")), 1);
    // Several columns come back as one list in select order, so index 4 is nfsparcod.
    const QVariantList fechado = SelecionarValor(QStringLiteral(
        "select nfsnfsta, nfsdhi, nfsdhf, nfsobs, nfsparcod from nfs where nfsnfnum = 1500 and nfsdhf is not null")).toList();
    EXPECT_EQ(fechado.value(0).toString(), QStringLiteral("IM"));
    EXPECT_EQ(fechado.value(1).toDateTime(), T1);
    EXPECT_EQ(fechado.value(2).toDateTime(), T2);
    EXPECT_EQ(fechado.value(4).toInt(), 77);
    const QVariantList aberto = SelecionarValor(QStringLiteral(
        "select nfsnfsta, nfsdhi, nfsobs from nfs where nfsnfnum = 1500 and nfsdhf is null")).toList();
    EXPECT_EQ(aberto.value(0).toString(), QStringLiteral("CA"));
    EXPECT_EQ(aberto.value(1).toDateTime(), T2);
    EXPECT_EQ(aberto.value(2).toString(), QStringLiteral("cancelada"));
}

TEST_F(HistoricoNFTest, FalhaNaInclusaoNaoFechaOAberto)
{
    RegistrarHistoricoNF(1600, QStringLiteral("2"), 300, QStringLiteral("IM"), QString(), T1);
    // The trigger fires on inserts only, so closing the old row with an update could still
    // succeed. The test needs that closing to be undone, or never done, when the insert fails.
    ExecutarComando(QStringLiteral("create function falha_nfs() returns trigger language plpgsql as "
                                   "$$ begin raise exception 'falha simulada'; end $$"));
    ExecutarComando(QStringLiteral("create trigger t_falha before insert on nfs for each row execute function falha_nfs()"));
    EXPECT_ANY_THROW(RegistrarHistoricoNF(1600, QStringLiteral("2"), 300, QStringLiteral("CA"), QString(), T2));
    // While the trigger exists no row can enter nfs, so it is dropped right after the failing
    // call. The function left behind does nothing without it.
    ExecutarComando(QStringLiteral("drop trigger t_falha on nfs"));
    // the invoice still has its open row
    EXPECT_EQ(contar(QStringLiteral("nfsnfnum = 1600 and nfsdhf is null and nfsnfsta = 'IM'")), 1);
}

// The printed mark of a run: only the unprinted invoices reach a first print's output, each
// marked under its own company once the output went; a refused or failed output marks none;
// a reprint's note leaves the status.
TEST_F(HistoricoNFTest, MarcaDaImpressaoDepoisDaSaida)
{
    // Returns the generated nfcod, which is what MarcarNotasImpressas takes; the nfs queries below
    // use the invoice number instead.
    const auto nota = [](int empresa, int numero, const char *sta) {
        return ValorInteiro(SelecionarValor(QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta) values (:0, 300, :1, '7', :2)"
                                                           " returning nfcod"),
                                            QVariantList{empresa, numero, QString::fromLatin1(sta)}));
    };
    const int a = nota(10, 1701, "FT");
    const int b = nota(11, 1702, "FT");   // a producer invoice of another company
    const int c = nota(10, 1703, "IM");   // printed already
    // The statuses are joined in number order, so the positions in the text are a, b, c.
    const auto status = [&] {
        return ValorTexto(SelecionarValor(QStringLiteral("select string_agg(nfsta, ',' order by nfnum) from nf where nfcod in (:0, :1, :2)"),
                                          QVariantList{a, b, c}));
    };
    // contar cannot be used here because it sees company 10 only, and invoice 1702 belongs to
    // company 11.
    const auto linhas = [] { return ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from nfs where nfsnfnum between 1701 and 1703"))); };

    // refused and failed outputs: nothing
    QList<int> recebidas;
    // The callback stands for the output and its result decides the marking: false gives an empty
    // list back. Invoice c is dropped before the callback runs, so it receives a and b only.
    EXPECT_TRUE(MarcarNotasImpressas({a, b, c}, QString(), [&](const QList<int> &n) {
                    recebidas = n;
                    return false;
                }).isEmpty());
    EXPECT_EQ(recebidas, (QList<int>{a, b}));
    // An exception in the callback reaches the caller, again before a status or history row has
    // been written.
    EXPECT_ANY_THROW(MarcarNotasImpressas({a, b}, QString(), [](const QList<int> &) -> bool { throw std::runtime_error("fila recusou"); }));
    EXPECT_EQ(status(), QStringLiteral("FT,FT,IM"));
    EXPECT_EQ(linhas(), 0);

    // the first print
    EXPECT_EQ(MarcarNotasImpressas({a, b, c}, QString(), [](const QList<int> &) { return true; }), (QList<int>{a, b}));
    EXPECT_EQ(status(), QStringLiteral("IM,IM,IM"));
    // The session company is still 10, so the 11 in this row comes from the invoice itself, while
    // the user comes from the session.
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from nfs where nfsnfnum = 1702 and nfsnfempparcod = 11 and nfsparcod = 77"))), 1);
    // a second first print gets nothing to print
    bool chamou = false;
    // The lambda assigns and returns true, so chamou would reveal even one call. With both
    // invoices already IM the list is empty and the output is not called at all.
    EXPECT_TRUE(MarcarNotasImpressas({a, b}, QString(), [&](const QList<int> &) { return chamou = true; }).isEmpty());
    EXPECT_FALSE(chamou);

    // a reprint with its reason
    ExecutarComando(QStringLiteral("update nf set nfsta = 'EN' where nfcod = :0"), a);
    // A non-empty note makes the call a reprint: the status stays EN instead of turning to IM, and
    // the note goes to nfsobs of the new open row.
    EXPECT_EQ(MarcarNotasImpressas({a}, QStringLiteral("papel rasgou"), [](const QList<int> &) { return true; }), QList<int>{a});
    EXPECT_EQ(status(), QStringLiteral("EN,IM,IM"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfsobs from nfs where nfsnfnum = 1701 and nfsdhf is null"))), QStringLiteral("papel rasgou"));
    // The closed row is the one the first print opened; the reprint ended it and opened its own.
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from nfs where nfsnfnum = 1701 and nfsdhf is not null"))), 1);
}
