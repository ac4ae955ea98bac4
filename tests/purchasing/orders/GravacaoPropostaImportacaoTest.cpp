// The save and exclusion of an import proposal without its window: code from the sequence,
// the save-time adjustments, the expense codes, the refusals that write nothing, a failure in
// the middle that leaves nothing, the unit costs after the commit and two stations at once.
#include "purchasing/orders/importacao/GravacaoPropostaImportacao.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"
#include "ValoresPedidoCompra.h"

#include <atomic>
#include <thread>

namespace {

class GravacaoPropostaImportacaoTest : public TesteComBanco {
protected:
    static constexpr int Empresa = 9300, Estrangeiro = 9310, Nacional = 9311, Comprador = 9320, Motor = 93001,
                         Bomba = 93002;

    void SetUp() override
    {
        TesteComBanco::SetUp();
        for (const char *sql : {
                 "insert into par (parcod, pardes, parpaiscod) values (9300, 'EMPRESA IMPORTA', 1058), "
                 "(9310, 'SHANGHAI PARTS', 160), (9311, 'FORNECEDOR NACIONAL', 1058), (9320, 'COMPRADOR', 1058) "
                 "on conflict do nothing",
                 "insert into forn (forparcod) values (9310), (9311) on conflict do nothing",
                 "insert into emp (empparcod, empaprovcredpiscofins) values (9300, 'S') on conflict do nothing",
                 "insert into pro (procod, prodes) values (93001, 'MOTOR 1CV'), (93002, 'BOMBA DAGUA') on conflict do nothing",
                 "insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvepesobruto) values "
                 "(930011, 93001, 'CAIXA 1', 'CX', 1, 12), (930021, 93002, 'CAIXA 2', 'CX', 2, 0) on conflict do nothing",
                 "insert into est (estempparcod, estprocod, estaprovcredicms, estaprovcredipi) values "
                 "(9300, 93001, 'S', 'N') on conflict do nothing",
                 "insert into pitop (pitopcod, pitopdes, pitoptipo) values (9301, 'DESPACHANTE', 'OUTROS'), "
                 "(9302, 'TAXA DESTINO', 'TAXA_DEST_BR') on conflict do nothing"})
            ExecutarComando(QString::fromUtf8(sql));
        EmpresaAtual = Empresa;
        ParceiroUsuarioLogado = Comprador;
    }
    void TearDown() override
    {
        EmpresaAtual = 0;
        ParceiroUsuarioLogado = 0;
    }

    static TItemPropostaImportacao Item(int produto, const char *qtde, const char *valor, const char *frete)
    {
        TItemPropostaImportacao i;
        i.produto = produto;
        i.embalagem = produto == Motor ? 930011 : 930021;
        i.quantidade = D(qtde);
        i.valor = D(valor);
        i.frete = D(frete);
        i.valores[QStringLiteral("piiimpvlii")] = QVariant::fromValue(D("140"));
        i.valores[QStringLiteral("piialiqicms")] = QVariant::fromValue(D("18"));
        i.valores[QStringLiteral("piibcicms")] = QVariant::fromValue(D("1533.54"));
        i.valores[QStringLiteral("piivlicms")] = QVariant::fromValue(D("276.04"));
        return i;
    }
    static TPropostaImportacao Proposta()
    {
        TPropostaImportacao p;
        p.fornecedor = Estrangeiro;
        p.fornecedorEstrangeiro = FornecedorEstrangeiroProposta(Estrangeiro);
        p.cambioFOB = D("5");
        p.cambioFrete = D("5.2");
        p.ptax = D("2");
        p.frete = D("1.125");
        p.outrasDespesas = D("10.005");
        p.valorProdutos = D("1500");
        p.numero = QStringLiteral("COT-7");
        p.observacao = QStringLiteral("EMBARQUE EM MARCO");
        p.itens = {Item(Motor, "10", "1000", "0"), Item(Bomba, "4", "500", "80")};
        p.despesas = {{0, 9301, D("5"), D("100.10")}, {0, 9302, D("5"), D("50.20")}};
        return p;
    }
    static QString Texto(const QString &sql, const QVariant &args = QVariant()) { return ValorTexto(SelecionarValor(sql, args)); }
};

TEST_F(GravacaoPropostaImportacaoTest, GravaCabecalhoItensDespesasECustos)
{
    TPropostaImportacao p = Proposta();
    EXPECT_TRUE(p.fornecedorEstrangeiro);
    EXPECT_EQ(GravarPropostaImportacao(p, this), QString());
    EXPECT_EQ(p.codigo, Contar(QStringLiteral("select last_value from pi_picod_seq")));
    EXPECT_EQ(Texto(QStringLiteral("select concat_ws(';', pista, pidolarptax::numeric(15,2), pinum, piobs, picadusuparcod, "
                                   "picadhorario is not null, pitipofrete, pivl, piempparcod) from pi where picod = :0"),
                    p.codigo),
              QStringLiteral("AA;5.10;COT-7;EMBARQUE EM MARCO;9320;t;C;3067.08;9300"));
    // freight: 0 takes 1,125 × 10 = 11,25; other expenses: RoundTo(150,30 + 10,005) = 160,30 (half to even)
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(concat_ws(':', piiseq, piiprocod, piivlfrete, piivloutrasdesp, "
                                   "piivlunit::numeric(15,2), piiuveun, piiaprovcredicms, piiaprovcredpiscofins, "
                                   "piitaxaorigem, piicustocompra is not null, piicustoreal > piicustocompra, "
                                   "piivlseguro > 0), ' ' order by piiseq) from pii where piipicod = :0"),
                    p.codigo),
              QStringLiteral("1:93001:11.25:160.30:100.00:CX:S:S:0.00:t:t:t 2:93002:80.00:160.30:125.00:CX:S:0.00:t:t:t"));
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(piodcod || ':' || piodtopcod || ':' || piodvc, ' ' order by piodcod) "
                                   "from piod where piodpicod = :0"),
                    p.codigo),
              QStringLiteral("1:9301:100.10 2:9302:50.20"));

    // new expenses follow the highest stored code, even when lower ones were removed
    p.despesas << TDespesaPropostaImportacao{0, 9301, D("5"), D("1")};
    EXPECT_EQ(GravarPropostaImportacao(p, this), QString());
    p.despesas = {p.despesas.at(2), {0, 9301, D("5"), D("2")}, {0, 9302, D("5"), D("3")}};
    EXPECT_EQ(GravarPropostaImportacao(p, this), QString());
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(piodcod::text, ' ' order by piodcod) from piod where piodpicod = :0"),
                    p.codigo),
              QStringLiteral("3 4 5"));

    const TPropostaImportacao lida = LerPropostaImportacao(p.codigo, Empresa);
    EXPECT_EQ(lida.versao, p.versao);
    ASSERT_EQ(lida.itens.size(), 2);
    EXPECT_EQ(lida.itens.at(0).frete, D("11.25"));
    EXPECT_EQ(lida.despesas.size(), 3);
}

// A proposal read back brings what the save worked out (the list and its totals show it) and
// the columns no window sets, which the next save writes back as they were.
TEST_F(GravacaoPropostaImportacaoTest, ReabertaTrazCalculadosELevados)
{
    TPropostaImportacao p = Proposta();
    p.taxaOrigem = D("30");
    ASSERT_EQ(GravarPropostaImportacao(p, this), QString());
    ExecutarComando(QStringLiteral("update pii set piivlicmsst = 7.25, piialiqicmsst = 12, piivlfreteconhecfrete = 3 "
                                   "where piipicod = :0 and piiprocod = :1"),
                    {p.codigo, Motor});
    TPropostaImportacao lida = LerPropostaImportacao(p.codigo, Empresa);
    ASSERT_EQ(lida.itens.size(), 2);
    const TItemPropostaImportacao &motor = lida.itens.at(0);
    // origin share RoundTo(1000 / 1500 × 30) = 20; other expenses 160,30; unit value 100
    EXPECT_EQ(ValorDecimal(motor.valores.value(QStringLiteral("piitaxaorigem"))), D("20"));
    EXPECT_EQ(ValorDecimal(motor.valores.value(QStringLiteral("piivloutrasdesp"))), D("160.30"));
    EXPECT_EQ(ValorDecimal(motor.valores.value(QStringLiteral("piivlunit"))), D("100"));
    EXPECT_GT(ValorDecimal(motor.valores.value(QStringLiteral("piivlseguro"))), Decimal());
    EXPECT_EQ(ValorDecimal(motor.valores.value(QStringLiteral("piivlicmsst"))), D("7.25"));
    lida.itens[1].valores[QStringLiteral("piivldespnrat")] = QVariant::fromValue(D("1"));
    ASSERT_EQ(GravarPropostaImportacao(lida, this), QString());
    EXPECT_EQ(Texto(QStringLiteral("select concat_ws(';', piivlicmsst, piialiqicmsst::numeric(9,2), piivlfreteconhecfrete, "
                                   "piibcicmsst, piitaxaorigem) from pii where piipicod = :0 and piiprocod = :1"),
                    QVariantList{p.codigo, Motor}),
              QStringLiteral("7.25;12.00;3.00;0.00;20.00"));
}

TEST_F(GravacaoPropostaImportacaoTest, RecusasNaoGravamNada)
{
    TPropostaImportacao semItens = Proposta(), semCambioFrete = Proposta(), despesaZero = Proposta(),
                        semCambioFOB = Proposta(), nacionalSemFrete = Proposta();
    semItens.itens.clear();
    semCambioFrete.cambioFrete = D("0");
    despesaZero.despesas[1].valor = D("0");
    semCambioFOB.cambioFOB = D("0");
    TPropostaImportacao repetido = Proposta();
    repetido.itens << repetido.itens.at(0);
    nacionalSemFrete.fornecedor = Nacional;
    nacionalSemFrete.fornecedorEstrangeiro = FornecedorEstrangeiroProposta(Nacional);
    nacionalSemFrete.cambioFrete = D("0");
    const struct {
        TPropostaImportacao *p;
        QString mensagem;
    } casos[] = {
        {&semItens, QStringLiteral("Informe os itens da proposta.")},
        {&semCambioFrete, QStringLiteral("Informe o Cambio Frete.")},
        {&despesaZero, QStringLiteral("O valor desta despesa deve ser maior que zero!")},
        {&semCambioFOB, QStringLiteral("Informe o Cambio FOB.")},
        {&repetido, QStringLiteral("O produto 93001 está repetido na proposta.")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        try {
            GravarPropostaImportacao(*c.p, this);
            ADD_FAILURE() << "gravou";
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), c.mensagem);
        }
        EXPECT_EQ(c.p->codigo, 0);
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pi where piempparcod = :0"), Empresa), 0);
    // a Brazilian supplier needs no freight exchange, and gets no insurance
    EXPECT_FALSE(nacionalSemFrete.fornecedorEstrangeiro);
    GravarPropostaImportacao(nacionalSemFrete, this);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pii where piipicod = :0 and piivlseguro = 0"), nacionalSemFrete.codigo), 2);
}

TEST_F(GravacaoPropostaImportacaoTest, FalhaNoMeioNaoDeixaNadaECustoFalhoNaoDesfaz)
{
    TPropostaImportacao p = Proposta();
    p.despesas[1].tipo = 9399; // no such kind: the second expense fails
    EXPECT_THROW(GravarPropostaImportacao(p, this), ErroBanco);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pi where piempparcod = :0"), Empresa), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pii where piipiempparcod = :0"), Empresa), 0);

    ExecutarComando(QStringLiteral("alter function f_calcular_custo_pii(integer) rename to f_calcular_custo_pii_fora"));
    TPropostaImportacao q = Proposta();
    const QString mensagem = GravarPropostaImportacao(q, this);
    ExecutarComando(QStringLiteral("alter function f_calcular_custo_pii_fora(integer) rename to f_calcular_custo_pii"));
    EXPECT_TRUE(mensagem.contains(QStringLiteral("f_calcular_custo_pii"))) << mensagem.toStdString();
    EXPECT_GT(q.codigo, 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pii where piipicod = :0 and piicustoreal is null"), q.codigo), 2);
}

TEST_F(GravacaoPropostaImportacaoTest, DuasEstacoesNaMesmaProposta)
{
    TPropostaImportacao p = Proposta();
    GravarPropostaImportacao(p, this);
    TPropostaImportacao primeira = LerPropostaImportacao(p.codigo, Empresa), segunda = primeira;
    primeira.observacao = QStringLiteral("PRIMEIRA");
    GravarPropostaImportacao(primeira, this);
    segunda.observacao = QStringLiteral("SEGUNDA");
    try {
        GravarPropostaImportacao(segunda, this);
        ADD_FAILURE() << "gravou";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Gravação Cancelada! A proposta %1 foi alterada por outro usuário depois de "
                                               "aberta nesta tela.").arg(p.codigo));
    }
    EXPECT_EQ(Texto(QStringLiteral("select piobs from pi where picod = :0"), p.codigo), QStringLiteral("PRIMEIRA"));

    // two exclusions: one "EX", the other refused; another company's is not this one's
    EXPECT_THROW(ExcluirPropostaImportacao(p.codigo, 9301, this), Excecao);
    ExcluirPropostaImportacao(p.codigo, Empresa, this);
    try {
        ExcluirPropostaImportacao(p.codigo, Empresa, this);
        ADD_FAILURE() << "excluiu duas vezes";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Exclusão Cancelada! Esta proposta não está mais disponível para exclusão."));
    }
    EXPECT_EQ(Texto(QStringLiteral("select pista from pi where picod = :0"), p.codigo), QStringLiteral("EX"));
    // an excluded proposal saved again is active
    TPropostaImportacao de_novo = LerPropostaImportacao(p.codigo, Empresa);
    GravarPropostaImportacao(de_novo, this);
    EXPECT_EQ(Texto(QStringLiteral("select pista from pi where picod = :0"), p.codigo), QStringLiteral("AA"));
}

// Station X saves the proposal and holds its lock; this station's save of the same reading
// waits for it, then is refused. Then X excludes it and this station's exclusion is refused.
TEST_F(GravacaoPropostaImportacaoTest, OutraEstacaoGravaEExcluiAoMesmoTempo)
{
    TPropostaImportacao p = Proposta();
    GravarPropostaImportacao(p, this);
    TPropostaImportacao lida = LerPropostaImportacao(p.codigo, Empresa);
    const int pidPrincipal = Contar(QStringLiteral("select pg_backend_pid()"));
    std::atomic<bool> travado{false}, bloqueou{false};
    std::thread x([&] {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_x"));
        conexao->iniciarTransacao();
        TConsulta q(QStringLiteral("update pi set piversao = piversao + 1, piobs = 'ESTACAO X' where picod = :0"), conexao.get());
        q.definirParametro(0, p.codigo);
        q.executar();
        travado = true;
        const std::atomic<int> pid{pidPrincipal};
        bloqueou = BancoTeste::aguardarBloqueio(pid);
        conexao->confirmarTransacao();
    });
    while (!travado) std::this_thread::yield();
    lida.observacao = QStringLiteral("ESTA ESTACAO");
    EXPECT_THROW(GravarPropostaImportacao(lida, this), Excecao);
    x.join();
    EXPECT_TRUE(bloqueou) << "the save never waited for the other station";
    EXPECT_EQ(Texto(QStringLiteral("select piobs from pi where picod = :0"), p.codigo), QStringLiteral("ESTACAO X"));

    auto outra = BancoTeste::novaConexao(QStringLiteral("estacao_y"));
    {
        TConsulta q(QStringLiteral("update pi set pista = 'EX' where picod = :0 and pista = 'AA'"), outra.get());
        q.definirParametro(0, p.codigo);
        q.executar();
        EXPECT_EQ(q.linhasAfetadas(), 1);
    }
    EXPECT_THROW(ExcluirPropostaImportacao(p.codigo, Empresa, this), Excecao);
}

TEST_F(GravacaoPropostaImportacaoTest, CustosDoServidor)
{
    TPropostaImportacao p = Proposta();
    p.itens = {Item(Motor, "10", "1000", "100")};
    p.itens[0].valores.clear();
    p.despesas.clear();
    p.outrasDespesas = D("0");
    p.taxaOrigem = D("0");
    GravarPropostaImportacao(p, this);
    // exchange 5,1; insurance (1000 + 100 + 110 + 121) × 0,0015 = 1,9965 (unrounded, foreign supplier);
    // purchase (1000 + 100) × 5,1 / 10 = 561; real (1100 + 1,9965) × 5,1 / 10; no ICMS rate: suggested = real
    EXPECT_EQ(Texto(QStringLiteral("select concat_ws(';', piivlseguro, piicustocompra, piicustoreal, piivlvensug) "
                                   "from pii where piipicod = :0"),
                    p.codigo),
              QStringLiteral("1.996500;561.000000;562.018215;562.018215"));
    // ICMS of 18 % not credited enters the real cost; the suggested price carries the sale's ICMS
    ExecutarComando(QStringLiteral("update pii set piialiqicms = 18, piivlicms = 10, piiaprovcredicms = 'N' where piipicod = :0"),
                    p.codigo);
    EXPECT_EQ(Contar(QStringLiteral("select f_calcular_custo_pii(:0)"), p.codigo), 1);
    // real (1110 + 1,9965) × 5,1 / 10 = 567,118215; suggested / 0,82 = 691,607579
    EXPECT_EQ(Texto(QStringLiteral("select concat_ws(';', piicustoreal, piivlvensug) from pii where piipicod = :0"), p.codigo),
              QStringLiteral("567.118215;691.607579"));
    EXPECT_EQ(Contar(QStringLiteral("select f_calcular_custo_pii(-1)")), 0);
}

} // namespace
