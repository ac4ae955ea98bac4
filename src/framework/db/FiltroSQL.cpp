#include "framework/db/FiltroSQL.h"

#include "framework/core/Excecao.h"

#include <QRegularExpression>
#include <QStringList>

void ExigirColunaFiltro(const QString &coluna)
{
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    if (!identificador.match(coluna).hasMatch()) throw Excecao(QStringLiteral("Coluna inválida no filtro de seleção: \"%1\".").arg(coluna));
}

void JuntarFiltroSQL(TFiltroSQL &destino, const QString &prefixo, const TFiltroSQL &condicao, const QString &sufixo)
{
    if (condicao.sql.trimmed().isEmpty()) return;
    static const QRegularExpression marca(QStringLiteral("(?<!:):(\\d+)"));
    QString texto;
    qsizetype ultimo = 0;
    int n = int(destino.valores.size());
    auto it = marca.globalMatch(condicao.sql);
    while (it.hasNext()) {
        const auto m = it.next();
        texto += condicao.sql.mid(ultimo, m.capturedStart() - ultimo) + u':' + QString::number(n + m.captured(1).toInt());
        ultimo = m.capturedEnd();
    }
    texto += condicao.sql.mid(ultimo);
    destino.sql += prefixo + texto + sufixo;
    destino.valores += condicao.valores;
}

QString ParametroSQL(QVariantList &valores, const QVariant &valor)
{
    valores << valor;
    return u':' + QString::number(valores.size() - 1);
}

QString ArrayTextosSQL(const QStringList &valores)
{
    QStringList partes;
    partes.reserve(valores.size());
    for (QString t : valores) {
        t.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        partes << u'"' + t + u'"';
    }
    return u'{' + partes.join(u',') + u'}';
}

QString EscritasEmEtapas(const QStringList &escritas)
{
    QString sql;
    for (qsizetype i = 0; i + 1 < escritas.size(); ++i)
        sql += (i == 0 ? QStringLiteral("with e0 as (") : QStringLiteral(", e%1 as (").arg(i)) + escritas[i] + u')';
    if (!sql.isEmpty()) sql += u' ';
    return sql + escritas.value(escritas.size() - 1);
}

QString ArrayInteirosSQL(const QList<int> &valores)
{
    QStringList partes;
    partes.reserve(valores.size());
    for (int v : valores) partes << QString::number(v);
    return u'{' + partes.join(u',') + u'}';
}
