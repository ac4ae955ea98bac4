#include "ContasPagarTeste.h"

#include "framework/core/Excecao.h"

namespace documento_teste::contas_pagar {
namespace {

class TituloPagarTest : public BaseContasPagar {};

TEST_F(TituloPagarTest, AutorizacaoDecideSituacaoEDocumentos)
{
    UsarAutorizacao(true);
    // neither privilege: "Novo" is refused
    EXPECT_EQ(RecusaNovaContaPagar(LerAutorizacaoContaPagar(Empresa)), MensagemSemAutorizacaoContaPagar);

    // "lançar pendente" only: title and instalments "P", no document
    Conceder("PERMITIR_LANCAR_CONTAS_A_PAGAR_PENDENTE");
    const TAutorizacaoContaPagar lancador = LerAutorizacaoContaPagar(Empresa);
    EXPECT_TRUE(RecusaNovaContaPagar(lancador).isEmpty());
    ASSERT_EQ(SituacaoInicialContaPagar(lancador), QStringLiteral("P"));
    auto pendente = Titulo(8101);
    pendente.situacao = SituacaoInicialContaPagar(lancador);
    const int p = Salvar(pendente, lancador);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprempparcod = :0 and cprcod = :1 and cprsta = 'P' and cprtipo = 'CPO'"
                                    " and cprmodg = 'MA' and cprdevparcod = :2"), QVariantList{Empresa, p, Fornecedor}), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where cprpgcprempparcod = :0 and cprpgcprcod = :1 and cprpgsta = 'P'"),
                     QVariantList{Empresa, p}), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cde where cdecprpgcprcod = :0"), p), 0);
    // he may not save it authorised
    auto autorizada = Titulo(8102);
    autorizada.situacao = QStringLiteral("A");
    EXPECT_THROW(Salvar(autorizada, lancador), Excecao);

    // an authoriser saving "Aprovado": one "LA" document per instalment with history and link
    Conceder("PERMITIR_AUTORIZAR_CONTAS_A_PAGAR_PENDENTE");
    const TAutorizacaoContaPagar autorizador = LerAutorizacaoContaPagar(Empresa);
    const int a = Salvar(autorizada, autorizador);
    EXPECT_EQ(Documentos(a), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg join cde on cdecprpgcprempparcod = cprpgcprempparcod and cdecprpgcprcod = cprpgcprcod"
                                    " and cdecprpgcod = cprpgcod join doc on doccod = cdedoccod and docv = cprpgv and docdvenc = cprpgdvenc"
                                    " and doctipo = 'CPO' and docdevparcod = :0 and docfunparcod = :1 and docprovisionado = 'N'"
                                    " where cprpgcprempparcod = :2 and cprpgcprcod = :3 and cprpgsta = 'E'"),
                     QVariantList{Fornecedor, Funcionario, Empresa, a}),
              2);
    // the pending title changed and saved "Aprovado" gets its documents; an authorised one never goes back to "P"
    auto aprovada = CarregarTituloPagar(Empresa, p);
    aprovada.situacao = QStringLiteral("A");
    Salvar(aprovada, autorizador);
    EXPECT_EQ(Documentos(p), 2);
    aprovada = CarregarTituloPagar(Empresa, p);
    ExecutarComando(QStringLiteral("update doc set docsta = 'EX' where doccod in (select cdedoccod from cde where cdecprpgcprcod = :0)"), p);
    aprovada.situacao = QStringLiteral("P");
    try {
        Salvar(aprovada, autorizador);
        FAIL() << "an authorised title went back to pending";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), MensagemStatusAutorizada);
    }

    // authorisation off: "A" and documents on every save
    UsarAutorizacao(false);
    const TAutorizacaoContaPagar semUso = LerAutorizacaoContaPagar(Empresa);
    EXPECT_EQ(SituacaoInicialContaPagar(semUso), QStringLiteral("A"));
    auto livre = Titulo(8103, D("90.00"), 3);
    livre.situacao = SituacaoInicialContaPagar(semUso);
    EXPECT_EQ(Documentos(Salvar(livre, semUso)), 3);
}

TEST_F(TituloPagarTest, ConferenciasDoLancamento)
{
    // 100,00 split in 3
    const auto tres = GerarParcelasPagar(3, D("100.00"), hoje, 30, false, TcBoleto, hoje);
    ASSERT_EQ(tres.size(), 3);
    EXPECT_EQ(tres[0].valor, D("33.34"));
    EXPECT_EQ(tres[1].valor, D("33.33"));
    EXPECT_EQ(tres[2].valor, D("33.33"));

    Salvar(Titulo(8201));
    const int apagado = Salvar(Titulo(8202));
    ExecutarComando(QStringLiteral("update cprpg set cprpgsta = 'X' where cprpgcprempparcod = :0 and cprpgcprcod = :1"), QVariantList{Empresa, apagado});

    const QString gemeo = QStringLiteral("Já existe um lançamento com essas mesmas caracteristicas.");
    struct Caso {
        const char *nome;
        std::function<void(TTituloPagar &)> ajuste;
        QString recusa;     // the start of the refusal, "" none
        QString pergunta;   // the start of the one question, "" none
    };
    const Caso casos[] = {
        {"parcelas somam 99,99", [](TTituloPagar &t) { t.parcelas[1].valor = D("49.99"); },
         QStringLiteral("Valor total da conta não confere com o valor total das parcelas."), {}},
        {"parcelas 1 e 3", [](TTituloPagar &t) { t.parcelas[1].numero = 3; },
         QStringLiteral("As parcelas não estão lançadas em ordem."), {}},
        {"rateio por valor sem percentual", [](TTituloPagar &t) { t.rateio = {{CentroCusto, D("60"), {}, {}}, {CentroCusto, D("40"), {}, {}}}; }, {}, {}},
        {"rateio de 90%", [](TTituloPagar &t) { t.rateio = {{CentroCusto, D("60"), D("60"), {}}, {CentroCusto, D("40"), D("30"), {}}}; },
         QStringLiteral("O Rateio não está totalizando 100%"), {}},
        {"rateio abaixo do titulo", [](TTituloPagar &t) { t.rateio = {{CentroCusto, D("60"), {}, {}}}; },
         QStringLiteral("Valor total do rateio não confere com o valor total das parcelas."), {}},
        {"sem parcelas", [](TTituloPagar &t) { t.parcelas.clear(); }, QStringLiteral("Uma conta deve ter ao menos uma parcela."), {}},
        {"sem centro de custo", [](TTituloPagar &t) { t.centroCusto = 0; }, QStringLiteral("É obrigatório o preenchimento do campo \"Centro de Custo\""), {}},
        {"gemeo", [](TTituloPagar &t) { t.documento = 8201; }, {}, gemeo},
        {"gemeo com parcelas X", [](TTituloPagar &t) { t.documento = 8202; }, {}, {}},
        {"parceiro inexistente", [](TTituloPagar &t) { t.parceiro = 4299; }, QStringLiteral("Código \"Parceiro\" inexistente!"), {}},
        {"parceiro sem papel", [](TTituloPagar &t) { t.parceiro = 4231; }, QStringLiteral("Código \"Parceiro\" inexistente!"), {}},
        {"parceiro inativo", [](TTituloPagar &t) { t.parceiro = 4232; }, QStringLiteral("Código \"Parceiro\" inexistente!"), {}},
        {"funcionario", [](TTituloPagar &t) { t.parceiro = 4233; }, {}, {}},
        {"conta de credito", [](TTituloPagar &t) { t.conta = ContaReceita; }, QStringLiteral("Código \"Conta\" inexistente!"), {}},
        {"conta inexistente", [](TTituloPagar &t) { t.conta = 4299; }, QStringLiteral("Código \"Conta\" inexistente!"), {}},
        {"centro fora do ultimo nivel", [](TTituloPagar &t) { t.centroCusto = 4244; }, QStringLiteral("Código \"Centro de Custo\" inexistente!"), {}},
        {"rateio fora do ultimo nivel", [](TTituloPagar &t) { t.rateio = {{4244, D("100"), {}, {}}}; },
         QStringLiteral("Código \"Centro de Custo\" inexistente!"), {}},
        {"cobranca inexistente", [](TTituloPagar &t) { t.parcelas[0].cobranca = 4299; }, QStringLiteral("Código \"Tipo de Cobrança\" inexistente!"), {}},
    };
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parsit) values (4231, 'SEM PAPEL', 'A'), (4232, 'FORNECEDOR INATIVO', 'I'),"
                                   " (4233, 'FUNCIONARIO PAGAR', 'A') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into forn (forparcod) values (4232) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into fun (funparcod) values (4233) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into centro_custo (cc_id, cc_descricao, cc_nivel, cc_pai_id) values (4244, 'CENTRO NIVEL 2', 2, 4240)"
                                   " on conflict do nothing"));
    ExecutarComando(QStringLiteral("update conf set conf_nivel_maximo_cc = 1 where confempparcod = :0"), Empresa);
    for (const auto &c : casos) {
        auto t = Titulo(8210);
        c.ajuste(t);
        QStringList perguntas;
        try {
            TGravacaoTituloPagar().Validar(t, [&](const QString &p) { perguntas << p; return false; });
            EXPECT_TRUE(c.recusa.isEmpty()) << c.nome << ": accepted";
        } catch (const Excecao &e) {
            EXPECT_TRUE(!c.recusa.isEmpty() && e.mensagem().startsWith(c.recusa)) << c.nome << ": " << e.mensagem().toStdString();
        }
        if (c.pergunta.isEmpty()) {
            EXPECT_TRUE(perguntas.isEmpty()) << c.nome;
        } else {
            EXPECT_TRUE(perguntas.size() == 1 && perguntas[0].startsWith(c.pergunta)) << c.nome;
        }
    }

    // while inserting, instalments are renumbered in due-date order
    auto t = Titulo(8211, D("100.00"), 3);
    t.parcelas.removeAt(1);
    RenumerarParcelasPagar(t.parcelas);
    EXPECT_EQ(t.parcelas[1].numero, 2);

    // the due date: yesterday asks, today does not
    for (int dias : {-1, 0}) {
        TParcelaPagar p{1, hoje.addDays(dias), {}, hoje, D("10"), TcBoleto, {}};
        int perguntas = 0;
        EXPECT_EQ(ValidarParcelaPagar(p, hoje, [&](const QString &) { ++perguntas; return false; }), dias == 0);
        EXPECT_EQ(perguntas, dias < 0 ? 1 : 0);
    }
    TParcelaPagar semCobranca{1, hoje, {}, hoje, D("10"), 0, {}};
    EXPECT_THROW(ValidarParcelaPagar(semCobranca, hoje, [](const QString &) { return true; }), Excecao);

    // three instalments saved authorised: every apportionment row names the third document
    auto rateado = Titulo(8212, D("90.00"), 3);
    rateado.rateio = {{CentroCusto, D("50"), {}, QStringLiteral("A")}, {CentroCusto, D("40"), {}, QStringLiteral("B")}};
    const int cpr = Salvar(rateado);
    const int terceiro = ValorInteiro(SelecionarValor(QStringLiteral("select cdedoccod from cde where cdecprpgcprempparcod = :0 and cdecprpgcprcod = :1"
                                                                     " and cdecprpgcod = 3"), QVariantList{Empresa, cpr}));
    ASSERT_GT(terceiro, 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from rateio_conta where rc_cprempparcod = :0 and rc_cprcod = :1 and rc_doccod = :2 and rc_perc = 0"
                                    " and rc_conta_id = :3"),
                     QVariantList{Empresa, cpr, terceiro, ContaDespesa}),
              2);
}

TEST_F(TituloPagarTest, FalhaNaGravacaoNaoDeixaNada)
{
    ExecutarComando(QStringLiteral("create or replace function teste_falha_cpag() returns trigger language plpgsql as $$"
                                   " begin if new.docnum = '8301' and new.docparc like '2 /%' then raise exception 'falha forçada'; end if;"
                                   " return new; end $$"));
    ExecutarComando(QStringLiteral("create trigger teste_falha_cpag before insert on doc for each row execute function teste_falha_cpag()"));
    EXPECT_THROW(Salvar(Titulo(8301)), ErroBanco);
    ExecutarComando(QStringLiteral("drop trigger teste_falha_cpag on doc"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprdocnum = 8301")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where docnum = '8301'")), 0);
}

} // namespace
} // namespace documento_teste::contas_pagar
