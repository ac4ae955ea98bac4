/*
 * Tests the life of a document in TDMDoc: checking, settling, reversing, cancelling and
 * reactivating, with the cash movements and history rows each step leaves. The usual path is to
 * create a document, read it into a settlement dataset, run the check and the settlement on that
 * dataset, and then count rows in doc, docs, cxmv and cxmvs. Dialogs are answered by one shared
 * responder, whose answers must be queued before the call that asks. Two tests put a second
 * station on its own connection and thread to exercise the wait for the document's lock.
 */
#include "DocumentoTeste.h"

#include "finance/titles/model/DMDoc.h"
#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "support/RespondedorDialogos.h"

#include <atomic>
#include <functional>
#include <thread>

namespace documento_teste {
namespace {

class DMDocTest : public BaseDocumento {
protected:
    void SetUp() override
    {
        BaseDocumento::SetUp();
        // The responder is a single shared instance, so answers and texts of an earlier test must
        // not reach this one.
        RespondedorDialogos::instancia().limpar();
    }
    // Checks and settles as the windows do; false when the check refused.
    static bool Baixar(TDataSet &ds, bool agrupar = false, bool permitir = false)
    {
        TDMDoc dm;
        // BaixarDocumentos runs only after the check has accepted the dataset, and both get the
        // same grouping choice. Refusals raised as Excecao pass through to the caller.
        if (!dm.ValidarBaixaDocumentos(ds, Caixa, agrupar, permitir)) return false;
        return dm.BaixarDocumentos(ds, Caixa, QStringLiteral("RECEBER"), false, agrupar, false);
    }
    // Reverses the full value of one document: docv stands in as the paid value, and the reversal
    // is dated 10:00 on the chosen day, today by default. The cast gives the placeholder a
    // timestamp type inside the select list.
    static void Estornar(int documento, const QDate &dia = QDate::currentDate())
    {
        auto ds = std::make_unique<TDataSet>(
            QStringLiteral("select doccod, docempparcod, docv as valor_pag, cast(:0 as timestamp) as dtconciliacao from doc where doccod = :1"));
        ds->definirParametros(QVariantList{QDateTime(dia, QTime(10, 0)), documento});
        ds->abrir();
        TDMDoc().EstornarBaixaDocumentos(*ds, QStringLiteral("RECEBER"));
    }
};

TEST_F(DMDocTest, LoteAgrupadoBaixaTodosNumMesmoAgrupamento)
{
    for (int d : {5001, 5002, 5003}) CriarDocumento(d);
    auto ds = Baixa({5001, 5002, 5003});
    // Queued before Baixar because the question comes up during the call.
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));   // group in one cash movement?
    ASSERT_TRUE(Baixar(*ds, true));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccod between 5001 and 5003 and docsta = 'BA'")), 3);
    // Asking for distinct values above zero makes the result 1 only if at least one document
    // carries a group number and no second number exists. The loop below then shows that every
    // document still gets its own movement, history row and status row.
    EXPECT_EQ(Contar(QStringLiteral("select count(distinct doc_agrup) from doc where doccod between 5001 and 5003 and doc_agrup > 0")), 1);
    for (int d : {5001, 5002, 5003}) {
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from docs where docsdoccod = :0 and docsdocsta = 'BA'"), d), 1);
        EXPECT_EQ(Movimentos(d, QStringLiteral("tcxmvsigla = 'BR' and cxmvtipo = 'C' and cxmvsta = 'B' and cxmvv = 100")), 1);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmvs join cxmv on cxmvcod = cxmvscxmvcod where cxmvdoccod = :0"), d), 1);
    }
    // Grouping may ask its one question and nothing else.
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

TEST_F(DMDocTest, NovaBaixaDepoisDoEstornoMarcaMovimentosAnterioresComoLegado)
{
    CriarDocumento(5011);
    ASSERT_TRUE(Baixar(*Baixa({5011})));
    Estornar(5011);
    EXPECT_EQ(Status(5011), QStringLiteral("LA"));
    EXPECT_EQ(Movimentos(5011, QStringLiteral("tcxmvsigla = 'EL' and cxmvtipo = 'D'")), 1);
    // Baixa() is called again to read the document afresh, because the reversal has put its status
    // back to LA since the first dataset.
    ASSERT_TRUE(Baixar(*Baixa({5011})));
    EXPECT_EQ(Status(5011), QStringLiteral("BA"));
    // The two legacy movements are the first settlement and its reversal; the new settlement stays
    // the one movement without the mark.
    EXPECT_EQ(Movimentos(5011, QStringLiteral("cxmv_legado = 'S'")), 2);
    EXPECT_EQ(Movimentos(5011, QStringLiteral("cxmv_legado is null and tcxmvsigla = 'BR'")), 1);
    // the cash book still adds up: +100 -100 +100
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select sum(case cxmvtipo when 'C' then cxmvv else -cxmvv end) from cxmv"
                                                          " where cxmvdoccod = 5011 and cxmvsta = 'B'"))),
              Decimal(100));
}

TEST_F(DMDocTest, PerguntaDosDezPorCento)
{
    // The limit is 10% of the document's value and is itself allowed: on 100.00, a discount of
    // 10.00 passes and 10.01 asks. On a document of value 0.00 the limit is zero, so 0.01 asks and
    // 0.00 does not.
    struct Caso {
        const char *campo;
        const char *valor;
        const char *documento;
        bool pergunta;
    } casos[] = {
        {"docdescb", "10.00", "100.00", false}, {"docdescb", "10.01", "100.00", true}, {"docjurosb", "10.01", "100.00", true},
        {"docdescb", "0.01", "0.00", true},     {"docjurosb", "0.00", "0.00", false},
    };
    int codigo = 5020;
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 de %3").arg(QLatin1String(c.campo), QLatin1String(c.valor), QLatin1String(c.documento)).toStdString());
        RespondedorDialogos::instancia().limpar();
        CriarDocumento(++codigo, D(c.documento));
        auto ds = Baixa({codigo});
        Alterar(*ds, codigo, QString::fromLatin1(c.campo), V(D(c.valor)));
        // A paid value of 50.00 keeps the documents of value 0.00 clear of the refusal for a zero
        // payment. It also shows the base of the percentage: 10.00 is 20% of 50.00, yet no
        // question is expected.
        Alterar(*ds, codigo, QStringLiteral("valor_pag"), V(D("50.00")));
        if (c.pergunta) RespondedorDialogos::instancia().responder(QStringLiteral("Não"));
        // Answering "Não" makes the check return false, so the result is the opposite of pergunta.
        EXPECT_EQ(TDMDoc().ValidarBaixaDocumentos(*ds, Caixa, false, false), !c.pergunta);
        EXPECT_EQ(RespondedorDialogos::instancia().textos().size(), c.pergunta ? 1 : 0);
        if (c.pergunta) { EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("excede a 10%"))); }
    }
}

TEST_F(DMDocTest, AntecipadoBaixaSemNovoMovimentoEMantemDono)
{
    CriarDocumento(5031, Decimal(100), TcDinheiro, QStringLiteral("AN"));
    // Gives the document an owner that differs from the till and employee of the test, so an
    // overwrite by the settlement would show.
    ExecutarComando(QStringLiteral("update doc set docdonocxcod = 77, docdonousuparcod = 78 where doccod = 5031"));
    ASSERT_TRUE(Baixar(*Baixa({5031})));
    EXPECT_EQ(Status(5031), QStringLiteral("BA"));
    // A document at AN turns BA without posting a movement, although its charge type posts to the
    // cash box.
    EXPECT_EQ(Movimentos(5031), 0);
    // 77 + 78 = 155; a cleared field would make the sum null, and a replaced one would normally
    // change it.
    EXPECT_EQ(Contar(QStringLiteral("select docdonocxcod + docdonousuparcod from doc where doccod = 5031")), 155);
}

TEST_F(DMDocTest, RecusasNaoGravamNada)
{
    const QString fechado = QStringLiteral("Data de Lançamento não permitida. Caixa fechado para a Data : ");
    // One way to be refused per row. preparar runs after the dataset is open, which matters for
    // "já baixado": the stored row turns BA while the dataset still says LA, so the refusal must
    // come from the database. The other document cases change only the dataset.
    struct Caso {
        const char *nome;
        std::function<void(TDataSet &)> preparar;
        bool agrupar;
        QString mensagem;   // raised, or the warning shown
    } casos[] = {
        {"valor pago 0", [](TDataSet &ds) { Alterar(ds, 123, QStringLiteral("valor_pag"), V(Decimal(0))); }, false,
         QStringLiteral("Informe o valor pago do documento 123.")},
        {"sem conta", [](TDataSet &ds) { Alterar(ds, 123, QStringLiteral("doc_conta_id"), QVariant()); }, false,
         QStringLiteral("informe a conta para o documento 123.")},
        {"já baixado", [](TDataSet &) { ExecutarComando(QStringLiteral("update doc set docsta = 'BA' where doccod = 123")); }, false,
         QStringLiteral("O Documento: 123 já foi baixado anteriormente")},
        {"antecipado agrupado", [](TDataSet &ds) { Alterar(ds, 124, QStringLiteral("docsta"), QStringLiteral("AN")); }, true,
         QStringLiteral("O agrupamento não deve possuir título antecipado.")},
        {"cobranças distintas", [](TDataSet &ds) { Alterar(ds, 124, QStringLiteral("doctccod"), TcBoleto); }, true,
         QStringLiteral("Para se Agrupar o lançamento os documentos selecionados devem ser do mesmo Tipo de Cobrança.\r\nDINHEIRO DOC\r\n"
                        "BOLETO DOC")},
        {"dia fechado", [](TDataSet &) { FecharCaixaAte(QDate::currentDate().addDays(-1)); }, false, QString()},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one test, so each starts by removing the documents with their history
        // and reopening the till, whose closing row would otherwise reach the next case.
        ExecutarComando(QStringLiteral("delete from docs where docsdoccod in (123, 124)"));
        ExecutarComando(QStringLiteral("delete from doc where doccod in (123, 124)"));
        ExecutarComando(QStringLiteral("delete from cxf"));
        CriarDocumento(123);
        CriarDocumento(124);
        auto ds = Baixa({123, 124});
        c.preparar(*ds);
        // The closed day is refused by a warning and a false result, not by an exception, so it is
        // recognised by its empty message and checked apart.
        if (!c.agrupar && c.mensagem.isEmpty()) {
            // the payment of today passes; yesterday's payment date is on the closed day
            Alterar(*ds, 123, QStringLiteral("docdpag"), QDate::currentDate().addDays(-1));
            RespondedorDialogos::instancia().limpar();
            RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
            EXPECT_FALSE(Baixar(*ds));
            EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(
                fechado + QDate::currentDate().addDays(-1).toString(QStringLiteral("dd/MM/yyyy"))))
                << RespondedorDialogos::instancia().ultimoTexto().toStdString();
        } else {
            try {
                Baixar(*ds, c.agrupar);
                // Reached also when Baixar returns false, so these cases must be refused by an
                // exception.
                ADD_FAILURE() << "accepted";
            } catch (const Excecao &e) {
                EXPECT_EQ(e.mensagem(), c.mensagem);
            }
        }
        // Two rows are the opening history of 123 and 124, one each; a settlement would have added
        // more.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from docs where docsdoccod in (123, 124)")), 2);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv")), 0);
        // Looks at 124 alone because the "já baixado" case sets 123 to BA itself. In the other
        // cases it shows that the second document of the batch was left alone.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccod = 124 and docsta = 'LA'")), 1);
    }
}

// Two stations settle the same document. B settles first and holds its transaction open, A runs
// into the lock, and once B commits A must see the new status and refuse.
TEST_F(DMDocTest, DuasEstacoesBaixamOMesmoDocumentoSoUmaBaixa)
{
    CriarDocumento(123);
    auto b = BancoTeste::novaConexao(QStringLiteral("estacao_b"));
    b->iniciarTransacao();
    {
        auto ds = Baixa({123});
        // Settles on B's connection without committing, so B keeps its row locks and other
        // connections still see the document as LA.
        TDMDoc(nullptr, b.get()).BaixarDocumentos(*ds, Caixa, QStringLiteral("RECEBER"), false, false, false);
    }
    std::atomic<int> pidA{0};
    QString recusaA;
    bool baixouA = false;
    std::thread a([&] {
        // The thread opens a connection of its own; its backend pid is what lets the main thread
        // recognise that A is waiting.
        auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_a"));
        TConsulta pid(QStringLiteral("select pg_backend_pid()"), conexao.get());
        pid.abrir();
        // The query is written out here because Baixa() takes no connection, and this dataset has
        // to be read through A's.
        TDataSet ds(QStringLiteral("select doccod, docempparcod, docnum, docv, docv as valor_pag, current_date as docdpag, docdescb, docjurosb,"
                                   " docbancod, docag, doccc, 91 as doc_conta_id, doc_cc_id, doctccod, docsta, docobs from doc where doccod = 123"),
                    conexao.get());
        ds.abrir();
        // Published only once the dataset is read, so A already holds the old LA status when the
        // main thread learns its pid.
        pidA = pid.valor(0).toInt();
        // An exception leaving a thread function ends the whole process, so the refusal is caught
        // here and kept as text for the main thread.
        try {
            baixouA = TDMDoc(nullptr, conexao.get()).BaixarDocumentos(ds, Caixa, QStringLiteral("RECEBER"), false, false, false);
        } catch (const Excecao &e) {
            recusaA = e.mensagem();
        }
    });
    // B commits only after this wait. Committing earlier could let A start on the finished
    // settlement and never test the lock.
    const bool bloqueado = BancoTeste::aguardarBloqueio(pidA);
    b->confirmarTransacao();
    a.join();
    // Checked after join(), because a fatal assertion returns from the test, and destroying a
    // thread that is still joinable terminates the program. The join also makes recusaA and
    // baixouA readable here without a lock.
    ASSERT_TRUE(bloqueado) << "A never met B's locks";
    EXPECT_FALSE(baixouA);
    EXPECT_EQ(recusaA, QStringLiteral("O Documento: 123 já foi baixado anteriormente"));
    // The one movement is B's.
    EXPECT_EQ(Movimentos(123), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from docs where docsdoccod = 123 and docsdocsta = 'BA'")), 1);
}

// The settlement that makes a document's earlier movements legacy writes each its history in
// the same transaction: the open row ended and a new open row of its status with the note, both
// at the settlement's time; the new movement has one open row of its own.
TEST_F(DMDocTest, HistoricoDosMovimentosQueViramLegado)
{
    // Settling, reversing and settling again leaves three movements, two of them legacy.
    CriarDocumento(5071);
    ASSERT_TRUE(Baixar(*Baixa({5071})));
    Estornar(5071);
    ASSERT_TRUE(Baixar(*Baixa({5071})));
    // the settlement's transaction time, the new movement's launch
    const QString instante = QStringLiteral("(select cxmvdlanc from cxmv where cxmvdoccod = 5071 and cxmv_legado is null)");
    // For each movement, "true" counts all its history rows and the other conditions pin down each
    // row, so an extra row cannot go unnoticed. The expected totals are 2 for the first
    // settlement, 2 for its reversal and 1 for the new settlement. %1 becomes the settlement's
    // instant and :1 the employee.
    struct Caso {
        const char *movimento;   // which of the document's movements
        const char *historico;   // its history rows
        int linhas;
    } casos[] = {
        {"tcxmvsigla = 'BR' and cxmv_legado = 'S'", "true", 2},
        {"tcxmvsigla = 'BR' and cxmv_legado = 'S'", "cxmvsdhf = %1 and cxmvsobs = 'Movimento lançado referente à baixa'", 1},
        {"tcxmvsigla = 'BR' and cxmv_legado = 'S'", "cxmvsdhf is null and cxmvsdhi = %1 and cxmvscxmvsta = 'B' and cxmvsobs = 'Movimento marcado como legado na Baixa de Contas.' and cxmvsparcod = :1", 1},
        {"tcxmvsigla = 'EL' and cxmv_legado = 'S'", "true", 2},
        {"tcxmvsigla = 'EL' and cxmv_legado = 'S'", "cxmvsdhf = %1 and cxmvsobs = 'Movimento lançado referente a estorno'", 1},
        {"tcxmvsigla = 'EL' and cxmv_legado = 'S'", "cxmvsdhf is null and cxmvsdhi = %1 and cxmvscxmvsta = 'B' and cxmvsobs = 'Movimento marcado como legado na Baixa de Contas.' and cxmvsparcod = :1", 1},
        {"tcxmvsigla = 'BR' and cxmv_legado is null", "true", 1},
        {"tcxmvsigla = 'BR' and cxmv_legado is null", "cxmvsdhf is null and cxmvsdhi = %1 and cxmvsobs = 'Movimento lançado referente à baixa'", 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.movimento) + " / " + c.historico);
        QString historico = QString::fromUtf8(c.historico);
        if (historico.contains(QStringLiteral("%1"))) historico = historico.arg(instante);
        // The employee is passed only when the condition mentions :1, so the number of parameters
        // matches the placeholders.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmvs join cxmv on cxmvcod = cxmvscxmvcod and cxmvempparcod = cxmvscxmvempparcod"
                                        " join tcxmv on tcxmvcod = cxmvtcxmvcod where cxmvdoccod = :0 and ") +
                             QString::fromUtf8(c.movimento) + QStringLiteral(" and ") + historico,
                         historico.contains(QStringLiteral(":1")) ? QVariant(QVariantList{5071, Funcionario}) : QVariant(5071)),
                  c.linhas);
    }
    EXPECT_EQ(Movimentos(5071), 3);
}

// A movement another station posts for the document while the settlement waits for the
// document's lock is made legacy by the new settlement too, with its history row.
TEST_F(DMDocTest, MovimentoLancadoEnquantoEsperaOBloqueioViraLegado)
{
    CriarDocumento(5061);
    ASSERT_TRUE(Baixar(*Baixa({5061})));
    Estornar(5061);
    // The settlement and its reversal, before B adds a third movement.
    ASSERT_EQ(Movimentos(5061), 2);
    auto b = BancoTeste::novaConexao(QStringLiteral("estacao_b"));
    b->iniciarTransacao();
    // B locks the document before posting, so A has to wait for all of this. The value 5
    // identifies B's movement later, and its type is filled in because Movimentos() uses an inner
    // join on tcxmv and would skip a row without one. The last update changes the document row
    // itself, so what A read is out of date when the lock is released.
    for (const char *sql : {"select doccod from doc where doccod = 5061 for update",
                            "insert into cxmv (cxmvempparcod, cxmvcod, cxmvtipo, cxmvcxcod, cxmvv, cxmvsta, cxmvdoccod, cxmv_d_conc)"
                            " values (4201, nextval('seq_cxmv'), 'C', 11, 5, 'B', 5061, current_date)",
                            "update cxmv set cxmvtcxmvcod = (select min(tcxmvcod) from tcxmv) where cxmvdoccod = 5061 and cxmvv = 5",
                            "update doc set docdsta = localtimestamp + interval '1 second', docobs = 'AJUSTE B' where doccod = 5061"}) {
        TConsulta q(QString::fromLatin1(sql), b.get());
        q.executar();
    }
    std::atomic<int> pidA{0};
    bool baixouA = false;
    QString erro;
    std::thread a([&] {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_a"));
        TConsulta pid(QStringLiteral("select pg_backend_pid()"), conexao.get());
        pid.abrir();
        TDataSet ds(QStringLiteral("select doccod, docempparcod, docnum, docv, docv as valor_pag, current_date as docdpag, docdescb, docjurosb,"
                                   " docbancod, docag, doccc, 91 as doc_conta_id, doc_cc_id, doctccod, docsta, docobs from doc where doccod = 5061"),
                    conexao.get());
        // B has not committed, so A reads the document without B's changes, and B's movement is
        // not yet visible to it.
        ds.abrir();
        pidA = pid.valor(0).toInt();
        try {
            baixouA = TDMDoc(nullptr, conexao.get()).BaixarDocumentos(ds, Caixa, QStringLiteral("RECEBER"), false, false, false);
        } catch (const Excecao &e) {
            erro = e.mensagem();
        }
    });
    const bool bloqueado = BancoTeste::aguardarBloqueio(pidA);
    // From here B's movement is visible to A, which must take it in although it did not exist for
    // A when the dataset was read.
    b->confirmarTransacao();
    a.join();
    ASSERT_TRUE(bloqueado) << "A never met B's lock";
    ASSERT_TRUE(baixouA) << erro.toStdString();
    EXPECT_EQ(Status(5061), QStringLiteral("BA"));
    // Three are the first settlement, its reversal and the movement of 5 that B posted.
    EXPECT_EQ(Movimentos(5061, QStringLiteral("cxmv_legado = 'S'")), 3);
    EXPECT_EQ(Movimentos(5061, QStringLiteral("cxmv_legado is null and tcxmvsigla = 'BR'")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmvs join cxmv on cxmvcod = cxmvscxmvcod and cxmvempparcod = cxmvscxmvempparcod"
                                    " where cxmvdoccod = 5061 and cxmvv = 5 and cxmvsobs like 'Movimento marcado como legado%'")),
              1);
}

TEST_F(DMDocTest, CancelarEReativarDocumentoBaixado)
{
    CriarDocumento(5041);
    ASSERT_TRUE(Baixar(*Baixa({5041})));
    TDMDoc dm;
    dm.AbrirDocumento(5041, Empresa);
    ASSERT_TRUE(dm.CancelarDocumento());
    EXPECT_EQ(Status(5041), QStringLiteral("EX"));
    // Cancelling a settled document posts a reversing debit on the outgoing account 'ESTORNO
    // BAIXA', which therefore has to exist.
    EXPECT_EQ(Movimentos(5041, QStringLiteral("tcxmvsigla = 'EL' and cxmvtipo = 'D' and cxmvsta = 'B' and cxmv_conta_id ="
                                              " (select conta_id from conta where conta_descricao = 'ESTORNO BAIXA' and conta_tipo = 'S')")),
              1);
    ASSERT_TRUE(dm.ReativarDocumento());
    // Reactivation returns the document to BA, the status it had before the cancellation, not to
    // LA. The reversal is marked X and the settlement's movement stays in force.
    EXPECT_EQ(Status(5041), QStringLiteral("BA"));
    EXPECT_EQ(Movimentos(5041, QStringLiteral("tcxmvsigla = 'EL' and cxmvsta = 'X'")), 1);
    EXPECT_EQ(Movimentos(5041, QStringLiteral("tcxmvsigla = 'BR' and cxmvsta = 'B'")), 1);
    EXPECT_FALSE(dm.ReativarDocumento());   // not cancelled any more
}

TEST_F(DMDocTest, CancelarSemContaDeEstornoNaoGravaNada)
{
    CriarDocumento(5051);
    ASSERT_TRUE(Baixar(*Baixa({5051})));
    // The trigger conta_exclusao is switched off first so that it does not act on the delete
    // below.
    ExecutarComando(QStringLiteral("alter table conta disable trigger conta_exclusao"));
    ExecutarComando(QStringLiteral("delete from conta where conta_descricao = 'ESTORNO BAIXA' and conta_tipo = 'S'"));
    TDMDoc dm;
    dm.AbrirDocumento(5051, Empresa);
    try {
        dm.CancelarDocumento();
        ADD_FAILURE() << "cancelled";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("É necessário configurar uma conta de saída 'ESTORNO BAIXA'."));
    }
    EXPECT_EQ(Status(5051), QStringLiteral("BA"));
    EXPECT_EQ(Movimentos(5051), 1);
    // The two rows are the opening at LA and the settlement at BA; a cancellation that got partway
    // would have left a third.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from docs where docsdoccod = 5051")), 2);
}

TEST_F(DMDocTest, EstornoEmDiaFechadoERetornoALA)
{
    CriarDocumento(5061);
    ASSERT_TRUE(Baixar(*Baixa({5061})));
    const QDate ontem = QDate::currentDate().addDays(-1);
    // Closing up to yesterday leaves today's settlement untouched, but the reversal dated
    // yesterday falls on a closed day.
    FecharCaixaAte(ontem);
    try {
        Estornar(5061, ontem);
        ADD_FAILURE() << "reversed";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Estorno para o documento: NF5061 não permitido. \r\nCaixa 11 - CAIXA DOC está fechado \r\n"
                                               "Dt. p/ Estorno: ") + ontem.toString(QStringLiteral("dd/MM/yyyy")));
    }
    EXPECT_EQ(Status(5061), QStringLiteral("BA"));
    // Only the settlement's movement remains, so the refused reversal posted nothing.
    EXPECT_EQ(Movimentos(5061), 1);

    // a document whose history holds only BA rows goes back to LA
    CriarDocumento(5062, Decimal(100), TcCartao, QStringLiteral("BA"));
    Estornar(5062);
    EXPECT_EQ(Status(5062), QStringLiteral("LA"));
    EXPECT_EQ(Movimentos(5062), 0);
}

} // namespace
} // namespace documento_teste
