#pragma once
// The logged session of the main-window tests:
//   companies 1 "UM" and 2 "DOIS", each with its conf row
//   ana   (party 22, login "ana")   logged into company 1 from 10.0.0.1, with her session row
//   bruno (party 23, login "bruno") another user of company 1
// The step that ends the program when the session is gone only counts its calls here.
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "shell/DMConf.h"
#include "shell/Sessoes.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QAbstractButton>

class BasePrincipal : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        RespondedorDialogos::instancia().limpar();
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan) values (1, 'EMPRESA UM', 'UM'), (2, 'EMPRESA DOIS', 'DOIS'),"
                                       " (22, 'ANA PAULA', 'Ana'), (23, 'BRUNO LIMA', 'Bruno')"));
        ExecutarComando(QStringLiteral("insert into emp (empparcod) values (1), (2)"));
        ExecutarComando(QStringLiteral("insert into conf (confempparcod) values (1), (2)"));
        ExecutarComando(QStringLiteral("insert into usu (usulogin, ususenha, usufunparcod) values ('ana', '', 22), ('bruno', '', 23)"));
        UsuarioLogado = QStringLiteral("ana");
        EmpresaAtual = 1;
        ParceiroUsuarioLogado = 22;
        EnderecoSessao = QStringLiteral("10.0.0.1");
        // the session row this program run wrote at login
        ExecutarComando(QStringLiteral("insert into usuonline (usuonlineempparcod, usuonlineusuparcod, usuonlineip, usuonlinesessao) "
                                       "values (1, 22, '10.0.0.1', :0)"),
                        BancoTeste::principal()->sessao());
        CarregarConfiguracaoEmpresa(1);
        encerramentos = 0;
        DefinirEncerramentoSessao([this] { ++encerramentos; });
    }
    void TearDown() override
    {
        DefinirEncerramentoSessao({});
        LiberarDMConf();
        UsuarioLogado.clear();
        EmpresaAtual = 0;
        ParceiroUsuarioLogado = 0;
        EnderecoSessao = QString();
    }

    static int contar(const QString &sql, const QVariant &argumentos = QVariant())
    {
        return ValorInteiro(SelecionarValor(sql, argumentos));
    }
    // The user's rights rows (menu keys).
    static void conceder(const QString &login, const QStringList &chaves)
    {
        for (const QString &c : chaves)
            ExecutarComando(QStringLiteral("insert into priv (privusulogin, privmenuform) values (:0, :1)"), {login, c});
    }
    // Clicks a button of a dialog by its caption.
    static void clicar(QWidget *dialogo, const QString &botao)
    {
        for (QAbstractButton *b : dialogo->findChildren<QAbstractButton *>())
            if (b->isVisible() && b->text().remove(u'&') == botao) {
                b->click();
                return;
            }
        ADD_FAILURE() << "no button " << botao.toStdString();
    }

    int encerramentos = 0;
};
