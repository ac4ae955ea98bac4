// Basket proposals apart from the window: totals, commission scale and rounding (half to even,
// 2 and 4 places), the save's checks in their order, the save with its rounding spread, the
// reference basket priced with the proposal's conditions, and the writes as one transaction:
// a failure in the spread or in the delete leaves everything as it was, and an approval
// committed by another user while a save runs refuses the save.
#include "PropostaTeste.h"

#include "framework/db/Consulta.h"

#include <atomic>
#include <thread>

namespace {

using namespace ServicoProposta;

// Exercises ServicoProposta without a window: a proposal is filled in memory, CalcularTotais works
// out its totals, Gravar writes it, and the cbprop and cbpropi rows are read back. Rounding comes
// first because the later tests rest on it: the header and the items round the discount
// differently, and the save spreads the difference over an item. The last tests force a failure
// with a temporary trigger, or a second connection, and check that the stored proposal is
// unchanged.
class PropostaCestaTest : public PropostaTeste {};

// Takes text so that a value such as 12.345 is exact, which a double would not be.
Decimal D(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

TEST_F(PropostaCestaTest, TotaisEscalaEArredondamentoPar)
{
    // the header's factor at 4 places, the items' at 2
    EXPECT_EQ(ValorVenda(D("100"), D("12.345")), D("87.66"));
    // The factor 1 - 0.12345 = 0.87655 becomes 0.8766 for the header and 0.88 for an item, which
    // gives 87.66 on 100 and 8.80 on 10. This gap is what the save later has to spread.
    EXPECT_EQ(ValorVendaItem(D("10"), D("12.345")), D("8.80"));
    // half to even: 0.125 at 2 places is 0.12, 0.135 is 0.14
    EXPECT_EQ(R2(D("0.125")), D("0.12"));
    EXPECT_EQ(R2(D("0.135")), D("0.14"));
    // (200 - 150) / 200 is 25%. The third argument is the discount already there, returned when
    // there is no value to divide by.
    EXPECT_EQ(PercentualDesconto(D("200"), D("150"), D("1")), D("25"));
    EXPECT_EQ(PercentualDesconto(D("0"), D("10"), D("7")), D("7"));   // a value of 0 keeps the discount
    QList<ItemProposta> itens = {Item(90101, "3.33", 2), Item(90103, "1.25", 3)};
    itens[1].qtde = D("3.7");   // the whole part counts
    // 3.33 x 2 + 1.25 x 3 = 6.66 + 3.75 = 10.41; with the 3.7 uncut it would be 11.285 before
    // rounding.
    EXPECT_EQ(TotalItens(itens), D("10.41"));

    // The given value sits in the middle, at position 3, with commission 2. Each 1% above it adds
    // 0.25 to the commission and each 1% below takes off 0.5. The arrays here run in parallel,
    // from the highest price to the lowest.
    const EscalaComissao e = CalcularEscala(D("100"));
    const char *valores[] = {"103", "102", "101", "100", "99", "98", "97"};
    const char *percentuais[] = {"2,75", "2,50", "2,25", "2,00", "1,50", "1,00", "0,50"};
    const char *comissoes[] = {"2.75", "2.5", "2.25", "2", "1.5", "1", "0.5"};
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(e.valorVenda[k], D(valores[k])) << k;
        EXPECT_EQ(e.percentual[k], QString::fromLatin1(percentuais[k])) << k;
        EXPECT_EQ(e.comissao[k], D(comissoes[k])) << k;
    }
}

TEST_F(PropostaCestaTest, ItemQueAbsorveADiferenca)
{
    // The quantities 3, 7 and 3 decide which item can take a difference in whole cents per unit;
    // the prices settle the choice among those that can.
    QList<ItemProposta> itens = {Item(90101, "5", 3), Item(90103, "4", 7), Item(90105, "6", 3)};
    for (ItemProposta &i : itens) i.vlven = i.vl;
    // The expected number is a position in the list. 0.07 over 7 units is 0.01 each, while 3 does
    // not divide it; 0.03 fits both items of quantity 3, and the one at 6 wins over the one at 5.
    const struct {
        const char *diferenca;
        int esperado;
    } casos[] = {
        {"0.07", 1},    // only the quantity 7 divides it: the cheaper item
        {"0.03", 2},    // both quantities 3 divide it: the dearest
        {"-0.02", 2},   // none divides it: the dearest
    };
    for (const auto &c : casos) EXPECT_EQ(ItemArredondamento(itens, D(c.diferenca)), c.esperado) << c.diferenca;
    // An empty list gives -1, which a caller has to test before using it as a position.
    EXPECT_EQ(ItemArredondamento({}, D("0.01")), -1);
}

TEST_F(PropostaCestaTest, GravacaoComDescontoSomaExatamenteOValorDeVenda)
{
    PropostaCesta p = NovaProposta();
    p.itens = {Item(90101, "24.90", 1), Item(90103, "8.90", 2), Item(90105, "4.99", 3)};
    p.cbproppercdesc = D("12.345");
    p.cbpropobs = QStringLiteral("OBS DO CLIENTE");
    CalcularTotais(p);
    // 24.90 + 2 x 8.90 + 3 x 4.99 = 57.67, and 57.67 x 0.8766 = 50.5535, which rounds to 50.55.
    EXPECT_EQ(p.cbpropvl, D("57.67"));
    EXPECT_EQ(p.cbpropvlven, D("50.55"));
    Gravar(p);
    ASSERT_GT(p.cbpropcod, 0);
    // Gravar wrote the new code into p; it is kept apart to prove later that the edit does not
    // change it.
    const int cod = p.cbpropcod;
    // The difference must be exactly zero in the database, not merely within a cent. The rounded
    // items exceed the header by 19 cents, which neither 2 nor 3 divides, so the item of quantity
    // 1 takes them.
    EXPECT_EQ(Numero(QStringLiteral("select sum(cbpropivlven * cbpropiqtde) - (select cbpropvlven from cbprop where cbpropcod = :0) "
                                    "from cbpropi where cbpropicbpropcod = :0"),
                     QVariantList{cod, cod}),
              Decimal(0));
    // The spread changes the selling price of an item and leaves its discount as entered, on all
    // three rows.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cbpropi where cbpropicbpropcod = :0 and cbpropipercdesc = 12.345"), cod), 3);
    // 21.91 + 2 x 7.83 + 3 x 4.39 = 50.74: the 0.19 goes on the one item whose quantity takes it whole
    EXPECT_EQ(Numero(QStringLiteral("select cbpropivlven from cbpropi where cbpropicbpropcod = :0 and cbpropiprocod = 90101"), cod), D("21.72"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select cbpropacao || '|' || trim(cbpropsta) || '|' || cbpropobs || '|' || "
                                                        "(cbpropcadhorario is not null) from cbprop where cbpropcod = :0"),
                                         cod)),
              QStringLiteral("INSERT-Tela Proposta Cesta Básica|P|OBS DO CLIENTE|true"));
    EXPECT_EQ(p.itens.size(), 3);

    // an edit: the items of a reference basket replace the saved ones (90101 among them)
    p.itens = ItensCestaReferencia(90150, Condicoes(p));
    // p still carries its code, so the next Gravar is an update of the same proposal.
    ASSERT_EQ(p.itens.size(), 5);
    p.cbproppercdesc = D("0");
    CalcularTotais(p);
    Gravar(p);
    EXPECT_EQ(p.cbpropcod, cod);
    // 5 and not 8: the three items saved before are gone.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cbpropi where cbpropicbpropcod = :0"), cod), 5);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select cbpropacao from cbprop where cbpropcod = :0"), cod)),
              QStringLiteral("UPDATE-Tela Proposta Cesta Básica"));
}

TEST_F(PropostaCestaTest, VerificacoesDaGravacaoNaOrdem)
{
    // Compared at the end of the refused saves, to show that not one of them left a row.
    const int antes = Contar(QStringLiteral("select count(*) from cbprop"));
    // a customer not registered: each field missing gives its message, in the order of the fields
    const struct {
        // Each pass expects one message and then fills the field it asked for, so the next pass
        // stops at the next field. Moving a row breaks the chain. The municipality has no member
        // pointer here because its field is a code, not text.
        const char *mensagem;
        QString PropostaCesta::*campo;
        const char *valor;
    } campos[] = {
        {"Informe o nome do cliente!", &PropostaCesta::cbpropclinome, "MERCADO NOVO"},
        {"Informe o CNPJ do cliente!", &PropostaCesta::cbpropclicnpj, "11.222.333/0001-81"},
        {"Informe o email do cliente!", &PropostaCesta::cbpropecliemail, "a@b.com"},
        {"Informe a UF do cliente!", &PropostaCesta::cbpropcliuf, "SP"},
        {"Informe o Município do cliente!", nullptr, nullptr},
        {"Informe o Fone do cliente!", &PropostaCesta::cbpropclifone, "1133334444"},
        {"Informe o Contato do cliente!", &PropostaCesta::cbpropclicontato, "MARIA"},
    };
    PropostaCesta p = NovaProposta();
    p.itens = {Item(90101, "24.90", 1)};
    // "S" takes the path of the customer without registration, where the name, CNPJ and the rest
    // are typed in; the code 0 is then accepted.
    p.cbpropcadcli = QStringLiteral("S");
    p.cbpropcliparcod = 0;
    for (const auto &c : campos) {
        try {
            Gravar(p);
            ADD_FAILURE() << "gravou sem: " << c.mensagem;
        } catch (const ExcecaoCampoProposta &e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(c.mensagem));
        }
        // The field is filled after the refusal, so p is complete when the loop ends and can be
        // saved further down. The municipality is picked from SP, to agree with the UF filled just
        // before.
        if (c.campo) p.*(c.campo) = QString::fromUtf8(c.valor);
        else p.cbpropclimuncod = Contar(QStringLiteral("select min(muncod) from mun where munufsigla = 'SP'"));
    }
    // the other checks
    const auto mensagem = [](PropostaCesta q) {
        try {
            Gravar(q);
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return QString();
    };
    PropostaCesta semDescricao = NovaProposta(QString());
    semDescricao.itens = p.itens;
    EXPECT_EQ(mensagem(semDescricao), QStringLiteral("Informe a descrição da proposta!"));
    PropostaCesta semCliente = NovaProposta();
    semCliente.itens = p.itens;
    // The same code 0 that passed with "S" is refused here, where the customer should be a
    // registered one.
    semCliente.cbpropcliparcod = 0;
    EXPECT_EQ(mensagem(semCliente), QStringLiteral("Para cliente carteira é necessário informá-lo!"));
    PropostaCesta semCesta = NovaProposta();
    semCesta.itens = p.itens;
    semCesta.cbpropcbprocod = 0;
    EXPECT_EQ(mensagem(semCesta), QStringLiteral("Informe a cesta de referência!"));
    PropostaCesta semItens = NovaProposta();
    EXPECT_EQ(mensagem(semItens), QStringLiteral("Proposta não possui itens!"));
    PropostaCesta semPreco = NovaProposta();
    // One item has a price and the other has none; the critique names the second alone.
    semPreco.itens = {Item(90101, "24.90", 1), Item(90103, "0", 2)};
    EXPECT_EQ(mensagem(semPreco), QStringLiteral("Crítica: \r\n** Produto FEIJAO PRETO 1KG sem preço de venda.\r\n\r\n"
                                                 "Não é possível continuar! Retire o item da proposta ou precifique-o."));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cbprop")), antes);
    // the stock critique only lists (the window asks)
    QList<ItemProposta> curtos = {Item(90101, "1", 5)};
    // 5 wanted with 4.9 available is already short.
    curtos[0].estdisp = D("4.9");
    EXPECT_EQ(CriticaEstoque(curtos), QStringLiteral("** Produto ARROZ PARBOILIZADO 5KG com estoque insuficiente.\r\n"));
    // once all is filled the unregistered customer's proposal saves, priced with customer 0
    Gravar(p);
    EXPECT_GT(p.cbpropcod, 0);
    EXPECT_EQ(Condicoes(p).cliente, 0);
}

TEST_F(PropostaCestaTest, CestaReferenciaPrecificadaComAsCondicoesDaProposta)
{
    PropostaCesta p = NovaProposta();
    // The same proposal is priced for the registered customer and then with "S", where the
    // conditions carry customer 0.
    for (const char *cadcli : {"N", "S"}) {
        p.cbpropcadcli = QString::fromLatin1(cadcli);
        const TCondicoesProposta c = Condicoes(p);
        EXPECT_EQ(c.cliente, p.cbpropcadcli == QLatin1String("N") ? Cliente() : 0);
        const QList<ItemProposta> itens = ItensCestaReferencia(90150, c);
        ASSERT_EQ(itens.size(), 5);
        for (const ItemProposta &i : itens) {
            // The expected price comes straight from f_preco for the packaging of type "P". The
            // product goes in twice, as text for the function and as a number for the join.
            const Decimal esperado = ValorDecimal(SelecionarValor(
                QStringLiteral("select round(f.fprvlven, 2) from uve u join f_preco(1, :0, :1, :2, :3, cast(:4 as text), null) f "
                               "on f.fprembcod = u.uvecod where u.uveprocod = :5 and u.uvetipo = 'P'"),
                {c.vendedor, c.cliente, c.plano, c.cobranca, i.procod, i.procod}));
            EXPECT_EQ(i.vl, esperado) << i.procod;
            EXPECT_GT(i.vl, Decimal(0)) << i.procod;
            // The price looked up for a single product has to agree with the one in the basket.
            EXPECT_EQ(QVariant(PrecoProdutoProposta(c, i.procod)).value<Decimal>(), esperado) << i.procod;
        }
    }
}

TEST_F(PropostaCestaTest, FalhaNoRateioDeixaTudoComoEstava)
{
    PropostaCesta p = NovaProposta();
    p.itens = {Item(90101, "24.90", 1), Item(90103, "8.90", 2)};
    p.cbpropobssep = QStringLiteral("SEPARAR CEDO");
    CalcularTotais(p);
    Gravar(p);
    const int cod = p.cbpropcod;
    ExecutarComando(QStringLiteral("create function pg_temp.f_falha_rateio() returns trigger language plpgsql as "
                                   "$$ begin raise exception 'rateio interrompido'; end $$"));
    // It fires on an update of cbpropi, so inserting or deleting items still passes and the
    // failure comes from the spread. It is created after the first save, which must succeed.
    ExecutarComando(QStringLiteral("create trigger t_falha_rateio before update on cbpropi for each row execute function pg_temp.f_falha_rateio()"));
    p.cbpropdes = QStringLiteral("DESCRICAO NOVA");
    p.cbpropobssep = QStringLiteral("SEPARAR TARDE");
    p.itens << Item(90105, "4.99", 3);
    // With the third item the values are those of the discount test above, 57.67 in all, so 0.19
    // is left over and the spread has an item to update.
    p.cbproppercdesc = D("12.345");   // leaves a difference for the spread
    CalcularTotais(p);
    EXPECT_THROW(Gravar(p), Excecao);
    // Dropped before the checks, so that it does not affect later work on the table.
    ExecutarComando(QStringLiteral("drop trigger t_falha_rateio on cbpropi"));
    // The texts and the action are still those of the first save: the header's changes were undone
    // along with the items.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select cbpropdes || '|' || cbpropobssep || '|' || cbpropacao from cbprop "
                                                        "where cbpropcod = :0"),
                                         cod)),
              QStringLiteral("PROPOSTA DE TESTE|SEPARAR CEDO|INSERT-Tela Proposta Cesta Básica"));
    // 2 and not 3, so the item added by the failed save is not there.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cbpropi where cbpropicbpropcod = :0"), cod), 2);
    EXPECT_EQ(Numero(QStringLiteral("select cbproppercdesc from cbprop where cbpropcod = :0"), cod), Decimal(0));
}

TEST_F(PropostaCestaTest, ExclusaoNumaTransacaoEAprovadaRecusada)
{
    PropostaCesta p = NovaProposta();
    p.itens = {Item(90101, "24.90", 1)};
    CalcularTotais(p);
    Gravar(p);
    const int cod = p.cbpropcod;
    ExecutarComando(QStringLiteral("create function pg_temp.f_falha_exclusao() returns trigger language plpgsql as "
                                   "$$ begin raise exception 'exclusao interrompida'; end $$"));
    // It blocks the deletion of the header and not that of the items. Items deleted outside the
    // header's transaction would be lost here.
    ExecutarComando(QStringLiteral("create trigger t_falha_exclusao before delete on cbprop for each row execute function pg_temp.f_falha_exclusao()"));
    EXPECT_THROW(Excluir(cod), Excecao);
    ExecutarComando(QStringLiteral("drop trigger t_falha_exclusao on cbprop"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cbpropi where cbpropicbpropcod = :0"), cod), 1);   // the items stay

    // The approval is set directly in the table, and Excluir has to find it there, since it
    // receives the code alone.
    ExecutarComando(QStringLiteral("update cbprop set cbpropsta = 'A' where cbpropcod = :0"), cod);
    try {
        Excluir(cod);
        ADD_FAILURE() << "excluiu uma proposta aprovada";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), kPropostaAprovadaNaoExclui);
    }
    // Back to "P", the same proposal can be deleted, which shows that the status was the reason
    // for the refusal.
    ExecutarComando(QStringLiteral("update cbprop set cbpropsta = 'P' where cbpropcod = :0"), cod);
    Excluir(cod);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cbprop where cbpropcod = :0"), cod), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cbpropi where cbpropicbpropcod = :0"), cod), 0);
}

// Another user approves the proposal while this one saves an edit of it: the approval holds
// the row until it commits, the save waits for it and is then refused; the status stays "A".
TEST_F(PropostaCestaTest, AprovacaoDuranteAGravacaoRecusaAGravacao)
{
    PropostaCesta p = NovaProposta();
    p.itens = {Item(90101, "24.90", 1)};
    CalcularTotais(p);
    Gravar(p);
    const int cod = p.cbpropcod;
    auto aprovador = BancoTeste::novaConexao(QStringLiteral("aprovador"));
    aprovador->iniciarTransacao();
    // Executed but not yet committed, this update holds the row's lock on the second connection.
    TConsulta aprova(QStringLiteral("update cbprop set cbpropsta = 'A' where cbpropcod = :0"), aprovador.get());
    aprova.definirParametro(0, cod);
    aprova.executar();

    // Asked before the thread starts, while this connection is free; the wait below uses it to
    // recognise the blocked session.
    std::atomic<int> pid{ValorInteiro(SelecionarValor(QStringLiteral("select pg_backend_pid()")))};
    p.cbpropdes = QStringLiteral("ALTERADA DURANTE A APROVACAO");
    QString recusa;
    // From here to the join the main thread leaves p and recusa to this one, and works through the
    // approver's connection.
    std::thread gravacao([&] {
        try {
            Gravar(p);
        } catch (const Excecao &e) {
            recusa = e.mensagem();
        }
    });
    // The commit must wait until the save is really blocked. Committed earlier, the approval might
    // be in place before the save began, and the test would no longer cover the overlap.
    const bool esperou = BancoTeste::aguardarBloqueio(pid);
    aprovador->confirmarTransacao();
    // recusa is read after the join, when the thread can no longer be writing it.
    gravacao.join();
    // Checked after the join and not where it is obtained: leaving the test with the thread still
    // joinable would end the whole program.
    EXPECT_TRUE(esperou);
    EXPECT_EQ(recusa, kPropostaAprovadaNaoAltera);
    // The approval stands and the description is the one from the first save, so nothing of the
    // refused edit was written.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select trim(cbpropsta) || '|' || cbpropdes from cbprop where cbpropcod = :0"), cod)),
              QStringLiteral("A|PROPOSTA DE TESTE"));
}

} // namespace
