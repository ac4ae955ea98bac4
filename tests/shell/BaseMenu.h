#pragma once
// The menu of the menu-tree and dispatcher tests, and windows registered under its keys.
//   10 Cadastros:   11 "Cadastro de Clientes" 101 tstcli, 12 "Funcionários" 102 tstfun,
//                   13 "Municípios" 103 tstmun
//   20 Vendas:      21 "Pedidos" 201 tstped, 22 "Caixa d'Água" 202 tstagua
//   30 Utilitários: 31 "Alterar Senha" 301 tstsenha, 32 "Validação" 302 tstsecreta (secret),
//                   33 "Inativa" 303 tstinativa (inactive), 34 "Tela inexistente" 304 formnaoexiste
//   40 Vazio (no items)
//   login "restrito" (employee 7): rights to tstcli, tstmun and tstsenha
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/FormsAbertos.h"
#include "framework/session/PermissoesMenu.h"
#include "framework/session/Sessao.h"
#include "shell/DMConf.h"
#include "shell/DespachoRotinas.h"
#include "shell/RegistroRotinas.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QApplication>
#include <QMap>
#include <QPointer>

class BaseMenu : public TesteComBanco {
protected:
    // datasets of the fixtures take the program's database when they are made
    BaseMenu() { BancoTeste::principal(); }

    inline static const QStringList kJanelas{QStringLiteral("tstcli"), QStringLiteral("tstfun"), QStringLiteral("tstmun"),
                                             QStringLiteral("tstped"), QStringLiteral("tstagua"), QStringLiteral("tstsecreta"),
                                             QStringLiteral("tstinativa")};

    void SetUp() override
    {
        TesteComBanco::SetUp();
        RespondedorDialogos::instancia().limpar();
        for (const char *sql : {"delete from hist_acesso", "delete from priv", "delete from menurel", "delete from relatorio",
                                "delete from menu"})
            ExecutarComando(QString::fromLatin1(sql));
        ExecutarComando(QStringLiteral(
            "insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto) values"
            " (10, 'Cadastros', 10, '', '', 'S', 'N'),"
            " (11, 'Cadastro de Clientes', 10, '101', 'tstcli', 'S', 'N'),"
            " (12, 'Funcionários', 10, '102', 'tstfun', 'S', 'N'),"
            " (13, 'Municípios', 10, '103', 'tstmun', 'S', 'N'),"
            " (20, 'Vendas', 20, '', '', 'S', 'N'),"
            " (21, 'Pedidos', 20, '201', 'tstped', 'S', 'N'),"
            " (22, 'Caixa d''Água', 20, '202', 'tstagua', 'S', 'N'),"
            " (30, 'Utilitários', 30, '', '', 'S', 'N'),"
            " (31, 'Alterar Senha', 30, '301', 'tstsenha', 'S', 'N'),"
            " (32, 'Validação', 30, '302', 'tstsecreta', 'S', 'S'),"
            " (33, 'Inativa', 30, '303', 'tstinativa', 'N', 'N'),"
            " (34, 'Tela inexistente', 30, '304', 'formnaoexiste', 'S', 'N'),"
            " (40, 'Vazio', 40, '', '', 'S', 'N')"));
        ExecutarComando(QStringLiteral("insert into priv (privusulogin, priva, privi, prive, privmenuform) values"
                                       " ('restrito', 'S', 'N', 'N', 'tstcli'), ('restrito', 'N', 'S', 'N', 'tstmun'),"
                                       " ('restrito', 'N', 'N', 'S', 'tstsenha')"));
        for (const QString &k : kJanelas) {
            RegistrarRotina(k, QStringLiteral("TJanela_") + k, [this, k]() -> QWidget * {
                ++criadas[k];
                auto *w = new TFormBase;
                w->setObjectName(QStringLiteral("TJanela_") + k);
                janelas << w;
                return w;
            });
        }
        RegistrarManipuladorMenu(QStringLiteral("tstsenha"), [this] { ++criadas[QStringLiteral("tstsenha")]; });
        logar(QStringLiteral("zorvane"), 2);
        EmpresaAtual = 1;
    }

    void TearDown() override
    {
        for (const QString &k : kJanelas) RemoverRotinaRegistrada(k);
        RemoverRotinaRegistrada(QStringLiteral("tstsenha"));
        DefinirAberturaRelatorioPersonalizado({});
        for (const QPointer<QWidget> &w : janelas) delete w.data();
        LiberarListaForms();
        LiberarDMConf();
        UsuarioLogado.clear();
        ParceiroUsuarioLogado = 0;
        EmpresaAtual = 0;
    }

    static void logar(const QString &login, int funcionario)
    {
        UsuarioLogado = login;
        ParceiroUsuarioLogado = funcionario;
    }
    static int contar(const QString &sql, const QVariant &argumentos = QVariant())
    {
        return ValorInteiro(SelecionarValor(sql, argumentos));
    }
    // Open windows of a test key.
    int abertas(const QString &chave) const
    {
        int n = 0;
        for (const QPointer<QWidget> &w : janelas)
            if (w && w->objectName() == QStringLiteral("TJanela_") + chave && w->isVisible()) ++n;
        return n;
    }

    QMap<QString, int> criadas;
    QList<QPointer<QWidget>> janelas;
};
