#pragma once
// An SQL condition built by the program: text with ":N" placeholders and the values to bind,
// in order of occurrence (the convention of ConsultasSQL.h). Typed values never enter the text.
#include <QString>
#include <QStringList>
#include <QVariantList>

struct TFiltroSQL {
    QString sql;
    QVariantList valores;
};

// Refuses (Excecao) a column that is not a plain, optionally qualified, identifier: filters
// name columns from the caller's own list, and this keeps anything else out of the text.
void ExigirColunaFiltro(const QString &coluna);

// Appends the condition (between prefix and suffix) to the statement, its placeholders
// renumbered after the values the statement already binds, so conditions built apart share
// one statement. An empty condition appends nothing.
void JuntarFiltroSQL(TFiltroSQL &destino, const QString &prefixo, const TFiltroSQL &condicao, const QString &sufixo = QString());

// Appends a value to bind and answers its placeholder (":N", N its position), for a statement
// whose text is built piece by piece: sql += " and nfnum = " + ParametroSQL(valores, numero).
QString ParametroSQL(QVariantList &valores, const QVariant &valor);

// The text of an integer array parameter ("{1,2,3}") for "= any(:0::integer[])" and unnest.
QString ArrayInteirosSQL(const QList<int> &valores);
// The text of an array parameter of any element type ('{"a","b"}'), each element quoted and
// escaped, for "= any(cast(:0 as text[]))" or unnest(cast(:0 as numeric[])).
QString ArrayTextosSQL(const QStringList &valores);

// Several writes as one statement: each write but the last a step ("with e0 as (...), e1 as
// (...)"), the last the statement itself. Their values bind in the order their marks stand.
QString EscritasEmEtapas(const QStringList &escritas);
