// The retail cashier's receipt: the proposal from the marked invoices, the amount and document
// rules, what a receipt writes by charge type, all or nothing, and two cashiers receiving the
// same invoice at once.
#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/session/Sessao.h"
#include "counter/cxvarejo/FrmCxVarejo.h"
#include "counter/cxvarejo/RecebimentoVarejo.h"
#include "counter/cxvarejo/ResumoCxVarejo.h"
#include "support/BancoTeste.h"
#include "support/EscolhaPesquisa.h"
#include "support/RespondedorDialogos.h"
#include "support/DireitosTeste.h"

#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <QDateTime>
#include <atomic>
#include <functional>
#include <thread>

namespace {

// The SQL in SetUp repeats these codes as literals, so a change here must be made there too.
// Company and cash charge type share the number 5301 but live in different tables.
constexpr int EmpresaCxv = 5301;
constexpr int ClienteCxv = 5310;
constexpr int CaixaCxv = 53;
constexpr int TcDinheiroCxv = 5301;   // settles and posts
constexpr int TcChequeCxv = 5302;     // cheque, settles and posts
constexpr int TcBoletoCxv = 5303;     // stays launched
constexpr int TcCanceladoCxv = 5305;  // cancelled at once

// Takes a plain number with a dot, such as "29.50". What the window shows and accepts uses a comma
// instead and is compared as text.
Decimal DCxv(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

// Fixture for the retail receipt: SetUp provides company, customers, box and charge types, Nota
// adds an invoice ready to be received, Escrito measures what a receipt wrote and Limpar removes
// it.
class RecebimentoVarejoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // The session's globals are set before the early return below, so they are right for a
        // test that finds the company's rows already there as well.
        EmpresaAtual = EmpresaCxv;
        ParceiroUsuarioLogado = ClienteCxv + 10;
        // The company's row stands for the whole set: if it exists, none of the inserts below
        // runs. A row added to the list later is therefore missing in a database that already has
        // the company.
        if (Contar(QStringLiteral("select count(*) from emp where empparcod = :0"), EmpresaCxv) > 0) return;
        // A literal that begins with a blank continues the one before it, as there is no comma
        // between them. The list holds six statements, run in this order.
        for (const char *sql : {
                 "insert into par (parcod, pardes) values (5301, 'EMPRESA VAREJO'), (5310, 'CLIENTE VAREJO'), (5320, 'CAIXA VAREJO'),"
                 " (5311, 'OUTRO CLIENTE VAREJO')",
                 "insert into emp (empparcod, empsta) values (5301, 'M')",
                 "insert into conf (confempparcod) values (5301) on conflict do nothing",
                 "insert into cli (cliparcod) values (5310), (5311) on conflict do nothing",
                 "insert into cx (cxcod, cxempparcod, cxdes, cxtipo) values (53, 5301, 'CAIXA VAREJO', 'CAIXA')",
                 "insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc) values"
                 " (5301, 'DINHEIRO', 'DH', 'S', 'S', 'N'), (5302, 'CHEQUE', 'CH', 'S', 'S', 'N'),"
                 " (5303, 'BOLETO', 'BO', 'N', 'N', 'N'), (5305, 'CANCELADO', 'OU', 'N', 'N', 'S')"})
            ExecutarComando(QString::fromLatin1(sql));
    }

    // A counter order's invoice (number = code) with one title of n open instalments.
    static TNotaVarejo Nota(int nota, int parcelas, const Decimal &valor, int cobranca, int cliente = ClienteCxv)
    {
        // The same number serves as order, invoice and title code, so a test can look up any of
        // them from the one value it chose. Each call therefore needs a number not used before.
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvca, pv_apelido, pvcliparcod) values (:0, :1, 'BL', :2, :3)"),
                        {nota, EmpresaCxv, QStringLiteral("APELIDO %1").arg(nota), cliente});
        // The invoice's value is the instalment's value times their number: two of 40.00 give
        // 80.00, the figure the list of invoices must show.
        ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfvc) values (:0, :1, :2, :3, '1', :4)"),
                        {nota, EmpresaCxv, cliente, nota, QVariant::fromValue(valor * Decimal(parcelas))});
        // Two item rows point to the same order. A list that joined the items without reducing
        // them would show the invoice twice, while the tests expect it once.
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfippcod) select :0, :1, :2 from generate_series(1, 2)"),
                        {nota, EmpresaCxv, nota});
        // Account 71 is set on the title, and the tests look for it again in the proposed
        // documents and in the cash movement. The customer is both the title's partner and its
        // debtor.
        ExecutarComando(QStringLiteral("insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprnfcod, cprdemi, cprdlan,"
                                       " cprdocnum, cprdocserie, cpr_conta_id, cprsta, cprnat)"
                                       " values (:0, :1, 'CRC', :2, :3, :4, localtimestamp, localtimestamp, :5, '1', 71, 'A', 'A')"),
                        {EmpresaCxv, nota, cliente, cliente, nota, nota});
        // One row per instalment, numbered from 1 and due 30, 60, 90 days from today and so on,
        // all in state 'A'.
        ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgtccod, cprpgsta)"
                                       " select :0, :1, i, current_date + 30 * i, :2, :3, 'A' from generate_series(1, :4) as g(i)"),
                        {EmpresaCxv, nota, QVariant::fromValue(valor), cobranca, parcelas});
        // The result is filled by position from the values inserted above, not read back, so the
        // order of the members of TNotaVarejo matters here.
        return TNotaVarejo{QStringLiteral("APELIDO %1").arg(nota), nota, QStringLiteral("1"), cliente, EmpresaCxv, valor * Decimal(parcelas)};
    }
    static int ContarCxv(const char *sql, int nota) { return Contar(QString::fromLatin1(sql), nota); }
    // Rows a receipt of the invoice may have written.
    static int Escrito(int nota)
    {
        // Adds up links, instalments no longer in state 'A', documents and cash movements; zero
        // means that a receipt left no trace. The first two are counted by invoice, the last two
        // by company, so rows of another receipt in the same test would be counted too.
        return Contar(QStringLiteral("select (select count(*) from cde where cdecprpgcprcod = :0) + (select count(*) from cprpg where cprpgcprcod = :1"
                                     " and cprpgsta <> 'A')"),
                      QVariantList{nota, nota}) +
               Contar(QStringLiteral("select count(*) from doc where docempparcod = :0"), EmpresaCxv) +
               Contar(QStringLiteral("select count(*) from cxmv where cxmvempparcod = :0"), EmpresaCxv);
    }
    // Removes what a receipt writes for the company: links first, then the histories of documents
    // and movements, then the movements and documents themselves. Orders, invoices and titles are
    // not touched, and a settled instalment is not reopened.
    static void Limpar()
    {
        ExecutarComando(QStringLiteral("delete from cde where cdecprpgcprempparcod = :0"), EmpresaCxv);
        ExecutarComando(QStringLiteral("delete from docs where docsdocempparcod = :0"), EmpresaCxv);
        ExecutarComando(QStringLiteral("delete from cxmvs where cxmvscxmvempparcod = :0"), EmpresaCxv);
        ExecutarComando(QStringLiteral("delete from cxmv where cxmvempparcod = :0"), EmpresaCxv);
        ExecutarComando(QStringLiteral("delete from doc where docempparcod = :0"), EmpresaCxv);
    }
    // Google Test runs this even when an ASSERT ended the test early, so a failed test does not
    // leave documents that the next one's counts by company would include.
    void TearDown() override { Limpar(); }
};

// Follows the reading side up to the proposal: list of invoices, instalments of the marked ones,
// one document for each instalment, then the totals.
TEST_F(RecebimentoVarejoTest, DuasNotasPropoemUmDocumentoPorParcelaEValoresIguais)
{
    const TNotaVarejo a = Nota(53101, 2, DCxv("40.00"), TcDinheiroCxv), b = Nota(53102, 1, DCxv("15.50"), TcBoletoCxv);
    // An invoice of another customer. It belongs in the list, which is by company, but it is not
    // passed on as marked, so its 9.00 must not appear in the proposal.
    Nota(53103, 1, DCxv("9.00"), TcDinheiroCxv, 5311);
    const TConexaoServico conexao;
    const QList<TNotaVarejo> notas = NotasCaixaVarejo(conexao, EmpresaCxv);
    ASSERT_EQ(notas.size(), 3);
    EXPECT_EQ(notas[0].apelido, QStringLiteral("APELIDO 53101"));
    EXPECT_EQ(notas[0].valor, DCxv("80.00"));

    const QList<TParcelaVarejo> parcelas = ParcelasNotasVarejo(conexao, {a, b});
    const QList<TDocumentoVarejo> docs = DocumentosPropostosVarejo(parcelas);
    ASSERT_EQ(docs.size(), 3);
    // Expected values by position: the first two documents come from the two instalments of the
    // first invoice, the third from the second invoice.
    const int cobrancas[] = {TcDinheiroCxv, TcDinheiroCxv, TcBoletoCxv};
    const char *valores[] = {"40.00", "40.00", "15.50"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(docs[i].cobranca, cobrancas[i]);
        EXPECT_EQ(docs[i].valor, DCxv(valores[i]));
        EXPECT_EQ(docs[i].vencimento, parcelas[i].vencimento);
        // Account and debtor are not typed by the cashier: the proposal takes over those of the
        // title each instalment belongs to.
        EXPECT_EQ(docs[i].conta.toInt(), 71);
        EXPECT_EQ(docs[i].devedor.toInt(), ClienteCxv);
    }
    // 40.00 + 40.00 + 15.50 = 95.50. As the documents repeat the instalments' values, the launched
    // and paid amounts start equal to it, and discount, difference and change start at zero.
    const TValoresVarejo v = ValoresPropostosVarejo(parcelas);
    EXPECT_EQ(v.valor, DCxv("95.50"));
    EXPECT_EQ(v.lancado, v.valor);
    EXPECT_EQ(v.pago, v.valor);
    EXPECT_EQ(v.desconto, Decimal(0));
    EXPECT_EQ(v.diferenca, Decimal(0));
    EXPECT_EQ(v.troco, Decimal(0));
    // With no invoice marked, the result is an empty list and not the instalments of all open
    // invoices.
    EXPECT_TRUE(ParcelasNotasVarejo(conexao, {}).isEmpty());
}

// Two tables of rules that are checked before anything is written: first the amounts of the
// receipt as a whole, then the fields of each document.
TEST_F(RecebimentoVarejoTest, RegrasDosValoresEDosDocumentos)
{
    // An empty list of messages means accepted. The whole list is compared, so an additional
    // message fails the case just as a missing one does.
    struct CasoValores {
        const char *nome, *lancado, *desconto;
        QStringList mensagens;
    };
    // The purchase is 100.00 in all cases. 99.50 + 0.50 closes it and passes; 99.00 + 1.00 closes
    // it too, yet is refused since the discount may reach 0,99 at most; 100.10 is over it, and
    // 99.50 without discount is under it.
    const CasoValores casos[] = {
        {"um documento 0,50 abaixo com desconto 0,50", "99.50", "0.50", {}},
        {"desconto de 1,00", "99.00", "1.00", {QStringLiteral("O Desconto não pode ser maior que R$ 0,99")}},
        {"0,10 acima", "100.10", "0", {QStringLiteral("O valor lançado está SUPERIOR ao valor da compra .")}},
        {"faltando sem desconto", "99.50", "0", {QStringLiteral("O valor lançado está INFERIOR ao valor da compra .")}},
    };
    for (const CasoValores &c : casos) {
        SCOPED_TRACE(c.nome);
        TValoresVarejo v;
        v.valor = DCxv("100.00");
        v.lancado = DCxv(c.lancado);
        v.desconto = DCxv(c.desconto);
        v.pago = v.lancado;
        // The difference is derived from the fields set above, so they must be filled in before
        // this call, and the validation reads the result after it.
        v.recalcular();
        EXPECT_EQ(ValidarValoresVarejo(v.diferenca, v.desconto), c.mensagens);
    }

    const TNotaVarejo n = Nota(53111, 1, DCxv("10.00"), TcChequeCxv);
    const TConexaoServico conexao;
    // A proposed document is complete as it stands, which the first case below confirms. The other
    // cases change one field, so the message can only concern that field.
    const TDocumentoVarejo base = DocumentosPropostosVarejo(ParcelasNotasVarejo(conexao, {n})).first();
    struct CasoDoc {
        const char *nome;
        std::function<void(TDocumentoVarejo &)> mudar;
        QString mensagem;
    };
    // The number is required for a cheque but not for cash, and one made up of blanks counts as
    // missing. The cash case changes the charge type as well, through the comma operator, because
    // the base document is a cheque.
    const CasoDoc docs[] = {
        {"completo", [](TDocumentoVarejo &) {}, QString()},
        {"cheque sem número", [](TDocumentoVarejo &d) { d.numero = QStringLiteral("  "); }, QStringLiteral("Informe o Documento")},
        {"dinheiro sem número", [](TDocumentoVarejo &d) { d.numero.clear(), d.cobranca = TcDinheiroCxv; }, QString()},
        {"sem vencimento", [](TDocumentoVarejo &d) { d.vencimento = QDateTime(); }, QStringLiteral("Informe a data de vencimento")},
        {"sem cobrança", [](TDocumentoVarejo &d) { d.cobranca = 0; }, QStringLiteral("Informe o Tipo de Cobrança")},
        {"sem conta", [](TDocumentoVarejo &d) { d.conta = QVariant(); }, QStringLiteral("Informe a Conta")},
    };
    for (const CasoDoc &c : docs) {
        SCOPED_TRACE(c.nome);
        TDocumentoVarejo d = base;
        c.mudar(d);
        // The unchanged document goes first and the altered one second, so the check has to go
        // through the whole list and not stop at the first document.
        EXPECT_EQ(ValidarDocumentosVarejo(conexao, {base, d}), c.mensagem);
    }
}

// Three instalments are received with three documents whose charge types behave differently: one
// settles and posts, one is cancelled at once and one stays launched.
TEST_F(RecebimentoVarejoTest, GravaDocumentosHistoricoMovimentoELigacoesPorTipoDeCobranca)
{
    const TNotaVarejo a = Nota(53121, 2, DCxv("30.00"), TcDinheiroCxv), b = Nota(53122, 1, DCxv("20.00"), TcDinheiroCxv);
    const TConexaoServico conexao;
    const QList<TParcelaVarejo> parcelas = ParcelasNotasVarejo(conexao, {a, b});
    QList<TDocumentoVarejo> docs = DocumentosPropostosVarejo(parcelas);
    // The proposal gave cash to all three documents; the second and third are changed here, so
    // each position matches a row of the expected table below.
    docs[1].cobranca = TcCanceladoCxv;
    docs[2].cobranca = TcBoletoCxv;
    docs[0].valor = DCxv("29.50");   // the discount of 0,50 is written nowhere
    const QDateTime agora = QDateTime::currentDateTime();
    // The documents come back in the order they were given, now with the codes they were saved
    // under, which the checks below use to find their rows.
    const QList<TDocumentoVarejo> gravados = GravarEfetivacaoVarejo(conexao, parcelas, docs, CaixaCxv, agora);
    ASSERT_EQ(gravados.size(), 3);

    struct Esperado {
        const char *status, *historico;
        int movimentos;
    };
    // Final state, history and number of cash movements. Cash goes from "LA" to "BA" with one
    // movement, the cancelled type from "LA" to "EX" with none, and the boleto stays at "LA" with
    // none.
    const Esperado esperados[] = {{"BA", "LA,BA", 1}, {"EX", "LA,EX", 0}, {"LA", "LA", 0}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const int doc = gravados[i].codigo;
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select docsta from doc where doccod = :0"), doc)), QString::fromLatin1(esperados[i].status));
        // The history is sorted by whether the state is 'LA', and true comes first in descending
        // order, so the text does not depend on the order in which the rows were written.
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(docsdocsta, ',' order by docsdocsta = 'LA' desc) from docs"
                                                            " where docsdoccod = :0"),
                                             doc)),
                  QString::fromLatin1(esperados[i].historico));
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv where cxmvdoccod = :0"), doc), esperados[i].movimentos);
        // The links are a full cross: 3 instalments by 3 documents, nine rows in cde, even for the
        // cancelled document.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cde where cdedoccod = :0"), doc), 3) << "every instalment to every document";
    }
    // the settled document's movement: "EF", credit of its value on the box, linked back
    const auto m = AbrirConsulta(QStringLiteral("select cxmvv, cxmvtipo, cxmvcxcod, tcxmvsigla, cxmvcod = (select doccxmvcod from doc where doccod = :0),"
                                                " (select count(*) from cxmvs where cxmvscxmvcod = cxmvcod), cxmv_conta_id"
                                                " from cxmv join tcxmv on tcxmvcod = cxmvtcxmvcod where cxmvdoccod = :0"),
                                 gravados[0].codigo);
    // Reading the columns below needs a row, so the test ends here when the movement is missing.
    ASSERT_FALSE(m->vazia());
    // The movement carries the document's own value, 29.50, and not the 30.00 of the instalment it
    // was proposed from.
    EXPECT_EQ(ValorDecimal(m->valor(0)), DCxv("29.50"));
    EXPECT_EQ(m->valor(1).toString(), QStringLiteral("C"));
    EXPECT_EQ(m->valor(2).toInt(), CaixaCxv);
    EXPECT_EQ(m->valor(3).toString().trimmed(), QStringLiteral("EF"));
    EXPECT_TRUE(m->valor(4).toBool());
    EXPECT_EQ(m->valor(5).toInt(), 1);
    EXPECT_EQ(m->valor(6).toInt(), 71);
    // The instalments are settled by the receipt as a whole: all three change to 'E', though one
    // document was cancelled, one is still launched and the sum is 0.50 short.
    EXPECT_EQ(ContarCxv("select count(*) from cprpg where cprpgcprcod = :0 and cprpgsta = 'E'", a.numero), 2);
    EXPECT_EQ(ContarCxv("select count(*) from cprpg where cprpgcprcod = :0 and cprpgsta = 'E'", b.numero), 1);
    // settled invoices leave the list
    EXPECT_TRUE(NotasCaixaVarejo(conexao, EmpresaCxv).isEmpty());
}

// Two ways for a receipt to fail, one in the middle of its writes and one at the check of its
// instalments. Both must leave the database as it was.
TEST_F(RecebimentoVarejoTest, FalhaNoMeioOuParcelaJaEfetivadaNaoGravaNada)
{
    const TNotaVarejo n = Nota(53131, 2, DCxv("25.00"), TcDinheiroCxv);
    const TConexaoServico conexao;
    const QList<TParcelaVarejo> parcelas = ParcelasNotasVarejo(conexao, {n});
    QList<TDocumentoVarejo> docs = DocumentosPropostosVarejo(parcelas);
    docs[1].numero = QStringLiteral("123456789012345678901234567890");   // longer than the column: the second insert fails
    EXPECT_THROW(GravarEfetivacaoVarejo(conexao, parcelas, docs, CaixaCxv, QDateTime::currentDateTime()), Excecao);
    // The first document was valid and could be inserted before the second failed, so zero shows
    // that the work already done was undone as well.
    EXPECT_EQ(Escrito(n.numero), 0);

    // an instalment settled meanwhile: refused, nothing written
    ExecutarComando(QStringLiteral("update cprpg set cprpgsta = 'E' where cprpgcprcod = :0 and cprpgcod = 2"), n.numero);
    try {
        // The list of instalments was read before the update above and still describes both as
        // open. The refusal therefore has to come from their state in the database at the time of
        // writing.
        GravarEfetivacaoVarejo(conexao, parcelas, DocumentosPropostosVarejo(parcelas), CaixaCxv, QDateTime::currentDateTime());
        ADD_FAILURE() << "a settled instalment must refuse the receipt";
    } catch (const Excecao &e) {
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("não está mais em aberto"))) << e.mensagem().toStdString();
    }
    // The single row counted is the instalment that the test itself set to 'E'; the other one is
    // still in state 'A', with no document, link or movement.
    EXPECT_EQ(Escrito(n.numero), 1);   // the instalment set apart above
}

// The first cashier writes without committing, the second starts and waits, the first commits, and
// the second must then see the new state and be refused.
TEST_F(RecebimentoVarejoTest, DoisCaixasRecebemAMesmaNotaUmSoRecebe)
{
    const TNotaVarejo n = Nota(53141, 2, DCxv("12.00"), TcDinheiroCxv);
    // Read once, before either receipt, so both cashiers work from the same view in which the
    // instalments are open.
    const QList<TParcelaVarejo> parcelas = ParcelasNotasVarejo(TConexaoServico(), {n});
    const QList<TDocumentoVarejo> docs = DocumentosPropostosVarejo(parcelas);

    auto primeiro = BancoTeste::novaConexao(QStringLiteral("caixa_varejo_1"));
    // The transaction is opened here and not left to the receipt, so the locks taken by the first
    // cashier last until the commit further down.
    primeiro->iniciarTransacao();
    GravarEfetivacaoVarejo(TConexaoServico(primeiro.get()), parcelas, docs, CaixaCxv, QDateTime::currentDateTime());

    // Written by the second thread and read by this one while both run, hence atomic. The text and
    // the flag below are ordinary variables because they are read after the join.
    std::atomic<int> pid{0};
    QString recusa;
    bool gravou = false;
    // The second cashier needs a thread and a connection of its own: its call blocks in the server
    // until the first one commits, and that commit has to come from this thread.
    std::thread t([&] {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("caixa_varejo_2"));
        TConsulta p(QStringLiteral("select pg_backend_pid()"), conexao.get());
        p.abrir();
        // The server process id is published before the receipt starts, so the main thread knows
        // which session to watch for a lock.
        pid = p.valor(0).toInt();
        // Caught inside the thread, since an exception that leaves a thread's function ends the
        // whole program. The message is kept for the check after the join.
        try {
            GravarEfetivacaoVarejo(TConexaoServico(conexao.get()), parcelas, docs, CaixaCxv, QDateTime::currentDateTime());
            gravou = true;
        } catch (const Excecao &e) {
            recusa = e.mensagem();
        }
    });
    // Waits until the second session is really blocked; committing earlier could let it arrive
    // late and be refused without ever having waited. The result is checked after the join, as
    // leaving the test with the thread still running would end the program.
    const bool esperou = BancoTeste::aguardarBloqueio(pid);
    // The commit has to come before the join: the second thread waits for these locks, so joining
    // first would leave both waiting for each other.
    primeiro->confirmarTransacao();
    t.join();
    EXPECT_TRUE(esperou) << "the second cashier waits on the instalments' lock";
    EXPECT_FALSE(gravou);
    EXPECT_TRUE(recusa.contains(QStringLiteral("não está mais em aberto"))) << recusa.toStdString();
    // The totals are those of one receipt of two instalments: 2 documents, 2 x 2 = 4 links and 2
    // cash movements. A second receipt would have doubled them.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where docempparcod = :0"), EmpresaCxv), 2);
    EXPECT_EQ(ContarCxv("select count(*) from cde where cdecprpgcprcod = :0", n.numero), 4);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv where cxmvempparcod = :0"), EmpresaCxv), 2);
}

// Two invoices are received, one stays open and one belongs to another company, so each total has
// something it must leave out.
TEST_F(RecebimentoVarejoTest, ResumoDaEmpresaEfetivadasPendentesEPorCobranca)
{
    const TNotaVarejo a = Nota(53161, 2, DCxv("30.00"), TcDinheiroCxv), b = Nota(53162, 1, DCxv("7.00"), TcBoletoCxv);
    Nota(53163, 1, DCxv("4.00"), TcDinheiroCxv);   // stays open
    // an open invoice of another company is not summed
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (5302, 'OUTRA EMPRESA') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into emp (empparcod, empsta) values (5302, 'M') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvca, pvcliparcod) values (53169, 5302, 'BL', 5310)"));
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie) values (53169, 5302, 5310, 53169, '1')"));
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfippcod) values (53169, 5302, 53169)"));
    ExecutarComando(QStringLiteral("insert into cpr (cprempparcod, cprcod, cprparcod, cprdocnum, cprdocserie, cprdlan) values (5302, 53169, 5310, 53169, '1', localtimestamp)"));
    // 99 is large enough to be noticed: if the company filter failed, the open total would be
    // 103.00 instead of 4.00.
    ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgv, cprpgtccod, cprpgsta) values (5302, 53169, 1, 99, 5301, 'A')"));

    const TConexaoServico conexao;
    const QList<TParcelaVarejo> parcelas = ParcelasNotasVarejo(conexao, {a, b});
    // Settles the instalments of both marked invoices, including the boleto, whose document stays
    // launched; the summary still counts it as settled.
    GravarEfetivacaoVarejo(conexao, parcelas, DocumentosPropostosVarejo(parcelas), CaixaCxv, QDateTime::currentDateTime());
    TFiltroResumoVarejo f;
    f.empresa = EmpresaCxv;
    // The period starts and ends today, so a receipt written today must fall inside it whatever
    // its time of day.
    f.inicio = f.fim = QDate::currentDate();
    // 2 x 30.00 + 7.00 = 67.00 settled, against 4.00 still open.
    EXPECT_EQ(TotalEfetivado(conexao, f), DCxv("67.00"));
    EXPECT_EQ(TotalNaoEfetivado(conexao, f), DCxv("4.00"));
    const QList<TResumoCobrancaVarejo> resumo = MontarResumoCobranca(conexao, f);
    // One row for each charge type and not for each instalment: the two cash instalments are added
    // up to 60.00, and the boleto gives the other row.
    ASSERT_EQ(resumo.size(), 2);
    EXPECT_EQ(resumo[0].cobranca, TcDinheiroCxv);
    EXPECT_EQ(resumo[0].soma, DCxv("60.00"));
    EXPECT_EQ(resumo[1].soma, DCxv("7.00"));
    EXPECT_FALSE(AbrirEfetivadas(conexao, f)->vazia());
    EXPECT_EQ(AbrirNaoEfetivadas(conexao, f)->quantidadeLinhas(), 1);
    f.caixa = CaixaCxv + 1;   // documents of another box
    EXPECT_EQ(TotalEfetivado(conexao, f), Decimal(0));
    f.caixa = 0;
    // The receipt was written today, so a period that ends two days ago contains none of it.
    f.inicio = f.fim = QDate::currentDate().addDays(-2);
    EXPECT_EQ(TotalEfetivado(conexao, f), Decimal(0));

    // nothing listed: nothing to print
    auto &resp = RespondedorDialogos::instancia();
    resp.limpar();
    auto *j = new TFrmCxVarejo;
    DarTodosDireitos(*j, QStringLiteral("frmcxvarejo"));
    // Queued before the click, because the message is expected to open inside it and needs an
    // answer for the call to return.
    resp.responder(QStringLiteral("OK"));
    j->BbResImprClick();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Não existe nada a ser impresso."))) << resp.ultimoTexto().toStdString();
    delete j;
}

// Goes through the window as a cashier would: list, mark, receive, lower one document, type a
// discount, save. The figures are the window's texts, with a decimal comma.
TEST_F(RecebimentoVarejoTest, JanelaRecebeANotaMarcadaComDesconto)
{
    // The company's default box is set before the window is created, since its code is expected in
    // the field straight after construction.
    ExecutarComando(QStringLiteral("update conf set conf_cx_pvvarejo = 53 where confempparcod = :0"), EmpresaCxv);
    const TNotaVarejo n = Nota(53151, 2, DCxv("10.25"), TcDinheiroCxv);
    auto &resp = RespondedorDialogos::instancia();
    resp.limpar();
    auto *j = new TFrmCxVarejo;
    DarTodosDireitos(*j, QStringLiteral("frmcxvarejo"));
    EXPECT_EQ(j->EditCxCod->text(), QStringLiteral("53"));
    // Receiving is not possible until invoices have been listed; the button is checked again after
    // the selection.
    EXPECT_FALSE(j->tbReceber->isEnabled());
    j->tbSelecionarClick();
    ASSERT_EQ(j->Notas.size(), 1);
    EXPECT_TRUE(j->tbReceber->isEnabled());
    j->MarcarNota(0);
    EXPECT_EQ(j->DBGridDoc->rowCount(), 2);
    // Two instalments of 10.25 make 20,50, with one document proposed for each, so the difference
    // starts at zero.
    EXPECT_EQ(j->EditValor->text(), QStringLiteral("20,50"));
    EXPECT_EQ(j->EditDif->text(), QStringLiteral("0,00"));
    j->tbReceberClick();
    // one document 0,50 lower, the discount typed: 1,00 is refused, 0,50 saves
    j->DBGridDoc->item(0, TFrmCxVarejo::ColValor)->setText(QStringLiteral("9,75"));
    // Changing the cell is enough to update the launched amount: 9,75 + 10,25 = 20,00.
    EXPECT_EQ(j->EditValorLan->text(), QStringLiteral("20,00"));
    j->EditDesc->setText(QStringLiteral("1,00"));
    // Setting the text from code does not press Enter, so the handler is called directly for the
    // discount to be taken into account.
    j->DescontoEnter();
    resp.responder(QStringLiteral("OK"));
    // Two answers are queued: 1,00 is above the limit of 0,99, and 20,00 + 1,00 = 21,00 does not
    // close the 20,50 either. This is also why the check below searches all texts and not just the
    // last one.
    resp.responder(QStringLiteral("OK"));
    EXPECT_FALSE(j->tbGravarClick());
    EXPECT_TRUE(resp.textos().join(u'|').contains(QStringLiteral("O Desconto não pode ser maior que R$ 0,99"))) << resp.textos().join(u'|').toStdString();
    // 20,00 + 0,50 closes the 20,50, so the difference returns to zero and the same button now
    // saves.
    j->EditDesc->setText(QStringLiteral("0,50"));
    j->DescontoEnter();
    EXPECT_EQ(j->EditDif->text(), QStringLiteral("0,00"));
    EXPECT_TRUE(j->tbGravarClick()) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(ContarCxv("select count(*) from cprpg where cprpgcprcod = :0 and cprpgsta = 'E'", n.numero), 2);
    // The documents add up to what was paid, 20.00; the discount shows in no document, though both
    // instalments are settled in full.
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select sum(docv) from doc where docempparcod = :0"), EmpresaCxv)), DCxv("20.00"));
    EXPECT_TRUE(j->Notas.isEmpty()) << "back to selection, the received invoice gone";
    delete j;
}

// A document's due date typed before today asks first: No puts the earlier date back, Yes
// keeps the typed one; a later date asks nothing. A blank in a code cell lists its codes.
TEST_F(RecebimentoVarejoTest, JanelaPerguntaVencimentoAnteriorAHoje)
{
    Nota(53152, 1, DCxv("10.00"), TcDinheiroCxv);
    auto &resp = RespondedorDialogos::instancia();
    resp.limpar();
    auto *j = new TFrmCxVarejo;
    DarTodosDireitos(*j, QStringLiteral("frmcxvarejo"));
    j->tbSelecionarClick();
    ASSERT_EQ(j->Notas.size(), 1);
    j->MarcarNota(0);
    j->tbReceberClick();
    ASSERT_EQ(j->DBGridDoc->rowCount(), 1);
    // The proposed date, which is the instalment's own, 30 days ahead. It is kept to check that a
    // "No" brings back this date and not today's.
    const QDate antes = j->Documentos[0].vencimento.date();
    // Today is taken from the server, so the test does not depend on this machine's clock agreeing
    // with the database.
    const QDate hoje = DataHoraServidor().date();
    const QString ontem = hoje.addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
    // The question opens while the cell's text is being set, so its answer has to be waiting
    // before that line.
    resp.responder(QStringLiteral("Não"));
    j->DBGridDoc->item(0, TFrmCxVarejo::ColVenc)->setText(ontem);
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Data de Vencimento INFERIOR a data de hoje (") + hoje.toString(QStringLiteral("dd/MM/yyyy")) +
                                            QStringLiteral("). Continuar mesmo assim?")))
        << resp.ultimoTexto().toStdString();
    // The document and the cell are both checked: restoring one without the other would show a
    // date different from the one saved.
    EXPECT_EQ(j->Documentos[0].vencimento.date(), antes);
    EXPECT_EQ(j->DBGridDoc->item(0, TFrmCxVarejo::ColVenc)->text(), antes.toString(QStringLiteral("dd/MM/yyyy")));
    resp.responder(QStringLiteral("Sim"));
    j->DBGridDoc->item(0, TFrmCxVarejo::ColVenc)->setText(ontem);
    EXPECT_EQ(j->Documentos[0].vencimento.date(), hoje.addDays(-1));
    // The number of texts shown so far; it must be the same after a date five days ahead is typed,
    // which proves that no question was asked.
    const int perguntas = int(resp.textos().size());
    j->DBGridDoc->item(0, TFrmCxVarejo::ColVenc)->setText(hoje.addDays(5).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(int(resp.textos().size()), perguntas);
    EXPECT_EQ(j->Documentos[0].vencimento.date(), hoje.addDays(5));
    // a blank in "Cod.Cob": the charge types listed, the choice in the cell with its description
    j->DBGridDoc->setCurrentCell(0, TFrmCxVarejo::ColCob);
    // Picks the cheque type from the list. The code goes into the document and the description
    // into the neighbouring column, which are checked separately.
    resp.responderCom(EscolherNaLista(QStringLiteral("CHEQUE"), 1));
    EXPECT_TRUE(j->PesquisarCelulaDocumento());
    EXPECT_EQ(j->Documentos[0].cobranca, TcChequeCxv);
    EXPECT_EQ(j->DBGridDoc->item(0, TFrmCxVarejo::ColCobranca)->text(), QStringLiteral("CHEQUE"));
    EXPECT_EQ(resp.naoEsperados(), 0);
    delete j;
}

// A click on an invoice column's title searches it ("Busca de Parcelas"); the first title
// marks every invoice, then unmarks them. The "Resumo" filters show their descriptions; a code
// that names nothing opens its list.
TEST_F(RecebimentoVarejoTest, JanelaBuscaNotaMarcaTodasEDescreveFiltros)
{
    Nota(53181, 1, DCxv("10.00"), TcDinheiroCxv);
    // Two instalments of 5.00, so the two invoices together have three instalments worth 20.00,
    // the figures expected once all are marked.
    Nota(53182, 2, DCxv("5.00"), TcDinheiroCxv);
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parsit) values (5330, 'VENDEDOR VAREJO', 'A') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into rca (rcaparcod) values (5330) on conflict do nothing"));
    auto &resp = RespondedorDialogos::instancia();
    resp.limpar();
    auto *j = new TFrmCxVarejo;
    DarTodosDireitos(*j, QStringLiteral("frmcxvarejo"));
    j->tbSelecionarClick();
    ASSERT_EQ(j->Notas.size(), 2);
    // Queues the text to search for, then clicks the title of the "Nota" column. The dialog is
    // answered from inside the click, and any window other than the input dialog is closed so that
    // it cannot block the test.
    const auto buscar = [&](const char *texto) {
        resp.responderCom([texto](QWidget *d) {
            auto *i = qobject_cast<QInputDialog *>(d);
            if (!i) {
                d->close();
                return;
            }
            i->setTextValue(QString::fromLatin1(texto));
            i->accept();
        });
        // Only the number that no invoice has leads to a further message, so only then is a second
        // answer queued; otherwise it would stay in the queue for the next dialog. QByteArrayView
        // compares the characters, not the pointers.
        if (QByteArrayView(texto) == "99999") resp.responder(QStringLiteral("OK"));
        emit j->DBGridCli->horizontalHeader()->sectionClicked(2);   // "Nota"
    };
    // The search starts from the first row, so finding 53182 can be seen by the current row moving
    // to that invoice.
    j->DBGridCli->setCurrentCell(0, 2);
    buscar("53182");
    EXPECT_TRUE(resp.titulos().contains(QStringLiteral("Busca de Parcelas"))) << resp.titulos().join(u'|').toStdString();
    EXPECT_EQ(j->Notas[j->DBGridCli->currentRow()].numero, 53182);
    buscar("99999");
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Parcela não encontrada."))) << resp.ultimoTexto().toStdString();

    // Nothing is marked yet, so the first click marks both invoices and proposes their 1 + 2 = 3
    // documents; the second click takes the marks and the documents away again.
    emit j->DBGridCli->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(j->DBGridDoc->rowCount(), 3);
    EXPECT_EQ(j->EditValor->text(), QStringLiteral("20,00"));
    emit j->DBGridCli->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(j->DBGridDoc->rowCount(), 0);
    // Without marked invoices the amount is blank and not "0,00".
    EXPECT_TRUE(j->EditValor->text().isEmpty());

    struct Caso {
        QLineEdit *codigo, *descricao;
        QString texto, esperado;
    };
    // One filter for the seller and one for the cash box, both through the same BuscarFiltro,
    // which recognises the field by its pointer.
    const Caso casos[] = {
        {j->EditRCACod, j->EditRCADes, QStringLiteral("5330"), QStringLiteral("VENDEDOR VAREJO")},
        {j->EditResGCxCod, j->EditResGCxDes, QString::number(CaixaCxv), QStringLiteral("CAIXA VAREJO")},
    };
    for (const Caso &c : casos) {
        c.codigo->setText(c.texto);
        EXPECT_TRUE(j->BuscarFiltro(c.codigo));
        EXPECT_EQ(c.descricao->text(), c.esperado);
    }
    // a blank opens the list; the choice fills code and description
    j->EditRCACod->clear();
    j->EditRCADes->clear();
    resp.responderCom(EscolherNaLista(QStringLiteral("VENDEDOR VAREJO"), 1));
    EXPECT_TRUE(j->ListarFiltro(j->EditRCACod));
    EXPECT_EQ(j->EditRCACod->text(), QStringLiteral("5330"));
    EXPECT_EQ(j->EditRCADes->text(), QStringLiteral("VENDEDOR VAREJO"));
    EXPECT_EQ(resp.naoEsperados(), 0);
    delete j;
}

} // namespace
