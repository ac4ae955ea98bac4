// The commercial services without windows: the products a representative may sell, saved for
// several representatives at once; a company's sales restrictions rewritten whole, a stale
// list refused; the use of a verba contract checked before anything is written, and two
// stations spending one balance.
#include "commercial/representatives/ProdutosRCA.h"
#include "commercial/restrictions/RestricaoVenda.h"
#include "commercial/verba/UtilizacaoVerba.h"
#include "registers/parties/representatives/DMRCA.h"
#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "support/BancoTeste.h"

#include <atomic>
#include <thread>

namespace {

// The SQL texts in this file repeat these codes as literals, so a change here has to be made in
// every statement that spells the same number.
constexpr int kEmpresa = 98101, kFornecedor = 98102, kRcaA = 98103, kRcaB = 98104, kContrato = 98110;

class ServicosComerciaisTest : public TesteComBanco {
protected:
    // Brings the rows the tests share to a known state. Parties come first because the company,
    // supplier and representative rows reuse their codes. Inserts with "on conflict do nothing"
    // keep rows left by an earlier run, while tables whose contents the tests count or change are
    // deleted first, a use's documents before the use and the use before its contract.
    void SetUp() override
    {
        TesteComBanco::SetUp();
        for (const char *c :
             {"insert into par (parcod, pardes) values (98101, 'EMPRESA COMERCIAL'), (98102, 'FORNECEDOR VERBA'), (98103, 'RCA A'), "
              "(98104, 'RCA B') on conflict do nothing",
              "insert into emp (empparcod) values (98101) on conflict do nothing",
              "insert into forn (forparcod) values (98102) on conflict do nothing",
              "insert into rca (rcaparcod) values (98103), (98104) on conflict do nothing",
              "insert into pro (procod, prodes) values (98121, 'ARROZ RCA'), (98122, 'FEIJAO RCA'), (98123, 'MILHO FORA DE LINHA') "
              "on conflict do nothing",
              "delete from uve where uveprocod in (98121, 98122, 98123)",
              "insert into uve (uvecod, uveprocod, uvedes, uvetipo, uvemult) values (981211, 98121, 'FARDO', 'P', 10), "
              "(981212, 98121, 'UNIDADE', 'V', 1), (981221, 98122, 'FARDO', 'P', 10), (981231, 98123, 'FARDO', 'P', 10)",
              "insert into est (estempparcod, estprocod) values (98101, 98121), (98101, 98122), (98101, 98123) on conflict do nothing",
              "update est set estforalinha = case when estprocod = 98123 then 'S' else 'N' end where estempparcod = 98101",
              "insert into fpe (fpeprocod, fpeempparcod, fpetipo, fpeforparcod) values (98121, 98101, 'P', 98102), (98122, 98101, 'P', 98102), "
              "(98123, 98101, 'P', 98102) on conflict do nothing",
              "delete from rcapro where rcaprorcaparcod in (98103, 98104)",
              "delete from restrvenda where restrvendaempparcod = 98101",
              "delete from utilizacaodoc where utilizacaodocutilizacaoverbacod in (select utilizacaoverbacod from utilizacaoverba "
              "where utilizacaoverbacontrverbacod = 98110)",
              "delete from utilizacaoverba where utilizacaoverbacontrverbacod = 98110",
              "delete from contratoverba where contratoverbacod = 98110",
              "insert into contratoverba (contratoverbacod, contratoverbaempparcod, contratoverbaforparcod, contratoverbatipoverba, "
              "contratoverbavalortotal, contratoverbastatus) values (98110, 98101, 98102, 'Abatimento em duplicata ', 100, 'Ativa')",
              "delete from doc where doccod in (98131, 98132, 98133)",
              "insert into doc (doccod, docempparcod, doctipo, docsta, docdevparcod, docv, docdesc, docobs, docdvenc) values "
              "(98131, 98101, 'CPF', 'AB', 98102, 500, 5, 'PARCELA 1', current_date), "
              "(98132, 98101, 'CPF', 'AB', 98102, 500, 0, null, current_date + 30), "
              "(98133, 98101, 'CPF', 'BA', 98102, 500, 0, null, current_date)"})
            ExecutarComando(QString::fromLatin1(c));
    }
    // Counts the representative's rows over all products, not only the one just saved, so a row
    // inserted by the test itself is part of the total.
    static int Produtos(int rca) { return Contar(QStringLiteral("select count(*) from rcapro where rcaprorcaparcod = :0"), rca); }
    // Fills only the four values a save needs. The descriptions stay at their defaults, so a
    // description found after a save and a new read came from the database.
    static LinhaRestricaoVenda Restricao(int produto, int embalagem, int qtde, int dias)
    {
        LinhaRestricaoVenda l;
        l.produto = produto;
        l.embalagem = embalagem;
        l.quantidade = Decimal(qtde);
        l.dias = dias;
        return l;
    }
    // Turns a refusal into a value that can be compared: the message of the Excecao thrown by f,
    // or an empty string when f returns normally. Any other exception type passes through and
    // fails the test.
    static QString Mensagem(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return QString();
    }
};

TEST_F(ServicosComerciaisTest, ProdutosDeVariosRepresentantes)
{
    FiltroProdutosRCA filtro;
    filtro.empresa = kEmpresa;
    filtro.representantes = LerListaRepresentantes(QStringLiteral("98103,98104"));
    ASSERT_EQ(filtro.representantes, (QList<int>{kRcaA, kRcaB}));
    // The first item is a valid code and the second is not: one bad item refuses the whole list,
    // and the message quotes only that item.
    EXPECT_EQ(Mensagem([] { LerListaRepresentantes(QStringLiteral("98103,1 or 1=1")); }), QStringLiteral("Código inválido: 1 or 1=1"));

    // a product already on A's list stays untouched by a save that did not toggle it
    ExecutarComando(QStringLiteral("insert into rcapro (rcaprorcaparcod, rcaproprocod) values (98103, 98122)"));
    // Captures filtro by reference, so each call lists with the filter as it stands then. A row
    // becomes "product:mark:packaging". Product 98122 is on A's list only, yet it shows X with
    // both representatives selected; 98121 has two packagings, and only the one of type 'P'
    // appears.
    auto listar = [&] {
        // The SQL text and its values travel apart and are joined only when the query is opened,
        // so f.valores must match the placeholders of f.sql.
        const TFiltroSQL f = MontarSelecaoProdutosRCA(filtro);
        auto q = AbrirConsulta(f.sql, f.valores);
        QStringList linhas;
        for (q->primeiro(); !q->eof(); q->proximo())
            linhas << ValorTexto(q->valor(0)) + QLatin1Char(':') + ValorTexto(q->valor(1)) + QLatin1Char(':') + ValorTexto(q->valor(5));
        return linhas;
    };
    // the out-of-line product is never listed; one row per product and purchase packaging
    EXPECT_EQ(listar(), (QStringList{QStringLiteral("98121::FARDO"), QStringLiteral("98122:X:FARDO")}));

    // Only toggled products are passed, each with its new state, and the change applies to each
    // representative given: A goes from 1 row to 2, B from 0 to 1. The 7 is the user recorded on
    // the new rows.
    GravarProdutosRCA(filtro.representantes, {{98121, true}}, 7);
    EXPECT_EQ(Produtos(kRcaA), 2);
    EXPECT_EQ(Produtos(kRcaB), 1);
    // Two rows, one per representative. The row inserted by hand for 98122 has no user or time,
    // and the product condition keeps it out.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from rcapro where rcaproprocod = 98121 and rcaprocadusuparcod = 7 "
                                    "and rcaprocadhorario is not null")),
              2);
    GravarProdutosRCA(filtro.representantes, {{98121, false}}, 7);
    EXPECT_EQ(Produtos(kRcaA), 1) << "98122 was not toggled: it stays on A's list";
    EXPECT_EQ(Produtos(kRcaB), 0);

    filtro.representantes = {kRcaA};
    filtro.fornecedor = QStringLiteral("98999");
    EXPECT_TRUE(listar().isEmpty()) << "another supplier's products";
    // The supplier is free text, checked while the SQL is being built: the refusal comes from
    // MontarSelecaoProdutosRCA itself, before any query is opened.
    filtro.fornecedor = QStringLiteral("x");
    EXPECT_EQ(Mensagem([&] { MontarSelecaoProdutosRCA(filtro); }), QStringLiteral("Código inválido: x"));
    EXPECT_EQ(Mensagem([] { GravarProdutosRCA({}, {}, 7); }), QStringLiteral("Informe o Rca."));
}

TEST_F(ServicosComerciaisTest, RestricoesReescritasEListaVelhaRecusada)
{
    // Even an empty list comes with a version, and the first save has to hand it back.
    RestricoesVenda lidas = LerRestricoesVenda(kEmpresa);
    EXPECT_TRUE(lidas.linhas.isEmpty());
    GravarRestricoesVenda(kEmpresa, {Restricao(98121, 981211, 5, 30), Restricao(98121, 981212, 50, 30)}, lidas.versao);
    lidas = LerRestricoesVenda(kEmpresa);
    ASSERT_EQ(lidas.linhas.size(), 2) << "two packagings of one product: two rows";
    // The rows were saved without descriptions, so the read looked them up by product and
    // packaging code. Using first() also relies on the order of the list: packaging 981211 before
    // 981212.
    EXPECT_EQ(lidas.linhas.first().descricao, QStringLiteral("ARROZ RCA"));
    EXPECT_EQ(lidas.linhas.first().embalagemDescricao, QStringLiteral("FARDO"));

    // another station saves in between: this list is stale and refused, the other's rows kept
    const QString velha = lidas.versao;
    // Here velha is still current, so the save passes and replaces both rows of 98121 with one of
    // 98122. That change is what makes the same version stale for the next call.
    GravarRestricoesVenda(kEmpresa, {Restricao(98122, 981221, 3, 10)}, velha);
    EXPECT_EQ(Mensagem([&] { GravarRestricoesVenda(kEmpresa, {}, velha); }), kMensagemRestricoesAlteradas);
    // The refused save carried an empty list, which would have deleted this row had it gone
    // through.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from restrvenda where restrvendaempparcod = 98101 and restrvendaprocod = 98122")), 1);

    // an empty list deletes every restriction of the company
    GravarRestricoesVenda(kEmpresa, {}, LerRestricoesVenda(kEmpresa).versao);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from restrvenda where restrvendaempparcod = 98101")), 0);
}

// Station X saves the company's list and holds its lock; this station's save, read before,
// waits and is then refused: nothing of X's is lost.
TEST_F(ServicosComerciaisTest, DuasEstacoesGravandoRestricoes)
{
    // Read before the other station starts, so it stands for the empty list; the row X inserts
    // makes it out of date.
    const QString versao = LerRestricoesVenda(kEmpresa).versao;
    // Contar serves here to fetch a single integer: the server process of this test's own
    // connection, which the thread watches to see it blocked.
    const int pidPrincipal = Contar(QStringLiteral("select pg_backend_pid()"));
    std::atomic<bool> travado{false}, bloqueou{false};
    std::thread x([&] {
        // The thread needs a session of its own: PostgreSQL grants an advisory lock again to the
        // session that already holds it, so on one shared connection nothing would wait.
        auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_restricao"));
        // The lock taken next lasts until the transaction ends, so the transaction has to stay
        // open while the main thread runs into it.
        conexao->iniciarTransacao();
        // The lock key is the hashed table name plus the company code. The wait this test expects
        // depends on the save under test asking for the same pair.
        for (const char *sql : {"select pg_advisory_xact_lock(hashtext('restrvenda'), 98101)",
                                "insert into restrvenda (restrvendaempparcod, restrvendaprocod, restrvendauvecod, restrvendaqtde, restrvendadias) "
                                "values (98101, 98122, 981221, 7, 15)"}) {
            TConsulta q(QString::fromLatin1(sql), conexao.get());
            q.abrir();
        }
        // Raised only once the lock is held and the row inserted. Were the main thread released
        // earlier, its save could win the lock and be accepted.
        travado = true;
        const std::atomic<int> pid{pidPrincipal};
        // Commits only after the watch on the main connection returns. An earlier commit would
        // still get the save refused, but without showing that it waited.
        bloqueou = BancoTeste::aguardarBloqueio(pid);
        conexao->confirmarTransacao();
    });
    while (!travado) std::this_thread::yield();
    // Blocks inside the save until X commits. The version must be compared after the lock is
    // granted; compared before, it would still match and X's row would be overwritten.
    const QString mensagem = Mensagem([&] { GravarRestricoesVenda(kEmpresa, {Restricao(98121, 981211, 5, 30)}, versao); });
    // The thread writes bloqueou, so its value is final only after the join.
    x.join();
    EXPECT_TRUE(bloqueou);
    EXPECT_EQ(mensagem, kMensagemRestricoesAlteradas);
    // The one row left is X's; the row for 98121 from the refused save was not written.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from restrvenda where restrvendaempparcod = 98101")), 1);
}

TEST_F(ServicosComerciaisTest, UtilizacaoDaVerba)
{
    EXPECT_EQ(SaldoDisponivelVerba(kContrato), Decimal(100));
    // Counts the uses of every contract, so a row written under a wrong contract would show up
    // too.
    const int usos = Contar(QStringLiteral("select count(*) from utilizacaoverba"));
    // over the balance: refused, nothing at all written
    EXPECT_EQ(Mensagem([] {
                  // Each amount fits the balance of 100 alone, but 60 + 50 = 110 does not: the
                  // check is on the sum of the documents.
                  LancarUtilizacaoVerba(kContrato, TipoUtilizacaoVerba::Dinheiro, {{98131, Decimal(60)}, {98132, Decimal(50)}}, kEmpresa, 7);
              }),
              kMensagemSaldoVerbaExcedido);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from utilizacaoverba")), usos);
    // a settled document cannot be discounted
    EXPECT_FALSE(Mensagem([] { LancarUtilizacaoVerba(kContrato, TipoUtilizacaoVerba::Dinheiro, {{98133, Decimal(10)}}, kEmpresa, 7); }).isEmpty());
    // Document 98133 has status 'BA', and its 10 would fit the balance, so the amount is not what
    // refused it.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from utilizacaoverba")), usos);

    // 60 + 30 = 90 fits in 100. Document 98131 already carries a discount of 5 and an observation,
    // so the checks below can tell adding (5 + 60 = 65) from overwriting.
    const int uso = LancarUtilizacaoVerba(kContrato, TipoUtilizacaoVerba::Dinheiro, {{98131, Decimal(60)}, {98132, Decimal(30)}}, kEmpresa, 7);
    // The documents share a single use row holding their sum, and the returned code identifies it.
    // Dinheiro is stored as 'Desconto'.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from utilizacaoverba where utilizacaoverbacod = :0 and utilizacaoverbavalorutilizado = 90 "
                                    "and utilizacaoverbatipouso = 'Desconto' and utilizacaoverbasta = 'LA' and utilizacaoverbafunparcod = 7"),
                     uso),
              1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from utilizacaodoc where utilizacaodocutilizacaoverbacod = :0"), uso), 2);
    // the discount adds to the document's earlier one; the observation tells the contract
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccod = 98131 and docdesc = 65 and docsta = 'AB' and docdsta is not null "
                                    "and docobs = 'PARCELA 1 - Desconto de R$60,00 referente ao contrato de verba cód:98110'")),
              1);
    EXPECT_EQ(SaldoDisponivelVerba(kContrato), Decimal(10));

    // goods and premium: a use of 0 of their kind
    const int produto = LancarUtilizacaoVerba(kContrato, TipoUtilizacaoVerba::Produto, {}, kEmpresa, 7);
    // The enumerator and the stored text differ: Produto is stored as 'Bonificacao', while
    // Bonificacao is stored as 'Premiacao'. The query below pins each returned code to its own
    // text.
    const int premio = LancarUtilizacaoVerba(kContrato, TipoUtilizacaoVerba::Bonificacao, {}, kEmpresa, 7);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from utilizacaoverba where (utilizacaoverbacod, utilizacaoverbatipouso) in "
                                    "((:0, 'Bonificacao'), (:1, 'Premiacao')) and utilizacaoverbavalorutilizado = 0"),
                     QVariantList{produto, premio}),
              2);
    EXPECT_EQ(SaldoDisponivelVerba(kContrato), Decimal(10));
}

// Two stations each spending 70 of 100: the second waits on the contract, then finds 30.
TEST_F(ServicosComerciaisTest, DuasEstacoesGastandoOMesmoSaldo)
{
    const int pidPrincipal = Contar(QStringLiteral("select pg_backend_pid()"));
    std::atomic<bool> travado{false}, bloqueou{false};
    std::thread x([&] {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_verba"));
        conexao->iniciarTransacao();
        // Locking the contract row is what makes the other station wait. The use of 70 stays
        // invisible to it until the commit, and nextval keeps the two stations' codes from
        // colliding.
        for (const char *sql : {"select contratoverbacod from contratoverba where contratoverbacod = 98110 for update",
                                "insert into utilizacaoverba (utilizacaoverbacod, utilizacaoverbacontrverbacod, utilizacaoverbavalorutilizado, "
                                "utilizacaoverbatipouso, utilizacaoverbasta) values (nextval('utilizacaoverba_utilizacaoverbacod_seq'), 98110, 70, "
                                "'Desconto', 'LA')"}) {
            TConsulta q(QString::fromLatin1(sql), conexao.get());
            q.abrir();
        }
        travado = true;
        const std::atomic<int> pid{pidPrincipal};
        bloqueou = BancoTeste::aguardarBloqueio(pid);
        conexao->confirmarTransacao();
    });
    while (!travado) std::this_thread::yield();
    // The 70 would fit if the balance were read before the wait. Read after the contract is
    // locked, it is 100 - 70 = 30, and the use is refused.
    const QString mensagem =
        Mensagem([] { LancarUtilizacaoVerba(kContrato, TipoUtilizacaoVerba::Dinheiro, {{98132, Decimal(70)}}, kEmpresa, 7); });
    x.join();
    EXPECT_TRUE(bloqueou);
    EXPECT_EQ(mensagem, kMensagemSaldoVerbaExcedido);
    EXPECT_EQ(SaldoDisponivelVerba(kContrato), Decimal(30));
    // The discount is still the 0 set by SetUp, so the refused use did not touch the document.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccod = 98132 and docdesc = 0")), 1);
}

} // namespace

namespace {

// The representative register's lists: the debit/credit of an approved order and of a sale
// invoice since the representative's start date, and the representatives' list.
TEST_F(ServicosComerciaisTest, DebitoCreditoDoRepresentante)
{
    // SetUp does not clear these orders and invoices, so the test deletes its own before inserting
    // them. Items go before their headers; for the invoice this order is required, because its
    // items are found through the header's number. The same lookup supplies nfcod for the new
    // item. The start date, ten days back, puts both of today's documents inside the period.
    for (const char *c :
         {"update rca set rca_d_debcred = current_date - 10, rca_debcred = 12.5, rca_tipo_comissao = 'C' where rcaparcod = 98103",
          "delete from pvi where pvipvcod = 98141", "delete from pv where pvcod = 98141",
          "insert into pv (pvcod, pvempparcod, pvrcaparcod, pvsta, pvcadhorario) values (98141, 98101, 98103, 'AP', localtimestamp)",
          "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pvivlven, pvivltab) "
          "values (98141, 98101, 98121, 981211, 1, 2, 9, 10)",
          "insert into opnf (opnfcod, opnfdes, opnftopnfcod) values (98141, 'VENDA RCA', 'VE') on conflict do nothing",
          "delete from nfi where nfinfcod in (select nfcod from nf where nfempparcod = 98101 and nfnum = 98141)",
          "delete from nf where nfempparcod = 98101 and nfnum = 98141",
          "insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfrcaparcod, nfdtemi) "
          "values (98101, 98102, 98141, '1', 'AB', 98141, 98103, current_date)",
          "insert into nfi (nfinfcod, nfiprocod, nfiuvecod, nfiqtde, nfivl, nfivltab, nfiseq) "
          "select nfcod, 98121, 981211, 4, 44, 10, 1 from nf where nfempparcod = 98101 and nfnum = 98141"})
        ExecutarComando(QString::fromLatin1(c));
    TDMRCA dm;
    dm.AbrirDebitoCredito(kEmpresa, kRcaA);
    ASSERT_EQ(dm.QDCPed.quantidadeRegistros(), 1);
    // The order's prices are per unit: 2 x 9 = 18 sold against 2 x 10 = 20 at list price, a
    // difference of -2, or -10 percent of the list value.
    EXPECT_EQ(dm.QDCPed.campo(QStringLiteral("vl_vendido")).decimal(), Decimal(18));
    EXPECT_EQ(dm.QDCPed.campo(QStringLiteral("vl_tabela")).decimal(), Decimal(20));
    EXPECT_EQ(dm.QDCPed.campo(QStringLiteral("perc_diferenca")).decimal(), Decimal(-10));
    ASSERT_EQ(dm.QDCFat.quantidadeRegistros(), 1);
    // In the invoice item, nfivl is the total of the line while nfivltab is per unit: 44 - 4 x 10
    // = 4.
    EXPECT_EQ(dm.QDCFat.campo(QStringLiteral("vl_diferenca")).decimal(), Decimal(4));
    dm.AbrirRelacao();
    // The list may hold other representatives, so the loop searches for A. Without this flag, a
    // list lacking A would skip both checks and still pass.
    bool achado = false;
    for (dm.QRelacao.primeiro(); !dm.QRelacao.eof(); dm.QRelacao.proximo())
        if (dm.QRelacao.campo(QStringLiteral("rcaparcod")).inteiro() == kRcaA) {
            achado = true;
            // The register stores the letter 'C'; the list's query delivers the readable text.
            EXPECT_EQ(dm.QRelacao.campo(QStringLiteral("tipo_comissao")).texto(), QStringLiteral("Cobrança"));
            EXPECT_EQ(dm.QRelacao.campo(QStringLiteral("rca_debcred")).decimal(), Decimal::deTexto(u"12.5"));
        }
    EXPECT_TRUE(achado);
}

} // namespace
