/*
 * Turns the actions granted to a login into a two-letter desk profile, and that profile into the
 * order statuses its operator works with. One private table of codes per profile feeds the status
 * list, the code-to-entry lookup and the SQL filter, so the three stay in step. Only
 * PerfilAtendente reads the database; the status functions work on their arguments alone.
 */
#include "desk/PerfilApoio.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

QString PerfilAtendente(int usuario)
{
    // The built-in login is answered before the query, so it needs no granted action.
    if (EhUsuarioZorvane()) return QStringLiteral("AP");
    const QString acoes = ValorTexto(SelecionarValor(
        QStringLiteral("select string_agg(trim(privespacao), ',') from privesp where privespusucod = :0 and trim(privespacao) in (:1, :2, :3)"),
        {usuario, QString::fromLatin1(kAcaoPerfilOrcamento), QString::fromLatin1(kAcaoPerfilCredito), QString::fromLatin1(kAcaoPerfilAprovacao)}));
    // Several actions may come back in any order, so the order of the tests below sets the rank:
    // with the quote and the credit action both held, the credit test matches first and gives
    // "AC".
    const QStringList lista = acoes.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (lista.contains(QString::fromLatin1(kAcaoPerfilAprovacao))) return QStringLiteral("AP");
    if (lista.contains(QString::fromLatin1(kAcaoPerfilCredito))) return QStringLiteral("AC");
    if (lista.contains(QString::fromLatin1(kAcaoPerfilOrcamento))) return QStringLiteral("OR");
    return {};
}

bool CanalVendaValido(const QString &canal)
{
    static const QStringList canais = {QStringLiteral("TL"), QStringLiteral("BL"), QStringLiteral("FV")};
    return canais.contains(canal);
}

QString CanalAtendente()
{
    const QString canal = QStringLiteral("TL");
    return CanalVendaValido(canal) ? canal : QString();
}

namespace {
// Returns references to function statics, valid for the rest of the run; an unknown code gives the
// empty text.
const QString &TextoStatus(const QString &codigo)
{
    static const QString nc = QStringLiteral("NC - Orçamento"), ap = QStringLiteral("AP - Aceito Pendente"),
                         ca = QStringLiteral("CA - Crédito Analisado"), aa = QStringLiteral("AA - Aceito Aprovado"), nada;
    if (codigo == QLatin1String("NC")) return nc;
    if (codigo == QLatin1String("AP")) return ap;
    if (codigo == QLatin1String("CA")) return ca;
    if (codigo == QLatin1String("AA")) return aa;
    return nada;
}

// A known profile has exactly two codes, and FiltroStatusPerfil relies on that when it takes
// entries 0 and 1.
QStringList CodigosDoPerfil(const QString &perfil)
{
    if (perfil == QLatin1String("OR")) return {QStringLiteral("NC"), QStringLiteral("AP")};
    if (perfil == QLatin1String("AC")) return {QStringLiteral("AP"), QStringLiteral("CA")};
    if (perfil == QLatin1String("AP")) return {QStringLiteral("CA"), QStringLiteral("AA")};
    return {};
}
} // namespace

QStringList StatusDoPerfil(const QString &perfil)
{
    QStringList r;
    for (const QString &c : CodigosDoPerfil(perfil)) r << TextoStatus(c);
    return r;
}

QString CodigoStatusApoio(const QString &entrada)
{
    // Cuts at the first space and then at the first hyphen, so "NC - Orçamento" and "NC-Orçamento"
    // both give "NC".
    return entrada.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('-'), 0, 0).trimmed();
}

QString EntradaStatusApoio(const QString &perfil, const QString &status)
{
    return CodigosDoPerfil(perfil).contains(status) ? TextoStatus(status) : QString();
}

QString FiltroStatusPerfil(const QString &perfil)
{
    const QStringList c = CodigosDoPerfil(perfil);
    if (c.isEmpty()) return {};
    return QStringLiteral("pvsta in ('%1','%2') ").arg(c.at(0), c.at(1));
}

bool StatusEditavelApoio(const QString &status)
{
    // "MP" can be edited although no profile offers it in its list.
    static const QStringList editaveis = {QStringLiteral("NC"), QStringLiteral("AP"), QStringLiteral("CA"), QStringLiteral("AA"), QStringLiteral("MP")};
    return editaveis.contains(status);
}
