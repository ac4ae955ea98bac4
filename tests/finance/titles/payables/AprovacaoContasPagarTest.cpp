/*
 * Checks how pending payable instalments are listed and approved, with the results read back from
 * the database. Pendente stores a title without documents, Lista runs the approval query for a
 * filter, and Parcela builds the row handed to Aprovar, which creates one document per instalment
 * and returns their codes. A title stays pending until its last instalment is approved, and a
 * refused run leaves nothing behind. The last test uses two connections, where the order of lock,
 * commit and join matters.
 */
#include "ContasPagarTeste.h"

#include "finance/titles/payables/AprovacaoContasPagar.h"
#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"

#include <atomic>
#include <thread>

namespace documento_teste::contas_pagar {
namespace {

// Turns authorization on and grants just the right to launch pending titles. The right to approve
// is left out, so a test can first see the refusal and then grant it.
class AprovacaoContasPagarTest : public BaseContasPagar {
protected:
    void SetUp() override
    {
        BaseContasPagar::SetUp();
        UsarAutorizacao(true);
        Conceder("PERMITIR_LANCAR_CONTAS_A_PAGAR_PENDENTE");
    }

    // A pending title of two instalments.
    int Pendente(int documento, int empresa = Empresa)
    {
        // 100.00 over two instalments makes 50 each, the amount later expected in docv.
        auto t = Titulo(documento, D("100.00"), 2, empresa);
        t.situacao = QStringLiteral("P");
        return Salvar(t, {true, true, false});
    }

    // The listed instalments (title, number) in the list's order.
    static QList<QPair<int, int>> Lista(const TFiltroAprovacaoCPag &f)
    {
        // The SQL text and its values are built together and must be used as a pair, with the
        // values bound before the query opens.
        const TFiltroSQL sql = SQLAprovacaoContasPagar(f);
        TConsulta q(sql.sql);
        q.definirParametros(sql.valores);
        q.abrir();
        QList<QPair<int, int>> r;
        for (q.primeiro(); !q.eof(); q.proximo()) r << qMakePair(q.inteiro(QStringLiteral("cprcod")), q.inteiro(QStringLiteral("cprpgcod")));
        return r;
    }
    // Base filter for the tests: one company and no date window. Tests start again from it before
    // each new criterion, so that criteria do not add up.
    TFiltroAprovacaoCPag Filtro() const
    {
        TFiltroAprovacaoCPag f;
        f.empresa = Empresa;
        f.qualquerData = true;
        return f;
    }
    // The due date and account here are the ones Aprovar has to write to the document, as if the
    // user had set them in the grid row.
    TParcelaAprovacao Parcela(int titulo, int numero) const { return {Empresa, titulo, numero, hoje.addDays(5), ContaDespesa}; }
};

TEST_F(AprovacaoContasPagarTest, AprovaParcelaPorParcela)
{
    const int titulo = Pendente(8401);
    Pendente(8402, OutraEmpresa);   // never listed here
    EXPECT_EQ(Lista(Filtro()), (QList<QPair<int, int>>{{titulo, 1}, {titulo, 2}}));

    // without the privilege, the menu right is not enough
    try {
        // The refusal has to come before any write, which the count of documents after it
        // confirms.
        TAprovacaoContasPagar().Aprovar({Parcela(titulo, 1)});
        FAIL() << "approved without the privilege";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), MensagemSemAutorizacaoAprovacao);
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc")), 0);

    Conceder("PERMITIR_AUTORIZAR_CONTAS_A_PAGAR_PENDENTE");
    const QList<int> docs = TAprovacaoContasPagar().Aprovar({Parcela(titulo, 1)});
    ASSERT_EQ(docs.size(), 1);
    // the document as the grid showed it: due date and account of the row
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc join docs on docsdoccod = doccod and docsdocsta = 'LA' join cde on cdedoccod = doccod"
                                    " and cdecprpgcod = 1 where doccod = :0 and docsta = 'LA' and docdvenc = :1 and doc_conta_id = :2 and docv = 50"),
                     QVariantList{docs[0], hoje.addDays(5), ContaDespesa}),
              1);
    // Joins the instalment statuses in order and adds the title's status: 'E' for the approved
    // first, 'P' for the second, 'P' for the title, so "EPP". The group by is needed because
    // cprsta stands outside the aggregate.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(cprpgsta, '' order by cprpgcod) || cprsta from cprpg join cpr"
                                                        " on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod where cprcod = :0 and cprempparcod = :1"
                                                        " group by cprsta"),
                                         QVariantList{titulo, Empresa})),
              QStringLiteral("EPP"));
    EXPECT_EQ(Lista(Filtro()), (QList<QPair<int, int>>{{titulo, 2}}));

    // approving it twice is refused
    EXPECT_THROW(TAprovacaoContasPagar().Aprovar({Parcela(titulo, 1)}), Excecao);
    // Approving the last pending instalment is what moves the title itself from 'P' to 'A'.
    TAprovacaoContasPagar().Aprovar({Parcela(titulo, 2)});
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select cprsta from cpr where cprcod = :0 and cprempparcod = :1"), QVariantList{titulo, Empresa})),
              QStringLiteral("A"));
    EXPECT_TRUE(Lista(Filtro()).isEmpty());
    EXPECT_EQ(Documentos(titulo), 2);
}

// A run of several rows: each document and status as a run of one; a row ticked twice, or an
// instalment that is gone, refuses the whole run by name; the hook f_tratar_cpr sees each new
// document written and its instalment still pending.
TEST_F(AprovacaoContasPagarTest, VariasParcelasRecusasEGanchoDoDocumento)
{
    Conceder("PERMITIR_AUTORIZAR_CONTAS_A_PAGAR_PENDENTE");
    const int a = Pendente(8411);
    const int b = Pendente(8412);
    // In both cases valid rows come before the bad one: the first repeats (a, 1) in third place,
    // the second asks for instalment 3 of a title that has two. Finding no document afterwards
    // therefore shows that the valid rows were not kept either.
    for (const auto &[linhas, mensagem] : std::initializer_list<std::pair<QList<TParcelaAprovacao>, QString>>{
             {{Parcela(a, 1), Parcela(b, 2), Parcela(a, 1)}, QStringLiteral("A parcela 1 do título %1 já foi aprovada.").arg(a)},
             {{Parcela(a, 1), Parcela(b, 3)}, QStringLiteral("A parcela 3 do título %1 não foi encontrada.").arg(b)}}) {
        try {
            TAprovacaoContasPagar().Aprovar(linhas);
            ADD_FAILURE() << "run accepted";
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), mensagem);
        }
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc")), 0);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where cprpgsta <> 'P'")), 0);
    }

    // the hook records what it sees; the empty hook and no table again at the end, whatever happens
    struct GanchoDeTeste {
        // Being a destructor, this also runs when an ASSERT returns early or an exception leaves
        // the test. The hook is replaced before the table is dropped, since the recording version
        // inserts into that table.
        ~GanchoDeTeste()
        {
            ExecutarComando(QStringLiteral("create or replace function f_tratar_cpr(p_doccod integer) returns integer language plpgsql as $$"
                                           " begin return p_doccod; end $$"));
            ExecutarComando(QStringLiteral("drop table if exists teste_gancho_cpr"));
        }
    } restaurar;
    ExecutarComando(QStringLiteral("create table teste_gancho_cpr (doccod integer, docsta varchar(2), cprpgsta varchar(1), ligada boolean)"));
    // For the new document the hook stores its status, the status of the linked instalment and
    // whether a docs row exists. The inner joins mean that a document not yet linked through cde
    // would record no row at all.
    ExecutarComando(QStringLiteral(
        "create or replace function f_tratar_cpr(p_doccod integer) returns integer language plpgsql as $$ begin"
        " insert into teste_gancho_cpr select p_doccod, d.docsta, p.cprpgsta, exists (select 1 from docs where docsdoccod = p_doccod)"
        " from doc d join cde on cdedoccod = d.doccod join cprpg p on p.cprpgcprempparcod = cdecprpgcprempparcod"
        " and p.cprpgcprcod = cdecprpgcprcod and p.cprpgcod = cdecprpgcod where d.doccod = p_doccod;"
        " return p_doccod; end $$"));
    // The rows are deliberately not in title order: the returned codes follow the order of the
    // run, so docs[0] belongs to (b, 2), docs[1] to (a, 1) and docs[2] to (a, 2).
    const QList<int> docs = TAprovacaoContasPagar().Aprovar({Parcela(b, 2), Parcela(a, 1), Parcela(a, 2)});
    ASSERT_EQ(docs.size(), 3);
    EXPECT_LT(docs[0], docs[1]);
    EXPECT_LT(docs[1], docs[2]);
    // Each entry is code, document status, instalment status and flag run together, for example
    // "12LAPtrue" for document 12. The P shows that the hook is called before the instalment is
    // marked as approved.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(doccod || docsta || cprpgsta || ligada, ',' order by doccod)"
                                                        " from teste_gancho_cpr"))),
              QStringLiteral("%1LAPtrue,%2LAPtrue,%3LAPtrue").arg(docs[0]).arg(docs[1]).arg(docs[2]));
    // Compares title, instalment and document as triples, so a document linked to the wrong
    // instalment lowers the count below 3.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cde join doc on doccod = cdedoccod where (cdecprpgcprcod, cdecprpgcod, doccod) in"
                                    " ((:0, 2, :1), (:2, 1, :3), (:4, 2, :5))"),
                     QVariantList{b, docs[0], a, docs[1], a, docs[2]}),
              3);
    // the title of both instalments is approved, the other keeps its pending one
    for (const auto &[titulo, situacao] : {std::pair{a, "A"}, std::pair{b, "P"}})
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select cprsta from cpr where cprcod = :0 and cprempparcod = :1"), QVariantList{titulo, Empresa})),
                  QString::fromLatin1(situacao));
}

TEST_F(AprovacaoContasPagarTest, FiltrosEOrdem)
{
    const int a = Pendente(8411);
    const int b = Pendente(8412);
    // Title a gets 'B-1' and b gets 'A-1', so ascending order by this column puts b first,
    // although a was saved earlier.
    ExecutarComando(QStringLiteral("update cpr set cpr_notafiscal = case when cprcod = :0 then 'B-1' else 'A-1' end where cprempparcod = :1"),
                    QVariantList{a, Empresa});
    ExecutarComando(QStringLiteral("update cprpg set cprpgnn = '12''3', cprpgobs = 'PAGAR JA' where cprpgcprcod = :0 and cprpgcod = 1"), a);
    auto f = Filtro();
    f.ordem = 3;   // "N.Fiscal"
    EXPECT_EQ(Lista(f).first().first, b);
    f.crescente = false;
    EXPECT_EQ(Lista(f).first().first, a);
    f = Filtro();
    // Stored is 12'3, so this finds a partial value and shows that the quote is taken as data.
    f.nossoNumero = QStringLiteral("2'3");
    EXPECT_EQ(Lista(f), (QList<QPair<int, int>>{{a, 1}}));
    f = Filtro();
    // Lower case finds 'PAGAR JA', so the notes are searched without regard to case.
    f.obs = QStringLiteral("pagar");
    EXPECT_EQ(Lista(f), (QList<QPair<int, int>>{{a, 1}}));
    f = Filtro();
    // The column cpr_notafiscal holds only 'A-1' and 'B-1' by now, so the match comes from the
    // number the title was saved with. The two rows are the two instalments of b.
    f.notaFiscal = QStringLiteral("8412");
    EXPECT_EQ(Lista(f).size(), 2);
    // by default the last seven days of entry
    f = Filtro();
    f.qualquerData = false;
    f.de = hoje.addDays(-7);
    f.ate = hoje;
    // Two titles with two instalments each, all entered today, which is the closing day of the
    // window and is included.
    EXPECT_EQ(Lista(f).size(), 4);
    f.de = f.ate = hoje.addDays(-1);
    EXPECT_TRUE(Lista(f).isEmpty());
    // the launch user is the title's author
    ExecutarComando(QStringLiteral("update cpr set cprfunparcod = 4221 where cprcod = :0 and cprempparcod = :1"), QVariantList{b, Empresa});
    f = Filtro();
    f.usuario = 4221;
    EXPECT_EQ(Lista(f), (QList<QPair<int, int>>{{b, 1}, {b, 2}}));
    // No title has this author, so the list must be empty rather than ignore the criterion.
    f.usuario = 4299;
    EXPECT_TRUE(Lista(f).isEmpty());
}

TEST_F(AprovacaoContasPagarTest, DuasEstacoesAprovamAMesmaParcela)
{
    const int titulo = Pendente(8421);
    UsuarioLogado = QStringLiteral("zorvane");   // both stations may approve

    auto b = BancoTeste::novaConexao(QStringLiteral("aprovador_b"));
    // B approves inside a transaction that stays open, so its locks are held until the commit
    // further down.
    b->iniciarTransacao();
    TAprovacaoContasPagar(b.get()).Aprovar({Parcela(titulo, 1)});

    // Written by the thread and read by the main one while both run, hence atomic; it is 0 until A
    // knows its backend.
    std::atomic<int> pidA{0};
    QString recusaA;
    bool aprovouA = false;
    std::thread a([&] {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("aprovador_a"));
        // The backend id is read before approving, because once A waits on a lock its connection
        // can answer nothing else.
        TConsulta pid(QStringLiteral("select pg_backend_pid()"), conexao.get());
        pid.abrir();
        pidA = pid.valor(0).toInt();
        // The refusal is caught inside the thread, since an exception leaving a std::thread
        // function ends the whole program.
        try {
            TAprovacaoContasPagar(conexao.get()).Aprovar({Parcela(titulo, 1)});
            aprovouA = true;
        } catch (const Excecao &e) {
            recusaA = e.mensagem();
        }
    });
    // Waits for A to be blocked before B commits; otherwise A might start after the commit and no
    // contention would be tested. The result is only stored here, because a failing ASSERT before
    // the join would destroy a running thread and terminate the program.
    const bool bloqueado = BancoTeste::aguardarBloqueio(pidA);
    b->confirmarTransacao();
    // Only after the join may the main thread read aprovouA and recusaA, which are plain variables
    // written by A.
    a.join();
    ASSERT_TRUE(bloqueado) << "A never met B's locks";
    EXPECT_FALSE(aprovouA);
    // Once released, A sees the status B committed and refuses with the same message as a repeated
    // row in one run.
    EXPECT_EQ(recusaA, QStringLiteral("A parcela 1 do título %1 já foi aprovada.").arg(titulo));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cde")), 1);
}

} // namespace
} // namespace documento_teste::contas_pagar
