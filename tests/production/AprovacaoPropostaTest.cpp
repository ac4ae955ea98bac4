// Approving a basket proposal and sending it to production, headless: the new basket with its
// rows and price, the reference basket rewritten, the basket order and its reservation, the
// whole-number rules of each window, the refusals and what a failure leaves.
#include "PropostaTeste.h"
#include "framework/db/Consulta.h"
#include "production/baskets/AprovacaoProposta.h"
#include "production/orders/OrdemProposta.h"

#include <QScopeGuard>

#include <atomic>
#include <thread>

namespace {

// Parses expected amounts from text, so 30.65 is compared as an exact decimal and not as a binary
// fraction.
Decimal Dn(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

class AprovacaoPropostaTest : public PropostaTeste {
protected:
    // Runs an action that should be refused and returns the message of its Excecao. When nothing
    // is thrown the result is a null string, so a comparison with an expected message fails;
    // exceptions of other types pass through to the test.
    static QString Recusa(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return {};
    }
    // Works on its own copy: the totals are calculated before saving, as the saved row carries
    // them, and only the code comes back. The caller's object is not updated, so tests go on with
    // the returned code.
    static int Salva(PropostaCesta p)
    {
        ServicoProposta::CalcularTotais(p);
        ServicoProposta::Gravar(p);
        return p.cbpropcod;
    }
    // Lists a basket as product:quantity pairs in product order, such as 90101:2,90103:1, so one
    // text comparison covers missing, extra and changed items whatever order they were inserted
    // in.
    static QString Composicao(int cesta)
    {
        return ValorTexto(SelecionarValor(
            QStringLiteral("select string_agg(cbiitemprocod || ':' || cbiqtde::int, ',' order by cbiitemprocod) from cbi where cbicbprocod = :0"), cesta));
    }
    // Other orders may already hold part of this quantity, so tests read it before and after an
    // action and compare the difference.
    static Decimal Reservado(int procod)
    {
        return Numero(QStringLiteral("select estqtderes from est where estempparcod = 1 and estprocod = :0"), procod);
    }
    // Trimmed so that padding blanks in the column do not disturb the comparison.
    static QString Status(int cod) { return ValorTexto(SelecionarValor(QStringLiteral("select cbpropsta from cbprop where cbpropcod = :0"), cod)).trimmed(); }
    // The product's stock in company 1 is `disponivel` main packagings, nothing reserved by
    // another order.
    static void Estoque(int procod, int disponivel)
    {
        // Open production orders that use the product as a component are excluded first, because
        // they would still count as reservations in the recalculation below.
        ExecutarComando(QStringLiteral("update op set opsta = 'EX' where opsta in ('AA', 'SP') and opcod in (select opimpopiopcod from opimp where opimpprocod = :0)"),
                        procod);
        // These quantities are zeroed so that only the physical stock and the reservation decide
        // what is available.
        ExecutarComando(QStringLiteral("update est set estqtdebloq = 0, estqtdepend = 0, estqtdediverg = 0 where estprocod = :0 and estempparcod = 1"), procod);
        // the product's reservation recomputed alone, through an excluded order that names it
        const int ordem = Contar(QStringLiteral("select nextval('op_opcod_seq')"));
        // The excluded order reserves nothing by itself; its three rows only link the product to
        // an order number, which is what the database function receives.
        ExecutarComando(QStringLiteral("insert into op (opcod, opempparcod, opsta) values (:0, 1, 'EX')"), ordem);
        ExecutarComando(QStringLiteral("insert into opi (opiopcod, opiprocod, opiqtde) values (:0, :1, 1)"), {ordem, procod});
        ExecutarComando(QStringLiteral("insert into opimp (opimpopiopcod, opimpopiprocod, opimpprocod, opimpqtde) values (:0, :1, :2, 1)"),
                        {ordem, procod, procod});
        ExecutarComando(QStringLiteral("select f_tratar_reserva(1, null, :0)"), ordem);
        // what the sales orders reserve stays reserved on top of the units available
        ExecutarComando(QStringLiteral("update est set estqtde = estqtderes + :0 * coalesce((select uvemult from uve where uveprocod = :1 and uvetipo = 'P' "
                                       "and uvedispven = 'S' limit 1), 1) where estprocod = :2 and estempparcod = 1"),
                        {disponivel, procod, procod});
    }
};

TEST_F(AprovacaoPropostaTest, NovaCestaCadastradaComComposicaoEPreco)
{
    PropostaCesta p = NovaProposta(QStringLiteral("CESTA NOVA DE TESTE"));
    // Mode C registers a new basket for the proposal; the other tests that leave the mode alone
    // work on the reference basket 90150.
    p.cbpropcadpro = QStringLiteral("C");
    p.itens = {Item(90101, "3.10", 2), Item(90103, "12.00", 1), Item(90105, "2.49", 5)};
    const int cod = Salva(p);
    // The options of the proposal window approve without producing, so the result carries a basket
    // code but 0 as the order.
    const ResultadoAprovacao r = AprovacaoProposta::Aprovar(cod, AprovacaoProposta::OpcoesJanelaProposta());
    ASSERT_GT(r.cesta, 0);
    EXPECT_EQ(r.ordem, 0);
    EXPECT_EQ(Status(cod), QStringLiteral("A"));
    EXPECT_EQ(Contar(QStringLiteral("select cbpropcbprocod from cbprop where cbpropcod = :0"), cod), r.cesta);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select prodes from pro where procod = :0"), r.cesta)), QStringLiteral("CESTA NOVA DE TESTE"));
    // The join compares the new product with the basket defaults of company 1, so the count is 1
    // only when brand, department, NCM and packaging were all taken from there.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pro p join confcb c on c.confcbempparcod = 1 where procod = :0 and p.promarcascod = c.confcbpromarcascod "
                                    "and p.prodeppcod = c.confcbprodepcod and p.proncm = c.confcbproncm and p.proemb = c.confcbproemb"),
                     r.cesta),
              1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from est join confcb c on c.confcbempparcod = estempparcod where estprocod = :0 and estempparcod = 1 "
                                    "and estappcod = c.confcbestappcod"),
                     r.cesta),
              1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from uve where uveprocod = :0 and uvetipo = 'P' and uvevolume = 1 and uvedispentr = 'N'"), r.cesta), 1);
    // The supplier comes from the defaults, while the supplier's code for the product is the new
    // product code written as text.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from fpe join confcb c on c.confcbempparcod = fpeempparcod where fpeprocod = :0 and fpeempparcod = 1 "
                                    "and fpeforparcod = c.contcbfpeforparcod and fpecodproforn = cast(fpeprocod as text)"),
                     r.cesta),
              1);
    EXPECT_EQ(Composicao(r.cesta), QStringLiteral("90101:2,90103:1,90105:5"));
    // 2 x 3,10 + 1 x 12,00 + 5 x 2,49 = 30,65, current and future
    EXPECT_EQ(Numero(QStringLiteral("select precovlvendaatual from preco where precolpcod = 1 and precoprocod = :0"), r.cesta), Dn("30.65"));
    EXPECT_EQ(Numero(QStringLiteral("select precovlvendafuturo from preco where precolpcod = 1 and precoprocod = :0"), r.cesta), Dn("30.65"));
    // The row is found only if its commission equals the configured one, and the amount is then
    // checked as well.
    EXPECT_EQ(Numero(QStringLiteral("select precoperccom from preco join confcb on confcbempparcod = 1 where precolpcod = 1 and precoprocod = :0 "
                                    "and precoperccom = contcbprecoperccom"),
                     r.cesta),
              Dn("2.75"));

    // approving again is refused; disapproving sends it back to pending in mode "A" on the new basket
    EXPECT_EQ(Recusa([&] { AprovacaoProposta::Aprovar(cod, AprovacaoProposta::OpcoesJanelaProposta()); }), kPropostaJaAprovada);
    // Disapproval keeps the link to the basket and changes the mode to A, so the next approval
    // rewrites that basket. The unchanged product count below shows that no second one is
    // registered.
    AprovacaoProposta::Desaprovar(cod);
    EXPECT_EQ(Status(cod), QStringLiteral("P"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select cbpropcadpro from cbprop where cbpropcod = :0"), cod)).trimmed(), QStringLiteral("A"));
    EXPECT_EQ(Recusa([&] { AprovacaoProposta::Desaprovar(cod); }), kPropostaJaPendente);
    const int produtos = Contar(QStringLiteral("select count(*) from pro"));
    EXPECT_EQ(AprovacaoProposta::Aprovar(cod, AprovacaoProposta::OpcoesJanelaProposta()).cesta, r.cesta);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pro")), produtos);
}

// Mode "A" replaces the whole composition of the reference basket and its price in the book;
// in bulk the quantities round half to even and the basket order of 5 reserves its components.
TEST_F(AprovacaoPropostaTest, CestaDeReferenciaReescritaEOrdemDoLote)
{
    // Makes sure the reference basket has a row in price book 1; an existing row is left as it is,
    // and the approval is expected to change its price to 12.
    ExecutarComando(QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual, precovlvendafuturo) values (1, 90150, 1, 1) "
                                   "on conflict do nothing"));
    // basket 90150 is the demo's: its composition and price come back at the end
    ExecutarComando(QStringLiteral("create temp table cbi_guardada as select * from cbi where cbicbprocod = 90150"));
    ExecutarComando(QStringLiteral("create temp table preco_guardado as select * from preco where precoprocod = 90150"));
    // The guard runs on every way out, including an ASSERT that returns early. It deletes before
    // inserting so that rows written by the approval do not mix with the saved ones, and drops the
    // temporary tables because they last as long as the session.
    const auto restaurar = qScopeGuard([] {
        ExecutarComando(QStringLiteral("delete from cbi where cbicbprocod = 90150"));
        ExecutarComando(QStringLiteral("insert into cbi select * from cbi_guardada"));
        ExecutarComando(QStringLiteral("delete from preco where precoprocod = 90150"));
        ExecutarComando(QStringLiteral("insert into preco select * from preco_guardado"));
        ExecutarComando(QStringLiteral("drop table cbi_guardada"));
        ExecutarComando(QStringLiteral("drop table preco_guardado"));
    });
    PropostaCesta p = NovaProposta(QStringLiteral("CESTA REFERENCIA DE TESTE"));
    p.itens = {Item(90107, "4.00", 2), Item(90109, "1.00", 3)};
    const int cod = Salva(p);
    // quantities another writer left fractional: 2,5 rounds to 2, 3,5 to 4
    ExecutarComando(QStringLiteral("update cbpropi set cbpropiqtde = case cbpropiprocod when 90107 then 2.5 else 3.5 end where cbpropicbpropcod = :0"), cod);
    Estoque(90107, 1000);
    Estoque(90109, 1000);
    const Decimal reservado = Reservado(90109);
    // The 5 is the number of baskets to produce, so this approval also creates the order.
    const ResultadoAprovacao r = AprovacaoProposta::Aprovar(cod, AprovacaoProposta::OpcoesAprovacaoLote(5));
    EXPECT_EQ(r.cesta, 90150);
    EXPECT_EQ(Composicao(90150), QStringLiteral("90107:2,90109:4"));
    // The price follows the rounded quantities: 2 x 4,00 + 4 x 1,00 = 12. With 2,5 and 3,5 it
    // would have been 13,50.
    EXPECT_EQ(Numero(QStringLiteral("select precovlvendaatual from preco where precolpcod = 1 and precoprocod = 90150")), Dn("12"));
    ASSERT_GT(r.ordem, 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from op where opcod = :0 and opsta = 'AA' and opcbpropcod = :1 and opempparcod = 1 "
                                    "and opacao = 'INSERT - AUTOMATICO POR APROVACAO DA PROPOSTA' and opobs = 'LANCADO AUTOMATICAMENTE'"),
                     QVariantList{r.ordem, cod}),
              1);
    EXPECT_EQ(Numero(QStringLiteral("select opiqtde from opi where opiopcod = :0 and opiprocod = 90150"), r.ordem), Dn("5"));
    // The order keeps the components per basket, 2 and 4, and does not multiply them by the 5
    // baskets; the multiplication shows only in the reservation.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(opimpprocod || ':' || opimpqtde::int, ',' order by opimpprocod) from opimp "
                                                        "where opimpopiopcod = :0"),
                                         r.ordem)),
              QStringLiteral("90107:2,90109:4"));
    // 5 baskets x 4 units of product 90109 = 20 more reserved than before.
    EXPECT_EQ(Reservado(90109) - reservado, Dn("20"));
    // disapproving with the order open is refused; with the order excluded it is allowed
    EXPECT_EQ(Recusa([&] { AprovacaoProposta::Desaprovar(cod); }), kPropostaJaProduzida);
    // Once the order has status EX it no longer counts as production, and the same disapproval
    // goes through.
    ExecutarComando(QStringLiteral("update op set opsta = 'EX' where opcod = :0"), r.ordem);
    AprovacaoProposta::Desaprovar(cod);
    EXPECT_EQ(Status(cod), QStringLiteral("P"));
}

// A failure while registering leaves the proposal pending with nothing written; a company
// without basket defaults is refused by name.
TEST_F(AprovacaoPropostaTest, FalhaDesfazAPropostaInteira)
{
    PropostaCesta p = NovaProposta(QStringLiteral("CESTA SEM REFERENCIA"));
    p.itens = {Item(90101, "3.10", 2)};
    const int semReferencia = Salva(p);
    // Points the saved proposal at a reference basket that does not exist, which makes its
    // approval fail after the proposal itself was stored normally.
    ExecutarComando(QStringLiteral("update cbprop set cbpropcbprocod = 99999901 where cbpropcod = :0"), semReferencia);
    PropostaCesta boa = NovaProposta(QStringLiteral("CESTA BOA DO LOTE"));
    boa.cbpropcadpro = QStringLiteral("C");
    boa.itens = {Item(90121, "2.00", 1)};
    const int primeira = Salva(boa);
    Estoque(90121, 100);
    const int ordens = Contar(QStringLiteral("select count(*) from op"));
    EXPECT_EQ(Recusa([&] { AprovacaoProposta::AprovarLote({}); }), kMarqueAsPropostas);
    // Each pair is a proposal and its number of baskets. The good proposal goes first and must
    // stay approved although the next one fails, so every proposal of the batch succeeds or is
    // undone by itself.
    const ResultadoLote r = AprovacaoProposta::AprovarLote({{primeira, 2}, {semReferencia, 3}});
    EXPECT_EQ(r.aprovadas, 1);
    ASSERT_EQ(r.falhas.size(), 1);
    // The failure text starts with the proposal code, so the user can tell which one of the batch
    // to look at.
    EXPECT_TRUE(r.falhas[0].startsWith(QStringLiteral("Proposta %1: ").arg(semReferencia))) << r.falhas[0].toStdString();
    EXPECT_EQ(Status(primeira), QStringLiteral("A"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from op where opcbpropcod = :0 and opsta = 'AA'"), primeira), 1);
    // One more order in the whole table: the approved proposal's, and none from the one that
    // failed.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from op")), ordens + 1);
    EXPECT_EQ(Status(semReferencia), QStringLiteral("P"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cbi where cbicbprocod = 99999901")), 0);

    PropostaCesta n = NovaProposta(QStringLiteral("CESTA SEM CONFIGURACAO"));
    n.cbpropcadpro = QStringLiteral("C");
    n.itens = {Item(90101, "3.10", 2)};
    const int cod = Salva(n);
    const int produtos = Contar(QStringLiteral("select count(*) from pro"));
    // The defaults of company 1 are set aside and put back right after the attempt, before any
    // expectation. The refusal is caught by the helper, so the restoring lines run and later tests
    // find the row again.
    ExecutarComando(QStringLiteral("create temp table confcb_guardada as select * from confcb where confcbempparcod = 1"));
    ExecutarComando(QStringLiteral("delete from confcb where confcbempparcod = 1"));
    const QString recusa = Recusa([&] { AprovacaoProposta::Aprovar(cod, AprovacaoProposta::OpcoesJanelaProposta()); });
    ExecutarComando(QStringLiteral("insert into confcb select * from confcb_guardada"));
    ExecutarComando(QStringLiteral("drop table confcb_guardada"));
    EXPECT_EQ(recusa, QStringLiteral("A empresa não possui a configuração de Cesta Básica. Informe-a antes de montar a cesta."));
    EXPECT_EQ(Status(cod), QStringLiteral("P"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pro")), produtos);
    // The proposal still points at 90150, the basket it had before the attempt, and the product
    // count has not moved: no half-made basket is left.
    EXPECT_EQ(Contar(QStringLiteral("select coalesce(cbpropcbprocod, 0) from cbprop where cbpropcod = :0"), cod), 90150);
}

TEST_F(AprovacaoPropostaTest, QuantidadeAProduzirDigitada)
{
    // The second argument, 7, is the value kept when the text is not usable. Blanks around a
    // number are accepted, while words, zero, negatives, an empty text and a fraction such as 2,5
    // all fall back to 7.
    const struct {
        const char *texto;
        int esperado;
    } casos[] = {{"5", 5}, {" 12 ", 12}, {"abc", 7}, {"0", 7}, {"-1", 7}, {"", 7}, {"2,5", 7}};
    for (const auto &c : casos) EXPECT_EQ(AprovacaoProposta::LerCestasProduzir(QString::fromLatin1(c.texto), 7), c.esperado) << c.texto;
}

// Producing 10 baskets of an item needing 3 each: 25 available is refused with the list, 30
// passes and reserves 30; a second sending is refused.
TEST_F(AprovacaoPropostaTest, ProduzirConfereEstoqueEReserva)
{
    PropostaCesta p = NovaProposta(QStringLiteral("CESTA PARA PRODUZIR"));
    p.cbpropcadpro = QStringLiteral("C");   // a basket of its own: the demo's stays as it is
    p.itens = {Item(90111, "5.00", 3)};
    const int cod = Salva(p);
    // Production requires an approved proposal, so the same call is refused before the approval
    // and repeated after it.
    EXPECT_EQ(Recusa([&] { OrdemProposta::Produzir(cod, 10); }), kPropostaNaoAprovada);
    AprovacaoProposta::Aprovar(cod, AprovacaoProposta::OpcoesJanelaProposta());
    Estoque(90111, 25);
    // 10 baskets x 3 units need 30 and 25 are available; the message has to name the product and
    // show both figures.
    const QString critica = Recusa([&] { OrdemProposta::Produzir(cod, 10); });
    EXPECT_TRUE(critica.startsWith(QStringLiteral("Crítica: \r\n** Produto (90111) "))) << critica.toStdString();
    EXPECT_TRUE(critica.contains(QStringLiteral(" com estoque insuficiente.\r\n[Qt.Ven: 30, Qt.Estoque: 25]\r\n"))) << critica.toStdString();
    EXPECT_TRUE(critica.endsWith(QStringLiteral("\r\nÉ necessário substituir o item para prosseguir.")));
    // A refused attempt must not leave the proposal marked as sent, or the second attempt below
    // would be refused as already produced.
    EXPECT_FALSE(ServicoProposta::EnviadaProducao(cod));
    // Exactly the quantity needed: stock equal to the demand is enough.
    Estoque(90111, 30);
    const Decimal reservado = Reservado(90111);
    const int ordem = OrdemProposta::Produzir(cod, 10);
    ASSERT_GT(ordem, 0);
    EXPECT_EQ(Reservado(90111) - reservado,
              Numero(QStringLiteral("select 30 from uve where uveprocod = 90111 and uvetipo = 'P' limit 1")));
    // Even a single basket is refused now, because the open order and not the quantity decides.
    EXPECT_EQ(Recusa([&] { OrdemProposta::Produzir(cod, 1); }), kPropostaJaProduzida);
}

// Two stations: B approves (or produces) while A waits on the proposal's lock; A then reads
// B's commit and is refused instead of writing a second basket or order.
TEST_F(AprovacaoPropostaTest, DuasEstacoesNaMesmaProposta)
{
    PropostaCesta p = NovaProposta(QStringLiteral("CESTA DISPUTADA"));
    p.itens = {Item(90113, "5.00", 1)};
    const int cod = Salva(p);
    Estoque(90113, 100);
    // Identifies the database session of the main thread, station A. The second thread uses it to
    // see when A is blocked; it is read here because that thread works on a different connection.
    const std::atomic<int> pidA{Contar(QStringLiteral("select pg_backend_pid()"))};
    // The order of the steps matters: B's committed approval in the first turn is what lets the
    // production call of the second turn get past the check for an approved proposal.
    for (const char *passo : {"aprovar", "produzir"}) {
        std::atomic<bool> pronta{false};
        std::thread b([&] {
            auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_b"));
            conexao->iniciarTransacao();
            // The row lock is what A will wait for. In the production turn B only inserts an
            // order, which would not block A by itself, so the proposal is locked explicitly in
            // both turns.
            TConsulta trava(QStringLiteral("select cbpropcod from cbprop where cbpropcod = :0 for update"), conexao.get());
            trava.definirParametro(0, cod);
            trava.abrir();
            const QString sql = QLatin1String(passo) == QLatin1String("aprovar")
                                    ? QStringLiteral("update cbprop set cbpropsta = 'A' where cbpropcod = %1").arg(cod)
                                    : QStringLiteral("insert into op (opcod, opempparcod, opsta, opcbpropcod) values (nextval('op_opcod_seq'), 1, 'AA', %1)").arg(cod);
            TConsulta escreve(sql, conexao.get());
            escreve.executar();
            // Set after the lock and the write but before the commit, so A starts when B already
            // holds the row and its change is still invisible to others.
            pronta = true;
            // B commits only once A's session is waiting on a lock. This forces the wanted
            // interleaving without timed pauses: A has begun its call and must decide on data that
            // changed while it waited.
            BancoTeste::aguardarBloqueio(pidA);
            conexao->confirmarTransacao();
        });
        while (!pronta) std::this_thread::yield();
        const QString recusa = QLatin1String(passo) == QLatin1String("aprovar")
                                   ? Recusa([&] { AprovacaoProposta::Aprovar(cod, AprovacaoProposta::OpcoesJanelaProposta()); })
                                   : Recusa([&] { OrdemProposta::Produzir(cod, 1); });
        // Joined before the comparison, as a thread still joinable when destroyed ends the whole
        // program.
        b.join();
        EXPECT_EQ(recusa, QLatin1String(passo) == QLatin1String("aprovar") ? kPropostaJaAprovada : kPropostaJaProduzida) << passo;
    }
    // The only order is the one B inserted, and product 90113 never reached basket 90150: B
    // changed just the status, so a row there could come only from A.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from op where opcbpropcod = :0"), cod), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cbi where cbicbprocod = 90150 and cbiitemprocod = 90113")), 0);
}

// Two stations send two proposals needing 20 units each of a component with 30 available: B
// reserves its 20 holding the stock row; A waits on the row, then reads what B left and is
// refused with the critique. Exactly one passes.
TEST_F(AprovacaoPropostaTest, DuasPropostasDisputamOMesmoEstoque)
{
    PropostaCesta p = NovaProposta(QStringLiteral("CESTA DISPUTA DE ESTOQUE"));
    p.cbpropcadpro = QStringLiteral("C");
    p.itens = {Item(90109, "1.00", 2)};
    const int cod = Salva(p);
    // Approved and finished before the race, so the two stations compete only for the component's
    // stock and not for the proposal.
    AprovacaoProposta::Aprovar(cod, AprovacaoProposta::OpcoesJanelaProposta());
    Estoque(90109, 30);
    const std::atomic<int> pidA{Contar(QStringLiteral("select pg_backend_pid()"))};
    std::atomic<bool> pronta{false};
    std::thread b([&] {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_b"));
        conexao->iniciarTransacao();
        // Takes the 20 packagings directly in the stock row, converted to units with the same
        // multiplier the stock helper uses. The uncommitted update keeps the row locked until B
        // has seen A waiting.
        TConsulta reserva(QStringLiteral("update est set estqtderes = estqtderes + 20 * coalesce((select uvemult from uve where uveprocod = 90109 "
                                         "and uvetipo = 'P' and uvedispven = 'S' limit 1), 1) where estprocod = 90109 and estempparcod = 1"),
                          conexao.get());
        reserva.executar();
        pronta = true;
        BancoTeste::aguardarBloqueio(pidA);
        conexao->confirmarTransacao();
    });
    while (!pronta) std::this_thread::yield();
    const QString recusa = Recusa([&] { OrdemProposta::Produzir(cod, 10); });
    b.join();
    // A needs 10 x 2 = 20. After B's commit 30 - 20 = 10 remain, so the 10 in the message proves
    // that A read the stock after the wait; a figure read earlier would have been 30 and let the
    // order pass.
    EXPECT_TRUE(recusa.contains(QStringLiteral("[Qt.Ven: 20, Qt.Estoque: 10]"))) << recusa.toStdString();
    EXPECT_FALSE(ServicoProposta::EnviadaProducao(cod));
}

} // namespace

