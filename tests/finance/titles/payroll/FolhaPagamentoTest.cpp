#include "FolhaTeste.h"

#include "finance/titles/payables/FormCPagBusca.h"
#include "finance/titles/payroll/MesesFolha.h"
#include "finance/titles/payroll/ServicoGerarFolha.h"
#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <atomic>
#include <thread>

namespace folha_teste {
namespace {

class FolhaPagamentoTest : public BaseFolha {
protected:
    static QString Mensagem(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return {};
    }
    static QString Status(int folha) { return ValorTexto(SelecionarValor(QStringLiteral("select folhasta from folha where folhacod = :0"), folha)); }
    static int Titulos(const QString &condicao = QStringLiteral("true"))
    {
        return Contar(QStringLiteral("select count(*) from cpr where cprtipo = 'CPO' and ") + condicao);
    }
};

TEST_F(FolhaPagamentoTest, MesesDaFolha)
{
    EXPECT_EQ(MesCalendarioFolha(13), 11);
    EXPECT_EQ(MesCalendarioFolha(14), 12);
    EXPECT_EQ(MesCalendarioFolha(5), 5);
    EXPECT_EQ(VencimentoFolha(2024, 1), QDate(2024, 2, 7));
    // December looks at January of the next year; the first day is never counted
    EXPECT_EQ(VencimentoFolha(2024, 12), QDate(2025, 1, 7));
    EXPECT_EQ(VencimentoFolha(2024, MesCalendarioFolha(13)), QDate(2024, 12, 5));
    ExecutarComando(QStringLiteral("insert into feriadosmv (fermv_des, fermv_data) values ('FERIADO TESTE', '2024-02-05')"));
    EXPECT_EQ(VencimentoFolha(2024, 1), QDate(2024, 2, 8));
    EXPECT_EQ(DescricaoFolha(13, 2024), QStringLiteral("13º Novembro de 2024"));
    const auto periodo = PeriodoAdiantamentosFolha(2024, 14);
    EXPECT_EQ(periodo.inicio, QDateTime(QDate(2024, 12, 1), QTime(0, 0)));
    EXPECT_EQ(periodo.fim, QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)));
    int ano = 0, mes = 0;
    ASSERT_TRUE(LerMesDisponivel(QStringLiteral("2024 - 13"), ano, mes));
    EXPECT_EQ(ano, 2024);
    EXPECT_EQ(mes, 13);
}

TEST_F(FolhaPagamentoTest, UmaFolhaPorMesEAno)
{
    const int ano = ValorInteiro(SelecionarValor(QStringLiteral("select cast(extract(year from current_date) as integer)")));
    const TCabecalhoFolha primeira = NovaFolha(TTipoFolha::Completa, 3, ano);
    EXPECT_EQ(Mensagem([&] { NovaFolha(TTipoFolha::Simples, 3, ano); }), MensagemFolhaDuplicada);
    // the available months leave out the one taken
    const QString disponivel = QStringLiteral("select count(*) from vw_folhasdisponiveis where ano = :0 and mescod = :1");
    EXPECT_EQ(Contar(disponivel, QVariantList{ano, 3}), 0);
    EXPECT_EQ(Contar(disponivel, QVariantList{ano, 14}), 1);
    EXPECT_EQ(Contar(disponivel, QVariantList{ano + 1, 3}), 1);
    // deleting an open payroll removes its lines
    ASSERT_GT(Contar(QStringLiteral("select count(*) from folhai")), 0);
    TFolhaPagamento(TTipoFolha::Completa).Excluir(primeira.codigo);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from folhai")), 0);
    EXPECT_EQ(Contar(disponivel, QVariantList{ano, 3}), 1);
}

TEST_F(FolhaPagamentoTest, ListaFuncionariosDaEmpresaComAdiantamentosDoMes)
{
    Padroes(Ana, "1000");
    ExecutarComando(QStringLiteral("update fun set fungerarfolha = 'N' where funparcod = :0"), Carla);
    Adiantamento(9001, Ana, "100", QDate(2024, 11, 10));
    Adiantamento(9002, Ana, "50", QDate(2024, 11, 30));
    Adiantamento(9003, Ana, "70", QDate(2024, 12, 1));                          // other month
    Adiantamento(9004, Ana, "30", QDate(2024, 11, 5), QStringLiteral("BA"));    // settled
    Adiantamento(9005, Ana, "20", QDate(2024, 11, 5), QStringLiteral("LA"), OutraEmpresa);
    const TFolhaPagamento folha(TTipoFolha::Completa);
    const auto linhas = folha.CarregarFuncionarios(13, 2024, 0);
    // Ana, Bruno and Davi (of the other company, the month's one payroll is every company's),
    // by company and name; Carla is not flagged
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0].nome, QStringLiteral("ANA"));
    // Ana's advance under the other company is not hers in this payroll
    EXPECT_EQ(linhas[0].adiantamentos, D("150"));
    EXPECT_EQ(linhas[0].completa.salario, D("1000"));
    EXPECT_EQ(linhas[1].nome, QStringLiteral("BRUNO"));
    EXPECT_EQ(linhas[2].nome, QStringLiteral("DAVI"));
    EXPECT_EQ(linhas[2].empresa, OutraEmpresa);
    // the simple payroll does not look at the flag
    EXPECT_EQ(TFolhaPagamento(TTipoFolha::Simples).CarregarFuncionarios(13, 2024, 0).size(), 5);

    // a saved payroll lists its own lines with the saved values, whatever the register says now
    TCabecalhoFolha c;
    c.descricao = QStringLiteral("FOLHA");
    c.mes = 13;
    c.ano = 2024;
    c.vencimento = QDate(2024, 12, 5);
    auto editadas = linhas;
    editadas[0].completa.horaExtra = D("200");
    editadas[0].marcada = true;
    folha.Gravar(c, editadas);
    Padroes(Ana, "3000");
    const auto salvas = folha.CarregarFuncionarios(13, 2024, c.codigo);
    ASSERT_EQ(salvas.size(), 3);
    EXPECT_TRUE(salvas[0].marcada);
    EXPECT_FALSE(salvas[1].marcada);
    EXPECT_EQ(salvas[0].completa.salario, D("1000"));
    EXPECT_EQ(salvas[0].completa.horaExtra, D("200"));
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select folhaisalarioliq from folhai where folhaifunparcod = :0"), Ana)),
              D("1000") + D("200") - D("96") - D("150"));
}

TEST_F(FolhaPagamentoTest, GeracaoCompleta)
{
    Padroes(Ana, "1000");
    Padroes(Bruno, "2000");
    ExecutarComando(QStringLiteral("update fun set fungerarfolha = 'N' where funparcod in (:0, :1)"), {Carla, Davi});
    Adiantamento(9001, Ana, "100", QDate(2024, 3, 10));
    Adiantamento(9002, Ana, "100", QDate(2024, 4, 10));
    TFolhaPagamento folha(TTipoFolha::Completa);
    TCabecalhoFolha c;
    c.descricao = QStringLiteral("MARCO DE 2024");
    c.mes = 3;
    c.ano = 2024;
    c.vencimento = QDate(2024, 4, 4);
    auto linhas = folha.CarregarFuncionarios(3, 2024, 0);
    ASSERT_EQ(linhas.size(), 2);
    for (auto &l : linhas) l.marcada = true;
    linhas[0].completa.percINSSEmpregador = D("20");
    linhas[0].completa.valeTransporteEmpregador = D("45.50");
    folha.Gravar(c, linhas);

    QStringList log;
    TServicoGerarFolhaPagamentoCompleta servico(c.codigo);
    servico.Registrar = [&](const QString &t, int) { log << t; };
    servico.Gerar();
    EXPECT_EQ(Status(c.codigo), QStringLiteral("G"));
    EXPECT_EQ(log.first(), QStringLiteral("Validando Folha de Pagamento"));
    EXPECT_EQ(log.last(), QStringLiteral("Folha de Pagamento gerada com sucesso"));
    // Ana: net 820 (1000 - 80 - 100 advance), INSS 80, employer INSS 200, VT 45,50, FGTS 80;
    // Bruno: net 1840, INSS 160, FGTS 160
    const auto q = AbrirConsulta(QStringLiteral("select cprparcod, cpr_conta_id, cprvt from cpr where cprtipo = 'CPO' order by cprparcod, cpr_conta_id"));
    QStringList titulos;
    for (q->primeiro(); !q->eof(); q->proximo())
        titulos << QStringLiteral("%1/%2/%3").arg(q->valor(0).toInt()).arg(q->valor(1).toInt()).arg(ValorDecimal(q->valor(2)).paraTexto(2));
    EXPECT_EQ(titulos, QStringList({"4711/4791/820.00", "4711/4792/80.00", "4711/4793/200.00", "4711/4794/45.50", "4711/4797/80.00",
                                    "4712/4791/1840.00", "4712/4792/160.00", "4712/4797/160.00"}));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg join cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod"
                                    " where cprtipo = 'CPO' and cprpgsta = 'E' and cprpgv = cprvt and cprpgtccod = :0 and cprpgdvenc = '2024-04-04'"),
                     TcFolha),
              8);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc join cde on cdedoccod = doccod join cpr on cprcod = cdecprpgcprcod"
                                    " and cprempparcod = cdecprpgcprempparcod join docs on docsdoccod = doccod"
                                    " where doctipo = 'CPO' and docsta = 'LA' and docv = cprvt and docdevparcod = cprparcod and cprfolhacod = :0"),
                     c.codigo),
              8);
    // the month's advance is linked, the next month's is not
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprtipo = 'CRV' and cprfolhacod = :0"), c.codigo), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprcod = 9001 and cprfolhacod = :0"), c.codigo), 1);
    // generated: no second run
    EXPECT_EQ(Mensagem([&] { servico.Gerar(); }), MensagemFolhaNaoAberta);
    EXPECT_EQ(Titulos(), 8);
}

TEST_F(FolhaPagamentoTest, GeracaoComAutorizacaoFicaPendente)
{
    Padroes(Ana, "1000");
    ExecutarComando(QStringLiteral("update conf set confusaautorizacaocpag = 'S' where confempparcod = :0"), Empresa);
    ExecutarComando(QStringLiteral("update fun set fungerarfolha = 'N' where funparcod <> :0"), Ana);
    const TCabecalhoFolha c = NovaFolha(TTipoFolha::Completa, 5, 2024);
    TServicoGerarFolhaPagamentoCompleta(c.codigo).Gerar();
    EXPECT_EQ(Titulos(QStringLiteral("cprsta = 'P'")), 3);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where cprpgsta = 'P'")), 3);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cde")), 0);
}

TEST_F(FolhaPagamentoTest, RecusasAntesDeGravarQualquerCoisa)
{
    Padroes(Ana, "1000");
    Padroes(Bruno, "1000");
    Padroes(Carla, "1000");
    // Bruno's advances eat his whole salary
    Adiantamento(9001, Bruno, "920", QDate(2024, 6, 3));
    const TCabecalhoFolha c = NovaFolha(TTipoFolha::Completa, 6, 2024);
    TServicoGerarFolhaPagamentoCompleta servico(c.codigo);
    EXPECT_EQ(Mensagem([&] { servico.Gerar(); }), QStringLiteral("\"BRUNO\":O Salário Líquido deve ser maior que zero."));
    ExecutarComando(QStringLiteral("update confconta set cfcfolhainssfuncionariocontacod = null"));
    EXPECT_EQ(Mensagem([&] { servico.Gerar(); }), QStringLiteral("É necessário configurar a conta INSS do Funcionário"));
    EXPECT_EQ(Status(c.codigo), QStringLiteral("A"));
    EXPECT_EQ(Titulos(), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprfolhacod is not null")), 0);

    ExecutarComando(QStringLiteral("update folhai set folhaivalida = 'N'"));
    EXPECT_EQ(Mensagem([&] { servico.Gerar(); }), QStringLiteral("Marque pelo menos um Funcionário para geração desta folha"));
}

TEST_F(FolhaPagamentoTest, FalhaNoQuintoFuncionarioNaoDeixaNada)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) select g, 'FUNC ' || g from generate_series(4731, 4735) g"));
    ExecutarComando(QStringLiteral("insert into fun (funparcod, funempparcod, funcentrocustocod, fungerarfolha, funfolhavlsalario, funfolhapercinss)"
                                   " select g, 4701, 4780, 'S', 1000, 8 from generate_series(4731, 4735) g"));
    ExecutarComando(QStringLiteral("update fun set fungerarfolha = 'N' where funparcod between 4711 and 4714"));
    Adiantamento(9001, 4731, "10", QDate(2024, 7, 3));
    const TCabecalhoFolha c = NovaFolha(TTipoFolha::Completa, 7, 2024);
    ExecutarComando(QStringLiteral("create function zv_teste_falha_folha() returns trigger language plpgsql as $$ begin"
                                   " if new.cprparcod = 4735 then raise exception 'falha forçada'; end if; return new; end $$"));
    ExecutarComando(QStringLiteral("create trigger zv_teste_falha_folha before insert on cpr for each row execute function zv_teste_falha_folha()"));
    EXPECT_ANY_THROW(TServicoGerarFolhaPagamentoCompleta(c.codigo).Gerar());
    EXPECT_EQ(Status(c.codigo), QStringLiteral("A"));
    EXPECT_EQ(Titulos(), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doctipo = 'CPO'")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprfolhacod is not null")), 0);
}

TEST_F(FolhaPagamentoTest, FolhaSimples)
{
    ExecutarComando(QStringLiteral("update fun set funfolhasalario = 1500, funfolhaadicional = 300, funfolhaajudacusto = 200, funfolhadesconto = 100"
                                   " where funparcod = :0"),
                    Ana);
    Adiantamento(9001, Ana, "400", QDate(2024, 8, 20));
    TFolhaPagamento folha(TTipoFolha::Simples);
    TCabecalhoFolha c;
    c.descricao = QStringLiteral("AGOSTO DE 2024");
    c.mes = 8;
    c.ano = 2024;
    c.vencimento = VencimentoFolha(2024, 8);
    auto linhas = folha.CarregarFuncionarios(8, 2024, 0);
    ASSERT_EQ(linhas.size(), 5);
    ASSERT_EQ(linhas[0].funcionario, Ana);
    linhas[0].marcada = true;
    // no charge type, no save
    EXPECT_EQ(Mensagem([&] { folha.Gravar(c, linhas); }), QStringLiteral("É obrigatório o preenchimento do campo \"Tipo de Cobrança\""));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from folha")), 0);
    c.cobranca = TcFolha;
    folha.Gravar(c, linhas);
    EXPECT_EQ(c.conta, ContaSalario);
    // an edit not saved is not generated
    linhas[0].salario = D("9999");
    TServicoGerarFolhaPagamento(c.codigo).Gerar();
    EXPECT_EQ(Titulos(), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr join cprpg on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod"
                                    " join cde on cdecprpgcprcod = cprcod and cdecprpgcprempparcod = cprempparcod join doc on doccod = cdedoccod"
                                    " where cprtipo = 'CPO' and cprvt = 1500 and cprparcod = :0 and cpr_conta_id = :1 and cprpgtccod = :2"
                                    " and doctccod = :3 and docsta = 'LA'"),
                     QVariantList{Ana, ContaSalario, TcFolha, TcFolha}),
              1);
    EXPECT_EQ(Status(c.codigo), QStringLiteral("G"));
    EXPECT_EQ(Mensagem([&] { folha.Gravar(c, linhas); }), MensagemFolhaNaoAberta);

    // the payables search lists the payroll's title with no document number (it has none)
    TFormCPagBusca busca;
    busca.CheckQData->setChecked(true);
    busca.EditDev->setText(QString::number(Ana));
    QTest::mouseClick(busca.bbSelecionar, Qt::LeftButton);
    ASSERT_EQ(busca.DBGridB->rowCount(), 1);
    EXPECT_EQ(busca.DBGridB->horizontalHeaderItem(2)->text(), QStringLiteral("Num.Doc"));
    EXPECT_EQ(busca.DBGridB->item(0, 2)->text(), QString());
    EXPECT_EQ(busca.DBGridB->item(0, 6)->text(), QStringLiteral("1.500,00"));
}

TEST_F(FolhaPagamentoTest, DecimoTerceiroLigaAdiantamentosDeNovembro)
{
    Padroes(Ana, "1000");
    ExecutarComando(QStringLiteral("update fun set fungerarfolha = 'N' where funparcod <> :0"), Ana);
    Adiantamento(9001, Ana, "100", QDate(2024, 11, 15));
    Adiantamento(9002, Ana, "100", QDate(2024, 12, 15));
    const TCabecalhoFolha c = NovaFolha(TTipoFolha::Completa, 13, 2024);
    TServicoGerarFolhaPagamentoCompleta(c.codigo).Gerar();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprcod = 9001 and cprfolhacod = :0"), c.codigo), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprcod = 9002 and cprfolhacod is null")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprtipo = 'CPO' and cprvt = 820")), 1);
}

TEST_F(FolhaPagamentoTest, DuasEstacoesGeramAMesmaFolha)
{
    Padroes(Ana, "1000");
    ExecutarComando(QStringLiteral("update fun set fungerarfolha = 'N' where funparcod <> :0"), Ana);
    const TCabecalhoFolha c = NovaFolha(TTipoFolha::Completa, 9, 2024);
    auto b = BancoTeste::novaConexao(QStringLiteral("estacao_b"));
    b->iniciarTransacao();
    TServicoGerarFolhaPagamentoCompleta(c.codigo, b.get()).Gerar();

    std::atomic<int> pidA{0};
    QString recusaA;
    std::thread a([&] {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_a"));
        TConsulta pid(QStringLiteral("select pg_backend_pid()"), conexao.get());
        pid.abrir();
        pidA = pid.valor(0).toInt();
        try {
            TServicoGerarFolhaPagamentoCompleta(c.codigo, conexao.get()).Gerar();
        } catch (const Excecao &e) {
            recusaA = e.mensagem();
        }
    });
    const bool bloqueado = BancoTeste::aguardarBloqueio(pidA);
    b->confirmarTransacao();
    a.join();
    ASSERT_TRUE(bloqueado) << "A never met B's lock";
    EXPECT_EQ(recusaA, MensagemFolhaNaoAberta);
    EXPECT_EQ(Titulos(), 3);
    EXPECT_EQ(Status(c.codigo), QStringLiteral("G"));
}

TEST_F(FolhaPagamentoTest, DuasEstacoesCriamOMesmoMes)
{
    auto b = BancoTeste::novaConexao(QStringLiteral("estacao_b"));
    b->iniciarTransacao();
    NovaFolha(TTipoFolha::Completa, 10, 2024, b.get());

    std::atomic<int> pidA{0};
    QString recusaA;
    std::thread a([&] {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_a"));
        TConsulta pid(QStringLiteral("select pg_backend_pid()"), conexao.get());
        pid.abrir();
        pidA = pid.valor(0).toInt();
        try {
            NovaFolha(TTipoFolha::Completa, 10, 2024, conexao.get());
        } catch (const Excecao &e) {
            recusaA = e.mensagem();
        }
    });
    const bool bloqueado = BancoTeste::aguardarBloqueio(pidA);
    b->confirmarTransacao();
    a.join();
    ASSERT_TRUE(bloqueado) << "A never met B's row";
    EXPECT_EQ(recusaA, MensagemFolhaDuplicada);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from folha")), 1);
}

// Two companies, each with one flagged employee: January's one payroll lists both, each with
// its own company, and generation writes every payable, instalment, document and advance link
// under the logged company, whichever company the employee is registered in; advances are the
// logged company's; party 100 is never listed. Both payroll kinds, logged in either company.
TEST_F(FolhaPagamentoTest, FolhaDoMesComFuncionariosDeDuasEmpresas)
{
    const struct {
        TTipoFolha tipo;
        int logada, titulosPorFuncionario;
    } casos[] = {{TTipoFolha::Completa, Empresa, 3}, {TTipoFolha::Simples, Empresa, 1}, {TTipoFolha::Simples, OutraEmpresa, 1}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.logada);
        for (const char *tabela : {"folhai", "folha", "cde", "docs", "doc", "cprpg", "cpr"})
            ExecutarComando(QStringLiteral("delete from ") + QLatin1String(tabela));
        ExecutarComando(QStringLiteral("update fun set fungerarfolha = 'N', funfolhasalario = null where funparcod not in (:0, :1)"), {Ana, Davi});
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (100, 'SISTEMA') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into fun (funparcod, funempparcod, funcentrocustocod, fungerarfolha, funfolhavlsalario)"
                                       " values (100, 4702, 4780, 'S', 1000) on conflict (funparcod) do update set fungerarfolha = 'S'"));
        Padroes(Ana, "1000");
        Padroes(Davi, "2000");
        // an advance of each under the logged company, and one of Davi under the other
        const int outra = caso.logada == Empresa ? OutraEmpresa : Empresa;
        Adiantamento(9101, Ana, "100", QDate(2025, 1, 10), QStringLiteral("LA"), caso.logada);
        Adiantamento(9102, Davi, "300", QDate(2025, 1, 12), QStringLiteral("LA"), caso.logada);
        Adiantamento(9103, Davi, "50", QDate(2025, 1, 12), QStringLiteral("LA"), outra);
        EmpresaAtual = caso.logada;
        const TFolhaPagamento folha(caso.tipo);
        auto linhas = folha.CarregarFuncionarios(1, 2025, 0);
        if (caso.tipo == TTipoFolha::Simples) {
            // the simple payroll lists every active employee: keep Ana and Davi
            QList<TLinhaFolha> duas;
            for (const auto &l : linhas)
                if (l.funcionario == Ana || l.funcionario == Davi) duas << l;
            linhas = duas;
        }
        ASSERT_EQ(linhas.size(), 2);
        const struct {
            int funcionario, cadastro;
            const char *adiantamento;
        } esperadas[] = {{Ana, Empresa, "100"}, {Davi, OutraEmpresa, "300"}};
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(linhas[i].funcionario, esperadas[i].funcionario);
            EXPECT_EQ(linhas[i].empresa, esperadas[i].cadastro);
            EXPECT_EQ(linhas[i].adiantamentos, D(esperadas[i].adiantamento));
        }
        TCabecalhoFolha c;
        c.mes = 1;
        c.ano = 2025;
        c.descricao = QStringLiteral("FOLHA");
        c.cobranca = TcFolha;
        c.vencimento = QDate(2025, 2, 7);
        for (auto &l : linhas) l.marcada = true;
        folha.Gravar(c, linhas);
        if (caso.tipo == TTipoFolha::Completa) TServicoGerarFolhaPagamentoCompleta(c.codigo).Gerar();
        else TServicoGerarFolhaPagamento(c.codigo).Gerar();
        EmpresaAtual = Empresa;
        for (const auto &e : esperadas) {
            SCOPED_TRACE(e.funcionario);
            EXPECT_EQ(Titulos(QStringLiteral("cprparcod = %1 and cprempparcod = %2").arg(e.funcionario).arg(caso.logada)), caso.titulosPorFuncionario);
            EXPECT_EQ(Titulos(QStringLiteral("cprparcod = %1 and cprempparcod <> %2").arg(e.funcionario).arg(caso.logada)), 0);
            EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg join cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod"
                                            " where cprtipo = 'CPO' and cprparcod = :0 and cprpgcprempparcod = :1"),
                             QVariantList{e.funcionario, caso.logada}),
                      caso.titulosPorFuncionario);
            EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doctipo = 'CPO' and docdevparcod = :0 and docempparcod = :1"),
                             QVariantList{e.funcionario, caso.logada}),
                      caso.titulosPorFuncionario);
            EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doctipo = 'CPO' and docdevparcod = :0 and docempparcod <> :1"),
                             QVariantList{e.funcionario, caso.logada}),
                      0);
        }
        // the logged company's advances are linked, the other company's is not
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprcod in (9101, 9102) and cprfolhacod = :0"), c.codigo), 2);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprcod = 9103 and cprfolhacod is not null")), 0);
        EXPECT_EQ(Titulos(QStringLiteral("cprparcod = 100")), 0);
        EXPECT_EQ(Status(c.codigo), QStringLiteral("G"));
    }
}

} // namespace
} // namespace folha_teste
