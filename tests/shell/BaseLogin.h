#pragma once
// Companies and users of the login tests, and the scripted answers of the login window.
//   companies 11 "UM" and 12 "DOIS"
//   zorvane / mestre   (built-in login; no company access row)
//   ana     / segredo  (companies 11 and 12)
//   bruno   / antiga   (company 11; password kept as an old MD5 digest)
#include "framework/db/ConsultasSQL.h"
#include "framework/session/RegistroWindows.h"
#include "framework/session/Sessao.h"
#include "shell/BotaoLogin.h"
#include "shell/FormLogin.h"
#include "shell/Sessoes.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSettings>

class BaseLogin : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        RespondedorDialogos::instancia().limpar();
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Zorvane"), QStringLiteral("Zorvane")).clear();
        UsuarioLogado.clear();
        EmpresaAtual = 0;
        ParceiroUsuarioLogado = 0;
        EnderecoSessao = QString();
        for (const char *sql : {"delete from usuonline", "delete from privesp", "delete from usuemp where usuempfunparcod in (21, 22, 23)",
                                "delete from usu where usufunparcod in (21, 22, 23)", "delete from conf where confempparcod in (11, 12)"})
            ExecutarComando(QString::fromLatin1(sql));
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan) values (11, 'EMPRESA UM', 'UM'), (12, 'EMPRESA DOIS', 'DOIS'),"
                                       " (21, 'ADMINISTRADOR', 'ADM'), (22, 'ANA', 'ANA'), (23, 'BRUNO', 'BRUNO') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into emp (empparcod) values (11), (12) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into usu (usulogin, ususenha, usufunparcod) values"
                                       " ('zorvane', crypt('mestre', gen_salt('bf', 4)), 21),"
                                       " ('ana', crypt('segredo', gen_salt('bf', 4)), 22),"
                                       " ('bruno', md5('antiga'), 23)"));
        ExecutarComando(QStringLiteral("insert into usuemp (usuempfunparcod, usuempempparcod) values (22, 11), (22, 12), (23, 11)"));
        ExecutarComando(QStringLiteral("insert into conf (confempparcod, conflayoutrom) values (11, 3), (12, 5)"));
    }
    void TearDown() override
    {
        UsuarioLogado.clear();
        EmpresaAtual = 0;
        ParceiroUsuarioLogado = 0;
    }

    // The next showing of the login window: chooses the company, types and presses "Entrar".
    static void entrar(int empresa, const QString &login, const QString &senha)
    {
        RespondedorDialogos::instancia().responderCom([=](QWidget *d) {
            auto *f = qobject_cast<TFormLogin *>(d);
            ASSERT_NE(f, nullptr) << "the login window was expected";
            f->ComboEmp->setCurrentIndex(f->ComboEmp->findData(empresa));
            f->EditUsuario->setText(login);
            f->EditSenha->setText(senha);
            f->BotaoEntrar->click();
        });
    }
    // The next showing of the login window: "Sair".
    static void sair()
    {
        RespondedorDialogos::instancia().responderCom([](QWidget *d) {
            auto *f = qobject_cast<TFormLogin *>(d);
            ASSERT_NE(f, nullptr) << "the login window was expected";
            f->BotaoSair->click();
        });
    }
    static int contar(const QString &sql, const QVariant &argumentos = QVariant())
    {
        return ValorInteiro(SelecionarValor(sql, argumentos));
    }
    static int sessoes() { return contar(QStringLiteral("select count(*) from usuonline")); }
};
