// The producer invoice's posting and cancellation on the database: numbering inside the
// posting, stock by the operation's class, the payable title, refusals and atomicity.
#include "NotaProdutorTeste.h"

#include "framework/db/ControleTransacao.h"
#include "framework/db/Consulta.h"

#include <atomic>
#include <thread>

namespace {

class NotaProdutorTest : public NotaProdutorTeste {};

QString numeroSerie(const TNotaProdutor &n) { return QString::number(n.numero) + u';' + n.serie; }

TEST_F(NotaProdutorTest, PostagemGCNumeraMovimentaBloqueiaEGeraTitulo)
{
    const int seqAntes = Contar(QStringLiteral("select elseq from el where elempparcod = 2750"));
    const Decimal qtde = Est("estqtde"), cont = Est("estqtdecont"), bloq = Est("estqtdebloq");
    TServicoNotaProdutor s;
    TNotaProdutor n = Nota(OpGC);
    s.GravarItem(n, Item(ProdA, 3, Decimal(360)));
    s.GravarParcela(n, {1, 2750, Decimal(200), QDate::currentDate().addDays(60)}, QDate::currentDate());
    s.GravarParcela(n, {2, 2750, Decimal(160), QDate::currentDate().addDays(30)}, QDate::currentDate());
    // numbered by due date
    EXPECT_EQ(n.parcelas[0].valor, Decimal(160));
    s.Postar(n);
    EXPECT_EQ(numeroSerie(n), QString::number(seqAntes + 1) + QStringLiteral(";P"));
    const int nfcod = Contar(QStringLiteral("select nfcod from nf where nfempparcod = 2750 and nfnum = :0 and nfserie = 'P'"), n.numero);
    ASSERT_GT(nfcod, 0);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfsta || nf_p_form || nfdevpar from nf where nfcod = :0"), nfcod)),
              QStringLiteral("NAS2751"));
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select nfvl from nf where nfcod = :0"), nfcod)), Decimal(360));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvdoccod = :0 and estmvesp = 'GC' and estmvqtde * estmvuvemult = 36"), nfcod), 1);
    EXPECT_EQ(Est("estqtde"), qtde + Decimal(36));
    EXPECT_EQ(Est("estqtdecont"), cont + Decimal(36));
    EXPECT_EQ(Est("estqtdebloq"), bloq + Decimal(36));
    EXPECT_EQ(Est("estqtdeultentr"), Decimal(36));
    EXPECT_EQ(SelecionarValor(QStringLiteral("select estdtultentr from est where estempparcod = 2750 and estprocod = 27501")).toDate(),
              QDate::currentDate());
    const int cpr = Contar(QStringLiteral("select cprcod from cpr where cprempparcod = 2750 and cprdocnum = :0 and cprtipo = 'CPF'"), n.numero);
    ASSERT_GT(cpr, 0);
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select cprvt from cpr where cprcod = :0 and cprempparcod = 2750"), cpr)), Decimal(360));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(cprpgcod || cprpgsta, ',' order by cprpgcod) from cprpg "
                                                        "where cprpgcprcod = :0 and cprpgcprempparcod = 2750"),
                                         cpr)),
              QStringLiteral("1E,2E"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(doc_notafiscal || docsta, ',' order by doc_notafiscal) from doc "
                                                        "join cde on cdedoccod = doccod where cdecprpgcprcod = :0 and cdecprpgcprempparcod = 2750"),
                                         cpr)),
              QString::number(n.numero) + QStringLiteral("-1LA,") + QString::number(n.numero) + QStringLiteral("-2LA"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from docs join cde on cdedoccod = docsdoccod where cdecprpgcprcod = :0 and docsdocsta = 'LA'"), cpr), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfpg where nfpgnfempparcod = 2750 and nfpgnfnum = :0"), n.numero), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfs where nfsnfempparcod = 2750 and nfsnfnum = :0 and nfsnfsta = 'NA' "
                                    "and nfsobs = 'Entrada da Nota fiscal'"),
                     n.numero),
              1);
    // read back whole
    const TNotaProdutor lida = TServicoNotaProdutor::Ler(Empresa, Forn, n.numero, n.serie);
    ASSERT_EQ(lida.itens.size(), 1);
    EXPECT_EQ(lida.itens[0].qtde, Decimal(3));
    EXPECT_EQ(lida.parcelas.size(), 2);
}

TEST_F(NotaProdutorTest, ClasseDaOperacaoDecideAsColunasDoEstoque)
{
    struct Caso {
        int operacao;
        int qtde, cont, bloq;
        bool titulo;
    };
    for (const Caso &c : {Caso{OpC, 0, 36, 0, true}, Caso{OpG, 36, 0, 36, false}}) {
        SCOPED_TRACE(c.operacao);
        const Decimal qtde = Est("estqtde", ProdB), cont = Est("estqtdecont", ProdB), bloq = Est("estqtdebloq", ProdB);
        ExecutarComando(QStringLiteral("update est set estdtultentr = null, estqtdeultentr = 5 where estempparcod = 2750 and estprocod = 27502"));
        TServicoNotaProdutor s;
        TNotaProdutor n = Nota(c.operacao);
        s.GravarItem(n, Item(ProdB, 3, Decimal(90)));
        s.GravarParcela(n, {1, 2750, Decimal(90), QDate::currentDate()}, QDate::currentDate());
        s.Postar(n);
        EXPECT_EQ(Est("estqtde", ProdB), qtde + Decimal(c.qtde));
        EXPECT_EQ(Est("estqtdecont", ProdB), cont + Decimal(c.cont));
        EXPECT_EQ(Est("estqtdebloq", ProdB), bloq + Decimal(c.bloq));
        // the last entry moves with the managerial stock only
        EXPECT_EQ(Est("estqtdeultentr", ProdB), c.operacao == OpC ? Decimal(5) : Decimal(36));
        // an operation that makes no titles keeps no instalments
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprempparcod = 2750 and cprdocnum = :0"), n.numero), c.titulo ? 1 : 0);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfpg where nfpgnfempparcod = 2750 and nfpgnfnum = :0"), n.numero), c.titulo ? 1 : 0);
    }
}

TEST_F(NotaProdutorTest, RecusasDoItemDaParcelaEDaGravacao)
{
    TServicoNotaProdutor s;
    struct Caso {
        std::function<void(TItemNotaProdutor &)> mudar;
        QString mensagem, campo;
    };
    const Caso casos[] = {
        {[](TItemNotaProdutor &i) { i.produto = 0; }, QStringLiteral("Informe o produto deste item."), QStringLiteral("produto")},
        {[](TItemNotaProdutor &i) { i.qtde = Decimal(); }, QStringLiteral("A quantidade do item deve ser maior que zero!"), QStringLiteral("qtde")},
        {[](TItemNotaProdutor &i) { i.qtde = Decimal::deTexto(u"0.4"); }, QStringLiteral("A quantidade do item deve ser maior que zero!"),
         QStringLiteral("qtde")},
        {[](TItemNotaProdutor &i) { i.mult = Decimal(); }, QStringLiteral("O multiplicador do item deve ser maior que zero!"), QStringLiteral("mult")},
        {[](TItemNotaProdutor &i) { i.total = Decimal(); }, QStringLiteral("O valor total do item deve ser maior que zero!"), QStringLiteral("total")},
        {[](TItemNotaProdutor &i) { i.bcICMS = Decimal(10); }, QString(), QStringLiteral("bcicms")},
        {[](TItemNotaProdutor &i) { i.cfop = 0; }, QStringLiteral("Informe o CFOP!"), QStringLiteral("cfop")},
        {[](TItemNotaProdutor &i) { i.cst.clear(); }, QStringLiteral("Informe o código da situação tributária!"), QStringLiteral("cst")},
    };
    QStringList perguntas;
    s.confirmar = [&perguntas](const QString &t) {
        perguntas << t;
        return false;
    };
    for (const Caso &c : casos) {
        TItemNotaProdutor i = Item(ProdA, 1, Decimal(30));
        c.mudar(i);
        try {
            s.ValidarItem(i);
            ADD_FAILURE() << c.campo.toStdString();
        } catch (const ErroNotaProdutor &e) {
            EXPECT_EQ(e.mensagem(), c.mensagem);
            EXPECT_EQ(e.Campo, c.campo);
        }
    }
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_TRUE(perguntas[0].startsWith(QStringLiteral("O somatório da base de cálculo, valor isento e valor outros não coincide")));
    // answered Yes the item goes; 2,5 becomes a whole 3 (a half away from zero)
    s.confirmar = [](const QString &) { return true; };
    TItemNotaProdutor i = Item(ProdA, 1, Decimal(30));
    i.bcICMS = Decimal(10);
    i.qtde = Decimal::deTexto(u"2.5");
    s.ValidarItem(i);
    EXPECT_EQ(i.qtde, Decimal(3));
    // instalments
    s.confirmar = [](const QString &) { return false; };
    const QDate hoje = QDate::currentDate();
    const std::pair<TParcelaNotaProdutor, QString> parcelas[] = {
        {{0, 2750, Decimal(1), hoje}, QStringLiteral("Informe o Código da Parcela.")},
        {{1, 0, Decimal(1), hoje}, QStringLiteral("Informe o Tipo de Cobrança.")},
        {{1, 2750, Decimal(), hoje}, QStringLiteral("O valor deve ser maior que zero.")},
        {{1, 2750, Decimal(1), hoje.addDays(-1)}, QString()},
    };
    for (const auto &[p, m] : parcelas) {
        try {
            s.ValidarParcela(p, hoje);
            ADD_FAILURE() << m.toStdString();
        } catch (const ErroNotaProdutor &e) {
            EXPECT_EQ(e.mensagem(), m);
        }
    }
    // the save's checks, nothing written
    const int notas = Contar(QStringLiteral("select count(*) from nf where nfempparcod = 2750"));
    TNotaProdutor semItem = Nota(OpGC);
    TNotaProdutor semOperacao = Nota(0);
    semOperacao.itens << Item(ProdA, 1, Decimal(30));
    TNotaProdutor datas = Nota(OpGC);
    datas.itens << Item(ProdA, 1, Decimal(30));
    datas.saida = datas.emissao.addDays(-1);
    const std::pair<TNotaProdutor *, QString> gravacoes[] = {
        {&semOperacao, QStringLiteral("Informe a operação da nota fiscal.")},
        {&semItem, QStringLiteral("Informe os itens da nota fiscal.")},
        {&datas, QStringLiteral("Data de emissão não pode ser posterior à data de saída.")},
    };
    for (const auto &[n, m] : gravacoes) {
        try {
            s.Postar(*n);
            ADD_FAILURE() << m.toStdString();
        } catch (const ErroNotaProdutor &e) {
            EXPECT_EQ(e.mensagem(), m);
        }
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfempparcod = 2750")), notas);
}

TEST_F(NotaProdutorTest, FalhaNoSegundoItemNaoDeixaNadaNemGastaNumero)
{
    const int seq = Contar(QStringLiteral("select elseq from el where elempparcod = 2750"));
    const int notas = Contar(QStringLiteral("select count(*) from nf where nfempparcod = 2750"));
    const int movimentos = Contar(QStringLiteral("select count(*) from estmv where estmvempparcod = 2750"));
    const Decimal qtde = Est("estqtde");
    // the second item's movement is refused by the server
    TServicoNotaProdutor s;
    TNotaProdutor n = Nota(OpGC);
    s.GravarItem(n, Item(ProdA, 1, Decimal(30)));
    TItemNotaProdutor ruim = Item(ProdB, 1, Decimal(30));
    ruim.qtde = Decimal(-1);
    n.itens << ruim;
    EXPECT_THROW(s.Postar(n), std::exception);
    EXPECT_EQ(Contar(QStringLiteral("select elseq from el where elempparcod = 2750")), seq);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfempparcod = 2750")), notas);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvempparcod = 2750")), movimentos);
    EXPECT_EQ(Est("estqtde"), qtde);
    EXPECT_EQ(n.numero, 0);
    EXPECT_EQ(n.itens.size(), 2);
}

TEST_F(NotaProdutorTest, CancelamentoEstornaUmaVezERecusaBaixadaEAtualizada)
{
    TServicoNotaProdutor s;
    TNotaProdutor n = Nota(OpGC);
    s.GravarItem(n, Item(ProdA, 3, Decimal(360)));
    s.GravarParcela(n, {1, 2750, Decimal(360), QDate::currentDate()}, QDate::currentDate());
    const Decimal qtde = Est("estqtde"), bloq = Est("estqtdebloq");
    s.Postar(n);
    s.Cancelar(Empresa, Forn, n.numero, n.serie);
    EXPECT_EQ(Est("estqtde"), qtde);
    EXPECT_EQ(Est("estqtdebloq"), bloq);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfempparcod = 2750 and nfnum = :0"), n.numero)), QStringLiteral("EX"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfs where nfsnfempparcod = 2750 and nfsnfnum = :0 and nfsnfsta = 'EX' "
                                    "and nfsobs = 'Nota Fiscal Cancelada '"),
                     n.numero),
              1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc join cde on cdedoccod = doccod join cpr on cprcod = cdecprpgcprcod "
                                    "and cprempparcod = cdecprpgcprempparcod where cprempparcod = 2750 and cprdocnum = :0 and docsta = 'EX'"),
                     n.numero),
              1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from docs join cde on cdedoccod = docsdoccod join cpr on cprcod = cdecprpgcprcod "
                                    "and cprempparcod = cdecprpgcprempparcod where cprempparcod = 2750 and cprdocnum = :0 and docsdocsta = 'EX'"),
                     n.numero),
              1);
    // a second cancellation is refused and reverses nothing
    try {
        s.Cancelar(Empresa, Forn, n.numero, n.serie);
        ADD_FAILURE();
    } catch (const ErroNotaProdutor &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Esta Nota Fiscal já foi excluída!"));
    }
    EXPECT_EQ(Est("estqtde"), qtde);

    // a settled document: refused, naming it
    TNotaProdutor paga = Nota(OpGC);
    s.GravarItem(paga, Item(ProdA, 1, Decimal(30)));
    s.GravarParcela(paga, {1, 2750, Decimal(30), QDate::currentDate()}, QDate::currentDate());
    s.Postar(paga);
    const int doc = Contar(QStringLiteral("select doccod from doc join cde on cdedoccod = doccod join cpr on cprcod = cdecprpgcprcod "
                                          "and cprempparcod = cdecprpgcprempparcod where cprempparcod = 2750 and cprdocnum = :0"),
                           paga.numero);
    ExecutarComando(QStringLiteral("update doc set docsta = 'PG' where doccod = :0"), doc);
    try {
        s.Cancelar(Empresa, Forn, paga.numero, paga.serie);
        ADD_FAILURE();
    } catch (const ErroNotaProdutor &e) {
        EXPECT_TRUE(e.mensagem().contains(QString::number(doc))) << e.mensagem().toStdString();
    }
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfempparcod = 2750 and nfnum = :0"), paga.numero)),
              QStringLiteral("NA"));

    // updated by goods entry: only the functions 1 and 16, and the blocked quantity stays
    TNotaProdutor atualizada = Nota(OpG);
    s.GravarItem(atualizada, Item(ProdA, 1, Decimal(30)));
    s.Postar(atualizada);
    ExecutarComando(QStringLiteral("update nf set nfsta = 'SA' where nfempparcod = 2750 and nfnum = :0"), atualizada.numero);
    EXPECT_THROW(s.Cancelar(Empresa, Forn, atualizada.numero, atualizada.serie), ErroNotaProdutor);
    ExecutarComando(QStringLiteral("update fun set funfunccod = 16 where funparcod = 2752"));
    const Decimal bloqueado = Est("estqtdebloq"), estoque = Est("estqtde");
    s.Cancelar(Empresa, Forn, atualizada.numero, atualizada.serie);
    ExecutarComando(QStringLiteral("update fun set funfunccod = 3 where funparcod = 2752"));
    EXPECT_EQ(Est("estqtdebloq"), bloqueado);
    EXPECT_EQ(Est("estqtde"), estoque - Decimal(12));
}

TEST_F(NotaProdutorTest, DuasEstacoesCancelandoEstornamUmaVez)
{
    TServicoNotaProdutor s;
    TNotaProdutor n = Nota(OpG);
    s.GravarItem(n, Item(ProdA, 2, Decimal(60)));
    s.Postar(n);
    const Decimal qtde = Est("estqtde");
    // the other station cancels it first and holds its transaction open
    auto outra = BancoTeste::novaConexao(QStringLiteral("estacao2750"));
    TConsulta inicio(QStringLiteral("begin"), outra.get());
    inicio.executar();
    TConsulta trava(QStringLiteral("update nf set nfsta = 'EX' where nfempparcod = 2750 and nfnum = ") + QString::number(n.numero), outra.get());
    trava.executar();
    TConsulta pid(QStringLiteral("select pg_backend_pid()"));
    pid.abrir();
    std::atomic<int> meuPid{pid.valor(0).toInt()};
    std::thread confirma([&] {
        BancoTeste::aguardarBloqueio(meuPid);
        TConsulta fim(QStringLiteral("commit"), outra.get());
        fim.executar();
    });
    try {
        s.Cancelar(Empresa, Forn, n.numero, n.serie);
        ADD_FAILURE() << "reversed twice";
    } catch (const ErroNotaProdutor &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Esta Nota Fiscal já foi excluída!"));
    }
    confirma.join();
    EXPECT_EQ(Est("estqtde"), qtde);
}

TEST_F(NotaProdutorTest, CustoRealDaEntradaERestauradoNoCancelamento)
{
    ExecutarComando(QStringLiteral("update est set estcre = 7, estcustoant = 6 where estempparcod = 2750 and estprocod = 27502"));
    ExecutarComando(QStringLiteral("update nf set nfsta = 'EX' where nfempparcod = 2750 and nfcod in (select nfinfcod from nfi where nfipprocod = 27502)"));
    TServicoNotaProdutor s;
    TNotaProdutor n = Nota(OpVenda);
    TItemNotaProdutor i = Item(ProdB, 2, Decimal(48));
    i.aliqICMS = Decimal();
    s.GravarItem(n, i);
    s.Postar(n);
    // 48 for 24 units: 2 a unit
    EXPECT_EQ(Est("estcre", ProdB), Decimal(2));
    EXPECT_EQ(Est("estcustoant", ProdB), Decimal(7));
    // the only entry of the product: its own item stands in for the missing rows
    s.Cancelar(Empresa, Forn, n.numero, n.serie);
    EXPECT_EQ(Est("estcre", ProdB), Decimal(2));
    EXPECT_EQ(Est("estcustoant", ProdB), Decimal(2));
}

} // namespace
