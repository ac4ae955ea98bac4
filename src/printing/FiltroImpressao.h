#pragma once
// The parameters of the built-in text layouts, checked before any statement runs: each key
// accepts a fixed set of names ("MAPA_SEP_CAR": P_CARCOD, P_EMP ...), each value is a code
// or a comma list of codes; "0" or an empty value filters nothing. What passes becomes typed
// filters (integer arrays bound as parameters), each name mapped to its column by the layout.
#include "printing/RegistroImpressao.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class TFiltroImpressao {
public:
    // The codes of a name; empty when the name filters nothing.
    QList<int> codigos(const QString &nome) const { return m_codigos.value(nome); }
    bool filtra(const QString &nome) const { return m_codigos.contains(nome); }
    // The single code of a name (0 when absent); a list of several raises naming the pair.
    int codigo(const QString &nome) const;
    void definir(const QString &nome, const QList<int> &codigos) { m_codigos.insert(nome, codigos); }

    // " and <column> = any(:n::integer[])" for every name of the map that filters, the
    // placeholders numbered from the size of valores, whose arrays are appended to it.
    QString condicao(const QMap<QString, QString> &colunas, QVariantList &valores) const;

private:
    QMap<QString, QList<int>> m_codigos;
};

// The keys with a built-in text layout.
bool LayoutTextoEmbutido(const QString &chave);
// The names a built-in key accepts (empty for any other key).
QStringList ParametrosAceitos(const QString &chave);
// Names a built-in key reads but never turns into a condition ("PEDIDO_VENDA": P_USU).
bool ParametroSomenteLeitura(const QString &chave, const QString &nome);

// Checks the parameter text of a built-in key and returns its filters. A name the key does
// not accept, a value that is not a code or a list of codes, or a P_EMP other than the
// logged company raises a message naming the pair; nothing has been run.
TFiltroImpressao FiltroImpressao(const QString &chave, const QString &parametros);
TFiltroImpressao FiltroImpressao(const QString &chave, const ParametrosImpressao &parametros);
