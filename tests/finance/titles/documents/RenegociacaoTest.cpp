/*
 * Exercises renegotiation, where open documents are closed with status RN and replaced by new
 * ones, for receivables, payables and vales. The first tests call the calculations and
 * TRenegociacao directly; later ones drive the windows: filter, Selecionar, mark rows,
 * NovoDocumento for a proposal, edit its cells, then Gravar. The fixture's Antigo creates the old
 * documents linked to instalments of one title and Novo builds the replacements in memory. Results
 * are read back from doc, docs, cde, cxmv and clicred. Dialog answers go through one shared
 * RespondedorDialogos, so they must be queued before the step that asks and cleared between steps.
 */
#include "../model/DocumentoTeste.h"

#include "finance/titles/documents/FormRenDoc.h"
#include "finance/titles/documents/Renegociacao.h"
#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/session/DireitosMenu.h"
#include "support/RespondedorDialogos.h"
#include "support/Usuario.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <atomic>
#include <tuple>
#include <thread>

namespace documento_teste {
namespace {

constexpr int ClienteRen = 4410;     // customer of the renegotiations, clipz 30
constexpr int TcBaixaRen = 4411;     // settles on issue and posts to cash
// Old documents are tied to instalments of this title, and the links expected of the new documents
// are looked up under the same code.
constexpr int TituloRen = 4400;

class RenegociacaoTest : public BaseDocumento {
protected:
    void SetUp() override
    {
        BaseDocumento::SetUp();
        // The login "renegociador" belongs to employee 4220 and has limits of 10 for interest and
        // discount. It is the user for tests that need somebody without special privileges.
        // Existing rows with these keys are kept unchanged.
        for (const char *sql : {
                 "insert into par (parcod, pardes) values (4410, 'CLIENTE RENEGOCIACAO') on conflict do nothing",
                 "insert into cli (cliparcod, clipz, clicred) values (4410, 30, 0) on conflict do nothing",
                 "insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc) values (4411, 'DINHEIRO REN', 'DH', 'S', 'S', 'N')"
                 " on conflict do nothing",
                 "insert into usu (usulogin, usufunparcod, usu_ren_ef_juros, usu_ren_ef_desc) values ('renegociador', 4220, 10, 10)"
                 " on conflict do nothing"})
            ExecutarComando(QString::fromLatin1(sql));
    }

    // An open receivable document of the customer, linked to instalment parcela of the title.
    static int Antigo(int codigo, const Decimal &valor, int parcela, const Decimal &desconto = Decimal())
    {
        // The document is created in its general form and then moved to the customer of these
        // tests, with a fixed issue date of 1 March 2026. The link in cde is part of the setup
        // because the save ties the new documents to the instalments of the old ones. The code is
        // returned so that a call can be used in place.
        CriarDocumento(codigo, valor);
        ExecutarComando(QStringLiteral("update doc set docdevparcod = :0, docdesc = :1, doc_conta_id = :2, docdemi = '2026-03-01' where doccod = :3"),
                        {ClienteRen, V(desconto), ContaReceita, codigo});
        ExecutarComando(QStringLiteral("insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod) values (:0, :1, :2, :3)"),
                        {Empresa, TituloRen, parcela, codigo});
        return codigo;
    }

    // Due in 20 days, within the customer's 30, and by default with the card charge type, which
    // stays open after the save. Issue date, bank data and number are left unset, so a test that
    // needs them fills them in.
    static TDocumentoNovoRen Novo(const Decimal &valor, const Decimal &desconto = Decimal(), const Decimal &juros = Decimal(),
                                  int cobranca = TcCartao)
    {
        TDocumentoNovoRen n;
        n.vencimento = QDate::currentDate().addDays(20);
        n.cobranca = cobranca;
        n.conta = ContaReceita;
        n.valor = valor;
        n.desconto = desconto;
        n.juros = juros;
        return n;
    }

    // Counts the RN rows in the document's history. One means renegotiated once; the tests with a
    // refused second attempt use it to show that nothing was added.
    static int HistoricoRN(int documento)
    {
        return Contar(QStringLiteral("select count(*) from docs where docsdoccod = :0 and docsdocsta = 'RN'"), documento);
    }
};

TEST_F(RenegociacaoTest, LimitesEDiferencas)
{
    struct Caso {
        const char *nome;
        const char *antigo, *novo, *desconto, *juros;
        const char *limiteJuros, *limiteDesconto;
        const char *recusa;   // start of the refusal, "" passes
    };
    // Only the start of the messages is compared, because the refusal may go on with the totals.
    const char *foraIntervalo = "O percentual total de diferença entre as somas dos documentos está fora do intervalo permitido.";
    const char *liquida = "Soma total líquida das parcelas não confere";
    // Interest is taken out of the new value and discount added back before the net totals are
    // compared: 110.00 - 10.00 and 95.00 + 5.00 both give 100.00. The limits are percentages and
    // inclusive, so 10.00 on 100.00 passes at 10 while 10.01 does not. A net difference of 0.01 is
    // refused even with free room in the limits, but 0.005 is tolerated.
    const Caso casos[] = {
        {"juros no limite", "100.00", "110.00", "0", "10.00", "10", "0", ""},
        {"juros acima", "100.00", "110.01", "0", "10.01", "10", "0", foraIntervalo},
        {"desconto sem limite", "100.00", "95.00", "5.00", "0", "10", "0", foraIntervalo},
        {"desconto no limite", "100.00", "95.00", "5.00", "0", "0", "5", ""},
        {"um centavo", "100.00", "100.01", "0", "0", "10", "10", liquida},
        {"meio centavo", "100.00", "99.995", "0", "0", "10", "10", ""},
    };
    for (const auto &c : casos) {
        const auto t = TotaisRenegociacao(TLadoRenegociacao::Receber, {{1, D(c.antigo), Decimal(), Decimal()}},
                                          {Novo(D(c.novo), D(c.desconto), D(c.juros))});
        const QString recusa = VerificarTotaisRenegociacao(t, D(c.limiteJuros), D(c.limiteDesconto));
        if (*c.recusa)
            EXPECT_TRUE(recusa.startsWith(QString::fromUtf8(c.recusa))) << c.nome << ": " << recusa.toStdString();
        else
            EXPECT_TRUE(recusa.isEmpty()) << c.nome << ": " << recusa.toStdString();
    }
    // Limits of zero do not matter here, as there is neither interest nor discount; the refusal
    // comes from the net difference of one cent and must quote both totals.
    const auto um = TotaisRenegociacao(TLadoRenegociacao::Receber, {{1, D("100"), Decimal(), Decimal()}}, {Novo(D("100.01"))});
    const QString texto = VerificarTotaisRenegociacao(um, Decimal(), Decimal());
    EXPECT_TRUE(texto.contains(QStringLiteral("Total líquido nas Contas Antigas : 100,00")) &&
                texto.contains(QStringLiteral("Total líquido nas Contas Geradas : 100,01")))
        << texto.toStdString();

    // customer credit counts on the receivable side only (the payable side never posts it)
    auto credito = Novo(D("120"));
    // 20 of the 120 becomes credit of the customer, so the net new total is 100 when receiving. On
    // the payable side the same document counts in full.
    credito.lancamentoCredito = D("20");
    EXPECT_EQ(TotaisRenegociacao(TLadoRenegociacao::Receber, {}, {credito}).liquidoNovo, D("100"));
    EXPECT_EQ(TotaisRenegociacao(TLadoRenegociacao::Pagar, {}, {credito}).liquidoNovo, D("120"));

    // the customer's term from the issue date
    EXPECT_TRUE(VerificarPrazoMaximoCliente(QDate(2026, 3, 1), QDate(2026, 3, 31), 30).isEmpty());
    // 31 March is exactly 30 days after 1 March and passes; 1 April is day 31 and is refused.
    EXPECT_TRUE(VerificarPrazoMaximoCliente(QDate(2026, 3, 1), QDate(2026, 4, 1), 30)
                    .startsWith(QStringLiteral("A Data de Vencimento informada excede o prazo máximo para esse Cliente.")));
}

TEST_F(RenegociacaoTest, PrazoDoClienteSalvoPrivilegio)
{
    Antigo(4420, D("100"), 1);
    auto n = Novo(D("100"));
    n.emissao = QDate(2026, 3, 1);
    n.vencimento = QDate(2026, 4, 1);
    TRenegociacao ren(TLadoRenegociacao::Receber);
    // Set before Validar, since whether the term may be exceeded depends on the privileges of the
    // user logged in.
    UsuarioLogado = QStringLiteral("renegociador");
    EXPECT_THROW(ren.Validar({4420}, {n}), Excecao);
    n.vencimento = QDate(2026, 3, 31);
    EXPECT_NO_THROW(ren.Validar({4420}, {n}));
    // Back to the date refused at first, so that the privilege inserted next is the one thing that
    // changes the outcome.
    n.vencimento = QDate(2026, 4, 1);
    ExecutarComando(QStringLiteral("insert into privesp (privespusucod, privespacao) values (4220, 'PERMITIR_RENEGOCIAR_CONTAS_RECEBER_ACIMA_PRAZO_MAXIMO_CLIENTE')"));
    EXPECT_NO_THROW(ren.Validar({4420}, {n}));
    // The privilege row is tied to the employee and not to this test's documents, so it is taken
    // away again after use.
    ExecutarComando(QStringLiteral("delete from privesp where privespusucod = 4220"));
    UsuarioLogado.clear();
    EXPECT_THROW(ren.Validar({}, {n}), Excecao);
}

TEST_F(RenegociacaoTest, GravaAntigosRNENovosLigadosAsParcelas)
{
    Antigo(4430, D("100"), 1, D("5"));
    Antigo(4431, D("50"), 2);
    TRenegociacao ren(TLadoRenegociacao::Receber);
    const auto antigos = ren.LerAntigos({4430, 4431}, false);
    const auto totais = TotaisRenegociacao(TLadoRenegociacao::Receber, antigos, {});
    EXPECT_EQ(totais.brutoAntigo, D("150"));
    // Gross is 100 + 50. The net total adds the discount of 5 back to it, the same direction as
    // for the new documents, which keeps the two sides comparable.
    EXPECT_EQ(totais.liquidoAntigo, D("155"));
    const auto proposta = PropostaDocumentoNovo(TLadoRenegociacao::Receber, antigos, {});
    // With no new document yet, the proposal takes the whole gross value and the whole discount.
    EXPECT_EQ(proposta.valor, D("150"));
    EXPECT_EQ(proposta.desconto, D("5"));
    // A later proposal covers just the remainder: 150 less the 100 already typed.
    EXPECT_EQ(PropostaDocumentoNovo(TLadoRenegociacao::Receber, antigos, {Novo(D("100"), D("5"))}).valor, D("50"));

    // a new document as proposed (150,00 and 5,00 discount) and one settled on issue
    auto baixado = Novo(D("50"), Decimal(), Decimal(), TcBaixaRen);
    auto proposto = Novo(D("100"), D("5"));
    // The codes come back in the order of the list passed in, so index 0 is the open document and
    // index 1 the one settled on issue.
    const QList<int> novos = ren.Gravar({4430, 4431}, {proposto, baixado}, Caixa);
    ASSERT_EQ(novos.size(), 2);
    for (int antigo : {4430, 4431}) {
        EXPECT_EQ(Status(antigo), QStringLiteral("RN"));
        EXPECT_EQ(HistoricoRN(antigo), 1);
    }
    EXPECT_EQ(Status(novos[0]), QStringLiteral("LA"));
    // The value stored is the gross one: 100 to pay plus the 5 of discount.
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select docv from doc where doccod = :0"), novos[0])), D("105"));
    EXPECT_EQ(Status(novos[1]), QStringLiteral("BA"));
    // Ordering by ctid follows the physical place of the freshly inserted rows, which here stands
    // in for the order of writing: opened first, then settled.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(docsdocsta, ',' order by ctid) from docs where docsdoccod = :0"), novos[1])),
              QStringLiteral("LA,BA"));
    // The joins go through the movement the document points at, so this also proves that
    // doccxmvcod was filled with the credit of 50, settled and reconciled.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc join cxmv on cxmvcod = doccxmvcod and cxmvempparcod = docempparcod"
                                    " join tcxmv on tcxmvcod = cxmvtcxmvcod where doccod = :0 and tcxmvsigla = 'RN' and cxmvsta = 'B'"
                                    " and cxmvtipo = 'C' and cxmvv = 50 and cxmv_d_conc is not null"), novos[1]), 1);
    EXPECT_EQ(Movimentos(novos[0]), 0);
    // Both old documents count for both new ones: each new code has a link to instalment 1 and one
    // to instalment 2, hence 2 per document.
    for (int novo : novos)
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cde where cdedoccod = :0 and cdecprpgcprcod = :1"), QVariantList{novo, TituloRen}), 2);
}

TEST_F(RenegociacaoTest, CreditoDoClienteNaRenegociacao)
{
    Antigo(4440, D("100"), 1);
    // The balance is read beforehand and only the increase is compared, so the test does not
    // assume what the customer starts with.
    const Decimal antes = ValorDecimal(SelecionarValor(QStringLiteral("select clicred from cli where cliparcod = 4410")));
    auto n = Novo(D("120"));
    // The customer pays 120 against a debt of 100, and the extra 20 is booked as credit.
    n.lancamentoCredito = D("20");
    const QList<int> novos = TRenegociacao(TLadoRenegociacao::Receber).Gravar({4440}, {n}, Caixa);
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select clicred from cli where cliparcod = 4410"))), antes + D("20"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from clicred where clicreddoccod = :0 and clicredtipo = 'C' and clicredv = 20"
                                    " and clicredobs = 'LANÇAMENTO EFETUADO NA RENEGOCIAÇÃO'"), novos[0]), 1);
    // a document no longer open is refused and nothing is written
    EXPECT_THROW(TRenegociacao(TLadoRenegociacao::Receber).Gravar({4440}, {Novo(D("100"))}, Caixa), Excecao);
    // Still 1 after the refused second attempt, so the document was not closed again.
    EXPECT_EQ(HistoricoRN(4440), 1);
}

// Station B renegotiates inside an open transaction while A, in another thread, tries the same
// document and blocks. After B commits, A has to be refused with the message that the document is
// no longer open. The round is repeated for a vale, which is stored with type CRV and a charge
// type of its own.
TEST_F(RenegociacaoTest, DuasEstacoesNoMesmoDocumento)
{
    ExecutarComando(QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc) values (4412, 'VALE REN', 'VL', 'N', 'N', 'N')"
                                   " on conflict do nothing"));
    // a receivable and a vale: the station that waited finds it renegotiated
    for (const auto &[lado, codigo, parcela] : {std::tuple{TLadoRenegociacao::Receber, 4450, 1}, {TLadoRenegociacao::Vale, 4451, 5}}) {
        SCOPED_TRACE(codigo);
        Antigo(codigo, D("100"), parcela);
        if (lado == TLadoRenegociacao::Vale) ExecutarComando(QStringLiteral("update doc set doctipo = 'CRV', doctccod = 4412 where doccod = :0"), codigo);
        auto b = BancoTeste::novaConexao(QStringLiteral("estacao_ren_b"));
        b->iniciarTransacao();
        TRenegociacao(lado, b.get()).Gravar({codigo}, {Novo(D("100"))}, Caixa);

        // The pid crosses threads while both are running, so it is atomic. recusaA and gravouA
        // need no such care, as they are read after the join.
        std::atomic<int> pidA{0};
        QString recusaA;
        bool gravouA = false;
        // The names from the structured binding are captured through initialisers, which makes
        // ordinary copies; C++17 does not allow a structured binding to be captured directly.
        std::thread a([&, lado = lado, codigo = codigo] {
            // The connection is opened in the thread that uses it, and its backend pid is
            // published before the call that will block, so the test knows which session to watch.
            auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_ren_a"));
            TConsulta pid(QStringLiteral("select pg_backend_pid()"), conexao.get());
            pid.abrir();
            pidA = pid.valor(0).toInt();
            try {
                TRenegociacao(lado, conexao.get()).Gravar({codigo}, {Novo(D("100"))}, Caixa);
                gravouA = true;
            } catch (const Excecao &e) {
                recusaA = e.mensagem();
            }
        });
        // The result is stored and asserted later. Leaving the test at this point with a joinable
        // std::thread would end the whole program, and without the commit A would never finish.
        const bool bloqueado = BancoTeste::aguardarBloqueio(pidA);
        b->confirmarTransacao();
        a.join();
        ASSERT_TRUE(bloqueado);
        EXPECT_FALSE(gravouA);
        EXPECT_TRUE(recusaA.contains(QStringLiteral("não está mais em aberto"))) << recusaA.toStdString();
        EXPECT_EQ(HistoricoRN(codigo), 1);
        // One open document of 100 for this instalment, launched within the last minute and
        // carrying the employee of the renegotiation: the one from B. The old document is excluded
        // by its status RN.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where docrenparcod = :0 and doccod in (select cdedoccod from cde"
                                        " where cdecprpgcprcod = :1 and cdecprpgcod = :2) and docdlan > localtimestamp - interval '1 minute'"
                                        " and docv = 100 and docsta = 'LA'"), QVariantList{Funcionario, TituloRen, parcela}), 1);
    }
}

// Two vales of 100,00 received as one cash document of 200,00: the vales "RN", the new document
// "BA", one "RN" credit on "RETORNO DE VALE" naming the new document, linked to every instalment
// of both vales. Without the account nothing is written. The window lists vales only.
TEST_F(RenegociacaoTest, RecebimentoDeVales)
{
    // Renaming any existing account called "RETORNO DE VALE" creates the situation in which the
    // account is missing, so the refusal can be seen whatever the database already holds.
    for (const char *sql : {"insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc) values (4412, 'VALE REN', 'VL', 'N', 'N', 'N')"
                            " on conflict do nothing",
                            "update conta set conta_descricao = 'RETORNO DE VALE ANTIGO' where conta_descricao = 'RETORNO DE VALE'"})
        ExecutarComando(QString::fromLatin1(sql));
    for (int vale : {4460, 4461}) {
        // Maps the codes to instalments: 4460 to 1 and 4461 to 2. The link check further down
        // expects these two numbers.
        Antigo(vale, D("100"), vale - 4459);
        ExecutarComando(QStringLiteral("update doc set doctipo = 'CRV', doctccod = 4412 where doccod = :0"), vale);
    }
    Antigo(4462, D("100"), 3);   // a receivable, not a vale
    TRenegociacao ren(TLadoRenegociacao::Vale);
    const QList<TDocumentoNovoRen> novos{Novo(D("200"), Decimal(), Decimal(), TcBaixaRen)};
    // A document that exists and is open is still refused on the vale side when it is not a vale.
    EXPECT_THROW(ren.LerAntigos({4462}, false), Excecao);
    try {
        ren.Validar({4460, 4461}, novos);
        ADD_FAILURE();
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("É necessário configurar uma conta 'RETORNO DE VALE'"));
    }
    // Gravar makes the same check on its own, without relying on an earlier Validar, and leaves
    // the vales open.
    EXPECT_THROW(ren.Gravar({4460, 4461}, novos, Caixa), Excecao);
    EXPECT_EQ(Status(4460), QStringLiteral("LA"));
    try {
        // 150 against vales of 200. The account is still missing at this point, so receiving the
        // message about the sum shows that the totals are checked before the account.
        ren.Validar({4460, 4461}, {Novo(D("150"), Decimal(), Decimal(), TcBaixaRen)});
        ADD_FAILURE();
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Soma total das parcelas não confere com a soma total dos documentos."));
    }

    // An upsert, because the code may be in use already; in that case the description is put right
    // instead of being left alone.
    ExecutarComando(QStringLiteral("insert into conta (conta_id, conta_descricao, conta_codigo, conta_tipo, conta_tipo_conta, conta_status, conta_gc_id)"
                                   " values (4414, 'RETORNO DE VALE', '9.4', 'R', 'A', 'A', 0) on conflict (conta_id) do update set conta_descricao = 'RETORNO DE VALE'"));
    ren.Validar({4460, 4461}, novos);
    const QList<int> gerados = ren.Gravar({4460, 4461}, novos, Caixa);
    ASSERT_EQ(gerados.size(), 1);
    const int novo = gerados.first();
    EXPECT_EQ(Status(4460), QStringLiteral("RN"));
    EXPECT_EQ(Status(4461), QStringLiteral("RN"));
    EXPECT_EQ(Status(novo), QStringLiteral("BA"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv join tcxmv on tcxmvcod = cxmvtcxmvcod where cxmvdoccod = :0 and tcxmvsigla = 'RN'"
                                    " and cxmvtipo = 'C' and cxmvv = 200 and cxmv_conta_id = 4414 and cxmvcxcod = :1"),
                     QVariantList{novo, Caixa}),
              1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cde where cdedoccod = :0 and cdecprpgcprcod = :1 and cdecprpgcod in (1, 2)"),
                     QVariantList{novo, TituloRen}),
              2);
    // The history is read across old and new documents together: both vales are closed before the
    // new document is opened and settled. The time limit keeps older rows of these codes out.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(docsdocsta, ',' order by docsd, ctid) from docs where docsdoccod in"
                                                        " (4460, 4461, :0) and docsd > localtimestamp - interval '1 minute'"),
                                         novo)),
              QStringLiteral("RN,RN,LA,BA"));
    // received already: a second time is refused
    EXPECT_THROW(ren.Gravar({4460}, {Novo(D("100"), Decimal(), Decimal(), TcBaixaRen)}, Caixa), Excecao);

    // A vale that is still open, so the window has something to find. The receivable 4462 and the
    // renegotiated 4460 must both be missing from the same list.
    Antigo(4463, D("70"), 4);
    ExecutarComando(QStringLiteral("update doc set doctipo = 'CRV', doctccod = 4412 where doccod = 4463"));
    auto *w = new TFormRenDocVale;
    w->EditDev->setText(QString::number(ClienteRen));
    w->CheckQData->setChecked(true);
    w->Selecionar();
    EXPECT_TRUE(w->QueryDoc.localizar(QStringLiteral("doccod"), 4463));
    EXPECT_FALSE(w->QueryDoc.localizar(QStringLiteral("doccod"), 4462));
    EXPECT_FALSE(w->QueryDoc.localizar(QStringLiteral("doccod"), 4460));
    delete w;
}

// Two vales of 100 received through the window as one cheque of 200: without its bank the
// refusal and nothing written; with bank, branch and account the vales are renegotiated, the
// cheque is stored with them and its money enters the box on "RETORNO DE VALE".
TEST_F(RenegociacaoTest, ValesRecebidosComChequePelaJanela)
{
    // The tests use this login where the window must not be held back by missing rights.
    UsuarioLogado = QStringLiteral("zorvane");
    for (const char *sql : {"insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc) values (4412, 'VALE REN', 'VL', 'N', 'N', 'N'),"
                            " (4415, 'CHEQUE REN', 'CH', 'S', 'S', 'N') on conflict do nothing",
                            "insert into ban (bancod, bandes) values (341, 'BANCO REN') on conflict do nothing",
                            "insert into conta (conta_id, conta_descricao, conta_codigo, conta_tipo, conta_tipo_conta, conta_status, conta_gc_id)"
                            " values (4414, 'RETORNO DE VALE', '9.4', 'R', 'A', 'A', 0) on conflict (conta_id) do update set conta_descricao = 'RETORNO DE VALE'"})
        ExecutarComando(QString::fromLatin1(sql));
    // The vales take instalments 1 and 2, as vale - 4479 works out.
    for (int vale : {4480, 4481}) {
        Antigo(vale, D("100"), vale - 4479);
        ExecutarComando(QStringLiteral("update doc set doctipo = 'CRV', doctccod = 4412 where doccod = :0"), vale);
    }
    auto *w = new TFormRenDocVale;
    w->EditDev->setText(QString::number(ClienteRen));
    w->EditCxCod->setText(QString::number(Caixa));
    w->Selecionar();
    for (int vale : {4480, 4481}) {
        // MarcarLinha acts on the record the query stands on, so the positioning has to succeed
        // first; otherwise another row would be marked.
        ASSERT_TRUE(w->QueryDoc.localizar(QStringLiteral("doccod"), vale));
        w->MarcarLinha();
    }
    w->NovoDocumento();
    ASSERT_EQ(w->DBGrid2->rowCount(), 1);
    // The proposal adds up the two marked vales, 100 + 100.
    EXPECT_EQ(w->DBGrid2->item(0, TFormRenDoc::ColValor)->text(), QStringLiteral("200,00"));
    // Puts a new item into the only row. The table takes ownership of the item and deletes the one
    // it replaces.
    const auto celula = [w](int coluna, const QString &texto) { w->DBGrid2->setItem(0, coluna, new QTableWidgetItem(texto)); };
    // Charge type 4415 is a cheque that settles on issue, which is what makes the bank data
    // mandatory and sends the money straight to the box.
    celula(TFormRenDoc::ColCob, QStringLiteral("4415"));
    celula(TFormRenDoc::ColDoc, QStringLiteral("000555"));
    celula(TFormRenDoc::ColConta, QString::number(ContaReceita));
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    r.responder(QStringLiteral("OK"));
    w->Gravar();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Informe o Banco."))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(Status(4480), QStringLiteral("LA"));
    // Searching by the cheque's number shows that no document was stored by the refused save.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where docnum = '000555' and docempparcod = :0"), Empresa), 0);

    celula(TFormRenDoc::ColBanco, QStringLiteral("341"));
    celula(TFormRenDoc::ColAgencia, QStringLiteral("0777"));
    celula(TFormRenDoc::ColContaCorrente, QStringLiteral("12345-6"));
    // Answers the confirmation of the save. The bank, branch and account typed just before are the
    // only change since the refusal.
    r.responder(QStringLiteral("Sim"));
    w->Gravar();
    EXPECT_EQ(Status(4480), QStringLiteral("RN"));
    EXPECT_EQ(Status(4481), QStringLiteral("RN"));
    // The maximum falls back to 0 when there is no such document, and the assertion after it turns
    // that into a clean stop.
    const int cheque = Contar(QStringLiteral("select coalesce(max(doccod), 0) from doc where docnum = '000555' and docempparcod = :0 and doctccod = 4415"),
                              Empresa);
    ASSERT_GT(cheque, 0);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select docbancod || '|' || docag || '|' || doccc || '|' || docv from doc where doccod = :0"), cheque)),
              QStringLiteral("341|0777|12345-6|200.00"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv join tcxmv on tcxmvcod = cxmvtcxmvcod where cxmvdoccod = :0 and tcxmvsigla = 'RN'"
                                    " and cxmvtipo = 'C' and cxmvv = 200 and cxmv_conta_id = 4414"),
                     cheque),
              1);
    // No dialog appeared beyond the ones an answer had been prepared for.
    EXPECT_EQ(r.naoEsperados(), 0);
    delete w;
}

// The vale list's filters and order, the difference bar, and the save question on closing
// with documents typed.
TEST_F(RenegociacaoTest, FiltrosDosValesEPerguntaAoFechar)
{
    UsuarioLogado = QStringLiteral("zorvane");
    ExecutarComando(QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc) values (4412, 'VALE REN', 'VL', 'N', 'N', 'N'),"
                                   " (4416, 'VALE REN 2', 'VL', 'N', 'N', 'N') on conflict do nothing"));
    // The values are chosen so that order by value (4492, 4490, 4491) differs from order by code.
    // Two of the notes contain VIAGEM, and 4491 alone has the second charge type.
    for (auto [vale, valor, cobranca, obs] : {std::tuple{4490, "100", 4412, "ADIANTAMENTO VIAGEM"}, {4491, "250", 4416, "VALE COMBUSTIVEL"},
                                              {4492, "70", 4412, "VIAGEM SUL"}}) {
        Antigo(vale, D(valor), vale - 4489);
        ExecutarComando(QStringLiteral("update doc set doctipo = 'CRV', doctccod = :0, docobs = :1 where doccod = :2"),
                        {cobranca, QString::fromLatin1(obs), vale});
    }
    auto *w = new TFormRenDocVale;
    w->EditDev->setText(QString::number(ClienteRen));
    // Walks the query in its own order without sorting, because here the order is part of what is
    // checked.
    const auto listados = [w] {
        QList<int> r;
        for (w->QueryDoc.primeiro(); !w->QueryDoc.eof(); w->QueryDoc.proximo()) r << w->QueryDoc.campo(QStringLiteral("doccod")).inteiro();
        return r;
    };
    // Sort option 2 is by value: 70, 100, 250 ascending and the reverse when crescente is false.
    // The note is typed in lower case and still finds the upper-case texts.
    const struct {
        const char *nome, *cobranca, *valor, *obs;
        int ordem;
        bool crescente;
        QList<int> esperado;
    } casos[] = {
        {"todos por valor", "", "", "", 2, true, {4492, 4490, 4491}},
        {"valor decrescente", "", "", "", 2, false, {4491, 4490, 4492}},
        {"cobrança", "4416", "", "", 2, true, {4491}},
        {"valor como texto", "", "250", "", 2, true, {4491}},
        {"observação", "", "", "viagem", 2, true, {4492, 4490}},
    };
    for (const auto &c : casos) {
        w->EditTCCod->setText(QString::fromLatin1(c.cobranca));
        w->EditTCDes->setText(*c.cobranca ? QStringLiteral("VALE") : QString());
        w->EditValorAb->setText(QString::fromLatin1(c.valor));
        w->EditObs->setText(QString::fromLatin1(c.obs));
        w->CBOrdem->setCurrentIndex(c.ordem);
        w->CBCresc->setChecked(c.crescente);
        w->Selecionar();
        EXPECT_EQ(listados(), c.esperado) << c.nome;
    }
    // The last case's filter is still applied; 4492 is one of the two vales it lists.
    ASSERT_TRUE(w->QueryDoc.localizar(QStringLiteral("doccod"), 4492));
    w->MarcarLinha();
    // One marked vale of 70 and no new document leaves a difference of one and 70,00. The proposal
    // added next has the same value and brings both to zero.
    EXPECT_EQ(w->StatusBar4->text(), QStringLiteral("Diferença de Qtdes.: 01   Diferença dos Totais: 70,00"));
    w->NovoDocumento();
    EXPECT_EQ(w->StatusBar4->text(), QStringLiteral("Diferença de Qtdes.: 00   Diferença dos Totais: 0,00"));
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    // Cancel must keep the window open with its typed document. The answer No then closes it
    // without saving, which the status LA confirms.
    r.responder(QStringLiteral("Cancelar"));
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja salvar alterações antes de sair?")));
    EXPECT_EQ(w->DBGrid2->rowCount(), 1);
    r.responder(QStringLiteral("Não"));
    EXPECT_TRUE(w->close());
    EXPECT_EQ(Status(4492), QStringLiteral("LA"));
    EXPECT_EQ(r.naoEsperados(), 0);
}

// The vales' check title marks every vale or none; Insert adds a new document; a due date
// before today is confirmed.
TEST_F(RenegociacaoTest, MarcarTodosInserirEVencimentoPassado)
{
    UsuarioLogado = QStringLiteral("zorvane");
    ExecutarComando(QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc) values (4412, 'VALE REN', 'VL', 'N', 'N', 'N')"
                                   " on conflict do nothing"));
    for (int vale : {4495, 4496}) {
        Antigo(vale, D("40"), vale - 4494);
        ExecutarComando(QStringLiteral("update doc set doctipo = 'CRV', doctccod = 4412 where doccod = :0"), vale);
    }
    auto *w = new TFormRenDocVale;
    w->EditDev->setText(QString::number(ClienteRen));
    w->Selecionar();
    // The first call marks both, the second clears them, and the third marks them again so that
    // Insert has documents to build a proposal from.
    w->MarcarTodas();
    EXPECT_EQ(w->Marcados().size(), 2);
    w->MarcarTodas();
    EXPECT_TRUE(w->Marcados().isEmpty());
    w->MarcarTodas();
    QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
    ASSERT_EQ(w->DBGrid2->rowCount(), 1);
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    // The change of the cell asks its question at once, so the answer is queued first. Three days
    // back is in the past; the date three days ahead set afterwards must raise no question, and
    // the final count of unexpected dialogs would reveal one.
    r.responder(QStringLiteral("Não"));
    w->DBGrid2->item(0, TFormRenDoc::ColVenc)->setText(QDate::currentDate().addDays(-3).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Data de Vencimento INFERIOR a data de hoje (") +
                                         QDate::currentDate().addDays(-3).toString(QStringLiteral("dd/MM/yyyy")) +
                                         QStringLiteral("). Continuar mesmo assim?")))
        << r.ultimoTexto().toStdString();
    w->DBGrid2->item(0, TFormRenDoc::ColVenc)->setText(QDate::currentDate().addDays(3).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(r.naoEsperados(), 0);
    w->DBGrid2->setRowCount(0);
    delete w;
}

// The vale window's own grids: the vales' columns in their order, the new documents' visible
// columns and titles with the charge type's and bank's names filled and read-only, its panels,
// and the refusals of a new row in their order (nothing written).
TEST_F(RenegociacaoTest, GradesEPaineisDosVales)
{
    UsuarioLogado = QStringLiteral("zorvane");
    for (const char *sql : {"insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc) values (4412, 'VALE REN', 'VL', 'N', 'N', 'N'),"
                            " (4415, 'CHEQUE REN', 'CH', 'S', 'S', 'N') on conflict do nothing",
                            "insert into ban (bancod, bandes) values (341, 'BANCO REN') on conflict do nothing"})
        ExecutarComando(QString::fromLatin1(sql));
    Antigo(4497, D("5"), 1);
    Antigo(4498, D("7"), 2);
    // The shared invoice number is expected to reappear in the new document's row further down.
    ExecutarComando(QStringLiteral("update doc set doctipo = 'CRV', doctccod = 4412, doc_notafiscal = '778' where doccod in (4497, 4498)"));
    auto *w = new TFormRenDocVale;
    w->EditDev->setText(QString::number(ClienteRen));
    w->EditCxCod->setText(QString::number(Caixa));
    w->Selecionar();
    QStringList titulos;
    for (int c = 0; c < w->DBGrid1->model()->columnCount(); ++c) titulos << w->DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
    // The comparison stops after the first 25 titles, so further columns may follow without
    // failing it.
    EXPECT_EQ(titulos.mid(0, 25).join(u'|'),
              QStringLiteral(" |D.Venc|Parceiro|Cod.Cob|Cobrança|Sta|Valor|Desc|Juros|N.Fiscal|Doc/Cheque|Cod.Banco|Agência|C.Corr|D.Compet|"
                             "Cod.Conta|Des.Conta|N.Número|Arq.Remessa|Cod.Lanc|Desc.B|Juros.B|Carteira|Observação|Obs. Boleto"));
    // a double click marks a vale only on the check column
    ASSERT_TRUE(w->QueryDoc.localizar(QStringLiteral("doccod"), 4498));
    // The row is taken from the query's position, as the place of 4498 in the grid depends on the
    // order of the list.
    const int linha = w->QueryDoc.posicao();
    emit w->DBGrid1->doubleClicked(w->DBGrid1->model()->index(linha, 2));
    EXPECT_TRUE(w->Marcados().isEmpty());
    emit w->DBGrid1->doubleClicked(w->DBGrid1->model()->index(linha, 0));
    EXPECT_EQ(w->Marcados(), QList<int>{4498});
    emit w->DBGrid1->doubleClicked(w->DBGrid1->model()->index(linha, 0));
    EXPECT_TRUE(w->Marcados().isEmpty());
    ASSERT_TRUE(w->QueryDoc.localizar(QStringLiteral("doccod"), 4497));
    w->MarcarLinha();
    // These panels pad the whole part to two digits ("05,00", "00,00"), unlike the difference bar,
    // which shows "0,00" for zero.
    EXPECT_EQ(w->StatusSelect->text(), QStringLiteral("Qt Documentos selecionados: 1   Valor Total Documentos selecionados: 05,00"));
    EXPECT_EQ(w->StatusLanc->text(), QStringLiteral("Qt Documentos lançados: 0   Valor Total Documentos lançados: 00,00"));
    w->NovoDocumento();
    ASSERT_EQ(w->DBGrid2->rowCount(), 1);
    QStringList visiveis;
    QHeaderView *cab = w->DBGrid2->horizontalHeader();
    // Goes by visual position and maps it to the logical column, because the order shown differs
    // from the order of the column constants. Hidden columns are skipped.
    for (int v = 0; v < cab->count(); ++v) {
        const int logica = cab->logicalIndex(v);
        if (!w->DBGrid2->isColumnHidden(logica)) visiveis << w->DBGrid2->horizontalHeaderItem(logica)->text();
    }
    // Enter walks the columns as shown: from "Cod.Cob" past the name to "Valor"; from the last
    // shown column to the next row (here the same, only row) at "D.Venc"
    w->DBGrid2->setCurrentCell(0, TFormRenDoc::ColCob);
    w->AvancarColunaNovos();
    EXPECT_EQ(w->DBGrid2->currentColumn(), int(TFormRenDoc::ColValor));
    // The bank's name stands between its code and the branch but is read-only, so the step from
    // ColBanco must land on ColAgencia.
    w->DBGrid2->setCurrentCell(0, TFormRenDoc::ColBanco);
    w->AvancarColunaNovos();
    EXPECT_EQ(w->DBGrid2->currentColumn(), int(TFormRenDoc::ColAgencia));
    EXPECT_EQ(visiveis.mid(0, 18).join(u'|'), QStringLiteral("D.Venc|Cod.Cob|Cobrança|Valor|Desc|Juros|N.Fiscal|Doc/Cheque|Cod.Banco|Banco|Agência|"
                                                            "C.Corr|Obs.Boleto|N.Número|D.Compet|Arq.Remessa|Cod.Conta|Carteira"));
    EXPECT_EQ(w->DBGrid2->item(0, TFormRenDoc::ColNF)->text(), QStringLiteral("778"));
    EXPECT_EQ(w->DBGrid2->item(0, TFormRenDoc::ColCobDes)->text(), QStringLiteral("VALE REN"));
    // Typing a code through the item signals the change, and the name beside it has to follow
    // straight away.
    w->DBGrid2->item(0, TFormRenDoc::ColCob)->setText(QStringLiteral("4415"));
    w->DBGrid2->item(0, TFormRenDoc::ColBanco)->setText(QStringLiteral("341"));
    EXPECT_EQ(w->DBGrid2->item(0, TFormRenDoc::ColCobDes)->text(), QStringLiteral("CHEQUE REN"));
    EXPECT_EQ(w->DBGrid2->item(0, TFormRenDoc::ColBancoDes)->text(), QStringLiteral("BANCO REN"));
    for (int c : {int(TFormRenDoc::ColCobDes), int(TFormRenDoc::ColBancoDes)})
        EXPECT_FALSE(w->DBGrid2->item(0, c)->flags() & Qt::ItemIsEditable) << c;
    EXPECT_EQ(w->StatusLanc->text(), QStringLiteral("Qt Documentos lançados: 1   Valor Total Documentos lançados: 05,00"));
    EXPECT_EQ(w->StatusBar4->text(), QStringLiteral("Diferença de Qtdes.: 00   Diferença dos Totais: 0,00"));

    // each refusal in its order; the row stays, nothing is written
    const auto celula = [w](int coluna, const QString &texto) {
        const QSignalBlocker b(w->DBGrid2);
        w->DBGrid2->setItem(0, coluna, new QTableWidgetItem(texto));
    };
    const QString venc = QDate::currentDate().addDays(10).toString(QStringLiteral("dd/MM/yyyy"));
    // "v" in the first column stands for a valid date ten days ahead. The third case leaves
    // document, account and bank empty together and must name the document, then the next names
    // the account and the last the bank, which fixes the order of the checks: due date, charge
    // type, document, account, bank.
    const struct {
        const char *venc, *cobranca, *documento, *conta, *banco;
        const char *recusa;
    } casos[] = {
        {"", "4415", "000123", "91", "341", "Informe a data de vencimento."},
        {"v", "", "000123", "91", "341", "Informe o Tipo de Cobrança."},
        {"v", "4415", "", "", "", "Informe o Documento."},
        {"v", "4415", "000123", "", "", "Informe a Conta."},
        {"v", "4415", "000123", "91", "", "Informe o Banco."},
    };
    auto &r = RespondedorDialogos::instancia();
    for (const auto &c : casos) {
        celula(TFormRenDoc::ColVenc, *c.venc ? venc : QString());
        celula(TFormRenDoc::ColCob, QString::fromLatin1(c.cobranca));
        celula(TFormRenDoc::ColDoc, QString::fromLatin1(c.documento));
        celula(TFormRenDoc::ColConta, QString::fromLatin1(c.conta));
        celula(TFormRenDoc::ColBanco, QString::fromLatin1(c.banco));
        r.limpar();
        r.responder(QStringLiteral("OK"));
        w->Gravar();
        EXPECT_TRUE(r.ultimoTexto().endsWith(QString::fromUtf8(c.recusa))) << c.recusa << " / " << r.ultimoTexto().toStdString();
        EXPECT_EQ(Status(4497), QStringLiteral("LA")) << c.recusa;
        EXPECT_EQ(w->DBGrid2->rowCount(), 1) << c.recusa;
    }
    EXPECT_EQ(r.naoEsperados(), 0);

    // while the new documents have the focus only the marked vale is listed
    w->show();
    // Focus changes reach the widgets only in an active window, and processEvents lets them take
    // effect before the records are counted.
    QApplication::setActiveWindow(w);
    w->DBGrid2->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(w->QueryDoc.quantidadeRegistros(), 1);
    w->DBGrid1->setFocus();
    QApplication::processEvents();
    // Returning to the first grid restores the full list, so the narrowing lasts only while the
    // new documents have the focus.
    EXPECT_EQ(w->QueryDoc.quantidadeRegistros(), 2);
    w->DBGrid2->setRowCount(0);
    delete w;
}

TEST_F(RenegociacaoTest, CodigosDosNovosDocumentosDescritos)
{
    Antigo(4470, D("100"), 1);
    UsuarioLogado = QStringLiteral("zorvane");   // every right on the window
    TFormRenDocCReceb w;
    w.EditDev->setText(QString::number(ClienteRen));
    w.CheckQData->setChecked(true);
    w.Selecionar();
    ASSERT_TRUE(w.QueryDoc.localizar(QStringLiteral("doccod"), 4470));
    w.MarcarLinha();
    w.NovoDocumento();
    ASSERT_EQ(w.DBGrid2->rowCount(), 1);
    // the proposal's codes described; a code typed described at once; an emptied one clears
    EXPECT_EQ(w.DBGrid2->item(0, TFormRenDoc::ColCob)->toolTip(), QStringLiteral("DINHEIRO DOC"));
    EXPECT_EQ(w.DBGrid2->item(0, TFormRenDoc::ColConta)->toolTip(), QStringLiteral("RECEITA DOC - Credito"));
    w.DBGrid2->item(0, TFormRenDoc::ColCob)->setText(QString::number(TcBoleto));
    EXPECT_EQ(w.DBGrid2->item(0, TFormRenDoc::ColCob)->toolTip(), QStringLiteral("BOLETO DOC"));
    w.DBGrid2->item(0, TFormRenDoc::ColConta)->setText(QString());
    EXPECT_TRUE(w.DBGrid2->item(0, TFormRenDoc::ColConta)->toolTip().isEmpty());
    // Date, value and document number are not codes, so there must be no lookup for them.
    for (int coluna : {int(TFormRenDoc::ColVenc), int(TFormRenDoc::ColValor), int(TFormRenDoc::ColDoc)}) EXPECT_FALSE(TFormRenDoc::LookupColuna(coluna)) << coluna;
    UsuarioLogado.clear();
}


TEST_F(RenegociacaoTest, ChequeComDadosDoBancoCopiaCarteiraCompetenciaENossoNumero)
{
    ExecutarComando(QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc) values (4412, 'CHEQUE REN', 'CH', 'N', 'N', 'N')"
                                   " on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into ban (bancod, bandes) values (4413, 'BANCO REN') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into carteiras (cartcod, cartdes) values (4414, 'CARTEIRA REN') on conflict do nothing"));
    // Adds to an old document everything a proposal is expected to copy: cheque data, portfolio,
    // accrual date, bank number and remittance file.
    const auto antigoCheque = [](int codigo, int parcela) {
        Antigo(codigo, D("100"), parcela);
        ExecutarComando(QStringLiteral("update doc set doctccod = 4412, docnum = '000123', docbancod = 4413, docag = '0001', doccc = '12345',"
                                       " doc_cart_codigo = 4414, doc_d_competencia = '2026-02-01', docnn = 'NN4480', doc_arq_remessa = 'REM001.TXT'"
                                       " where doccod = :0"),
                        codigo);
    };
    UsuarioLogado = QStringLiteral("zorvane");
    struct Caso {
        const char *nome;
        QString esvDocnn;
        int antigo;
        QString nossoNumero, remessa;
    };
    // The company setting decides about the last two fields: with N both the bank number and the
    // remittance file are copied, with S both are left empty. The remaining fields are the same in
    // either case.
    const Caso casos[] = {{"copia nosso numero", QStringLiteral("N"), 4480, QStringLiteral("NN4480"), QStringLiteral("REM001.TXT")},
                          {"empresa limpa nosso numero", QStringLiteral("S"), 4481, QString(), QString()}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // Changed before the window is created, so the setting is already in force when the
        // proposal is built.
        ExecutarComando(QStringLiteral("update conf set conf_esv_docnn = :0 where confempparcod = :1"), QVariantList{c.esvDocnn, Empresa});
        antigoCheque(c.antigo, 1);
        // an unmarked row under the cursor gives nothing: the marked document is copied
        Antigo(c.antigo + 10, D("70"), 2);
        TFormRenDocCReceb w;
        w.EditDev->setText(QString::number(ClienteRen));
        w.CheckQData->setChecked(true);
        w.Selecionar();
        // The first positioning is for marking. The cursor is then moved to the unmarked document
        // of 70, so a proposal built from the current row would show the wrong value and no bank
        // data.
        ASSERT_TRUE(w.QueryDoc.localizar(QStringLiteral("doccod"), c.antigo));
        w.MarcarLinha();
        ASSERT_TRUE(w.QueryDoc.localizar(QStringLiteral("doccod"), c.antigo + 10));
        w.NovoDocumento();
        ASSERT_EQ(w.DBGrid2->rowCount(), 1);
        // The typed rows turned back into documents; this same list goes to the service below, so
        // the test follows the data from the grid to the table.
        const auto novos = w.Novos();
        EXPECT_EQ(novos[0].cobranca, 4412);
        EXPECT_EQ(novos[0].banco, 4413);
        EXPECT_EQ(novos[0].agencia, QStringLiteral("0001"));
        EXPECT_EQ(novos[0].contaCorrente, QStringLiteral("12345"));
        EXPECT_EQ(novos[0].carteira, 4414);
        EXPECT_EQ(novos[0].competencia, QDate(2026, 2, 1));
        EXPECT_EQ(novos[0].nossoNumero, c.nossoNumero);
        EXPECT_EQ(novos[0].valor, D("100"));
        // the cheque with its bank data passes the checks and saves with what it copied
        TRenegociacao ren(TLadoRenegociacao::Receber);
        ren.Validar({c.antigo}, novos);
        const QList<int> gravados = ren.Gravar({c.antigo}, novos, Caixa);
        ASSERT_EQ(gravados.size(), 1);
        // trim removes any padding of the text columns and coalesce turns a null into an empty
        // text, so that the case with S compares with an empty string.
        const auto q = AbrirConsulta(QStringLiteral("select docbancod, trim(docag) as docag, trim(doccc) as doccc, doc_cart_codigo,"
                                                    " cast(doc_d_competencia as date) as comp, coalesce(trim(docnn), '') as docnn,"
                                                    " coalesce(doc_arq_remessa, '') as remessa from doc where doccod = :0"),
                                     gravados[0]);
        EXPECT_EQ(q->inteiro(QStringLiteral("docbancod")), 4413);
        EXPECT_EQ(q->texto(QStringLiteral("docag")), QStringLiteral("0001"));
        EXPECT_EQ(q->texto(QStringLiteral("doccc")), QStringLiteral("12345"));
        EXPECT_EQ(q->inteiro(QStringLiteral("doc_cart_codigo")), 4414);
        EXPECT_EQ(q->data(QStringLiteral("comp")), QDate(2026, 2, 1));
        EXPECT_EQ(q->texto(QStringLiteral("docnn")), c.nossoNumero);
        EXPECT_EQ(q->texto(QStringLiteral("remessa")), c.remessa);
    }
    UsuarioLogado.clear();
}

TEST_F(RenegociacaoTest, ParcelaDosNovosDocumentosAPagar)
{
    // With several instalments each one gets a leading space, the first included, and they are
    // joined by commas. A single one is returned as it is, and none gives an empty text.
    EXPECT_EQ(ParcelaRenegociacaoPagar({QStringLiteral("1/3"), QStringLiteral("2/3")}), QStringLiteral(" 1/3, 2/3"));
    EXPECT_EQ(ParcelaRenegociacaoPagar({QStringLiteral("1/3")}), QStringLiteral("1/3"));
    EXPECT_EQ(ParcelaRenegociacaoPagar({}), QString());
    // the save fills a payable new document's instalment text from the marked documents
    for (int codigo : {4490, 4491}) {
        CriarDocumento(codigo, D("50"), TcCartao, QStringLiteral("LA"), QStringLiteral("CPF"));
        // 4490 becomes instalment 1/3 and 4491 becomes 2/3.
        ExecutarComando(QStringLiteral("update doc set docparc = :0 where doccod = :1"), QVariantList{QStringLiteral("%1/3").arg(codigo - 4489), codigo});
    }
    auto n = Novo(D("100"));
    const QList<int> gravados = TRenegociacao(TLadoRenegociacao::Pagar).Gravar({4490, 4491}, {n}, Caixa);
    ASSERT_EQ(gravados.size(), 1);
    // The new document was passed without an instalment text, so what is stored comes from the
    // save itself, in the same format as the function above, leading space included.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select docparc from doc where doccod = :0"), gravados[0])), QStringLiteral(" 1/3, 2/3"));
}

TEST_F(RenegociacaoTest, RemessaPerguntaENaoNadaGrava)
{
    Antigo(4495, D("100"), 1);
    ExecutarComando(QStringLiteral("update doc set doc_arq_remessa = 'CB011201.REM', doc_notafiscal = 'NF4495' where doccod = 4495"));
    Antigo(4496, D("100"), 2);
    // Only 4495 has a remittance file. The text must end with its block, so 4496 adds nothing to
    // the question, and asked about 4496 alone the function returns an empty text.
    const QString pergunta = PerguntaRemessaRenegociacao(TConexaoServico(), Empresa, {4495, 4496});
    EXPECT_TRUE(pergunta.startsWith(QStringLiteral("Alguns títulos marcados para renegociação já foram enviados para o banco através da remessa.")));
    EXPECT_TRUE(pergunta.endsWith(QStringLiteral("\r\nNota Fiscal: NF4495\r\nValor: 100,00\r\nRemessa: CB011201.REM\r\n")));
    EXPECT_TRUE(PerguntaRemessaRenegociacao(TConexaoServico(), Empresa, {4496}).isEmpty());

    UsuarioLogado = QStringLiteral("zorvane");
    // The employee gets the box that is then typed into the window.
    ExecutarComando(QStringLiteral("update fun set funcxcod = :0 where funparcod = :1"), QVariantList{Caixa, Funcionario});
    TFormRenDocCReceb w;
    w.EditDev->setText(QString::number(ClienteRen));
    w.EditCxCod->setText(QString::number(Caixa));
    w.CheckQData->setChecked(true);
    w.Selecionar();
    ASSERT_TRUE(w.QueryDoc.localizar(QStringLiteral("doccod"), 4495));
    w.MarcarLinha();
    w.NovoDocumento();
    auto &resp = RespondedorDialogos::instancia();
    resp.limpar();
    // A single answer is queued. No to the remittance question has to end the save, so a second
    // dialog would show that it went on.
    resp.responder(QStringLiteral("Não"));
    w.Gravar();
    ASSERT_FALSE(resp.textos().isEmpty());
    EXPECT_TRUE(resp.textos().first().contains(QStringLiteral("já foram enviados para o banco"))) << resp.textos().join(u'|').toStdString();
    EXPECT_EQ(resp.textos().size(), 1);   // the final question never came
    EXPECT_EQ(Status(4495), QStringLiteral("LA"));
    // docrenparcod is filled in documents created by a renegotiation, so a count of zero means
    // that none was written.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where docrenparcod is not null")), 0);
    UsuarioLogado.clear();
}


TEST_F(RenegociacaoTest, ConferenciasNaCelulaDoNovoDocumento)
{
    Antigo(4497, D("100"), 1);
    ExecutarComando(QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc) values (4412, 'CHEQUE REN', 'CH', 'N', 'N', 'N')"
                                   " on conflict do nothing"));
    // a login with the window's rights but not the beyond-term privilege
    UsuarioLogado = QStringLiteral("renegociador");
    // Grants the login the rights on the window; an existing row is updated so that the result
    // does not depend on what was there.
    ExecutarComando(QStringLiteral("insert into priv (privusulogin, priva, privi, prive, privmenuform) values ('renegociador', 'S', 'S', 'S', 'formrendocrec')"
                                   " on conflict (privusulogin, privmenuform) do update set priva = 'S', privi = 'S', prive = 'S'"));
    // Carries the same menu key as the rights row above and is set before the window is built.
    TAberturaPorChave chave(QStringLiteral("formrendocrec"));
    TFormRenDocCReceb w;
    w.EditDev->setText(QString::number(ClienteRen));
    w.CheckQData->setChecked(true);
    w.Selecionar();
    ASSERT_TRUE(w.QueryDoc.localizar(QStringLiteral("doccod"), 4497));
    w.MarcarLinha();
    w.NovoDocumento();
    ASSERT_EQ(w.DBGrid2->rowCount(), 1);
    auto &r = RespondedorDialogos::instancia();
    const auto celula = [&w](int coluna) { return w.DBGrid2->item(0, coluna); };
    // The due date proposed by the window, kept because each refused date must give way to it
    // again.
    const QString vencimento = celula(TFormRenDoc::ColVenc)->text();
    const QString emissao = QDate(2026, 3, 1).toString(QStringLiteral("dd/MM/yyyy"));
    celula(TFormRenDoc::ColEmissao)->setText(emissao);

    struct Caso {
        const char *nome;
        QString emissao, data;
        const char *resposta;   // to the question, "" a refusal
        QString mensagem;
        bool fica;
    };
    const QString ontem = QDate::currentDate().addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
    const QString recente = QDate::currentDate().addDays(-5).toString(QStringLiteral("dd/MM/yyyy"));
    // The dates are paired so that one rule decides each case. 1 April 2026 is 31 days after the
    // issue on 1 March. Yesterday is only four days after an issue five days ago, which is within
    // the term, so the question about a past date is what appears.
    const Caso casos[] = {
        {"antes de 1900", emissao, QStringLiteral("31/12/1899"), "OK", QStringLiteral("Data de Vencimento não pode ser INFERIOR ao ano de 1900."), false},
        {"alem do prazo do cliente", emissao, QStringLiteral("01/04/2026"), "OK", QStringLiteral("A Data de Vencimento informada excede o prazo máximo"),
         false},
        {"ontem, nao", recente, ontem, "Não", QStringLiteral("Data de Vencimento INFERIOR a data de hoje ("), false},
    };
    for (const auto &c : casos) {
        // The issue date goes first, because the check on the due date measures the term from it.
        celula(TFormRenDoc::ColEmissao)->setText(c.emissao);
        r.limpar();
        r.responder(QString::fromUtf8(c.resposta));
        w.DBGrid2->setCurrentCell(0, TFormRenDoc::ColVenc);
        celula(TFormRenDoc::ColVenc)->setText(c.data);
        EXPECT_TRUE(r.ultimoTexto().contains(c.mensagem)) << c.nome << ": " << r.ultimoTexto().toStdString();
        EXPECT_EQ(celula(TFormRenDoc::ColVenc)->text(), c.fica ? c.data : vencimento) << c.nome;
    }
    // within the term (issue 01/03/2026 + 30 days) and not past: taken without a word... unless past today
    celula(TFormRenDoc::ColEmissao)->setText(emissao);
    r.limpar();
    // 31 March 2026 is exactly 30 days after the issue and within the term. Whether it is also in
    // the past depends on the day the test runs, so the answer is queued only when the question
    // will come.
    if (QDate(2026, 3, 31) < QDate::currentDate()) r.responder(QStringLiteral("Sim"));
    celula(TFormRenDoc::ColVenc)->setText(QStringLiteral("31/03/2026"));
    EXPECT_EQ(celula(TFormRenDoc::ColVenc)->text(), QStringLiteral("31/03/2026"));

    // the customer has no credit: a credit settlement is refused and zeroed
    r.limpar();
    r.responder(QStringLiteral("OK"));
    // The refusal leaves "0,00" in the cell and not the amount typed, so the row cannot be saved
    // with a credit the customer does not have.
    celula(TFormRenDoc::ColBaiCred)->setText(QStringLiteral("10,00"));
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Crédito insuficiente para esse cliente. ")));
    EXPECT_EQ(celula(TFormRenDoc::ColBaiCred)->text(), QStringLiteral("0,00"));

    // a cheque: a CMC-7 line fills bank, agency and account
    celula(TFormRenDoc::ColCob)->setText(QStringLiteral("4412"));
    celula(TFormRenDoc::ColDoc)->setText(QStringLiteral("<23700015<0180001235>700001234568:"));
    EXPECT_EQ(celula(TFormRenDoc::ColDoc)->text(), QStringLiteral("000123"));
    EXPECT_EQ(celula(TFormRenDoc::ColBanco)->text(), QStringLiteral("237"));
    EXPECT_EQ(celula(TFormRenDoc::ColAgencia)->text(), QStringLiteral("0001"));
    EXPECT_EQ(celula(TFormRenDoc::ColContaCorrente)->text(), QStringLiteral("12345-6"));
    r.limpar();
    UsuarioLogado.clear();
}

// The date cells of a new document typed as the user does: double click, select all, type,
// Tab. Digits read as dd/mm/yyyy, a date that does not exist is refused and the cell keeps
// its date; the save writes the date taken, and a document without a due date is refused
// before anything is written.
TEST_F(RenegociacaoTest, DatasDigitadasNaGradeDosNovosDocumentos)
{
    Antigo(4498, D("100"), 1);
    UsuarioLogado = QStringLiteral("zorvane");   // every right, the beyond-term one too
    ExecutarComando(QStringLiteral("update fun set funcxcod = :0 where funparcod = :1"), QVariantList{Caixa, Funcionario});
    TFormRenDocCReceb w;
    w.show();
    QApplication::setActiveWindow(&w);
    w.EditDev->setText(QString::number(ClienteRen));
    w.EditCxCod->setText(QString::number(Caixa));
    w.CheckQData->setChecked(true);
    w.Selecionar();
    ASSERT_TRUE(w.QueryDoc.localizar(QStringLiteral("doccod"), 4498));
    w.MarcarLinha();
    w.NovoDocumento();
    ASSERT_EQ(w.DBGrid2->rowCount(), 1);
    auto &r = RespondedorDialogos::instancia();
    // Types into a cell as a user would: click, double click to open the editor, select the old
    // text, type over it and leave with Tab. Returns false when no editor took the focus, so that
    // a cell which cannot be edited fails the test instead of sending the keys to the grid.
    const auto digitar = [&w](int coluna, const QString &texto) {
        QApplication::setActiveWindow(&w);
        w.DBGrid2->setFocus();
        w.DBGrid2->setCurrentCell(0, coluna);
        const QRect celula = w.DBGrid2->visualItemRect(w.DBGrid2->item(0, coluna));
        QTest::mouseClick(w.DBGrid2->viewport(), Qt::LeftButton, {}, celula.center());
        QTest::mouseDClick(w.DBGrid2->viewport(), Qt::LeftButton, {}, celula.center());
        QWidget *editor = QApplication::focusWidget();
        if (!editor || editor == w.DBGrid2) return false;
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, texto);
        QTest::keyClick(editor, Qt::Key_Tab);
        QApplication::processEvents();
        return true;
    };
    // Two different days, so the second accepted entry is visible as a change and can be told
    // apart in the saved document.
    const QDate d1 = QDate::currentDate().addDays(17), d2 = QDate::currentDate().addDays(18);
    // Next year keeps the 31 February cases ahead of today whenever the test runs; what is wrong
    // with them is that the day does not exist.
    const int anoQueVem = QDate::currentDate().year() + 1;
    // The cases build on one another. After d1 and d2 are accepted, both forms of 31 February must
    // leave d2 in the cell. "3112" has no year and leaves the accrual date accepted just before.
    // In "1312" 13 cannot be a month, so it proves that the day is read first.
    const struct {
        int coluna;
        QString digitado, fica;
        const char *recusa;   // "" taken without a word
    } casos[] = {
        {TFormRenDoc::ColVenc, d1.toString(QStringLiteral("ddMMyyyy")), d1.toString(QStringLiteral("dd/MM/yyyy")), ""},
        {TFormRenDoc::ColVenc, d2.toString(QStringLiteral("dd/MM/yyyy")), d2.toString(QStringLiteral("dd/MM/yyyy")), ""},
        {TFormRenDoc::ColVenc, QStringLiteral("3102%1").arg(anoQueVem), d2.toString(QStringLiteral("dd/MM/yyyy")), "A data está incorreta."},
        {TFormRenDoc::ColVenc, QStringLiteral("31/02/%1").arg(anoQueVem), d2.toString(QStringLiteral("dd/MM/yyyy")), "A data está incorreta."},
        {TFormRenDoc::ColCompetencia, QStringLiteral("0112%1").arg(anoQueVem - 1), QStringLiteral("01/12/%1").arg(anoQueVem - 1), ""},
        {TFormRenDoc::ColCompetencia, QStringLiteral("3112"), QStringLiteral("01/12/%1").arg(anoQueVem - 1), "A data está incorreta."},
        {TFormRenDoc::ColEmissao, QStringLiteral("1312%1").arg(anoQueVem - 1), QStringLiteral("13/12/%1").arg(anoQueVem - 1), ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado.toStdString());
        r.limpar();
        if (*c.recusa) r.responder(QStringLiteral("OK"));
        ASSERT_TRUE(digitar(c.coluna, c.digitado));
        EXPECT_EQ(w.DBGrid2->item(0, c.coluna)->text(), c.fica);
        if (*c.recusa) {
            EXPECT_TRUE(r.ultimoTexto().endsWith(QString::fromUtf8(c.recusa))) << r.ultimoTexto().toStdString();
            // the refusal keeps the user in the cell
            EXPECT_EQ(w.DBGrid2->currentColumn(), c.coluna);
        } else {
            EXPECT_TRUE(r.textos().isEmpty()) << r.textos().join(u'|').toStdString();
        }
        EXPECT_EQ(r.naoEsperados(), 0);
    }
    // the save writes the date taken
    r.limpar();
    r.responder(QStringLiteral("Sim"));
    QTest::mouseClick(w.tbGravar, Qt::LeftButton);
    EXPECT_EQ(r.naoEsperados(), 0) << r.textos().join(u'|').toStdString();
    EXPECT_EQ(Status(4498), QStringLiteral("RN"));
    // d2 was the last due date accepted; the refused entries typed after it must not have reached
    // the document.
    EXPECT_EQ(SelecionarValor(QStringLiteral("select cast(docdvenc as date) from doc where docrenparcod is not null and docsta = 'LA'")).toDate(), d2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where docrenparcod is not null and docdvenc is null")), 0);

    // a new document without a due date: refused, nothing written
    const auto Mensagem = [](const std::function<void()> &f) {
        try {
            f();
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return QString();
    };
    // The window replaces a bad date with the previous one, so a missing due date is tested on the
    // service directly. Both Validar and Gravar must refuse it on either side, and 4499 stays
    // open.
    TDocumentoNovoRen semData = Novo(D("100"));
    semData.vencimento = QDate();
    Antigo(4499, D("100"), 2);
    for (TLadoRenegociacao lado : {TLadoRenegociacao::Receber, TLadoRenegociacao::Pagar}) {
        EXPECT_EQ(Mensagem([&] { TRenegociacao(lado).Validar({4499}, {semData}); }), QStringLiteral("Informe a data de vencimento."));
        EXPECT_EQ(Mensagem([&] { TRenegociacao(lado).Gravar({4499}, {semData}, Caixa); }), QStringLiteral("Informe a data de vencimento."));
    }
    EXPECT_EQ(Status(4499), QStringLiteral("LA"));
    UsuarioLogado.clear();
}

// The filter's captions and edits do not overlap: the trade name ends before "Caixa".
TEST_F(RenegociacaoTest, FiltroSemCamposSobrepostos)
{
    TFormRenDocCReceb w;
    w.show();
    // Lets pending layout work finish, since the checks compare actual positions.
    QApplication::processEvents();
    QLabel *caixa = nullptr;
    // The caption is found by its text among the labels next to the box field.
    for (QLabel *l : w.EditCxCod->parentWidget()->findChildren<QLabel *>())
        if (l->text() == QStringLiteral("Caixa")) caixa = l;
    ASSERT_TRUE(caixa);
    // Converts a widget's rectangle to window coordinates, so that widgets with different parents
    // can be compared.
    const auto area = [&w](QWidget *x) { return QRect(x->mapTo(&w, QPoint(0, 0)), x->size()); };
    EXPECT_FALSE(area(w.EditDevFan).intersects(area(caixa)));
    EXPECT_FALSE(area(w.EditDevDes).intersects(area(w.EditDevFan)));
    EXPECT_LE(area(caixa).right(), area(w.EditCxCod).left());
}

// A new receivable document typed by keys: Enter in Dt. Vencimento and then in Valor goes on to
// the next editable column each time, as in every editable grid (never staying in the cell).
TEST_F(RenegociacaoTest, EnterNosNovosDocumentosSegueParaAProximaColuna)
{
    UsuarioLogado = QStringLiteral("zorvane");
    Antigo(4497, D("60"), 1);
    auto *w = new TFormRenDocCReceb;
    w->show();
    QApplication::setActiveWindow(w);
    // Keys go to the focused widget, so the test stops here if the window does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->EditDev->setText(QString::number(ClienteRen));
    w->CheckQData->setChecked(true);
    w->Selecionar();
    ASSERT_TRUE(w->QueryDoc.localizar(QStringLiteral("doccod"), 4497));
    w->MarcarLinha();
    w->NovoDocumento();
    ASSERT_EQ(w->DBGrid2->rowCount(), 1);
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    // Spare answers: should a dialog appear against expectation, Escape closes it and the test
    // goes on to fail at the final check instead of hanging.
    for (int i = 0; i < 4; ++i) r.responderTecla(Qt::Key_Escape);
    Usuario u(w);
    QAbstractItemModel *m = w->DBGrid2->model();
    for (const int coluna : {int(TFormRenDoc::ColVenc), int(TFormRenDoc::ColValor)}) {
        SCOPED_TRACE(coluna);
        // The cell's own text is typed back, so the date and the value stay valid and only the
        // movement of the cursor is tested.
        const QString texto = w->DBGrid2->item(0, coluna)->text();
        ASSERT_TRUE(u.duploClique(w->DBGrid2, m->index(0, coluna)));
        u.digitar(texto);
        u.enter();
        // Three things are asked of the new position: another column, one that can be edited and
        // one that is visible. Landing on a read-only or hidden column would count as a failure
        // even though the cursor moved.
        const QModelIndex atual = w->DBGrid2->currentIndex();
        EXPECT_NE(atual.column(), coluna) << "Enter stays in " << m->headerData(coluna, Qt::Horizontal).toString().toStdString();
        EXPECT_TRUE(m->flags(atual) & Qt::ItemIsEditable) << m->headerData(atual.column(), Qt::Horizontal).toString().toStdString();
        EXPECT_FALSE(w->DBGrid2->isColumnHidden(atual.column()));
        EXPECT_EQ(w->DBGrid2->item(0, coluna)->text(), texto);
    }
    EXPECT_TRUE(r.textos().isEmpty()) << r.textos().join(u'|').toStdString();
    w->DBGrid2->setRowCount(0);
    delete w;
    UsuarioLogado.clear();
}

} // namespace
} // namespace documento_teste
