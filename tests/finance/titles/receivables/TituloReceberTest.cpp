/*
 * Checks how a receivable title is validated, saved and deleted, reading the resulting rows back
 * with SQL. A test builds a sound title, changes what it is about and passes it through Validar,
 * which raises questions by callback and refusals as exceptions, and then through Gravar. One
 * saved title spreads over cpr (the title), cprpg (its instalments), doc and docs (the documents),
 * cde (the link between instalment and document) and rateio_conta (the allocation). Several tests
 * therefore check that these tables change together or not at all.
 */
#include "../model/DocumentoTeste.h"

#include "finance/titles/model/CodigosTitulo.h"
#include "finance/titles/receivables/TituloReceber.h"
#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "registers/parties/people/SequenciasEmpresa.h"

#include <functional>

namespace documento_teste {
namespace {

constexpr int ClienteTitulo = 4310;   // customer with a maximum term of 30 days
constexpr int CarteiraTitulo = 4301;
constexpr int CentroTitulo = 4341;    // of the company's last level (2)
constexpr int CentroAcima = 4340;     // its superior, level 1
// Exists in the table but has conta_tipo 'D', so a receivable title must refuse it.
constexpr int ContaDebito = 4392;

class TituloReceberTest : public BaseDocumento {
protected:
    // Runs before each test over rows that may already be there, hence "on conflict do nothing"
    // and the check before the sequences are created. Such a row is kept as it stands, so changing
    // a value here has no effect on a database that already holds it.
    void SetUp() override
    {
        BaseDocumento::SetUp();
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (4310, 'CLIENTE TITULO') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into cli (cliparcod, clipz) values (4310, 30) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into carteiras (cartcod, cartdes) values (4301, 'CARTEIRA TITULO'), (4302, 'OUTRA CARTEIRA')"
                                       " on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into centro_custo (cc_id, cc_descricao, cc_nivel, cc_pai_id) values (4340, 'CENTRO PAI', 1, null),"
                                       " (4341, 'CENTRO FINAL', 2, 4340) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into conta (conta_id, conta_descricao, conta_codigo, conta_tipo, conta_tipo_conta, conta_status, conta_gc_id)"
                                       " values (4392, 'DESPESA TITULO', '43.92', 'D', 'A', 'A', 0) on conflict do nothing"));
        // Makes level 2 the last one for this company: CentroTitulo can then receive entries,
        // while CentroAcima, at level 1, is refused.
        ExecutarComando(QStringLiteral("update conf set conf_nivel_maximo_cc = 2 where confempparcod = :0"), Empresa);
        if (!SequenciasEmpresaExistem(Empresa)) CriarSequenciasEmpresa(Empresa);
        hoje = QDate::currentDate();
    }

    // A title that passes the checks without a question, so whatever a test sees comes from its
    // own change. Each test uses its own document numbers, because repeating a saved title raises
    // the question about an equal entry.
    TTituloReceber Titulo(int documento, const Decimal &total = D("100.00"), int parcelas = 3) const
    {
        TTituloReceber t;
        t.empresa = Empresa;
        t.parceiro = ClienteTitulo;
        t.emissao = hoje;
        t.total = total;
        t.documento = documento;
        t.serie = QStringLiteral("1");
        t.conta = ContaReceita;
        t.carteira = CarteiraTitulo;
        t.parcelas = GerarParcelasTitulo(parcelas, total, hoje.addDays(10), 10, false, TcBoleto, hoje);
        return t;
    }

    // Saves after the checks, answering every question Yes; the questions asked.
    int Salvar(const TTituloReceber &t, QStringList *perguntas = nullptr)
    {
        TGravacaoTituloReceber g;
        if (!g.Validar(t, hoje, [&](const QString &p) { if (perguntas) *perguntas << p; return true; })) return 0;
        return g.Gravar(t);
    }

    // Answers No to everything and never calls Gravar, so a test can look at the questions without
    // saving a title. It is static, hence the date as a parameter.
    static QStringList Perguntas(const TTituloReceber &t, const QDate &hoje)
    {
        QStringList perguntas;
        TGravacaoTituloReceber().Validar(t, hoje, [&](const QString &p) { perguntas << p; return false; });
        return perguntas;
    }

    QDate hoje;
};

TEST_F(TituloReceberTest, TituloEmTresParcelasGravaTudoNumaTransacao)
{
    const auto t = Titulo(7001);
    ASSERT_EQ(t.parcelas.size(), 3);
    // 100.00 in three is 33.33 each with one cent left over; the first instalment takes it, and
    // 33.34 + 33.33 + 33.33 closes at 100.00.
    EXPECT_EQ(t.parcelas[0].valor, D("33.34"));
    EXPECT_EQ(t.parcelas[1].valor, D("33.33"));
    EXPECT_EQ(t.parcelas[2].valor, D("33.33"));

    const int cpr = Salvar(t);
    ASSERT_GT(cpr, 0);
    const QVariantList chave{Empresa, cpr};
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprempparcod = :0 and cprcod = :1 and cprtipo = 'CRO' and cprmodg = 'MA'"
                                    " and cprvt = 100 and cprdevparcod = 4310"), chave), 1);
    // Number and value of the instalments in one string, such as "1=33.34", so a missing, extra or
    // misordered row shows in a single comparison.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(cprpgparc || '=' || cprpgv, ',' order by cprpgcod) from cprpg"
                                                        " where cprpgcprempparcod = :0 and cprpgcprcod = :1"), chave)),
              QStringLiteral("1=33.34,2=33.33,3=33.33"));
    // The joins are the check: an instalment counts only if it is linked to an open CRO document
    // that has its own docs row and the same value and due date. Three means that none of the
    // instalments lacks any of this.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cde join doc on doccod = cdedoccod and docsta = 'LA' and doctipo = 'CRO'"
                                    " join docs on docsdoccod = doccod and docsdocsta = 'LA'"
                                    " join cprpg on cprpgcprempparcod = cdecprpgcprempparcod and cprpgcprcod = cdecprpgcprcod"
                                    " and cprpgcod = cdecprpgcod and cprpgv = docv and cprpgdvenc = docdvenc"
                                    " where cdecprpgcprempparcod = :0 and cdecprpgcprcod = :1"), chave), 3);
}

TEST_F(TituloReceberTest, FalhaNoTerceiroDocumentoNaoDeixaNada)
{
    // Fails on the third document alone, so the save is broken off midway and what it has already
    // written must be undone.
    ExecutarComando(QStringLiteral("create or replace function teste_falha_doc() returns trigger language plpgsql as $$"
                                   " begin if new.docnum = '7002' and new.docparc = '3' then raise exception 'falha forçada'; end if;"
                                   " return new; end $$"));
    ExecutarComando(QStringLiteral("create trigger teste_falha_doc before insert on doc for each row execute function teste_falha_doc()"));
    auto t = Titulo(7002);
    // 60 + 40 makes the full 100, so the title passes the checks and the allocation takes part in
    // the save that fails.
    t.rateio = {{CentroTitulo, D("60")}, {CentroTitulo, D("40")}};
    EXPECT_THROW(Salvar(t), ErroBanco);
    // Dropped straight after the failure, since the trigger would otherwise stay on the table for
    // later tests.
    ExecutarComando(QStringLiteral("drop trigger teste_falha_doc on doc"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprdocnum = 7002")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where docnum = '7002'")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg join cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod"
                                    " where cprdocnum = 7002")), 0);
    // Leftover allocation rows are looked for by their title code: one that has no cpr row would
    // be an orphan of the failed save.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from rateio_conta where rc_cprcod not in (select cprcod from cpr)")), 0);
}

TEST_F(TituloReceberTest, RateioSoComCemPorCentoOuNenhum)
{
    auto t = Titulo(7003);
    // 50 + 49.99 = 99.99: a hundredth short is already refused. The title's total is 100.00, so
    // these figures read the same as percentages and as amounts.
    t.rateio = {{CentroTitulo, D("50")}, {CentroTitulo, D("49.99")}};
    try {
        Perguntas(t, hoje);
        FAIL() << "99,99% accepted";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("O Rateio não está totalizando 100%"));
    }
    // Without any allocation there is nothing to add up, and the title passes.
    t.rateio.clear();
    EXPECT_TRUE(Perguntas(t, hoje).isEmpty());
    // The same centre twice is accepted and saved as two rows of 50, not merged into one of 100.
    t.rateio = {{CentroTitulo, D("50")}, {CentroTitulo, D("50")}};
    const int cpr = Salvar(t);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from rateio_conta where rc_cprempparcod = :0 and rc_cprcod = :1 and rc_vl = 50"),
                     QVariantList{Empresa, cpr}), 2);
}

TEST_F(TituloReceberTest, PerguntasERecusas)
{
    const QString vencida = QStringLiteral("A data de vencimento é anterior à data de hoje.\r\nDeseja lançar mesmo assim?");
    // the twin of a saved title, and of one whose instalments were all deleted
    Salvar(Titulo(7010));
    const int apagado = Salvar(Titulo(7011));
    // The title's row stays and only its instalments get status X, which is enough for an equal
    // title to be entered again without a question.
    ExecutarComando(QStringLiteral("update cprpg set cprpgsta = 'X' where cprpgcprempparcod = :0 and cprpgcprcod = :1"), QVariantList{Empresa, apagado});

    struct Caso {
        const char *nome;
        int documento;
        int vencimentoEmDias;
        QString pergunta;   // the start of the one question expected, "" none
    };
    // The dates sit on either side of each limit: due yesterday asks, due today does not; 31 days
    // ahead passes the customer's 30 and asks.
    const Caso casos[] = {
        {"vence ontem", 7020, -1, vencida},
        {"vence hoje", 7021, 0, QString()},
        {"gemeo", 7010, 10, QStringLiteral("Já existe um lançamento com essas mesmas caracteristicas.")},
        {"gemeo apagado", 7011, 10, QString()},
        {"alem do prazo", 7022, 31, QStringLiteral("A data de vencimento excede o prazo máximo para esse cliente.")},
    };
    for (const auto &c : casos) {
        // A single instalment leaves one due date to vary. The twins were saved in three, so the
        // question about an equal entry does not depend on the number of instalments.
        auto t = Titulo(c.documento, D("100.00"), 1);
        t.parcelas[0].vencimento = hoje.addDays(c.vencimentoEmDias);
        const QStringList perguntas = Perguntas(t, hoje);
        if (c.pergunta.isEmpty()) {
            EXPECT_TRUE(perguntas.isEmpty()) << c.nome << ": " << perguntas.join(u'|').toStdString();
        } else {
            // Exactly one question is expected, so a case that also set off another check would
            // fail here.
            ASSERT_EQ(perguntas.size(), 1) << c.nome;
            EXPECT_TRUE(perguntas[0].startsWith(c.pergunta)) << c.nome << ": " << perguntas[0].toStdString();
        }
    }
    // the generation's term question: 3 x 15 days beyond 30, 2 x 15 within
    const int prazo = PrazoMaximoCliente(TConexaoServico(), ClienteTitulo);
    EXPECT_EQ(prazo, 30);
    EXPECT_TRUE(PerguntaPrazoGeracao(3, 15, prazo).startsWith(QStringLiteral("O prazo dado excede o prazo máximo do cliente.")));
    // 2 x 15 = 30 equals the limit, and the limit itself is allowed; 3 x 15 = 45 is not.
    EXPECT_TRUE(PerguntaPrazoGeracao(2, 15, prazo).isEmpty());
    EXPECT_TRUE(PerguntaPrazoGeracao(3, 15, PrazoMaximoCliente(TConexaoServico(), Funcionario)).isEmpty());   // not a customer

    auto futura = Titulo(7023);
    // An issue date after today is a refusal, not a question: it throws, and the user gets no
    // chance to confirm it.
    futura.emissao = hoje.addDays(1);
    try {
        Perguntas(futura, hoje);
        FAIL() << "issue date after today accepted";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("A data de emissão não pode ser posterior à data atual."));
    }
}

TEST_F(TituloReceberTest, ExcluirCancelaDocumentosNumaTransacao)
{
    // a title of two documents: one open, one anticipated with its cash movement
    const int cpr = Salvar(Titulo(7030, D("100.00"), 2));
    const QVariantList chave{Empresa, cpr};
    // Collects the document codes in instalment order, so docs[0] belongs to the first instalment
    // and docs[1] to the second. The lambda is called on the spot.
    const auto docs = [&] {
        QList<int> d;
        TConsulta q(QStringLiteral("select cdedoccod from cde where cdecprpgcprempparcod = :0 and cdecprpgcprcod = :1 order by cdecprpgcod"));
        q.definirParametros(chave);
        q.abrir();
        for (q.primeiro(); !q.eof(); q.proximo()) d << q.valor(0).toInt();
        return d;
    }();
    ASSERT_EQ(docs.size(), 2);
    ExecutarComando(QStringLiteral("update conf set confcontaestornoantecip = :0 where confempparcod = :1"), QVariantList{ContaReceita, Empresa});
    ExecutarComando(QStringLiteral("update doc set docsta = 'AN' where doccod = :0"), docs[1]);
    // Credit of 50, the value of one of the two documents. The type of movement is found by its
    // code 'AR'; were that row absent from tcxmv, the select would insert nothing.
    ExecutarComando(QStringLiteral("insert into cxmv (cxmvempparcod, cxmvcod, cxmvtcxmvcod, cxmvtipo, cxmvcxcod, cxmvdlanc, cxmvv, cxmvsta,"
                                   " cxmvdoccod, cxmv_d_conc) select :0, nextval('seq_cxmv'), tcxmvcod, 'C', :1, localtimestamp, 50, 'B', :2,"
                                   " current_date from tcxmv where tcxmvsigla = 'AR'"),
                    QVariantList{Empresa, Caixa, docs[1]});

    // a settled document refuses the whole and changes nothing
    ExecutarComando(QStringLiteral("update doc set docsta = 'BA' where doccod = :0"), docs[0]);
    try {
        ExcluirTituloReceber(Empresa, cpr);
        FAIL() << "deleted with a settled document";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), MensagemExclusaoTituloBaixado);
    }
    EXPECT_EQ(Status(docs[1]), QStringLiteral("AN"));
    EXPECT_EQ(Movimentos(docs[1], QStringLiteral("tcxmvsigla = 'EL'")), 0);
    EXPECT_TRUE(TituloPossuiDocumento(Empresa, cpr, {QStringLiteral("BA")}));

    // Back to open, so nothing is left to prevent the deletion.
    ExecutarComando(QStringLiteral("update doc set docsta = 'LA' where doccod = :0"), docs[0]);
    ExcluirTituloReceber(Empresa, cpr);
    EXPECT_EQ(Status(docs[0]), QStringLiteral("EX"));
    EXPECT_EQ(Status(docs[1]), QStringLiteral("EX"));
    // The anticipation's credit is offset by a debit of the same 50, of type 'EL'.
    EXPECT_EQ(Movimentos(docs[1], QStringLiteral("tcxmvsigla = 'EL' and cxmvtipo = 'D' and cxmvv = 50")), 1);
    // The open document had no cash movement, so there is nothing to reverse and none is created.
    EXPECT_EQ(Movimentos(docs[0]), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from docs where docsdoccod = any(:0::integer[]) and docsdocsta = 'EX'"),
                     QStringLiteral("{%1,%2}").arg(docs[0]).arg(docs[1])), 2);
    // Deleting keeps the rows: the instalments are marked X and the documents EX.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where cprpgcprempparcod = :0 and cprpgcprcod = :1 and cprpgsta = 'X'"), chave), 2);
    // Called without a list of statuses, the function does not count cancelled documents, though
    // their rows are still there.
    EXPECT_FALSE(TituloPossuiDocumento(Empresa, cpr));
}


TEST_F(TituloReceberTest, ParcelasEfetivadasNaCarteiraComCompetenciaDaEmissao)
{
    // The default portfolio is the one with the lowest code.
    EXPECT_EQ(CarteiraPadraoTitulo(TConexaoServico()), Contar(QStringLiteral("select min(cartcod) from carteiras")));
    auto t = Titulo(7040, D("90.00"), 3);
    // Two days back, so a competence taken from today or from the due date could not pass for the
    // issue date.
    t.emissao = hoje.addDays(-2);
    // generated for that issue date; and without one the save takes the title's
    EXPECT_EQ(GerarParcelasTitulo(3, t.total, hoje.addDays(10), 10, false, TcBoleto, t.emissao)[2].competencia, t.emissao);
    // Generated without the issue date this time, so the competence checked below has to be filled
    // in by the save.
    t.parcelas = GerarParcelasTitulo(3, t.total, hoje.addDays(10), 10, false, TcBoleto);
    const int cpr = Salvar(t);
    ASSERT_GT(cpr, 0);
    const QVariantList chave{Empresa, cpr};
    // every instalment born "E", its competence the issue date, not the due date
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where cprpgcprempparcod = :0 and cprpgcprcod = :1 and cprpgsta = 'E'"
                                    " and cprpg_d_competencia = current_date - 2"), chave), 3);
    // the documents carry portfolio, account and competence, so the portfolio transfer and the settlement find them
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cde join doc on doccod = cdedoccod join carteiras on cartcod = doc_cart_codigo"
                                    " where cdecprpgcprempparcod = :0 and cdecprpgcprcod = :1 and doc_conta_id = 91 and doc_cart_codigo = 4301"
                                    " and cast(doc_d_competencia as date) = current_date - 2"), chave), 3);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprempparcod = :0 and cprcod = :1 and cpr_cart_codigo = 4301"), chave), 1);
}

TEST_F(TituloReceberTest, CadaRecusaNaoGravaNada)
{
    // mudar spoils one thing in a sound title; mensagem is the exact text of the refusal.
    struct Caso {
        const char *nome;
        std::function<void(TTituloReceber &)> mudar;
        QString mensagem;
    };
    const QString obrigatorio = QStringLiteral("É obrigatório o preenchimento do campo \"%1\"");
    // Fields left out get the message for a required field, and a series made of blanks counts as
    // left out. Codes that exist but do not suit, such as the debit account or the centre above
    // the last level, get the same message as codes that do not exist. The allocations still add
    // up to 100, so the centre alone is the reason for the refusal.
    const Caso casos[] = {
        {"sem conta", [](TTituloReceber &t) { t.conta = 0; }, obrigatorio.arg(QStringLiteral("Conta"))},
        {"sem carteira", [](TTituloReceber &t) { t.carteira = 0; }, obrigatorio.arg(QStringLiteral("Carteira"))},
        {"sem documento", [](TTituloReceber &t) { t.documento = 0; }, obrigatorio.arg(QStringLiteral("Documento"))},
        {"sem serie", [](TTituloReceber &t) { t.serie = QStringLiteral("  "); }, obrigatorio.arg(QStringLiteral("Série"))},
        {"rateio sem centro", [](TTituloReceber &t) { t.rateio = {{CentroTitulo, D("50")}, {0, D("50")}}; },
         QStringLiteral("Informe o Centro de Custo")},
        {"parceiro inexistente", [](TTituloReceber &t) { t.parceiro = 4399; }, MensagemCodigoInexistente(QStringLiteral("Parceiro"))},
        {"conta inexistente", [](TTituloReceber &t) { t.conta = 4399; }, MensagemCodigoInexistente(QStringLiteral("Conta"))},
        {"conta de debito", [](TTituloReceber &t) { t.conta = ContaDebito; }, MensagemCodigoInexistente(QStringLiteral("Conta"))},
        {"cobranca inexistente", [](TTituloReceber &t) { t.parcelas[1].cobranca = 4399; },
         MensagemCodigoInexistente(QStringLiteral("Tipo de Cobrança"))},
        {"centro acima do ultimo nivel", [](TTituloReceber &t) { t.centroCusto = CentroAcima; },
         MensagemCodigoInexistente(QStringLiteral("Centro de Custo"))},
        {"centro inexistente", [](TTituloReceber &t) { t.centroCusto = 4399; }, MensagemCodigoInexistente(QStringLiteral("Centro de Custo"))},
        {"rateio em centro acima", [](TTituloReceber &t) { t.rateio = {{CentroAcima, D("100")}}; },
         MensagemCodigoInexistente(QStringLiteral("Centro de Custo"))},
        {"carteira inexistente", [](TTituloReceber &t) { t.carteira = 4399; }, MensagemCodigoInexistente(QStringLiteral("Carteira"))},
    };
    // Row counts of the four tables in one string, so a row added to any of them by a refused save
    // changes the text.
    const auto retrato = [] {
        return ValorTexto(SelecionarValor(QStringLiteral("select (select count(*) from cpr) || '/' || (select count(*) from cprpg) || '/' ||"
                                                         " (select count(*) from doc) || '/' || (select count(*) from rateio_conta)")));
    };
    const QString antes = retrato();
    for (const auto &c : casos) {
        // Two instalments, because one case changes parcelas[1]. The number 7050 can be used again
        // and again as long as no case saves.
        auto t = Titulo(7050, D("100.00"), 2);
        t.centroCusto = CentroTitulo;
        c.mudar(t);
        try {
            Salvar(t);
            // Records the failure and goes on, where FAIL would leave the test and hide the
            // remaining cases.
            ADD_FAILURE() << c.nome << ": accepted";
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), c.mensagem) << c.nome;
        }
        // The counts taken before the loop serve every case, since none may add a row.
        EXPECT_EQ(retrato(), antes) << c.nome;
    }
    // the same title with sound codes saves
    auto t = Titulo(7050, D("100.00"), 2);
    t.centroCusto = CentroTitulo;
    t.rateio = {{CentroTitulo, D("100")}};
    EXPECT_GT(Salvar(t), 0);
}

} // namespace
} // namespace documento_teste
