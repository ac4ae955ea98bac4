/*
 * Turns a menu key into a set of rights, answers what each action needs, and holds the key of the
 * window being constructed. LerDireitosMenu only chooses the source of the rights; the reading and
 * the narrowing happen in LerPermissoesMenu.
 */
#include "framework/session/DireitosMenu.h"

#include "framework/session/PermissoesMenu.h"

namespace {
QString g_chaveEmAbertura;
} // namespace

bool TDireitosMenu::possui(TDireito d) const
{
    switch (d) {
    case TDireito::Incluir: return incluir;
    case TDireito::Alterar: return alterar;
    case TDireito::Excluir: return excluir;
    case TDireito::Gravar: return incluir || alterar;
    }
    return false;
}

TDireitosMenu LerDireitosMenu(const QString &chave, const QString &restricao)
{
    TDireitosMenu d;
    // The overload without a key reads the row the menu dataset stands on; the one with a key
    // queries the database.
    if (chave.isEmpty()) LerPermissoesMenu(d.incluir, d.alterar, d.excluir, restricao);
    else LerPermissoesMenu(d.incluir, d.alterar, d.excluir, restricao, chave);
    return d;
}

std::optional<TDireito> DireitoBotaoPadrao(QStringView nome)
{
    if (nome == u"tbNovo") return TDireito::Incluir;
    if (nome == u"tbAlterar") return TDireito::Alterar;
    if (nome == u"tbExcluir") return TDireito::Excluir;
    if (nome == u"tbGravar") return TDireito::Gravar;
    return std::nullopt;
}

QString MensagemSemDireito(TDireito d)
{
    switch (d) {
    case TDireito::Incluir: return QStringLiteral("Você não possui permissão para incluir nesta rotina.");
    case TDireito::Alterar: return QStringLiteral("Você não possui permissão para alterar nesta rotina.");
    case TDireito::Excluir: return QStringLiteral("Você não possui permissão para excluir nesta rotina.");
    // Leaves the switch for the final text, which also serves a value outside the enumeration.
    case TDireito::Gravar: break;
    }
    return QStringLiteral("Você não possui permissão para gravar nesta rotina.");
}

QString ChaveMenuEmAbertura() { return g_chaveEmAbertura; }

// The previous key is saved before the new one replaces it, so openings nest: B opened while A is
// being made shows B, then A again once B's object is destroyed. The objects must therefore end in
// reverse order of creation.
TAberturaPorChave::TAberturaPorChave(const QString &chave) : m_anterior(g_chaveEmAbertura) { g_chaveEmAbertura = chave; }
TAberturaPorChave::~TAberturaPorChave() { g_chaveEmAbertura = m_anterior; }
