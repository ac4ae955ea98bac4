#pragma once
// Users, employees and companies of the user-maintenance tests, over the menu of BaseMenu
// (its groups and test windows), with the user window's entries added:
//   35 "Manutenção de Usuários" 305 formusr, 36 "Usuários" 306 formusu (group 30)
//   companies 11 "UM", 12 "DOIS"; function 1 "ANALISTA", section 1/1 "SUPORTE"
//   employees 21 ADMINISTRADOR (zorvane), 22 ANA, 23 BRUNO, 24 CARLOS (no user),
//             25 DORA (inactive), 26 EDU
//   zorvane / mestre  built-in
//   ana / segredo     formusr S/S/S, tstcli S/S/N, tstmun N/S/N; company 11; PERMITIR_CANCELAR_NF;
//                     renegotiation discount 1%
//   bruno / bruno1    formusr N/N/N, tstcli S/N/N; company 11
//   edu / edu1        tstcli S/S/S, tstped S/S/S, tstagua N/N/N; companies 11 and 12;
//                     PERMITIR_CANCELAR_NF, PERMITIR_VER_CUSTO_PRODUTO
#include "BaseMenu.h"

#include "framework/session/Sessao.h"
#include "shell/DireitosUsuario.h"
#include "shell/FormUsr.h"
#include "shell/RotinasUsuarios.h"

#include <QApplication>

class BaseUsuarios : public BaseMenu {
protected:
    void SetUp() override
    {
        BaseMenu::SetUp();
        for (const char *sql : {"delete from usuonline", "delete from privesp", "delete from usuemp", "delete from usu"})
            ExecutarComando(QString::fromLatin1(sql));
        ExecutarComando(QStringLiteral("insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto) values"
                                       " (35, 'Manutenção de Usuários', 30, '305', 'formusr', 'S', 'N'),"
                                       " (36, 'Usuários', 30, '306', 'formusu', 'S', 'N')"));
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan, parcnpjcpf, parsit) values"
                                       " (11, 'EMPRESA UM', 'UM', '', 'A'), (12, 'EMPRESA DOIS', 'DOIS', '', 'A'),"
                                       " (21, 'ADMINISTRADOR', 'ADM', '', 'A'), (22, 'ANA', 'ANA', '111', 'A'),"
                                       " (23, 'BRUNO', 'BRUNO', '', 'A'), (24, 'CARLOS', 'CARLOS', '', 'A'),"
                                       " (25, 'DORA', 'DORA', '', 'I'), (26, 'EDU', 'EDU', '', 'A')"));
        ExecutarComando(QStringLiteral("insert into emp (empparcod) values (11), (12)"));
        ExecutarComando(QStringLiteral("insert into func (funccod, funcdes) values (1, 'ANALISTA')"));
        ExecutarComando(QStringLiteral("insert into depe (depecod, depedes) values (1, 'TI')"));
        ExecutarComando(QStringLiteral("insert into sece (secedepecod, sececod, secedes) values (1, 1, 'SUPORTE')"));
        ExecutarComando(QStringLiteral("insert into fun (funparcod, funfunccod, funsecedepecod, funsececod) values"
                                       " (21, 1, 1, 1), (22, 1, 1, 1), (23, null, null, null), (24, 1, 1, 1), (25, 1, 1, 1), (26, 1, 1, 1)"));
        ExecutarComando(QStringLiteral("insert into usu (usulogin, ususenha, usufunparcod) values"
                                       " ('zorvane', crypt('mestre', gen_salt('bf', 4)), 21),"
                                       " ('ana', crypt('segredo', gen_salt('bf', 4)), 22),"
                                       " ('bruno', crypt('bruno1', gen_salt('bf', 4)), 23),"
                                       " ('edu', crypt('edu1', gen_salt('bf', 4)), 26)"));
        ExecutarComando(QStringLiteral("insert into priv (privusulogin, priva, privi, prive, privmenuform) values"
                                       " ('ana', 'S', 'S', 'S', 'formusr'), ('ana', 'S', 'S', 'N', 'tstcli'), ('ana', 'N', 'S', 'N', 'tstmun'),"
                                       " ('bruno', 'N', 'N', 'N', 'formusr'), ('bruno', 'S', 'N', 'N', 'tstcli'),"
                                       " ('edu', 'S', 'S', 'S', 'tstcli'), ('edu', 'S', 'S', 'S', 'tstped'), ('edu', 'N', 'N', 'N', 'tstagua')"));
        ExecutarComando(QStringLiteral("update usu set usu_ren_ef_desc = 1 where usulogin = 'ana'"));
        ExecutarComando(QStringLiteral("insert into usuemp (usuempfunparcod, usuempempparcod) values (22, 11), (23, 11), (26, 11), (26, 12)"));
        ExecutarComando(QStringLiteral("insert into privesp (privespusucod, privespacao) values (22, 'PERMITIR_CANCELAR_NF'),"
                                       " (26, 'PERMITIR_CANCELAR_NF'), (26, 'PERMITIR_VER_CUSTO_PRODUTO')"));
        RegistrarRotinasUsuarios();
        logar(QStringLiteral("zorvane"), 21);
    }

    void TearDown() override
    {
        delete FormUsr;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RemoverRotinaRegistrada(QStringLiteral("formusr"));
        RemoverRotinaRegistrada(QStringLiteral("formusu"));
        BaseMenu::TearDown();
    }

    // A message dialog's text without the logged user's name on its first line.
    static QString semUsuario(const QString &texto) { return texto.section(QLatin1Char('\n'), 1); }
    static QString ultimaMensagem() { return semUsuario(RespondedorDialogos::instancia().ultimoTexto()); }

    static int usuid(const QString &login)
    {
        return contar(QStringLiteral("select coalesce(max(usuid), 0) from usu where trim(usulogin) = :0"), login);
    }
    // What the tables hold for a login and its employee.
    static DireitosUsuario direitos(const QString &login, int funparcod) { return LerDireitosUsuario(login, funparcod); }
    // Every rights row of every user, to see that an action changed nothing else.
    static QString todasAsLinhas()
    {
        return ValorTexto(SelecionarValor(QStringLiteral(
            "select coalesce(string_agg(x, '|' order by x), '') from ("
            " select 'priv:' || privusulogin || ':' || privmenuform || ':' || priva || privi || prive as x from priv"
            " union all select 'esp:' || privespusucod || ':' || privespacao from privesp"
            " union all select 'emp:' || usuempfunparcod || ':' || usuempempparcod from usuemp"
            " union all select 'usu:' || trim(usulogin) || ':' || usufunparcod || ':' || ususenha || ':' || usu_perfil from usu) t")));
    }
};
