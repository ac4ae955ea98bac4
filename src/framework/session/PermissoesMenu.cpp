/*
 * Works out the insert, alter and delete rights of the logged user from one of two sources: the
 * current row of the shared menu dataset, or a priv row queried by key. Both readers start from no
 * rights, grant everything to the built-in login, and apply the restriction letters last, so those
 * letters bind that login too. Any failed condition on the way leaves the rights off.
 */
#include "framework/session/PermissoesMenu.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/data/DataSet.h"
#include "framework/crud/GlobaisCadastro.h"
#include "framework/session/Sessao.h"

namespace {
// Held without ownership: nothing here deletes it, so it must stay alive while it is set.
TDataSet *g_menu = nullptr;

bool flagDoMenu(TDataSet *ds, const char *coluna)
{
    TCampo *c = ds->localizarCampo(QString::fromLatin1(coluna));
    // A missing column counts as no right, as does any text other than a capital S once blanks are
    // trimmed.
    return c && c->texto().trimmed() == QLatin1String("S");
}
} // namespace

void DefinirMenuPermissoes(TDataSet *menu) { g_menu = menu; }
TDataSet *MenuPermissoes() { return g_menu; }

void AplicarRestricao(const QString &restricao, bool &incluir, bool &alterar, bool &excluir)
{
    // Letters can only switch rights off, and other characters, capitals included, are ignored:
    // "ae" leaves insert as it was and clears the other two.
    for (QChar c : restricao) {
        if (c == u'a') alterar = false;
        else if (c == u'e') excluir = false;
        else if (c == u'i') incluir = false;
    }
}

void LerPermissoesMenu(bool &incluir, bool &alterar, bool &excluir, const QString &restricao)
{
    incluir = alterar = excluir = false;
    if (EhUsuarioZorvane()) {
        incluir = alterar = excluir = true;
    } else if (TDataSet *m = g_menu; m && m->ativo() && !m->vazio()) {
        // the row must be the logged user's own rights row
        TCampo *login = m->localizarCampo(QStringLiteral("privusulogin"));
        // The emptiness test keeps a blank login from matching a row whose login is blank as well.
        if (login && !UsuarioLogado.trimmed().isEmpty() && login->texto().trimmed() == UsuarioLogado.trimmed()) {
            alterar = flagDoMenu(m, "priva");
            incluir = flagDoMenu(m, "privi");
            excluir = flagDoMenu(m, "prive");
        }
    }
    AplicarRestricao(restricao, incluir, alterar, excluir);
}

void LerPermissoesMenu(bool &incluir, bool &alterar, bool &excluir, const QString &restricao, const QString &menuform)
{
    incluir = alterar = excluir = false;
    if (EhUsuarioZorvane()) {
        incluir = alterar = excluir = true;
    } else if (!UsuarioLogado.trimmed().isEmpty()) {
        auto q = AbrirConsulta(QStringLiteral("select priva, privi, prive from priv where privusulogin = :0 and privmenuform = :1"),
                               {UsuarioLogado.trimmed(), menuform});
        // No row for this login and key leaves the three rights false.
        if (!q->vazia()) {
            alterar = q->texto(QStringLiteral("priva")).trimmed() == QLatin1String("S");
            incluir = q->texto(QStringLiteral("privi")).trimmed() == QLatin1String("S");
            excluir = q->texto(QStringLiteral("prive")).trimmed() == QLatin1String("S");
        }
    }
    AplicarRestricao(restricao, incluir, alterar, excluir);
}

void AjustarPermissoesGlobais(QObject *, const QString &restricao)
{
    // Other logins keep the values already in the globals, so those must be set before this call.
    if (EhUsuarioZorvane()) PodeIncluirGlobal = PodeAlterarGlobal = PodeExcluirGlobal = true;
    AplicarRestricao(restricao, PodeIncluirGlobal, PodeAlterarGlobal, PodeExcluirGlobal);
}

bool PossuiAcessoMenu(const QString &menuform)
{
    if (EhUsuarioZorvane()) return true;
    if (UsuarioLogado.trimmed().isEmpty() || menuform.isEmpty()) return false;
    // The existence of the row is enough here; its three flags are not looked at.
    return ExisteRegistro(QStringLiteral("select 1 from priv where privusulogin = :0 and privmenuform = :1"),
                          {UsuarioLogado.trimmed(), menuform});
}
