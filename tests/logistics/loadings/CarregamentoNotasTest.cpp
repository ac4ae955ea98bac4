// Loadings built from issued invoices: the lists, the save in one transaction (a new loading,
// an edited one), the invoice history through the invoice-history writer, and two stations
// saving one free invoice at once.
#include "logistics/NotasCarregamentoTeste.h"

#include "logistics/loadings/CarregamentoNotas.h"

#include <atomic>
#include <barrier>
#include <thread>

namespace {

// The tests put invoices in the database with Nota, list them through ListarNotasCarregamento,
// mark some by number in Dados and hand them to TGravacaoCarregamentoNotas::gravar; the outcome is
// then read back with plain SQL from the loading, the invoices, their orders and both histories. A
// list is a snapshot: gravar gets the rows as they stood when listed, so a test that needs fresh
// rows lists again, and the race test keeps an old list on purpose. Marks travel inside the rows,
// and a loading code of 0 in the data makes a new loading while any other code edits that one.
class CarregamentoNotasTest : public NotasCarregamentoTeste {
protected:
    // Keeps the order of the list, so a comparison such as {1, 2, 8} checks the sorting as well as
    // the content.
    static QList<int> Numeros(const QList<TNotaCarregamento> &notas)
    {
        QList<int> r;
        for (const TNotaCarregamento &n : notas) r << n.nfnum;
        return r;
    }
    // Members are left out, so only invoices outside a loading come back. Municipality 0 and an
    // empty state mean no filter: the plain call returns invoices of both clients.
    static QList<TNotaCarregamento> Livres(int municipio = 0, const QString &uf = QString(), int empresa = Empresa1)
    {
        TFiltroNotasCar f;
        f.empresa = empresa;
        f.membros = false;
        f.livres = true;
        f.municipio = municipio;
        f.uf = uf;
        return ListarNotasCarregamento(f);
    }
    // Asks for members and free invoices together, the list an edit starts from; the members of
    // carcod come back already marked.
    static QList<TNotaCarregamento> ListaEdicao(int carcod)
    {
        TFiltroNotasCar f;
        f.empresa = Empresa1;
        f.carcod = carcod;
        f.membros = true;
        f.livres = true;
        return ListarNotasCarregamento(f);
    }
    // The list is taken by value, so marking leaves the caller's rows as they were. Marks are only
    // added, never cleared: with an empty marcar the marks already in the rows stand, which the
    // edit test relies on.
    static TDadosCarregamentoNotas Dados(QList<TNotaCarregamento> notas, const QList<int> &marcar, int carcod = 0)
    {
        for (TNotaCarregamento &n : notas)
            if (marcar.contains(n.nfnum)) n.marcada = true;
        TDadosCarregamentoNotas d;
        d.carcod = carcod;
        d.empresa = Empresa1;
        d.usuario = Usuario;
        d.veiculo = Veiculo;
        d.transportadora = Transportadora;
        d.motorista = Motorista;
        // A fixed moment instead of the clock, so the loading's history can be compared as text.
        d.dataCarregamento = QDateTime(QDate(2026, 12, 10), QTime(8, 30));
        d.notas = notas;
        return d;
    }
    // Folds an invoice's history into one text, a row as status:text:open, oldest first and joined
    // by a bar. The last part is true while nfsdhf is null, so "FT:...:false|FT:...:true" is a
    // closed row followed by the open one. Without rows string_agg gives null, which compares as
    // an empty text.
    static QString Historico(int nfnum)
    {
        return ValorTexto(SelecionarValor(QStringLiteral("select string_agg(nfsnfsta || ':' || nfsobs || ':' || (nfsdhf is null), '|' order by nfscod)"
                                                         " from nfs where nfsnfnum = :0 and nfsnfempparcod = :1"),
                                          QVariantList{nfnum, Empresa1}));
    }
};

TEST_F(CarregamentoNotasTest, ListaDeNotasLivres)
{
    Nota(1, ClienteA, 101);
    Nota(2, ClienteB, 102);
    Nota(3, ClienteA, 103, Empresa2);                       // another company
    Nota(4, ClienteA, 104, Empresa1, OperacaoAjuste);       // adjustment
    Nota(5, ClienteA, 105);
    ExecutarComando(QStringLiteral("update pv set pvca = 'BL' where pvcod = 105"));   // counter order
    // Created before invoice 6, which needs the loading's code.
    const int car = InserirCarregamento(Empresa1, QStringLiteral("FT"));
    Nota(6, ClienteB, 106, Empresa1, OperacaoVenda, car);  // in a loading
    Nota(7, ClienteB, 107);
    ExecutarComando(QStringLiteral("update nf set nfsta = 'EX' where nfnum = 7"));     // excluded
    Nota(8, ClienteB, 108);
    ExecutarComando(QStringLiteral("update nf set nfcarcod = 0 where nfnum = 8"));     // loading 0 counts as free

    // Invoices 3 to 7 each fail for one reason of their own, so a wrong number in this list points
    // at the condition that let it in.
    EXPECT_EQ(Numeros(Livres()), (QList<int>{1, 2, 8}));
    // Client A's invoice answers to MunicipioA and GO, client B's two to SP. MunicipioA with SP
    // finds nothing, so both filters must hold at once; "sp" finds {2, 8}, so case does not
    // matter; the text with quotes matches no state because it is compared as a plain value.
    const struct {
        int municipio;
        QString uf;
        QList<int> esperadas;
    } casos[] = {
        {MunicipioA, QString(), {1}},
        {MunicipioA, QStringLiteral("GO"), {1}},
        {MunicipioA, QStringLiteral("SP"), {}},
        {0, QStringLiteral("sp"), {2, 8}},
        {0, QStringLiteral("' or ''='"), {}},
    };
    for (const auto &c : casos) EXPECT_EQ(Numeros(Livres(c.municipio, c.uf)), c.esperadas) << c.municipio << " " << c.uf.toStdString();
    const QList<TNotaCarregamento> livres = Livres(MunicipioA);
    // An ASSERT, since first() below must not be called on an empty list.
    ASSERT_EQ(livres.size(), 1);
    EXPECT_EQ(livres.first().end, QStringLiteral("RUA A CENTRO"));
    EXPECT_EQ(livres.first().mundes.trimmed(), QStringLiteral("CIDADE A"));
    EXPECT_EQ(livres.first().nfvc, Decimal(100));
    EXPECT_FALSE(livres.first().marcada);
}

TEST_F(CarregamentoNotasTest, NovoCarregamentoComTresNotas)
{
    // Odd invoices go to client A and even ones to client B, on orders 101 to 104, so the loading
    // of 1, 2 and 3 mixes clients.
    for (int n = 1; n <= 4; ++n) Nota(n, n % 2 ? ClienteA : ClienteB, 100 + n);
    // A status other than FT on one invoice lets the test tell a kept status from one that the
    // save writes.
    ExecutarComando(QStringLiteral("update nf set nfsta = 'IM' where nfnum = 2"));

    // nothing marked: refused, nothing written
    try {
        // The rows come unmarked from Livres and the empty list adds no mark, so gravar has to
        // throw; if it returns, the next statement records the failure.
        TGravacaoCarregamentoNotas().gravar(Dados(Livres(), {}));
        ADD_FAILURE() << "saved without a marked invoice";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), kMensagemMarqueNota);
    }
    // The whole table can be counted because this test has made no loading yet.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car")), 0);

    QList<TNotaCarregamento> livres = Livres();
    // Row 0 is invoice 1, as the list is sorted by number. The 3 set here must arrive in that
    // invoice's nf_car_ordenacao, which is read further down.
    livres[0].ordem = 3;
    const auto r = TGravacaoCarregamentoNotas().gravar(Dados(livres, {1, 2, 3}));
    // Number 1 also shows that the refused attempt used up no number; the last save of this test
    // then gets 2.
    EXPECT_EQ(r.carnum, 1);
    EXPECT_EQ(r.inseridas, 3);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car where carcod = :0 and carempparcod = :1 and carsta = 'FT' and carveicod = :2"
                                    " and carparcod = :3 and carmotparcod = :4"),
                     QVariantList{r.carcod, Empresa1, Veiculo, Transportadora, Motorista}),
              1);
    // A new loading leaves two history rows, MT then FT, both still open and both dated with the
    // loading date given in Dados, not with the time of the save.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(carscarsta || ':' || carsobs || ':' || to_char(carsdhi, 'YYYY-MM-DD HH24:MI')"
                                                        " || ':' || (carsdhf is null), '|' order by carscod) from cars where carscarcod = :0"),
                                         r.carcod)),
              QStringLiteral("MT:Carregamento Montado.:2026-12-10 08:30:true|FT:Carregamento faturado.:2026-12-10 08:30:true"));
    for (int n : {1, 2, 3}) {
        // Values bind to placeholders by occurrence, not by number: :1 stands twice in the text,
        // so r.carcod is passed twice, and seven values serve the placeholders :0 to :5. Adding a
        // condition means adding its value at the same position.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfnum = :0 and nfpvcarcod = :1 and nfcarcod = :1 and nftranspcod = :2"
                                        " and nfveicod = :3 and nfmotcod = :4 and nfmotparcod = :5 and nf_trocacar = 'S'"),
                         QVariantList{n, r.carcod, r.carcod, Transportadora, Veiculo, Motorista, Motorista}),
                  1)
            << n;
        // The order behind the invoice has to follow it into the loading; order 100 + n belongs to
        // invoice n.
        EXPECT_EQ(CarregamentoPedido(100 + n), r.carcod);
    }
    EXPECT_EQ(Contar(QStringLiteral("select nf_car_ordenacao from nf where nfnum = 1")), 3);
    // the status kept, one open history row naming the loading
    const QString texto = kTextoNotaInserida + QString::number(r.carcod);
    EXPECT_EQ(Historico(1), QStringLiteral("FT:") + texto + QStringLiteral(":true"));
    EXPECT_EQ(Historico(2), QStringLiteral("IM:") + texto + QStringLiteral(":true"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfnum = 2"))), QStringLiteral("IM"));
    // the fourth stays free
    EXPECT_EQ(Contar(QStringLiteral("select coalesce(nfpvcarcod, 0) from nf where nfnum = 4")), 0);
    EXPECT_EQ(Historico(4), QString());
    EXPECT_EQ(CarregamentoPedido(104), 0);
    // Invoice 4 was listed but unmarked in the save above, and it can still be loaded afterwards.
    EXPECT_EQ(TGravacaoCarregamentoNotas().gravar(Dados(Livres(), {4})).carnum, 2);
}

TEST_F(CarregamentoNotasTest, EdicaoRetiraNotaETrocaMotorista)
{
    for (int n = 1; n <= 4; ++n) Nota(n, ClienteA, 100 + n);
    const auto r = TGravacaoCarregamentoNotas().gravar(Dados(Livres(), {1, 2, 3}));
    // A second party to take over as driver; the conflict clause accepts one that is already
    // there.
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (35041, 'OUTRO MOTORISTA') on conflict do nothing"));

    // members marked first, the free one beside them
    QList<TNotaCarregamento> lista = ListaEdicao(r.carcod);
    // An ASSERT, because the lines below index rows 0 to 3 and take row 1 for invoice 2.
    ASSERT_EQ(Numeros(lista), (QList<int>{1, 2, 3, 4}));
    EXPECT_TRUE(lista[0].marcada && lista[1].marcada && lista[2].marcada && !lista[3].marcada);
    lista[1].marcada = false;   // invoice 2 leaves
    // With nothing to mark, Dados keeps the marks of the list: 1 and 3 on, 2 and 4 off. The
    // loading's code turns the save into an edit.
    TDadosCarregamentoNotas d = Dados(lista, {}, r.carcod);
    d.motorista = 35041;
    const auto e = TGravacaoCarregamentoNotas().gravar(d);
    // Counts are changes against what was stored: of the members 1, 2 and 3 only 2 lost its mark,
    // and 1 and 3 were inside before, so nothing counts as inserted. Invoice 4, never a member, is
    // in neither count.
    EXPECT_EQ(e.retiradas, 1);
    EXPECT_EQ(e.inseridas, 0);
    // Leaving a loading sets the invoice's loading, carrier, vehicle, driver and position to null,
    // not to 0, but nf_trocacar stays 'S'. That flag is what still tells it from invoice 4, which
    // was never loaded and has null there.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfnum = 2 and nfpvcarcod is null and nfcarcod is null and nftranspcod is null"
                                    " and nfveicod is null and nfmotcod is null and nf_car_ordenacao is null and nf_trocacar = 'S'")),
              1);
    EXPECT_EQ(CarregamentoPedido(102), 0);
    const QString codigo = QString::number(r.carcod);
    // The removal closes the row written on entry and opens its own, so a single row stays open.
    EXPECT_EQ(Historico(2), QStringLiteral("FT:") + kTextoNotaInserida + codigo + QStringLiteral(":false|FT:") + kTextoNotaRetirada + codigo +
                                QStringLiteral(":true"));
    // the kept ones: the new driver, no new history row; the free one untouched
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfnum in (1, 3) and nfmotcod = 35041 and nfpvcarcod = :0"), r.carcod), 2);
    // One row for each of the two, both from the first save; a change of driver alone adds none.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfs where nfsnfnum in (1, 3)")), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfnum = 4 and nfpvcarcod is null and nf_trocacar is null")), 1);
    // The two rows are the MT and FT ones written when the loading was created.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cars where carscarcod = :0"), r.carcod), 2) << "no loading history on edits";
    // The loading itself takes the new driver too, not only its invoices.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select carmotparcod from car where carcod = :0"), r.carcod)), QStringLiteral("35041"));
}

TEST_F(CarregamentoNotasTest, OutrasNotasMudamDeCarregamento)
{
    Nota(1, ClienteA, 101);
    Nota(2, ClienteB, 102);
    const auto primeiro = TGravacaoCarregamentoNotas().gravar(Dados(Livres(), {1}));
    TFiltroBuscaNotasCar f;
    f.empresa = Empresa1;
    f.qualquerData = true;
    // The filter holds the code as text, as it would be typed.
    f.carregamento = QString::number(primeiro.carcod);
    QList<TNotaCarregamento> outras = BuscarNotasCarregamento(f);
    ASSERT_EQ(Numeros(outras), QList<int>{1});
    // The origin sets rows found by this search apart from those of the loading lists.
    EXPECT_EQ(outras.first().origem, TOrigemNotaCar::Outras);
    EXPECT_EQ(outras.first().end, QString()) << "no billing address stored";
    // typed wildcards find themselves only
    f.carregamento = QStringLiteral("%");
    EXPECT_TRUE(BuscarNotasCarregamento(f).isEmpty());
    // The filters add up, so the "%" has to go before searching by number, or it would still find
    // nothing.
    f.carregamento.clear();
    f.numero = QStringLiteral("2");
    // Invoice 2 is in no loading, so this search covers free invoices as well as loaded ones.
    EXPECT_EQ(Numeros(BuscarNotasCarregamento(f)), QList<int>{2});

    // Invoice 1 was already in the first loading when this row was read, and the save moves it. In
    // CorridaEntreDuasEstacoes the row was read while free and the invoice was taken since, and
    // there the save is refused.
    const auto segundo = TGravacaoCarregamentoNotas().gravar(Dados(outras, {1}));
    EXPECT_EQ(CarregamentoNota(ValorInteiro(SelecionarValor(QStringLiteral("select nfcod from nf where nfnum = 1")))), segundo.carcod);
    EXPECT_EQ(CarregamentoPedido(101), segundo.carcod);
}

TEST_F(CarregamentoNotasTest, CorridaEntreDuasEstacoes)
{
    Nota(1, ClienteA, 101);
    Nota(2, ClienteA, 102);
    // Read before station B saves, so this list still shows invoice 1 as free when A uses it.
    const QList<TNotaCarregamento> listadaPorA = Livres();
    // B saves invoice 1 first: A's save (1 and 2) is refused whole
    auto estacaoB = BancoTeste::novaConexao(QStringLiteral("estacao_nf_b"));
    const auto b = TGravacaoCarregamentoNotas(estacaoB.get()).gravar(Dados(Livres(), {1}));
    try {
        TGravacaoCarregamentoNotas().gravar(Dados(listadaPorA, {1, 2}));
        ADD_FAILURE() << "invoice 1 entered two loadings";
    } catch (const ErroNotasIndisponiveis &e) {
        // The exception names just the invoice that was taken; 2 was still free, yet it is not
        // saved alone, as the counts below show.
        EXPECT_EQ(e.notas(), QList<int>{1});
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car")), 1) << "nothing of A written";
    EXPECT_EQ(Contar(QStringLiteral("select coalesce(nfpvcarcod, 0) from nf where nfnum = 1")), b.carcod);
    EXPECT_EQ(Contar(QStringLiteral("select coalesce(nfpvcarcod, 0) from nf where nfnum = 2")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfs where nfsnfnum = 2")), 0);

    // the same instant: exactly one station gets invoice 2
    constexpr int estacoes = 3;
    // Each thread opens its connection first and then waits here, so the saves start together
    // instead of being spread out by the time connecting takes.
    std::barrier largada(estacoes);
    std::atomic<int> gravados{0}, recusados{0}, outros{0};
    // Listed once before the threads start, so all of them hold the same view in which invoice 2
    // is free. Dados works on a copy, so they can share the list.
    const QList<TNotaCarregamento> livre = Livres();
    std::vector<std::thread> threads;
    // The index is captured by value since it changes while the threads run; the rest is captured
    // by reference and has to live until the joins.
    for (int i = 0; i < estacoes; ++i)
        threads.emplace_back([&, i] {
            try {
                auto conexao = BancoTeste::novaConexao(QStringLiteral("corrida_nf_%1").arg(i));
                largada.arrive_and_wait();
                TGravacaoCarregamentoNotas(conexao.get()).gravar(Dados(livre, {2}));
                // Reached only when gravar returned, so it counts completed saves.
                ++gravados;
            } catch (const ErroNotasIndisponiveis &) {
                ++recusados;
            } catch (...) {
                // An exception that leaves a thread function ends the whole process; here it
                // becomes a count that must stay 0.
                ++outros;
            }
        });
    // The counters are final only after every join.
    for (auto &t : threads) t.join();
    EXPECT_EQ(gravados.load(), 1);
    EXPECT_EQ(recusados.load(), estacoes - 1);
    EXPECT_EQ(outros.load(), 0);
    // One loading from station B's save above and one from the winner of the race.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car")), 2) << "the refused saves left no loading behind";
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfs where nfsnfnum = 2")), 1);
}

// The invoice map lists a product without the older catalogue (as the product register saves
// it) with its own description and its packaging's.
TEST_F(CarregamentoNotasTest, MapaDasNotasComProdutoDoCadastro)
{
    // If product 1 exists already, it gets this description and loses its prosegcod, so the test
    // starts from the same product either way.
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes) values (1, 'ARROZ DO CADASTRO') on conflict (procod) do update"
                                   " set prodes = excluded.prodes, prosegcod = null"));
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estend) values (35001, 1, 'A-01') on conflict do nothing"));
    ExecutarComando(QStringLiteral("update opnf set opnfsta = 'GC' where opnfcod = :0"), OperacaoVenda);
    Nota(1, ClienteA, 101);
    Nota(2, ClienteA, 102);
    const int uve = ValorInteiro(SelecionarValor(QStringLiteral("insert into uve (uveprocod, uvedes) values (1, 'FARDO 30X1') returning uvecod")));
    // There is no where clause: the items of both invoices take the new packaging.
    ExecutarComando(QStringLiteral("update nfi set nfiuvecod = :0"), uve);
    const auto r = TGravacaoCarregamentoNotas().gravar(Dados(Livres(), {1, 2}));
    const auto q = AbrirConsulta(SQLMapaNotasCarregamento(), QVariantList{Empresa1, r.carcod});
    ASSERT_FALSE(q->vazia());
    EXPECT_EQ(q->texto(QStringLiteral("prodes")).trimmed(), QStringLiteral("ARROZ DO CADASTRO"));
    EXPECT_EQ(q->texto(QStringLiteral("embalagem")).trimmed(), QStringLiteral("FARDO 30X1"));
    EXPECT_EQ(q->decimal(QStringLiteral("qtde")), Decimal(4));
}

TEST_F(CarregamentoNotasTest, BuscaDoCarregamento)
{
    Nota(1, ClienteA, 101);
    const auto r = TGravacaoCarregamentoNotas().gravar(Dados(Livres(), {1}));
    // This loading has a history row like one the search accepts, so only its company keeps it
    // out.
    const int outraEmpresa = InserirCarregamento(Empresa2, QStringLiteral("FT"));
    ExecutarComando(QStringLiteral("insert into cars (carscarcod, carscarempparcod, carscarsta, carsdhi) values (:0, :1, 'FT', localtimestamp)"),
                    QVariantList{outraEmpresa, Empresa2});
    // Runs the search anew at each call, with a pattern that fits everything, so a change between
    // two calls comes from the data or the setting alone. Its inner r is the list of codes, not
    // the saved loading.
    const auto achados = [] {
        QList<int> r;
        const auto q = AbrirConsulta(SQLBuscaCarregamentoNotas(), QVariantList{QStringLiteral("%"), Empresa1});
        for (q->primeiro(); !q->eof(); q->proximo()) r << q->inteiro(QStringLiteral("carcod"));
        return r;
    };
    EXPECT_EQ(achados(), QList<int>{r.carcod});
    // ever mapped: found only when mapped loadings may be excluded
    ExecutarComando(QStringLiteral("insert into cars (carscarcod, carscarempparcod, carscarsta, carsdhi) values (:0, :1, 'MP', localtimestamp)"),
                    QVariantList{r.carcod, Empresa1});
    EXPECT_TRUE(achados().isEmpty());
    Configurar(Empresa1, QStringLiteral("confexccarmap = 'S'"));
    // Nothing but the company's setting changed since the empty result.
    EXPECT_EQ(achados(), QList<int>{r.carcod});
    // The exclusion is set on the loading itself, without a history row, and hides it even with
    // the setting on.
    ExecutarComando(QStringLiteral("update car set carsta = 'EX' where carcod = :0"), r.carcod);
    EXPECT_TRUE(achados().isEmpty());
}

} // namespace
