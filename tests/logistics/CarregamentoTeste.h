#pragma once
// Fixture of the loading tests: two companies with their settings, a user's employee code,
// and helpers to store loadings, orders and history rows as the writers leave them.
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/FormBase.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"

class CarregamentoTeste : public TesteComBanco {
protected:
    static constexpr int Empresa1 = 35001;
    static constexpr int Empresa2 = 35002;
    static constexpr int Usuario = 35010;

    void SetUp() override
    {
        TesteComBanco::SetUp();
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (35001, 'EMPRESA UM'), (35002, 'EMPRESA DOIS'), "
                                       "(35010, 'CONFERENTE DO SISTEMA') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into emp (empparcod) values (35001), (35002) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into conf (confempparcod) values (35001), (35002) on conflict do nothing"));
        EmpresaAtual = Empresa1;
        ParceiroUsuarioLogado = Usuario;
    }
    void TearDown() override
    {
        EmpresaAtual = 0;
        ParceiroUsuarioLogado = 0;
    }

    // A window's write actions follow the rights it read for the logged login: the window reads
    // them again here as the built-in login, which holds them all, and the login is left again
    // so that the messages checked afterwards carry no user name.
    static void AbrirComTodosOsDireitos(TFormBase &janela)
    {
        UsuarioLogado = QStringLiteral("zorvane");
        janela.relerDireitos();
        janela.direitosMenu();
        UsuarioLogado.clear();
    }

    // The release flag of a loading, then each of its orders' flag, volumes and loaded value:
    // "S 10:S/2/50.00 11:N/0/0.00".
    static QString EstadoLiberacao(int carregamento)
    {
        return ValorTexto(SelecionarValor(
            QStringLiteral("select (select car_conf_cega_liberado from car where carcod = :0) || ' ' || "
                           "string_agg(pvcod || ':' || pv_conf_cega_liberado || '/' || pvvol || '/' || pvvltotalatecar, ' ' order by pvcod) "
                           "from pv where pvcarcod = :1"),
            QVariantList{carregamento, carregamento}));
    }

    // A loading stored as another writer leaves it (number taken by the shared routine).
    static int InserirCarregamento(int empresa, const QString &status = QStringLiteral("MT"))
    {
        return ValorInteiro(SelecionarValor(
            QStringLiteral("insert into car (carempparcod, carnum, carsta, carcadhorario) "
                           "values (:0, f_proximo_carnum(:0), :1, localtimestamp) returning carcod"),
            QVariantList{empresa, empresa, status}));
    }
};
