// A transfer between branches without its window: the pair of invoices with one number, the
// exits, lots and entries at both ends, the blocked quantity at the receiving branch, the
// entry update of pending-stock operations, and the refusals that leave nothing behind.
#include "TransferenciaTeste.h"

#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "stock/transfers/ConsultaTransferencia.h"

#include <atomic>
#include <thread>

namespace {

// Each test saves a transfer through GravarTransferencia and then reads the tables directly, since
// the returned codes and number alone do not show what was written at each branch. Gravados, taken
// before and after, is the usual proof that a refusal left nothing. The fixture's SetUp rebuilds
// its rows, which is why some tests call it again between cases.
class TransferenciaEstoqueTest : public TransferenciaTeste {
protected:
    // Returns the text of the refusal, or an empty string when the transfer was saved, so a save
    // that should have been refused fails the comparison with its expected message.
    static QString Mensagem(const TTransferencia &t, const void *dono)
    {
        try {
            GravarTransferencia(t, dono);
        } catch (const Excecao &e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
};

TEST_F(TransferenciaEstoqueTest, TresItensUmEmDoisLotes)
{
    const TTransferenciaGravada g = GravarTransferencia(Transferencia(TresItens()), this);
    // The series stood at 100, so the first transfer takes 101.
    EXPECT_EQ(g.numero, 101);
    EXPECT_EQ(g.serie, QStringLiteral("1"));
    // the outgoing invoice, its NF-e row and items with their taxes
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select concat_ws(';', nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nftipoemissao, "
                                                        "nfvlpro::numeric(10,2), nfvl::numeric(10,2)) from nf where nfcod = :0"),
                                         g.notaSaida)),
              QStringLiteral("9201;9202;101;1;FT;51;P;66.00;66.00"));
    // The NF-e row repeats the invoice's company, partner, number and series, and its access key
    // is still empty after the save.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfe where nfenfcod = :0 and nfenfempparcod = 9201 and nfenfparcod = 9202 "
                                    "and nfenfnum = 101 and nfenfserie = '1' and nfecadusuparcod = 9210 and coalesce(nfechave, '') = ''"),
                     g.notaSaida),
              1);
    // No unit value is typed, so each item is valued at the sender's real cost of 2: 2 bales of 10
    // are 20 units and 40.00, with 12 % ICMS of 4.80. The three items, 40 + 10 + 16, make the
    // 66.00 of the invoice header.
    EXPECT_EQ(ValorTexto(SelecionarValor(
                  QStringLiteral("select string_agg(concat_ws(';', nfiseq, nfiprocod, nfiqtde::int, nfiuvemult::int, nfipqtde::int, nfivl::numeric(10,2), "
                                 "nfipvlunit::numeric(10,2), nficfopcod, nficstcod, nfibcicms::numeric(10,2), nfivlicms::numeric(10,2), nfiforparcod), "
                                 "'|' order by nfiseq) from nfi where nfinfcod = :0"),
                  g.notaSaida)),
              QStringLiteral("1;92001;2;10;20;40.00;2.00;6152;000;40.00;4.80;9202|2;92002;5;1;5;10.00;2.00;6152;000;10.00;1.20;9202|"
                             "3;92003;8;1;8;16.00;2.00;6152;000;16.00;1.92;9202"));
    // exits at the sender, entries at the receiver
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral(
                  "select string_agg(concat_ws(';', estmvempparcod, estmvprocod, estmvnatcod, estmvqtde::int, estmvesp, estmvtipo, estmvhistorico, "
                  "estmvopnfcod, estmvdoccod = case estmvnatcod when 'S' then cast(:0 as integer) else cast(:1 as integer) end), '|' order by estmvnatcod desc, estmvprocod) from estmv"),
                  QVariantList{g.notaSaida, g.notaEntrada})),
              QStringLiteral("9201;92001;S;2;GC;SAIDA TRANSFERENCIA;SAIDA DE TRANSFERENCIA ENTRE FILIAIS;51;t|"
                             "9201;92002;S;5;GC;SAIDA TRANSFERENCIA;SAIDA DE TRANSFERENCIA ENTRE FILIAIS;51;t|"
                             "9201;92003;S;8;GC;SAIDA TRANSFERENCIA;SAIDA DE TRANSFERENCIA ENTRE FILIAIS;51;t|"
                             "9202;92001;E;2;GC;ENTRADA TRANSFERENCIA;ENTRADA DE TRANSFERENCIA ENTRE FILIAIS;52;t|"
                             "9202;92002;E;5;GC;ENTRADA TRANSFERENCIA;ENTRADA DE TRANSFERENCIA ENTRE FILIAIS;52;t|"
                             "9202;92003;E;8;GC;ENTRADA TRANSFERENCIA;ENTRADA DE TRANSFERENCIA ENTRE FILIAIS;52;t"));
    // lots: earliest validity first, on both invoices
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral(
                  "select string_agg(concat_ws(';', nfilotenfempparcod, nfilotenfparcod, nfilotenfnum, nfilotelotecod, nfiloteqtde::int, nfilotepuvecod), "
                  "'|' order by nfilotenfempparcod, nfilotelotecod) from nfilote"))),
              QStringLiteral("9201;9202;101;92901;2;92031|9201;9202;101;92902;6;92031|9202;9202;101;92901;2;92031|9202;9202;101;92902;6;92031"));
    // The 8 units of oil empty lot 92902, which expires first, and take 2 from 92901, leaving 4
    // there. The receiving branch gets the same lots with the same quantities, 2 and 6, although
    // its own stock row does not use lot control.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral(
                  "select string_agg(concat_ws(';', estloteempparcod, estlotelotecod, estloteqtde::int), '|' order by estloteempparcod, estlotelotecod) "
                  "from estlote"))),
              QStringLiteral("9201;92901;4|9201;92902;0|9202;92901;2|9202;92902;6"));
    // the entry invoice: same number and series, CFOP by the two states, status "NA", blocked
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select concat_ws(';', nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nftipoemissao) "
                                                        "from nf where nfcod = :0"),
                                         g.notaEntrada)),
              QStringLiteral("9202;9201;101;1;NA;52;T"));
    // Company and partner change places on the entry side while the number stays that of the
    // sender's series.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfe where nfenfcod = :0 and nfenfempparcod = 9202 and nfenfparcod = 9201 and nfenfnum = 101"),
                     g.notaEntrada),
              1);
    // SP to RJ crosses a state border, so operation 52 supplies 2152 and not 1152. Quantities and
    // values are those of the outgoing items.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(concat_ws(';', nfiseq, nfiprocod, nficfopcod, nficstpiscofinscod, "
                                                        "nfiqtde::int, nfivl::numeric(10,2)), '|' order by nfiseq) from nfi where nfinfcod = :0"),
                                         g.notaEntrada)),
              QStringLiteral("1;92001;2152;50;2;40.00|2;92002;2152;50;5;10.00|3;92003;2152;50;8;16.00"));
    // Two invoices and two NF-e rows, then six items, six movements, four lot rows and four lot
    // movements. Stock is in base units: 2 bales take 20 of the 50 units of rice, leaving 30, and
    // all 20 that arrive are blocked.
    EXPECT_EQ(Gravados(), QStringLiteral("2/2/6/6/4/4/9201:92001=30/0,9201:92002=45/0,9201:92003=42/0,9202:92001=20/20,9202:92002=5/5,9202:92003=8/8"));
}

// An entry operation of pending stock runs the entry update at once: the entry invoice is
// updated ("SA"), its blocked quantity released, its costs recorded.
TEST_F(TransferenciaEstoqueTest, EntradaDeEstoquePendenteAtualizaAEntrada)
{
    // The fixture has this flag at 'N'; switching it on is what makes the save go on to the entry
    // update.
    ExecutarComando(QStringLiteral("update opnf set opnfestpend = 'S' where opnfcod = 52"));
    // The typed 3 is a value per base unit, not per bale, and differs from the sender's cost of 2
    // so that the check on the recorded cost can tell them apart.
    const TTransferenciaGravada g = GravarTransferencia(Transferencia({{92001, 92012, QStringLiteral("2"), QStringLiteral("3")}}), this);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod = :0"), g.notaEntrada)), QStringLiteral("SA"));
    // The blocked quantity is back to 0 while the 20 units appear as pending. The last entry's
    // invoice number and supplier point to the transfer itself: 101 from 9201.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select concat_ws(';', estqtde::int, estqtdebloq::int, estqtdepend::int, estcustoreal::numeric(10,2), "
                                                        "estnfultentr, estforparcodultentr) from est where estempparcod = 9202 and estprocod = 92001"))),
              QStringLiteral("20;0;20;3.00;101;9201"));
    // Without the update there is one such movement per item; with it there are two. The stock
    // checked above is still 20, so the pair together adds the quantity only once.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvempparcod = 9202 and estmvhistorico = 'ENTRADA DE TRANSFERENCIA ENTRE FILIAIS'")), 2);
}

// Refusals: the message in the system's words and nothing written.
// Items typed out of product order, each with taxes of its own (a tax group for the product
// alone, exempt; an IPI rate of the sender's stock row; a typed unit value), read for the whole
// transfer at once: each item keeps its own values, the exits and entries follow the typed
// order with the lots in their item's turn, and the receiving branch's blocked quantity is
// its entry invoices' whole, a stale figure of a product outside the transfer included. Of two
// refused items the first in product order is the one reported.
TEST_F(TransferenciaEstoqueTest, ItensForaDeOrdemCadaUmComSeusTributos)
{
    // Every product gets a different tax source, so values mixed up between items would show. The
    // 92004 row has 7 blocked and no stock or entry invoice behind it, to see whether the save
    // recalculates the branch as a whole.
    for (const char *sql : {"insert into gt (gtcod, gtdes, gtaliqicms, gtcstcod, gtcfopcod, gtisento) values (93, 'ISENTO', 0, '040', 6152, 'S')",
                            "insert into tribpro (tribprogtcod, tribproregtribcod, tribprouforig, tribproufdest, tribproprocod) values (93, 92, 'SP', 'RJ', 92001)",
                            "update est set estaliqipi = 5, estcstipicod = '99' where estempparcod = 9201 and estprocod = 92002",
                            "insert into pro (procod, prodes, proncm) values (92004, 'ACUCAR', '10063021')",
                            "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtdebloq) values (9202, 92004, 0, 0, 7)"})
        ExecutarComando(QString::fromLatin1(sql));
    // The typed order is the exact reverse of product order, so any step that sorts the items
    // shows up in the sequence numbers or the movements. Only the beans have a typed value, 3.
    const TTransferenciaGravada g = GravarTransferencia(
        Transferencia({{92003, 92031, QStringLiteral("8"), {}}, {92002, 92021, QStringLiteral("5"), QStringLiteral("3")}, {92001, 92012, QStringLiteral("2"), {}}}),
        this);
    // Goods are 16 + 15 + 40 = 71.00. The 5 % IPI on the beans, 0.75 on 15.00, is added only to
    // the invoice total.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select concat_ws(';', nfvlpro::numeric(10,2), nfvl::numeric(10,2)) from nf where nfcod = :0"),
                                         g.notaSaida)),
              QStringLiteral("71.00;71.75"));
    // The exempt rice has no ICMS base or tax and carries its full 40.00 in the exempt column,
    // though the tax group of its NCM would charge 12 %. It was typed in bales (92012), yet the
    // last packaging column holds the base unit 92011.
    EXPECT_EQ(ValorTexto(SelecionarValor(
                  QStringLiteral("select string_agg(concat_ws(';', nfiseq, nfiprocod, nfiqtde::int, nfiuvemult::int, nfipqtde::int, nfipuvecod, "
                                 "nfivl::numeric(10,2), nfipvlunit::numeric(10,2), nficstcod, nfibcicms::numeric(10,2), nfivlicms::numeric(10,2), "
                                 "nfivlisento::numeric(10,2), nfivlipi::numeric(10,2), nficstipicod), '|' order by nfiseq) from nfi where nfinfcod = :0"),
                  g.notaSaida)),
              QStringLiteral("1;92003;8;1;8;92031;16.00;2.00;000;16.00;1.92;0.00;0.00;|2;92002;5;1;5;92021;15.00;3.00;000;15.00;1.80;0.00;0.75;99|"
                             "3;92001;2;10;20;92011;40.00;2.00;040;0.00;0.00;40.00;0.00;"));
    // the entry invoice's items are the outgoing ones
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfi s join nfi e on e.nfinfcod = :1 and e.nfiseq = s.nfiseq and e.nfiprocod = s.nfiprocod "
                                    "and e.nfivl = s.nfivl and e.nfivlipi = s.nfivlipi and e.nfivlisento = s.nfivlisento where s.nfinfcod = :0"),
                     QVariantList{g.notaSaida, g.notaEntrada}),
              3);
    // the movements as written, with the stock each found
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(concat_ws(';', estmvempparcod, estmvprocod, estmvnatcod, estmvqtde::int, "
                                                        "estmvuvemult::int, estmvestqtde::int, estmvparcod), '|' order by estmvcod) from estmv"))),
              QStringLiteral("9201;92003;S;8;1;50;9202|9201;92002;S;5;1;50;9202|9201;92001;S;2;10;50;9202|"
                             "9202;92003;E;8;1;0;9202|9202;92002;E;5;1;0;9202|9202;92001;E;2;10;0;9202"));
    // The 8 units of oil come from two lots, one lot movement for each; the other two products
    // have none.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estlotemv where estlotemvempparcod = 9201")), 2);
    // At the receiver, blocked equals what its entry invoice brought: 20, 5 and 8. The 7 of 92004
    // falls to 0 because no entry invoice accounts for it.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(estempparcod || ':' || estprocod || '=' || estqtde::int || '/' || estqtdebloq::int, "
                                                        "',' order by estempparcod, estprocod) from est"))),
              QStringLiteral("9201:92001=30/0,9201:92002=45/0,9201:92003=42/0,9202:92001=20/20,9202:92002=5/5,9202:92003=8/8,9202:92004=0/0"));

    // Starts again from the fixture's rows, so the transfer just saved does not affect the refusal
    // below.
    SetUp();
    ExecutarComando(QStringLiteral("update pro set proncm = '' where procod = 92001"));
    const QString antes = Gravados();
    // Both items are wrong: the beans ask for 999 of 50 and the rice has lost its NCM. The rice is
    // typed second but has the lower product code, so its message must come first.
    EXPECT_EQ(Mensagem(Transferencia({{92002, 92021, QStringLiteral("999"), {}}, {92001, 92012, QStringLiteral("2"), {}}}), this),
              QStringLiteral("NCM não cadastrado para o produto!"));
    EXPECT_EQ(Gravados(), antes);
}

// One refusal per row, each changing a single thing in a transfer that would otherwise be
// accepted, so the message can only come from that change.
TEST_F(TransferenciaEstoqueTest, RecusasNaoGravamNada)
{
    // Quantities sit around each limit: 50 in stock less 46 reserved leaves 4 for a request of 5;
    // 6 bales are 60 units against 50; 13 units of oil against lots holding 12 are short by 1.
    // Operation 53 fails because it has no corresponding entry operation.
    const struct {
        const char *nome;
        // SQL run on the fresh fixture before the save; empty when the transfer alone is enough to
        // be refused.
        const char *preparo;
        int destino, operacao;
        TItemTransferencia item;
        QString mensagem;
        // Zero means no carrier or vehicle given, so rows that leave these out are not stopped by
        // those checks.
        int transportadora = 0, veiculo = 0;
    } casos[] = {
        {"mesma filial", "", Origem, 51, {92002, 92021, QStringLiteral("1"), {}}, kMensagemEmpresasIguais},
        {"sem operacao de entrada", "", Destino, 53, {92002, 92021, QStringLiteral("1"), {}},
         QStringLiteral("Não foi encontrada uma operação de Entrada correspondente à operação: 53")},
        {"sem tabela de precos para o estado", "delete from lp", Destino, 51, {92002, 92021, QStringLiteral("1"), {}}, kMensagemSemTributacao},
        {"acima do disponivel", "update est set estqtderes = 46 where estempparcod = 9201 and estprocod = 92002", Destino, 51,
         {92002, 92021, QStringLiteral("5"), {}}, kMensagemDisponivelMenor},
        {"fardos acima do disponivel", "", Destino, 51, {92001, 92012, QStringLiteral("6"), {}}, kMensagemDisponivelMenor},
        {"fracionado", "", Destino, 51, {92002, 92021, QStringLiteral("2,5"), {}},
         QStringLiteral("O sistema está configurado para utilizar somente quantidades inteiras.\r\nNão é permitido inserir valores fracionados!\r\n"
                        "Se você deseja trabalhar com quantidades fracionadas vá em: \r\nParâmetros -> Parâmetros, na aba Pedidos de venda e marque "
                        "a opção \"usar quantidade fracionada.\" ")},
        {"quantidade zero", "", Destino, 51, {92002, 92021, QStringLiteral("0"), {}}, QStringLiteral("A quantidade do item deve ser maior que zero!")},
        {"lotes nao cobrem", "", Destino, 51, {92003, 92031, QStringLiteral("13"), {}},
         QStringLiteral("Os lotes do produto 92003 - OLEO não cobrem a quantidade transferida: faltam 1.")},
        {"sem acesso a origem", "delete from usuemp where usuempempparcod = 9201", Destino, 51, {92002, 92021, QStringLiteral("1"), {}},
         QStringLiteral("Usuário sem acesso à Empresa Origem: 9201.")},
        {"contagem aberta no destino", "insert into inventario (inv_id, inv_empparcod, inv_sta, inv_parcial) values (9201, 9202, 'AB', 'N')",
         Destino, 51, {92002, 92021, QStringLiteral("1"), {}}, kMensagemContagemAberta},
        // carrier and vehicle checked under the save, whatever the window let through
        {"transportadora inexistente", "", Destino, 51, {92002, 92021, QStringLiteral("1"), {}},
         QStringLiteral("Código \"Transportadora\" inexistente!"), 9299, 0},
        {"fornecedor que nao e transportadora", "insert into forn (forparcod) values (9210) on conflict do nothing", Destino, 51,
         {92002, 92021, QStringLiteral("1"), {}}, QStringLiteral("Código \"Transportadora\" inexistente!"), 9210, 0},
        {"veiculo inexistente", "", Destino, 51, {92002, 92021, QStringLiteral("1"), {}}, QStringLiteral("Código \"Veículo\" inexistente!"), 0, 9299},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // Undoes the previous row's preparation; a deleted price table or an open count would
        // otherwise refuse the rows that follow.
        SetUp();
        if (*c.preparo) ExecutarComando(QString::fromLatin1(c.preparo));
        // Read after the preparation, so a difference later can only come from the save.
        const QString antes = Gravados();
        TTransferencia t = Transferencia({c.item}, c.operacao);
        t.destino = c.destino;
        t.transportadora = c.transportadora;
        t.veiculo = c.veiculo;
        EXPECT_EQ(Mensagem(t, this), c.mensagem);
        EXPECT_EQ(Gravados(), antes);
        // Reads the sequence itself, not a row count. Gravados does not cover it, and a refused
        // transfer must not use up an invoice number.
        EXPECT_EQ(Contar(QStringLiteral("select elseq from el where elempparcod = 9201")), 100);
    }
}

// The entry update refusing (the receiving branch keeps the product in lots, the sender
// does not) rolls back both invoices, movements, lots and blocked quantity.
TEST_F(TransferenciaEstoqueTest, AtualizacaoRecusadaDesfazTudo)
{
    // The refusal needs the entry update to run, and with the fixture's 'N' it would not.
    ExecutarComando(QStringLiteral("update opnf set opnfestpend = 'S' where opnfcod = 52"));
    // The sender keeps the beans without lots, so their exit supplies none for the receiving
    // branch to enter. The refusal therefore comes late, after the exits have been made.
    ExecutarComando(QStringLiteral("update est set estusacontrolelote = 'S' where estempparcod = 9202 and estprocod = 92002"));
    const QString antes = Gravados();
    const QString mensagem = Mensagem(Transferencia(TresItens()), this);
    // Only the start is compared, because the message goes on with more text after the constant.
    EXPECT_TRUE(mensagem.startsWith(kMensagemLotesEntrada)) << mensagem.toStdString();
    EXPECT_EQ(Gravados(), antes);
    // Gravados counts lot movements but not lot balances, so these are checked apart. The fixture
    // gives the receiver none, and any row here would be left over from the oil item.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estlote where estloteempparcod = 9202")), 0);
    // The number taken for the outgoing invoice goes back along with everything else.
    EXPECT_EQ(Contar(QStringLiteral("select elseq from el where elempparcod = 9201")), 100);
}

// Two transfers on one series get consecutive numbers.
TEST_F(TransferenciaEstoqueTest, NumerosConsecutivos)
{
    // The two transfers share no product, so the numbering depends on the sender's series and not
    // on the items.
    const int a = GravarTransferencia(Transferencia({{92002, 92021, QStringLiteral("1"), {}}}), this).numero;
    const int b = GravarTransferencia(Transferencia({{92001, 92011, QStringLiteral("1"), {}}}), this).numero;
    EXPECT_EQ(a, 101);
    EXPECT_EQ(b, 102);
}

// Another station takes the last 10 units and holds its lock; this transfer of the same 10
// waits, then meets the availability refusal, with nothing written.
TEST_F(TransferenciaEstoqueTest, DuasEstacoesPelasUltimasUnidades)
{
    // Leaves exactly one transfer's worth of stock, so whichever station comes second finds 0.
    ExecutarComando(QStringLiteral("update est set estqtde = 10 where estempparcod = 9201 and estprocod = 92002"));
    // Read before the thread starts: the other station needs to know which backend to watch, and
    // the main connection will be held up inside its save by then.
    const int pidPrincipal = Contar(QStringLiteral("select pg_backend_pid()"));
    std::atomic<bool> travado{false}, bloqueou{false};
    std::thread x([&] {
        // A connection of its own is needed, since a transaction does not wait for locks that it
        // holds itself.
        auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_x"));
        conexao->iniciarTransacao();
        // Takes out 10 units through the stock movement function without committing, so the lock
        // on the stock row lasts until the transaction ends.
        TConsulta q(QStringLiteral("select f_insert_estmv(9201, 92002, 92021, 'UNIDADE', 'UN', 1, 'S', 'GC', 10, 'OUTRA', 'OUTRA ESTACAO', 0, 9210)"),
                    conexao.get());
        q.abrir();
        // Set only once the exit has been executed; the main thread spins until then, so its save
        // cannot reach the stock row first.
        travado = true;
        const std::atomic<int> pid{pidPrincipal};
        // Holds the commit back until the main backend is seen waiting. The result is kept for the
        // main thread to check, and the commit follows in either case, so the save is not left
        // waiting.
        bloqueou = BancoTeste::aguardarBloqueio(pid);
        conexao->confirmarTransacao();
    });
    while (!travado) std::this_thread::yield();
    // Stops at the other station's lock and goes on after its commit, when the 10 units are gone.
    // An availability figure read before the wait and not checked again would let this transfer
    // through.
    const QString mensagem = Mensagem(Transferencia({{92002, 92021, QStringLiteral("10"), {}}}), this);
    // Joined before the checks, so bloqueou has its final value even if the save returned without
    // waiting.
    x.join();
    // Without this check the test could pass with the two stations merely running one after the
    // other.
    EXPECT_TRUE(bloqueou) << "the save never waited for the other station";
    EXPECT_EQ(mensagem, kMensagemDisponivelMenor);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf")), 0);
    // 10 - 10 = 0 is the other station's exit alone; a second exit would have made it -10.
    EXPECT_EQ(Contar(QStringLiteral("select estqtde from est where estempparcod = 9201 and estprocod = 92002")), 0);
}

} // namespace

namespace {

// Transfers both ways: the consultation of one direction shows the outgoing transfer as
// "Saída" and the entry of the other direction as "Entrada", "Saldo" their difference.
TEST_F(TransferenciaEstoqueTest, ConsultaDosDoisSentidos)
{
    GravarTransferencia(Transferencia({{92002, 92021, QStringLiteral("5"), {}}}), this);
    // The fixture only prepares 9201 as a sender. The return trip needs a series for 9202, its
    // link to operation 51, a price table for SP and the taxes from RJ to SP. The different number
    // and series keep its invoices apart from the first transfer's.
    ExecutarComando(QStringLiteral("insert into el (elempparcod, ellaycod, elseq, elserie) values (9202, 93, 500, '2')"));
    ExecutarComando(QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (9202, 51, 93)"));
    ExecutarComando(QStringLiteral("insert into lp (lpcod, lpdes, lpuf, lpempparcod) values (93, 'TABELA SP', 'SP', 9202)"));
    ExecutarComando(QStringLiteral("insert into trib (tribgtcod, tribregtribcod, tribuforig, tribufdest, tribncm) values (92, 92, 'RJ', 'SP', '10063021')"));
    // The helper builds the outward direction, so the two branches are swapped by hand.
    TTransferencia volta = Transferencia({{92002, 92021, QStringLiteral("2"), {}}});
    volta.origem = Destino;
    volta.destino = Origem;
    // The first transfer left its 5 units blocked at 9202; they are released here so that 2 of
    // them can be sent back.
    ExecutarComando(QStringLiteral("update est set estqtdebloq = 0 where estempparcod = 9202"));
    GravarTransferencia(volta, this);
    // The day comes from the database server, so a test machine with another clock or time zone
    // does not shift the period.
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    const QList<TLinhaConsultaTransf> l = ConsultarTransferencias(Origem, Destino, hoje, hoje);
    // Both directions fall into one row for the product. The assertion stops the test here if the
    // list is empty, before l[0] is read.
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].produto, 92002);
    EXPECT_EQ(l[0].unidade, QStringLiteral("UN"));
    EXPECT_EQ(l[0].saida, Decimal(5));
    EXPECT_EQ(l[0].entrada, Decimal(2));
    // 5 sent less 2 received back leaves 3, seen from the branch given as origin.
    EXPECT_EQ(l[0].saldo, Decimal(3));
    // The same branches over a period that starts tomorrow: today's transfers must stay out.
    EXPECT_TRUE(ConsultarTransferencias(Origem, Destino, hoje.addDays(1), hoje.addDays(2)).isEmpty());
    const struct {
        int origem, destino;
        const char *mensagem;
    } recusas[] = {{0, Destino, "Selecione a Empresa Origem."}, {Origem, 0, "Selecione a Empresa Destino."},
                   {Origem, Origem, "Você deve selecionar empresas diferentes."}};
    for (const auto &r : recusas) {
        try {
            ConsultarTransferencias(r.origem, r.destino, hoje, hoje);
            // Reached only when the consultation accepts the branches; it records the failure and
            // the loop goes on to the next pair.
            ADD_FAILURE() << r.mensagem;
        } catch (const Excecao &e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(r.mensagem));
        }
    }
}

} // namespace
