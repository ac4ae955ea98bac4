/*
 * Covers card reconciliation and the transfer of documents between portfolios, from the fee
 * arithmetic and the services up to their windows. Two fixtures derived from BaseDocumento add a
 * bank box, a fee account, portfolios and documents; the tests then call a service or drive a form
 * and read back the doc, docs and cxmv rows. Windows that ask something get their answers from the
 * shared RespondedorDialogos, which has to be loaded before the action that opens the dialog. One
 * test uses two connections in two threads to show that a document is reconciled once.
 */
#include "../model/DocumentoTeste.h"

#include "finance/titles/documents/ConciliacaoCartao.h"
#include "finance/titles/documents/TransferenciaCarteira.h"
#include "framework/core/Excecao.h"
#include "finance/titles/documents/FormConcCartao.h"
#include "finance/titles/documents/FormTransfCart.h"
#include "framework/search/CriadorLookup.h"
#include "finance/titles/model/CodigosTitulo.h"
#include "finance/titles/receivables/TituloReceber.h"
#include "framework/db/Consulta.h"
#include "registers/parties/people/SequenciasEmpresa.h"
#include "support/RespondedorDialogos.h"

#include <QHeaderView>
#include <QInputDialog>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <algorithm>

#include <QThread>
#include <atomic>

namespace documento_teste {
namespace {

// The SQL texts and expected results below write 4412 and 4413 as literals, so a change to these
// constants has to be made there as well.
constexpr int Banco = 4412;
constexpr int ContaTaxa = 4413;

// The column just edited rules and the other two figures follow from it, over a gross value of
// 200. A percentage of 2.5 gives a fee of 5 and a net of 195; a net of 196 gives a fee of 4 and 2
// %. Editing the fee to 0 overrides the 2.5 % still held and restores the net to 200.
TEST(TaxaCartaoTest, PercentualTaxaELiquidoSeAcompanham)
{
    struct Caso {
        TColunaTaxaCartao coluna;
        const char *perc, *taxa, *liq;
        const char *percFinal, *taxaFinal, *liqFinal;
    };
    const Caso casos[] = {
        {TColunaTaxaCartao::Percentual, "2.5", "0", "0", "2.5", "5", "195"},
        {TColunaTaxaCartao::Liquido, "2.5", "5", "196", "2", "4", "196"},
        {TColunaTaxaCartao::Taxa, "2.5", "0", "0", "0", "0", "200"},
        {TColunaTaxaCartao::Percentual, "0", "0", "0", "0", "0", "200"},
    };
    for (const Caso &c : casos) {
        // The first member is the gross value, which stays at 200; percentage, fee and net follow
        // in that order.
        TTaxaCartao t{D("200"), D(c.perc), D(c.taxa), D(c.liq)};
        RecalcularTaxaCartao(c.coluna, t);
        EXPECT_EQ(t.percentual, D(c.percFinal));
        EXPECT_EQ(t.taxa, D(c.taxaFinal));
        EXPECT_EQ(t.liquido, D(c.liqFinal));
    }
}

class ConciliacaoCartaoTest : public BaseDocumento {
protected:
    void SetUp() override
    {
        BaseDocumento::SetUp();
        // The inserts that end in "on conflict do nothing" tolerate rows already present, so an
        // existing box or account with the same code is left as it is.
        ExecutarComando(QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes, cxtipo) values (4412, 4201, 'BANCO CONC', 'BANCO') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into conta (conta_id, conta_descricao, conta_codigo, conta_tipo, conta_tipo_conta, conta_status, conta_gc_id)"
                                       " values (4413, 'TAXA CARTAO', '9.9', 'D', 'A', 'A', 0) on conflict do nothing"));
        // A rate of 2.5 with tclancvlliquido at N means the gross value is credited and the fee
        // debited apart. The test of the net credit switches the flag to S.
        ExecutarComando(QStringLiteral("update tc set tctaxacartao = 2.5, tclancvlliquido = 'N' where tccod = :0"), TcCartao);
        // Emptied first so that exactly one row remains, the one that names the fee account.
        ExecutarComando(QStringLiteral("delete from confconta"));
        ExecutarComando(QStringLiteral("insert into confconta (confcontacod, confcontataxacartao) values (1, 4413)"));
        CriarDocumento(44401, D("200"), TcCartao);
        // Account 91 is what the credit movement is later expected to carry, which shows that it
        // is taken from the document.
        ExecutarComando(QStringLiteral("update doc set doc_conta_id = 91 where doccod = 44401"));
    }

    // The default fee of 5 is 2.5 % of 200, the value of the documents reconciled here. A document
    // with another value or without a fee needs its own pair.
    static TDocumentoConciliacao Doc(int codigo, const char *perc = "2.5", const char *taxa = "5")
    {
        return TDocumentoConciliacao{Empresa, codigo, D(perc), D(taxa), QDate::currentDate()};
    }
    // every open card document of the company
    static TFiltroConcCartao Cartoes()
    {
        TFiltroConcCartao f;
        f.empresa = Empresa;
        f.qualquerData = true;
        return f;
    }
    // Flattens the document's cash movements into one text, in order of creation:
    // type=value/symbol/status/account/dated today. A fee debit reads "D=5.00/BR/B/4413/true". A
    // missing account shows as 0, but a null reconciliation date makes the whole piece null and
    // string_agg drops it, so such a movement would vanish from the text. With no movements the
    // result is empty.
    static QString Movs(int doc)
    {
        return ValorTexto(SelecionarValor(QStringLiteral("select string_agg(cxmvtipo || '=' || round(cxmvv, 2) || '/' || tcxmvsigla || '/' || cxmvsta || '/'"
                                                         " || coalesce(cxmv_conta_id, 0) || '/' || (cast(cxmv_d_conc as date) = current_date), ','"
                                                         " order by cxmvcod) from cxmv join tcxmv on tcxmvcod = cxmvtcxmvcod where cxmvdoccod = :0"),
                                          doc));
    }
};

TEST_F(ConciliacaoCartaoTest, TaxaEmDebitoSeparadoNaContaDeTaxa)
{
    // ConsultaDocumentosConciliar returns the statement with its values, so it can be wrapped as a
    // subquery. The wrapper reads the fee proposed for the document before anything is posted: 2.5
    // % of 200 is 5.
    const auto proposta = SelecionarValor(QStringLiteral("select vltaxa from (") + ConsultaDocumentosConciliar(Cartoes()).first +
                                              QStringLiteral(") t where doccod = 44401"),
                                          ConsultaDocumentosConciliar(Cartoes()).second);
    EXPECT_EQ(ValorDecimal(proposta), D("5"));
    TConciliacaoCartao().Conciliar({Doc(44401)}, Banco);
    EXPECT_EQ(Status(44401), QStringLiteral("BA"));
    // The gross 200 goes to the document's own account and the fee of 5 to the fee account, both
    // already settled and reconciled today.
    EXPECT_EQ(Movs(44401), QStringLiteral("C=200.00/BR/B/91/true,D=5.00/BR/B/4413/true"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from docs where docsdoccod = 44401 and docsdocsta = 'BA'")), 1);
    // The document ends up pointing at the last movement created, which is the fee debit, and
    // stores the bank box and the percentage applied.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccod = 44401 and doccxmvcod = (select max(cxmvcod) from cxmv where cxmvdoccod = 44401)"
                                    " and docdonocxcod = 4412 and doctaxacartao = 2.5")), 1);
    // reconciled documents leave the list and reach the other
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from (") + ConsultaDocumentosConciliar(Cartoes()).first + QStringLiteral(") t"),
                     ConsultaDocumentosConciliar(Cartoes()).second), 0);
}

TEST_F(ConciliacaoCartaoTest, ConciliadosPorCaixaEFuncionarioEF5SoNosMarcados)
{
    // two documents reconciled into two bank boxes by two employees
    ExecutarComando(QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes, cxtipo) values (4414, 4201, 'OUTRO BANCO CONC', 'BANCO') on conflict do nothing"));
    CriarDocumento(44402, D("200"), TcCartao);
    TConciliacaoCartao().Conciliar({Doc(44401)}, Banco);
    // The employee filter below relies on the person logged in at the time of each reconciliation,
    // so the global is changed for the second one only and put back before the window opens.
    ParceiroUsuarioLogado = 4221;
    TConciliacaoCartao().Conciliar({Doc(44402)}, 4414);
    ParceiroUsuarioLogado = Funcionario;
    TFormConcCartao w;
    // Any date is accepted for the reconciled list; CheckQData, used further down, does the same
    // for the list still to reconcile.
    w.CheckQData2->setChecked(true);
    struct Caso {
        const char *nome;
        QString caixa, funcionario;
        QList<int> documentos;
    };
    // Document 44401 went into box 4412 under the default employee and 44402 into 4414 under 4221.
    // The last case crosses box and employee, which no document satisfies, so it proves that the
    // two filters are combined and not alternatives.
    const Caso casos[] = {{"todos", {}, {}, {44401, 44402}},
                          {"caixa da baixa", QStringLiteral("4412"), {}, {44401}},
                          {"funcionario da baixa", {}, QStringLiteral("4221"), {44402}},
                          {"os dois sem documento", QStringLiteral("4412"), QStringLiteral("4221"), {}}};
    for (const auto &c : casos) {
        w.EditCxBaixa->setText(c.caixa);
        w.EditFuncB->setText(c.funcionario);
        w.SelecionarConciliados();
        QList<int> listados;
        // The document code sits in the last column of the grid, so its position is computed
        // instead of fixed. The codes are sorted because the order of the rows is not under test
        // here.
        for (int l = 0; l < w.DBGrid2->rowCount(); ++l) listados << w.DBGrid2->item(l, w.DBGrid2->columnCount() - 1)->text().toInt();
        std::sort(listados.begin(), listados.end());
        EXPECT_EQ(listados, c.documentos) << c.nome;
    }
    // the reconciled list covers every company; the list to reconcile only the current one
    ExecutarComando(QStringLiteral("insert into doc (doccod, docempparcod, doctipo, docsta, docv, docnum, doctccod, docdevparcod, doc_notafiscal, docdlan,"
                                   " docdvenc, docdsta, docdbai) values (44405, :0, 'CRC', 'BA', 50, 44405, :1, :0, 'NF44405', localtimestamp, current_date,"
                                   " localtimestamp, localtimestamp), (44406, :0, 'CRC', 'LA', 50, 44406, :1, :0, 'NF44406', localtimestamp, current_date,"
                                   " localtimestamp, null)"),
                    {Cliente, TcCartao});
    // The last case left a box and an employee that match nothing; with them in place the
    // documents of the other company could not appear.
    w.EditCxBaixa->clear();
    w.EditFuncB->clear();
    w.SelecionarConciliados();
    QList<int> conciliados;
    for (int l = 0; l < w.DBGrid2->rowCount(); ++l) conciliados << w.DBGrid2->item(l, w.DBGrid2->columnCount() - 1)->text().toInt();
    std::sort(conciliados.begin(), conciliados.end());
    EXPECT_EQ(conciliados, (QList<int>{44401, 44402, 44405}));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from (") + ConsultaDocumentosConciliar(Cartoes()).first + QStringLiteral(") t where doccod = 44406"),
                     ConsultaDocumentosConciliar(Cartoes()).second),
              0);
    // Removed before the list to reconcile is loaded by the second half of the test, which counts
    // rows.
    ExecutarComando(QStringLiteral("delete from doc where doccod in (44405, 44406)"));

    EXPECT_EQ(w.RelatorioImpressao(true).Relatorio(), QStringLiteral("zb_ext_conc_cartao_conciliado"));
    EXPECT_EQ(w.RelatorioImpressao(false).Relatorio(), QStringLiteral("zb_ext_conc_cartao_nao_conciliado"));

    // F5 writes the two dates asked into the marked rows only
    CriarDocumento(44403, D("100"), TcCartao);
    CriarDocumento(44404, D("100"), TcCartao);
    w.CheckQData->setChecked(true);
    w.Selecionar();
    // 44401 and 44402 are reconciled already, so 44403 and 44404 are the two rows left. Row 0
    // stays unmarked as the control for the F5 check.
    ASSERT_EQ(w.DBGrid1->rowCount(), 2);
    w.MarcarLinha(1);
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    // Two answers are queued in the order the dialogs appear: the first date lands in ColPag, the
    // second in ColBai.
    for (const char *data : {"10/01/2026", "11/01/2026"})
        r.responderCom([data](QWidget *d) {
            auto *caixa = qobject_cast<QInputDialog *>(d);
            ASSERT_NE(caixa, nullptr);
            caixa->setTextValue(QString::fromLatin1(data));
            caixa->accept();
        });
    QTest::keyClick(w.DBGrid1, Qt::Key_F5);
    // Nothing left in the queue proves that both dates were asked for.
    EXPECT_EQ(r.pendentes(), 0);
    EXPECT_EQ(w.DBGrid1->item(1, TFormConcCartao::ColPag)->text(), QStringLiteral("10/01/2026"));
    EXPECT_EQ(w.DBGrid1->item(1, TFormConcCartao::ColBai)->text(), QStringLiteral("11/01/2026"));
    EXPECT_TRUE(w.DBGrid1->item(0, TFormConcCartao::ColPag)->text().isEmpty());
    EXPECT_TRUE(w.DBGrid1->item(0, TFormConcCartao::ColBai)->text().isEmpty());
    r.limpar();
}

TEST_F(ConciliacaoCartaoTest, DataDigitadaNaGradeLidaOuRecusada)
{
    TFormConcCartao w;
    w.CheckQData->setChecked(true);
    w.Selecionar();
    ASSERT_EQ(w.DBGrid1->rowCount(), 1);
    w.MarcarLinha(0);
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // Marking the row fills its payment date with today. The cases that follow start from that
    // value.
    ASSERT_EQ(w.DBGrid1->item(0, TFormConcCartao::ColPag)->text(), hoje);
    auto &r = RespondedorDialogos::instancia();
    struct Caso {
        int coluna;
        const char *digitado, *fica;
        bool recusa;
    };
    // The rows run in sequence on the same cells. "5/1/26" is completed to 05/01/2026, and the
    // impossible 31/02/2026 that follows must leave that date in place. A null fica means the cell
    // keeps the text it had before the typing, whatever that was.
    const Caso casos[] = {
        {TFormConcCartao::ColPag, "5/1/26", "05/01/2026", false},
        {TFormConcCartao::ColPag, "31/02/2026", "05/01/2026", true},
        {TFormConcCartao::ColBai, "ontem", nullptr, true},
        {TFormConcCartao::ColVenc, "10/03/2026", "10/03/2026", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitado);
        const QString antes = w.DBGrid1->item(0, c.coluna)->text();
        w.DBGrid1->setCurrentCell(0, c.coluna);
        r.limpar();
        // The answer must be waiting before setText, because changing the cell runs the check at
        // once and a refusal opens its message there and then.
        if (c.recusa) r.responder(QStringLiteral("OK"));
        w.DBGrid1->item(0, c.coluna)->setText(QString::fromLatin1(c.digitado));
        EXPECT_EQ(w.DBGrid1->item(0, c.coluna)->text(), c.fica ? QString::fromLatin1(c.fica) : antes);
        // Accepted dates must raise no message at all, not merely end with the right text.
        EXPECT_EQ(r.textos().size(), c.recusa ? 1 : 0);
        if (c.recusa) { EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Data inválida.")) << r.ultimoTexto().toStdString(); }
    }
    r.limpar();
}

TEST_F(ConciliacaoCartaoTest, LiquidoOuSemTaxaUmCreditoSo)
{
    // The second document has no fee and, unlike 44401, no account, which is why its movement ends
    // up with account 0.
    CriarDocumento(44402, D("200"), TcCartao);
    ExecutarComando(QStringLiteral("update tc set tclancvlliquido = 'S' where tccod = :0"), TcCartao);
    TConciliacaoCartao().Conciliar({Doc(44401), Doc(44402, "0", "0")}, Banco);
    // With the net flag at S the fee is taken out of the credit, 200 - 5 = 195, and no debit is
    // posted.
    EXPECT_EQ(Movs(44401), QStringLiteral("C=195.00/BR/B/91/true"));
    EXPECT_EQ(Movs(44402), QStringLiteral("C=200.00/BR/B/0/true"));
}

TEST_F(ConciliacaoCartaoTest, RecusasNaoGravamNada)
{
    // Returns the refusal's message, or an empty text when the reconciliation went through, so a
    // call that wrongly succeeds fails the comparison.
    const auto recusa = [](const QList<TDocumentoConciliacao> &docs, int caixa) {
        try {
            TConciliacaoCartao().Conciliar(docs, caixa);
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return QString();
    };
    EXPECT_EQ(recusa({Doc(44401)}, 0), QStringLiteral("Informe o Caixa."));
    EXPECT_EQ(recusa({}, Banco), QStringLiteral("Selecione ao menos um Título."));
    // Without a configured fee account the fee has nowhere to go, so the call is refused. The
    // account is restored before the next attempt so that the closed box is the reason left.
    ExecutarComando(QStringLiteral("update confconta set confcontataxacartao = null"));
    EXPECT_TRUE(recusa({Doc(44401)}, Banco).contains(QStringLiteral("conta de taxa de cartão")));
    ExecutarComando(QStringLiteral("update confconta set confcontataxacartao = 4413"));
    // Closes the bank box today, the same day the document asks to be posted on.
    ExecutarComando(QStringLiteral("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfdlanc, cxfsaldo) values (4201, 4412, current_date, localtimestamp, 0)"));
    EXPECT_FALSE(recusa({Doc(44401)}, Banco).isEmpty());
    // Checked once, after the refusals above: status and movements must be untouched by any of
    // them.
    EXPECT_EQ(Status(44401), QStringLiteral("LA"));
    EXPECT_EQ(Movs(44401), QString());
}

// Station A reconciles inside an open transaction, B tries the same document and blocks, then A
// commits. B must wake up, see the document already settled and be refused.
TEST_F(ConciliacaoCartaoTest, DuasEstacoesNaoConciliamOMesmoDocumento)
{
    auto a = BancoTeste::novaConexao(QStringLiteral("conc_a"));
    // Written by the thread and read by the test while both run, hence atomic. The zero lasts
    // until B has opened its connection and asked for its backend pid.
    std::atomic<int> pidB{0};
    a->iniciarTransacao();
    TConciliacaoCartao(a.get()).Conciliar({Doc(44401)}, Banco);   // joins a's open transaction: holds the locks
    QString erroB;
    QThread *t = QThread::create([&] {
        // a connection belongs to the thread that opens it
        auto b = BancoTeste::novaConexao(QStringLiteral("conc_b"));
        pidB = ValorInteiro(TConexaoServico(b.get()).valor(QStringLiteral("select pg_backend_pid()")));
        try {
            TConciliacaoCartao(b.get()).Conciliar({Doc(44401)}, Banco);
        } catch (const Excecao &e) {
            erroB = e.mensagem();
        }
    });
    t->start();
    // The commit has to come after B is seen waiting; otherwise B might start late and be refused
    // without ever competing for the lock. A failure here does not stop the test, because the
    // commit is still needed to let the thread end.
    EXPECT_TRUE(BancoTeste::aguardarBloqueio(pidB));
    a->confirmarTransacao();
    t->wait();
    delete t;
    // Read after wait() has returned, so the thread can no longer be writing to it.
    EXPECT_FALSE(erroB.isEmpty());
    // Two movements are one credit and one fee debit, those of A. Four would mean that both
    // stations posted.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv where cxmvdoccod = 44401")), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from docs where docsdoccod = 44401 and docsdocsta = 'BA'")), 1);
}

// Seeds one document per status in portfolio 4451 plus one without a portfolio, so the tests can
// tell what the transfer list leaves out.
class TransferenciaCarteiraTest : public BaseDocumento {
protected:
    void SetUp() override
    {
        BaseDocumento::SetUp();
        ExecutarComando(QStringLiteral("insert into carteiras (cartcod, cartdes) values (4451, 'CARTEIRA A'), (4452, 'CARTEIRA B') on conflict do nothing"));
        int codigo = 44501;
        // Codes run from 44501 to 44505 in the order of the statuses, with values 10, 20, 30, 40
        // and 50. Only the first two are open.
        for (const char *status : {"LA", "LA", "BA", "RN", "EX"}) {
            CriarDocumento(codigo, D("10") * Decimal(codigo - 44500), TcBoleto, QString::fromLatin1(status));
            ExecutarComando(QStringLiteral("update doc set doc_cart_codigo = 4451 where doccod = :0"), codigo);
            ++codigo;
        }
        CriarDocumento(44506);   // no portfolio
    }
    // Runs the transfer query and returns the sorted codes. Without a valid first date the period
    // is ignored; with one, both ends are passed on.
    static QList<int> Listados(const QDate &de = {}, const QDate &ate = {})
    {
        TFiltroTransfCart f;
        f.empresa = Empresa;
        f.qualquerData = !de.isValid();
        f.de = de;
        f.ate = ate;
        const auto [sql, valores] = ConsultaTransfCart(f);
        TConsulta q(sql);
        q.definirParametros(valores);
        q.abrir();
        QList<int> c;
        for (q.primeiro(); !q.eof(); q.proximo()) c << q.inteiro(QStringLiteral("doccod"));
        std::sort(c.begin(), c.end());
        return c;
    }
};

TEST_F(TransferenciaCarteiraTest, TituloDigitadoChegaATransferencia)
{
    // a receivable typed in the register: its documents carry the portfolio, so the transfer lists them
    if (!SequenciasEmpresaExistem(Empresa)) CriarSequenciasEmpresa(Empresa);
    TTituloReceber t;
    t.empresa = Empresa;
    t.parceiro = Cliente;
    t.emissao = QDate::currentDate();
    t.total = D("90");
    t.documento = 44590;
    t.serie = QStringLiteral("1");
    t.conta = ContaReceita;
    t.carteira = CarteiraPadraoTitulo(TConexaoServico());
    // The default portfolio is the one with the lowest code. The test compares with the table
    // instead of a literal because other portfolios may already exist.
    ASSERT_EQ(t.carteira, Contar(QStringLiteral("select min(cartcod) from carteiras")));
    t.parcelas = GerarParcelasTitulo(2, t.total, QDate::currentDate().addDays(10), 30, false, TcBoleto);
    TGravacaoTituloReceber g;
    // The callback answers yes to any question the validation asks, so only an outright refusal
    // can stop the test here.
    ASSERT_TRUE(g.Validar(t, QDate::currentDate(), [](const QString &) { return true; }));
    const int cpr = g.Gravar(t);
    QList<int> documentos;
    // The instalment links in cde lead from the saved title to the documents it generated.
    TConsulta q(QStringLiteral("select cdedoccod from cde where cdecprpgcprempparcod = :0 and cdecprpgcprcod = :1 order by cdedoccod"));
    q.definirParametros(QVariantList{Empresa, cpr});
    q.abrir();
    for (q.primeiro(); !q.eof(); q.proximo()) documentos << q.inteiro(QStringLiteral("cdedoccod"));
    ASSERT_EQ(documentos.size(), 2);
    const QList<int> listados = Listados();
    // Looks for the two new documents inside the list, because the documents of the fixture are
    // listed with them.
    for (int d : documentos) EXPECT_TRUE(listados.contains(d)) << d;
}

TEST_F(TransferenciaCarteiraTest, JanelaDescreveBuscaEPerguntaAoSair)
{
    UsuarioLogado = QStringLiteral("zorvane");
    auto *w = new TFormTransfCart;
    // Becomes null if the window deletes itself on closing, which lets the test check that w still
    // exists before using it again.
    QPointer<TFormTransfCart> janela(w);
    // the portfolio filter described by its lookup, the list narrowed by it
    w->EditCarBCod->setText(QStringLiteral("4451"));
    auto *lookup = w->EditCarBCod->findChild<TCriadorLookup *>();
    ASSERT_NE(lookup, nullptr);
    EXPECT_TRUE(lookup->Pesquisar(w->EditCarBCod));
    EXPECT_EQ(w->EditCarBDes->text(), QStringLiteral("CARTEIRA A"));
    w->chkQualquerDataAntecip->setChecked(true);
    w->Selecionar();
    // 44501 and 44502, the open documents of portfolio 4451.
    ASSERT_EQ(w->gridDocumentos->rowCount(), 2);
    // a title click finds the row
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    // The column is found by its title, so the test does not depend on the order of the columns.
    int colunaDoc = -1;
    for (int c = 0; c < w->gridDocumentos->columnCount(); ++c)
        if (w->gridDocumentos->horizontalHeaderItem(c) && w->gridDocumentos->horizontalHeaderItem(c)->text() == QStringLiteral("Cód.Doc")) colunaDoc = c;
    ASSERT_GE(colunaDoc, 0);
    // The click on the title asks for a value; 44502 is the second of the two rows, so the cursor
    // must land on row 1.
    r.responderCom([](QWidget *d) {
        auto *caixa = qobject_cast<QInputDialog *>(d);
        ASSERT_NE(caixa, nullptr);
        caixa->setTextValue(QStringLiteral("44502"));
        caixa->accept();
    });
    emit w->gridDocumentos->horizontalHeader()->sectionClicked(colunaDoc);
    EXPECT_EQ(w->gridDocumentos->currentRow(), 1);
    // Esc with a list asks; No stays
    w->show();
    r.limpar();
    r.responder(QStringLiteral("Não"));
    QTest::keyClick(w->gridDocumentos, Qt::Key_Escape);
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Deseja realmente desistir da operação?"))) << r.ultimoTexto().toStdString();
    // Stops the test here if Esc destroyed the window, since the next line would use a dangling
    // pointer.
    ASSERT_FALSE(janela.isNull());
    EXPECT_TRUE(w->isVisible());
    r.limpar();
    delete janela.data();
    UsuarioLogado.clear();
}

TEST_F(TransferenciaCarteiraTest, SoOsMarcadosEmAbertoMudamDeCarteira)
{
    EXPECT_EQ(Listados(), (QList<int>{44501, 44502}));
    // launched yesterday
    EXPECT_EQ(Listados(QDate::currentDate().addDays(-1), QDate::currentDate()), (QList<int>{44501, 44502}));
    // The documents count as launched yesterday, so a period that starts today leaves them out.
    EXPECT_EQ(Listados(QDate::currentDate(), QDate::currentDate().addDays(1)), QList<int>{});
    try {
        // Portfolio 0 means none was chosen and is refused with its own message, before any
        // document changes.
        TransferirCarteira({{44501, Empresa}}, 0);
        ADD_FAILURE();
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Informe a carteira."));
    }
    EXPECT_THROW(TransferirCarteira({{44501, Empresa}, {44503, Empresa}}, 4452), Excecao);   // a settled one refuses the whole
    // The return value is the number of documents moved. Exactly one in the new portfolio also
    // shows that the refused call before it left 44501 alone.
    EXPECT_EQ(TransferirCarteira({{44501, Empresa}}, 4452), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doc_cart_codigo = 4452")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccod = 44502 and doc_cart_codigo = 4451 and docsta = 'LA'")), 1);
    // Moving a document adds a history row with its unchanged status: one LA from its creation and
    // one from the transfer. 44503, part of the refused call, still has a single row.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from docs where docsdoccod = 44501 and docsdocsta = 'LA'")), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from docs where docsdoccod = 44503")), 1);
}

} // namespace
} // namespace documento_teste
