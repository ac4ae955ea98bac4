/*
 * Builds the describe and list SELECT texts of a code lookup, either from a table, key and
 * description or by editing a ready SELECT. Both ways fill SQLDescricao and SQLLista once;
 * ObterSQL then only hands them out by kind, and Provedor wraps it in a callable. The code itself
 * never enters the text: it stays the parameter :0.
 */
#include "framework/search/CriadorSQL.h"

#include <QRegularExpression>

namespace {
// The key column: the text before " as " (any case), trimmed.
QString SemAlias(const QString &chave)
{
    const qsizetype as = chave.indexOf(QLatin1String(" as "), 0, Qt::CaseInsensitive);
    return (as < 0 ? chave : chave.left(as)).trimmed();
}

// Gives -1 when nothing matches. The word goes into the pattern unescaped, which lets a caller
// pass ORDER\s+BY.
qsizetype UltimaPalavraSQL(const QString &texto, const QString &palavra)
{
    const QRegularExpression re(QStringLiteral("\\b") + palavra + QStringLiteral("\\b"), QRegularExpression::CaseInsensitiveOption);
    qsizetype ultima = -1;
    for (auto it = re.globalMatch(texto); it.hasNext();) ultima = it.next().capturedStart();
    return ultima;
}

// The condition after the last WHERE (and-ed with what was there), or a new WHERE.
QString InserirCondicao(const QString &texto, const QString &condicao)
{
    const qsizetype w = UltimaPalavraSQL(texto, QStringLiteral("WHERE"));
    if (w < 0) return texto + QStringLiteral(" WHERE ") + u' ' + condicao;
    // The new condition goes in front: "... where ativo = 1" with "cod = :0" becomes "... where
    // cod = :0 and ativo = 1".
    const QString resto = texto.mid(w + 5).trimmed();
    return texto.left(w + 5).trimmed() + u' ' + condicao + (resto.isEmpty() ? QString() : QStringLiteral(" and ") + resto);
}
} // namespace

TCriadorSQL::TCriadorSQL(const QString &tabela, const QString &chave, const QString &descricao)
    : Tabela(tabela), Chave(chave), Descricao(descricao)
{
    // The conditions and the order use the bare column: "cestnum as CEST" is listed with its alias
    // but compared as cestnum.
    const QString c = SemAlias(chave);
    const bool temAlias = chave.contains(QLatin1String(" as "), Qt::CaseInsensitive);
    SQLDescricao = QStringLiteral(" select ") + descricao + QStringLiteral(" from ") + tabela + QStringLiteral(" ") + QStringLiteral(" where ")
                   + c + QStringLiteral(" = :0 ");
    SQLLista = QStringLiteral("select ") + chave + (temAlias ? QString() : QStringLiteral(" as Codigo")) + u',' + descricao
               + QStringLiteral(" ") + QStringLiteral(" from ") + tabela + QStringLiteral(" ") + QStringLiteral(" where cast(") + c
               + QStringLiteral(" as varchar(20)) like :0 ") + QStringLiteral(" order by ") + c;
}

TCriadorSQL TCriadorSQL::CreateDeSQL(const QString &select)
{
    TCriadorSQL r;
    QString s = select.trimmed();
    if (s.endsWith(u';')) s.chop(1);
    // an order of its own would clash with the list's order by the key
    const qsizetype ordem = UltimaPalavraSQL(s, QStringLiteral("ORDER\\s+BY"));
    // An ORDER BY before the last WHERE or the last closing parenthesis may belong to a subselect,
    // so it stays. With none, ordem is -1 and nothing is cut.
    if (ordem > UltimaPalavraSQL(s, QStringLiteral("WHERE")) && ordem > s.lastIndexOf(u')')) s.truncate(ordem);
    s = s.trimmed();
    const qsizetype sel = s.indexOf(QLatin1String("SELECT"), 0, Qt::CaseInsensitive);
    const qsizetype virgula = sel < 0 ? -1 : s.indexOf(u',', sel);
    QString c;
    // "select cod, nome from T" gives "cod": the text between SELECT (6 letters) and the first
    // comma.
    if (sel >= 0 && virgula >= 0) c = SemAlias(s.mid(sel + 6, virgula - sel - 6).trimmed());
    r.SQLLista = InserirCondicao(s, QStringLiteral(" cast(") + c + QStringLiteral(" as varchar(20)) like :0 ")) + QStringLiteral(" order by ") + c;
    if (sel >= 0 && virgula >= 0)
        r.SQLDescricao = InserirCondicao(QStringLiteral("SELECT ") + s.mid(virgula + 1).trimmed(), u' ' + c + QStringLiteral(" = :0"));
    return r;
}

void TCriadorSQL::ObterSQL(QWidget *sender, int tipo, QString &sql) const
{
    Q_UNUSED(sender);
    if (tipo == slDescricao) sql = SQLDescricao;
    else if (tipo == slLista) sql = SQLLista;
}

TEventoSQLLookup TCriadorSQL::Provedor() const
{
    // The lambda holds the copy, so the provider stays usable after this object is gone.
    const TCriadorSQL copia = *this;
    return [copia](QWidget *sender, int tipo, QString &sql) { copia.ObterSQL(sender, tipo, sql); };
}
